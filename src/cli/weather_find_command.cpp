// solmon-cli weather find [--name TEXT] [--near LAT,LON] [--count N] [--weather-dir DIR] [--json]
//
// Searches every weather file Solmon sees (the user's, then the shipped ones;
// with --weather-dir that folder's) for locations by the words of their name
// and by their distance from a point, nearest first. One line per location,
// or with --json the document "solmon-locations", version 1:
//
//   {"schema": "solmon-locations", "version": 1, "command": "weather find",
//    "name": TEXT | null, "near": {"latitude": DEG, "longitude": DEG} | null,
//    "matches": N,                                   every match, also those not listed
//    "locations": [{"file": "US.WEA", "path": PATH, "number": 4, "name": "BOULDER CO",
//                   "latitude": DEG, "longitude": DEG | null,
//                   "distanceKm": KM}, ...]}          distanceKm only with --near

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "cli/json_writer.h"
#include "cli/options.h"
#include "cli/weather_commands.h"
#include "core/base/single_byte_text.h"
#include "core/base/visible_text.h"
#include "core/model/numbers.h"
#include "core/weather/location_list.h"
#include "core/weather/location_search.h"
#include "core/weather/weather_file.h"

namespace solmon::cli {

namespace {

constexpr int kDefaultCount = 10;
constexpr const char* kLocationsSchema = "solmon-locations";
constexpr int kLocationsSchemaVersion = 1;

struct FindRequest {
  std::optional<std::string> name;  // UTF-8, as typed
  std::optional<GeoPoint> near;
  int count = kDefaultCount;
  bool json = false;
  WeatherDirs dirs;
};

// Where each place of the search comes from.
struct Origin {
  std::string file;
  std::string path;
  int number = 0;
};

FindRequest TakeRequest(Args& args) {
  FindRequest r;
  r.dirs = TakeWeatherDirs(args);
  r.name = TakeOption(args, "--name");
  const auto near = TakeOption(args, "--near");
  const auto count = TakeOption(args, "--count");
  r.json = TakeFlag(args, "--json");
  RejectUnknownOptions(args);
  if (!args.empty())
    throw UsageError("weather find takes no file (\"" + args[0] +
                     "\"): it searches every weather file (--weather-dir DIR: those of one folder)");
  if (!r.name && !near) throw UsageError("weather find needs --name TEXT, --near LAT,LON or both");
  if (near) {
    r.near = ParseGeoPoint(*near);
    if (!r.near)
      throw UsageError("--near takes a latitude and a longitude in degrees, north and east positive, such as "
                       "39.74,-104.99 (not \"" + *near + "\")");
  }
  if (count) {
    const auto n = ParseInteger(*count);
    if (!n || *n < 1) throw UsageError("--count takes a whole number of 1 or more (not \"" + *count + "\")");
    r.count = *n;
  }
  return r;
}

// The weather files of the folders, the user's first: each name once, the
// file of a name being the one the program opens by that name.
std::vector<Origin> SearchedFiles(const std::vector<std::string>& folders) {
  std::vector<Origin> files;
  std::set<std::string> seen;
  for (const std::string& folder : folders)
    for (const std::string& name : ListWeatherFiles(folder))
      if (seen.insert(name).second) files.push_back({name, FindWeatherFile(folders, name), 0});
  return files;
}

// The records of a weather file up to any damage, which is reported, as
// `weather list` reports it; the search goes on.
std::vector<LocationRecord> ReadForSearch(const std::string& path) {
  std::string problem;
  std::vector<LocationRecord> records = ReadLocationsForListing(path, problem);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (problem.empty() && !ec && size % kLocationRecordSize != 0)
    problem = TrailingBytesNote(path, size % kLocationRecordSize);
  if (!problem.empty()) std::cerr << "solmon-cli: " << VisibleText(problem) << "\n";
  return records;
}

// Every location of the files, in file order, and where each comes from.
struct Catalogue {
  std::vector<SearchPlace> places;
  std::vector<Origin> origins;  // one per place
  std::size_t files = 0;
};

Catalogue ReadCatalogue(const std::vector<std::string>& folders) {
  Catalogue c;
  for (const Origin& file : SearchedFiles(folders)) {
    ++c.files;
    const std::vector<LocationRecord> records = ReadForSearch(file.path);
    const std::vector<SearchPlace> places = SearchPlaces(records, ReadCoordinates(file.path));
    for (std::size_t i = 0; i < places.size(); ++i) c.origins.push_back({file.file, file.path, static_cast<int>(i + 1)});
    c.places.insert(c.places.end(), places.begin(), places.end());
  }
  return c;
}

std::string Degrees(double value) { return FormatValue(value, DecForm{DecStyle::FixedDecimal, 3}); }

// Left-aligned in `width` characters (a UTF-8 letter is one).
std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t shown = DisplayWidth(text);
  return text + std::string(shown < width ? width - shown : 0, ' ');
}

void PrintLines(const FindRequest& r, const LocationSearch& search, const std::vector<Origin>& origins,
                const std::vector<SearchHit>& hits) {
  const std::string head = Padded("File", 15) + "  No.  " + Padded("Name", 32) + "  Latitude  Longitude";
  std::printf("%s%s\n", r.near ? "     km  " : "", head.c_str());
  for (const SearchHit& h : hits) {
    const SearchPlace& p = search.Place(h.index);
    const Origin& o = origins[static_cast<std::size_t>(h.index)];
    if (h.km) std::printf("%7.1f  ", *h.km);
    std::printf("%s %4d  %s  %8s  %9s\n", Padded(VisibleText(o.file), 15).c_str(), o.number,
                Padded(VisibleName(p.name), 32).c_str(), Degrees(p.latitude).c_str(),
                p.longitude ? Degrees(*p.longitude).c_str() : "-");
  }
}

void PrintJson(const FindRequest& r, const LocationSearch& search, const std::vector<Origin>& origins,
               const std::vector<SearchHit>& hits, std::size_t matches) {
  Json list = Json::Array();
  for (const SearchHit& h : hits) {
    const SearchPlace& p = search.Place(h.index);
    const Origin& o = origins[static_cast<std::size_t>(h.index)];
    Json j = Json::Object()
                 .Set("file", Json::Name(o.file))
                 .Set("path", o.path)
                 .Set("number", o.number)
                 .Set("name", Json::Name(p.name))
                 .Set("latitude", p.latitude)
                 .Set("longitude", p.longitude ? Json(*p.longitude) : Json());
    if (h.km) j.Set("distanceKm", *h.km);
    list.Push(std::move(j));
  }
  const Json near = r.near ? Json::Object().Set("latitude", r.near->latitude).Set("longitude", r.near->longitude)
                           : Json();
  Json::Object()
      .Set("schema", kLocationsSchema)
      .Set("version", kLocationsSchemaVersion)
      .Set("command", "weather find")
      .Set("name", r.name ? Json(*r.name) : Json())
      .Set("near", near)
      .Set("matches", static_cast<int>(matches))
      .Set("locations", std::move(list))
      .Write(std::cout);
}

// Why nothing was found.
std::string NothingFound(const FindRequest& r, const LocationSearch& search, std::size_t files) {
  if (files == 0) {
    std::string folders;
    for (const std::string& f : r.dirs.List()) folders += (folders.empty() ? "\"" : " or \"") + f + "\"";
    return "there are no weather files (*.WEA) in " + folders;
  }
  if (r.near && !search.AnyCoordinates())
    return "no location of the " + std::to_string(search.Size()) +
           " in the weather files has known coordinates (FILE.LOC beside FILE.WEA)";
  std::string why = "no location";
  if (r.name) why += " whose name contains every word of \"" + *r.name + "\"";
  if (r.near) why += std::string(r.name ? " and" : "") + " with known coordinates";
  return why + " in " + std::to_string(files) + " weather file" + (files == 1 ? "" : "s");
}

}  // namespace

int WeatherFindCommand(Args args) {
  const FindRequest r = TakeRequest(args);
  Catalogue catalogue = ReadCatalogue(r.dirs.List());
  const std::vector<Origin> origins = std::move(catalogue.origins);
  const LocationSearch search(std::move(catalogue.places));
  std::vector<SearchHit> hits = search.Find(Utf8ToSingleByte(r.name.value_or("")), r.near);
  if (hits.empty()) {
    std::cerr << "solmon-cli: " << VisibleText(NothingFound(r, search, catalogue.files)) << "\n";
    return kFailed;
  }
  const std::size_t matches = hits.size();
  if (hits.size() > static_cast<std::size_t>(r.count)) hits.resize(static_cast<std::size_t>(r.count));
  if (r.json) {
    PrintJson(r, search, origins, hits, matches);
    return kOk;
  }
  PrintLines(r, search, origins, hits);
  if (matches > hits.size())
    std::cerr << "solmon-cli: " << matches << " locations match; the first " << hits.size()
              << " are shown (--count N shows more)\n";
  return kOk;
}

}  // namespace solmon::cli
