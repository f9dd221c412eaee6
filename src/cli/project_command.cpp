// solmon-cli project info FILE | save IN OUT | units IN OUT --to si|english
//            | from-ini INI OUT [--weather-dir DIR]

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/base/visible_text.h"
#include "core/files/project_file.h"
#include "core/files/project_ini.h"
#include "core/model/catalogue.h"
#include "core/model/numbers.h"
#include "core/model/project_rules.h"
#include "core/model/units.h"
#include "core/weather/weather_file.h"

namespace solmon::cli {

// The four forms ProjectCommand accepts; the subcommand and the count of arguments are checked
// there against these shapes.
const char* const kProjectUsage =
    "usage: solmon-cli project info FILE\n"
    "       solmon-cli project save IN OUT\n"
    "       solmon-cli project units IN OUT --to si|english\n"
    "       solmon-cli project from-ini INI OUT [--weather-dir DIR]\n";

namespace {

// Wraps the text in double quotes without escaping anything inside it, so a caption Flow rate
// becomes "Flow rate", and the %-46s pad below then counts both quote marks.
std::string Quoted(const std::string& text) {
  std::string q = "\"";
  q += text;
  q += '"';
  return q;
}

// Any value other than kEnglish is named SI, so an unexpected unit code still prints as SI.
const char* UnitsName(int units) { return units == kEnglish ? "English" : "SI"; }

// SheetKindExists is asked before SheetTitle, so a kind the sheet lacks prints as its number
// alone, such as "2 (none)", and no title is looked up for it.
std::string KindText(int sheet, int kind) {
  if (!SheetKindExists(sheet, kind)) return std::to_string(kind) + " (none)";
  return std::to_string(kind) + " " + SheetTitle(sheet, kind);
}

// Rows whose catalogue code and parameter value resolve to no table are skipped. A monthly
// reference is marked missing when its slot is empty. An extra table is never checked, so it
// always prints as present.
void PrintTablesInUse(const ProjectState& s) {
  std::printf("Tables in use:\n");
  int shown = 0;
  for (int sheet = 1; sheet <= kSheets; ++sheet) {
    const int kind = s.SheetKind[sheet];
    if (!SheetKindExists(sheet, kind)) continue;
    // Rows run from 2 through SheetRowCount inclusive; row 1 of a sheet is never examined.
    for (int row = 2; row <= SheetRowCount(sheet, kind); ++row) {
      const CatalogueRow r = CatalogueEntry(sheet, kind, row);
      const TableRef ref = ProjectState::ResolveReference(r.code, s.ParamValue(sheet, kind, row));
      if (ref.family == TableFamily::None) continue;
      const bool monthly = ref.family == TableFamily::Monthly;
      const bool present = !monthly || s.MonthlyTables[ref.number].has_value();
      std::printf("  sheet %d row %2d %-46s %s table %d%s\n", sheet, row,
                  Quoted(TrimSpaces(r.caption)).c_str(), monthly ? "monthly" : "extra", ref.number,
                  present ? "" : " (missing)");
      ++shown;
    }
  }
  // shown counts the printed rows, so "none" appears only when no row of any current kind referred
  // to a table.
  if (!shown) std::printf("  none\n");
  std::printf("Monthly slots:");
  int used = 0;
  // Slots are numbered from 1 through kMonthlySlots inclusive. Only filled slots print, all on one
  // line: a slot whose TableOwner is above zero prints with its owner, and any other slot prints
  // as free.
  for (int n = 1; n <= kMonthlySlots; ++n) {
    if (!s.MonthlyTables[n]) continue;
    ++used;
    const int owner = s.TableOwner(n);
    if (owner > 0)
      std::printf(" %d (owner %d)", n, owner);
    else
      std::printf(" %d (free)", n);
  }
  // Ends the slots line, adding " none" when no slot was filled.
  std::printf(used ? "\n" : " none\n");
}

// ++n numbers the plots from 1. "line" and "text item" lose their s only for exactly one, as in "1
// line, 3 text items".
void PrintPlots(const ProjectState& s) {
  std::printf("Plots: %d\n", s.Plots.Count());
  int n = 0;
  for (const Plot& p : s.Plots.PlotList())
    std::printf("  %d \"%s\": %zu line%s, %zu text item%s\n", ++n, VisibleName(p.Info.Title.Text()).c_str(),
                p.Lines.size(), p.Lines.size() == 1 ? "" : "s", p.Texts.size(),
                p.Texts.size() == 1 ? "" : "s");
}

// Prints the version as it was read, both text and number. Economics counts as on when sheet 3 has
// any kind of 1 or more. An all-locations project prints only its location name; otherwise the
// index, weather file, name and latitude are printed.
int Info(const std::string& path) {
  ProjectState s;
  const ProjectFileVersion v = ReadProject(s, path);
  std::printf("File: %s\n", VisibleText(path).c_str());
  std::printf("Version: %s (%d)\n", VisibleText(v.text).c_str(), v.number);
  std::printf("Units: %s\n", UnitsName(s.UnitSystem));
  std::printf("System: %s\n", KindText(1, s.SheetKind[1]).c_str());
  std::printf("Collector: %s\n", KindText(2, s.SheetKind[2]).c_str());
  std::printf("Economics: %s\n", s.SheetKind[3] >= 1 ? "on" : "off");
  if (IsAllLocations(s.LocationIndex))
    std::printf("Location: %s\n", VisibleName(s.LocationName).c_str());
  else
    std::printf("Location: %d in %s, %s (latitude %.2f)\n", s.LocationIndex,
                s.WeatherFileName.c_str(), VisibleName(s.LocationName).c_str(),
                Real6ToDouble(s.Location.Record.Latitude));
  PrintTablesInUse(s);
  PrintPlots(s);
  return kOk;
}

// The defaults project from its readable source; the location comes from the
// weather file in `weatherDir` (ending with a separator, or empty for the
// current folder).
int FromIni(const std::string& ini, const std::string& out, const std::string& weatherDir) {
  ProjectState s;
  // Set before the defaults are read, so everything that follows sees the weather folder in
  // ProgramDir.
  s.ProgramDir = weatherDir;
  ReadProjectIniFile(s, ini);
  LoadLocation(s, s.LocationIndex);
  // Overwrites any name the defaults source set, so the written project carries the name stored in
  // the loaded weather record.
  s.LocationName = s.Location.Record.Name();
  WriteProject(s, out);
  std::printf("Wrote %s: %s, location %d of %s (%s)\n", VisibleText(out).c_str(),
              UnitsName(s.UnitSystem), s.LocationIndex, s.WeatherFileName.c_str(),
              VisibleName(s.LocationName).c_str());
  return kOk;
}

// Reads whatever version ReadProject accepts and writes the current one, so the message shows both
// kProjectVersionText and the version text read.
int Save(const std::string& in, const std::string& out) {
  ProjectState s;
  const ProjectFileVersion v = ReadProject(s, in);
  WriteProject(s, out);
  std::printf("Saved %s (version %s, read as %s)\n", VisibleText(out).c_str(), kProjectVersionText,
              VisibleText(v.text).c_str());
  return kOk;
}

// The project in other units, converted as the desktop program's unit switch
// converts it (every parameter set, the location), then saved.
int Units(const std::string& in, const std::string& out, int to) {
  ProjectState s;
  ReadProject(s, in);
  // Captured before ConvertProjectUnits runs, so the message can name the units the file was read
  // in.
  const int from = s.UnitSystem;
  ConvertProjectUnits(s, to);
  WriteProject(s, out);
  std::printf("Saved %s in %s units (read in %s units)\n", VisibleText(out).c_str(), UnitsName(to),
              UnitsName(from));
  return kOk;
}

// Only the exact lowercase words "si" and "english" are accepted; "SI" throws. A missing --to also
// throws, as a usage error rather than falling back to a default.
int TakeUnitsTarget(Args& args) {
  const auto to = TakeOption(args, "--to");
  if (!to) throw UsageError("units needs --to si or --to english");
  if (*to == "si") return kSI;
  if (*to == "english") return kEnglish;
  throw UsageError("--to takes si or english, not " + *to);
}

}  // namespace

// The subcommand is removed from args first. from-ini and units take their options out before
// RejectUnknownOptions. info and save accept no options, and a wrong count of arguments for either
// falls through to the generic error.
int ProjectCommand(Args args) {
  if (args.empty()) throw UsageError("no subcommand");
  const std::string sub = args.front();
  args.erase(args.begin());
  if (sub == "from-ini") {
    // By default the weather files lie beside the output: the program's directory.
    const std::string out = args.size() >= 2 ? args[1] : std::string();
    // For out/p.smn the parent is out, giving the default out/. For a bare p.smn the parent is
    // empty and stays empty, meaning the current folder.
    const std::string outDir = std::filesystem::path(out).parent_path().string();
    const std::string weatherDir = TakeWeatherDir(args, outDir.empty() ? outDir : outDir + "/");
    RejectUnknownOptions(args);
    // Checked after the options are removed, so exactly the source and the output must remain.
    if (args.size() != 2) throw UsageError("from-ini takes a source and an output file");
    return FromIni(args[0], args[1], weatherDir);
  }
  if (sub == "units") {
    const int to = TakeUnitsTarget(args);
    RejectUnknownOptions(args);
    if (args.size() != 2) throw UsageError("units takes an input and an output file");
    return Units(args[0], args[1], to);
  }
  RejectUnknownOptions(args);
  if (sub == "info" && args.size() == 1) return Info(args[0]);
  if (sub == "save" && args.size() == 2) return Save(args[0], args[1]);
  throw UsageError("no such subcommand or arguments: " + sub);
}

}  // namespace solmon::cli
