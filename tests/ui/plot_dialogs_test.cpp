// The plot's dialogs from the plot window: "Modify Plot" (the axes it shows,
// OK on what it shows changing nothing, Cancel and Escape restoring
// everything, refused bounds, the axis line, Delete) and "Specify Text
// Characteristics" (sizes, Delete).

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <random>

#include "support/study_fixtures.h"
#include "ui/plot/mod_plot_dlg.h"
#include "ui/plot/text_dlg.h"
#include "plot_window_fixture.h"

namespace solmon::ui {
namespace {

using testing::FindChild;
using testing::PlotWindowTest;

// The controls of the plot's dialogs that the tests drive, found by name.
struct AxisControls {
  // Looks up one axis group's controls by object name inside that group box.
  explicit AxisControls(const QGroupBox& axis)
      : Min(FindChild<QLineEdit>(axis, "Min")),
        Max(FindChild<QLineEdit>(axis, "Max")),
        Interval(FindChild<QLineEdit>(axis, "Interval")),
        Style(FindChild<QComboBox>(axis, "Style")),
        Digits(FindChild<QComboBox>(axis, "Digits")),
        Log(FindChild<QRadioButton>(axis, "Log")),
        Gridlines(FindChild<QCheckBox>(axis, "Gridlines")) {}
  QLineEdit *Min, *Max, *Interval;
  QComboBox *Style, *Digits;
  QRadioButton* Log;
  QCheckBox* Gridlines;
};

// Gathers the Modify Plot dialog's controls, with X and Y built from the group boxes named
// "X-Axis" and "Y-Axis".
struct ModifyPlotControls {
  explicit ModifyPlotControls(const TModPlot& d)
      : PlotLineBox(FindChild<QComboBox>(d, "PlotLineBox")),
        X(*FindChild<QGroupBox>(d, "X-Axis")),
        Y(*FindChild<QGroupBox>(d, "Y-Axis")),
        LineBox(FindChild<QComboBox>(d, "LineBox")),
        SymbolBox(FindChild<QComboBox>(d, "SymbolBox")),
        ColorBox(FindChild<QComboBox>(d, "ColorBox")),
        OKBtn(FindChild<QPushButton>(d, "OKBtn")),
        CancelBtn(FindChild<QPushButton>(d, "CancelBtn")),
        HelpBtn(FindChild<QPushButton>(d, "HelpBtn")) {}
  QComboBox* PlotLineBox;
  AxisControls X, Y;
  QComboBox *LineBox, *SymbolBox, *ColorBox;
  QPushButton *OKBtn, *CancelBtn;
  QPushButton* HelpBtn;  // "Delete"
};

// Gathers the text dialog's controls by name, including the Delete button.
struct TextControls {
  explicit TextControls(const TTextDlg& d)
      : TextEdit(FindChild<QLineEdit>(d, "TextEdit")),
        SizeV(FindChild<QLineEdit>(d, "SizeV")),
        BoldBox(FindChild<QCheckBox>(d, "BoldBox")),
        ItalicBox(FindChild<QCheckBox>(d, "ItalicBox")),
        VerticalB(FindChild<QRadioButton>(d, "VerticalB")),
        OKBtn(FindChild<QPushButton>(d, "OKBtn")),
        CancelBtn(FindChild<QPushButton>(d, "CancelBtn")),
        Delete(FindChild<QPushButton>(d, "Delete")) {}
  QLineEdit *TextEdit, *SizeV;
  QCheckBox *BoldBox, *ItalicBox;
  QRadioButton* VerticalB;
  QPushButton *OKBtn, *CancelBtn, *Delete;
};

class PlotDialogsTest : public PlotWindowTest {
 protected:
  // Every test here starts with a plot window showing one three-line plot.
  PlotDialogsTest()
      : PlotWindowTest([](PlotStore& plots, PlotCanvas& measure) {
          solmon::testing::AddThreeLinePlot(plots, measure, 12);
        }) {}
  // Double-clicks empty space of the plot and acts in "Modify Plot".
  void InModifyPlot(const std::function<void(TModPlot&)>& act) {
    // The handler is registered before the double-click, because the dialog runs modally inside
    // FormDblClick and act must run while it is the active modal widget.
    WhenModal([act] {
      auto* d = qobject_cast<TModPlot*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(*d);
    });
    const Plot& p = Current();
    // This point is 20 right of H0 and 20 above V0, inside the plot area and clear of its texts,
    // so the plot dialog opens rather than a text dialog.
    form->FormDblClick({p.Info.H0 + 20, p.Info.V0 - 20});
  }
  // Double-clicks text item `item` and acts in its dialog.
  void InTextDialog(int item, const std::function<void(TTextDlg&)>& act) {
    WhenModal([act] {
      auto* d = qobject_cast<TTextDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(*d);
    });
    const TRect& r = Current().Texts[static_cast<std::size_t>(item)].theRect;
    // The click lands at the centre of the item's rectangle, so the hit test picks that text.
    form->FormDblClick({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
};

TEST_F(PlotDialogsTest, CancelAndEscapePutEverythingBack) {
  const Plot before = Current();
  // The same snapshot is checked twice, once after Cancel and once after Escape.
  for (bool escape : {false, true}) {
    InModifyPlot([&](TModPlot& d) {
      const ModifyPlotControls c(d);
      EXPECT_EQ(d.windowTitle(), "Modify Plot Window");
      ASSERT_EQ(c.PlotLineBox->count(), 3);
      EXPECT_EQ(c.PlotLineBox->currentIndex(), 2);  // the last line
      EXPECT_EQ(c.PlotLineBox->itemText(0), "1. Solar Fraction vs. Collector area [m2]");
      // Switching to style E rewrites the Y minimum as 0.00E+00, yet the plot's lines stay
      // untouched, because edits are held until OK.
      c.Y.Style->setCurrentIndex(0);  // "E": the bounds in it, nothing written before OK
      EXPECT_EQ(c.Y.Min->text(), "0.00E+00");
      EXPECT_EQ(Current().Lines, before.Lines);
      d.PlotLineBoxChange(0);
      c.PlotLineBox->setCurrentIndex(0);
      c.X.Digits->setCurrentIndex(4);
      c.SymbolBox->setCurrentIndex(0);
      if (escape)
        QTest::keyClick(&d, Qt::Key_Escape);
      else
        c.CancelBtn->click();
    });
    EXPECT_EQ(Current().Lines, before.Lines) << (escape ? "Escape" : "Cancel");
    EXPECT_EQ(Current().Texts, before.Texts) << (escape ? "Escape" : "Cancel");
  }
  // Neither way of dismissing the dialog marks the project modified.
  EXPECT_FALSE(state.Modified);
}

TEST_F(PlotDialogsTest, ALogAxisFromZeroIsRefusedWithItsReason) {
  InModifyPlot([&](TModPlot& d) {
    const ModifyPlotControls c(d);
    c.PlotLineBox->setCurrentIndex(0);
    d.PlotLineBoxChange(0);
    // Checking Log hides Interval and switches the X format to style F with 0 digits.
    c.X.Log->setChecked(true);
    EXPECT_FALSE(c.X.Interval->isVisibleTo(&d));
    EXPECT_EQ(c.X.Style->currentText(), "F");
    EXPECT_EQ(c.X.Digits->currentText(), "0");
    // OK is refused: the dialog stays open, focus returns to X Min, a message gives the reason and
    // a beep is counted.
    c.OKBtn->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), c.X.Min);
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages.back(), "A logarithmic axis needs a minimum above 0.");
    c.X.Min->setText("1");
    c.X.Max->setText("100");
    // With Min 1 and Max 100 the same values are accepted.
    QTest::keyClick(c.X.Max, Qt::Key_Return);  // Enter is OK
  });
  // Index 1 holds the X axis settings; 1 marks the axis as logarithmic.
  EXPECT_EQ(Current().Lines[0].Info.LogLinear[1], 1);
  EXPECT_EQ(Current().Lines[0].Info.MinV[1].Value(), 1);
  EXPECT_GE(prompts.beeps, 1);
  EXPECT_TRUE(state.Modified);
  form->PaintBox->grab();  // and the window draws what was accepted
}

TEST_F(PlotDialogsTest, TheSecondLinesXAxisIsTheDrawnOne) {
  InModifyPlot([&](TModPlot& d) {
    const ModifyPlotControls c(d);
    c.PlotLineBox->setCurrentIndex(1);
    d.PlotLineBoxChange(1);
    c.X.Max->setText("120");
    c.ColorBox->setCurrentIndex(4);
    c.OKBtn->click();
  });
  EXPECT_EQ(Current().Lines[0].Info.MaxV[1].Value(), 120);
  EXPECT_EQ(Current().Lines[1].Info.MaxV[1].Value(), 120);
  EXPECT_EQ(Current().Lines[1].Info.ColorNo, 4);
}

TEST_F(PlotDialogsTest, DeleteRemovesTheLineAndTheLastLineThePlot) {
  InModifyPlot([](TModPlot& d) {
    const ModifyPlotControls c(d);
    c.PlotLineBox->setCurrentIndex(0);
    d.PlotLineBoxChange(0);
    c.HelpBtn->click();
  });
  ASSERT_EQ(Current().Lines.size(), 2u);
  EXPECT_EQ(Current().Texts.size(), 4u);  // its legend went with it
  for (int i = 0; i < 2; ++i)
    InModifyPlot([](TModPlot& d) { ModifyPlotControls(d).HelpBtn->click(); });
  EXPECT_EQ(state.Plots.Count(), 0);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(PlotDialogsTest, TheTextDialogRefusesSizesOutside6To99) {
  InTextDialog(0, [&](TTextDlg& d) {
    const TextControls c(d);
    EXPECT_EQ(d.windowTitle(), "Specify Text Characteristics");
    EXPECT_EQ(c.TextEdit->text(), "Collector area [m2]");
    EXPECT_EQ(c.SizeV->text(), "16");
    EXPECT_TRUE(c.BoldBox->isChecked());
    // Sizes 5 and 100 fall outside 6 to 99, and 1.5 is not a whole number; each keeps the dialog
    // open with focus on the size field.
    for (const char* size : {"5", "100", "1.5"}) {
      c.SizeV->setText(size);
      c.OKBtn->click();
      EXPECT_TRUE(d.isVisible()) << size;
      EXPECT_EQ(d.focusWidget(), c.SizeV) << size;
    }
    // 99, the upper bound, is accepted.
    c.SizeV->setText("99");
    c.TextEdit->setText("Area [m2]");
    c.ItalicBox->setChecked(true);
    c.VerticalB->setChecked(true);
    c.OKBtn->click();
  });
  const PlotTextRec& item = Current().Texts[0];
  EXPECT_EQ(item.SizeNo, 99);
  EXPECT_EQ(item.theText.Text(), "Area [m2]");
  // Bold and italic together are stored as StyleNo 3.
  EXPECT_EQ(item.StyleNo, 3);
  EXPECT_EQ(item.Orientation, OrientationType::Vert);
  form->PaintBox->grab();

  const std::size_t count = Current().Texts.size();
  InTextDialog(1, [](TTextDlg& d) { TextControls(d).Delete->click(); });
  EXPECT_EQ(Current().Texts.size(), count - 1);
  const std::vector<PlotTextRec> before = Current().Texts;
  InTextDialog(0, [](TTextDlg& d) {
    const TextControls c(d);
    c.SizeV->setText("20");
    c.CancelBtn->click();
  });
  // Changing a size and then cancelling leaves every text exactly as it was.
  EXPECT_EQ(Current().Texts, before);
}

// A study's plot, a monthly plot and a plot as a file from elsewhere holds
// it (values no format shows exactly), read from the project file.
class ModifyEveryKindOfPlotTest : public PlotWindowTest {
 protected:
  // Covers three tabs: a parametric study plot, a monthly plot, and a random valid plot with a
  // fixed seed so the run repeats.
  ModifyEveryKindOfPlotTest()
      : PlotWindowTest([](PlotStore& plots, PlotCanvas& measure) {
          solmon::testing::AddParametricPlot(plots, measure);
          solmon::testing::AddMonthlyPlot(plots, measure);
          std::mt19937 rng(11);
          // A new empty plot is made and its contents are then replaced by the random plot.
          plots.MakeNewPlot(0);
          *plots.MPtr() = solmon::testing::RandomValidPlot(rng);
        }) {}
  // Tab `tab` (0-based) painted; "Modify Plot" opened on it.
  void InModifyPlot(int tab, const std::function<void(TModPlot&)>& act) {
    // The tab is painted before the dialog opens, so the dialog reads the plot as drawn.
    form->PlotTabControl->setCurrentIndex(tab);
    form->PaintBox->grab();
    WhenModal([act] {
      auto* d = qobject_cast<TModPlot*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(*d);
      // If act left the dialog open, it is rejected so OpenModifyPlot can return.
      if (d->isVisible()) d->reject();
    });
    form->OpenModifyPlot(Current());
    form->PaintBox->grab();
  }
};

TEST_F(ModifyEveryKindOfPlotTest, OkOnTheDialogAsItOpensLeavesThePlotByteForByte) {
  for (int tab = 0; tab < 3; ++tab) {
    form->PlotTabControl->setCurrentIndex(tab);
    form->PaintBox->grab();
    const Plot before = Current();
    const auto bytes = solmon::testing::PlotFileBytes(before);
    InModifyPlot(tab, [&](TModPlot& d) {
      const ModifyPlotControls c(d);
      // The expected X axis settings come from the first line, index 1, whichever line the dialog
      // opens on.
      const PlotInfoRec& first = before.Lines[0].Info;
      // The X axis drawn, whichever line the dialog opens on.
      EXPECT_EQ(c.X.Gridlines->isChecked(), first.GridLines[1] != 0) << tab;
      EXPECT_EQ(c.X.Log->isChecked(), first.LogLinear[1] != 0) << tab;
      c.OKBtn->click();
      EXPECT_FALSE(d.isVisible()) << tab;
    });
    // The file bytes before and after must match: OK on unchanged fields writes nothing different,
    // even for values no format shows exactly.
    EXPECT_EQ(solmon::testing::PlotFileBytes(Current()), bytes) << "tab " << tab;
  }
  EXPECT_FALSE(state.Modified);
}

TEST_F(ModifyEveryKindOfPlotTest, TheStudysPlotOpensOnItsSavingsWithTheDrawnXAxis) {
  InModifyPlot(0, [](TModPlot& d) {
    const ModifyPlotControls c(d);
    // The study's plot opens on its second line, the savings, whose Y scale starts at -2000.
    EXPECT_EQ(c.PlotLineBox->currentIndex(), 1);
    EXPECT_TRUE(c.X.Gridlines->isChecked());  // the solar fraction's grid
    EXPECT_FALSE(c.Y.Gridlines->isChecked());
    EXPECT_EQ(c.Y.Min->text(), "-2000");  // the savings scale
    // The format alone: the bounds shown in it, their values kept.
    c.X.Digits->setCurrentIndex(0);
    // With 0 digits, the stored X minimum of 1.25 is shown as "1", but OK keeps 1.25 and 4.75 and
    // only sets Digits to 0 on every line.
    EXPECT_EQ(c.X.Min->text(), "1");
    c.OKBtn->click();
  });
  for (const PlotLine& line : Current().Lines) {
    EXPECT_EQ(line.Info.Form[1].Digits, 0);
    EXPECT_EQ(line.Info.MinV[1].Value(), 1.25);
    EXPECT_EQ(line.Info.MaxV[1].Value(), 4.75);
  }
  EXPECT_TRUE(Current().Lines[0].Info.GridLines[1]);
  EXPECT_TRUE(state.Modified);
}

// With SOLMON_SCREENSHOTS=DIR both dialogs are saved there as pictures.
TEST_F(PlotDialogsTest, Screenshots) {
  // Without the variable the test is skipped; with it, each dialog and each combo box popup is
  // saved, and both dialogs are then rejected.
  const char* dir = std::getenv("SOLMON_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "set SOLMON_SCREENSHOTS=DIR to save the dialogs as pictures";
  InModifyPlot([dir](TModPlot& d) {
    const ModifyPlotControls c(d);
    EXPECT_TRUE(d.grab().save(QString(dir) + "/modify_plot.png"));
    for (QComboBox* box : {c.LineBox, c.SymbolBox, c.ColorBox}) {
      box->showPopup();
      QApplication::processEvents();
      // Popups are numbered 1 for LineBox, 2 for SymbolBox and 3 for ColorBox.
      const int sample = box == c.LineBox ? 1 : box == c.SymbolBox ? 2 : 3;
      EXPECT_TRUE(box->view()->window()->grab().save(QString(dir) + "/modify_plot_" + QString::number(sample) +
                                                     ".png"));
      box->hidePopup();
    }
    d.reject();
  });
  InTextDialog(2, [dir](TTextDlg& d) {
    EXPECT_TRUE(d.grab().save(QString(dir) + "/text_item.png"));
    d.reject();
  });
}

}  // namespace
}  // namespace solmon::ui
