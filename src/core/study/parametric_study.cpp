/*
 * Runs a parametric study: one numeric sheet row is held at n evenly spaced values, and the
 * calculation runs at each. Each run records the year's solar fraction and, with economics on, the
 * life-cycle savings. RestoreUnlessKept snapshots results, economics, location and validity, and
 * puts them back if the study stops, is cancelled or throws. A completed study keeps its last run
 * and invalidates the results. StudyPrompts shows each distinct calculation message only once. The
 * problem helpers check row, bounds and point count beforehand. ParametricTableText and
 * ParametricLines turn a completed result into tab-separated text and plot lines.
 */
#include "core/study/parametric_study.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>

#include "core/model/numbers.h"
#include "core/model/project_rules.h"
#include "core/model/validation.h"
#include "core/plot/plot_axes.h"
#include "core/report/multi_location_file.h"

namespace solmon {

namespace {

// Each distinct calculation message once per study, not once per point.
class StudyPrompts : public UserPrompts {
 public:
  // Holds a reference, so the wrapped prompts must outlive this object.
  explicit StudyPrompts(UserPrompts& inner) : inner_(inner) {}
  MessageButton ShowMessageBox(const std::string& text, int kind, bool beep) override {
    return inner_.ShowMessageBox(text, kind, beep);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    return inner_.AskYesNo(caption, text);
  }
  // insert reports false for text already in the set, so a repeated message is not passed on while
  // this wrapper lives.
  void CalculationMessage(const std::string& text) override {
    if (told_.insert(text).second) inner_.CalculationMessage(text);
  }

 private:
  UserPrompts& inner_;
  std::set<std::string> told_;
};

// Puts the results, the location and their status back unless the study
// completes.
class RestoreUnlessKept {
 public:
  // The copies are taken here, before the first run changes the state.
  explicit RestoreUnlessKept(ProjectState& s)
      : s_(s),
        results_(s.Results),
        economics_(s.Economics),
        location_(s.Location),
        valid_(s.ResultsValid) {}
  // Runs on every exit from the study, including an early return or an exception from
  // RunCalculation.
  ~RestoreUnlessKept() {
    if (kept_) return;
    s_.Results = results_;
    s_.Economics = economics_;
    s_.Location = location_;
    s_.ResultsValid = valid_;
  }
  // Copying is deleted so only one snapshot can write the state back.
  RestoreUnlessKept(const RestoreUnlessKept&) = delete;
  RestoreUnlessKept& operator=(const RestoreUnlessKept&) = delete;
  void Keep() { kept_ = true; }

 private:
  ProjectState& s_;
  ThermalResults results_;
  EconomicsResults economics_;
  CurrentLocation location_;
  bool valid_;
  bool kept_ = false;
};

// The year's solar fraction: field 4 for the passive kinds, field 5 otherwise.
int SolarFractionField(int systemKind) {
  return systemKind == 4 || systemKind == 5 ? 4 : 5;
}

// A range every axis can draw: equal savings of 0 keep (0, 0) through the
// rounding and the halving, and equal negative savings come out reversed.
void MakeDrawable(long double& min, long double& max) {
  // Equal bounds widen by 5 each way: (0, 0) becomes (-5, 5); reversed bounds such as (-3, -8) are
  // swapped first.
  if (min > max) std::swap(min, max);
  if (min == max) {
    min -= 5;
    max += 5;
  }
}

PlotLine StudyLine(int p, const ParametricRequest& request, const std::vector<double>& x,
                   const std::vector<double>& y, bool savings, bool spline) {
  const int n = static_cast<int>(x.size());
  PlotLine line;
  PlotInfoRec& l = line.Info;
  l.PlotNo = static_cast<std::int16_t>(p);
  l.NPts = static_cast<std::int16_t>(n);
  l.DoYScale = 1;
  l.XYDataSize = (n + 1) * 8;
  line.X = x;
  line.Y = y;
  l.PlotType = PlotTypeInd::Lines;
  l.DoSpline = spline;
  // Up to ten points, one X interval per gap between points (6 points give 5 intervals); more
  // points use 5.
  l.MajorTicks[1] = static_cast<std::int16_t>(n <= 10 ? n - 1 : 5);
  l.MajorTicks[2] = 5;
  for (int axis = 1; axis <= 2; ++axis) {
    l.LogLinear[axis] = 0;
    l.GridLines[axis] = p == 1;
    l.AxisVar[axis] = 0;
    l.MinorTicks[axis] = 0;
    l.Form[axis].Style = DecStyle::FixedDecimal;
    l.ZeroLine[axis] = 0;
  }
  l.MinV[1] = Extended(request.first);
  l.MaxV[1] = Extended(request.last);
  // The solar fraction axis keeps the fixed range 0 to 1; only savings are scaled to their data.
  long double lo = 0, hi = 1;
  if (savings) {
    lo = 1E20L;
    hi = -1E20L;
    for (double v : y) {
      lo = std::min<long double>(lo, v);
      hi = std::max<long double>(hi, v);
    }
    NiceAxisRange(lo, hi);
    // When NiceAxisRange leaves the bounds equal, they are spread: (200, 200) becomes (100, 300),
    // while (0, 0) stays and MakeDrawable turns it into (-5, 5).
    if (!(lo < hi)) {
      lo /= 2;
      hi *= 1.5L;
    }
    MakeDrawable(lo, hi);
  }
  l.MinV[2] = Extended(lo);
  l.MaxV[2] = Extended(hi);
  l.FirstRun = 1;
  l.LastRun = static_cast<std::int16_t>(n);
  l.AxisName[1].SetText(request.row.caption);
  l.AxisName[2].SetText(savings ? kSavingsName : kSolarFractionName);
  l.Extra = 0;
  l.Form[1].Digits = request.row.form.Digits;
  l.Form[2].Digits = savings ? 0 : 2;
  l.HotWire = 0;
  l.LineNo = 1;
  l.SymbolNo = static_cast<std::int16_t>(p);
  l.ColorNo = static_cast<std::int16_t>(p - 1);
  return line;
}

}  // namespace

// Units are appended in brackets only when the row names one for this unit system.
std::string StudyCaption(const SheetRow& row, int unitSystem) {
  // Indented captions of dependent rows would stand off centre as a title.
  const std::string caption = TrimSpaces(row.Caption);
  const std::string& units = row.UnitName(unitSystem);
  return units.empty() ? caption : caption + " [" + units + "]";
}

StudiedRow StudiedRowOf(const SheetModel& sheet, int row) {
  const SheetRow& r = sheet.Row(row);
  return {sheet.W(), sheet.Kind(), row, r.Code, r.form, StudyCaption(r, sheet.Units())};
}

// Returns an empty string for a usable numeric row; the range check comes first, so Row is only
// called for 1..NInfo.
std::string StudyRowProblem(const SheetModel& sheet, int row) {
  const std::string where = "row " + std::to_string(row) + " of \"" + sheet.Title() + "\"";
  if (row < 1 || row > sheet.NInfo())
    return "\"" + sheet.Title() + "\" has rows 1 to " + std::to_string(sheet.NInfo());
  switch (sheet.Row(row).Kind) {
    case RowKind::Location:
      return where + " is the location: it is chosen, not varied";
    case RowKind::Choice:
      return where + " (\"" + sheet.Row(row).Caption + "\") is a choice, not a number";
    case RowKind::Numeric:
      return {};
  }
  return {};
}

// A value is tried as a Real6 only when validation passes; overflow there yields kTooLargeMessage.
std::string StudyBoundProblem(const StudiedRow& row, double value, int unitSystem) {
  std::string message = ValidationMessage(row.code, row.form, value, unitSystem);
  if (message.empty()) {
    try {
      DoubleToReal6(value);
    } catch (const Real6Overflow&) {
      message = kTooLargeMessage;
    }
  }
  return message;
}

std::string StudyPointsProblem() {
  return "The number of points must be a whole number from " + std::to_string(kMinStudyPoints) +
         " to " + std::to_string(kMaxStudyPoints) + ".";
}

ParametricResult RunParametricStudy(ProjectState& s, const ParametricRequest& request,
                                    UserPrompts& prompts, const StudyProgress& progress) {
  // The point count is checked before the snapshot, so a bad count throws with the state
  // untouched.
  if (!StudyPointsAllowed(request.points)) throw std::invalid_argument(StudyPointsProblem());
  ParametricResult result;
  result.economics = EconomicsOn(s);
  // An unfinished result keeps only its outcome, the economics flag and a message; points already
  // collected are dropped.
  const auto unfinished = [&result](StudyOutcome outcome, std::string message) {
    ParametricResult r;  // no point of an unfinished study is kept
    r.outcome = outcome;
    r.economics = result.economics;
    r.message = std::move(message);
    return r;
  };
  RestoreUnlessKept restore(s);
  StudyPrompts once(prompts);
  const int n = request.points;
  const double a = request.first, b = request.last;
  const int field = SolarFractionField(s.SheetKind[kSystemSheet]);
  RunRequest run;
  for (int i = 1; i <= n; ++i) {
    // With first 10, last 50 and 5 points, x takes 10, 20, 30, 40 and 50.
    const double x = a + (b - a) / (n - 1) * (i - 1);
    // The fluid is checked only on the first run of the study.
    run.CheckFluid = i == 1;
    run.Hold = HeldParameter{request.row.sheet, request.row.kind, request.row.row, x};
    const RunOutcome outcome = RunCalculation(s, run, once);
    // Stopped carries the state's ErrorMessage; any other outcome that is not Completed counts as
    // cancelled.
    if (outcome == RunOutcome::Stopped) return unfinished(StudyOutcome::Stopped, s.ErrorMessage);
    if (outcome != RunOutcome::Completed) return unfinished(StudyOutcome::Cancelled, {});
    result.X.push_back(x);
    result.SolarFraction.push_back(s.Results.MonthlyResults[kYearRecord][field]);
    if (result.economics) result.Savings.push_back(s.Economics.LifeCycleSavings);
    // The progress callback is optional; returning false cancels even after point i was recorded.
    if (progress && !progress(i, n)) return unfinished(StudyOutcome::Cancelled, {});
  }
  result.outcome = StudyOutcome::Completed;
  // The state keeps the last point's results; InvalidateResults follows because they were computed
  // with the row held at the last x.
  restore.Keep();
  s.InvalidateResults();
  return result;
}

// Every item is followed by a tab, so each CRLF-terminated line ends with a tab; the savings
// column appears only with economics.
std::string ParametricTableText(const ParametricRequest& request, const ParametricResult& result) {
  std::string text;
  const auto line = [&text](std::initializer_list<std::string> items) {
    for (const std::string& item : items) text += item + '\t';
  };
  line({request.row.caption, kSolarFractionName});
  if (result.economics) line({kSavingsName});
  text += "\r\n";
  for (std::size_t i = 0; i < result.X.size(); ++i) {
    line({FormatResultValue(result.X[i]), FormatResultValue(result.SolarFraction[i])});
    if (result.economics) line({FormatEconomicsValue(result.Savings[i])});
    text += "\r\n";
  }
  return text;
}

// An unfinished study gives no lines; the savings line is numbered 2 when the solar fraction line
// is drawn, and 1 otherwise.
std::vector<PlotLine> ParametricLines(const ParametricResult& result,
                                      const ParametricRequest& request,
                                      const ParametricPlotChoice& choice) {
  std::vector<PlotLine> lines;
  if (result.outcome != StudyOutcome::Completed) return lines;
  if (choice.solarFraction)
    lines.push_back(StudyLine(1, request, result.X, result.SolarFraction, false, choice.spline));
  if (choice.savings && result.economics)
    lines.push_back(StudyLine(static_cast<int>(lines.size()) + 1, request, result.X, result.Savings,
                              true, choice.spline));
  return lines;
}

}  // namespace solmon
