// Finding a place in Select Data Location: a synthetic weather file of 1,020
// locations (as many as the U.S. typical-year stations) with their
// coordinates, the list opened from it, the name filter on each key and the
// list sorted by distance.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "core/weather/location_list.h"
#include "core/weather/location_search.h"
#include "core/weather/weather_file.h"
#include "support/temp_dir.h"
#include "support/weather_fixtures.h"

namespace {

using namespace solmon;
using namespace solmon::testing;

constexpr int kLocations = 1020;

// Names of the kind a station list holds ("FORT KINGRIV CITY INTL AP CO",
// "NORTH FAIRHARVILLE AK"), some with the accents of the code page, made from the
// location's number so that every run sees the same file.
std::string SyntheticName(int i) {
  static const std::array<const char*, 8> kFirst = {"", "NORTH ", "SAN ", "FORT ", "LAKE ", "PORT ", "MOUNT ", "ST "};
  static const std::array<const char*, 24> kSyllables = {
      "AL",  "BER",   "CAS", "DEN",  "EL",  "FAIR", "GRAN", "HAR", "IN",  "JACK", "KING", "LIN",
      "MAR", "NEW",   "OAK", "PINE", "RIV", "SPRING", "TOL", "VER", "WIL", "YOR", "M\xC9R", "S\xC3O"};
  static const std::array<const char*, 6> kLast = {"", "VILLE", "TON", " CITY", " FIELD", "BURG"};
  static const std::array<const char*, 5> kKind = {"", " AP", " INTL AP", "", " MUNI"};
  static const std::array<const char*, 16> kStates = {"AK", "AL", "AZ", "CA", "CO", "FL", "GA", "IL",
                                                      "KS", "MN", "MT", "NY", "OR", "TX", "WA", "WY"};
  const auto at = [](const auto& list, int k) { return std::string(list[static_cast<std::size_t>(k) % list.size()]); };
  return at(kFirst, i / 3) + at(kSyllables, i) + at(kSyllables, i / 24 + 7) + at(kLast, i / 5) + at(kKind, i / 7) + " " +
         at(kStates, i / 11);
}

// The file and its coordinates, written once.
struct SyntheticFile {
  TempDir dir;
  std::string path = dir.File("BIG.WEA");
  SyntheticFile() {
    std::vector<LocationRecord> records;
    std::vector<LocationCoordinates> places;
    for (int i = 0; i < kLocations; ++i) {
      const double latitude = 18 + (i * 37 % 530) / 10.0;  // 18 N to 71 N
      const double longitude = -67 - (i * 53 % 1000) / 10.0;  // 67 W to 167 W
      records.push_back(MakeRecord(SyntheticName(i), latitude));
      places.push_back({records.back().Name(), latitude, longitude});
    }
    WriteWeatherFile(path, records);
    WriteCoordinates(path, places);
  }
};

const SyntheticFile& File() {
  static const SyntheticFile file;
  return file;
}

// What the dialog does when it shows a file: read it and its coordinates,
// build the list by city and the search over it.
LocationSearch OpenList(const std::string& path) {
  std::string problem;
  const std::vector<LocationRecord> records = ReadLocationsForListing(path, problem);
  const std::vector<SearchPlace> places = SearchPlaces(records, ReadCoordinates(path));
  return LocationSearch(ListedPlaces(BuildLocationList(records, false), places));
}

void BM_LocationListOpen(benchmark::State& state) {
  const std::string& path = File().path;
  for (auto _ : state) benchmark::DoNotOptimize(OpenList(path).Size());
  state.SetItemsProcessed(state.iterations() * kLocations);
}
BENCHMARK(BM_LocationListOpen)->Unit(benchmark::kMillisecond);

// One key per iteration: the search box growing letter by letter, from one
// letter (most names match) to two words (one or two match).
void BM_LocationFilterKey(benchmark::State& state) {
  const LocationSearch search = OpenList(File().path);
  const std::string typed = "fort kingriv co";  // at last: FORT KINGRIV CITY INTL AP CO
  std::size_t key = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    key = key % typed.size() + 1;
    const std::vector<SearchHit> hits = search.Find(std::string_view(typed).substr(0, key));
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["matches/key"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LocationFilterKey)->Unit(benchmark::kMicrosecond);

// The whole list sorted by distance from a typed point, with the distances.
void BM_LocationNearKey(benchmark::State& state) {
  const LocationSearch search = OpenList(File().path);
  const GeoPoint denver{39.74, -104.99};
  for (auto _ : state) {
    const std::vector<SearchHit> hits = search.Find("", denver);
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetItemsProcessed(state.iterations() * kLocations);
}
BENCHMARK(BM_LocationNearKey)->Unit(benchmark::kMicrosecond);

}  // namespace
