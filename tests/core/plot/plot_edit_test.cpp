// The plot dialogs' effect on a plot: the axes the boxes show, unchanged
// boxes changing nothing, the axis line rule, refused boxes, intervals,
// deleting a line with its legend, and the text item's boxes.

#include "core/plot/plot_edit.h"

#include <gtest/gtest.h>

#include <random>

#include "support/plot_fixtures.h"
#include "support/plot_recorder.h"
#include "support/study_fixtures.h"

namespace solmon {
namespace {

using testing::AddThreeLinePlot;
using testing::RecordingPlotCanvas;

class PlotEditTest : public ::testing::Test {
 protected:
  PlotEditTest() : plot(AddThreeLinePlot(store, canvas, 12)) {}
  // The boxes as the dialog opens them with line `entry` selected.
  ModifyPlotBoxes Opened(int entry) {
    PlotLineEntries(plot);
    return ModifyPlotBoxesOf(plot, entry);
  }
  static double Min(const PlotLine& l, int axis) { return l.Info.MinV[axis].Value(); }
  static double Max(const PlotLine& l, int axis) { return l.Info.MaxV[axis].Value(); }
  RecordingPlotCanvas canvas;
  PlotStore store;
  Plot& plot;
};

TEST_F(PlotEditTest, EntriesNameEachLineAndNumberThem) {
  plot.Lines[2].Info.PlotNo = 9;
  const auto entries = PlotLineEntries(plot);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1], "2. Auxiliary [GJ] vs. Collector area [m2]");
  EXPECT_EQ(plot.Lines[2].Info.PlotNo, 3);
}

TEST_F(PlotEditTest, TheBoxesShowTheAxisInItsFormatAndTheIntervalWithOneDigitMore) {
  const AxisBoxes x = AxisBoxesOf(plot.Lines[0].Info, 1);  // 0..60 in 6 intervals, F1
  EXPECT_EQ(x.min, "0.0");
  EXPECT_EQ(x.max, "60.0");
  EXPECT_EQ(x.interval, "10.00");
  plot.Lines[0].Info.MajorTicks[1] = 0;
  EXPECT_EQ(AxisBoxesOf(plot.Lines[0].Info, 1).interval, "60.00");  // no ticks: the whole range
}

// The dialog opens on the last line; its boxes show the X axis that is
// drawn (the first line's) and the Y axis of the axis line.
TEST(ModifyPlotBoxes, ShowTheAxesThePlotDrawsWith) {
  RecordingPlotCanvas measure;
  PlotStore store;
  Plot& study = testing::AddParametricPlot(store, measure);
  ASSERT_EQ(study.Lines.size(), 2u);
  const ModifyPlotBoxes last = ModifyPlotBoxesOf(study, 1);
  EXPECT_TRUE(last.x.grid);  // the solar fraction's grid, not the savings line's
  EXPECT_EQ(last.y.min, AxisBoundText(-2000, {DecStyle::FixedDecimal, 0}));  // the savings scale
  EXPECT_FALSE(last.y.grid);
  EXPECT_EQ(last.look.colorNo, 1);
  const ModifyPlotBoxes first = ModifyPlotBoxesOf(study, 0);
  EXPECT_EQ(first.y.max, "1.00");
  EXPECT_TRUE(first.y.grid);

  // A change of the X axis while the second line is selected goes to the
  // drawn axis and to the second line's points, the rest of each stays.
  ModifyPlotBoxes typed = last;
  typed.x.max = "6.0";
  ASSERT_TRUE(ApplyModifyPlot(study, last, typed).ok());
  EXPECT_EQ(study.Lines[0].Info.MaxV[1].Value(), 6);
  EXPECT_EQ(study.Lines[1].Info.MaxV[1].Value(), 6);
  EXPECT_EQ(study.Lines[0].Info.MinV[1].Value(), 1.25);  // shown as "1.2" or "1.3": kept
  EXPECT_TRUE(study.Lines[0].Info.GridLines[1]);
  EXPECT_FALSE(study.Lines[1].Info.GridLines[1]);
}

// OK on the boxes as they were opened leaves the plot byte for byte as it
// was, whichever line is selected: a plot of a study, a monthly plot, and
// plots read from files (fields no box shows exactly, Booleans stored as 2).
TEST(ModifyPlotBoxes, OkOnUnchangedBoxesChangesNothing) {
  RecordingPlotCanvas measure;
  PlotStore store;
  std::vector<Plot> plots{testing::AddParametricPlot(store, measure),
                          testing::AddMonthlyPlot(store, measure),
                          testing::AddThreeLinePlot(store, measure, 12)};
  std::mt19937 rng(5);
  for (int i = 0; i < 20; ++i) plots.push_back(testing::RandomValidPlot(rng));
  for (auto& h : testing::HostilePlots()) plots.push_back(h.plot);
  Plot& loaded = plots[3];
  loaded.Lines[0].Info.DoSpline = 2;
  loaded.Lines[0].Info.GridLines[1] = 2;
  loaded.Info.AxisSizeNo[2] = 120;  // no size a dialog accepts
  for (std::size_t k = 0; k < plots.size(); ++k) {
    Plot& p = plots[k];
    PlotLineEntries(p);
    for (int entry = 0; entry < static_cast<int>(p.Lines.size()); ++entry) {
      const auto before = testing::PlotFileBytes(p);
      const ModifyPlotBoxes shown = ModifyPlotBoxesOf(p, entry);
      EXPECT_TRUE(ApplyModifyPlot(p, shown, shown).ok()) << k << " entry " << entry;
      EXPECT_EQ(testing::PlotFileBytes(p), before) << k << " entry " << entry;
    }
  }
}

// The second line's entry moves the drawn X axis (the first line's) too; the
// first line's entry changes only the first line, and a third line's entry
// puts the axes on the first line but the look on the third.
TEST_F(PlotEditTest, TheAxisLineRule) {
  ModifyPlotBoxes b = Opened(1);
  b.x.max = "120";
  ASSERT_TRUE(ApplyModifyPlot(plot, b).ok());
  EXPECT_EQ(Max(plot.Lines[1], 1), 120);
  EXPECT_EQ(Max(plot.Lines[0], 1), 120);

  b = Opened(0);
  b.x.max = "90";
  ASSERT_TRUE(ApplyModifyPlot(plot, b).ok());
  EXPECT_EQ(Max(plot.Lines[0], 1), 90);
  EXPECT_EQ(Max(plot.Lines[1], 1), 120);

  b = Opened(2);
  b.y.min = "-1";
  b.look = {3, 7, 12, false};
  ASSERT_TRUE(ApplyModifyPlot(plot, b).ok());
  EXPECT_EQ(Min(plot.Lines[0], 2), -1);
  EXPECT_EQ(Min(plot.Lines[2], 2), 0);
  EXPECT_EQ(plot.Lines[2].Info.LineNo, 3);
  EXPECT_EQ(plot.Lines[2].Info.SymbolNo, 7);
  EXPECT_EQ(plot.Lines[2].Info.ColorNo, 12);
  EXPECT_FALSE(plot.Lines[2].Info.DoSpline);
  EXPECT_EQ(plot.Lines[0].Info.SymbolNo, 8);  // the first line keeps its look
}

TEST_F(PlotEditTest, ARefusedBoxChangesNothing) {
  struct Case {
    const char* what;
    void (*change)(ModifyPlotBoxes&);
    PlotBox box;
    bool explained;
  };
  const Case cases[] = {
      {"size not a whole number", [](ModifyPlotBoxes& b) { b.sizeX = "12.5"; }, PlotBox::SizeX, false},
      {"size below 6", [](ModifyPlotBoxes& b) { b.sizeY = "5"; }, PlotBox::SizeY, false},
      {"minimum not a number", [](ModifyPlotBoxes& b) { b.x.min = "abc"; }, PlotBox::MinX, false},
      {"maximum not above the minimum", [](ModifyPlotBoxes& b) { b.y.max = "0"; }, PlotBox::MaxY, true},
      {"log axis from 0", [](ModifyPlotBoxes& b) { b.x.log = true; }, PlotBox::MinX, true},
      {"log axis to below 0", [](ModifyPlotBoxes& b) { b.y.log = true, b.y.min = "-5", b.y.max = "-1"; },
       PlotBox::MinY, true},
      {"a number too large to draw", [](ModifyPlotBoxes& b) { b.x.max = "1e999"; }, PlotBox::MaxX, false},
  };
  for (const Case& c : cases) {
    const Plot before = plot;
    ModifyPlotBoxes b = Opened(0);
    b.x.max = "75";  // accepted by itself: must not be applied either
    c.change(b);
    const BoxProblem p = ApplyModifyPlot(plot, b);
    EXPECT_EQ(p.box, c.box) << c.what;
    EXPECT_EQ(!p.why.empty(), c.explained) << c.what;
    EXPECT_EQ(plot, before) << c.what;
  }
}

TEST_F(PlotEditTest, IntervalsBecomeMajorTicksThatCanBeDrawn) {
  const std::pair<const char*, int> cases[] = {
      {"15", 4}, {"0", 5}, {"x", 5}, {"1e-9", 5}, {"-20", 3}, {"1e-6", kMaxMajorTicks}, {"1000", 1}};
  for (const auto& [interval, ticks] : cases) {
    ModifyPlotBoxes b = Opened(0);
    b.x.interval = interval;
    ASSERT_TRUE(ApplyModifyPlot(plot, b).ok()) << interval;
    EXPECT_EQ(plot.Lines[0].Info.MajorTicks[1], ticks) << interval;
  }
}

TEST_F(PlotEditTest, DeletingALineTakesItsLegendAndRenumbersTheRest) {
  ASSERT_EQ(plot.Texts.size(), 5u);  // two titles and three legends
  ASSERT_TRUE(DeletePlotLine(plot, 0));
  ASSERT_EQ(plot.Lines.size(), 2u);
  EXPECT_EQ(plot.Lines[0].Info.AxisName[2].Text(), "Auxiliary [GJ]");  // the drawn axes now
  EXPECT_EQ(plot.Lines[0].Info.PlotNo, 1);
  ASSERT_EQ(plot.Texts.size(), 4u);
  EXPECT_EQ(plot.Texts[2].theText.Text(), "Auxiliary [GJ]");
  EXPECT_EQ(plot.Texts[2].LegendPlotNo, 1);
  EXPECT_EQ(plot.Texts[3].LegendPlotNo, 2);
  ASSERT_TRUE(DeletePlotLine(plot, 1));
  const Plot last = plot;
  EXPECT_FALSE(DeletePlotLine(plot, 0));  // the only line: the plot goes, not the line
  EXPECT_EQ(plot, last);
}

TEST_F(PlotEditTest, TextItemBoxes) {
  PlotTextRec& item = plot.Texts[0];
  item.StyleNo = 8;  // the symbol set shows no style box
  TextBoxes b = TextBoxesOf(item);
  EXPECT_FALSE(b.bold || b.italic || b.underline);
  EXPECT_EQ(b.size, "16");
  b.bold = b.underline = true;
  b.vertical = true;
  b.fontNo = 3;
  b.text = std::string(90, 'a');
  for (const char* refused : {"5", "100", "12.0", "", "x"}) {
    b.size = refused;
    EXPECT_FALSE(ApplyTextBoxes(item, b)) << refused;
    EXPECT_EQ(item.SizeNo, 16) << refused;
  }
  for (const char* accepted : {"6", "99", " 20 "}) {
    b.size = accepted;
    EXPECT_TRUE(ApplyTextBoxes(item, b)) << accepted;
  }
  EXPECT_EQ(item.SizeNo, 20);
  EXPECT_EQ(item.StyleNo, 5);
  EXPECT_EQ(item.Orientation, OrientationType::Vert);
  EXPECT_EQ(item.FontNo, 3);
  EXPECT_EQ(item.theText.Text().size(), 80u);
  const TextBoxes back = TextBoxesOf(item);
  EXPECT_TRUE(back.bold && back.underline && !back.italic);
}

}  // namespace
}  // namespace solmon
