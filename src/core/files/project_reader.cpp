// Reading a project file into a fresh state; the open project is replaced
// only when the whole file was read.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "core/base/byte_image.h"
#include "core/base/whole_file.h"
#include "core/files/project_file.h"
#include "core/model/catalogue.h"
#include "core/model/weather_file_name.h"

namespace solmon {

namespace {

// Each parameter set is kValuesPerSet six-byte reals, value 0 being the units marker;
// ReadParamBlock and SeedKind9FromKind2 address sets and rows by this size.
constexpr std::size_t kSetBytes = kValuesPerSet * 6;  // one parameter set
// The smallest plot the file can hold: its TPlotWInfo record followed by a zero line count and a
// zero text-item count, each four bytes; ReadCount uses it to bound the plot count.
constexpr std::size_t kPlotMinBytes = TPlotWInfo::kImageSize + 4 + 4;  // record and two counts

// The file as a stream of named fields. Every failure names the file, the
// field and the byte offset where the field starts.
class FieldSource {
 public:
  // The size is taken once from the whole stream, so Read can refuse a field that runs past the
  // end before asking the stream for it, and the message can say how many bytes were missing.
  FieldSource(std::istream& in, std::string name, std::uint64_t size)
      : in_(in), name_(std::move(name)), size_(size) {}

  std::uint64_t Offset() const { return pos_; }
  std::uint64_t Remaining() const { return size_ - pos_; }

  // Either all n bytes are read or ProjectFileError is thrown; pos_ moves only after a successful
  // read, so a failure reports the offset where the field starts.
  void Read(std::uint8_t* out, std::size_t n, const std::string& field) {
    if (n > Remaining())
      Fail(pos_, field,
           "the file ends here (" + std::to_string(n) + " bytes needed, " +
               std::to_string(Remaining()) + " left); it is cut short or damaged");
    if (!in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)))
      Fail(pos_, field, "the file could not be read");
    pos_ += n;
  }

  // A little-endian integer as wide as T.
  template <class T>
  T Int(const std::string& field) {
    std::uint8_t b[sizeof(T)];
    Read(b, sizeof(T), field);
    return GetLE<T>(b);
  }

  template <std::size_t N>
  std::array<std::uint8_t, N> Bytes(const std::string& field) {
    std::array<std::uint8_t, N> b;
    Read(b.data(), N, field);
    return b;
  }

  // The N reals are read as one block, so a file cut inside the array fails at the array's first
  // byte under one field name.
  template <std::size_t N>
  void Reals(std::array<Real6, N>& values, const std::string& field) {
    const auto b = Bytes<N * 6>(field);
    for (std::size_t i = 0; i < N; ++i) values[i] = Real6FromBytes(b.data() + 6 * i);
  }

  Real6 Real(const std::string& field) {
    const auto b = Bytes<6>(field);
    return Real6FromBytes(b.data());
  }

  template <class R>
  R Record(const std::string& field) {
    const auto b = Bytes<R::kImageSize>(field);
    return ReadImage<R>(b.data());
  }

  // A count or number that must lie in lo..hi.
  template <class T>
  T Within(const std::string& field, long long lo, long long hi) {
    // The offset is taken before the read, so a value out of range is reported at the field's
    // start and not after it.
    const std::uint64_t at = pos_;
    const T v = Int<T>(field);
    if (v < lo || v > hi)
      Fail(at, field,
           std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi) +
               "; the file is damaged");
    return v;
  }

  // Messages read as "name": field at byte N: problem; every reader error goes through here.
  [[noreturn]] void Fail(std::uint64_t at, const std::string& field,
                         const std::string& problem) const {
    throw ProjectFileError("\"" + name_ + "\": " + field + " at byte " + std::to_string(at) +
                           ": " + problem);
  }

 private:
  std::istream& in_;
  std::string name_;
  std::uint64_t size_, pos_ = 0;
};

// The first 16 bytes hold the version text, padded with zero bytes; the text stops at the first
// zero or after 16 bytes. For example "5.80" becomes number 580 through ParseVersionNumber.
ProjectFileVersion ReadVersion(FieldSource& src) {
  const auto b = src.Bytes<16>("version text");
  const auto end = std::find(b.begin(), b.end(), 0);
  ProjectFileVersion v;
  v.text.assign(b.begin(), end);
  if (!ParseVersionNumber(v.text, v.number))
    src.Fail(0, "version text",
             "\"" + v.text + "\" is not a version number; this is no project file or it is damaged");
  return v;
}

// Per sheet the file holds a 2-byte kind, a 1-byte visible flag, four 2-byte rectangle values and
// 2 reserved bytes, 13 bytes in all. An active sheet outside 1..kSheets is not an error; it
// becomes 1.
void ReadLayout(FieldSource& src, ProjectState& p) {
  p.UnitSystem = static_cast<std::uint8_t>(src.Within<std::uint8_t>("unit system", 0, 1));
  std::int16_t& active = p.Layout.ActiveSheet;
  active = src.Int<std::int16_t>("active sheet");
  if (active < 1 || active > kSheets) active = 1;
  // Indexed by sheet, entry 0 unused: sheet 1 must have a kind in 1..9, while sheets 2 and 3 may
  // hold 0, meaning no such sheet.
  static constexpr int kMaxKind[kSheets + 1] = {0, 9, 5, 1};
  static constexpr int kMinKind[kSheets + 1] = {0, 1, 0, 0};
  for (int s = 1; s <= kSheets; ++s) {
    const std::string sheet = "sheet " + std::to_string(s);
    p.SheetKind[s] = src.Within<std::int16_t>(sheet + " kind", kMinKind[s], kMaxKind[s]);
    const std::uint8_t visible = src.Int<std::uint8_t>(sheet + " visible flag");
    const auto r = src.Bytes<8>(sheet + " window rectangle");
    SheetRect rect{GetLE<std::int16_t>(r.data()), GetLE<std::int16_t>(r.data() + 2),
                   GetLE<std::int16_t>(r.data() + 4), GetLE<std::int16_t>(r.data() + 6)};
    // No such sheet: hidden, at its default place (the desktop program adds
    // its scroll-bar thumb to the height).
    if (p.SheetKind[s] < 1)
      p.Layout.Sheets[s] = {0, DefaultSheetRect(s, 0)};
    else
      p.Layout.Sheets[s] = {visible, rect};
    // Read only to keep the offset in step with the file; the bytes are not kept.
    src.Bytes<2>(sheet + " reserved bytes");
  }
}

// Field order follows the file: location number, weather file name, location record, then the
// derived location tables.
void ReadLocationFields(FieldSource& src, ProjectState& p) {
  p.LocationIndex = src.Int<std::int16_t>("location number");
  const std::uint64_t nameAt = src.Offset();
  const auto name = src.Bytes<16>("weather file name");
  // The name is a length byte followed by up to 15 characters; bytes past the length are ignored.
  if (name[0] > kWeatherFileNameMax)
    src.Fail(nameAt, "weather file name",
             "its length " + std::to_string(name[0]) + " exceeds 15; the file is damaged");
  std::string text(name.begin() + 1, name.begin() + 1 + name[0]);
  // Characters before the first one with a code of 20 or more are dropped, so the bytes {3, 1,
  // 'A', 'B'} give "AB".
  const auto kept = std::find_if(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 20; });
  text.erase(text.begin(), kept);
  // An empty name is accepted unchecked; any other name must pass WeatherFileNameProblem.
  if (!text.empty()) {
    const std::string problem = WeatherFileNameProblem(text);
    if (!problem.empty()) src.Fail(nameAt, "weather file name", problem);
  }
  p.WeatherFileName = text;
  const auto record = src.Bytes<kLocationRecordSize>("location record");
  p.Location.Record = LocationRecord::FromBytes(record.data());
  src.Reals(p.Location.DegDays, "degree-days");
  src.Reals(p.Location.TSky, "sky temperatures");
  p.Location.TSigma = src.Real("temperature spread");
  p.Location.TMean = src.Real("mean temperature");
}

// Kind 9 (active domestic hot water) did not exist before 5.80. Its rows are
// a subset of kind 2's rows with the same parameter numbers, so each of its
// rows takes the value of kind 2's row of the same parameter.
void SeedKind9FromKind2(ProjectState& p) {
  // Sets are laid out sheet by sheet, so sheet 1 kind 9 is set index 8, counting from 0; row r of
  // a set starts at byte 6 * r.
  std::uint8_t* kind9 = p.ParamBlock.data() + 8 * kSetBytes;
  Real6ToBytes(p.ParamReal6(1, 2, 0), kind9);  // the units marker
  // Kind 9 rows whose parameter has no kind 2 row keep the zero bytes left by ParamBlock.fill(0)
  // in ReadParamBlock.
  for (int row = 1; row <= SheetRowCount(1, 9); ++row) {
    const int param = CatalogueEntry(1, 9, row).param;
    for (int from = 1; from <= SheetRowCount(1, 2); ++from)
      if (CatalogueEntry(1, 2, from).param == param) {
        Real6ToBytes(p.ParamReal6(1, 2, from), kind9 + row * 6);
        break;
      }
  }
}

// Files from kNineKindsVersion on hold the block exactly as it is kept in memory.
void ReadParamBlock(FieldSource& src, ProjectState& p, int version) {
  if (version >= kNineKindsVersion) {
    src.Read(p.ParamBlock.data(), kParamBlockSize, "parameter block");
    return;
  }
  std::vector<std::uint8_t> old(kOldParamBlockSize);
  src.Read(old.data(), old.size(), "parameter block (eight kinds)");
  p.ParamBlock.fill(0);
  // Old files hold eight kinds per sheet. Each set is copied from index (s-1)*8 + (k-1) to
  // (s-1)*kKindsPerSheet + (k-1); for example sheet 2 kind 3 moves from set 10. Kinds beyond the
  // eighth stay zero.
  for (int s = 1; s <= kSheets; ++s)
    for (int k = 1; k <= 8; ++k)
      std::memcpy(p.ParamBlock.data() + ((s - 1) * kKindsPerSheet + (k - 1)) * kSetBytes,
                  old.data() + ((s - 1) * 8 + (k - 1)) * kSetBytes, kSetBytes);
  SeedKind9FromKind2(p);
}

void ReadMonthlyTables(FieldSource& src, ProjectState& p) {
  // Only the present tables are stored, each preceded by its slot number; a repeated slot number
  // lets the later table overwrite the earlier one.
  const int m = src.Within<std::int16_t>("monthly table count", 0, kMonthlySlots);
  p.ReleaseAllMonthlyTables();
  for (int i = 1; i <= m; ++i) {
    const std::string table = "monthly table " + std::to_string(i);
    const int n = src.Within<std::int16_t>(table + " slot number", 1, kMonthlySlots);
    ValueTable values;
    src.Reals(values, table);
    p.MonthlyTables[n] = values;
  }
  // A row is owned by one table at most: the one in the highest slot wins.
  for (int n = kMonthlySlots; n >= 1; --n) {
    const int owner = p.TableOwner(n);
    // Slots whose owner is 0 or less are not compared with the lower slots.
    if (owner <= 0) continue;
    for (int lower = 1; lower < n; ++lower)
      if (p.TableOwner(lower) == owner) p.FreeMonthlyTable(lower);
  }
}

// The file has no count here: exactly kExtraTables tables always follow the monthly ones.
void ReadExtraTables(FieldSource& src, ProjectState& p) {
  for (int t = 1; t <= kExtraTables; ++t)
    src.Reals(p.ExtraTables[t], "extra table " + std::to_string(t));
}

// n eight-byte doubles are read as one block; callers bound n first, so the allocation is limited.
std::vector<double> ReadColumn(FieldSource& src, int n, const std::string& field) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n) * 8);
  src.Read(bytes.data(), bytes.size(), field);
  std::vector<double> column(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) column[i] = GetDouble(bytes.data() + 8 * i);
  return column;
}

// Counts are checked against what the rest of the file can hold before
// anything is allocated.
int ReadCount(FieldSource& src, const std::string& field, std::size_t minBytesEach,
              std::size_t bytesAfter) {
  const std::uint64_t at = src.Offset();
  const std::int32_t n = src.Int<std::int32_t>(field);
  if (n < 0) src.Fail(at, field, std::to_string(n) + " is negative; the file is damaged");
  const std::uint64_t left = src.Remaining();
  // n is at most 2^31 - 1, so the product fits in 64 bits. bytesAfter reserves fields that must
  // still follow the items. For example, 1000 plots that each need kPlotMinBytes, with 500 bytes
  // left, fail here before any plot is made.
  if (static_cast<std::uint64_t>(n) * minBytesEach + bytesAfter > left)
    src.Fail(at, field,
             std::to_string(n) + " items need at least " +
                 std::to_string(static_cast<std::uint64_t>(n) * minBytesEach + bytesAfter) +
                 " more bytes but the file has " + std::to_string(left) +
                 "; it is cut short or damaged");
  return n;
}

// The point count from the record is checked before ReadColumn allocates for it, and the error
// points at the record's start.
PlotLine ReadLine(FieldSource& src, const std::string& line) {
  PlotLine l;
  const std::uint64_t at = src.Offset();
  l.Info = src.Record<PlotInfoRec>(line + " record");
  if (l.Info.NPts < 0 || l.Info.NPts > kMaxPlotPoints)
    src.Fail(at, line + " point count",
             std::to_string(l.Info.NPts) + " is outside 0.." + std::to_string(kMaxPlotPoints) +
                 "; the file is damaged");
  l.X = ReadColumn(src, l.Info.NPts, line + " X values");
  l.Y = ReadColumn(src, l.Info.NPts, line + " Y values");
  return l;
}

void ReadPlot(FieldSource& src, PlotStore& plots, int number) {
  const std::string plot = "plot " + std::to_string(number);
  const auto info = src.Record<TPlotWInfo>(plot + " record");
  // The plot is added to the store before its lines are read. If a later field fails, the partly
  // read plot stays only in the discarded fresh state.
  Plot& p = plots.MakeNewPlot(0);
  p.Info = info;
  // Each line needs at least its record; the 4 bytes after the lines are the text-item count.
  const int lines = ReadCount(src, plot + " line count", PlotInfoRec::kImageSize, 4);
  for (int i = 1; i <= lines; ++i)
    p.Lines.push_back(ReadLine(src, plot + ", line " + std::to_string(i)));
  const int texts = ReadCount(src, plot + " text item count", PlotTextRec::kImageSize, 0);
  for (int i = 1; i <= texts; ++i)
    p.Texts.push_back(src.Record<PlotTextRec>(plot + ", text item " + std::to_string(i)));
}

void ReadPlots(FieldSource& src, PlotStore& plots) {
  const int count = ReadCount(src, "plot count", kPlotMinBytes, 0);
  for (int i = 1; i <= count; ++i) ReadPlot(src, plots, i);
}

// Files before 6.50 lack valid test conditions of the integral
// collector-storage system; they are set in the units of its parameter set.
void SetIcsTestConditions(ProjectState& p) {
  static constexpr double kEnglish[] = {58, 58, 64.3, 41045, 1500};
  static constexpr double kSI[] = {130.0 / 9, 130.0 / 9, 243.4, 43305, 16920};
  const double marker = p.ParamValue(1, 8, 0);
  // A marker of 1 selects the English values and 0 the SI values; any other marker follows
  // UnitSystem, where 1 selects English.
  const bool english = marker == 1 || (marker != 0 && p.UnitSystem == 1);
  // The five values go to rows 21..25 of sheet 1 kind 8.
  for (int i = 0; i < 5; ++i) p.SetParamValue(1, 8, 21 + i, english ? kEnglish[i] : kSI[i]);
}

void SetLocationName(ProjectState& p) {
  // A negative location index names every location of the weather file: "All in " plus the file
  // name, cut to 22 characters.
  p.LocationName = p.LocationIndex < 0 ? ("All in " + p.WeatherFileName).substr(0, 22)
                                       : p.Location.Record.Name();
}

// Seeks to the end and back to the start; a failing tellg gives -1, which becomes 0, so every
// later Read then fails as cut short.
std::uint64_t StreamSize(std::istream& in) {
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

}  // namespace

// Only the fields a project file carries are replaced, so other members of `to` such as
// ResultsValid and Modified keep their values. The strings and plots are moved out of `from`.
void TakeProjectFields(ProjectState& to, ProjectState& from) {
  to.UnitSystem = from.UnitSystem;
  to.SheetKind = from.SheetKind;
  to.Layout = from.Layout;
  to.LocationIndex = from.LocationIndex;
  to.WeatherFileName = std::move(from.WeatherFileName);
  to.Location = from.Location;
  to.LocationName = std::move(from.LocationName);
  to.ParamBlock = from.ParamBlock;
  to.MonthlyTables = from.MonthlyTables;
  to.ExtraTables = from.ExtraTables;
  to.Plots = std::move(from.Plots);
}

// Only the first dot is removed, one leading '+' is allowed, and the digits must run to the end.
// So "5.80" gives 580, while "5.8.0" becomes "58.0" and fails, as do "" and "+".
bool ParseVersionNumber(const std::string& text, int& number) {
  std::string digits = text;
  if (const auto dot = digits.find('.'); dot != std::string::npos) digits.erase(dot, 1);
  const char* first = digits.data();
  const char* last = first + digits.size();
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, number);
  return ec == std::errc() && end == last && first != last;
}

// Everything is read into `fresh`; a ProjectFileError from any step leaves before
// TakeProjectFields, so `s` keeps the project it had.
ProjectFileVersion ReadProject(ProjectState& s, std::istream& in, const std::string& name,
                               const ProjectReadOptions& options) {
  FieldSource src(in, name, StreamSize(in));
  ProjectState fresh;
  const ProjectFileVersion version = ReadVersion(src);
  ReadLayout(src, fresh);
  ReadLocationFields(src, fresh);
  ReadParamBlock(src, fresh, version.number);
  ReadMonthlyTables(src, fresh);
  ReadExtraTables(src, fresh);
  // A file may end after the extra tables and then has no plots; with skipPlots any plot bytes are
  // left unread.
  if (!options.skipPlots && src.Remaining() > 0) ReadPlots(src, fresh.Plots);
  // This runs after the parameter block is read, because it writes into sheet 1 kind 8 and reads
  // that set's units marker.
  if (version.number < kIcsTestConditionsVersion) SetIcsTestConditions(fresh);
  SetLocationName(fresh);

  TakeProjectFields(s, fresh);
  s.ResultsValid = false;
  return version;
}

// The whole file is read, up to kMaxProjectFileBytes. A FileAccessError becomes a
// ProjectFileError, so callers catch one error type, and the path names the file in every message.
ProjectFileVersion ReadProject(ProjectState& s, const std::string& path,
                               const ProjectReadOptions& options) {
  std::string bytes;
  try {
    bytes = ReadWholeTextFile(path, kMaxProjectFileBytes, "project file");
  } catch (const FileAccessError& e) {
    throw ProjectFileError(e.what());
  }
  std::istringstream in(std::move(bytes));
  return ReadProject(s, in, path, options);
}

}  // namespace solmon
