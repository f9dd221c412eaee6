// Loading a location of a weather file as the project's current location.

#include "core/weather/weather_file.h"

namespace solmon {

void SetCurrentLocation(ProjectState& s, const LocationRecord& englishRecord) {
  try {
    s.Location = MakeCurrentLocation(englishRecord, s.UnitSystem);
  } catch (const Real6Overflow&) {
    throw WeatherFileError("location \"" + englishRecord.Name() +
                           "\" holds a value out of range; it was not loaded");
  }
}

void LoadLocationFrom(ProjectState& s, const std::string& path, int n) {
  const LocationRecord record = ReadLocation(path, n);
  try {
    SetCurrentLocation(s, record);
  } catch (const WeatherFileError& e) {
    throw WeatherFileError("weather file \"" + path + "\", " + e.what());
  }
}

void LoadLocation(ProjectState& s, int n) {
  LoadLocationFrom(s, WeatherFilePath(s), n);
}

}  // namespace solmon
