/*
 * Times the project file both ways: building the byte image of a fixture project, and reading that
 * image back into one ProjectState reused across iterations.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "support/project_fixtures.h"
#include "core/files/project_file.h"

namespace {

void BM_ProjectImage(benchmark::State& state) {
  const solmon::ProjectState s = solmon::testing::RecognisableProject();
  for (auto _ : state) benchmark::DoNotOptimize(solmon::ProjectImage(s));
}
BENCHMARK(BM_ProjectImage);

void BM_ReadProject(benchmark::State& state) {
  const auto image = solmon::ProjectImage(solmon::testing::RecognisableProject());
  solmon::ProjectState s;
  for (auto _ : state) solmon::testing::ReadImage(s, image);
}
BENCHMARK(BM_ReadProject);

}  // namespace
