// The monthly values dialog opened from a sheet: OK, Constant and Cancel.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "ui/sheets/monthly_dlg.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using testing::FindChild;
using testing::UiTest;

// Each test starts the program, activates the main window and takes the monthly dialog that the
// main window keeps.
class MonthlyDlgTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StartApp();
    QApplication::setActiveWindow(app.get());
    dlg = Main().Dialog<TMonthlyDlg>();
  }
  // The dialog's controls, found by name: value k (1..12) and its label.
  QLineEdit* Edit(int k) const { return FindChild<QLineEdit>(*dlg, ("Edit" + std::to_string(k)).c_str()); }
  QLabel* Label(int k) const { return FindChild<QLabel>(*dlg, ("Label" + std::to_string(k)).c_str()); }
  // Buttons are found by object name: OKBtn, ConstantBtn or CancelBtn.
  QPushButton* Button(const char* name) const { return FindChild<QPushButton>(*dlg, name); }
  // Opens the dialog for a field and acts in it while it runs.
  void WithDialog(TMyEdit* field, const std::function<void()>& act) {
    // Focus goes to the field first, as it would before a user opens the dialog.
    field->setFocus(Qt::MouseFocusReason);
    // The action is queued before the open because OpenMonthly runs the dialog modally and does
    // not return until it closes.
    WhenModal(act);
    field->Form()->OpenMonthly(field);
  }
  TMonthlyDlg* dlg = nullptr;
};

// All twelve values start from the field's 10.0. After OK, the field reads Monthly and is
// read-only. Its parameter holds -990 minus its table number n, so -993 for n = 3, and entry 3
// (March) of table n holds 150.
TEST_F(MonthlyDlgTest, OkMakesTheFieldMonthly) {
  TMyEdit* usage = Field(1, 7);  // "     Daily hot water usage", 10.0
  QStringList seen;
  WithDialog(usage, [&] {
    for (int k = 1; k <= 12; ++k) seen << Edit(k)->text();
    EXPECT_EQ(Label(1)->text(), "Jan");
    EXPECT_EQ(Label(12)->text(), "Dec");
    EXPECT_EQ(dlg->windowTitle(), "     Daily hot water usage");
    EXPECT_EQ(FindChild<QLabel>(*dlg, "Units")->text(), "liters");
    Edit(3)->setText("150");
    Button("OKBtn")->click();
  });
  EXPECT_EQ(seen, QStringList(12, "10.0"));
  EXPECT_EQ(usage->text(), "Monthly");
  EXPECT_TRUE(usage->isReadOnly());
  const int n = usage->Info().EXNo;
  EXPECT_EQ(state.ParamValue(1, 2, 7), -990 - n);
  EXPECT_EQ(Real6ToDouble((*state.MonthlyTables[n])[3]), 150);
  EXPECT_TRUE(state.Modified);

  // A mouse press in the monthly field opens it again; Constant makes it one value.
  WhenModal([&] {
    EXPECT_EQ(Edit(3)->text(), "150.0");
    Edit(1)->setText("180");
    Button("ConstantBtn")->click();
  });
  QTest::mouseClick(usage, Qt::LeftButton);
  EXPECT_EQ(usage->text(), "180");
  EXPECT_FALSE(usage->isReadOnly());
  EXPECT_EQ(state.ParamValue(1, 2, 7), 180);
  EXPECT_EQ(state.TableOwner(n), -1);
}

// Cancel leaves the text, the value and the Modified flag untouched, and the field still accepts
// typed values.
TEST_F(MonthlyDlgTest, CancelStoresNothing) {
  TMyEdit* usage = Field(1, 7);
  WithDialog(usage, [&] {
    Edit(2)->setText("999");
    Button("CancelBtn")->click();
  });
  EXPECT_EQ(usage->text(), "10.0");
  EXPECT_EQ(state.ParamValue(1, 2, 7), 10);
  EXPECT_FALSE(state.Modified);
  usage->setText("12");
  EXPECT_TRUE(usage->GetValue());  // still an ordinary field
  EXPECT_EQ(state.ParamValue(1, 2, 7), 12);
}

TEST_F(MonthlyDlgTest, ABadEntryKeepsTheDialogOpen) {
  TMyEdit* usage = Field(1, 7);
  bool stillOpen = false;
  WithDialog(usage, [&] {
    // "1,5" is rejected on OK and focus goes to that value; "x" is rejected on Constant. The
    // dialog stays open both times until Cancel.
    Edit(4)->setText("1,5");
    Button("OKBtn")->click();
    stillOpen = dlg->isVisible() && dlg->focusWidget() == Edit(4);
    Edit(1)->setText("x");
    Button("ConstantBtn")->click();
    stillOpen = stillOpen && dlg->isVisible();
    Button("CancelBtn")->click();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(usage->text(), "10.0");
}

TEST_F(MonthlyDlgTest, ConstantOnTheAngleValuesSetsTheConstantRow) {
  // Parameter 7 is set to 3 and parameter 10 to -1006. After the two Collector commands, sheet 2
  // shows Ang Dep, enabled.
  state.SetParamValue(2, 1, 7, 3);  // "Value(s)"
  state.SetParamValue(2, 1, 10, -1006);
  Main().Run({Command::Collector, 2});
  Main().Run({Command::Collector, 1});
  TInputForm& f = Sheet(2);
  TMyEdit* values = f.Controls(10).Edit;
  ASSERT_EQ(values->text(), "Ang Dep");
  ASSERT_TRUE(values->isEnabled());
  WithDialog(values, [&] {
    // Angle values have ten labels, from 0° to 90°, and the eleventh edit is hidden.
    EXPECT_EQ(Label(1)->text(), QString::fromUtf8("0\u00B0"));
    EXPECT_EQ(Label(10)->text(), QString::fromUtf8("90\u00B0"));
    EXPECT_FALSE(Edit(11)->isVisibleTo(dlg));
    Edit(1)->setText("0.1");
    Button("ConstantBtn")->click();
  });
  // Constant 0.1 switches row 7 to Constant (value 2), writes 0.100 into row 9, moves focus there
  // and greys the values field.
  EXPECT_EQ(f.Controls(7).Toggle->currentText(), "Constant");
  EXPECT_EQ(f.Controls(9).Edit->text(), "0.100");
  EXPECT_EQ(app->focusWidget(), f.Controls(9).Edit);
  EXPECT_EQ(values->text(), "Ang Dep");
  EXPECT_FALSE(values->isEnabled());
  EXPECT_EQ(state.ParamValue(2, 1, 7), 2);
}

// Ctrl+M on a field being typed in starts from the number typed, and Cancel
// leaves the field as the user left it.
TEST_F(MonthlyDlgTest, CtrlMStartsFromTheTypedNumber) {
  // 55 is typed but not yet committed. Ctrl+M starts every month at 55.0, and Cancel leaves the
  // text 55 with the stored value still 10.
  TMyEdit* usage = Field(1, 7);  // 10.0
  usage->setFocus(Qt::MouseFocusReason);
  usage->selectAll();
  QTest::keyClicks(usage, "55");
  QStringList seen;
  WhenModal([&] {
    for (int k = 1; k <= 12; ++k) seen << Edit(k)->text();
    Button("CancelBtn")->click();
  });
  QTest::keyClick(usage, Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(seen, QStringList(12, "55.0"));
  EXPECT_EQ(usage->text(), "55");
  EXPECT_EQ(state.ParamValue(1, 2, 7), 10);

  QApplication::setActiveWindow(app.get());
  usage->setFocus(Qt::MouseFocusReason);
  WhenModal([&] { Button("OKBtn")->click(); });
  QTest::keyClick(usage, Qt::Key_M, Qt::ControlModifier);
  ASSERT_EQ(usage->text(), "Monthly");
  const int n = usage->Info().EXNo;
  // OK stores 55 in every month; entry 12 holds December.
  EXPECT_EQ(Real6ToDouble((*state.MonthlyTables[n])[12]), 55);
}

// An economics schedule field gets yearly labels instead of months. Values k = 1..10 are entered,
// the parameter becomes -1008 and entry 7 of the sheet-3 table holds 7.
TEST_F(MonthlyDlgTest, TheEditMenusMonthlyOpensTheDialogForTheFocusedField) {
  Main().Run(Command::EconomicsOn);
  TMyEdit* schedule = Sheet(3).Controls(28).Edit;
  schedule->setFocus(Qt::MouseFocusReason);
  WhenModal([&] {
    EXPECT_EQ(Label(10)->text(), "Year 10");
    for (int k = 1; k <= 10; ++k) Edit(k)->setText(QString::number(k));
    Button("OKBtn")->click();
  });
  Main().Run(Command::Monthly);
  EXPECT_EQ(schedule->text(), "Schedule");
  EXPECT_EQ(state.ParamValue(3, 1, 28), -1008);
  EXPECT_EQ(Real6ToDouble(state.ExtraTables[3][7]), 7);
}

}  // namespace
}  // namespace solmon::ui
