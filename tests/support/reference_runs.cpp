/*
 * Produces the reference table of calculation results: each group builds ProjectStates from the
 * sample project or from Defaults.SMN, sets system and collector kinds, runs RunCalculation or
 * RunAllLocations with recording prompts, and prints the outcome, any messages and the results.
 * Every double is printed as a hexadecimal float, so a change in any bit changes the text.
 * ReferenceRunsTable calls the groups in a fixed order, and the table is compared as a whole, so
 * both the order and the output format must stay as they are.
 */
#include "support/reference_runs.h"

#include <cstdio>
#include <sstream>
#include <tuple>
#include <utility>

#include "support/calc_fixture.h"
#include "core/calc/run_driver.h"
#include "core/model/rows/collector_rows.h"
#include "core/files/project_file.h"
#include "core/model/sheet_model.h"
#include "core/weather/weather_file.h"

namespace solmon::testing {

namespace {

std::string Hex(double v) {
  char buf[64];
  // "%a" writes the exact binary value, e.g. 1.5 becomes 0x1.8p+0, so no rounding hides a change.
  std::snprintf(buf, sizeof buf, "%a", v);
  return buf;
}

const char* OutcomeName(RunOutcome o) {
  switch (o) {
    case RunOutcome::Completed: return "completed";
    case RunOutcome::Cancelled: return "cancelled";
    case RunOutcome::Stopped: return "stopped";
  }
  // Reached only for a value outside the three named outcomes.
  return "?";
}

// System kinds 4, 5 and 8 run without a collector; ForEachKind gives them collector 0.
bool TakesCollector(int systemKind) { return systemKind != 4 && systemKind != 5 && systemKind != 8; }

void PrintEconomics(std::ostringstream& out, const EconomicsResults& e) {
  out << "econ " << e.EconLevel;
  // Nineteen totals on one line, in a fixed order that the stored table depends on.
  for (double v : {e.Investment, e.FirstYearFuelCost, e.FirstYearFuelSavings, e.FuelPW,
                   e.EquipmentPW, e.LifeCycleCost, e.LifeCycleSavings, e.DownPayment, e.MortgagePW,
                   e.MaintInsPW, e.PropertyTaxPW, e.InterestPW, e.DepreciationPW, e.ResalePW,
                   e.TaxCredits, e.DownLessCredit, e.MortgagePayment, e.ResaleValue,
                   e.AnnualizedPayment})
    out << ' ' << Hex(v);
  out << '\n';
  if (e.EconLevel != 4) return;
  // Rows 0 through Period + 1, capped at kCashFlowRows, e.g. a Period of 30 prints rows 0..31 if
  // the table has that many.
  for (int row = 0; row <= e.Period + 1 && row < kCashFlowRows; ++row) {
    out << "cash " << row;
    for (std::int32_t v : e.CashFlow[row]) out << ' ' << v;
    out << '\n';
  }
}

// Everything a run leaves in the results store.
void PrintResults(std::ostringstream& out, const ProjectState& s, bool allRecords) {
  const ThermalResults& r = s.Results;
  // With allRecords false only the year record is printed, since the loop starts and ends at
  // kYearRecord.
  for (int rec = allRecords ? 1 : kYearRecord; rec <= kYearRecord; ++rec) {
    out << 'r' << rec;
    for (int f = 1; f <= kResultFields; ++f) out << ' ' << Hex(r.MonthlyResults[rec][f]);
    out << '\n';
  }
  out << "fuel " << r.Fuel << ' ' << Hex(r.FuelCostSolar) << ' ' << Hex(r.FuelCostNoSolar) << " area "
      << Hex(r.CollectorArea) << " ics " << Hex(r.ICSOpticalEfficiency) << ' '
      << Hex(r.ICSLossCoefficient) << '\n';
  // Economics are printed only when sheet 3 has a kind set.
  if (s.SheetKind[3] > 0) PrintEconomics(out, s.Economics);
}

// Takes the project by value, so each run starts from the caller's copy untouched.
void Run(std::ostringstream& out, const std::string& label, ProjectState s, bool allRecords = true) {
  RecordingPrompts prompts;
  PrepareCurrentSheets(s);
  const RunOutcome outcome = RunCalculation(s, false, prompts);
  out << "# " << label << ": " << OutcomeName(outcome) << '\n';
  // Messages are printed for every outcome, but results only for a completed run.
  for (const std::string& m : prompts.messages) out << "message " << m << '\n';
  if (outcome == RunOutcome::Completed) PrintResults(out, s, allRecords);
}

// The economics at the cash-flow level, with every kind of term.
void CashFlowEconomics(ProjectState& s) {
  const double rows[][2] = {{1, 3},  {2, 300}, {3, 2000}, {7, 5},     {12, 20},   {13, 20},
                            {14, 9}, {15, 15}, {16, 8},   {17, 1},    {18, 3},    {19, 30},
                            {20, 2}, {21, 2},  {22, 30},  {24, 1000}, {26, 3000}, {27, 2}};
  for (const auto& r : rows) s.SetParamValue(3, 1, static_cast<int>(r[0]), r[1]);
  // A nonzero sheet-3 kind makes PrintResults add the economics lines.
  s.SheetKind[3] = 1;
}

template <class Fn>
void ForEachKind(Fn&& fn) {
  for (int kind = 1; kind <= 9; ++kind) {
    if (!TakesCollector(kind)) {
      fn(kind, 0);
      continue;
    }
    // Nine kinds give 6 × 5 + 3 = 33 calls.
    for (int collector = 1; collector <= 5; ++collector) fn(kind, collector);
  }
}

void SampleRuns(std::ostringstream& out) {
  for (int units = 0; units <= 1; ++units) {
    ForEachKind([&](int kind, int collector) {
      // A fresh sample project for each of the 2 × 33 = 66 runs, so no run sees what an earlier
      // one changed.
      ProjectState s = SampleProject(units);
      CashFlowEconomics(s);
      s.SheetKind[1] = static_cast<std::int16_t>(kind);
      s.SheetKind[2] = static_cast<std::int16_t>(collector);
      Run(out, "sample units " + std::to_string(units) + " kind " + std::to_string(kind) +
                   " collector " + std::to_string(collector),
          s);
    });
  }
}

// The settings of the year records that the active-system tests check
// against an independent evaluation of the formulas.
void FormulaCaseRuns(std::ostringstream& out) {
  for (const auto& [units, kind, collector] :
       {std::tuple{0, 1, 3}, {0, 2, 1}, {0, 9, 3}, {1, 1, 5}, {1, 2, 4}}) {
    ProjectState s = SampleProject(units);
    s.SheetKind[1] = static_cast<std::int16_t>(kind);
    s.SheetKind[2] = static_cast<std::int16_t>(collector);
    const CollectorRows& rows = CollectorRowsOf(collector);
    if (kind == 1) {
      // The specific heat and test flow below take one value per unit system.
      s.SetParamValue(2, collector, rows.specificHeat, units ? 0.24 : 1.0);  // air
      s.SetParamValue(1, 1, 13, 1);  // duct losses, a leak on both sides
      s.SetParamValue(1, 1, 16, 10);
      s.SetParamValue(1, 1, 17, 3);
    }
    if (kind == 2) {
      s.SetParamValue(1, 2, 11, 1);  // pipe losses and a collector-store exchanger
      s.SetParamValue(1, 2, 15, 1);
    }
    if (kind == 9) s.SetParamValue(1, 9, 9, 1);  // pipe losses
    s.SetParamValue(2, collector, rows.modifyTest, 1);
    s.SetParamValue(2, collector, rows.testFlow, units ? 20 : 0.02);
    Run(out, "formula case units " + std::to_string(units) + " kind " + std::to_string(kind) +
                 " collector " + std::to_string(collector),
        s);
  }
}

ProjectState Defaults(const std::string& binDir, int units) {
  ProjectState s;
  // binDir is joined by plain concatenation, so it must end with a path separator; ReadProject's
  // result is not checked.
  ReadProject(s, binDir + "Defaults.SMN");
  s.ProgramDir = binDir;
  s.UnitSystem = static_cast<std::uint8_t>(units);
  // Runs after the unit system is set.
  LoadLocation(s, s.LocationIndex);
  return s;
}

void DefaultsRuns(std::ostringstream& out, const std::string& binDir) {
  for (int units = 0; units <= 1; ++units) {
    ForEachKind([&](int kind, int collector) {
      ProjectState s = Defaults(binDir, units);
      s.SheetKind[1] = static_cast<std::int16_t>(kind);
      s.SheetKind[2] = static_cast<std::int16_t>(collector);
      Run(out, "defaults units " + std::to_string(units) + " kind " + std::to_string(kind) +
                   " collector " + std::to_string(collector),
          s);
    });
  }
}

// Every shipped location, for a few kinds: the year record.
void PlaceRuns(std::ostringstream& out, const std::string& binDir) {
  for (const char* file : {"US.WEA", "WORLD.WEA"}) {
    const int count = CountLocations(binDir + file);
    for (int units = 0; units <= 1; ++units) {
      for (int i = 1; i <= count; ++i) {
        for (const auto& [kind, collector] : {std::pair{2, 1}, {3, 2}, {4, 0}, {6, 3}, {7, 4}, {8, 0}, {9, 5}}) {
          ProjectState s = Defaults(binDir, units);
          // The file and the index are set before LoadLocation, which is given the whole state.
          s.WeatherFileName = file;
          s.LocationIndex = static_cast<std::int16_t>(i);
          LoadLocation(s, i);
          s.SheetKind[1] = static_cast<std::int16_t>(kind);
          s.SheetKind[2] = static_cast<std::int16_t>(collector);
          Run(out, std::string(file) + " " + std::to_string(i) + " units " + std::to_string(units) +
                       " kind " + std::to_string(kind) + " collector " + std::to_string(collector),
              s, false);
        }
      }
    }
  }
}

// Runs over every location: the file's text, and where the project is left.
void MultiLocationRuns(std::ostringstream& out, const std::string& binDir) {
  for (int units = 0; units <= 1; ++units) {
    struct Case {
      int kind, collector;
      bool monthly;
      double offset;  // 0: the slopes as they are
    };
    for (const auto& [kind, collector, monthly, offset] :
         {Case{2, 1, false, 10}, {1, 4, true, -5}, {6, 2, true, 0}, {8, 0, false, 15},
          {5, 0, true, 0}, {9, 1, false, 10}}) {
      ProjectState s = Defaults(binDir, units);
      s.WeatherFileName = "WORLD.WEA";
      // Index −1 is set before the run; the "left at" line shows where RunAllLocations leaves it.
      s.LocationIndex = -1;
      s.SheetKind[1] = static_cast<std::int16_t>(kind);
      s.SheetKind[2] = static_cast<std::int16_t>(collector);
      std::ostringstream file;
      MultiLocationOptions options;
      options.Monthly = monthly;
      // An offset of 0 means the slopes as they are; any other offset is passed on as Slope.
      options.FixedSlope = offset == 0;
      options.Slope = offset;
      RecordingPrompts prompts;
      PrepareCurrentSheets(s);
      const RunOutcome outcome = RunAllLocations(s, options, file, prompts);
      out << "# all of WORLD.WEA units " << units << " kind " << kind << " collector " << collector
          << (monthly ? " monthly" : "") << " offset " << offset << ": " << OutcomeName(outcome)
          << '\n';
      for (const std::string& m : prompts.messages) out << "message " << m << '\n';
      std::string text = file.str();
      for (char& ch : text)
        if (ch == '\r') ch = '|';
      out << text;
      out << "left at " << s.LocationIndex << ' ' << s.Location.Record.Name() << '\n';
    }
  }
}

}  // namespace

std::string ReferenceRunsTable(const std::string& binDir) {
  std::ostringstream out;
  // The groups run in this order, and the stored table depends on it.
  SampleRuns(out);
  FormulaCaseRuns(out);
  DefaultsRuns(out, binDir);
  PlaceRuns(out, binDir);
  MultiLocationRuns(out, binDir);
  return out.str();
}

}  // namespace solmon::testing
