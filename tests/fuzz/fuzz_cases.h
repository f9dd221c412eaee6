#pragma once
// The inputs of the fuzz test: valid files of each kind to start from, the
// hostile files of faults once found, truncations at field boundaries, and
// random damage drawn from a seeded generator, so a case comes out the same
// on every run.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fuzz/reader_checks.h"

namespace solmon::fuzz {

struct FuzzCase {
  std::string name;
  std::string input;
  bool mustBeRefused = false;  // a damaged input the reader must not take
};

// Valid inputs of the reader.
std::vector<FuzzCase> SeedCases(Reader reader);

// Hostile inputs: the faults these readers once had, and extremes.
std::vector<FuzzCase> HostileCases(Reader reader);

// A seed cut at each of its field boundaries (for the hourly file, those of
// its header and of a few hour lines).
std::vector<FuzzCase> TruncatedCases(Reader reader);

// Random case `number` of the reader: one to four damages of a seed, drawn
// from a generator seeded by (seed, reader, number).
FuzzCase RandomCase(Reader reader, std::uint64_t seed, std::uint64_t number);

}  // namespace solmon::fuzz
