#pragma once
// What each file reader promises, checked on any input: it refuses the input
// with its own error, or it accepts it and gives what a program can use —
// values finite and in their ranges, names without control characters, a
// project that saves and reopens as it was and that calculates or stops with
// a message. A broken promise aborts the program after naming the promise and
// the case (a libFuzzer run then keeps the input).

#include <string>
#include <string_view>

namespace solmon::fuzz {

enum class Reader { ProjectFile, WeatherFile, Epw, StationTable, DefaultsSource, Tmy3 };
constexpr int kReaders = 6;

// "project", "weather", "epw", "stations", "defaults", "tmy3".
const char* ReaderName(Reader reader);

// Runs the reader on `input` and checks its promise; true when the reader
// accepted the input.
bool CheckInput(Reader reader, std::string_view input);

// Aborts naming the promise and the case.
[[noreturn]] void Broken(const std::string& promise);

// The case being checked, named when a promise breaks or a sanitizer reports.
void SetCaseName(const std::string& name);
std::string CaseName();

}  // namespace solmon::fuzz
