#pragma once
// The name of the project's weather file: a bare file name in the weather
// folder, as the project file stores it.

#include <string>

namespace solmon {

constexpr int kWeatherFileNameMax = 15;

// A weather file name is a bare name of at most 15 characters: no path
// separator, not "." and no "..", no control character. Returns an empty string when the
// name is acceptable, otherwise why not.
std::string WeatherFileNameProblem(const std::string& name);

}  // namespace solmon
