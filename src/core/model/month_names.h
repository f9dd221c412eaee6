#pragma once
// The names of the months in messages and readable tables.

#include <array>

namespace solmon {

// Entry 0 unused; 1..12 January..December.
constexpr std::array<const char*, 13> kMonthNames = {"",     "January", "February",  "March",   "April",
                                                     "May",  "June",    "July",      "August",  "September",
                                                     "October", "November", "December"};

}  // namespace solmon
