// solmon-cli weather from-csv CSV --out FILE.WEA [--country A,B] [--not-country A,B]
//   (and FILE.LOC beside it, the stations' coordinates)
// solmon-cli weather import-epw FILE.epw... --out FILE.WEA [--append]

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/weather_commands.h"
#include "core/base/visible_text.h"
#include "core/weather/epw_file.h"
#include "core/weather/monthly_climate.h"
#include "core/weather/new_weather_file.h"
#include "core/weather/station_table.h"
#include "core/weather/weather_file.h"

namespace solmon::cli {

namespace {

// Splits on commas, drops empty pieces and keeps each code once, so "US,,CA,US" becomes {CA, US}.
// Pieces are not trimmed. An absent option gives the empty set.
std::set<std::string> CodeList(const std::optional<std::string>& text) {
  std::set<std::string> codes;
  if (!text) return codes;
  std::istringstream in(*text);
  for (std::string code; std::getline(in, code, ',');)
    if (!code.empty()) codes.insert(code);
  return codes;
}

// The output must be a file the program can open by name later.
std::string TakeOutput(Args& args) {
  // Only the file-name part of the path is checked against WeatherFileNameProblem. Any non-empty
  // problem text becomes the usage error.
  const auto out = TakeOption(args, "--out");
  if (!out) throw UsageError("--out FILE.WEA is required");
  const std::string problem =
      WeatherFileNameProblem(std::filesystem::path(*out).filename().string());
  if (!problem.empty()) throw UsageError(problem);
  return *out;
}

void Write(const std::string& path, const std::vector<LocationRecord>& records) {
  WriteWeatherFile(path, records);
  std::cout << "wrote " << records.size() << " locations to " << VisibleText(path) << "\n";
}

}  // namespace

// An empty --country set lets every country through. A code given in both lists is left out,
// because the --not-country test runs after the --country test.
int WeatherFromCsvCommand(Args args) {
  const std::string out = TakeOutput(args);
  const std::set<std::string> only = CodeList(TakeOption(args, "--country"));
  const std::set<std::string> except = CodeList(TakeOption(args, "--not-country"));
  RejectUnknownOptions(args);
  if (args.size() != 1) throw UsageError("weather from-csv takes one station table");
  std::vector<LocationRecord> records;
  std::vector<LocationCoordinates> places;
  for (const MonthlyClimate& station : ReadStationTable(args[0])) {
    if (!only.empty() && !only.contains(station.country)) continue;
    if (except.contains(station.country)) continue;
    records.push_back(ClimateToRecord(station));
    // Stations without a longitude still get a weather record but no coordinates entry. Each entry
    // is keyed by the name as the built record stores it.
    if (station.longitude) places.push_back({records.back().Name(), station.latitude, *station.longitude});
  }
  // Throws before anything is written when the filters leave no station.
  if (records.empty())
    throw ClimateDataError(args[0] + ": no stations of the table are of the countries asked for; " +
                           out + " was not written");
  Write(out, records);
  // The longitudes the record cannot hold, beside it (FILE.LOC).
  ReplaceCoordinates(out, places);
  // ReplaceCoordinates runs even when no station had a longitude; the message appears only when
  // some did.
  if (!places.empty())
    std::cout << "wrote the coordinates of " << places.size() << " locations to " << VisibleText(CoordinatesPath(out))
              << "\n";
  return kOk;
}

int WeatherImportEpwCommand(Args args) {
  const std::string out = TakeOutput(args);
  const bool append = TakeFlag(args, "--append");
  RejectUnknownOptions(args);
  if (args.empty()) throw UsageError("weather import-epw needs at least one EPW file");
  const EpwImportResult result = ImportEpwFiles(args, out, append);
  std::cout << "wrote " << result.kept + result.names.size() << " locations to " << VisibleText(out)
            << "\n";
  // Numbering continues after the records kept by --append: with 5 kept, the first new location is
  // 6. The i-th imported name is shown beside the i-th file argument.
  for (std::size_t i = 0; i < result.names.size(); ++i)
    std::cout << "  " << result.kept + i + 1 << "  " << VisibleName(result.names[i]) << "  from "
              << VisibleText(args[i]) << "\n";
  return kOk;
}

}  // namespace solmon::cli
