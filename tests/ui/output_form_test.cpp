// The report windows draw the results store of the last run and copy it as
// the clipboard text of the report renderer.

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScrollArea>

#include "core/report/thermal_report.h"
#include "ui/common/screen_scale.h"
#include "ui/report/output_form.h"
#include "support/report_recorder.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using testing::UiTest;

class OutputFormTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StartApp();
    // Month rows 1 to 13 and columns 1 to 5 are filled with m * 1.5 + f, so each cell differs:
    // month 1, column 1 holds 2.5 and month 13, column 5 holds 24.5.
    for (int m = 1; m <= 13; ++m)
      for (int f = 1; f <= 5; ++f) state.Results.MonthlyResults[m][f] = m * 1.5 + f;
    // One cell holds kNoValue, so the painted and copied report must also render a cell that has
    // no value.
    state.Results.MonthlyResults[2][3] = kNoValue;
    // Marking the results valid lets the report windows show this store; editing an input clears
    // the flag, as the results-changing test checks.
    state.ResultsValid = true;
  }
};

TEST_F(OutputFormTest, TheThermalReportPaintsAndCopiesTheResults) {
  // EnsureReport hands back the thermal window, which is still hidden until BringToFront shows it.
  TOutputForm* report = Main().EnsureReport(kThermalWindow);
  EXPECT_EQ(report->windowTitle(), "Thermal Output");
  EXPECT_FALSE(report->isVisible());
  report->BringToFront();
  // Pending events are processed so the window's show and activation settle before its help
  // context is read.
  QApplication::processEvents();
  EXPECT_EQ(report->WindowHelpContext(), 2102);
  // The grab paints the window, which sets the scroll range to the table.
  report->grab();
  const QWidget* paintBox = testing::FindChild<QWidget>(*report, "PaintBox1");
  // The table needs more than 13 rows of 17 pixels each, so the paint box must be taller than
  // that.
  EXPECT_GT(paintBox->height(), 13 * 17);
  // Px scales the logical right edge, 445 + 25, to the screen, so the check holds at any display
  // scale.
  EXPECT_EQ(paintBox->width(), Px(445 + 25));  // the right edge of the f column

  // Copy Window acts on the front window, which is the report brought forward above.
  Main().Run(Command::CopyWindow);
  ReportOutput out;
  // The expected text comes from running DisplayThermal through the same clipboard renderer into a
  // fresh ReportOutput, so the clipboard is compared with renderer output rather than a literal.
  const auto expected = ReportClipboardText(out, [&](ReportOutput& o) { DisplayThermal(state, o); });
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), *expected);
  // A month name followed by a tab shows the copied columns are tab separated.
  EXPECT_NE(expected->find("Jan\t"), std::string::npos);
}

// A fake print job with round metrics: each line is 100 high and the margin is 200, so positions
// can be checked by arithmetic, e.g. after 14 lines the last line sits at y = 1400.
class OnePageJob : public PrintJobHooks {
 public:
  void AdvanceLines(int n) override { line += n; }
  int PrintLineNo() const override { return line; }
  int PrintLineHeight() const override { return 100; }
  int PrintCharWidth() const override { return 50; }
  int PageLeftMargin() const override { return 200; }
  int line = 0;
};

TEST_F(OutputFormTest, AReportPrintsOnThePrintersLines) {
  TOutputForm* report = Main().EnsureReport(kThermalWindow);
  solmon::testing::RecordingCanvas canvas;
  OnePageJob job;
  report->Print(canvas, job);
  const auto* year = canvas.Find("Year");
  ASSERT_NE(year, nullptr);
  // The "Year" row is drawn last, so its y must equal the final line count times the line height
  // of 100.
  EXPECT_EQ(year->y, job.line * 100);  // the last line drawn
  EXPECT_GE(year->x, 200);             // inside the page margin
  EXPECT_NE(canvas.Find("Jan"), nullptr);
}

TEST_F(OutputFormTest, ResultsChangingHideTheReports) {
  TOutputForm* thermal = Main().EnsureReport(kThermalWindow);
  TOutputForm* econ = Main().EnsureReport(kEconomicWindow);
  EXPECT_EQ(econ->windowTitle(), "Economics Output");
  thermal->BringToFront();
  econ->BringToFront();
  Field(1, 3)->setText("444");
  // GetValue commits the edited input, which invalidates the results and must hide every report.
  ASSERT_TRUE(Field(1, 3)->GetValue());
  EXPECT_FALSE(thermal->isVisible());
  EXPECT_FALSE(econ->isVisible());
  EXPECT_FALSE(state.ResultsValid);
  // The check passes whether the Window menu fails to open or its Thermal item is disabled.
  EXPECT_FALSE(Main().OpenMenu(MenuId::Window) && Main().Item(Command::ThermalWindow)->isEnabled());
}

TEST_F(OutputFormTest, ClosingAReportOnlyHidesIt) {
  TOutputForm* thermal = Main().EnsureReport(kThermalWindow);
  thermal->BringToFront();
  thermal->close();
  // After closing, the main window still holds the same pointer, so the report was kept and not
  // destroyed.
  EXPECT_EQ(Main().Report(kThermalWindow), thermal);
  EXPECT_TRUE(thermal->isHidden());
  ASSERT_TRUE(Main().OpenMenu(MenuId::Window));
  EXPECT_TRUE(Main().Item(Command::ThermalWindow)->isEnabled());
  // Triggering the menu command shows the same hidden window again.
  Main().Item(Command::ThermalWindow)->trigger();
  EXPECT_TRUE(thermal->isVisible());
}

}  // namespace
}  // namespace solmon::ui
