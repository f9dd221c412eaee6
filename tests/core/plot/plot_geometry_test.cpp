#include "core/plot/plot_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "core/plot/plot_axes.h"
#include "core/plot/plot_display.h"
#include "core/plot/plot_make.h"
#include "support/plot_fixtures.h"
#include "support/plot_recorder.h"

namespace solmon {
namespace {

// A new plot (area 100..450 x 50..300) with a text item at (200, 100, 260, 120).
Plot PlotWithText() {
  PlotStore store;
  Plot p = store.MakeNewPlot(0);
  PlotTextRec t = NewTextItem("Note", OrientationType::Horiz, 0, 1, 12, 0, 0);
  t.theRect = {200, 100, 260, 120};
  p.Texts.push_back(t);
  return p;
}

TEST(PlotWindowArithmetic, WhatLiesUnderThePointer) {
  const Plot p = PlotWithText();
  EXPECT_EQ(InTextRect(&p, {200, 100}), 0);
  EXPECT_EQ(InTextRect(&p, {260, 110}), -1);  // right and bottom edges are outside
  EXPECT_EQ(InTextRect(nullptr, {200, 100}), -1);
  struct Case {
    TPoint pt;
    PlotGesture gesture;
    PlotCursor cursor;
  };
  const Case cases[] = {
      {{445, 295}, PlotGesture::Resize, PlotCursor::SizeAll},   // the handle, inside the area
      {{459, 309}, PlotGesture::Resize, PlotCursor::SizeAll},   // the handle, outside it
      {{210, 110}, PlotGesture::MoveText, PlotCursor::Arrow},
      {{300, 200}, PlotGesture::MovePlot, PlotCursor::Cross},
      {{50, 200}, PlotGesture::None, PlotCursor::Arrow},
  };
  // The handle is the area's, whatever a file holds in ReSizeRect.
  Plot stale = p;
  stale.Info.ReSizeRect = {0, 0, 1, 1};
  for (const Plot* plot : std::array<const Plot*, 2>{&p, &stale})
    for (const Case& c : cases) {
      EXPECT_EQ(GestureAt(*plot, c.pt), c.gesture) << c.pt.X << "," << c.pt.Y;
      EXPECT_EQ(CursorAt(*plot, c.pt, PlotGesture::None), c.cursor) << c.pt.X << "," << c.pt.Y;
    }
  EXPECT_EQ(CursorAt(p, {50, 200}, PlotGesture::MovePlot), PlotCursor::Drag);
  EXPECT_EQ(CursorAt(p, {50, 200}, PlotGesture::Resize), PlotCursor::ResizeDiagonal);
}

TEST(PlotWindowArithmetic, MovingThePlotCarriesItsTexts) {
  Plot p = PlotWithText();
  MovePlot(p, 30, -20);
  EXPECT_EQ(p.Info.H0, 130);
  EXPECT_EQ(p.Info.HMax, 480);
  EXPECT_EQ(p.Info.VMax, 30);
  EXPECT_EQ(p.Info.V0, 280);
  EXPECT_EQ(p.Texts[0].theRect, (TRect{230, 80, 290, 100}));
  EXPECT_EQ(p.Info.PlotClipRect, (TRect{130, 30, 480, 280}));
  EXPECT_EQ(p.Info.ReSizeRect, (TRect{470, 270, 490, 290}));
  // No move leaves the record as it was, also what a file held.
  p.Info.PlotClipRect = p.Info.ReSizeRect = {1, 2, 3, 4};
  const Plot before = p;
  MovePlot(p, 0, 0);
  EXPECT_EQ(p, before);
}

// The corner moves as far as the pointer does, wherever on the handle it
// was pressed: a press and release without motion moves nothing.
TEST(PlotWindowArithmetic, TheDraggedCornerFollowsThePointersMotion) {
  const Plot p = PlotWithText();  // corner (450, 300)
  EXPECT_EQ(DraggedCorner(p.Info, {445, 306}, {445, 306}), (TPoint{450, 300}));
  EXPECT_EQ(DraggedCorner(p.Info, {445, 306}, {475, 296}), (TPoint{480, 290}));
  EXPECT_EQ(DraggedCorner(p.Info, {450, 300}, {800, 550}), (TPoint{800, 550}));
  // A corner from a damaged file at the end of the coordinates.
  Plot far = p;
  far.Info.HMax = std::numeric_limits<int>::max();
  EXPECT_EQ(DraggedCorner(far.Info, {0, 0}, {std::numeric_limits<int>::max(), 0}).X, kPixelLimit);
}

TEST(PlotWindowArithmetic, ResizingKeepsTextsInTheirPlace) {
  Plot p = PlotWithText();
  p.Texts[0].theRect = {275, 175, 300, 190};  // halfway across and down
  p.Info.AxisSizeNo[2] = 6;
  p.Info.AxisSizeNo[4] = 20;
  ResizePlot(p, 800, 550);  // twice the width and height
  EXPECT_EQ(p.Info.HMax, 800);
  EXPECT_EQ(p.Info.V0, 550);
  EXPECT_EQ(p.Info.H0, 100);
  EXPECT_EQ(p.Info.PlotClipRect, (TRect{100, 50, 800, 550}));
  EXPECT_EQ(p.Info.ReSizeRect, (TRect{790, 540, 810, 560}));
  EXPECT_EQ(p.Texts[0].theRect, (TRect{450, 300, 475, 315}));
  EXPECT_EQ(p.Texts[0].SizeNo, 12);
  EXPECT_EQ(p.Info.AxisSizeNo[2], 8);
  EXPECT_EQ(p.Info.AxisSizeNo[3], 12);
  EXPECT_EQ(p.Info.AxisSizeNo[4], 20);
  // X in whole pixels (truncated); Y shifted by Round(125 x 3 / 250 + 50 - 53),
  // -1.5 rounded to the even -2.
  Plot q = PlotWithText();
  q.Texts[0].theRect = {201, 53, 210, 60};
  ResizePlot(q, 275, 175);
  EXPECT_EQ(q.Texts[0].theRect.Left, 100 + 175 * 101 / 350);
  EXPECT_EQ(q.Texts[0].theRect.Top, 51);
  // Dragged past the origin: the area keeps a least size.
  ResizePlot(q, 0, 0);
  EXPECT_EQ(q.Info.HMax, 100 + kMinPlotSpan);
  EXPECT_EQ(q.Info.V0, 50 + kMinPlotSpan);
  // A zero-width area from a file moves no text sideways.
  Plot z = PlotWithText();
  z.Info.HMax = z.Info.H0;
  ResizePlot(z, 300, 300);
  EXPECT_EQ(z.Texts[0].theRect.Left, 200);
}

TEST(PlotWindowArithmetic, ScrollRangeAndPrinterGeometry) {
  Plot p = PlotWithText();
  testing::RecordingPlotCanvas c;
  const TRect box = DisplayPlot(p, c).box;
  const PlotExtent range = PlotScrollRange(box);
  EXPECT_EQ(range.width, box.Right + 50);
  EXPECT_EQ(range.height, box.Bottom + 50);
  // Portrait 8.5 x 11 in at 300 dots: margin 3300 / 11; landscape: the smaller ratio.
  EXPECT_DOUBLE_EQ(PrintPlotScale(2550, 3300, false, 600, 410), (2550.0 - 300) / 600);
  EXPECT_DOUBLE_EQ(PrintPlotScale(3300, 2550, true, 600, 410), std::min((2550.0 - 300) / 410, 3000.0 / 600));
  EXPECT_DOUBLE_EQ(PrintPlotScale(3300, 2550, true, 0, 410), 1.0);
  EXPECT_EQ(PlotPrintLines({40, 20, 560, 370}, 3.75, 50), 28);  // 350 x 3.75 / 50 + 2 = 28.25
  EXPECT_EQ(PlotTopMargin(40, 28, 50), 14 * 50);
  EXPECT_EQ(NewPlotClientSize(p.Info).width, 600);
  EXPECT_EQ(NewPlotClientSize(p.Info).height, 410);
  // A plot from a damaged file at the end of the coordinates.
  p.Info.HMax = p.Info.V0 = std::numeric_limits<int>::max();
  EXPECT_EQ(NewPlotClientSize(p.Info).width, ClampCoord(std::numeric_limits<long long>::max()));
  EXPECT_EQ(NewPlotClientSize(p.Info).height, NewPlotClientSize(p.Info).width);
}

TEST(MakeNewPlot, TitlesAndLegendsOfAStudyWithTwoScales) {
  testing::RecordingPlotCanvas measure;
  PlotStore store;
  store.MakeNewPlot(0);
  testing::LineSpec sf, lcs;
  sf.xName = "Collector area [m2]";
  lcs.yName = "Life-Cycle Savings [$]";
  lcs.ownScale = true;
  std::vector<PlotLine> lines{testing::MakeLine(1, {1, 2}, {0.2, 0.4}, sf),
                              testing::MakeLine(2, {1, 2}, {-10, 30}, lcs)};
  Plot& p = MakeNewPlot(store, 2, lines, measure);
  EXPECT_EQ(store.CurrentPlot(), 2);
  EXPECT_EQ(p.Info.Title.Text(), "Plot 2");
  EXPECT_EQ(p.Info.PlotType, 2);
  ASSERT_EQ(p.Texts.size(), 5u);
  const auto item = [&](int i) { return p.Texts[static_cast<std::size_t>(i)]; };
  EXPECT_EQ(item(0).theText.Text(), "Collector area [m2]");
  EXPECT_EQ(item(0).theRect, (TRect{275, 340, 999, 999}));
  EXPECT_EQ(item(0).StyleNo, 1);
  EXPECT_EQ(item(0).SizeNo, 16);
  EXPECT_EQ(item(1).theText.Text(), "Solar Fraction");
  EXPECT_EQ(item(1).Orientation, OrientationType::Vert);
  EXPECT_EQ(item(1).theRect, (TRect{50, 175, 999, 999}));
  EXPECT_EQ(item(2).theText.Text(), "Life-Cycle Savings [$]");
  EXPECT_EQ(item(2).theRect, (TRect{510, 175, 999, 999}));
  // Legends: measured at 12 points (16 pixels: 8 a character), 25 apart,
  // 20 above the area; drawn at 12 pixels.
  EXPECT_EQ(item(3).LegendPlotNo, 1);
  EXPECT_EQ(item(3).theRect, (TRect{125, 30, 125 + 112, 46}));
  EXPECT_EQ(item(4).LegendPlotNo, 2);
  EXPECT_EQ(item(4).theRect.Left, 125 + 112 + 25);
  EXPECT_EQ(item(4).SizeNo, 12);
  EXPECT_EQ(item(4).StyleNo, 0);

  // One line: no legend; read from a file: no default items at all.
  EXPECT_EQ(MakeNewPlot(store, 1, {lines[0]}, measure).Texts.size(), 2u);
  EXPECT_TRUE(MakeNewPlot(store, 0, lines, measure).Texts.empty());
  // The Y title keeps 5 pixels from the window's edge.
  Plot narrow = store.MakeNewPlot(0);
  narrow.Info.H0 = 30;
  narrow.Lines = {lines[0]};
  MakeDefaultTitles(narrow);
  EXPECT_EQ(narrow.Texts[1].theRect.Left, 5);
}

}  // namespace
}  // namespace solmon
