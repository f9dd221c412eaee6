#include "core/plot/plot_display.h"

#include <gtest/gtest.h>

#include "core/plot/plot_style.h"
#include "support/plot_fixtures.h"
#include "support/plot_recorder.h"

namespace solmon {
namespace {

using testing::DrawnPlotOp;
using testing::LineSpec;
using testing::MakeLine;
using testing::PlotOp;
using testing::RecordingPlotCanvas;

constexpr PlotRgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kAqua{0, 255, 255};

// A new plot (X 100..450, Y 300 up to 50) with one line on 0..10 x 0..1.
Plot OneLinePlot(LineSpec s = {}, std::vector<double> x = {0, 5, 10},
                 std::vector<double> y = {0, 0.5, 1}) {
  PlotStore store;
  Plot p = store.MakeNewPlot(0);
  if (s.xMax == 1) s.xMax = 10;
  p.Lines.push_back(MakeLine(1, x, y, s));
  return p;
}

const PlotPaint kClipboard{PlotPaintTarget::Clipboard, 1, {}, true};

RecordingPlotCanvas Drawn(Plot& p, PlotPaint paint = {}) {
  RecordingPlotCanvas c;
  DisplayPlot(p, c, paint);
  return c;
}

TEST(DisplayPlot, WhiteAreaFrameAndInwardTicks) {
  Plot p = OneLinePlot();
  const auto c = Drawn(p);
  ASSERT_FALSE(c.ops.empty());
  EXPECT_EQ(c.ops[0].op, PlotOp::FillRect);
  EXPECT_EQ(c.ops[0].rect, (TRect{100, 50, 450, 300}));
  EXPECT_EQ(c.ops[0].brush, kWhite);
  // X ticks at 0, 2, ..., 10 point up from the bottom and down from the top.
  for (int x = 100; x <= 450; x += 70) {
    EXPECT_EQ(c.CountLines({x, 300}, {x, 296}), 1) << x;
    EXPECT_EQ(c.CountLines({x, 50}, {x, 54}), 1) << x;
  }
  // Y ticks at 0, 0.2, ..., 1 point inwards from both sides.
  for (int y = 300; y >= 50; y -= 50) {
    EXPECT_EQ(c.CountLines({100, y}, {104, y}), 1) << y;
    EXPECT_EQ(c.CountLines({450, y}, {446, y}), 1) << y;
  }
  // The frame: bottom and right, left and top.
  int frames = 0;
  for (const auto* d : c.All(PlotOp::Polyline))
    if (d->points == std::vector<PlotPoint>{{100, 300}, {450, 300}, {450, 50}} ||
        d->points == std::vector<PlotPoint>{{100, 300}, {100, 50}, {450, 50}})
      ++frames;
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(p.Info.PlotClipRect, (TRect{100, 50, 450, 300}));
  EXPECT_EQ(p.Info.ReSizeRect, (TRect{440, 290, 460, 310}));
}

TEST(DisplayPlot, TickLabelsBelowAndLeftOfTheAxes) {
  Plot p = OneLinePlot();
  RecordingPlotCanvas c;
  const PlotDrawn drawn = DisplayPlot(p, c);
  // Size 12: a label is 6 per character + 4 wide and 14 high; X labels
  // centred with their bottom 1.5 x 14 = 21 below the axis.
  const DrawnPlotOp* x5 = c.FindText("4.0");
  ASSERT_TRUE(x5);
  EXPECT_EQ(x5->points[0], (PlotPoint{240 - 22 / 2, 321 - 14}));
  // Y labels right-aligned 3 pixels left of the axis, centred a pixel above the tick.
  const DrawnPlotOp* y1 = c.FindText("0.60");
  ASSERT_TRUE(y1);
  EXPECT_EQ(y1->points[0], (PlotPoint{97 - 28, 149 - 7}));
  EXPECT_EQ(drawn.maxYAxisWidth, 24);
  // Every label lies inside the bounding box.
  for (const auto* d : c.All(PlotOp::Text)) {
    EXPECT_GE(d->points[0].x, drawn.box.Left) << d->text;
    EXPECT_GE(d->points[0].y, drawn.box.Top) << d->text;
    EXPECT_LE(d->points[0].x + 6 * static_cast<int>(d->text.size()), drawn.box.Right);
    EXPECT_LE(d->points[0].y + 14, drawn.box.Bottom) << d->text;
  }
}

TEST(DisplayPlot, GridLinesReplaceTicksAndStopShortOfTheFrame) {
  LineSpec s;
  s.grid = true;
  Plot p = OneLinePlot(s);
  const auto c = Drawn(p);
  EXPECT_EQ(c.CountLines({170, 300}, {170, 296}), 0);
  EXPECT_EQ(c.CountLines({100, 150}, {104, 150}), 0);
  // Interior ticks only, one pixel short of the frame, 1 pixel aqua.
  EXPECT_EQ(c.CountLines({170, 50}, {170, 299}), 1);
  EXPECT_EQ(c.CountLines({100, 50}, {100, 299}), 0);
  EXPECT_EQ(c.CountLines({449, 150}, {101, 150}), 1);
  EXPECT_EQ(c.CountLines({449, 300}, {101, 300}), 0);
  for (const auto* d : c.All(PlotOp::Line))
    if (d->points[0] == PlotPoint{170, 50}) {
      EXPECT_EQ(d->pen, (PlotPen{PenStyle::Solid, 1, kAqua}));
    }
}

TEST(DisplayPlot, LogAxisOfFourDecadesLabelsPowersOfTenWithRaisedExponents) {
  LineSpec s;
  testing::SetLogAxis(s, 2, 0.1L, 1000, {DecStyle::FloatDecimal, 0});
  Plot p = OneLinePlot(s, {0, 10}, {1, 100});
  const auto c = Drawn(p);
  std::vector<std::string> exponents;
  const auto texts = c.All(PlotOp::Text);
  for (std::size_t i = 0; i + 1 < texts.size(); ++i)
    if (texts[i]->text == "10") {
      exponents.push_back(texts[i + 1]->text);
      // Raised and smaller, right after the "10".
      EXPECT_LT(texts[i + 1]->points[0].y, texts[i]->points[0].y);
      EXPECT_EQ(texts[i + 1]->font.size, 10);
      EXPECT_EQ(texts[i + 1]->points[0].x, texts[i]->points[0].x + 12);
    }
  EXPECT_EQ(exponents, (std::vector<std::string>{"-1", "0", "1", "2", "3"}));
  // Ticks only at the five decades, on each side.
  int leftTicks = 0;
  for (const auto* d : c.All(PlotOp::Line))
    if (d->points[0].x == 100 && d->points[1].x == 104) ++leftTicks;
  EXPECT_EQ(leftTicks, 5);
}

// The "10" stands on the label's baseline: a pixel above its tick on a Y
// axis, 1.5 line heights below the axis on X. (The recorder's baseline is
// the font size below the top of the text.)
TEST(DisplayPlot, TheTenOfAnExponentLabelStandsOnTheBaseline) {
  LineSpec s;
  testing::SetLogAxis(s, 1, 1, 1000, {DecStyle::FloatDecimal, 0});
  testing::SetLogAxis(s, 2, 1, 1000, {DecStyle::FloatDecimal, 0});
  Plot p = OneLinePlot(s, {1, 1000}, {1, 1000});
  const auto c = Drawn(p);
  std::vector<int> yBaselines;
  for (const auto* d : c.All(PlotOp::Text)) {
    if (d->text != "10") continue;
    const int baseline = d->points[0].y + d->font.size;
    if (d->points[0].y > 300)
      EXPECT_EQ(baseline, 300 + 21) << "X label at " << d->points[0].x;
    else
      yBaselines.push_back(baseline);
  }
  // Decades of the Y axis at 300, 217, 133 and 50 (250 pixels for 3 decades).
  EXPECT_EQ(yBaselines, (std::vector<int>{299, 216, 132, 49}));
}

TEST(DisplayPlot, ExponentLabelsWithMantissaShowASmallTimes) {
  LineSpec s;
  s.xMin = 0;
  s.xMax = 2e4;
  s.majorX = 2;
  s.formX = {DecStyle::FloatDecimal, 1};
  Plot p = OneLinePlot(s);
  const auto c = Drawn(p);
  const auto texts = c.Texts();
  const auto at = std::find(texts.begin(), texts.end(), "1.0");
  ASSERT_NE(at, texts.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 4), (std::vector<std::string>{"1.0", "x", "10", "4"}));
}

TEST(DisplayPlot, XLabelsThatWouldOverlapAreSkipped) {
  LineSpec s;
  s.xMax = 100;
  s.majorX = 50;  // a tick every 7 pixels
  s.formX = {DecStyle::FixedDecimal, 1};
  Plot p = OneLinePlot(s);
  const auto c = Drawn(p);
  // A label is drawn when its centre lies at least the width of the last
  // label drawn beyond that label's centre.
  int end = -1000, drawn = 0;
  for (const auto* d : c.All(PlotOp::Text)) {
    if (d->points[0].y != 321 - 14) continue;  // X labels only
    const int width = 6 * static_cast<int>(d->text.size());
    const int centre = d->points[0].x + (width + 4) / 2;
    EXPECT_GE(centre, end) << d->text;
    end = centre + width;
    ++drawn;
  }
  EXPECT_GT(drawn, 3);
  EXPECT_LT(drawn, 51);
}

TEST(DisplayPlot, CrowdedYLabelsAreSkippedExceptOnTheClipboard) {
  LineSpec s;
  s.majorY = 50;  // a tick every 5 pixels
  Plot p = OneLinePlot(s);
  const auto countY = [](const RecordingPlotCanvas& c) {
    int n = 0;  // labels whose right edge is 3 pixels left of the axis
    for (const auto* d : c.All(PlotOp::Text))
      n += d->points[0].x + 6 * static_cast<int>(d->text.size()) + 4 == 97;
    return n;
  };
  EXPECT_EQ(countY(Drawn(p)), 17);  // every third tick: 15 pixels apart
  EXPECT_GE(countY(Drawn(p, kClipboard)), 51);
}

TEST(DisplayPlot, MinorTicksDivideEachInterval) {
  LineSpec s;
  Plot p = OneLinePlot(s);
  p.Lines[0].Info.MinorTicks[1] = 3;
  const auto c = Drawn(p);
  // Between 170 and 240: 170 + i * 70 div 4.
  for (int x : {187, 205, 222}) {
    EXPECT_EQ(c.CountLines({x, 300}, {x, 297}), 1) << x;
    EXPECT_EQ(c.CountLines({x, 50}, {x, 53}), 1) << x;
  }
}

TEST(DisplayPlot, ASecondLineWithItsOwnScaleLabelsTheRightSide) {
  Plot p = OneLinePlot();
  LineSpec s;
  s.yMin = 0;
  s.yMax = 500;
  s.xMax = 10;
  s.ownScale = true;
  s.formY = {DecStyle::FixedDecimal, 0};
  p.Lines.push_back(MakeLine(7, {0, 10}, {0, 500}, s));
  p.Lines[1].Info.MinorTicks[2] = 1;
  const auto c = Drawn(p);
  const DrawnPlotOp* label = c.FindText("300");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->points[0], (PlotPoint{453, 149 - 7}));
  EXPECT_EQ(p.Lines[1].Info.PlotNo, 2);  // renumbered
  // The right major ticks are the first line's; the second adds minor ticks only.
  EXPECT_EQ(c.CountLines({450, 150}, {446, 150}), 1);
  EXPECT_EQ(c.CountLines({450, 275}, {447, 275}), 1);
  EXPECT_EQ(c.CountLines({100, 275}, {103, 275}), 0);
}

TEST(DisplayPlot, CurvesAndSymbolsAreClippedToThePlotArea) {
  LineSpec s;
  s.symbolNo = 2;
  Plot p = OneLinePlot(s, {0, 5, 10, 20}, {0, 0.5, 1, 2});
  const auto c = Drawn(p);
  const TRect area{100, 50, 450, 300};
  const auto curves = c.All(PlotOp::Polyline);
  ASSERT_FALSE(curves.empty());
  EXPECT_EQ(curves[0]->points, (std::vector<PlotPoint>{{100, 300}, {275, 175}, {450, 50}, {800, -200}}));
  EXPECT_EQ(curves[0]->clip, area);
  EXPECT_EQ(c.All(PlotOp::Polygon).size(), 3u);  // the fourth point is outside
  for (const auto* d : c.All(PlotOp::Polygon)) EXPECT_EQ(d->clip, area);
  // On the clipboard nothing is clipped.
  for (const auto& d : Drawn(p, kClipboard).ops) EXPECT_FALSE(d.clip);
}

TEST(DisplayPlot, ALineWithoutCurveOrSymbolsLeavesEverythingElseUnclipped) {
  LineSpec s;
  s.lineNo = 0;
  s.symbolNo = 0;
  Plot p = OneLinePlot(s);
  p.Texts.push_back(NewTextItem("Title", OrientationType::Horiz, 0, 1, 16, 1, 0));
  const auto c = Drawn(p);
  EXPECT_TRUE(c.FindText("Title"));
  for (const auto& d : c.ops) EXPECT_FALSE(d.clip);
}

TEST(DisplayPlot, SplinesOfAtMostSixtyPointsAreDrawnWithSixtyVertices) {
  const auto curveOf = [](int n) {
    LineSpec s;
    s.spline = true;
    s.xMax = 2;
    s.yMax = 1;
    std::vector<double> x, y;
    for (int i = 0; i < n; ++i) {
      x.push_back(2.0 * i / (n - 1));
      y.push_back(x.back() * (2 - x.back()));  // the parabola 2x - x^2
    }
    Plot p = OneLinePlot(s, x, y);
    return Drawn(p).All(PlotOp::Polyline)[0]->points;
  };
  EXPECT_EQ(curveOf(61).size(), 61u);  // too many points: a polyline
  const auto curve = curveOf(3);
  ASSERT_EQ(curve.size(), 60u);
  // Vertex m at x = 2 (m - 1) / 59: the parabola through the three points.
  for (int m : {1, 20, 30, 60}) {
    const double x = 2.0 * (m - 1) / 59;
    EXPECT_EQ(curve[m - 1].x, std::lrint(175 * x + 100)) << m;
    EXPECT_EQ(curve[m - 1].y, std::lrint(-250 * x * (2 - x) + 300)) << m;
  }
}

TEST(DisplayPlot, SplinesOnLogAxesRunInLogarithms) {
  LineSpec s;
  s.spline = true;
  testing::SetLogAxis(s, 1, 1, 100, s.formX);
  testing::SetLogAxis(s, 2, 1, 100, s.formY);
  Plot p = OneLinePlot(s, {1, 10, 100}, {1, 10, 100});  // a straight line in logarithms
  const auto curve = Drawn(p).All(PlotOp::Polyline)[0]->points;
  ASSERT_EQ(curve.size(), 60u);
  for (const PlotPoint& v : curve) EXPECT_NEAR(v.x - 100, (300 - v.y) * 350.0 / 250, 1.5);
}

TEST(DisplayPlot, PointsThatAreNoNumbersBreakTheLine) {
  Plot p = OneLinePlot({}, {0, 2, 4, 6, 8}, {0.2, NAN, 0.4, 0.6, INFINITY});
  const auto c = Drawn(p);
  const auto curves = c.All(PlotOp::Polyline);
  ASSERT_GE(curves.size(), 1u);
  EXPECT_EQ(curves[0]->points, (std::vector<PlotPoint>{{240, 200}, {310, 150}, {380, -32600}}));
}

TEST(DisplayPlot, TextItemsNeverDrawnAreCentredOnTheirPlace) {
  PlotStore store;
  Plot p = store.MakeNewPlot(0);
  p.Texts.push_back(NewTextItem("Across", OrientationType::Horiz, 0, 1, 16, 1, 0));
  p.Texts.push_back(NewTextItem("Upwards", OrientationType::Vert, 0, 1, 16, 1, 0));
  const auto c = Drawn(p);
  // 16-pixel font: "Across" is 48 x 18, "Upwards" 56 long and 18 across.
  EXPECT_EQ(p.Texts[0].theRect, (TRect{200 - 25, 150 - 10, 175 + 50, 140 + 20}));
  EXPECT_EQ(c.FindText("Across")->points[0], (PlotPoint{175, 140}));
  EXPECT_EQ(p.Texts[1].theRect, (TRect{200 - 10, 150 - 29, 190 + 20, 121 + 58}));
  EXPECT_EQ(c.FindText("Upwards")->points[0], (PlotPoint{190, 179}));
  EXPECT_TRUE(c.FindText("Upwards")->font.vertical);
  // Drawn again, they stay where they are.
  const auto placed = p.Texts;
  Drawn(p);
  EXPECT_EQ(p.Texts, placed);
}

TEST(DisplayPlot, LegendsShowTheLineSampleAndSymbolInTheLineColour) {
  RecordingPlotCanvas measure;
  PlotStore store;
  Plot& p = testing::AddThreeLinePlot(store, measure);
  RecordingPlotCanvas c;
  DisplayPlot(p, c);
  int legends = 0;
  int previousRight = 0, previousTextEnd = 0;
  for (const PlotTextRec& t : p.Texts) {
    if (t.LegendPlotNo == 0) continue;
    ++legends;
    const PlotInfoRec& line = p.Lines[static_cast<std::size_t>(t.LegendPlotNo - 1)].Info;
    EXPECT_EQ(t.theRect.Top, 30);  // one row above the plot area
    EXPECT_GT(t.theRect.Left, previousRight);
    previousRight = t.theRect.Right;
    const int m = (t.theRect.Top + t.theRect.Bottom) / 2;
    const PlotPoint from{t.theRect.Left - 24, m}, to{t.theRect.Left - 2, m};
    bool sample = false;
    for (const auto* d : c.All(PlotOp::Line))
      if (d->points[0] == from && d->points[1] == to) {
        sample = true;
        EXPECT_EQ(d->pen, LineStylePen(CurvePenCode(line.LineNo), line.ColorNo, 1));
      }
    EXPECT_TRUE(sample) << t.theText.Text();
    // The sample stands clear of the text of the legend before it.
    EXPECT_GT(from.x, previousTextEnd + 10) << t.theText.Text();
    previousTextEnd = t.theRect.Right;
    // The symbol (filled, with a white halo) centred 14 pixels left of the text.
    bool symbol = false;
    for (const auto& d : c.ops)
      if ((d.op == PlotOp::Ellipse && d.rect == TRect{from.x + 10 - 3, m - 3, from.x + 10 + 3, m + 3}) ||
          (d.op == PlotOp::Polygon && d.brush == PlotColor(line.ColorNo) &&
           std::any_of(d.points.begin(), d.points.end(), [&](PlotPoint q) { return q.y == m - 3; }) &&
           d.points[0].x >= from.x + 7 && d.points[0].x <= from.x + 13))
        symbol = true;
    EXPECT_TRUE(symbol) << t.theText.Text();
  }
  EXPECT_EQ(legends, 3);
}

TEST(DisplayPlot, PrintingMovesACopyOntoThePage) {
  Plot p = OneLinePlot();
  p.Texts.push_back(NewTextItem("Title", OrientationType::Horiz, 0, 1, 16, 1, 0));
  RecordingPlotCanvas c;
  const TRect box = DisplayPlot(p, c).box;  // the screen paint that gives the bounding box
  const Plot screen = p;
  const PlotPaint paint{PlotPaintTarget::Printer, 5, {4250, 300, 600, box}, true};
  RecordingPlotCanvas printer;
  const PlotDrawn printed = DisplayPlot(p, printer, paint);
  EXPECT_EQ(printed.scale, 5);
  const int centre = (4250 - 600 - (box.Right - box.Left) * 5) / 2;
  EXPECT_EQ(printed.centerX, centre);
  EXPECT_EQ(p, screen);  // the plot keeps its window coordinates and texts
  const TRect area{(100 - box.Left) * 5 + 300 + centre, (50 - box.Top) * 5 + 600,
                   (450 - box.Left) * 5 + 300 + centre, (300 - box.Top) * 5 + 600};
  EXPECT_EQ(printer.ops[0].rect, area);
  EXPECT_EQ(printer.FindText("Title")->font.size, 80);
  EXPECT_EQ(printer.FindText("Title")->points[0].x,
            (screen.Texts[0].theRect.Left - box.Left) * 5 + 300 + centre);
  // Ticks and pens grow with the scale.
  EXPECT_EQ(printer.CountLines({area.Left, area.Bottom - 100}, {area.Left + 20, area.Bottom - 100}), 0);
  EXPECT_GE(printer.CountLines({area.Left, area.Bottom}, {area.Left + 20, area.Bottom}), 1);

  // Wider than the printable width: printed smaller, to fit.
  const PlotPaint narrow{PlotPaintTarget::Printer, 20, {4250, 300, 600, box}, true};
  const PlotDrawn fitted = DisplayPlot(p, printer, narrow);
  EXPECT_DOUBLE_EQ(fitted.scale, 3650.0 / (box.Right - box.Left));
  EXPECT_EQ(fitted.centerX, 0);
}

// The record holds what the file holds. Where an older version kept the
// state of its last paint and of its gestures, the bytes stay as they were
// read, whatever is drawn and however.
TEST(DisplayPlot, APaintLeavesTheSavedRecordAsItWas) {
  Plot p = OneLinePlot();
  p.Lines[0].Info.DoSpline = 1;
  p.Lines.push_back(OneLinePlot().Lines[0]);
  p.Texts.push_back(NewTextItem("Title", OrientationType::Horiz, 0, 1, 16, 1, 0));
  p.Texts.push_back(NewTextItem("Second", OrientationType::Horiz, 2, 1, 12, 0, 0));
  RecordingPlotCanvas c;
  const TRect box = DisplayPlot(p, c).box;  // places the texts
  testing::FillCarriedPlotFields(p.Info);
  p.Info.PlotClipRect = p.Info.ReSizeRect = {9, 9, 9, 9};  // even rectangles that miss the area
  const Plot read = p;
  const PlotPaint paints[] = {
      {},
      kClipboard,
      {PlotPaintTarget::Printer, 4.5, {3825, 300, 400, box}, true},
  };
  for (const PlotPaint& paint : paints) {
    c.Clear();
    DisplayPlot(p, c, paint);
    EXPECT_EQ(p, read) << static_cast<int>(paint.target);
  }
}

TEST(SymbolShapes, HalosAndFillsOfTheSixteenSymbols) {
  struct Case {
    int n;
    PlotOp shape;
    int shapes;        // with the halo
    PlotRgb lastFill;  // of the symbol itself
  };
  const PlotRgb red = PlotColor(2);
  const Case cases[] = {
      {1, PlotOp::Ellipse, 1, kWhite}, {2, PlotOp::Polygon, 1, kWhite}, {7, PlotOp::Polygon, 1, kWhite},
      {8, PlotOp::Ellipse, 2, red},    {9, PlotOp::Polygon, 2, red},    {10, PlotOp::Polygon, 2, red},
      {11, PlotOp::Polygon, 1, red},   {12, PlotOp::Polygon, 2, red},   {13, PlotOp::Polygon, 1, red},
      {14, PlotOp::Polygon, 1, red},   {16, PlotOp::Ellipse, 1, kWhite}, {24, PlotOp::Polygon, 2, red},
  };
  for (const Case& k : cases) {
    RecordingPlotCanvas c;
    DrawSymbol(c, 50, 60, k.n, 2, 1);
    const auto shapes = c.All(k.shape);
    ASSERT_EQ(static_cast<int>(shapes.size()), k.shapes) << k.n;
    EXPECT_EQ(shapes.back()->brush, k.lastFill) << k.n;
    EXPECT_EQ(shapes.back()->pen.colour, red) << k.n;
    if (k.shapes == 2) {
      EXPECT_EQ(shapes[0]->brush, kWhite) << k.n;
      EXPECT_EQ(shapes[0]->pen.colour, kWhite) << k.n;
    }
  }
  RecordingPlotCanvas square;
  DrawSymbol(square, 50, 60, 2, 0, 1);
  EXPECT_EQ(square.ops[0].points,
            (std::vector<PlotPoint>{{47, 57}, {53, 57}, {53, 63}, {47, 63}, {47, 57}}));
  RecordingPlotCanvas diamond;
  DrawSymbol(diamond, 50, 60, 14, 0, 1);
  EXPECT_EQ(diamond.CountLines({51, 63}, {54, 60}), 1);
  EXPECT_EQ(diamond.All(PlotOp::Line)[0]->pen.colour, kWhite);
  RecordingPlotCanvas cross;
  DrawSymbol(cross, 50, 60, 15, 0, 1);
  EXPECT_EQ(cross.CountLines({47, 57}, {53, 63}) + cross.CountLines({53, 57}, {47, 63}), 2);
  RecordingPlotCanvas none;
  DrawSymbol(none, 50, 60, 0, 0, 1);
  EXPECT_TRUE(none.ops.empty());
}

TEST(PlotStyle, PenCodesColoursAndFonts) {
  struct Case {
    int code;
    double scale;
    PenStyle style;
    int width;
  };
  const Case pens[] = {
      {1, 1, PenStyle::Solid, 1},   {2, 1, PenStyle::Dot, 1},      {3, 1, PenStyle::Solid, 2},
      {4, 1, PenStyle::Dash, 1},    {5, 1, PenStyle::DashDot, 1},  {6, 5, PenStyle::Solid, 1},
      {7, 1, PenStyle::DashDotDot, 1}, {1, 5, PenStyle::Solid, 4}, {3, 5, PenStyle::Solid, 5},
      {3, 1.9, PenStyle::Solid, 3},
  };
  for (const Case& k : pens) {
    const PlotPen pen = LineStylePen(k.code, 3, k.scale);
    EXPECT_EQ(pen.style, k.style) << k.code;
    EXPECT_EQ(pen.width, k.width) << k.code << " at " << k.scale;
    EXPECT_EQ(pen.colour, (PlotRgb{0, 128, 0}));
  }
  EXPECT_EQ(LineStylePen(0, 0, 1, PenStyle::Dash).style, PenStyle::Dash);
  EXPECT_EQ(PlotColor(15), PlotColor(6));
  EXPECT_EQ(PlotColor(16), kBlack);
  EXPECT_EQ(PlotColor(-1), kBlack);
  const int curve[] = {1, 1, 3, 2, 4};
  for (int lineNo = 0; lineNo <= 4; ++lineNo) EXPECT_EQ(CurvePenCode(lineNo), curve[lineNo]);

  const PlotFont symbolSet = MakePlotFont(1, 12, 1, OrientationType::Horiz, 2, 8);
  EXPECT_EQ(symbolSet.face, PlotFace::Symbol);
  EXPECT_FALSE(symbolSet.bold || symbolSet.italic || symbolSet.underline);
  const PlotFont f = MakePlotFont(3, 12, 2.5, OrientationType::Vert, 2, 7);
  EXPECT_EQ(f.face, PlotFace::Default);
  EXPECT_TRUE(f.fixedPitch && f.bold && f.italic && f.underline && f.vertical);
  EXPECT_EQ(f.size, 30);
  EXPECT_EQ(f.colour, (PlotRgb{255, 0, 0}));
  EXPECT_EQ(MakePlotFont(2, 12, 1, OrientationType::Horiz, 0, 0).face, PlotFace::Times);
  EXPECT_EQ(MakePlotFont(6, -4, 1, OrientationType::Horiz, 0, 0).size, 1);
}

}  // namespace
}  // namespace solmon
