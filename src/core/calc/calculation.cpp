/*
 * Builds the working state of one run from the project and gives the models two ways to reach the
 * user. CalcMessage reports a numbered message and the run goes on. The Stop functions set
 * ErrorCode to kCalcStopped and report the reason. The constructor copies the sheet kinds, decodes
 * the location's monthly values once through SetLocation, and records which monthly table slots
 * have owners. Report puts MessagePrefix in front of each text and drops repeats, so a message
 * raised every month reaches the user once until ForgetReportedMessages clears the list.
 */
#include "core/calc/calculation.h"

#include <algorithm>

#include "core/model/messages.h"
#include "core/model/numbers.h"

namespace solmon {

Calculation::Calculation(ProjectState& state, UserPrompts& userPrompts)
    : s(state),
      prompts(userPrompts),
      SystemKind(state.SheetKind[kSystemSheet]),
      CollectorKind(state.SheetKind[kCollectorSheet]),
      Params(state) {
  SetLocation(state.Location);
  for (int t = 1; t <= kMonthlySlots; ++t) {
    TableOwners[t] = state.TableOwner(t);
    // AnyOwnedTable becomes true at the first slot whose owner code is above 0; for example,
    // owners {0, 0, 3, …} set it at t = 3.
    AnyOwnedTable = AnyOwnedTable || TableOwners[t] > 0;
  }
}

void Calculation::SetLocation(const CurrentLocation& location) {
  location_ = location;
  const LocationRecord& r = location.Record;
  for (int m = 1; m <= kMonths; ++m) {
    values_.hBar[m] = MonthValue(r.HBar, m);
    values_.tAmb[m] = MonthValue(r.TAmb, m);
    values_.tMains[m] = MonthValue(r.TMains, m);
    values_.reflect[m] = MonthValue(r.Reflect, m);
    // Degree days come from the location itself rather than from its record, and index 0 of each
    // monthly array stays unused because months run from 1 to 12.
    values_.degDays[m] = Real6ToDouble(location.DegDays[m]);
  }
  values_.latitude = Real6ToDouble(r.Latitude);
}

void Calculation::RefreshSkyTemperatures() { solmon::RefreshSkyTemperatures(location_, s.UnitSystem); }

void Calculation::Report(const std::string& text) {
  const std::string full = MessagePrefix + text;
  // Repeats are matched on the prefixed text, so the same message under two locations of a
  // multi-location run is reported once for each location.
  if (std::find(reported_.begin(), reported_.end(), full) != reported_.end()) return;
  reported_.push_back(full);
  prompts.CalculationMessage(full);
}

namespace {

// ErrorMessage is a short string.
std::string Short(const std::string& text) { return text.size() > 255 ? text.substr(0, 255) : text; }

}  // namespace

void CalcMessage(Calculation& c) {
  std::string text;
  // Codes 1 and 2 join a base text to a text chosen by unit system; any code other than 1, 2, 4 or
  // 5 returns without touching ErrorMessage.
  switch (c.CalcMessageCode) {
    case 1: text = MessageText(30) + MessageText(c.English() ? 35 : 36); break;
    case 2: text = MessageText(31) + MessageText(c.English() ? 37 : 38); break;
    case 4: text = MessageText(33); break;
    case 5: text = MessageText(34); break;
    default: return;
  }
  // Short keeps ErrorMessage to 255 characters, and the shortened text is the one reported;
  // ErrorCode is not set, so the run continues.
  c.s.ErrorMessage = Short(text);
  c.Report(c.s.ErrorMessage);
}

void StopRun(Calculation& c, const std::string& text) {
  c.s.ErrorCode = kCalcStopped;
  c.s.ErrorMessage = Short(text);
  c.Report(c.s.ErrorMessage);
}

std::string RowCaption(int sheet, int kind, int row) {
  // A sheet kind or row that the catalogue does not have still yields a usable caption, such as
  // "row 7".
  if (!SheetKindExists(sheet, kind) || row < 1 || row > SheetRowCount(sheet, kind))
    return "row " + std::to_string(row);
  return TrimSpaces(CatalogueEntry(sheet, kind, row).caption);
}

void StopForSystemRow(Calculation& c, int row, const std::string& requirement) {
  StopForParameter(c, kSystemSheet, c.SystemKind, row, requirement);
}

void StopForCollectorRow(Calculation& c, int row, const std::string& requirement) {
  StopForParameter(c, kCollectorSheet, c.CollectorSheetKind(), row, requirement);
}

bool StopForChoiceOutsideList(Calculation& c, int sheet, int kind, int row, double value) {
  const int code = CatalogueEntry(sheet, kind, row).code;
  // Returns false, and does not stop, when the row is not a choice row or when the value selects
  // an item of its list.
  if (RowNatureOf(sheet, row, code) != RowNature::Choice || ChoiceSelection(code, value) >= 0) return false;
  std::string items;
  for (const std::string& item : ChoiceItems(code)) items += (items.empty() ? "" : ", ") + item;
  StopForParameter(c, sheet, kind, row, "must be one of " + items);
  return true;
}

void StopForParameter(Calculation& c, int sheet, int kind, int row, const std::string& requirement) {
  static const char* sheetNames[] = {"", "system", "collector", "economics"};
  // A sheet outside 1..3 gives an empty name, so the text reads "of the  sheet".
  const char* sheetName = sheet >= 1 && sheet <= 3 ? sheetNames[sheet] : "";
  StopRun(c, "Calculation stopped: \"" + RowCaption(sheet, kind, row) + "\" of the " + sheetName +
                 " sheet " + requirement + ".");
}

}  // namespace solmon
