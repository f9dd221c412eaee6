/*
 * Times three number conversions on their own: a double through Real6 and back, fixed two-decimal
 * formatting, and parsing an exponent-form string.
 */
#include <benchmark/benchmark.h>

#include "core/base/real6.h"
#include "core/model/numbers.h"

namespace {

void BM_Real6RoundTrip(benchmark::State& state) {
  double v = 0.1234567;
  for (auto _ : state) {
    // Each result, scaled a little, feeds the next iteration, so the input keeps changing from
    // round to round.
    v = solmon::Real6ToDouble(solmon::DoubleToReal6(v * 1.0000001));
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Real6RoundTrip);

void BM_FormatValueFixed(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(solmon::FormatValue(1234.5678, {solmon::DecStyle::FixedDecimal, 2}));
}
BENCHMARK(BM_FormatValueFixed);

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(solmon::ParseNumber("-1.2345e+03"));
}
BENCHMARK(BM_ParseNumber);

}  // namespace
