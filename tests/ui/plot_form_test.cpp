// The plot window: a project's plots as tabs, renaming and deleting a plot
// from its tab, dragging the plot area, its corner and its texts, the
// double-click dialogs, the legends' room, Copy Window and Export Plot.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <cstdlib>

#include "support/temp_dir.h"
#include "ui/plot/tab_info_dlg.h"
#include "ui/render/plot_export.h"
#include "plot_window_fixture.h"

namespace solmon::ui {
namespace {

using testing::FindChild;
using testing::PlotWindowTest;

class PlotFormTest : public PlotWindowTest {
 protected:
  PlotFormTest()
      : PlotWindowTest([](PlotStore& plots, PlotCanvas& measure) {
          solmon::testing::AddMonthlyPlot(plots, measure);
          solmon::testing::AddThreeLinePlot(plots, measure);
        }) {}
  // Answers the tab dialog of the next right-click.
  void AnswerTabDialog(const std::function<void(TTabInfoDlg&)>& act) {
    WhenModal([act] {
      auto* d = qobject_cast<TTabInfoDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(*d);
    });
  }
  void Drag(TPoint from, TPoint to) {
    form->FormMouseDown(from, false);
    form->FormMouseMove({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    form->FormMouseUp(to);
  }
};

TEST_F(PlotFormTest, OpeningAProjectShowsItsPlotsAsTabs) {
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Plot Window");
  ASSERT_EQ(form->PlotTabControl->count(), 2);
  EXPECT_EQ(form->PlotTabControl->tabText(0), "Plot 1");
  EXPECT_EQ(form->PlotTabControl->tabText(1), "Plot 2");
  EXPECT_EQ(state.Plots.CurrentPlot(), 2);
  form->PlotTabControl->setCurrentIndex(0);
  EXPECT_EQ(state.Plots.CurrentPlot(), 1);
  ASSERT_TRUE(Main().OpenMenu(MenuId::Window));
  EXPECT_TRUE(Main().Item(Command::PlotWindow)->isEnabled());

  // A project without plots hides the window and disables the command.
  prompts.files = {Path(kDefaultsFile)};
  Main().Run(Command::Open);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->PlotTabControl->count(), 0);
  ASSERT_TRUE(Main().OpenMenu(MenuId::Window));
  EXPECT_FALSE(Main().Item(Command::PlotWindow)->isEnabled());
}

TEST_F(PlotFormTest, DraggingThePlotAreaTakesItsTextsAlongAndSavesByteForByte) {
  const Plot before = Current();
  TPoint inside{before.Info.H0 + 30, before.Info.V0 - 30};
  ASSERT_EQ(InTextRect(&before, inside), -1);
  Drag(inside, {inside.X + 40, inside.Y + 25});
  const Plot& after = Current();
  EXPECT_EQ(after.Info.H0, before.Info.H0 + 40);
  EXPECT_EQ(after.Info.HMax, before.Info.HMax + 40);
  EXPECT_EQ(after.Info.V0, before.Info.V0 + 25);
  EXPECT_EQ(after.Info.VMax, before.Info.VMax + 25);
  ASSERT_EQ(after.Texts.size(), before.Texts.size());
  for (std::size_t i = 0; i < after.Texts.size(); ++i) {
    EXPECT_EQ(after.Texts[i].theRect.Left, before.Texts[i].theRect.Left + 40) << i;
    EXPECT_EQ(after.Texts[i].theRect.Top, before.Texts[i].theRect.Top + 25) << i;
  }
  EXPECT_TRUE(state.Modified);

  // Saved and opened again, the plots are what they were, byte for byte.
  const PlotStore moved = state.Plots;
  prompts.files = {Path("moved.SMN")};
  Main().Run(Command::SaveAs);
  prompts.files = {Path("moved.SMN")};
  Main().Run(Command::Open);
  EXPECT_EQ(state.Plots.PlotList(), moved.PlotList());
}

// The window keeps its gestures and what it painted to itself. Plots that
// hold what an older version left there of both, opened and painted, then
// clicked on a text, on the plot area and on the resize handle (off its
// very corner), dragged away and back, double- and right-clicked with the
// dialogs closed unchanged: saved byte for byte as they were read, the
// project not modified. A real move of each kind changes and marks it.
TEST_F(PlotFormTest, ClicksAndDragsThatMoveNothingLeaveTheSavedBytesAsTheyWere) {
  for (Plot& p : state.Plots.PlotList()) solmon::testing::FillCarriedPlotFields(p.Info);
  const QString older = Path("older.SMN");
  prompts.files = {older};
  Main().Run(Command::SaveAs);
  prompts.files = {older};
  Main().Run(Command::Open);
  const auto read = solmon::testing::FileBytes(older.toStdString());
  form->PaintBox->grab();
  ASSERT_FALSE(state.Modified);
  form->ModifyPlot = [](Plot&) {};
  form->ModifyText = [](Plot&, int) {};

  struct Place {
    PlotGesture gesture;
    std::function<TPoint(const Plot&)> at;
  };
  const Place places[] = {
      {PlotGesture::MoveText, [](const Plot& p) { return Centre(p.Texts[0].theRect); }},
      {PlotGesture::MovePlot, [](const Plot& p) { return TPoint{p.Info.H0 + 30, p.Info.V0 - 30}; }},
      {PlotGesture::Resize, [](const Plot& p) { return TPoint{p.Info.HMax - 4, p.Info.V0 + 3}; }},
  };
  for (const Place& place : places) {
    const TPoint pt = place.at(Current());
    ASSERT_EQ(GestureAt(Current(), pt), place.gesture);
    form->FormMouseDown(pt, false);
    form->FormMouseUp(pt);
    form->FormMouseDown(pt, false);
    form->FormMouseMove({pt.X + 50, pt.Y + 20});
    form->FormMouseMove(pt);
    form->FormMouseUp(pt);
    form->PaintBox->grab();
    QTest::mouseDClick(form->PaintBox, Qt::LeftButton, {}, QPoint(pt.X, pt.Y));
    QTest::mousePress(form->PaintBox, Qt::RightButton, {}, QPoint(pt.X, pt.Y));
    QTest::mouseRelease(form->PaintBox, Qt::RightButton, {}, QPoint(pt.X, pt.Y));
  }
  form->PaintBox->grab();
  EXPECT_FALSE(state.Modified);
  prompts.files = {Path("again.SMN")};
  Main().Run(Command::SaveAs);
  EXPECT_EQ(solmon::testing::FileBytes(Path("again.SMN").toStdString()), read);

  for (const Place& place : places) {
    state.Modified = false;
    const auto before = ProjectImage(state);
    const TPoint pt = place.at(Current());
    Drag(pt, {pt.X + 12, pt.Y + 8});
    EXPECT_TRUE(state.Modified) << static_cast<int>(place.gesture);
    EXPECT_NE(ProjectImage(state), before) << static_cast<int>(place.gesture);
  }
}

TEST_F(PlotFormTest, DraggingATextMovesOnlyThatText) {
  const Plot before = Current();
  const TRect title = before.Texts[0].theRect;
  Drag(Centre(title), {Centre(title).X - 15, Centre(title).Y + 7});
  const Plot& after = Current();
  EXPECT_EQ(after.Texts[0].theRect.Left, title.Left - 15);
  EXPECT_EQ(after.Texts[0].theRect.Top, title.Top + 7);
  EXPECT_EQ(after.Texts[1].theRect, before.Texts[1].theRect);
  EXPECT_EQ(after.Info.H0, before.Info.H0);
}

TEST_F(PlotFormTest, ResizingToTwiceTheWidthKeepsTextsInTheirPlace) {
  const Plot before = Current();
  const int width = before.Info.HMax - before.Info.H0;
  Drag({before.Info.HMax, before.Info.V0}, {before.Info.HMax + width, before.Info.V0});
  const Plot& after = Current();
  EXPECT_EQ(after.Info.HMax, before.Info.HMax + width);
  EXPECT_EQ(after.Info.H0, before.Info.H0);
  // The X title sat halfway across the old area: halfway across the new one.
  const int x = before.Texts[0].theRect.Left;
  EXPECT_EQ(after.Texts[0].theRect.Left, before.Info.H0 + 2 * (x - before.Info.H0));
}

TEST_F(PlotFormTest, TheTabMenuRenamesAndDeletes) {
  AnswerTabDialog([](TTabInfoDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Information for Plot 1");
    QLineEdit* title = FindChild<QLineEdit>(d, "TitleEdit");
    EXPECT_EQ(title->text(), "Plot 1");
    title->setText("Temperatures");
    FindChild<QPushButton>(d, "OKBtn")->click();
  });
  form->PlotTabControlMouseDown(0);
  EXPECT_EQ(form->PlotTabControl->tabText(0), "Temperatures");
  EXPECT_EQ(state.Plots.PlotList()[0].Info.Title.Text(), "Temperatures");

  AnswerTabDialog([](TTabInfoDlg& d) { FindChild<QPushButton>(d, "CancelBtn")->click(); });
  form->PlotTabControlMouseDown(1);
  EXPECT_EQ(state.Plots.Count(), 2);

  AnswerTabDialog([](TTabInfoDlg& d) { FindChild<QPushButton>(d, "DeleteBtn")->click(); });
  form->PlotTabControlMouseDown(1);
  ASSERT_EQ(state.Plots.Count(), 1);
  EXPECT_EQ(state.Plots.CurrentPlot(), 1);
  EXPECT_EQ(form->PlotTabControl->count(), 1);
  EXPECT_TRUE(form->isVisible());

  AnswerTabDialog([](TTabInfoDlg& d) { FindChild<QPushButton>(d, "DeleteBtn")->click(); });
  form->PlotTabControlMouseDown(0);
  EXPECT_EQ(state.Plots.Count(), 0);
  EXPECT_FALSE(form->isVisible());  // the last plot gone, the window goes
}

TEST_F(PlotFormTest, DoubleAndRightClicksOpenTheDialogOfWhatIsUnderThePointer) {
  std::vector<int> opened;
  form->ModifyPlot = [&](Plot&) { opened.push_back(-1); };
  form->ModifyText = [&](Plot&, int item) { opened.push_back(item); };
  const Plot& plot = Current();
  const TPoint onLegend = Centre(plot.Texts[2].theRect);
  QTest::mouseDClick(form->PaintBox, Qt::LeftButton, {}, QPoint(onLegend.X, onLegend.Y));
  QTest::mouseDClick(form->PaintBox, Qt::LeftButton, {}, QPoint(plot.Info.H0 + 20, plot.Info.V0 - 20));
  QTest::mousePress(form->PaintBox, Qt::RightButton, {}, QPoint(onLegend.X, onLegend.Y));
  EXPECT_EQ(opened, (std::vector<int>{2, -1, 2}));
}

// The picture is the window's client area drawn for the clipboard: a curve
// that leaves the plot area runs on beyond it, where the window cuts it.
TEST_F(PlotFormTest, CopyWindowDrawsTheClientAreaForTheClipboard) {
  form->PlotTabControl->setCurrentIndex(0);  // the monthly plot, -10 to 30
  Plot& plot = Current();
  plot.Lines[0].Info.MaxV[2] = Extended(12);  // May to September above the area
  const QImage screen = form->PaintBox->grab().toImage();
  QGuiApplication::clipboard()->clear();
  form->BringToFront();
  Main().Run(Command::CopyWindow);
  const QImage copied = QGuiApplication::clipboard()->image();
  const qreal ratio = form->PaintBox->devicePixelRatioF();
  EXPECT_EQ(copied.size(), form->ScrollBox->viewport()->size() * ratio);
  // Blue (the first line) above the plot area, clear of the legends' row.
  const auto blueAbove = [&](const QImage& image) {
    const double k = form->Scale() * image.devicePixelRatio();
    int blue = 0;
    for (int y = 0; y < plot.Info.VMax - 22; ++y)
      for (int x = plot.Info.H0 + 1; x < plot.Info.HMax; ++x) {
        const QColor c = image.pixelColor(static_cast<int>(x * k), static_cast<int>(y * k));
        if (c.blue() > 150 && c.red() < 110 && c.green() < 110) ++blue;
      }
    return blue;
  };
  EXPECT_EQ(blueAbove(screen), 0);
  EXPECT_GT(blueAbove(copied), 3);
  EXPECT_FALSE(state.Modified);
}

// Each legend's line sample starts clear of the text of the legend before
// it, in the fonts the window draws with.
TEST_F(PlotFormTest, TheLegendsOfANewPlotStandClearOfEachOther) {
  for (int tab = 0; tab < 2; ++tab) {
    form->PlotTabControl->setCurrentIndex(tab);
    form->PaintBox->grab();  // a paint gives each legend the width it is drawn with
    int previousTextEnd = -1;
    for (const PlotTextRec& t : Current().Texts) {
      if (t.LegendPlotNo == 0) continue;
      if (previousTextEnd >= 0) {
        EXPECT_GT(t.theRect.Left - 24, previousTextEnd + 8) << t.theText.Text();
      }
      previousTextEnd = t.theRect.Right;
    }
  }
}

TEST_F(PlotFormTest, CopyWindowAndExportPlot) {
  form->BringToFront();
  QGuiApplication::clipboard()->clear();
  Main().Run(Command::CopyWindow);
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_GT(copied.width(), 400);
  EXPECT_GT(copied.height(), 250);

  prompts.files = {Path("plot.svg")};
  Main().Run(Command::ExportPlot);
  QFile svg(Path("plot.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("Solar Fraction"));
  prompts.files = {Path("plot.png")};
  Main().Run(Command::ExportPlot);
  QImage png(Path("plot.png"));
  EXPECT_EQ(png.width(), 2 * PlotImageRect(Current(), 2).width());  // what is drawn, twice
  prompts.files = {Path("plot.gif")};
  Main().Run(Command::ExportPlot);
  EXPECT_FALSE(QFile::exists(Path("plot.gif")));
  EXPECT_EQ(prompts.messages.back().rfind("A plot is exported as a .png or .svg file", 0), 0u);
}

// With SOLMON_SCREENSHOTS=DIR the plot window is saved there as a picture.
TEST_F(PlotFormTest, Screenshots) {
  const char* dir = std::getenv("SOLMON_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "set SOLMON_SCREENSHOTS=DIR to save the plot window as pictures";
  for (int tab = 0; tab < 2; ++tab) {
    form->PlotTabControl->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_TRUE(app->grab().save(QString(dir) + QString("/plot_window_%1.png").arg(tab + 1)));
  }
}

}  // namespace
}  // namespace solmon::ui
