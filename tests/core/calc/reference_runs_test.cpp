#include "support/reference_runs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace solmon::testing {
namespace {

std::string Table() {
  std::ifstream in(SOLMON_TEST_DATA "/reference_runs.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every number of every reference run is what the table holds, bit for bit.
// A change that moves numbers on purpose regenerates the table with
// build/bin/solmon_reference_runs > tests/data/reference_runs.txt.
TEST(ReferenceRuns, EveryResultAsInTheTable) {
  const std::string expected = Table();
  ASSERT_FALSE(expected.empty()) << "tests/data/reference_runs.txt is missing";
  std::istringstream want(expected), got(ReferenceRunsTable(SOLMON_BINARY_DIR "/bin/"));
  std::string a, b, heading;
  for (int line = 1;; ++line) {
    const bool moreWanted = static_cast<bool>(std::getline(want, a));
    const bool moreGot = static_cast<bool>(std::getline(got, b));
    if (!moreWanted && !moreGot) break;
    if (moreWanted && a.rfind("# ", 0) == 0) heading = a;
    ASSERT_EQ(moreWanted ? a : "(end)", moreGot ? b : "(end)") << "line " << line << " of " << heading;
  }
}

}  // namespace
}  // namespace solmon::testing
