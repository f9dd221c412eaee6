// Input sheet windows: building every kind, choices greying rows, the commit
// of typed values with its error dialog and one-second rule, unit switches.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>

#include "support/report_recorder.h"
#include "ui/help/help_window.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using testing::UiTest;

// Starts the app with the default project and makes the main window active, so that focus changes
// and key presses reach the sheet controls.
class InputFormTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StartApp();
    QApplication::setActiveWindow(app.get());
  }
  // Types into a field and moves the focus on with Tab.
  void TypeAndTab(TMyEdit* e, const QString& text) {
    // Mouse focus stands in for a click into the field. selectAll lets the typed text replace the
    // shown value, and Tab leaves the field, which is what commits it.
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
  }
};

TEST_F(InputFormTest, EverySheetKindIsBuiltFromTheCatalogue) {
  // Every kind of sheet 1 is selected in turn; each time the sheet is rebuilt from the catalogue
  // rows.
  for (int kind = 1; kind <= 9; ++kind) {
    Main().Run({Command::System, kind});
    TInputForm& f = Sheet(1);
    EXPECT_EQ(f.windowTitle().toStdString(), SheetTitle(1, kind));
    ASSERT_EQ(f.NInfo(), SheetRowCount(1, kind));
    // Row 1 is the read-only location row of every kind.
    EXPECT_TRUE(f.Controls(1).Edit->isReadOnly());
    EXPECT_EQ(f.Controls(1).Edit->text(), "MADISON WI");
    for (int row = 2; row <= f.NInfo(); ++row) {
      const CatalogueRow e = CatalogueEntry(1, kind, row);
      const auto& c = f.Controls(row);
      EXPECT_EQ(c.Caption->text().toStdString(), e.caption);
      // The project is in SI, so each unit label shows the catalogue's SI unit.
      EXPECT_EQ(c.UnitL->text().toStdString(), UnitEntry(e.unit).si);
      if (IsChoiceCode(e.code)) {
        ASSERT_NE(c.Toggle, nullptr);
        EXPECT_EQ(c.Toggle->count(), static_cast<int>(ChoiceItems(e.code).size()));
        EXPECT_TRUE(c.Edit->isHidden());
        // Choice rows tag their caption with the negative row number; value rows use the positive
        // one. HandleClick relies on this sign.
        EXPECT_EQ(c.Caption->Tag, -row);
      } else {
        EXPECT_EQ(c.Toggle, nullptr);
        EXPECT_EQ(c.Caption->Tag, row);
      }
    }
    // The collector sheet exists for every kind except 4, 5 and 8.
    EXPECT_EQ(Main().Sheet(2) != nullptr, kind != 4 && kind != 5 && kind != 8) << kind;
  }
  // Kind 2 brings back a collector sheet before its five kinds are cycled.
  Main().Run({Command::System, 2});
  for (int kind = 1; kind <= 5; ++kind) {
    Main().Run({Command::Collector, kind});
    EXPECT_EQ(Sheet(2).windowTitle().toStdString(), SheetTitle(2, kind));
    EXPECT_EQ(Sheet(2).NInfo(), SheetRowCount(2, kind));
  }
  Main().Run(Command::EconomicsOn);
  EXPECT_EQ(Sheet(3).NInfo(), 28);
  EXPECT_EQ(Sheet(3).Controls(1).Toggle->currentText(), "Brief");
}

TEST_F(InputFormTest, AChoiceGreysItsRowsAndKeepsTheirValues) {
  Main().Run({Command::System, 1});
  TInputForm& f = Sheet(1);
  f.Controls(13).Toggle->setCurrentIndex(1);  // "Duct losses": No
  // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's pick would
  // send it.
  emit f.Controls(13).Toggle->activated(1);
  for (int row : {14, 15, 16}) EXPECT_FALSE(f.Controls(row).Edit->isEnabled()) << row;
  EXPECT_FALSE(f.Controls(17).Toggle->isEnabled());
  EXPECT_FALSE(f.Controls(14).Caption->isEnabled());
  // The unit greys with its row: blue only while the row is in use.
  const TUnitL* unit = f.Controls(14).UnitL;
  EXPECT_FALSE(unit->isEnabled());
  EXPECT_NE(unit->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(unit->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
  // A choice is stored as its index plus one, so index 1 is stored as 2.
  EXPECT_EQ(state.ParamValue(1, 1, 13), 2);
  EXPECT_TRUE(state.Modified);
  f.Controls(13).Toggle->setCurrentIndex(0);
  emit f.Controls(13).Toggle->activated(0);
  EXPECT_TRUE(f.Controls(14).Edit->isEnabled());
  // Re-enabled, the row still shows the value it held before it was greyed.
  EXPECT_EQ(f.Controls(14).Edit->text(), "10.00");
  EXPECT_TRUE(f.Controls(17).Toggle->isEnabled());
}

TEST_F(InputFormTest, ARejectedValueShowsItsMessageAndKeepsTheFocus) {
  TMyEdit* eff = Field(1, 5);  // "Efficiency of fuel usage"
  // 100.6 lies outside the field's 0 to 100 range.
  TypeAndTab(eff, "100.6");
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(prompts.errors[0], "This parameter must be >= 0.00 and <= 100.00");
  EXPECT_GE(prompts.beeps, 1);
  EXPECT_TRUE(eff->hasFocus());
  EXPECT_EQ(eff->selectedText(), "100.6");
  EXPECT_TRUE(eff->HasError());
  // A rejected value leaves the stored 50 unchanged and the project unmodified.
  EXPECT_EQ(state.ParamValue(1, 2, 5), 50);
  EXPECT_FALSE(state.Modified);

  eff->selectAll();
  QTest::keyClicks(eff, "85");
  // `tick` is the fixture's clock. Moving it five seconds puts this commit well outside the
  // one-second window of the earlier message.
  tick += 5000;
  QTest::keyClick(eff, Qt::Key_Tab);
  EXPECT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(state.ParamValue(1, 2, 5), 85);
  EXPECT_TRUE(state.Modified);
  EXPECT_FALSE(eff->hasFocus());
}

TEST_F(InputFormTest, TabbingAwayTwiceWithinOneSecondShowsTheMessageOnce) {
  TMyEdit* ua = Field(1, 3);
  TypeAndTab(ua, "-1");
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(prompts.errors[0],
            "Set Building UA to zero to signify a DHW system with no space heating.");
  // 400 ms after the message, the second Tab falls inside the second, so the message is not shown
  // again.
  tick += 400;
  QTest::keyClick(ua, Qt::Key_Tab);  // swallowed: the focus moves on, the flag stays
  EXPECT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(ua->HasError());
  ua->setFocus(Qt::MouseFocusReason);
  // Now 1400 ms after the first message, a repeated rejection shows the message again.
  tick += 1000;
  QTest::keyClick(ua, Qt::Key_Tab);
  EXPECT_EQ(prompts.errors.size(), 2u);
}

TEST_F(InputFormTest, ACorrectionTypedWithinTheSecondIsStoredAtOnce) {
  TMyEdit* eff = Field(1, 5);
  TypeAndTab(eff, "150");
  ASSERT_EQ(prompts.errors.size(), 1u);
  // Only 300 ms after the message, a valid value is still stored at once; the one-second rule
  // holds back repeated messages, not commits.
  tick += 300;
  eff->selectAll();
  QTest::keyClicks(eff, "85");
  QTest::keyClick(eff, Qt::Key_Tab);
  EXPECT_EQ(prompts.errors.size(), 1u);
  EXPECT_FALSE(eff->HasError());
  EXPECT_EQ(state.ParamValue(1, 2, 5), 85);
  // The sheet shows what the project holds, also after it is drawn again.
  Main().Run(Command::EnglishUnits);
  // Switching units and back redraws the sheet from the stored value, in two decimals.
  Main().Run(Command::SIUnits);
  EXPECT_EQ(eff->text(), "85.00");
}

TEST_F(InputFormTest, UpAndDownMoveBetweenTheSheetsControls) {
  TMyEdit* eff = Field(1, 5);
  eff->setFocus(Qt::MouseFocusReason);
  // Down goes from row 5's edit to row 6's choice box; Up comes back, and ActiveEdit tracks the
  // edit again.
  QTest::keyClick(eff, Qt::Key_Down);
  EXPECT_TRUE(Sheet(1).Controls(6).Toggle->hasFocus());
  QTest::keyClick(Sheet(1).Controls(6).Toggle, Qt::Key_Up);
  EXPECT_TRUE(eff->hasFocus());
  EXPECT_EQ(Main().ActiveEdit(), eff);
}

TEST_F(InputFormTest, F1ShowsTheTopicOfTheFieldOrTheMenuItem) {
  // A small help file with only the three anchors needed, so F1 can be checked without the help
  // the build makes.
  WriteFile(Path(kHelpFile), "<html><a name=\"topic1005\"></a><a name=\"topic1004\"></a>"
                             "<a name=\"topic701\"></a></html>");
  QTest::keyClick(Field(1, 5), Qt::Key_F1);  // parameter 5
  const auto fragment = [this] { return Main().HelpWindow().Browser()->source().fragment(); };
  EXPECT_TRUE(Main().HelpWindow().isVisible());
  EXPECT_EQ(Main().HelpWindow().Browser()->source().toLocalFile(), Path(kHelpFile));
  EXPECT_EQ(fragment(), "topic1005");
  QTest::keyClick(Sheet(1).Controls(4).Toggle, Qt::Key_F1);  // "Fuel", parameter 4
  EXPECT_EQ(fragment(), "topic1004");
  // F1 on a menu shows the topic of its highlighted item, here Calculate.
  Main().Menu(MenuId::Run)->setActiveAction(Main().Item(Command::Calculate));
  QTest::keyClick(Main().Menu(MenuId::Run), Qt::Key_F1);
  EXPECT_EQ(fragment(), "topic701");
  // Help opens in the program's own help window; nothing is passed to prompts.opened.
  EXPECT_TRUE(prompts.opened.empty());
}

TEST_F(InputFormTest, TheFocusedRowsCaptionIsYellow) {
  TInputForm& f = Sheet(1);
  Field(1, 5)->setFocus(Qt::MouseFocusReason);
  // Only the focused row's caption turns yellow; the others stay white.
  EXPECT_EQ(f.Controls(5).Caption->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_EQ(f.Controls(3).Caption->palette().color(QPalette::Window), QColor(Qt::white));
  // The negative tag marks a choice row. No edit has the focus afterwards, so ActiveEdit is null.
  f.HandleClick(-6);  // the caption of a choice row focuses its box
  EXPECT_TRUE(f.Controls(6).Toggle->hasFocus());
  EXPECT_EQ(Main().ActiveEdit(), nullptr);
  EXPECT_EQ(f.Controls(6).Caption->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_EQ(f.Controls(5).Caption->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(InputFormTest, UnitSwitchConvertsTheSheetsAndKeepsAMonthlyRow) {
  state.MonthlyTables[2] = ValueTable{};
  // Row 7 holds this marker while table 2 exists, and the rebuilt sheet shows the row as
  // "Monthly".
  state.SetParamValue(1, 2, 7, -992);
  Main().Run({Command::System, 9});
  Main().Run({Command::System, 2});  // rebuilt with the monthly row
  ASSERT_EQ(Sheet(1).Controls(7).Edit->text(), "Monthly");
  state.SetParamValue(1, 2, 8, 60);
  Main().Run({Command::System, 9});
  Main().Run({Command::System, 2});
  state.ResultsValid = true;
  state.Modified = false;
  Main().Run(Command::EnglishUnits);
  TInputForm& g = Sheet(1);
  // 60 C converts to 60 × 9/5 + 32 = 140.0 F.
  EXPECT_EQ(g.Controls(8).Edit->text(), "140.0");
  EXPECT_EQ(g.Controls(8).UnitL->text(), "F");
  EXPECT_EQ(g.Controls(7).Edit->text(), "Monthly");
  EXPECT_EQ(g.Controls(7).UnitL->text(), "gallons");
  // The marker is not converted. Only the unit label of the monthly row changes.
  EXPECT_EQ(state.ParamValue(1, 2, 7), -992);
  EXPECT_EQ(state.UnitSystem, 1);
  // Both flags were set just before, so this shows that the unit switch marks the project changed
  // and drops the results.
  EXPECT_TRUE(state.Modified);
  EXPECT_FALSE(state.ResultsValid);
  Main().Run(Command::SIUnits);
  EXPECT_EQ(g.Controls(8).Edit->text(), "60.0");
  EXPECT_EQ(g.Controls(8).UnitL->text(), "C");
}

// The stored values convert, not the texts shown: 75.00 liters/m^2 shown as
// 1.84 gallons/ft^2 comes back as 75.00, and a monthly table follows its row.
TEST_F(InputFormTest, EnglishAndBackKeepsTheStoredValues) {
  // 75 liters/m^2 is 75 / 3.78544 = 19.81 gallons per m^2, and dividing by 10.7639 ft^2 per m^2
  // gives the 1.84 shown.
  TypeAndTab(Field(1, 2), "75");
  state.MonthlyTables[3] = ValueTable{};
  (*state.MonthlyTables[3])[1] = DoubleToReal6(250);
  state.SetParamValue(1, 2, 7, -993);
  Main().Run({Command::System, 9});
  Main().Run({Command::System, 2});  // rebuilt with the monthly row
  Main().Run(Command::EnglishUnits);
  EXPECT_EQ(Field(1, 2)->text(), "1.84");
  // The monthly entry is divided by 3.78544 liters per gallon.
  EXPECT_NEAR(Real6ToDouble((*state.MonthlyTables[3])[1]), 250 / 3.78544, 1e-9);
  Main().Run(Command::SIUnits);
  EXPECT_EQ(Field(1, 2)->text(), "75.00");
  // The tolerance is about one part in 10^12, so the value must come back through both conversions
  // without rounding to the two shown decimals.
  EXPECT_NEAR(state.ParamValue(1, 2, 2), 75, 75e-11);
  EXPECT_NEAR(Real6ToDouble((*state.MonthlyTables[3])[1]), 250, 250e-11);
}

TEST_F(InputFormTest, CopyWindowPutsTheSheetOnTheClipboard) {
  Main().Run({Command::System, 9});
  Sheet(1).BringToFront();
  QApplication::processEvents();
  Main().Run(Command::CopyWindow);
  const QString text = QGuiApplication::clipboard()->text();
  // The copy puts the sheet title first, then one row per line ending in \r, with caption, value
  // and unit separated by tabs.
  EXPECT_TRUE(text.startsWith("Active Domestic Hot Water System\rLocation\tMADISON WI\t\r"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("Daily hot water usage\t10.0\tliters\r"));
}

// A page of 60 lines, 100 dots apart.
class PageJob : public PrintJobHooks {
 public:
  void AdvanceLines(int n) override { line += n; }
  // `line` counts the lines that Print moves down the page.
  int PrintLineNo() const override { return line; }
  int PrintLineHeight() const override { return 100; }
  int PrintCharWidth() const override { return 50; }
  int PageLeftMargin() const override { return 200; }
  int line = 0;
};

TEST_F(InputFormTest, PrintingASheetLeavesOutItsGreyedRows) {
  TInputForm& f = Sheet(1);  // water storage: "Pipe heat loss" No greys rows 12 and 13
  // "Pipe heat loss" is set to No and the signal emitted by hand, which greys the rows that follow
  // it.
  f.Controls(11).Toggle->setCurrentIndex(1);
  emit f.Controls(11).Toggle->activated(1);
  solmon::testing::RecordingCanvas canvas;
  PageJob job;
  f.Print(canvas, job);
  const auto* title = canvas.Find("Water Storage House Heating System");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->face, TextFaceStyle::Bold);
  const auto* eff = canvas.Find("Efficiency of fuel usage");
  ASSERT_NE(eff, nullptr);
  EXPECT_GT(eff->y, title->y);
  EXPECT_NE(canvas.Find(f.Controls(5).Edit->text().toStdString()), nullptr);
  // The greyed pipe row is left out of the printout, while the row after it still prints.
  EXPECT_EQ(canvas.Find("     Inlet pipe UA"), nullptr);
  EXPECT_NE(canvas.Find("    Tank-side flowrate/area"), nullptr);
  EXPECT_GT(job.line, 10);
  // Printing hands the canvas back to the output once it is done.
  EXPECT_EQ(app->Output().Canvas, nullptr);  // the window's own canvas again
}

TEST_F(InputFormTest, ClosingASheetOnlyHidesIt) {
  TInputForm* f = Main().Sheet(2);
  // Closing keeps the same window object and only hides it, so the Collector Window command can
  // show it again.
  f->close();
  EXPECT_EQ(Main().Sheet(2), f);
  EXPECT_TRUE(f->isHidden());
  EXPECT_FALSE(f->isVisible());
  Main().Run(Command::CollectorWindow);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->isHidden());
}

}  // namespace
}  // namespace solmon::ui
