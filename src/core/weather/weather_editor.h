#pragma once
// The weather data editor's work on the project without its window: the
// backup it restores on Cancel, add mode, OK's name and latitude, and
// Archive, which writes the location into the weather file in file units.

#include <optional>
#include <string>

#include "core/model/project_state.h"

namespace solmon {

// "Unexpected file I/O error #N while attempting to open file PATH".
std::string UnexpectedFileErrorMessage(int error, const std::string& path);

// 0 when the file can be opened for reading (or for reading and writing),
// otherwise the error number. A file without write permission counts as not
// writable even for a user the system would let through.
int OpenForReadingError(const std::string& path);
int OpenForWritingError(const std::string& path);

class WeatherEditSession {
 public:
  // Remembers the location as it is, and its longitude where the
  // coordinates of `sourceFile` (the weather file it came from; empty: the
  // current one) know it. In add mode the location number becomes the
  // weather file's count + 1 (the new location starts as a copy of the
  // current one); the message when the file cannot be opened, and then
  // nothing changes.
  std::optional<std::string> Begin(ProjectState& s, bool addNew, const std::string& sourceFile = {});

  // Puts back the record, its derived tables and the location number.
  void Cancel(ProjectState& s) const;

  // OK: the name (cut to 32 characters) is taken, then the latitude; false
  // when the latitude text is not a number (the latitude stays). An edited
  // location gets fresh sky temperatures and results are no longer valid.
  bool ApplyNameAndLatitude(ProjectState& s, const std::string& city,
                            const std::string& latitude) const;

  // Archive after ApplyNameAndLatitude: the location, in English units,
  // replaces location LocationIndex of the weather file (or is appended
  // after the last). The project's location stays as it is, in its units.
  // The message when nothing could be written; the file is then unchanged.
  // A location still at its latitude keeps its longitude: a line for it goes
  // into the weather file's coordinates where they lack one.
  std::optional<std::string> Archive(const ProjectState& s) const;

  bool AddNew() const { return addNew_; }
  int HoldCityNo() const { return holdCityNo_; }

 private:
  void CarryCoordinates(const std::string& path, const LocationRecord& record) const;

  bool addNew_ = false;
  CurrentLocation backup_;
  std::optional<double> longitude_;  // of the location as it was at Begin
  std::int16_t holdCityNo_ = 0;
};

}  // namespace solmon
