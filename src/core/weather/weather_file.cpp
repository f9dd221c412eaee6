// Weather file access: names, counting, reading and writing records.

#include "core/weather/weather_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/base/install_paths.h"
#include "core/base/whole_file.h"
#include "core/weather/location_coordinates.h"

namespace solmon {

namespace {

// A folder of the project as a prefix of file names ("" is the current one).
std::string FolderOf(const std::string& dir) {
  // A dir already ending in a backslash is returned unchanged. Every other one, the empty current
  // folder included, goes through WithTrailingSeparator.
  if (!dir.empty() && dir.back() == '\\') return dir;
  return WithTrailingSeparator(dir);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// For example, 1 gives "1 location", while 0 and 3 give "0 locations" and "3 locations".
std::string Plural(std::uintmax_t n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// "holds 3 locations" plus the damage, for messages about location numbers.
std::string Holdings(const WeatherFileLayout& layout) {
  // For example, 3 records followed by 10 extra bytes give "holds 3 locations and 10 trailing
  // bytes that are not a whole record".
  std::string text = "holds " + Plural(layout.locations, "location");
  if (layout.trailingBytes > 0)
    text +=
        " and " + Plural(layout.trailingBytes, "trailing byte") + " that are not a whole record";
  return text;
}

// `highest` is the record count for reads and the count + 1 for writes. A write may therefore
// append one record past the end, but can never leave a gap.
void CheckLocationNumber(const std::string& path, const WeatherFileLayout& layout, int n,
                         int highest) {
  if (n < 1 || n > highest)
    throw WeatherFileError("location " + std::to_string(n) + " is not in weather file " +
                           Quoted(path) + ", which " + Holdings(layout));
}

// A name length above 32 means the record is not a location record at all.
void CheckRecord(const std::string& path, int n, const LocationRecord& record) {
  // This check runs on every record taken from a file: by ReadLocation, by
  // WeatherFileRecords::Record and by ReadWeatherFile.
  if (record.NameBytes[0] > kLocationNameMax)
    throw WeatherFileError("location " + std::to_string(n) + " of weather file " + Quoted(path) +
                           " is damaged: its name length is " +
                           std::to_string(record.NameBytes[0]) + " (at most 32)");
}

// Reads the whole file, refusing one larger than kMaxWeatherFileBytes. Access errors are rethrown
// as WeatherFileError, so callers catch only one type.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  try {
    return ReadWholeFile(path, kMaxWeatherFileBytes, "weather file");
  } catch (const FileAccessError& e) {
    throw WeatherFileError(e.what());
  }
}

void CheckLocationCount(const std::string& path, std::size_t count) {
  // A count of 32768 or more is refused before anything is written.
  if (count > static_cast<std::size_t>(kMaxWeatherLocations))
    throw WeatherFileError("weather file " + Quoted(path) + " would hold " +
                           Plural(count, "location") + ", more than " +
                           std::to_string(kMaxWeatherLocations) + "; it was not written");
}

void ReplaceWeatherFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  try {
    WriteFileAtomically(path, bytes);
  } catch (const FileAccessError& e) {
    throw WeatherFileError(e.what());
  }
}

}  // namespace

std::string WeatherFilePath(const ProjectState& s) {
  // The name is cut to kWeatherFileNameMax characters before the lookup.
  return WeatherFilePath(s, s.WeatherFileName.substr(0, kWeatherFileNameMax));
}

std::vector<std::string> WeatherSearchDirs(const ProjectState& s) {
  // ProgramDir always comes first. The shipped folder is added only when it is set and differs
  // after FolderOf, so the list holds one or two folders.
  std::vector<std::string> dirs = {FolderOf(s.ProgramDir)};
  if (!s.ShippedWeatherDir.empty() && FolderOf(s.ShippedWeatherDir) != dirs.front())
    dirs.push_back(FolderOf(s.ShippedWeatherDir));
  return dirs;
}

std::string FindWeatherFile(const std::vector<std::string>& dirs, const std::string& name) {
  // The name is checked before any folder is looked at.
  const std::string problem = WeatherFileNameProblem(name);
  if (!problem.empty()) throw WeatherFileError(problem);
  for (const std::string& dir : dirs) {
    std::error_code ec;
    if (std::filesystem::exists(FolderOf(dir) + name, ec)) return FolderOf(dir) + name;
  }
  // A name found nowhere resolves into the first folder, ProgramDir, so a new file is created
  // there. With no folders at all, the bare name is returned.
  return (dirs.empty() ? std::string() : FolderOf(dirs.front())) + name;
}

std::string WeatherFilePath(const ProjectState& s, const std::string& name) {
  return FindWeatherFile(WeatherSearchDirs(s), name);
}

bool IsShippedWeatherFile(const ProjectState& s, const std::string& name) {
  const std::vector<std::string> dirs = WeatherSearchDirs(s);
  // True only when the lookup landed in the second folder, that is, when ProgramDir lacks the
  // file. After CopyShippedWeatherFile, the ProgramDir copy is found first and this turns false.
  return dirs.size() > 1 && WeatherFilePath(s, name) == dirs[1] + name;
}

void MakeWeatherFolder(const ProjectState& s) {
  try {
    MakeFolder(FolderOf(s.ProgramDir));
  } catch (const FileAccessError& e) {
    throw WeatherFileError(e.what());
  }
}

std::string CopyShippedWeatherFile(const ProjectState& s, const std::string& name) {
  // `from` is resolved before the copy exists, so it is the shipped file.
  const std::string from = WeatherFilePath(s, name);
  const std::string to = FolderOf(s.ProgramDir) + name;
  MakeWeatherFolder(s);
  try {
    WriteFileAtomically(to, ReadBytes(from));
    // The copy keeps the shipped locations' places on the map.
    if (const auto places = ReadCoordinates(from); !places.empty()) WriteCoordinates(to, places);
  } catch (const FileAccessError& e) {
    throw WeatherFileError(e.what());
  }
  return to;
}

WeatherFileLayout InspectWeatherFile(const std::string& path) {
  std::uintmax_t size = 0;
  try {
    size = RegularFileSize(path, kMaxWeatherFileBytes, "weather file");
  } catch (const FileAccessError& e) {
    throw WeatherFileError(e.what());
  }
  // Whole records are size / 455 and the rest are trailing bytes. For example, 1375 bytes give 3
  // locations and 10 trailing bytes.
  return {static_cast<int>(size / kLocationRecordSize), size % kLocationRecordSize};
}

std::string TrailingBytesNote(const std::string& path, std::uintmax_t trailingBytes) {
  return "weather file " + Quoted(path) + " ends in " + std::to_string(trailingBytes) +
         " bytes that are not a whole location record; they are ignored";
}

int CountLocations(const std::string& path) {
  return InspectWeatherFile(path).locations;
}

// Only the one record is read, through a seek, after the size and the number have been checked.
LocationRecord ReadLocation(const std::string& path, int n) {
  const WeatherFileLayout layout = InspectWeatherFile(path);
  CheckLocationNumber(path, layout, n, layout.locations);
  std::ifstream in(path, std::ios::binary);
  std::uint8_t bytes[kLocationRecordSize];
  // The offset is (n - 1) * 455, so n = 3 starts at byte 910.
  in.seekg(static_cast<std::streamoff>(n - 1) * static_cast<std::streamoff>(kLocationRecordSize));
  if (!in || !in.read(reinterpret_cast<char*>(bytes), kLocationRecordSize))
    throw WeatherFileError("cannot read location " + std::to_string(n) + " of weather file " +
                           Quoted(path));
  const LocationRecord record = LocationRecord::FromBytes(bytes);
  CheckRecord(path, n, record);
  return record;
}

WeatherFileRecords::WeatherFileRecords(const std::string& path)
    : path_(path), bytes_(ReadBytes(path)) {}

LocationRecord WeatherFileRecords::Record(int n) const {
  // Count leaves out trailing bytes, so they can never be taken as a record.
  if (n < 1 || n > Count())
    throw WeatherFileError("location " + std::to_string(n) + " is not in weather file " + Quoted(path_));
  const LocationRecord record =
      LocationRecord::FromBytes(bytes_.data() + static_cast<std::size_t>(n - 1) * kLocationRecordSize);
  CheckRecord(path_, n, record);
  return record;
}

std::vector<LocationRecord> ReadWeatherFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  std::vector<LocationRecord> records;
  // The loop stops before a partial record. One damaged record aborts the whole read, and no
  // records are returned.
  for (std::size_t at = 0; at + kLocationRecordSize <= bytes.size(); at += kLocationRecordSize) {
    records.push_back(LocationRecord::FromBytes(bytes.data() + at));
    CheckRecord(path, static_cast<int>(records.size()), records.back());
  }
  return records;
}

void WriteLocation(const std::string& path, int n, const LocationRecord& record) {
  const WeatherFileLayout layout = InspectWeatherFile(path);
  CheckLocationNumber(path, layout, n, layout.locations + 1);
  CheckLocationCount(path, static_cast<std::size_t>(n));
  // The whole file is read, patched in memory and replaced, rather than written in place.
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  const std::size_t at = static_cast<std::size_t>(n - 1) * kLocationRecordSize;
  // Only an append grows the buffer. With 1375 bytes and n = 4, `at` is 1365, so the 10 trailing
  // bytes are overwritten by the new record. Replacing an earlier record keeps them.
  if (bytes.size() < at + kLocationRecordSize) bytes.resize(at + kLocationRecordSize);
  record.ToBytes(bytes.data() + at);
  ReplaceWeatherFile(path, bytes);
}

void WriteWeatherFile(const std::string& path, const std::vector<LocationRecord>& records) {
  CheckLocationCount(path, records.size());
  // The buffer is built from scratch, so the new file never has trailing bytes.
  std::vector<std::uint8_t> bytes(records.size() * kLocationRecordSize);
  for (std::size_t i = 0; i < records.size(); ++i)
    records[i].ToBytes(bytes.data() + i * kLocationRecordSize);
  ReplaceWeatherFile(path, bytes);
}

}  // namespace solmon
