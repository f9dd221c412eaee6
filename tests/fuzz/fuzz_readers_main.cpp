// The bounded fuzz test of the file readers: the valid files, the hostile
// ones, every truncation at a field boundary, then random damage for the time
// given, each reader getting an equal share. Any broken promise, sanitizer
// report, crash or hang fails it; the seed is fixed, so a failing case comes
// again with --case READER:NUMBER.
//
//   solmon_fuzz_readers [--seconds N] [--seed S] [--case READER:NUMBER]
//   solmon_fuzz_readers --write-seeds DIR   (a corpus for the libFuzzer programs)

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "fuzz/fuzz_cases.h"
#include "fuzz/reader_checks.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOLMON_HAS_SANITIZER_INTERFACE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOLMON_HAS_SANITIZER_INTERFACE 1
#endif
#endif
#ifdef SOLMON_HAS_SANITIZER_INTERFACE
// A report ends in abort(), whose handler names the case.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
#endif

namespace solmon::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20240515;
constexpr auto kHangLimit = std::chrono::seconds(60);

std::atomic<std::uint64_t> checked{0};

void PrintCase() {
  std::fprintf(stderr, "fuzz case: %s\n", CaseName().c_str());
}

// A sanitizer's report, a crash or a broken promise: the case follows it.
void NameTheCaseOnAbort() {
  for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
    std::signal(signal, [](int caught) {
      PrintCase();
      std::signal(caught, SIG_DFL);
      std::raise(caught);
    });
}

// A case that takes a minute hangs: name it and stop.
void WatchForHangs() {
  std::thread([] {
    std::uint64_t last = checked.load();
    auto since = Clock::now();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const std::uint64_t now = checked.load();
      if (now != last) {
        last = now;
        since = Clock::now();
      } else if (Clock::now() - since > kHangLimit) {
        std::fprintf(stderr, "HANG: no progress for a minute\n");
        PrintCase();
        std::abort();
      }
    }
  }).detach();
}

void Check(Reader reader, const FuzzCase& c) {
  SetCaseName(c.name);
  const bool accepted = CheckInput(reader, c.input);
  if (accepted && c.mustBeRefused) Broken("a damaged input is refused");
  checked.fetch_add(1);
}

Reader ReaderNamed(const std::string& name) {
  for (int r = 0; r < kReaders; ++r)
    if (name == ReaderName(static_cast<Reader>(r))) return static_cast<Reader>(r);
  std::fprintf(stderr, "no reader %s\n", name.c_str());
  std::exit(2);
}

int WriteSeeds(const std::string& dir) {
  for (int r = 0; r < kReaders; ++r) {
    const Reader reader = static_cast<Reader>(r);
    const std::filesystem::path folder = std::filesystem::path(dir) / ReaderName(reader);
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const auto& cases : {SeedCases(reader), HostileCases(reader)})
      for (const FuzzCase& c : cases)
        std::ofstream(folder / ("seed" + std::to_string(++n)), std::ios::binary) << c.input;
  }
  return 0;
}

int Run(double seconds, std::uint64_t seed) {
  const auto start = Clock::now();
  std::uint64_t counts[kReaders] = {};
  Clock::duration used[kReaders] = {};
  const auto timed = [&](Reader reader, const FuzzCase& c) {
    const auto begin = Clock::now();
    Check(reader, c);
    used[static_cast<int>(reader)] += Clock::now() - begin;
    ++counts[static_cast<int>(reader)];
  };
  for (int r = 0; r < kReaders; ++r) {
    const Reader reader = static_cast<Reader>(r);
    for (const FuzzCase& c : SeedCases(reader)) {
      SetCaseName(c.name);
      if (!CheckInput(reader, c.input)) Broken("a valid input is accepted");
    }
    for (const auto& cases : {HostileCases(reader), TruncatedCases(reader)})
      for (const FuzzCase& c : cases) timed(reader, c);
  }
  std::uint64_t random[kReaders] = {};
  const auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (Clock::now() < deadline) {
    int least = 0;  // the reader that has had the least time
    for (int r = 1; r < kReaders; ++r)
      if (used[r] < used[least]) least = r;
    const Reader reader = static_cast<Reader>(least);
    timed(reader, RandomCase(reader, seed, random[least]++));
  }
  std::uint64_t total = 0;
  std::printf("seed %llu, %.0f s:", static_cast<unsigned long long>(seed),
              std::chrono::duration<double>(Clock::now() - start).count());
  for (int r = 0; r < kReaders; ++r) {
    std::printf(" %s %llu (%.1f s)%s", ReaderName(static_cast<Reader>(r)),
                static_cast<unsigned long long>(counts[r]), std::chrono::duration<double>(used[r]).count(),
                r + 1 < kReaders ? "," : "\n");
    total += counts[r];
  }
  std::printf("%llu inputs, every promise kept\n", static_cast<unsigned long long>(total));
  return 0;
}

}  // namespace
}  // namespace solmon::fuzz

int main(int argc, char** argv) {
  using namespace solmon::fuzz;
  double seconds = 30;
  std::uint64_t seed = kSeed;
  std::string replay, seedsDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--seconds") seconds = std::stod(value);
    else if (option == "--seed") seed = std::stoull(value);
    else if (option == "--case") replay = value;
    else if (option == "--write-seeds") seedsDir = value;
    else {
      std::fprintf(stderr, "usage: solmon_fuzz_readers [--seconds N] [--seed S] [--case READER:NUMBER] "
                           "[--write-seeds DIR]\n");
      return 2;
    }
  }
  NameTheCaseOnAbort();
  if (!seedsDir.empty()) return WriteSeeds(seedsDir);
  WatchForHangs();
  if (!replay.empty()) {
    const std::size_t colon = replay.find(':');
    const Reader reader = ReaderNamed(replay.substr(0, colon));
    const FuzzCase c = RandomCase(reader, seed, std::stoull(replay.substr(colon + 1)));
    std::printf("%s\n", c.name.c_str());
    Check(reader, c);
    return 0;
  }
  return Run(seconds, seed);
}
