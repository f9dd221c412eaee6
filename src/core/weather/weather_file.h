#pragma once
// Weather files (.WEA: 455-byte location records in English units, no header)
// and the current location of the project.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/project_state.h"
#include "core/model/location_record.h"
#include "core/model/weather_file_name.h"

namespace solmon {

// A weather file holds at most this many locations: a project stores the
// location number in 16 bits. A larger file is refused before it is read.
constexpr int kMaxWeatherLocations = 32767;
constexpr std::uintmax_t kMaxWeatherFileBytes =
    static_cast<std::uintmax_t>(kMaxWeatherLocations + 1) * kLocationRecordSize - 1;

// A weather file that cannot be read or written, or a bad location number or
// file name. The message says which file and why.
class WeatherFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// WeatherFileName (cut to 15 characters) in the first folder that holds it:
// ProgramDir, then ShippedWeatherDir; ProgramDir when neither does. Throws
// WeatherFileError for a name that is not a bare file name.
std::string WeatherFilePath(const ProjectState& s);
// The same for any bare weather file name.
std::string WeatherFilePath(const ProjectState& s, const std::string& name);

// Bare weather file `name` in the first of `dirs` that holds it, else in the
// first of them. Throws WeatherFileError for a name that is not a bare name.
std::string FindWeatherFile(const std::vector<std::string>& dirs, const std::string& name);

// The folders weather files are looked for in, in order (one, or two when
// the shipped folder is another).
std::vector<std::string> WeatherSearchDirs(const ProjectState& s);

// True when weather file `name` exists only in the shipped folder: a change
// to it must go to a copy in ProgramDir.
bool IsShippedWeatherFile(const ProjectState& s, const std::string& name);

// Copies shipped weather file `name` into ProgramDir (made when missing),
// with its coordinates file, and returns the copy's path; from then on the copy is the file of that name.
// Throws WeatherFileError.
std::string CopyShippedWeatherFile(const ProjectState& s, const std::string& name);

// Makes ProgramDir when it does not exist, before a new weather file is
// written there. Throws WeatherFileError.
void MakeWeatherFolder(const ProjectState& s);

// Reads location n of the current weather file into the project's location
// and derives TMean, TSigma, TSky and DegDays in the current units. Throws
// WeatherFileError and leaves the project unchanged on any failure. (The
// location number and LocationName are the caller's.)
void LoadLocation(ProjectState& s, int n);

// LoadLocation from an explicit path (the CLI shows any file this way).
void LoadLocationFrom(ProjectState& s, const std::string& path, int n);

// Makes `englishRecord` (file units) the current location: TMean, TSigma,
// TSky and DegDays derived, everything converted to the current units.
// Throws WeatherFileError for a value out of range; nothing changes then.
void SetCurrentLocation(ProjectState& s, const LocationRecord& englishRecord);

// `englishRecord`, read from `path`, as a current location in `unitSystem`.
// Throws WeatherFileError naming the file and the location for a value out
// of range.
CurrentLocation LoadedLocation(const std::string& path, const LocationRecord& englishRecord,
                               int unitSystem);

// A weather file read at once, for a run over all of its locations: each
// record is checked when it is taken, as ReadLocation checks it.
class WeatherFileRecords {
 public:
  // Throws WeatherFileError when the file cannot be read.
  explicit WeatherFileRecords(const std::string& path);
  int Count() const { return static_cast<int>(bytes_.size() / kLocationRecordSize); }
  // The bytes after the last whole record (a damaged file).
  std::size_t TrailingBytes() const { return bytes_.size() % kLocationRecordSize; }
  // Record n (1-based). Throws WeatherFileError for a damaged record.
  LocationRecord Record(int n) const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::vector<std::uint8_t> bytes_;
};

// What a weather file holds: its whole records and the bytes after them
// (a damaged file; they are never read as a location).
struct WeatherFileLayout {
  int locations = 0;
  std::uintmax_t trailingBytes = 0;
};
// Throws WeatherFileError when the file cannot be read: no regular file, or
// larger than kMaxWeatherFileBytes.
WeatherFileLayout InspectWeatherFile(const std::string& path);

// What every front end says about such bytes: "weather file "X" ends in N
// bytes that are not a whole location record; they are ignored".
std::string TrailingBytesNote(const std::string& path, std::uintmax_t trailingBytes);

// Number of whole records. Throws WeatherFileError when the file cannot be read.
int CountLocations(const std::string& path);

// Reads record n (1-based). Throws WeatherFileError.
LocationRecord ReadLocation(const std::string& path, int n);

// Writes the record at (n - 1) * 455; n = count + 1 appends, up to
// kMaxWeatherLocations. Throws WeatherFileError.
void WriteLocation(const std::string& path, int n, const LocationRecord& record);

// Creates or replaces a whole weather file with these records, in order (at
// most kMaxWeatherLocations). Throws WeatherFileError; an existing file is
// then unchanged.
void WriteWeatherFile(const std::string& path, const std::vector<LocationRecord>& records);

// Every record of a file, in order. Throws WeatherFileError.
std::vector<LocationRecord> ReadWeatherFile(const std::string& path);

}  // namespace solmon
