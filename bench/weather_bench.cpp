// The weather data of the library of U.S. stations: importing one published
// TMY3 file, and a run over every location of the library.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "support/calc_fixture.h"
#include "core/calc/run_driver.h"
#include "core/weather/hourly_weather_file.h"
#include "core/weather/weather_file.h"

namespace {

using namespace solmon;
using namespace solmon::testing;

// Reading the file, the statistics of its 8,760 hours, the plausibility
// checks and the record: all of an import but the writing.
void BM_ImportTmy3File(benchmark::State& state) {
  const std::string path = std::string(SOLMON_TEST_DATA) + "/CO-Denver_Centennial_Golden_Nrel.tmy3";
  for (auto _ : state) {
    const LocationRecord r = ClimateToRecord(ReadHourlyWeatherFile(path, HourlyFormat::Tmy3));
    benchmark::DoNotOptimize(r.HBar[6]);
  }
}
BENCHMARK(BM_ImportTmy3File)->Unit(benchmark::kMillisecond);

// The shipped library (build/bin/TMY3.WEA), every location, collector slope
// = latitude + 0, as `solmon-cli run --all-locations --slope-offset 0` runs
// it: reading the file and writing the lines included.
void BM_LibraryRun(benchmark::State& state) {
  ProjectState s = SampleProject(0);
  s.ProgramDir = std::string(SOLMON_BINARY_DIR) + "/bin/";
  s.WeatherFileName = "TMY3.WEA";
  const int count = CountLocations(s.ProgramDir + s.WeatherFileName);
  s.LocationIndex = static_cast<std::int16_t>(-count);
  MultiLocationOptions options;
  options.FixedSlope = false;
  options.Slope = 0;
  std::ostringstream out;
  RecordingPrompts prompts;
  for (auto _ : state) {
    out.str("");
    RunAllLocations(s, options, out, prompts);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LibraryRun)->Unit(benchmark::kMillisecond);

}  // namespace
