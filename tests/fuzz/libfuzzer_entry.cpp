// A libFuzzer program for one file reader (SOLMON_FUZZ_READER names it), for
// runs longer than the bounded test; see the README.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  solmon::fuzz::CheckInput(solmon::fuzz::Reader::SOLMON_FUZZ_READER,
                           std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
