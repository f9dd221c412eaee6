#pragma once
// The parts of solmon-cli weather.

#include <string>

#include "cli/commands.h"
#include "core/model/project_state.h"

namespace solmon::cli {

// weather from-csv, import-epw and import-tmy3: they write weather files.
int WeatherFromCsvCommand(Args args);
int WeatherImportEpwCommand(Args args);
int WeatherImportTmy3Command(Args args);
// weather tmy3-library: the station table of a library of TMY3 files.
int WeatherTmy3LibraryCommand(Args args);
// weather find: locations of every weather file by name and distance.
int WeatherFindCommand(Args args);

// Number, name and latitude of every location of a weather file.
void PrintLocationList(const std::string& path, int count);
// The columns UTF-8 text takes: characters, not bytes ("°" is one).
std::size_t DisplayWidth(const std::string& text);
// The loaded location n of `path`, month by month, in the project's units.
void PrintLocation(const ProjectState& s, const std::string& path, int n);

}  // namespace solmon::cli
