// Loading a location of a weather file as the project's current location.

#include "core/weather/weather_file.h"

namespace solmon {

// The Real6Overflow is rethrown as WeatherFileError naming the location. s.Location is assigned
// only on success, so a failure leaves the current location unchanged.
void SetCurrentLocation(ProjectState& s, const LocationRecord& englishRecord) {
  try {
    s.Location = MakeCurrentLocation(englishRecord, s.UnitSystem);
  } catch (const Real6Overflow&) {
    throw WeatherFileError("location \"" + englishRecord.Name() +
                           "\" holds a value out of range; it was not loaded");
  }
}

// Does the same conversion as SetCurrentLocation, but the error message also names the file path.
CurrentLocation LoadedLocation(const std::string& path, const LocationRecord& englishRecord,
                               int unitSystem) {
  try {
    return MakeCurrentLocation(englishRecord, unitSystem);
  } catch (const Real6Overflow&) {
    throw WeatherFileError("weather file \"" + path + "\", location \"" + englishRecord.Name() +
                           "\" holds a value out of range; it was not loaded");
  }
}

// Reads record n of path and converts it in the project's unit system. If ReadLocation throws,
// s.Location is left as it was.
void LoadLocationFrom(ProjectState& s, const std::string& path, int n) {
  s.Location = LoadedLocation(path, ReadLocation(path, n), s.UnitSystem);
}

// Reads from the project's own weather file.
void LoadLocation(ProjectState& s, int n) {
  LoadLocationFrom(s, WeatherFilePath(s), n);
}

}  // namespace solmon
