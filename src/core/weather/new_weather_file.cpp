/*
 * Builds weather files from other sources. CollectRecords reads each source file once through a
 * cache keyed by the path FindWeatherFile returns, and copies the chosen locations in the
 * collection's order. CollectCoordinates pairs those records with the longitudes their source
 * files' coordinates know. SaveNewWeatherFile writes the records first and then the coordinates
 * beside the target. ImportEpwFiles converts each EPW file through ClimateToRecord, either
 * starting a fresh record list or appending to the target's existing records. Both paths read
 * every source into memory before the first write, so a read failure throws before the target
 * changes.
 */
#include "core/weather/new_weather_file.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "core/base/whole_file.h"
#include "core/weather/epw_file.h"
#include "core/weather/monthly_climate.h"
#include "core/weather/weather_file.h"

namespace solmon {

std::vector<LocationRecord> CollectRecords(const std::vector<std::string>& weatherDirs,
                                           const std::vector<CollectedLocation>& items) {
  // Each source file is read once, however many of its locations are taken.
  std::map<std::string, std::vector<LocationRecord>> files;
  std::vector<LocationRecord> records;
  for (const CollectedLocation& item : items) {
    const std::string path = FindWeatherFile(weatherDirs, item.fileName);
    auto it = files.find(path);
    // emplace returns the iterator of the new entry, so `it` points at the cached records whether
    // they were just read or read for an earlier item.
    if (it == files.end()) it = files.emplace(path, ReadWeatherFile(path)).first;
    const std::vector<LocationRecord>& source = it->second;
    // cityNo is 1-based. In a file of 3 locations, 1 to 3 select source[0] to source[2], and 0 or
    // 4 throws. Nothing has been written at this point, which is why the message can say the new
    // file was not written.
    if (item.cityNo < 1 || item.cityNo > static_cast<int>(source.size()))
      throw WeatherFileError("location " + std::to_string(item.cityNo) + " is no longer in weather file \"" +
                             path + "\", which holds " + std::to_string(source.size()) +
                             " locations; the new file was not written");
    records.push_back(source[item.cityNo - 1]);
  }
  return records;
}

std::vector<LocationCoordinates> CollectCoordinates(const std::vector<std::string>& weatherDirs,
                                                    const std::vector<CollectedLocation>& items,
                                                    const std::vector<LocationRecord>& records) {
  std::map<std::string, std::vector<LocationCoordinates>> files;
  std::vector<LocationCoordinates> found;
  // The loop stops at the shorter list, and items[i] must be the source of records[i], as
  // CollectRecords produces them.
  for (std::size_t i = 0; i < items.size() && i < records.size(); ++i) {
    const std::string path = FindWeatherFile(weatherDirs, items[i].fileName);
    auto it = files.find(path);
    if (it == files.end()) it = files.emplace(path, ReadCoordinates(path)).first;
    const auto longitude = FindLongitude(it->second, records[i]);
    // A source whose coordinates do not know the record gives no line. When `found` already yields
    // the same longitude for this record, the line would repeat, so a location collected twice
    // gets one coordinate line.
    if (!longitude || FindLongitude(found, records[i]) == longitude) continue;
    // The name and latitude come from the record itself, the latitude converted from its stored
    // form; only the longitude comes from the coordinates file.
    found.push_back({records[i].Name(), Real6ToDouble(records[i].Latitude), *longitude});
  }
  return found;
}

void ReplaceCoordinates(const std::string& weatherPath, const std::vector<LocationCoordinates>& places) {
  std::error_code ec;
  // With nothing to write and no coordinates file beside the target, none is created. An existing
  // one is still rewritten empty, so it no longer lists an earlier file's locations. The
  // error_code overload keeps exists from throwing, and an error reads as absent.
  if (places.empty() && !std::filesystem::exists(CoordinatesPath(weatherPath), ec)) return;
  try {
    WriteCoordinates(weatherPath, places);
  } catch (const FileAccessError& e) {
    throw WeatherFileError(std::string(e.what()) + " (the coordinates of weather file \"" + weatherPath + "\")");
  }
}

int SaveNewWeatherFile(const std::vector<std::string>& weatherDirs,
                       const std::vector<CollectedLocation>& items, const std::string& target) {
  const std::vector<LocationRecord> records = CollectRecords(weatherDirs, items);
  // Read before anything is written: the target may be one of the sources.
  const std::vector<LocationCoordinates> places = CollectCoordinates(weatherDirs, items, records);
  // The records are written before the coordinates, so if ReplaceCoordinates throws, the new
  // weather file is already in place.
  WriteWeatherFile(target, records);
  ReplaceCoordinates(target, places);
  return static_cast<int>(records.size());
}

EpwImportResult ImportEpwFiles(const std::vector<std::string>& epwPaths, const std::string& target,
                               bool append) {
  std::vector<LocationRecord> records;
  // Only an existing target is read; with append set and no file there, a new file is created as
  // with append false.
  if (append && std::filesystem::exists(target)) {
    const WeatherFileLayout layout = InspectWeatherFile(target);
    // Bytes past the last whole record would not survive the rewrite of the records, so the append
    // stops before anything is written.
    if (layout.trailingBytes > 0)
      throw WeatherFileError("weather file \"" + target + "\" ends in " +
                             std::to_string(layout.trailingBytes) +
                             " bytes that are not a whole record; nothing was appended");
    records = ReadWeatherFile(target);
  }
  EpwImportResult result;
  // kept counts the earlier locations, so the imported ones are records[kept] onward, in the order
  // of `names`.
  result.kept = static_cast<int>(records.size());
  for (const std::string& epw : epwPaths) {
    // A bad EPW file throws here, before the write below, leaving the target untouched.
    records.push_back(ClimateToRecord(ReadEpwFile(epw)));
    result.names.push_back(records.back().Name());
  }
  // The whole file is rewritten with the old and new records; with append false, `records` holds
  // only the imported ones and replaces the target.
  WriteWeatherFile(target, records);
  return result;
}

}  // namespace solmon
