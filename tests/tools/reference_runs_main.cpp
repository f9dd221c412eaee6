// Prints the table of reference runs (see tests/support/reference_runs.h):
//   build/bin/solmon_reference_runs > tests/data/reference_runs.txt

#include <iostream>

#include "support/reference_runs.h"

int main(int argc, char** argv) {
  const std::string binDir = argc > 1 ? std::string(argv[1]) + "/" : SOLMON_BINARY_DIR "/bin/";
  std::cout << solmon::testing::ReferenceRunsTable(binDir);
  return std::cout ? 0 : 1;
}
