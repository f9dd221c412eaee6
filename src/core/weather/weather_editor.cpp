/*
 * Begin snapshots the project's location, its number and its longitude; Cancel restores that
 * snapshot; ApplyNameAndLatitude takes OK's edits; Archive writes the location to the weather file
 * in English units, then CarryCoordinates adds its coordinates line. Cancel, Archive and
 * CarryCoordinates read backup_, holdCityNo_ and longitude_, which only Begin sets, so Begin must
 * run first. The open checks return errno-style numbers, and UnexpectedFileErrorMessage turns them
 * into the text shown to the user.
 */
#include "core/weather/weather_editor.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/base/whole_file.h"
#include "core/model/numbers.h"
#include "core/model/units.h"
#include "core/model/current_location.h"
#include "core/weather/location_coordinates.h"
#include "core/weather/weather_file.h"
#include "core/weather/weather_grid.h"

namespace solmon {

namespace {

// Opens and at once closes the file, only to learn the error number. errno is cleared first, so a
// failed fopen that sets no errno reports EIO rather than a stale value.
int OpenError(const std::string& path, const char* mode) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), mode);
  if (!f) return errno ? errno : EIO;
  std::fclose(f);
  return 0;
}

// True only when none of the owner, group or others write bits is set. A status that cannot be
// read gives false, which leaves the decision to the open that follows.
bool LacksWritePermission(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::perms p = fs::status(path, ec).permissions();
  if (ec) return false;
  constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (p & kWrite) == fs::perms::none;
}

// Name and latitude do not depend on the unit system: the record finds its
// line whatever units the project is in.
std::optional<double> SourceLongitude(const ProjectState& s, const std::string& file, const LocationRecord& record) {
  // The longitude is looked up by the record as it was before any edit, in the coordinates kept
  // beside the weather file.
  try {
    return FindLongitude(ReadCoordinates(WeatherFilePath(s, file)), record);
  } catch (const WeatherFileError&) {
    return std::nullopt;  // no file of such a name: no coordinates
  }
}

}  // namespace

std::string UnexpectedFileErrorMessage(int error, const std::string& path) {
  return "Unexpected file I/O error #" + std::to_string(error) +
         " while attempting to open file " + path;
}

// A directory gets EISDIR before fopen is tried, whatever fopen would do with it.
int OpenForReadingError(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return EISDIR;
  return OpenError(path, "rb");
}

int OpenForWritingError(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return EISDIR;
  // The checks run in order: directory, existence, permission bits, then a real "r+b" open. "r+b"
  // never creates a file, so a missing file is reported as ENOENT.
  if (!std::filesystem::exists(path, ec)) return ENOENT;
  if (LacksWritePermission(path)) return EACCES;
  return OpenError(path, "r+b");
}

std::optional<std::string> WeatherEditSession::Begin(ProjectState& s, bool addNew,
                                                     const std::string& sourceFile) {
  addNew_ = addNew;
  // The whole CurrentLocation is copied, derived tables included, so Cancel restores more than the
  // record.
  backup_ = s.Location;
  holdCityNo_ = s.LocationIndex;
  // An empty sourceFile means the project's weather file. The name is cut to kWeatherFileNameMax,
  // as WeatherFilePath(s) cuts it.
  longitude_ = SourceLongitude(s, (sourceFile.empty() ? s.WeatherFileName : sourceFile).substr(0, kWeatherFileNameMax),
                               s.Location.Record);
  // Outside add mode no file is touched, and Begin cannot fail.
  if (!addNew) return std::nullopt;
  std::string path;
  try {
    path = WeatherFilePath(s);
  } catch (const WeatherFileError& e) {
    return std::string(e.what());
  }
  if (const int err = OpenForReadingError(path)) return UnexpectedFileErrorMessage(err, path);
  try {
    // The new number is one past the last record. A file of 12 records gives 13, which
    // WriteLocation takes as an append.
    s.LocationIndex = static_cast<std::int16_t>(CountLocations(path) + 1);
  } catch (const WeatherFileError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

void WeatherEditSession::Cancel(ProjectState& s) const {
  s.Location = backup_;
  s.LocationIndex = holdCityNo_;
}

bool WeatherEditSession::ApplyNameAndLatitude(ProjectState& s, const std::string& city,
                                              const std::string& latitude) const {
  // The name is stored before the latitude is checked, so on a false return the new name stays.
  s.Location.Record.SetName(city);
  const ParsedNumber p = ParseNumber(TrimSpaces(latitude));
  // Text that is not a number fails, and so does a latitude outside -90..90 (both ends allowed).
  if (!p.ok() || p.value < -90 || p.value > 90) return false;
  StoreReal6(s.Location.Record.Latitude, p.value);
  // The comparison is against the record at Begin, so any change since then counts, grid edits
  // included. An OK with nothing changed leaves the project unmodified.
  if (!(s.Location.Record == backup_.Record)) {
    RefreshSkyTemperatures(s.Location, s.UnitSystem);
    s.MarkModified();
    s.InvalidateResults();
  }
  return true;
}

std::optional<std::string> WeatherEditSession::Archive(const ProjectState& s) const {
  std::string path;
  try {
    path = WeatherFilePath(s);
  } catch (const WeatherFileError& e) {
    return std::string(e.what());
  }
  // The file is checked before any conversion, so an unopenable file gives the errno message and
  // nothing is written.
  if (const int err = OpenForWritingError(path)) return UnexpectedFileErrorMessage(err, path);
  // A copy goes to English units, so the project's values never take the
  // round trip through the other unit system.
  CurrentLocation english = s.Location;
  try {
    ConvertLocationUnits(english, s.UnitSystem, kEnglish);
    // The record is written before the coordinates line, so a coordinates line is only added for a
    // location the file holds.
    WriteLocation(path, s.LocationIndex, english.Record);
    CarryCoordinates(path, english.Record);
  } catch (const WeatherFileError& e) {
    return std::string(e.what());
  } catch (const Real6Overflow&) {
    return "The location holds a value too large to be written; weather file " + path +
           " was not changed.";
  }
  return std::nullopt;
}

void WeatherEditSession::CarryCoordinates(const std::string& path, const LocationRecord& record) const {
  // Moved to another latitude, it is another place, whose longitude is not known.
  const double latitude = Real6ToDouble(record.Latitude);
  // A latitude within 0.005 degrees counts as the same place. For example, 39.740 against 39.744
  // keeps the longitude, while 39.740 against 39.750 drops it.
  if (!longitude_ || std::fabs(latitude - Real6ToDouble(backup_.Record.Latitude)) >= 0.005) return;
  try {
    // A coordinates line that already matches the record is left as it is, so lines are never
    // duplicated.
    if (FindLongitude(ReadCoordinates(path), record)) return;
    // The new line gets the record's name, its current latitude and the longitude found at Begin.
    AppendCoordinates(path, {{record.Name(), latitude, *longitude_}});
  } catch (const FileAccessError&) {
    // The location is written; without its line it only has no place on the map.
  }
}

}  // namespace solmon
