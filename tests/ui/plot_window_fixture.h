#pragma once
// The main window opened on a project with plots, the plot window in front
// and painted once (a paint places the text items).

#include <functional>

#include "support/plot_fixtures.h"
#include "ui/plot/plot_form.h"
#include "ui/render/painter_plot_canvas.h"
#include "ui_fixture.h"

namespace solmon::ui::testing {

class PlotWindowTest : public UiTest {
 protected:
  // The plots of the project; the last one made is current.
  explicit PlotWindowTest(std::function<void(PlotStore&, PlotCanvas&)> plots) : plots_(std::move(plots)) {}
  void SetUp() override {
    UiTest::SetUp();
    ProjectState seed;
    solmon::testing::FillSampleProject(seed);
    seed.SheetKind = {0, 2, 1, 0};
    PainterPlotCanvas measure(nullptr);
    plots_(seed.Plots, measure);
    WriteProject(seed, Path("plots.SMN").toStdString());
    StartApp(Path("plots.SMN"));
    form = Main().PlotForm();
    form->BringToFront();
    form->PaintBox->grab();
  }
  Plot& Current() { return *state.Plots.MPtr(); }
  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

  TPlotForm* form = nullptr;

 private:
  std::function<void(PlotStore&, PlotCanvas&)> plots_;
};

}  // namespace solmon::ui::testing
