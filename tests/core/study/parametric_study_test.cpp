/*
 * Tests the parametric study. Study prepares the current sheets and turns one sheet row into a
 * ParametricRequest. RunParametricStudy runs one calculation for each evenly spaced value of that
 * row and collects each point's yearly solar fraction and life-cycle savings. ParametricLines
 * turns a completed result into at most two plot lines. The tests check that each point equals a
 * plain run and that the project keeps its parameters and tables. They also check how cancelling,
 * a No to the fluid question, or a stopped run leave the project, and which rows, bounds and point
 * counts can be studied.
 */
#include "core/study/parametric_study.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/rows/flat_plate.h"
#include "core/model/rows/water_storage.h"
#include "core/model/sheet_model.h"
#include "support/calc_fixture.h"

namespace solmon {
namespace {

using testing::RecordingPrompts;
using testing::SampleProject;

using rows::flat_plate::kPanelArea;
using rows::flat_plate::kSpecificHeat;
using rows::water_storage::kBuildingUA;
using rows::water_storage::kFuel;
using rows::water_storage::kStorageVolume;

// A study of a row of the sample's collector (sheet 2) or system (sheet 1).
ParametricRequest Study(ProjectState& s, int sheet, int row, double first, double last,
                        int points) {
  // The sheets are prepared before the SheetModel is built, so the studied row is read from the
  // current sheets.
  PrepareCurrentSheets(s);
  return {StudiedRowOf(SheetModel(s, sheet), row), first, last, points};
}

// The year's solar fraction of a plain run with `row` set to v.
double SolarFractionAt(ProjectState s, int sheet, int row, double v) {
  s.SetParamValue(sheet, s.SheetKind[sheet], row, v);
  RecordingPrompts prompts;
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  return s.Results.MonthlyResults[kYearRecord][5];
}

TEST(ParametricStudy, SolarFractionRisesWithAreaAndTheProjectKeepsItsParameters) {
  ProjectState s = SampleProject(0);
  s.SheetKind[3] = 1;
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  // Five points of panel area, from 1 to 5 m^2.
  const ParametricRequest request = Study(s, 2, kPanelArea, 1, 5, 5);
  EXPECT_EQ(request.row.caption, "Collector panel area [m^2]");
  // Copies taken before the study, to compare with afterwards.
  const auto block = s.ParamBlock;
  const auto tables = s.MonthlyTables;
  const ParametricResult r = RunParametricStudy(s, request, prompts);
  ASSERT_EQ(r.outcome, StudyOutcome::Completed);
  EXPECT_EQ(r.X, (std::vector<double>{1, 2, 3, 4, 5}));
  ASSERT_EQ(r.SolarFraction.size(), 5u);
  ASSERT_EQ(r.Savings.size(), 5u);
  for (std::size_t i = 1; i < r.X.size(); ++i)
    EXPECT_GT(r.SolarFraction[i], r.SolarFraction[i - 1]);
  // Each point is the run with the row at that value, bit for bit.
  for (std::size_t i = 0; i < r.X.size(); ++i)
    EXPECT_EQ(r.SolarFraction[i], SolarFractionAt(s, 2, kPanelArea, r.X[i])) << i;

  // The parameters are as before; the store holds the last point, so the
  // results are not the project's.
  EXPECT_EQ(s.ParamBlock, block);
  EXPECT_EQ(s.MonthlyTables, tables);
  // After the study the results and economics hold the last point's figures, and ResultsValid is
  // false.
  EXPECT_EQ(s.Results.MonthlyResults[kYearRecord][5], r.SolarFraction.back());
  EXPECT_EQ(s.Economics.LifeCycleSavings, r.Savings.back());
  EXPECT_FALSE(s.ResultsValid);
}

TEST(ParametricStudy, PointsSpreadEvenlyAndTheLinesFollowThem) {
  struct Case {
    int points, xIntervals;
  };
  // Each pair is a point count and the expected x ticks. The ticks follow small counts (1 for 2
  // points, 9 for 10), and 11 and 250 points both expect 5.
  for (const Case c : {Case{2, 1}, Case{10, 9}, Case{11, 5}, Case{250, 5}}) {
    ProjectState s = SampleProject(0);
    s.SheetKind[3] = 1;
    const ParametricRequest request = Study(s, 2, kPanelArea, 2, 20, c.points);
    RecordingPrompts prompts;
    const ParametricResult r = RunParametricStudy(s, request, prompts);
    ASSERT_EQ(r.outcome, StudyOutcome::Completed);
    ASSERT_EQ(static_cast<int>(r.X.size()), c.points);
    EXPECT_EQ(r.X.front(), 2);
    // X[i] = 2 + 18 / (points - 1) * i; with 10 points, for example, the step is 2.
    for (int i = 0; i < c.points; ++i) EXPECT_EQ(r.X[i], 2 + 18.0 / (c.points - 1) * i);

    // The first flag ticks the solar fraction and the second the savings, so two lines come back.
    const auto lines = ParametricLines(r, request, {true, true, false});
    ASSERT_EQ(lines.size(), 2u) << c.points;
    for (int p = 1; p <= 2; ++p) {
      const PlotInfoRec& l = lines[p - 1].Info;
      EXPECT_EQ(l.PlotNo, p);
      EXPECT_EQ(l.NPts, c.points);
      // XYDataSize is 8 times one more than the number of points: 88 for 10 points.
      EXPECT_EQ(l.XYDataSize, (c.points + 1) * 8);
      EXPECT_EQ(l.LastRun, c.points);
      EXPECT_EQ(l.MajorTicks[1], c.xIntervals);
      EXPECT_EQ(l.MajorTicks[2], 5);
      EXPECT_EQ(l.MinV[1].Value(), 2);
      EXPECT_EQ(l.MaxV[1].Value(), 20);
      // Only the first line draws grid lines. Colors count from 0 here, while the monthly plot's
      // count from 1.
      EXPECT_EQ(l.GridLines[1], p == 1);
      EXPECT_EQ(l.GridLines[2], p == 1);
      EXPECT_EQ(l.SymbolNo, p);
      EXPECT_EQ(l.ColorNo, p - 1);
      EXPECT_EQ(l.LineNo, 1);
      EXPECT_TRUE(l.DoYScale);
      EXPECT_EQ(l.PlotType, PlotTypeInd::Lines);
      EXPECT_EQ(l.Form[1].Digits, 2);  // the row shows 2 decimals
      EXPECT_EQ(l.AxisName[1].Text(), "Collector panel area [m^2]");
      EXPECT_EQ(lines[p - 1].X, r.X);
    }
    EXPECT_EQ(lines[0].Y, r.SolarFraction);
    EXPECT_EQ(lines[1].Y, r.Savings);
    EXPECT_EQ(lines[0].Info.AxisName[2].Text(), "Solar Fraction");
    EXPECT_EQ(lines[1].Info.AxisName[2].Text(), "Life-Cycle Savings [$]");
    // The solar fraction axis is always 0..1 with 2 digits. The savings axis shows 0 digits and
    // its bounds enclose every saving.
    EXPECT_EQ(lines[0].Info.MinV[2].Value(), 0);
    EXPECT_EQ(lines[0].Info.MaxV[2].Value(), 1);
    EXPECT_EQ(lines[0].Info.Form[2].Digits, 2);
    EXPECT_EQ(lines[1].Info.Form[2].Digits, 0);
    const double lo = lines[1].Info.MinV[2].Value(), hi = lines[1].Info.MaxV[2].Value();
    for (double v : r.Savings) {
      EXPECT_LE(lo, v);
      EXPECT_GE(hi, v);
    }
  }
}

TEST(ParametricStudy, TheTickedLinesAndTheEconomicsDecideWhatIsPlotted) {
  ParametricResult r;
  r.outcome = StudyOutcome::Completed;
  r.X = {1, 2, 3};
  r.SolarFraction = {0.2, 0.3, 0.4};
  r.Savings = {-100, 50, 200};
  ParametricRequest request;
  request.first = 1;
  request.last = 3;
  request.points = 3;

  // Without economics, a selection of savings alone plots nothing, and ticking both plots only the
  // solar fraction.
  r.economics = false;  // the savings box has no effect
  EXPECT_TRUE(ParametricLines(r, request, {false, true, false}).empty());
  EXPECT_EQ(ParametricLines(r, request, {true, true, false}).size(), 1u);

  r.economics = true;
  const auto savingsOnly = ParametricLines(r, request, {false, true, true});
  ASSERT_EQ(savingsOnly.size(), 1u);
  const PlotInfoRec& l = savingsOnly[0].Info;
  // When the savings line stands alone it takes PlotNo 1 and the first line's grid, color and
  // symbol. Its y range is the data's own -100..200.
  EXPECT_EQ(l.PlotNo, 1);  // the first line: grid lines, black, symbol 1
  EXPECT_TRUE(l.GridLines[2]);
  EXPECT_EQ(l.ColorNo, 0);
  EXPECT_EQ(l.SymbolNo, 1);
  EXPECT_TRUE(l.DoSpline);
  EXPECT_EQ(l.MinV[2].Value(), -100);
  EXPECT_EQ(l.MaxV[2].Value(), 200);

  // A cancelled result plots nothing, whatever boxes are ticked.
  r.outcome = StudyOutcome::Cancelled;
  EXPECT_TRUE(ParametricLines(r, request, {true, true, false}).empty());
}

TEST(ParametricStudy, EqualSavingsGetADrawableRange) {
  struct Case {
    double savings, lo, hi;
  };
  // Equal savings widen by 10 % before rounding; zero keeps no range through
  // the rounding and the halving, and negative ones would come out reversed.
  for (const Case c :
       {Case{1000, 900, 1100}, Case{250, 220, 280}, Case{0, -5, 5}, Case{-100, -165, -45}}) {
    // As a worked case, 250 widens by 10 % to 225..275, which rounds outward to 220..280.
    ParametricResult r;
    r.outcome = StudyOutcome::Completed;
    r.economics = true;
    r.X = {1, 2};
    r.SolarFraction = {0.5, 0.5};
    r.Savings = {c.savings, c.savings};
    ParametricRequest request;
    request.first = 1;
    request.last = 2;
    request.points = 2;
    const auto lines = ParametricLines(r, request, {false, true, false});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].Info.MinV[2].Value(), c.lo) << c.savings;
    EXPECT_DOUBLE_EQ(lines[0].Info.MaxV[2].Value(), c.hi) << c.savings;
  }
}

TEST(ParametricStudy, TheFluidQuestionComesWithTheFirstPointOnly) {
  // Sample 1 is in English units, so a specific heat of 4.19 raises the fluid question once for
  // four points.
  ProjectState s = SampleProject(1);  // 4.19 Btu/lb-F is implausible for water
  s.SetParamValue(2, 1, kSpecificHeat, 4.19);
  RecordingPrompts prompts;
  const ParametricResult r = RunParametricStudy(s, Study(s, 2, kPanelArea, 10, 50, 4), prompts);
  EXPECT_EQ(r.outcome, StudyOutcome::Completed);
  EXPECT_EQ(prompts.questions.size(), 1u);

  // Studying the specific heat itself: the question is about the first point.
  prompts.questions.clear();
  // The study runs from 0.5 to 4 in three points, and the question quotes the first point's value,
  // 0.50.
  RunParametricStudy(s, Study(s, 2, kSpecificHeat, 0.5, 4, 3), prompts);
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_NE(prompts.questions[0].find("is  0.50 Btu/lb-F "), std::string::npos)
      << prompts.questions[0];
}

TEST(ParametricStudy, AStudyThatDoesNotCompleteLeavesEverythingAsItWas) {
  ProjectState s = SampleProject(1);
  s.SetParamValue(2, 1, kSpecificHeat, 4.19);
  s.SetParamValue(1, 2, rows::water_storage::kStoreExchanger, 1);
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  // same checks that the parameters, results and location match this copy and that the results are
  // still valid.
  const ProjectState before = s;
  const auto same = [&before](const ProjectState& after) {
    EXPECT_EQ(after.ParamBlock, before.ParamBlock);
    EXPECT_EQ(after.Results.MonthlyResults, before.Results.MonthlyResults);
    EXPECT_EQ(after.Location, before.Location);
    EXPECT_TRUE(after.ResultsValid);
  };

  prompts.answer = false;  // No to the fluid question
  // A No to the fluid question cancels the study before any point is run.
  ParametricResult r = RunParametricStudy(s, Study(s, 2, kPanelArea, 10, 50, 4), prompts);
  EXPECT_EQ(r.outcome, StudyOutcome::Cancelled);
  same(s);

  prompts.answer = true;  // the caller's Cancel after the third point
  std::vector<int> told;
  // The callback gets the points done and the total after each point. Returning false once three
  // are done cancels the study, and every point already run is discarded.
  r = RunParametricStudy(s, Study(s, 2, kPanelArea, 10, 50, 6), prompts,
                         [&told](int done, int total) {
                           EXPECT_EQ(total, 6);
                           told.push_back(done);
                           return done < 3;
                         });
  EXPECT_EQ(r.outcome, StudyOutcome::Cancelled);
  EXPECT_EQ(told, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(r.X.empty() && r.SolarFraction.empty());  // no point of it is kept
  same(s);
  // A single point is refused with invalid_argument, and the project is left as it was.
  EXPECT_THROW(RunParametricStudy(s, Study(s, 2, kPanelArea, 10, 50, 1), prompts),
               std::invalid_argument);
  same(s);

  // A flow of 0 passes the row's rule but stops the run of a system with a
  // heat exchanger: the study stops with the run's message.
  prompts.messages.clear();
  // The first point has a flow of 0, which stops the run with heat exchanger 1 set above.
  r = RunParametricStudy(s, Study(s, 2, rows::flat_plate::kFlow, 0, 0.05, 4), prompts);
  EXPECT_EQ(r.outcome, StudyOutcome::Stopped);
  EXPECT_EQ(
      r.message,
      "Calculation stopped: \"Collector flowrate/area\" of the collector sheet must be above 0.");
  // A stopped result plots nothing, and its message reaches the prompts once.
  EXPECT_TRUE(ParametricLines(r, {}, {}).empty());
  ASSERT_EQ(prompts.messages.size(), 1u);
  same(s);
}

TEST(ParametricStudy, ACalculationMessageIsToldOncePerStudy) {
  ProjectState s = SampleProject(0);
  // A storage volume of 1000 makes every run raise one message; the study of 20 points must still
  // show it only once.
  s.SetParamValue(1, 2, kStorageVolume,
                  1000);  // out of range: every month is skipped, with a message
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  ASSERT_EQ(prompts.messages.size(), 1u) << "the sample no longer raises the storage message";
  prompts.messages.clear();
  EXPECT_EQ(RunParametricStudy(s, Study(s, 2, kPanelArea, 1, 5, 20), prompts).outcome,
            StudyOutcome::Completed);
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST(ParametricStudy, ARowOfMonthlyValuesIsStudiedWithPlainValuesAndKeepsItsTable) {
  ProjectState s = SampleProject(0);
  s.SetParamValue(1, 2, kBuildingUA, -993);  // "Building UA" from monthly table 3
  ValueTable t{};
  t[0] = DoubleToReal6(1203);
  for (int m = 1; m <= 12; ++m) t[m] = DoubleToReal6(200 + 20 * m);
  s.MonthlyTables[3] = t;
  RecordingPrompts prompts;
  // Points 100, 200, 300 and 400 are plain values in place of the table reference. Index 2 (300)
  // must equal a plain run at 300, and afterwards the row still holds -993 with table 3 unchanged.
  const ParametricResult r = RunParametricStudy(s, Study(s, 1, kBuildingUA, 100, 400, 4), prompts);
  ASSERT_EQ(r.outcome, StudyOutcome::Completed);
  // A larger load: a smaller solar fraction at each point.
  for (std::size_t i = 1; i < r.X.size(); ++i)
    EXPECT_LT(r.SolarFraction[i], r.SolarFraction[i - 1]);
  ProjectState plain = SampleProject(0);
  EXPECT_EQ(r.SolarFraction[2], SolarFractionAt(plain, 1, kBuildingUA, 300));
  EXPECT_EQ(s.ParamValue(1, 2, kBuildingUA), -993);
  EXPECT_EQ(s.MonthlyTables[3], t);
}

TEST(ParametricStudy, RowsAndBoundsThatCannotBeStudied) {
  ProjectState s = SampleProject(0);
  s.SheetKind[3] = 1;
  PrepareCurrentSheets(s);
  // An empty string from StudyRowProblem means the row can be studied. Row 1 is refused as the
  // location, kFuel as a choice, and 99 as out of range.
  const SheetModel system(s, 1), collector(s, 2);
  EXPECT_EQ(StudyRowProblem(collector, kPanelArea), "");
  EXPECT_NE(StudyRowProblem(system, 1).find("is the location"), std::string::npos);
  EXPECT_NE(StudyRowProblem(system, kFuel).find("is a choice"), std::string::npos);
  EXPECT_NE(StudyRowProblem(collector, 99).find("has rows 1 to"), std::string::npos);

  // The row's own message, with its bounds in its display form.
  EXPECT_EQ(StudyBoundProblem(StudiedRowOf(system, rows::water_storage::kEfficiency), 100.6, 0),
            "This parameter must be >= 0.00 and <= 100.00");
  EXPECT_EQ(StudyBoundProblem(StudiedRowOf(collector, kPanelArea), -1, 0),
            "This parameter value must >= 0.");
  EXPECT_EQ(StudyBoundProblem(StudiedRowOf(collector, kPanelArea), 1e40, 0),
            "This value is too large to be stored.");
  EXPECT_EQ(StudyBoundProblem(StudiedRowOf(collector, kPanelArea), 3.5, 0), "");
  // StudyPointsAllowed accepts 2 to 250 points.
  EXPECT_TRUE(StudyPointsAllowed(2));
  EXPECT_TRUE(StudyPointsAllowed(250));
  EXPECT_FALSE(StudyPointsAllowed(1));
  EXPECT_FALSE(StudyPointsAllowed(251));
}

TEST(ParametricStudy, TheCaptionCarriesTheUnitsWhenTheRowHasThem) {
  // StudyCaption trims the blanks around the caption. It adds units in brackets only when UnitText
  // is set, taking the first unit text for 0 and the second for 1.
  SheetRow r;
  r.Caption = "Number of collector panels";
  EXPECT_EQ(StudyCaption(r, 0), "Number of collector panels");
  r.Caption = "     Daily hot water usage ";
  r.UnitText = {"liters", "gallons", 1, 0};
  EXPECT_EQ(StudyCaption(r, 0), "Daily hot water usage [liters]");
  EXPECT_EQ(StudyCaption(r, 1), "Daily hot water usage [gallons]");
}

}  // namespace
}  // namespace solmon
