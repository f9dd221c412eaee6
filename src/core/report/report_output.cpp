/*
 * Sends each report's text to one of four destinations chosen by Mode: a canvas, a text file, a
 * character count or the clipboard buffer. The free functions at the end set the mode, canvas,
 * print job or file for one render and restore them when they return. When printing, CheckBottom
 * takes Y from the job's line counter, so a page break moves Y back near the top.
 * ReportClipboardText renders twice: once to count the characters, then to fill a buffer of that
 * size.
 */
#include "core/report/report_output.h"

#include <algorithm>
#include <new>

#include "core/base/scoped_restore.h"
#include "core/base/single_byte_text.h"

namespace solmon {

void ReportOutput::CheckBottom(int lines) {
  if (Printing()) {
    PrintJob->AdvanceLines(lines);
    Y = PrintJob->PrintLineNo() * PrintJob->PrintLineHeight();
  } else {
    Y += lines * (ScreenFontHeight + kLineSpace);
  }
  switch (Mode) {
    case OutputMode::TextFile:
      // Lines in the text file end with CR LF, lines in the clipboard with CR alone.
      WriteText("\r\n");
      break;
    case OutputMode::CountCharacters:
      ++ClipCount;
      break;
    case OutputMode::ClipboardBuffer:
      ClipBuffer += '\r';
      break;
    case OutputMode::Canvas:
      break;
  }
}

void ReportOutput::KeepTogether(int lines) {
  if (Printing()) PrintJob->KeepTogether(lines);
}

int ReportOutput::Page() const { return Printing() ? PrintJob->PageCount() : 1; }

void ReportOutput::WriteText(const std::string& s) {
  // Without a file nothing is written. The flush makes a write failure show at the cell that
  // caused it, as std::ios_base::failure.
  if (!TextFile) return;
  TextFile->write(s.data(), static_cast<std::streamsize>(s.size()));
  TextFile->flush();
  if (!*TextFile) throw std::ios_base::failure("the report could not be written to the text file");
}

void ReportOutput::WriteCell(const std::string& s) {
  switch (Mode) {
    case OutputMode::TextFile:
      WriteText(s + '\t');
      break;
    case OutputMode::CountCharacters:
      // This count only sets the size reserved before the second render fills the buffer.
      ClipCount += s.size() + 2;
      break;
    case OutputMode::ClipboardBuffer:
      ClipBuffer += s + '\t';
      break;
    case OutputMode::Canvas:
      break;
  }
}

void ReportOutput::DrawtheString(int x, int y, const std::string& s) {
  if (Mode != OutputMode::Canvas) {
    WriteCell(s);
    return;
  }
  // In canvas mode with no canvas nothing is drawn and HMax stays as it is.
  if (!Canvas) return;
  Canvas->TextOut(x, y, SingleByteToUtf8(s));
  const int right = x + StringWidth(s);
  // HMax keeps the right-most edge drawn, which Extent turns into the scroll width.
  if (right > HMax) HMax = right;
}

void ReportOutput::DrawUnitString(int x, int y, const std::string& s) {
  // Only one character after the caret is raised: "[10^6 Btu]" splits into "[10", "6" and " Btu]".
  // A caret at the end leaves both of the last parts empty.
  const auto caret = s.find('^');
  if (Mode != OutputMode::Canvas || !Canvas || caret == std::string::npos) {
    DrawtheString(x, y, s);
    return;
  }
  const std::string before = s.substr(0, caret);
  const std::string raised = s.substr(caret + 1, 1);
  const std::string rest = caret + 2 <= s.size() ? s.substr(caret + 2) : std::string{};
  DrawtheString(x, y, before);
  const int raisedX = x + StringWidth(before);
  const int size = Canvas->FontSize();
  // Integer arithmetic: a size of 12 becomes 9.
  Canvas->SetFontSize(size * 3 / 4);
  // A third of the screen font is nothing on a printer page: there the
  // character rises by a third of the printer font.
  const int raise = Printing() ? size / 3 : ScreenFontHeight / 3;
  DrawtheString(raisedX, y - raise, raised);
  // The size is restored before the rest, so the text after the superscript is drawn at full size.
  Canvas->SetFontSize(size);
  DrawtheString(raisedX + StringWidth(raised), y, rest);
}

void ReportOutput::WriteRaw(const std::string& s) {
  switch (Mode) {
    case OutputMode::TextFile:
      WriteText(s);
      break;
    case OutputMode::CountCharacters:
      ClipCount += s.size();
      break;
    case OutputMode::ClipboardBuffer:
      ClipBuffer += s;
      break;
    case OutputMode::Canvas:
      break;
  }
}

int ReportOutput::StringWidth(const std::string& s) const {
  return Canvas ? Canvas->TextWidth(SingleByteToUtf8(s)) : 0;
}

// Returns 100 outside canvas mode. The first guess is proportional: width 100 in a room of 80
// starts at 80%, then steps down by 1 until the text fits or 1% is reached. The stretch is reset
// to 100 on return.
int ReportOutput::StretchToFit(const std::string& s, int room) {
  if (Mode != OutputMode::Canvas || !Canvas || StringWidth(s) <= room) return 100;
  // Widths shrink about in proportion; hinting and rounding may ask for a
  // little more.
  int percent = room > 0 ? std::clamp(100 * room / StringWidth(s), 1, 99) : 1;
  for (;; --percent) {
    Canvas->SetStretch(percent);
    if (percent == 1 || StringWidth(s) <= room) break;
  }
  Canvas->SetStretch(100);
  return percent;
}

void ReportOutput::DrawFitted(int x, const std::string& s, int room) {
  const int percent = StretchToFit(s, room);
  // StretchToFit has reset the stretch, so the percent it found is set again for the drawing.
  if (percent != 100) Canvas->SetStretch(percent);
  DrawLeftAligned(x, s);
  if (percent != 100) Canvas->SetStretch(100);
}

int ReportOutput::LineHeight() const {
  return Printing() ? PrintJob->PrintLineHeight() : ScreenFontHeight + kLineSpace;
}

void ReportOutput::TextFace(TextFaceStyle face) {
  if (Mode == OutputMode::Canvas && Canvas) Canvas->SetFace(face);
}

// Position 100 with a printer character width of 25, a "g" width of 7 and a left margin of 225
// gives 100 x 25 / 7 + 5 + 225 = 587.
int ReportOutput::ColumnX(int position, int num, int den) const {
  if (!Printing()) return position + kMargin;
  // A "g" width of zero or less becomes 1, so the division below never divides by zero.
  const int g = ScreenGWidth > 0 ? ScreenGWidth : 1;
  return position * num * PrintJob->PrintCharWidth() / (den * g) + kMargin +
         PrintJob->PageLeftMargin();
}

void ReportOutput::DrawRightAligned(int x, const std::string& s, int raise) {
  DrawtheString(x - StringWidth(s), Y - raise, s);
}

void ReportOutput::DrawLeftAligned(int x, const std::string& s, int raise) {
  DrawtheString(x, Y - raise, s);
}

ScopedScreenMetrics::ScopedScreenMetrics(ReportOutput& out, ScreenMetrics metrics)
    : out_(out), saved_{out.ScreenFontHeight, out.ScreenGWidth} {
  out.ScreenFontHeight = metrics.fontHeight;
  out.ScreenGWidth = metrics.gWidth;
}

ScopedScreenMetrics::~ScopedScreenMetrics() {
  out_.ScreenFontHeight = saved_.fontHeight;
  out_.ScreenGWidth = saved_.gWidth;
}

ReportExtent PaintReport(ReportOutput& out, ReportCanvas& canvas, const ReportRenderer& render) {
  Restore<OutputMode> mode(out.Mode);
  Restore<ReportCanvas*> saved(out.Canvas);  // the canvas lives only for this paint
  out.Mode = OutputMode::Canvas;
  out.Canvas = &canvas;
  // Y starts at the top and HMax at a minimum width of 100. Neither is restored, because Extent
  // reads them after the render.
  out.Y = 0;
  out.HMax = 100;
  render(out);
  return out.Extent();
}

void PrintReport(ReportOutput& out, ReportCanvas& printerCanvas, PrintJobHooks& job,
                 const ReportRenderer& render) {
  Restore<OutputMode> mode(out.Mode);
  Restore<ReportCanvas*> canvas(out.Canvas);
  // Y is not reset here: the job's line counter drives it through CheckBottom.
  Restore<PrintJobHooks*> printJob(out.PrintJob);
  out.Mode = OutputMode::Canvas;
  out.Canvas = &printerCanvas;
  out.PrintJob = &job;
  render(out);
}

std::optional<std::string> ReportClipboardText(ReportOutput& out, const ReportRenderer& render) {
  Restore<OutputMode> mode(out.Mode);
  Restore<int> y(out.Y);
  Restore<int> hmax(out.HMax);
  // The count restarts on each call, so an earlier count does not inflate the reservation.
  out.ClipCount = 0;
  out.Mode = OutputMode::CountCharacters;
  render(out);
  if (out.ClipCount == 0) return std::nullopt;
  std::string text;
  try {
    out.ClipBuffer.clear();
    // The reservation or the second render may throw std::bad_alloc; the buffer is then emptied
    // and no text is returned.
    out.ClipBuffer.reserve(out.ClipCount);
    out.Mode = OutputMode::ClipboardBuffer;
    render(out);
    // The swap hands the text over and leaves ClipBuffer empty, and shrink_to_fit then frees its
    // reserved memory.
    text.swap(out.ClipBuffer);
  } catch (const std::bad_alloc&) {
    out.ClipBuffer.clear();
    return std::nullopt;
  }
  out.ClipBuffer.shrink_to_fit();
  return text;
}

void WriteReportFile(ReportOutput& out, std::ostream& file, const ReportRenderer& render) {
  Restore<OutputMode> mode(out.Mode);
  Restore<std::ostream*> textFile(out.TextFile);
  // Y is restored. If a write fails, the exception passes out of render after the mode and the
  // file pointer are put back.
  Restore<int> y(out.Y);
  out.Mode = OutputMode::TextFile;
  out.TextFile = &file;
  render(out);
}

}  // namespace solmon
