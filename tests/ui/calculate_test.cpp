// Calculate (F2): the run of the open project, the fluid question, the
// report windows it shows and the calculation messages after the run.

#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "support/calc_fixture.h"
#include "ui/report/output_form.h"
#include "ui/weather/multicity_output_dlg.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

// Each test sets up `seed` before Start() and, once started, reads and changes the running project
// through `state`, `prompts` and Main().
class CalculateTest : public testing::SampleProjectUiTest {};

TEST_F(CalculateTest, ShowsTheThermalAndEconomicReports) {
  Start();
  // The sample project runs straight through: no question is asked, because prompts.messages is
  // checked empty further down.
  Main().Run(Command::Calculate);
  EXPECT_TRUE(state.ResultsValid);
  TOutputForm* thermal = Main().Report(kThermalWindow);
  TOutputForm* econ = Main().Report(kEconomicWindow);
  ASSERT_NE(thermal, nullptr);
  ASSERT_NE(econ, nullptr);
  EXPECT_TRUE(thermal->isVisible());
  EXPECT_TRUE(econ->isVisible());
  // The economic report is activated after the thermal one, so it ends up as the MDI area's active
  // subwindow.
  EXPECT_EQ(Main().MdiArea()->activeSubWindow(), econ);
  EXPECT_GT(state.Results.MonthlyResults[13][1], 0);  // some solar energy in the year
  EXPECT_TRUE(prompts.messages.empty());
  const auto text = thermal->CopyText();
  ASSERT_TRUE(text.has_value());
  // The copied thermal report is tab-separated text, and its yearly row starts with "Year" and a
  // tab.
  EXPECT_NE(text->find("Year\t"), std::string::npos);

  // Any change hides the reports again.
  Field(1, 3)->setText("260");
  // setText alone stores nothing. GetValue commits the typed text, and the report windows are
  // hidden only once the commit has succeeded.
  ASSERT_TRUE(Field(1, 3)->GetValue());
  EXPECT_FALSE(thermal->isVisible());
  EXPECT_FALSE(econ->isVisible());
}

// The report windows say which location they report; their text does not
// change.
TEST_F(CalculateTest, TheReportsCaptionsNameTheLocation) {
  seed.LocationName = "MADISON WI";
  Start();
  Main().Run(Command::Calculate);
  // Captions join the window name and the location with an en dash, with a space on each side.
  const QString dash = QString::fromUtf8(" \u2013 ");
  EXPECT_EQ(Main().Report(kThermalWindow)->windowTitle(), "Thermal Output" + dash + "MADISON WI");
  EXPECT_EQ(Main().Report(kEconomicWindow)->windowTitle(), "Economics Output" + dash + "MADISON WI");
  // Kept so the report body can be compared after the location changes; only the captions should
  // differ.
  const auto text = Main().Report(kThermalWindow)->CopyText();

  state.LocationName = "Z\xdcRICH CHE";  // single-byte, as the weather files hold it
  // The name was changed directly in `state`, not through a field, so the results are invalidated
  // by hand before the second run.
  state.InvalidateResults();
  Main().Run(Command::Calculate);
  // The single-byte name appears in the caption converted to the UTF-8 form given here.
  EXPECT_EQ(Main().Report(kThermalWindow)->windowTitle(),
            "Thermal Output" + dash + QString::fromUtf8("Z\xc3\x9cRICH CHE"));
  EXPECT_EQ(Main().Report(kEconomicWindow)->windowTitle(),
            "Economics Output" + dash + QString::fromUtf8("Z\xc3\x9cRICH CHE"));
  EXPECT_EQ(Main().Report(kThermalWindow)->CopyText(), text);
}

TEST_F(CalculateTest, TheReportsOpenBesideTheSheetsWhenThereIsRoom) {
  // The three sheets cover about 1110 by 745 pixels. In a main window 1900 wide, the two reports
  // have to fit beside them without overlapping any sheet or each other.
  seed.Layout.Sheets[1].Rect = {0, 0, 550, 430};  // the shipped layout
  seed.Layout.Sheets[2].Rect = {560, 0, 1110, 335};
  seed.Layout.Sheets[3].Rect = {560, 335, 1110, 745};
  Start();
  app->resize(1900, 1000);
  // Lets the resize take effect before the reports are placed.
  QApplication::processEvents();
  Main().Run(Command::Calculate);
  const QRect thermal = Main().Report(kThermalWindow)->geometry();
  const QRect econ = Main().Report(kEconomicWindow)->geometry();
  EXPECT_FALSE(thermal.intersects(econ));
  for (int w = 1; w <= 3; ++w) {
    EXPECT_FALSE(thermal.intersects(Sheet(w).geometry())) << w;
    EXPECT_FALSE(econ.intersects(Sheet(w).geometry())) << w;
  }
}

TEST_F(CalculateTest, OpeningAProjectHidesTheReportsOfTheOldOne) {
  Start();
  Main().Run(Command::Calculate);
  ASSERT_TRUE(Main().Report(kThermalWindow)->isVisible());
  // The queued file answers the open question, so Open loads the defaults file without showing a
  // dialog.
  prompts.files = {Path(kDefaultsFile)};
  Main().Run(Command::Open);
  EXPECT_FALSE(Main().Report(kThermalWindow)->isVisible());
  EXPECT_FALSE(Main().Report(kEconomicWindow)->isVisible());
  EXPECT_FALSE(state.ResultsValid);
  ASSERT_TRUE(Main().OpenMenu(MenuId::Window));
  // With no valid results, the Window menu's thermal report item is disabled.
  EXPECT_FALSE(Main().Item(Command::ThermalWindow)->isEnabled());
}

TEST_F(CalculateTest, TheFluidQuestionCanStopTheRun) {
  seed.SetParamValue(2, 1, 12, 1.3);  // kJ/kg-C: implausible for a liquid system
  Start();
  // Answering No stops the run: one question, no results, and a report window that exists but
  // stays hidden.
  prompts.yesNo = false;
  Main().Run(Command::Calculate);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The value is printed in a field wider than its digits, hence the two spaces before 1.30.
  EXPECT_EQ(prompts.messages[0],
            "Check collector specific heat: The collector fluid specific heat is  1.30 "
            "kJ/kg-C (water: about 4.19 kJ/kg-C).  Is this value correct?");
  EXPECT_FALSE(state.ResultsValid);
  ASSERT_NE(Main().Report(kThermalWindow), nullptr);
  EXPECT_FALSE(Main().Report(kThermalWindow)->isVisible());
  prompts.yesNo = true;
  Main().Run(Command::Calculate);
  EXPECT_TRUE(Main().Report(kThermalWindow)->isVisible());
}

// On screen the question wraps between words, never inside "kJ/kg-C".
TEST(FluidQuestionBox, AUnitIsNotBrokenAtItsHyphen) {
  // This uses the real QtPrompts, so a real box appears. The zero-delay timer fires inside the
  // box's modal loop, reads the text and clicks No, so AskYesNo returns false.
  QtPrompts prompts;
  QString shown;
  QTimer::singleShot(0, qApp, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(
      prompts.AskYesNo("Check collector specific heat",
                       "The collector fluid specific heat is  1.30 kJ/kg-C (water: about 4.19 "
                       "kJ/kg-C).  Is this value correct?"));
  // A word joiner after the slash and a non-breaking hyphen inside kg-C keep each unit on one
  // line.
  EXPECT_EQ(shown, QString::fromUtf8(
                       "The collector fluid specific heat is  1.30 kJ/\u2060kg\u2011C (water: "
                       "about 4.19 kJ/\u2060kg\u2011C).  Is this value correct?"));
}

TEST_F(CalculateTest, CalculationMessagesAreShownAfterTheRun) {
  seed.SetParamValue(1, 2, 2, 500);  // liters/m^2: beyond what the storage correlation covers
  Start();
  Main().Run(Command::Calculate);
  ASSERT_FALSE(prompts.messages.empty());
  // The run still finishes, and the message comes last, with kind 1, containing the text of
  // message 31.
  EXPECT_EQ(prompts.kinds.back(), 1);
  EXPECT_NE(prompts.messages.back().find(MessageText(31)), std::string::npos);
}

// An older or damaged file may hold location number 0: the location it
// holds is calculated and shown like any other, and its row names it.
TEST_F(CalculateTest, LocationNumberZeroShowsTheReportsOfTheStoredLocation) {
  seed.LocationIndex = 0;
  Start();
  EXPECT_EQ(Sheet(1).Model().Row(1).Text, "MADISON WI");
  bool asked = false;
  // Rejects the multi-city dialog if it ever opens, so the test cannot hang, and records that it
  // opened.
  WhenModal([&] {
    asked = Main().Dialog<TMulticityOutputDlg>()->isVisible();
    if (asked) Main().Dialog<TMulticityOutputDlg>()->reject();
  });
  Main().Run(Command::Calculate);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(state.ResultsValid);
  EXPECT_TRUE(Main().Report(kThermalWindow)->isVisible());
}

TEST_F(CalculateTest, AllLocationsAskForTheOutputAndShowNoReports) {
  // This negative index with a weather file set asks for the multi-city output. Rejecting it ends
  // the run with no results, no reports and no messages.
  seed.LocationIndex = -3;
  seed.WeatherFileName = "US.WEA";
  Start();
  bool asked = false;
  WhenModal([&] {
    asked = Main().Dialog<TMulticityOutputDlg>()->isVisible();
    Main().Dialog<TMulticityOutputDlg>()->reject();
  });
  Main().Run(Command::Calculate);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(Main().Report(kThermalWindow)->isVisible());
  EXPECT_FALSE(state.ResultsValid);
}

}  // namespace
}  // namespace solmon::ui
