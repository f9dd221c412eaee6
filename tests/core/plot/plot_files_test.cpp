// Plots that come from project files: random but valid records and hostile
// ones, written through the project writer, read back and drawn.

#include <gtest/gtest.h>

#include "core/files/project_file.h"
#include "core/plot/plot_axes.h"
#include "core/plot/plot_display.h"
#include "support/plot_fixtures.h"
#include "support/plot_recorder.h"
#include "support/project_fixtures.h"

namespace solmon {
namespace {

using testing::PlotOp;
using testing::RecordingPlotCanvas;

// Draws the plot in every way it is drawn; checks that the area and the
// frame are there and no coordinate left the pixel range.
void DrawEveryWay(Plot& p, const std::string& name) {
  RecordingPlotCanvas screen;
  const TRect box = DisplayPlot(p, screen).box;
  const PlotPaint paints[] = {
      {},
      {PlotPaintTarget::Clipboard, 1, {}, true},
      {PlotPaintTarget::Printer, 4.5, {3825, 300, 400, box}, true},
  };
  for (const PlotPaint& paint : paints) {
    RecordingPlotCanvas c;
    DisplayPlot(p, c, paint);
    ASSERT_FALSE(c.ops.empty()) << name;
    EXPECT_EQ(c.ops[0].op, PlotOp::FillRect) << name;
    for (const auto& d : c.ops)
      for (const PlotPoint& q : d.points) {
        EXPECT_LE(std::abs(q.x), 2 * kPixelLimit) << name;
        EXPECT_LE(std::abs(q.y), 2 * kPixelLimit) << name;
      }
    EXPECT_EQ(c.Texts().empty(), p.Texts.empty() && p.Lines.empty()) << name;
  }
}

TEST(PlotFiles, RandomButValidPlotsSaveReopenAndDraw) {
  std::mt19937 rng(20240611);
  ProjectState s = testing::RecognisableProject();
  s.Plots.DisposeAllPlots();
  for (int i = 0; i < 60; ++i) {
    s.Plots.MakeNewPlot(0);
    *s.Plots.MPtr() = testing::RandomValidPlot(rng);
  }
  testing::TempDir dir;
  WriteProject(s, dir.File("random.SMN"));
  ProjectState read;
  ReadProject(read, dir.File("random.SMN"));
  ASSERT_EQ(read.Plots.Count(), 60);
  for (int i = 0; i < read.Plots.Count(); ++i) {
    Plot& p = read.Plots.PlotList()[static_cast<std::size_t>(i)];
    DrawEveryWay(p, "random plot " + std::to_string(i + 1));
    // Everything drawn on screen lies inside the bounding box.
    RecordingPlotCanvas c;
    const TRect box = DisplayPlot(p, c).box;
    for (const auto* d : c.All(PlotOp::Text)) {
      EXPECT_GE(d->points[0].x, box.Left);
      EXPECT_LE(d->points[0].x, box.Right);
    }
  }
  // What a paint settled (texts placed, lines numbered) saves, and reopens
  // to the same bytes.
  WriteProject(read, dir.File("drawn.SMN"));
  ProjectState again;
  ReadProject(again, dir.File("drawn.SMN"));
  EXPECT_EQ(ProjectImage(again), testing::FileBytes(dir.File("drawn.SMN")));
  EXPECT_EQ(again.Plots, read.Plots);
}

TEST(PlotFiles, HostilePlotsDrawWhatTheyCan) {
  ProjectState s = testing::RecognisableProject();
  s.Plots.DisposeAllPlots();
  std::vector<std::string> names;
  for (auto& h : testing::HostilePlots()) {
    if (h.inFile) {
      s.Plots.MakeNewPlot(0);
      *s.Plots.MPtr() = h.plot;
      names.push_back(h.name);
    } else {
      DrawEveryWay(h.plot, h.name);
    }
  }
  testing::TempDir dir;
  WriteProject(s, dir.File("hostile.SMN"));
  ProjectState read;
  ReadProject(read, dir.File("hostile.SMN"));
  ASSERT_EQ(read.Plots.Count(), static_cast<int>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    Plot& p = read.Plots.PlotList()[i];
    DrawEveryWay(p, names[i]);
    RecordingPlotCanvas c;
    DisplayPlot(p, c);
    for (const PlotTextRec& t : p.Texts) EXPECT_TRUE(c.FindText(t.theText.Text())) << names[i];
  }
}

TEST(PlotFiles, WhatAHostileLineStillDraws) {
  const auto hostile = testing::HostilePlots();
  const auto find = [&](const std::string& name) {
    for (const auto& h : hostile)
      if (h.name == name) return h.plot;
    ADD_FAILURE() << name;
    return Plot{};
  };
  // Non-positive data on a log axis: those points are left out of the line.
  Plot logData = find("log axis with data that is not positive");
  RecordingPlotCanvas c;
  DisplayPlot(logData, c);
  EXPECT_FALSE(c.All(PlotOp::Polyline).empty());
  EXPECT_FALSE(c.All(PlotOp::Polygon).empty() && c.All(PlotOp::Ellipse).empty());
  // An axis that cannot be ticked has no labels; the other axis keeps its own.
  Plot noRange = find("log axes whose range is not positive");
  noRange.Lines[0].Info.LogLinear[2] = 0;
  c.Clear();
  DisplayPlot(noRange, c);
  EXPECT_TRUE(c.FindText("1.00"));
  EXPECT_FALSE(c.FindText("0.0"));
  // More points claimed than held: the held ones are drawn.
  Plot claimed = find("NPts larger than the columns");
  c.Clear();
  DisplayPlot(claimed, c);
  EXPECT_EQ(c.All(PlotOp::Polyline)[0]->points.size(), 60u);  // the spline of the 12 held
}

}  // namespace
}  // namespace solmon
