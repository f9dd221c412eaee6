/*
 * Drives a printer device through one print job, keeping its line count. BeginPrintJob opens the
 * document, measures the page and fonts, and prints the first header. AdvanceLines counts lines
 * and breaks the page three lines before its end. NewPrintPage and KeepTogether start pages with
 * headers, and EndPrintJob or AbortPrintJob closes the document. RunPrintJob prints the window
 * items and then the plot items, turning an abort request or an exception into an outcome.
 */
#include "core/report/print_framework.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/base/scoped_restore.h"
#include "core/model/numbers.h"

namespace solmon {

namespace {

std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  // strftime returns 0 when the text does not fit, which gives an empty stamp.
  const std::size_t n = std::strftime(text, sizeof text, "%x %X", &local);
  return std::string(text, n);
}

}  // namespace

PrintJob::PrintJob(PrinterDevice& device, PrintJobSettings settings)
    : device_(device), settings_(std::move(settings)) {
  if (!settings_.dateTime) settings_.dateTime = LocalDateTime;
}

bool PrintJob::BeginPrintJob() {
  // LinesPerPage 0 tells InitPrinterMetrics to set the page size and margins, which later calls
  // keep.
  m_.LinesPerPage = 0;  // the first metrics computation of this job
  if (!device_.BeginDocument()) {
    active_ = false;
    Printing = false;
    return false;
  }
  active_ = true;
  InitPrinterMetrics();
  pageCount_ = 0;
  PrintPageHeader();
  return true;
}

void PrintJob::MakePrinterFonts() {
  fonts_ = solmon::MakePrinterFonts(settings_.font, m_.PrinterDPI);
  device_.SelectFont(fonts_[kNormalFont]);
}

void PrintJob::InitPrinterMetrics() {
  const PrinterPage page = device_.Page();
  m_.PrinterDPI = PrinterDpiOf(page.width, page.height, page.landscape);
  MakePrinterFonts();
  const PrinterFontMetrics font = device_.FontMetrics();
  // At least 1, so the characters-per-line division cannot divide by zero.
  const int charWidth = std::max(1, font.averageCharWidth);
  if (m_.LinesPerPage == 0) {
    m_.PageWidth = page.width;
    m_.PageHeight = page.height;
    // At 600 dpi the left margin is 450 dots and the right margin is 225.
    m_.PageLeftMargin = static_cast<int>(RoundToInt(0.75 * m_.PrinterDPI));
    m_.PageRightMargin = m_.PageLeftMargin / 2;
    m_.CharsPerLine = page.width / charWidth;
  }
  // For example, a 50-dot font with 4 dots of leading gives Round(59.4) = 59.
  m_.PrintLineHeight = static_cast<int>(RoundToInt((font.height + font.externalLeading) * 1.1));
  if (m_.PrintLineHeight <= 0) m_.PrintLineHeight = std::max(1, settings_.screenFontHeight);
  m_.PrintCharWidth = charWidth;
  // For example, 6600 / 59 gives 111 lines, with a floor of 5.
  m_.LinesPerPage = std::max(5, page.height / m_.PrintLineHeight);
  lineNo_ = 1;
}

void PrintJob::PrintPageHeader() {
  const Restore<bool> breaking(breakingPage_);
  breakingPage_ = true;  // a header never starts another page
  AdvanceLines(1);
  device_.SelectFont(PageHeaderFont(m_.PrinterDPI));
  ReportCanvas& c = device_.Canvas();
  const int h = m_.PrintLineHeight;
  c.TextOut(m_.PageLeftMargin, lineNo_ * h, "File:" + settings_.fileName);
  ++pageCount_;
  // Only the first page carries the date stamp and the version line. The version is centred
  // between the margins but never starts left of the left margin.
  if (pageCount_ == 1) {
    const std::string stamp = settings_.dateTime() + "   Page " + std::to_string(pageCount_);
    const int right = m_.PageWidth - m_.PageRightMargin;
    c.TextOut(right - c.TextWidth(stamp), 2 * h, stamp);
    const std::string version = "Solmon Ver. " + settings_.version;
    const int centred = (m_.PageLeftMargin + right - c.TextWidth(version)) / 2;
    c.TextOut(std::max(m_.PageLeftMargin, centred), (lineNo_ + 1) * h, version);
  }
  device_.SelectFont(fonts_[kNormalFont]);
  // Body text starts below the header's lines.
  lineNo_ = 5;
}

void PrintJob::AdvanceLines(int n) {
  lineNo_ += n;
  // On a page too small for its header (fewer than ten lines) a break
  // inside a break would never end: the new page takes what comes.
  if (active_ && !breakingPage_ && lineNo_ >= m_.LinesPerPage - 3) {
    NewPrintPage();
    lineNo_ += n;
  }
}

void PrintJob::NewPrintPage() {
  if (!active_) return;
  const Restore<bool> breaking(breakingPage_);
  breakingPage_ = true;
  device_.NewPage();
  lineNo_ = 1;
  PrintPageHeader();
  AdvanceLines(1);
}

void PrintJob::KeepTogether(int n) {
  constexpr int kFirstTextLine = 6;  // the first line after a later page's header
  if (active_ && lineNo_ > kFirstTextLine && lineNo_ + n >= m_.LinesPerPage - 3) NewPrintPage();
}

void PrintJob::EndPrintJob() {
  // Printing is left set here; RunPrintJob clears it.
  if (!active_) return;
  active_ = false;
  fonts_ = {};
  device_.EndDocument();
}

void PrintJob::AbortPrintJob() {
  if (active_) device_.AbortDocument();
  Printing = false;
  active_ = false;
  fonts_ = {};
}

PlotPrintSetup PlotPageSetup(const PrintJob& job, int clientWidth, int clientHeight) {
  return {job.Metrics().PageWidth, job.Metrics().PageHeight, job.Device().Page().landscape, clientWidth,
          clientHeight};
}

PrintOutcome RunPrintJob(PrintJob& job, const std::vector<PrintItem>& windows,
                         const std::vector<PrintItem>& plots, const std::function<bool()>& aborted,
                         UserPrompts& prompts) {
  // Every failure aborts the document, shows the message, and reports Failed.
  const auto fail = [&](const std::string& message) {
    job.AbortPrintJob();
    prompts.ShowMessageBox(message, 0, true);
    return PrintOutcome::Failed;
  };
  job.Printing = true;
  try {
    if (!job.BeginPrintJob()) return fail(kPrinterInitFailed);
    // A blank line follows each window. It is counted when something comes
    // after it, so that the last window cannot start a page of nothing but
    // its header.
    bool stopped = false, blankLineDue = false;
    const auto print = [&](const std::vector<PrintItem>& items, bool isWindow) {
      for (const PrintItem& item : items) {
        // The abort check runs before each item, so a stop also skips every plot that was still to
        // come.
        if (stopped || (aborted && aborted())) {
          stopped = true;
          return;
        }
        if (blankLineDue) job.AdvanceLines(1);
        item(job);
        blankLineDue = isWindow;
      }
    };
    print(windows, true);
    print(plots, false);
    if (stopped) {
      job.AbortPrintJob();
      return PrintOutcome::Aborted;
    }
    job.EndPrintJob();
  } catch (const PrintOutputError& e) {
    return fail(e.what());
  } catch (const std::exception&) {
    return fail(kPrinterException);
  }
  job.Printing = false;
  return PrintOutcome::Printed;
}

}  // namespace solmon
