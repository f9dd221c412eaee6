// The Run/Plot menu's plots: the parametric study dialog and the monthly
// plot dialog, the plots they make, and Copy Data in the plot window's tab
// menu.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <cstdlib>

#include "core/plot/plot_data.h"
#include "support/calc_fixture.h"
#include "ui/plot/parametric_dlg.h"
#include "ui/plot/plot_form.h"
#include "ui/plot/plot_monthly_dlg.h"
#include "ui/plot/tab_info_dlg.h"
#include "ui/report/output_form.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

constexpr int kPanelArea = 2;      // collector sheet: "Collector panel area"
constexpr int kStorage = 2;        // system sheet: "Water volume / collector area"
constexpr int kFuel = 4;           // system sheet: a choice
constexpr int kSpecificHeat = 12;  // collector sheet: "Collector fluid specific heat"

using testing::FindChild;

// The controls of the study dialogs that the tests drive, found by name.
struct ParametricControls {
  explicit ParametricControls(const TParametricDlg& d)
      : Edit1(FindChild<QLineEdit>(d, "Edit1")),
        Edit2(FindChild<QLineEdit>(d, "Edit2")),
        Edit3(FindChild<QLineEdit>(d, "Edit3")),
        SFCB(FindChild<QCheckBox>(d, "SFCB")),
        LCCB(FindChild<QCheckBox>(d, "LCCB")),
        SplineCB(FindChild<QCheckBox>(d, "SplineCB")),
        OKBtn(FindChild<QPushButton>(d, "OKBtn")),
        CancelBtn(FindChild<QPushButton>(d, "CancelBtn")) {}
  QLineEdit* Edit1;  // "First value:"
  QLineEdit* Edit2;  // "Last value:"
  QLineEdit* Edit3;  // "No. of points: "
  QCheckBox *SFCB, *LCCB, *SplineCB;
  QPushButton *OKBtn, *CancelBtn;
};

struct MonthlyPlotControls {
  explicit MonthlyPlotControls(const TPlotMonthlyDlg& d)
      : CalcRB(FindChild<QRadioButton>(d, "CalcRB")),
        WeatherRB(FindChild<QRadioButton>(d, "WeatherRB")),
        ListBox1(FindChild<QListWidget>(d, "ListBox1")),
        MinXV(FindChild<QLineEdit>(d, "MinXV")),
        MaxXV(FindChild<QLineEdit>(d, "MaxXV")),
        IntervalVX(FindChild<QLineEdit>(d, "IntervalVX")),
        XStyle(FindChild<QComboBox>(d, "XStyle")),
        XDigits(FindChild<QComboBox>(d, "XDigits")),
        LinearX(FindChild<QRadioButton>(d, "LinearX")),
        LogX(FindChild<QRadioButton>(d, "LogX")),
        GridLinesCB(FindChild<QCheckBox>(d, "GridLinesCB")),
        SmoothingBox(FindChild<QCheckBox>(d, "SmoothingBox")),
        OKBtn(FindChild<QPushButton>(d, "OKBtn")) {}
  QRadioButton *CalcRB, *WeatherRB;
  QListWidget* ListBox1;  // the quantities
  // The Y axis (X is the month).
  QLineEdit *MinXV, *MaxXV, *IntervalVX;
  QComboBox *XStyle, *XDigits;
  QRadioButton *LinearX, *LogX;
  QCheckBox *GridLinesCB, *SmoothingBox;
  QPushButton* OKBtn;
};

class StudyDialogsTest : public testing::SampleProjectUiTest {
 protected:
  // The field of (sheet, row) takes the focus.
  TMyEdit* Focus(int w, int row) {
    QApplication::setActiveWindow(app.get());
    TMyEdit* e = Field(w, row);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    return e;
  }
  // Runs `act` on the dialog once it is open, then closes it if it is still open.
  template <class Dialog>
  void Answer(const std::function<void(Dialog&)>& act) {
    WhenModal([act] {
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(*d);
      if (d->isVisible()) d->reject();
    });
  }
  void AnswerStudy(const std::function<void(TParametricDlg&)>& act) { Answer(act); }
  void AnswerMonthly(const std::function<void(TPlotMonthlyDlg&)>& act) { Answer(act); }
  bool Allowed(Command command) {
    Main().OpenMenu(MenuId::Run);
    return Main().Item(command)->isEnabled();
  }
  static void Select(const MonthlyPlotControls& c, std::initializer_list<int> rows) {
    c.ListBox1->clearSelection();
    for (int r : rows) c.ListBox1->item(r)->setSelected(true);
  }
  // A click on list row r, Control held or not.
  static void Click(const MonthlyPlotControls& c, int r, bool control) {
    const QRect box = c.ListBox1->visualItemRect(c.ListBox1->item(r));
    QTest::mouseClick(c.ListBox1->viewport(), Qt::LeftButton,
                      control ? Qt::ControlModifier : Qt::NoModifier, box.center());
  }
};

TEST_F(StudyDialogsTest, TheMenuItemsFollowTheFocusedFieldAndTheResults) {
  Start();
  EXPECT_FALSE(Allowed(Command::ParametricPlot));
  EXPECT_FALSE(Allowed(Command::MonthlyPlot));
  Focus(2, kPanelArea);
  EXPECT_TRUE(Allowed(Command::ParametricPlot));
  Sheet(1).Controls(kFuel).Toggle->setFocus(Qt::MouseFocusReason);  // a choice
  QApplication::processEvents();
  EXPECT_FALSE(Allowed(Command::ParametricPlot));
  Main().Run(Command::Calculate);
  EXPECT_TRUE(Allowed(Command::MonthlyPlot));
  Field(1, 3)->setText("260");  // a change: no results
  ASSERT_TRUE(Field(1, 3)->GetValue());
  EXPECT_FALSE(Allowed(Command::MonthlyPlot));
}

TEST_F(StudyDialogsTest, AStudyOfTheFocusedFieldMakesAParametricPlot) {
  Start();
  Main().Run(Command::Calculate);
  ASSERT_TRUE(state.ResultsValid);
  TMyEdit* area = Focus(2, kPanelArea);
  area->setText("3.50");  // typed, not yet committed: the command commits it
  ProjectState expected;
  expected.ParamBlock = state.ParamBlock;
  expected.SetParamValue(2, 1, kPanelArea, 3.5);
  bool seen = false;
  AnswerStudy([&](TParametricDlg& d) {
    const ParametricControls c(d);
    seen = true;
    EXPECT_EQ(d.windowTitle(), "Collector panel area [m^2]");
    EXPECT_EQ(c.Edit1->text(), "0.10");  // the row's range
    EXPECT_EQ(c.Edit2->text(), "0.90");
    EXPECT_EQ(c.Edit3->text(), "5");
    EXPECT_TRUE(c.SFCB->isChecked());
    EXPECT_TRUE(c.LCCB->isChecked());
    EXPECT_FALSE(c.SplineCB->isChecked());
    c.Edit1->setText(" 1 ");
    c.Edit2->setText("5");
    c.Edit3->setText("11");
    c.SplineCB->setChecked(true);
    c.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  Main().Run(Command::ParametricPlot);
  ASSERT_TRUE(seen);
  // The typed value committed, and every parameter as it was before the study.
  EXPECT_EQ(state.ParamBlock, expected.ParamBlock);

  ASSERT_EQ(state.Plots.Count(), 1);
  const Plot& plot = *state.Plots.MPtr();
  EXPECT_EQ(plot.Info.PlotType, 2);
  ASSERT_EQ(plot.Lines.size(), 2u);
  EXPECT_EQ(plot.Lines[0].Info.NPts, 11);
  EXPECT_EQ(plot.Lines[0].Info.MajorTicks[1], 5);
  EXPECT_TRUE(plot.Lines[0].Info.DoSpline);
  EXPECT_EQ(plot.Lines[1].Info.AxisName[2].Text(), "Life-Cycle Savings [$]");
  EXPECT_EQ(plot.Texts.size(), 5u);  // three titles, two legends
  EXPECT_TRUE(Main().PlotForm()->isVisible());
  EXPECT_EQ(Main().PlotForm()->PlotTabControl->count(), 1);
  EXPECT_TRUE(state.Modified);
  // The store holds the last point: the reports are gone until Calculate.
  EXPECT_FALSE(state.ResultsValid);
  EXPECT_FALSE(Main().Report(kThermalWindow)->isVisible());
  EXPECT_FALSE(Allowed(Command::MonthlyPlot));

  // The next study of the row starts from this one's range.
  Focus(2, kPanelArea);
  AnswerStudy([](TParametricDlg& d) {
    const ParametricControls c(d);
    EXPECT_EQ(c.Edit1->text(), "1.00");
    EXPECT_EQ(c.Edit2->text(), "5.00");
    c.CancelBtn->click();
  });
  Main().Run(Command::ParametricPlot);
  EXPECT_EQ(state.Plots.Count(), 1);
}

TEST_F(StudyDialogsTest, TheDialogKeepsTheUserOnWhatCannotBeUsed) {
  Start();
  Focus(1, kStorage);  // its range 0.1 to 0.9 breaks the row's rule: the field's text instead
  AnswerStudy([&](TParametricDlg& d) {
    const ParametricControls c(d);
    EXPECT_EQ(c.Edit1->text(), "75.00");
    EXPECT_EQ(c.Edit2->text(), "75.00");
    c.Edit1->setText("40");
    c.Edit2->setText("4oo");  // no number: a beep, no message
    const int beeps = prompts.beeps;
    c.OKBtn->click();
    EXPECT_EQ(prompts.beeps, beeps + 1);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(d.focusWidget() == c.Edit2);
    c.Edit2->setText("400");  // beyond the rule: its message
    c.OKBtn->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], "This parameter must be >= 37.50 and <= 300.00");
    EXPECT_EQ(prompts.kinds[0], 4);  // "Parameter Input Error"
    c.Edit2->setText("40");          // not above the first
    c.OKBtn->click();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(d.focusWidget() == c.Edit2);
    c.Edit2->setText("300");
    c.Edit3->setText("251");
    c.OKBtn->click();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1], "The number of points must be a whole number from 2 to 250.");
    EXPECT_TRUE(d.focusWidget() == c.Edit3);
    // OK needs a result to plot.
    c.SFCB->click();
    c.LCCB->click();
    EXPECT_FALSE(c.OKBtn->isEnabled());
    c.LCCB->click();
    EXPECT_TRUE(c.OKBtn->isEnabled());
    EXPECT_TRUE(d.isVisible());
  });
  Main().Run(Command::ParametricPlot);
  EXPECT_EQ(state.Plots.Count(), 0);
  // The accepted bounds were kept as the row's range.
  EXPECT_EQ(Sheet(1).Model().Row(kStorage).Parametric.first, 40);
  EXPECT_EQ(Sheet(1).Model().Row(kStorage).Parametric.last, 300);
}

TEST_F(StudyDialogsTest, SavingsAloneWithoutEconomicsPlotNothingAndRunNothing) {
  seed.SheetKind[3] = 0;
  Start();
  Focus(2, kPanelArea);
  AnswerStudy([&](TParametricDlg& d) {
    const ParametricControls c(d);
    c.SFCB->click();
    c.OKBtn->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find("economics sheet"), std::string::npos);
  });
  Main().Run(Command::ParametricPlot);
  EXPECT_EQ(state.Plots.Count(), 0);
  EXPECT_EQ(state.Results.MonthlyResults[13][1], 0);  // no run
}

TEST_F(StudyDialogsTest, TheFluidQuestionComesOnceAndACancelledStudyChangesNothing) {
  seed.SetParamValue(2, 1, kSpecificHeat, 1.3);  // kJ/kg-C: implausible for a liquid system
  Start();
  Main().Run(Command::Calculate);
  prompts.messages.clear();
  Focus(2, kPanelArea);
  std::vector<int> told;
  AnswerStudy([&](TParametricDlg& d) {
    const ParametricControls c(d);
    c.Edit1->setText("1");
    c.Edit2->setText("9");
    c.Edit3->setText("9");
    d.Progress = [&told](int done, int) {
      told.push_back(done);
      return done < 4;  // Cancel during the fourth point
    };
    c.OKBtn->click();
    EXPECT_TRUE(d.isVisible());  // no plot; the range can be changed
    d.Progress = {};
    c.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  Main().Run(Command::ParametricPlot);
  EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 4}));
  // The question with the first point of each study only.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].rfind("Check collector specific heat", 0), 0u);
  EXPECT_EQ(prompts.messages[1].rfind("Check collector specific heat", 0), 0u);
  EXPECT_EQ(state.Plots.Count(), 1);

  // Cancelled during a study: the results are the project's as before.
  Main().Run(Command::Calculate);
  ASSERT_TRUE(state.ResultsValid);
  const ThermalResults valid = state.Results;
  Focus(2, kPanelArea);
  AnswerStudy([&](TParametricDlg& d) {
    const ParametricControls c(d);
    d.Progress = [](int, int) { return false; };
    c.OKBtn->click();
  });
  Main().Run(Command::ParametricPlot);
  EXPECT_EQ(state.Plots.Count(), 1);
  EXPECT_TRUE(state.ResultsValid);
  EXPECT_EQ(state.Results.MonthlyResults, valid.MonthlyResults);
}

TEST_F(StudyDialogsTest, AStudyThatStopsSaysWhyAndMakesNoPlot) {
  seed.SetParamValue(1, 2, 15, 1);  // a collector-store heat exchanger: a flow of 0 stops the run
  Start();
  Focus(2, 11);  // "Collector flowrate/area"
  AnswerStudy([&](TParametricDlg& d) {
    const ParametricControls c(d);
    c.Edit1->setText("0");
    c.Edit2->setText("0.05");
    c.OKBtn->click();
    EXPECT_TRUE(d.isVisible());
  });
  Main().Run(Command::ParametricPlot);
  EXPECT_EQ(state.Plots.Count(), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].find(
                "\"Collector flowrate/area\" of the collector sheet must be above 0"),
            std::string::npos);
}

TEST_F(StudyDialogsTest, AProjectOfEveryLocationIsNotStudied) {
  seed.LocationIndex = -3;
  Start();
  Focus(2, kPanelArea);
  bool opened = false;
  WhenModal([&] {
    QWidget* d = QApplication::activeModalWidget();
    opened = qobject_cast<TParametricDlg*>(d) != nullptr;
    if (d) d->close();
  });
  Main().Run(Command::ParametricPlot);
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], kStudyNeedsOneLocation);
}

TEST_F(StudyDialogsTest, TheMonthlyDialogProposesARangeForWhatIsSelected) {
  Start();
  Main().Run(Command::Calculate);
  AnswerMonthly([&](TPlotMonthlyDlg& d) {
    const MonthlyPlotControls c(d);
    EXPECT_EQ(d.windowTitle(), "Plot Monthly Information");
    EXPECT_TRUE(c.CalcRB->isChecked());
    ASSERT_EQ(c.ListBox1->count(), 5);  // Solar, Heat, Dhw, Aux, f
    EXPECT_EQ(c.ListBox1->item(4)->text(), "f  ");
    EXPECT_FALSE(c.OKBtn->isEnabled());
    EXPECT_TRUE(c.MinXV->text().isEmpty());
    Click(c, 4, false);
    EXPECT_TRUE(c.OKBtn->isEnabled());
    EXPECT_EQ(c.MinXV->text(), "0.00");
    EXPECT_EQ(c.MaxXV->text(), "1.00");
    EXPECT_EQ(c.IntervalVX->text(), "0.200");
    EXPECT_EQ(c.XStyle->currentText(), "F");
    EXPECT_EQ(c.XDigits->currentText(), "2");
    // The format re-formats the bounds.
    c.XStyle->setCurrentIndex(0);
    EXPECT_EQ(c.MaxXV->text(), "1.00E+00");
    c.XStyle->setCurrentIndex(1);
    // Log hides the interval and shows whole numbers; Linear puts the format back.
    c.LogX->click();
    EXPECT_FALSE(c.IntervalVX->isVisible());
    EXPECT_EQ(c.XDigits->currentText(), "0");
    EXPECT_EQ(c.MaxXV->text(), "1");
    c.LogX->click();  // again: the format to put back stays
    c.LinearX->click();
    EXPECT_TRUE(c.IntervalVX->isVisible());
    EXPECT_EQ(c.XDigits->currentText(), "2");

    // Typed bounds stay while Control is held; a plain click proposes again.
    c.MinXV->setText("0.2");
    c.MaxXV->setText("0.9");
    Click(c, 0, true);
    EXPECT_EQ(c.ListBox1->selectedItems().size(), 2);
    EXPECT_EQ(c.MinXV->text(), "0.2");
    EXPECT_EQ(c.MaxXV->text(), "0.9");
    Click(c, 0, false);
    EXPECT_EQ(c.ListBox1->selectedItems().size(), 1);
    EXPECT_NE(c.MaxXV->text(), "0.9");

    // Equal bounds: back to the maximum, with a beep.
    Select(c, {4});
    c.MinXV->setText("1");
    c.MaxXV->setText("1.00");
    const int beeps = prompts.beeps;
    c.OKBtn->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.focusWidget() == c.MaxXV);
    EXPECT_EQ(prompts.beeps, beeps + 1);
    EXPECT_TRUE(prompts.messages.empty());
  });
  Main().Run(Command::MonthlyPlot);
  EXPECT_EQ(state.Plots.Count(), 0);
}

// Each click toggles its item, so quantities are added without Control and
// the proposed range covers all of them; Control over bounds the dialog
// proposed proposes again too, and keeps only bounds typed by hand.
TEST_F(StudyDialogsTest, TheProposedRangeCoversEveryQuantityAdded) {
  Start();
  Main().Run(Command::Calculate);
  const std::vector<MonthlyQuantity> list = MonthlyQuantities(state, MonthlySource::Performance);
  const auto proposedMax = [&](std::vector<MonthlyQuantity> selected) {
    const MonthlyRangeProposal p = ProposeMonthlyRange(selected, true, "5", 2);
    return QString::fromStdString(FormatValue(p.max, p.form));
  };
  constexpr int kHeat = 1, kDhw = 2, kAux = 3;
  AnswerMonthly([&](TPlotMonthlyDlg& d) {
    const MonthlyPlotControls c(d);
    ASSERT_EQ(c.ListBox1->item(kHeat)->text().left(4), "Heat");
    const QString all = proposedMax({list[kHeat], list[kDhw], list[kAux]});
    ASSERT_NE(proposedMax({list[kDhw]}), all);  // Heat runs above Dhw's range
    for (bool control : {false, true}) {
      c.ListBox1->clearSelection();
      Click(c, kDhw, false);
      EXPECT_EQ(c.MaxXV->text(), proposedMax({list[kDhw]}));
      Click(c, kAux, control);
      Click(c, kHeat, control);
      EXPECT_EQ(c.ListBox1->selectedItems().size(), 3) << control;
      EXPECT_EQ(c.MaxXV->text(), all) << control;
    }
    Click(c, kAux, false);  // a click takes an item away again
    EXPECT_EQ(c.ListBox1->selectedItems().size(), 2);
    EXPECT_EQ(c.MaxXV->text(), proposedMax({list[kHeat], list[kDhw]}));
  });
  Main().Run(Command::MonthlyPlot);
}

TEST_F(StudyDialogsTest, AMonthlyPlotOfWeatherData) {
  Start();
  Main().Run(Command::Calculate);
  AnswerMonthly([&](TPlotMonthlyDlg& d) {
    const MonthlyPlotControls c(d);
    c.WeatherRB->click();
    ASSERT_EQ(c.ListBox1->count(), 7);
    EXPECT_EQ(c.ListBox1->item(5)->text(), "Deg.-Days");
    // January below 0 C on a log axis.
    Click(c, 1, false);
    c.LogX->click();
    c.MinXV->setText("1");
    c.MaxXV->setText("100");
    c.OKBtn->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], "Log of zero or negative number in point 1");
    EXPECT_TRUE(d.isVisible());
    // Two temperatures on the first one's range (Amb. Temp. is still selected).
    c.LinearX->click();
    Click(c, 3, true);
    c.GridLinesCB->setChecked(true);
    c.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  Main().Run(Command::MonthlyPlot);
  ASSERT_EQ(state.Plots.Count(), 1);
  const Plot& plot = *state.Plots.MPtr();
  EXPECT_EQ(plot.Info.PlotType, 1);
  ASSERT_EQ(plot.Lines.size(), 2u);
  EXPECT_EQ(plot.Lines[0].Info.AxisName[2].Text(), "Amb. Temp. [C]");
  EXPECT_EQ(plot.Lines[1].Info.AxisName[2].Text(), "Mains Temp. [C]");
  EXPECT_EQ(plot.Lines[1].Info.MinV[2], plot.Lines[0].Info.MinV[2]);
  EXPECT_TRUE(plot.Lines[0].Info.GridLines[1]);
  EXPECT_TRUE(Main().PlotForm()->isVisible());
  EXPECT_TRUE(state.ResultsValid);  // a monthly plot leaves the results as they are

  // The dialog keeps its source between uses.
  AnswerMonthly([](TPlotMonthlyDlg& d) { EXPECT_TRUE(MonthlyPlotControls(d).WeatherRB->isChecked()); });
  Main().Run(Command::MonthlyPlot);
}

TEST_F(StudyDialogsTest, CopyDataPutsThePlotsColumnsOnTheClipboard) {
  Start();
  Focus(2, kPanelArea);
  AnswerStudy([](TParametricDlg& d) {
    const ParametricControls c(d);
    c.Edit1->setText("1");
    c.Edit2->setText("3");
    c.Edit3->setText("3");
    c.OKBtn->click();
  });
  Main().Run(Command::ParametricPlot);
  ASSERT_EQ(state.Plots.Count(), 1);
  QGuiApplication::clipboard()->clear();
  WhenModal([] {
    auto* d = qobject_cast<TTabInfoDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(FindChild<QPushButton>(*d, "CopyDataBtn")->text(), "Copy Data");
    FindChild<QPushButton>(*d, "CopyDataBtn")->click();
  });
  Main().PlotForm()->PlotTabControlMouseDown(0);
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_EQ(text.toStdString(), PlotDataText(*state.Plots.MPtr()));
  EXPECT_TRUE(
      text.startsWith("Collector panel area [m^2]\tSolar Fraction\tLife-Cycle Savings [$]\r\n1\t"));
  EXPECT_EQ(state.Plots.PlotList()[0].Info.Title.Text(), "Plot 1");  // nothing else changed
}

// With SOLMON_SCREENSHOTS=DIR the dialogs and their plots are saved there.
TEST_F(StudyDialogsTest, Screenshots) {
  const char* dir = std::getenv("SOLMON_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "set SOLMON_SCREENSHOTS=DIR to save the dialogs as pictures";
  const auto save = [dir](QWidget* w, const QString& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString(dir) + "/" + name + ".png"));
  };
  Start();
  Main().Run(Command::Calculate);
  Focus(2, kPanelArea);
  AnswerStudy([&](TParametricDlg& d) {
    const ParametricControls c(d);
    c.Edit1->setText("1");
    c.Edit2->setText("10");
    c.Edit3->setText("10");
    save(&d, "parametric_dialog");
    c.OKBtn->click();
  });
  Main().Run(Command::ParametricPlot);
  Main().Run(Command::Calculate);
  AnswerMonthly([&](TPlotMonthlyDlg& d) {
    const MonthlyPlotControls c(d);
    Select(c, {0, 3});
    d.FillFields();
    save(&d, "monthly_dialog_performance");
    c.WeatherRB->click();
    Select(c, {1, 3, 6});
    d.FillFields();
    c.SmoothingBox->setChecked(true);
    save(&d, "monthly_dialog_weather");
    c.OKBtn->click();
  });
  Main().Run(Command::MonthlyPlot);
  TPlotForm* form = Main().PlotForm();
  form->showMaximized();
  for (int tab = 0; tab < form->PlotTabControl->count(); ++tab) {
    form->PlotTabControl->setCurrentIndex(tab);
    save(app.get(), QString("study_plot_%1").arg(tab + 1));
  }
  WhenModal([&] {
    auto* d = qobject_cast<TTabInfoDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    save(d, "tab_information");
    d->reject();
  });
  form->PlotTabControlMouseDown(0);
}

}  // namespace
}  // namespace solmon::ui
