#pragma once
// Composing weather files: locations collected from the weather files of the
// weather directory, in any order, saved as a new file; and hourly EPW files
// imported as locations of a new or an existing weather file.

#include <string>
#include <vector>

#include "core/model/location_record.h"
#include "core/weather/location_coordinates.h"

namespace solmon {

// One location of the collection: the file it comes from (a bare name in the
// weather directory) and its number there.
struct CollectedLocation {
  std::string fileName;
  int cityNo = 0;
  std::string name;  // as the file holds it, untrimmed
  // "FILE\NAME", as the collection lists it.
  std::string Text() const { return fileName + "\\" + name; }
};

// The records of the collection, in its order. Throws WeatherFileError
// naming the file and location that cannot be read.
// A source file is looked for in `weatherDirs` in order (WeatherSearchDirs).
std::vector<LocationRecord> CollectRecords(const std::vector<std::string>& weatherDirs,
                                           const std::vector<CollectedLocation>& items);

// The coordinates of the collection's records where their source files know
// them (each location once), in the collection's order. `records` are
// CollectRecords' of the same items.
std::vector<LocationCoordinates> CollectCoordinates(const std::vector<std::string>& weatherDirs,
                                                    const std::vector<CollectedLocation>& items,
                                                    const std::vector<LocationRecord>& records);

// The coordinates file of a weather file just written whole: these lines.
// When there are none, a coordinates file left beside an earlier file of the
// name is emptied, and none is made where there was none. Throws
// WeatherFileError.
void ReplaceCoordinates(const std::string& weatherPath, const std::vector<LocationCoordinates>& places);

// Reads every record first, then writes the new file in one piece: a failure
// leaves no partial file and an existing file of that name unchanged. The
// coordinates the source files know go beside it (ReplaceCoordinates).
// Returns the number of locations written. Throws WeatherFileError.
int SaveNewWeatherFile(const std::vector<std::string>& weatherDirs,
                       const std::vector<CollectedLocation>& items, const std::string& target);
inline int SaveNewWeatherFile(const std::string& weatherDir, const std::vector<CollectedLocation>& items,
                              const std::string& target) {
  return SaveNewWeatherFile(std::vector<std::string>{weatherDir}, items, target);
}

struct EpwImportResult {
  int kept = 0;                     // locations the file held before
  std::vector<std::string> names;   // the imported locations, in order
};

// One location per EPW file, appended to `target` when `append` is set and
// the file exists, else the file is created or replaced. Every EPW file is
// read before anything is written: one bad file, nothing written. Throws
// WeatherFileError or ClimateDataError.
EpwImportResult ImportEpwFiles(const std::vector<std::string>& epwPaths, const std::string& target,
                               bool append);

}  // namespace solmon
