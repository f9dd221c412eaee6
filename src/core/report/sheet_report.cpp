#include "core/report/sheet_report.h"

#include <algorithm>
#include <string>
#include <vector>

namespace solmon {

namespace {

// Screen positions of a sheet row: caption, value box, unit name.
constexpr int kCaptionX = 10;
constexpr int kValueX = 320;
constexpr int kValueWidth = 100;
constexpr int kUnitX = kValueX + kValueWidth + 5;
constexpr int kCaptionGap = 10;  // between a caption and its value box, as on the screen
constexpr int kValueInset = 2;   // between a box and its value
constexpr int kLineEnd = 520;    // table entries wrap beyond this
// The narrowest face a caption is printed in on one line (percent of the
// normal width); a wider caption takes two lines.
constexpr int kNarrowestCaption = 75;

struct ValueBox {
  int x, width;
};

// The location's field is wider and starts further left, as on the screen.
ValueBox BoxOf(const SheetRow& r) {
  if (r.Kind == RowKind::Location) return {kValueX - 80, 180};
  return {kValueX, kValueWidth};
}

std::string TrimmedLeft(const std::string& s) {
  const auto at = s.find_first_not_of(' ');
  return at == std::string::npos ? std::string{} : s.substr(at);
}

class SheetWriter {
 public:
  SheetWriter(const SheetModel& sheet, ReportOutput& out)
      : sheet_(sheet), out_(out), canvas_(out.Mode == OutputMode::Canvas) {}

  void Caption(const std::string& caption) {
    BeginLine();
    out_.TextFace(TextFaceStyle::Bold);
    if (canvas_)
      out_.DrawLeftAligned(out_.ColumnX(0), caption);
    else
      out_.WriteRaw(caption);
    out_.TextFace(TextFaceStyle::Plain);
    EndLine();
  }

  void Row(const SheetRow& r) {
    const std::string unit = r.UnitName(sheet_.Units());
    if (canvas_) {
      CanvasRow(r, unit);
    } else {
      BeginLine();
      out_.DrawtheString(0, out_.Y, r.Caption);
      out_.DrawtheString(0, out_.Y, r.ValueText());
      if (out_.Mode == OutputMode::TextFile)
        out_.DrawtheString(0, out_.Y, unit);
      else
        out_.WriteRaw(unit);
    }
    EndLine();
    if (r.Kind == RowKind::Numeric && r.IsMonthly) Table(r);
  }

 private:
  // The caption ends before the value box and the value inside it; both are
  // printed whole, in a narrower face where they need it, and a caption too
  // long even for that on two lines.
  void CanvasRow(const SheetRow& r, const std::string& unit) {
    const ValueBox box = BoxOf(r);
    const int captionX = out_.ColumnX(kCaptionX);
    const int room = out_.ColumnX(box.x - kCaptionGap) - captionX;
    const std::vector<std::string> caption = CaptionLines(r.Caption, room);
    out_.KeepTogether(static_cast<int>(caption.size()));
    BeginLine();
    out_.DrawFitted(captionX, caption[0], room);
    const int left = out_.ColumnX(box.x), right = out_.ColumnX(box.x + box.width);
    out_.Canvas->FrameRect(left, out_.Y, right, out_.Y + out_.LineHeight());
    const int valueX = out_.ColumnX(box.x + kValueInset);
    out_.DrawFitted(valueX, r.ValueText(), right - (valueX - left) - valueX);
    out_.DrawLeftAligned(out_.ColumnX(kUnitX), unit);
    for (std::size_t i = 1; i < caption.size(); ++i) {
      BeginLine();
      out_.DrawFitted(captionX, caption[i], room);
    }
  }

  // One line when the caption fits its room in a face no narrower than
  // kNarrowestCaption; otherwise two, broken after the last word that fits
  // as it is, the second line indented as the first.
  std::vector<std::string> CaptionLines(const std::string& caption, int room) {
    if (out_.StretchToFit(caption, room) >= kNarrowestCaption) return {caption};
    const std::size_t indent = std::min(caption.find_first_not_of(' '), caption.size());
    std::size_t cut = std::string::npos;
    for (std::size_t at = caption.find(' ', indent); at != std::string::npos; at = caption.find(' ', at + 1)) {
      if (out_.StringWidth(caption.substr(0, at)) > room) break;
      cut = at;
    }
    if (cut == std::string::npos) return {caption};  // a single word: narrowed
    return {caption.substr(0, cut), caption.substr(0, indent) + TrimmedLeft(caption.substr(cut))};
  }

  void BeginLine() {
    if (canvas_) out_.CheckBottom(1);
  }
  void EndLine() {
    if (!canvas_) out_.CheckBottom(1);
  }

  // The entries run on after the row in the text forms, and on lines of
  // their own on a canvas.
  void Table(const SheetRow& r) {
    const std::vector<double> entries = sheet_.TableEntries(r.ItemNo);
    if (entries.empty()) return;
    if (!canvas_) {
      for (double v : entries) out_.WriteRaw(FormatValue(v, r.form) + "  ");
      return;
    }
    BeginLine();
    int x = out_.ColumnX(kCaptionX);
    for (double v : entries) {
      const std::string text = FormatValue(v, r.form) + "  ";
      const int width = out_.StringWidth(text);
      if (x + width > out_.ColumnX(kLineEnd) && x > out_.ColumnX(kCaptionX)) {
        BeginLine();
        x = out_.ColumnX(kCaptionX);
      }
      out_.DrawLeftAligned(x, text);
      x += width;
    }
  }

  const SheetModel& sheet_;
  ReportOutput& out_;
  const bool canvas_;
};

}  // namespace

void DisplaySheet(const SheetModel& sheet, const std::string& caption, ReportOutput& out) {
  SheetWriter writer(sheet, out);
  writer.Caption(caption);
  for (int i = 1; i <= sheet.NInfo(); ++i)
    if (sheet.Row(i).Enabled()) writer.Row(sheet.Row(i));
  out.Y += ReportOutput::kLineSpace;
}

}  // namespace solmon
