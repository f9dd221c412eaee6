// solmon-cli weather tmy3-library FILE... --out TABLE.csv
//
// The station table of a library of TMY3 stations from the published files:
// every station that reads and passes the checks, in the library's order,
// with what was corrected; the stations left out are listed with the reason.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/weather_commands.h"
#include "core/base/visible_text.h"
#include "core/base/whole_file.h"
#include "core/weather/climate_plausibility.h"
#include "core/weather/hourly_statistics.h"
#include "core/weather/library_table.h"
#include "core/weather/text_fields.h"

namespace solmon::cli {

namespace {

struct LeftOut {
  std::string file, why;
};

// The station of one file, or why it is left out. Messages name the file
// by its bare name, as the README lists them.
std::optional<LibraryStation> ReadStation(const std::string& path, std::vector<LeftOut>& leftOut) {
  const std::string name = std::filesystem::path(path).filename().string();
  try {
    LibraryStation s{name, ReadTmy3(ReadClimateFile(path, kMaxHourlyFileBytes, "TMY3 file"), name)};
    if (const std::string why = ImplausibleClimate(s.tmy3.climate); !why.empty()) {
      leftOut.push_back({name, why});
      return std::nullopt;
    }
    ClimateToRecord(s.tmy3.climate);  // a value no record can hold
    return s;
  } catch (const ClimateDataError& e) {
    std::string why = e.what();
    if (why.starts_with(name + " ") || why.starts_with(name + ":")) why.erase(0, name.size() + 1);
    if (why.starts_with(" ")) why.erase(0, 1);
    leftOut.push_back({name, why});
    return std::nullopt;
  }
}

}  // namespace

int WeatherTmy3LibraryCommand(Args args) {
  const auto out = TakeOption(args, "--out");
  if (!out) throw UsageError("--out TABLE.csv is required");
  RejectUnknownOptions(args);
  if (args.empty()) throw UsageError("weather tmy3-library needs at least one TMY3 file");
  std::vector<LibraryStation> stations;
  std::vector<LeftOut> leftOut;
  for (const std::string& path : args)
    if (auto s = ReadStation(path, leftOut)) stations.push_back(std::move(*s));
  if (stations.empty()) throw ClimateDataError("no station passed; " + *out + " was not written");
  OrderLibrary(stations);
  const std::string text = LibraryTableText(stations);
  WriteFileAtomically(*out, std::vector<std::uint8_t>(text.begin(), text.end()));
  std::cout << "wrote " << stations.size() << " stations to " << VisibleText(*out) << "\n";
  std::cout << "left out " << leftOut.size() << (leftOut.size() == 1 ? " station" : " stations")
            << (leftOut.empty() ? "\n" : ":\n");
  for (const LeftOut& l : leftOut) std::cout << "  " << VisibleText(l.file) << ": " << VisibleText(l.why) << "\n";
  for (const LibraryStation& s : stations)
    if (const std::string note = CorrectionNote(s.tmy3.climate); !note.empty())
      std::cout << "corrected " << VisibleText(s.sourceFile) << ": " << note << "\n";
  return kOk;
}

}  // namespace solmon::cli
