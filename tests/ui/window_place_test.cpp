// Windows stay on the screen: sheets of a project laid out on a larger
// screen, the reports, the plot window and the Window menu's windows open
// inside the visible workspace of a small main window, and a sheet the
// program only moved into view keeps its place in the file.

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <ostream>

#include "ui/common/screen_scale.h"
#include "ui/plot/parametric_dlg.h"
#include "ui/plot/plot_form.h"
#include "ui/report/output_form.h"
#include "ui_fixture.h"

namespace solmon {

// Rectangles as their four numbers in failure messages.
void PrintTo(const SheetRect& r, std::ostream* os) {
  *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

namespace ui {
namespace {

constexpr int kPanelArea = 2;  // collector sheet: "Collector panel area"

class WindowPlaceTest : public testing::SampleProjectUiTest {
 protected:
  // The main window at `size` on `project` (empty: the defaults project made
  // from `seed`).
  void StartAt(QSize size, const QString& project = {}) {
    WriteProject(seed, (programDir + kDefaultsFile).toStdString());
    app = std::make_unique<TSOLMONApp>(state, prompts, programDir);
    Main().SetTickSource([this] { return tick; });
    ASSERT_TRUE(app->Start(project));
    app->resize(size);
    app->show();
    QApplication::processEvents();
  }
  QRect Workspace() const { return Main().MdiArea()->viewport()->rect(); }
  // Every shown child window lies inside the workspace.
  void ExpectAllInView(const char* when) {
    QApplication::processEvents();  // a sheet's height snaps to its rows afterwards
    for (int w = 1; w <= kChildWindowSlots; ++w) {
      const TGForm* f = Main().Child(w);
      if (!f || !f->isVisible()) continue;
      EXPECT_TRUE(Workspace().contains(f->geometry()))
          << when << ": window " << w << " at " << f->x() << "," << f->y() << " " << f->width()
          << "x" << f->height() << " in " << Workspace().width() << "x" << Workspace().height();
    }
  }
  std::array<SheetRect, 4> SavedRects(const QString& name) {
    prompts.files = {Path(name)};
    Main().Run(Command::SaveAs);
    ProjectState saved;
    ReadProject(saved, Path(name).toStdString());
    std::array<SheetRect, 4> rects{};
    for (int w = 1; w <= 3; ++w) rects[w] = saved.Layout.Sheets[w].Rect;
    return rects;
  }
  std::array<SheetRect, 4> SeedRects() const {
    std::array<SheetRect, 4> rects{};
    for (int w = 1; w <= 3; ++w) rects[w] = seed.Layout.Sheets[w].Rect;
    return rects;
  }
};

TEST_F(WindowPlaceTest, SheetsFromALargerScreenAreMovedIntoViewAndKeepTheirPlaceInTheFile) {
  const std::array<SheetRect, 4> small = SeedRects();
  // Two columns of sheets as a screen twice as large has them.
  seed.Layout.Sheets[1].Rect = {0, 0, 550, 430};
  seed.Layout.Sheets[2].Rect = {1300, 0, 1850, 335};
  seed.Layout.Sheets[3].Rect = {1300, 900, 1850, 1310};
  const std::array<SheetRect, 4> large = SeedRects();
  WriteProject(seed, Path("large.SMN").toStdString());
  StartAt({2000, 1500}, Path("large.SMN"));
  std::array<QRect, 4> roomy;  // where they stand on the larger screen
  for (int w = 1; w <= 3; ++w) roomy[w] = Sheet(w).geometry();
  EXPECT_EQ(roomy[2].topLeft(), QPoint(Px(1300), 0));
  app.reset();

  // At start-up and when opened in a running program.
  StartAt({1000, 700}, Path("large.SMN"));
  for (const char* when : {"start", "open"}) {
    if (std::string(when) == "open") {
      prompts.files = {Path("large.SMN")};
      Main().Run(Command::Open);
    }
    ExpectAllInView(when);
    // Moved, not made smaller: the workspace has room for each of them.
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(Sheet(w).size(), roomy[w].size()) << when << " " << w;
    EXPECT_EQ(Sheet(1).pos(), roomy[1].topLeft()) << when;
    EXPECT_EQ(Sheet(2).geometry().right() + 1, Workspace().width()) << when;
    EXPECT_EQ(Sheet(3).geometry().bottom() + 1, Workspace().height()) << when;
    // Saved, the layout is the file's, byte for byte: only showing moved them.
    EXPECT_EQ(SavedRects("again.SMN"), large) << when;
  }

  // A layout that fits anyway stays as it is, on the screen and in the file.
  for (int w = 1; w <= 3; ++w) seed.Layout.Sheets[w].Rect = small[w];
  WriteProject(seed, Path("small.SMN").toStdString());
  prompts.files = {Path("small.SMN")};
  Main().Run(Command::Open);
  for (int w = 1; w <= 3; ++w)
    EXPECT_EQ(Sheet(w).pos(), QPoint(Px(small[w].Left), Px(small[w].Top))) << w;
  EXPECT_EQ(SavedRects("small again.SMN"), small);
  // A sheet the user moves is saved where it stands.
  Sheet(2).move(Px(30), Px(50));
  const SheetRect moved = SavedRects("moved.SMN")[2];
  EXPECT_EQ(moved.Left, 30);
  EXPECT_EQ(moved.Top, 50);
}

TEST_F(WindowPlaceTest, ASheetTallerThanTheWorkspaceIsMadeShorterInWholeRows) {
  for (int w = 1; w <= 3; ++w)
    seed.Layout.Sheets[w].Rect = {short(20 * w), short(20 * w), 560, 700};
  StartAt({900, 450});
  ExpectAllInView("start");
  const TInputForm& system = Sheet(1);
  EXPECT_EQ(system.ClientSize().width(), Px(550));
  EXPECT_GT(system.y() + system.height(), Workspace().height() - Px(25) - 2)
      << "as tall as it can be";
  // The height stays snapped to whole rows.
  const QScrollBar* bar = testing::FindChild<QScrollArea>(system, "ScrollBox")->horizontalScrollBar();
  const int scrollBar = bar->isVisible() ? bar->height() : 0;
  EXPECT_EQ((system.ClientSize().height() - 2 - scrollBar) % Px(25), 0);
  EXPECT_EQ(SavedRects("short.SMN"), SeedRects());
}

TEST_F(WindowPlaceTest, ReportsAndThePlotWindowOpenInsideASmallWorkspace) {
  StartAt({800, 600});
  Main().Run(Command::Calculate);
  ASSERT_TRUE(Main().Report(kThermalWindow)->isVisible());
  ASSERT_TRUE(Main().Report(kEconomicWindow)->isVisible());
  ExpectAllInView("calculate");

  QApplication::setActiveWindow(app.get());
  Sheet(2).Controls(kPanelArea).Edit->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  WhenModal([] {
    auto* d = qobject_cast<TParametricDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    testing::FindChild<QPushButton>(*d, "OKBtn")->click();
  });
  Main().Run(Command::ParametricPlot);
  ASSERT_EQ(state.Plots.Count(), 1);
  ASSERT_TRUE(Main().PlotForm()->isVisible());
  ExpectAllInView("parametric plot");

  // Saved and opened again on an even smaller workspace: the plot window too.
  prompts.files = {Path("plot.SMN")};
  Main().Run(Command::SaveAs);
  app->resize(640, 420);
  ExpectAllInView("smaller");
  prompts.files = {Path("plot.SMN")};
  Main().Run(Command::Open);
  ASSERT_TRUE(Main().PlotForm()->isVisible());
  ExpectAllInView("open");
}

TEST_F(WindowPlaceTest, TheWindowMenuBringsAWindowBackIntoView) {
  StartAt({1000, 700});
  Main().Run(Command::Calculate);
  for (int w : {kCollectorWindow, kEconomicsWindow, kThermalWindow})
    Main().Child(w)->move(-2000, 3000);
  Main().OpenMenu(MenuId::Window);
  for (Command command : {Command::CollectorWindow, Command::EconomicsWindow, Command::ThermalWindow}) {
    QAction* item = Main().Item(command);
    ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
    item->trigger();
  }
  ExpectAllInView("window menu");
  EXPECT_EQ(Main().MdiArea()->activeSubWindow(), Main().Child(kThermalWindow));
}

}  // namespace
}  // namespace ui
}  // namespace solmon
