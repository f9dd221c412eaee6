#pragma once
// Where a weather file's locations lie on the map. A location record holds a
// latitude but no longitude, and the record layout is fixed, so the
// coordinates are kept beside the weather file: a text file of the same name
// with the extension ".LOC" (US.WEA -> US.LOC), one line per location:
//
//   NAME <tab> LATITUDE <tab> LONGITUDE
//
// the name as the record holds it in UTF-8, degrees north and east positive.
// A record finds its line by its name and latitude, so the lines follow a
// location into another file, and a file without coordinates (or a location
// not listed) only has no place on the map. The file is auxiliary: a line that
// cannot be read is passed over, never an error.

#include <optional>
#include <string>
#include <vector>

#include "core/model/location_record.h"

namespace solmon {

struct LocationCoordinates {
  std::string name;  // single-byte, as the record holds it
  double latitude = 0;
  double longitude = 0;
};

// The coordinates file of a weather file: its path with the extension
// replaced by ".LOC" (added where it has none).
std::string CoordinatesPath(const std::string& weatherPath);

// The lines of a weather file's coordinates file; none when there is none or
// it cannot be read (it is larger than any real one, no regular file).
std::vector<LocationCoordinates> ReadCoordinates(const std::string& weatherPath);

// Writes the whole coordinates file of a weather file (replaced only when
// complete). Throws FileAccessError.
void WriteCoordinates(const std::string& weatherPath, const std::vector<LocationCoordinates>& places);

// Adds lines to a weather file's coordinates file, after those it has.
// Throws FileAccessError.
void AppendCoordinates(const std::string& weatherPath, const std::vector<LocationCoordinates>& places);

// The longitude of a record: the first line with its name and a latitude
// within half a hundredth of a degree of its own.
std::optional<double> FindLongitude(const std::vector<LocationCoordinates>& places,
                                    const LocationRecord& record);

}  // namespace solmon
