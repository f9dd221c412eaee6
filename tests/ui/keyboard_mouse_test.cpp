// What a user hits at the keyboard and the mouse in the sheets: the main
// window's shortcuts from inside a field, the wheel over a choice box, Up,
// Down and Enter, Copy Window while typing, and closing with a value that
// was not accepted.

#include <QApplication>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ui/report/output_form.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using testing::FindChild;
using testing::UiTest;

class KeyboardMouseTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StartApp();
    QApplication::setActiveWindow(app.get());
  }
  // The economics sheet, small enough to scroll.
  TInputForm& SmallEconomicsSheet() {
    Main().Run(Command::EconomicsOn);
    TInputForm& econ = Sheet(3);
    econ.SetClientSize(econ.ClientSize().width(), 200);
    QApplication::processEvents();
    return econ;
  }
  // The sheet's scroll box.
  static QScrollArea* ScrollBox(const TInputForm& sheet) { return FindChild<QScrollArea>(sheet, "ScrollBox"); }
  static bool InView(TInputForm& sheet, QWidget* w) {
    const QWidget* viewport = ScrollBox(sheet)->viewport();
    const QRect at(w->mapTo(viewport, QPoint(0, 0)), w->size());
    return viewport->rect().contains(at);
  }
  static void Wheel(QWidget* w, int steps) {
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120 * steps),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(KeyboardMouseTest, MainWindowShortcutsWorkFromInsideAField) {
  TMyEdit* ua = Field(1, 3);
  ua->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(Sheet(1).Model().Row(3).Text, "10");
  QTest::keyClick(ua, Qt::Key_E, Qt::ControlModifier);  // "end of line" in a field on X11
  EXPECT_NE(Main().Sheet(kEconomicsWindow), nullptr);

  ua = Field(1, 3);
  ua->setFocus(Qt::MouseFocusReason);
  ua->selectAll();
  QTest::keyClicks(ua, "250");
  Main().Item(Command::CopyWindow)->trigger();  // Copy Window, with the typed value
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Building UA (0 if only DHW)\t250\t"))
      << QGuiApplication::clipboard()->text().toStdString();
  EXPECT_EQ(state.ParamValue(1, 2, 3), 250);

  ua->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(ua, Qt::Key_F2);
  ASSERT_NE(Main().Report(kThermalWindow), nullptr);
  EXPECT_TRUE(Main().Report(kThermalWindow)->isVisible());
}

// Ctrl+A in a value field selects its text, as in every program: typing 3
// then replaces the value instead of being added to it. Where no text field
// has the focus (a choice box, a report) it is Copy Window.
TEST_F(KeyboardMouseTest, CtrlASelectsAFieldsTextAndElsewhereCopiesTheWindow) {
  QGuiApplication::clipboard()->setText("before");
  TMyEdit* efficiency = Field(1, 5);  // 50.00
  efficiency->setFocus(Qt::MouseFocusReason);
  efficiency->end(false);
  QTest::keyClick(efficiency, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(efficiency->selectedText(), "50.00");
  QTest::keyClicks(efficiency, "3");
  QTest::keyClick(efficiency, Qt::Key_Tab);
  EXPECT_EQ(state.ParamValue(1, 2, 5), 3);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

  Sheet(1).Controls(6).Toggle->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Sheet(1).Controls(6).Toggle, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Efficiency of fuel usage\t3\t%"))
      << QGuiApplication::clipboard()->text().toStdString();

  Main().Run(Command::Calculate);
  TOutputForm* report = Main().Report(kThermalWindow);
  ASSERT_TRUE(report && report->isVisible());
  report->BringToFront();
  report->setFocus();
  QTest::keyClick(report, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            report->CopyText().value_or("none"));
}

// Escape gives up a text that was not accepted, or not yet: the field shows
// the stored value again and nothing stands in the way of the next command.
TEST_F(KeyboardMouseTest, EscapePutsTheStoredValueBack) {
  TMyEdit* efficiency = Field(1, 5);  // 50.00
  efficiency->setFocus(Qt::MouseFocusReason);
  efficiency->selectAll();
  QTest::keyClicks(efficiency, "7");
  QTest::keyClick(efficiency, Qt::Key_Escape);
  EXPECT_EQ(efficiency->text(), "50.00");
  EXPECT_EQ(QApplication::focusWidget(), efficiency);
  QTest::keyClick(efficiency, Qt::Key_Tab);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_FALSE(state.Modified);

  efficiency->setFocus(Qt::MouseFocusReason);
  efficiency->selectAll();
  QTest::keyClicks(efficiency, "150");
  QTest::keyClick(efficiency, Qt::Key_Tab);
  ASSERT_EQ(prompts.errors.size(), 1u);
  ASSERT_EQ(QApplication::focusWidget(), efficiency);
  QTest::keyClick(efficiency, Qt::Key_Escape);
  EXPECT_EQ(efficiency->text(), "50.00");
  EXPECT_EQ(Main().RejectedField(), nullptr);
  EXPECT_EQ(state.ParamValue(1, 2, 5), 50);
  QTest::keyClick(efficiency, Qt::Key_F2);  // no longer stopped by the rejected text
  ASSERT_NE(Main().Report(kThermalWindow), nullptr);
  EXPECT_TRUE(Main().Report(kThermalWindow)->isVisible());
  EXPECT_EQ(prompts.errors.size(), 1u);
}

TEST_F(KeyboardMouseTest, TheWheelScrollsTheSheetOverAChoiceBoxThatWasNotClicked) {
  TInputForm& econ = SmallEconomicsSheet();
  TToggle* detail = econ.Controls(1).Toggle;  // "Economic analysis detail"
  Field(3, 2)->setFocus(Qt::MouseFocusReason);
  const int selection = detail->currentIndex();
  state.Modified = false;
  QScrollBar* bar = ScrollBox(econ)->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  ASSERT_EQ(bar->value(), 0);
  Wheel(detail, 1);
  EXPECT_EQ(detail->currentIndex(), selection);
  EXPECT_FALSE(state.Modified);
  EXPECT_GT(bar->value(), 0);

  // Clicked (focused), the box takes the wheel as a choice.
  bar->setValue(0);
  detail->setFocus(Qt::MouseFocusReason);
  Wheel(detail, 1);
  EXPECT_NE(detail->currentIndex(), selection);
  EXPECT_TRUE(state.Modified);
}

TEST_F(KeyboardMouseTest, UpAndDownKeepTheFocusedRowInView) {
  TInputForm& econ = SmallEconomicsSheet();
  econ.Controls(1).Toggle->setFocus(Qt::MouseFocusReason);
  int moves = 0;
  for (QWidget* last = nullptr; QApplication::focusWidget() != last && moves < 40; ++moves) {
    last = QApplication::focusWidget();
    QTest::keyClick(last, Qt::Key_Down);
    ASSERT_TRUE(InView(econ, QApplication::focusWidget())) << "after " << moves + 1 << " presses of Down " << QApplication::focusWidget()->metaObject()->className() << " " << QApplication::focusWidget()->geometry().y() << " bar " << ScrollBox(econ)->verticalScrollBar()->value() << " vp " << ScrollBox(econ)->viewport()->height();
  }
  EXPECT_GT(ScrollBox(econ)->verticalScrollBar()->value(), 0);
  for (int i = 0; i < moves; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_TRUE(InView(econ, QApplication::focusWidget())) << "after " << i + 1 << " presses of Up";
  }
}

TEST_F(KeyboardMouseTest, EnterTakesTheValueAndGoesToTheNextRow) {
  TMyEdit* efficiency = Field(1, 5);
  efficiency->setFocus(Qt::MouseFocusReason);
  efficiency->selectAll();
  QTest::keyClicks(efficiency, "75");
  QTest::keyClick(efficiency, Qt::Key_Return);
  EXPECT_EQ(state.ParamValue(1, 2, 5), 75);
  EXPECT_EQ(QApplication::focusWidget(), Sheet(1).Controls(6).Toggle);

  // A rejected value keeps the focus in its field.
  efficiency->setFocus(Qt::MouseFocusReason);
  efficiency->selectAll();
  QTest::keyClicks(efficiency, "150");
  QTest::keyClick(efficiency, Qt::Key_Enter);
  EXPECT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), efficiency);
  EXPECT_EQ(state.ParamValue(1, 2, 5), 75);
}

TEST_F(KeyboardMouseTest, ClosingWithARejectedValueOffersToDiscardIt) {
  TMyEdit* efficiency = Field(1, 5);  // 50 %
  efficiency->setFocus(Qt::MouseFocusReason);
  efficiency->selectAll();
  QTest::keyClicks(efficiency, "150");
  QTest::keyClick(efficiency, Qt::Key_Tab);
  ASSERT_EQ(prompts.errors.size(), 1u);
  tick += 200;  // within the second that swallows a repeat of the message

  prompts.answers = {MessageButton::No};
  app->close();
  EXPECT_TRUE(app->isVisible());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0],
            "The value \"150\" typed for \"Efficiency of fuel usage\" is not accepted. Discard it and close "
            "Solmon?");
  EXPECT_EQ(prompts.kinds[0], 3);
  EXPECT_EQ(QApplication::focusWidget(), efficiency);

  prompts.answers = {MessageButton::Yes};
  app->close();
  EXPECT_FALSE(app->isVisible());
  EXPECT_EQ(efficiency->text(), "50.00");
  EXPECT_EQ(state.ParamValue(1, 2, 5), 50);
  EXPECT_EQ(prompts.messages.size(), 2u);  // nothing changed: no save question
}

TEST_F(KeyboardMouseTest, ClosingAfterDiscardingStillAsksToSaveAChangedProject) {
  TMyEdit* ua = Field(1, 3);
  ua->setFocus(Qt::MouseFocusReason);
  ua->selectAll();
  QTest::keyClicks(ua, "300");
  QTest::keyClick(ua, Qt::Key_Tab);
  TMyEdit* efficiency = Field(1, 5);
  efficiency->setFocus(Qt::MouseFocusReason);
  efficiency->selectAll();
  QTest::keyClicks(efficiency, "abc");  // typed, not yet committed
  prompts.answers = {MessageButton::Yes, MessageButton::No};
  Main().Run(Command::Exit);
  EXPECT_FALSE(app->isVisible());
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1], "Do you wish to save your current parameter file?");
  EXPECT_TRUE(prompts.errors.empty());  // the question replaced the error box
}

}  // namespace
}  // namespace solmon::ui
