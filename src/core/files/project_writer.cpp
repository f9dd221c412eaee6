// Writing a project file: the image is built in memory first, then saved
// through a temporary file so that a failure never destroys the previous file.

#include <cstring>

#include "core/base/byte_image.h"
#include "core/files/project_file.h"

namespace solmon {

namespace {

// Appends the fields of a project image in file order; integers are written little-endian.
class ImageBuilder {
 public:
  std::vector<std::uint8_t> bytes;

  template <class T>
  void Int(T v) {
    std::uint8_t b[sizeof(T)];
    PutLE(v, b);
    Append(b, sizeof(T));
  }
  void Append(const std::uint8_t* p, std::size_t n) { bytes.insert(bytes.end(), p, p + n); }
  void Zeros(std::size_t n) { bytes.resize(bytes.size() + n, 0); }
  void Real(const Real6& r) { Append(r.bytes.data(), 6); }
  template <std::size_t N>
  void Reals(const std::array<Real6, N>& values) {
    for (const Real6& r : values) Real(r);
  }
  // The record's bytes are zeroed first, so any bytes WriteImage does not set are written as zero.
  template <class R>
  void Record(const R& r) {
    const std::size_t at = bytes.size();
    Zeros(R::kImageSize);
    WriteImage(r, bytes.data() + at);
  }
  // Only the first n values are written; CheckLine has made sure that both columns hold at least n
  // values.
  void Column(const std::vector<double>& values, int n) {
    for (int i = 0; i < n; ++i) {
      std::uint8_t b[8];
      PutDouble(values[i], b);
      Append(b, 8);
    }
  }
};

// Writes the same 13 bytes per sheet that ReadLayout reads, including the two zero reserved bytes.
void PutSheets(ImageBuilder& out, const ProjectState& s) {
  for (int sheet = 1; sheet <= kSheets; ++sheet) {
    out.Int<std::int16_t>(s.SheetKind[sheet]);
    // A sheet without a kind is written hidden, without a rectangle.
    const SheetPlacement p = s.SheetKind[sheet] >= 1 ? s.Layout.Sheets[sheet] : SheetPlacement{};
    out.Int(p.Visible);
    for (short v : {p.Rect.Left, p.Rect.Top, p.Rect.Right, p.Rect.Bottom}) out.Int<std::int16_t>(v);
    out.Zeros(2);
  }
}

// A name longer than kWeatherFileNameMax is cut to that length; the unused bytes of the 16 are
// zero.
void PutLocation(ImageBuilder& out, const ProjectState& s) {
  out.Int<std::int16_t>(s.LocationIndex);
  std::array<std::uint8_t, 16> name{};
  const std::size_t len = std::min<std::size_t>(s.WeatherFileName.size(), kWeatherFileNameMax);
  name[0] = static_cast<std::uint8_t>(len);
  std::memcpy(name.data() + 1, s.WeatherFileName.data(), len);
  out.Append(name.data(), name.size());
  std::array<std::uint8_t, kLocationRecordSize> record{};
  s.Location.Record.ToBytes(record.data());
  out.Append(record.data(), record.size());
  out.Reals(s.Location.DegDays);
  out.Reals(s.Location.TSky);
  out.Real(s.Location.TSigma);
  out.Real(s.Location.TMean);
}

// The count covers only the present tables, each written with its slot number, in ascending slot
// order; the extra tables follow with no count.
void PutTables(ImageBuilder& out, const ProjectState& s) {
  std::int16_t used = 0;
  for (int n = 1; n <= kMonthlySlots; ++n) used += s.MonthlyTables[n] ? 1 : 0;
  out.Int(used);
  for (int n = 1; n <= kMonthlySlots; ++n) {
    if (!s.MonthlyTables[n]) continue;
    out.Int<std::int16_t>(static_cast<std::int16_t>(n));
    out.Reals(*s.MonthlyTables[n]);
  }
  for (int t = 1; t <= kExtraTables; ++t) out.Reals(s.ExtraTables[t]);
}

// A line whose point count is out of range, or larger than either column, stops the whole save
// before the file is touched.
void CheckLine(const PlotLine& l, int plot, int line) {
  const int n = l.Info.NPts;
  if (n < 0 || n > kMaxPlotPoints || l.X.size() < static_cast<std::size_t>(n) ||
      l.Y.size() < static_cast<std::size_t>(n))
    throw ProjectFileError("plot " + std::to_string(plot) + ", line " + std::to_string(line) +
                           " says it has " + std::to_string(n) + " points but holds " +
                           std::to_string(l.X.size()) + " X and " + std::to_string(l.Y.size()) +
                           " Y values; nothing was written");
}

void PutPlots(ImageBuilder& out, const PlotStore& plots) {
  // The plot count comes first, then each plot's record, its lines and its text items, the order
  // ReadPlots expects.
  out.Int<std::int32_t>(plots.Count());
  int number = 0;
  for (const Plot& p : plots.PlotList()) {
    ++number;
    out.Record(p.Info);
    out.Int<std::int32_t>(static_cast<std::int32_t>(p.Lines.size()));
    int line = 0;
    for (const PlotLine& l : p.Lines) {
      CheckLine(l, number, ++line);
      out.Record(l.Info);
      out.Column(l.X, l.Info.NPts);
      out.Column(l.Y, l.Info.NPts);
    }
    out.Int<std::int32_t>(static_cast<std::int32_t>(p.Texts.size()));
    for (const PlotTextRec& t : p.Texts) out.Record(t);
  }
}

}  // namespace

// The image is built completely in memory; a ProjectFileError from CheckLine means no image is
// returned.
std::vector<std::uint8_t> ProjectImage(const ProjectState& s) {
  ImageBuilder out;
  std::array<std::uint8_t, 16> version{};
  std::memcpy(version.data(), kProjectVersionText, std::strlen(kProjectVersionText));
  out.Append(version.data(), version.size());
  out.Int(s.UnitSystem);
  const std::int16_t active = s.Layout.ActiveSheet;
  // An active sheet out of range is written as 1, as the reader would treat it anyway.
  out.Int<std::int16_t>(active >= 1 && active <= kSheets ? active : 1);
  PutSheets(out, s);
  PutLocation(out, s);
  out.Append(s.ParamBlock.data(), s.ParamBlock.size());
  PutTables(out, s);
  PutPlots(out, s.Plots);
  return std::move(out.bytes);
}

void WriteProject(ProjectState& s, const std::string& path) {
  SaveOps ops;
  WriteProject(s, path, ops);
}

// ReplaceFile is reached only with a complete image. Modified is cleared only after ReplaceFile
// returns, so a failed save leaves the project marked as changed.
void WriteProject(ProjectState& s, const std::string& path, SaveOps& ops) {
  std::vector<std::uint8_t> image;
  try {
    image = ProjectImage(s);
  } catch (const ProjectFileError& e) {
    throw ProjectFileError("Cannot save \"" + path + "\": " + e.what());
  }
  ReplaceFile(path, image, ops);
  s.Modified = false;
}

}  // namespace solmon
