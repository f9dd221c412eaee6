#pragma once
// One print job: it opens the printer, computes the page metrics and fonts,
// prints each page's header, counts lines and breaks pages, and closes the
// job. The windows print themselves through it (the shared report output
// and the plot printing use its line counter); RunPrintJob prints a list of
// them with a blank line after each and stops between two of them on an
// abort.

#include <functional>
#include <string>
#include <vector>

#include "core/model/user_prompts.h"
#include "core/report/plot_print.h"
#include "core/report/print_job.h"
#include "core/report/printer_device.h"

namespace solmon {

// The program's version text in the page header ("Solmon Ver. 5.80").
inline constexpr const char* kProgramVersionText = "5.80";

struct PrintJobSettings {
  PrinterFontChoice font;
  std::string fileName;  // the project's file name; empty when it is untitled
  std::string version = kProgramVersionText;
  // The current date and time in the user's format (by default the C
  // library's local date and time).
  std::function<std::string()> dateTime;
  // The line height when the printer font reports none.
  int screenFontHeight = 13;
};

// The page metrics of a job, in printer dots.
struct PrintMetrics {
  int PrinterDPI = 0;
  int PageWidth = 0, PageHeight = 0;  // taken at the first computation of a job
  int PageLeftMargin = 0;             // Round(0.75 x PrinterDPI)
  int PageRightMargin = 0;            // PageLeftMargin div 2
  int PrintLineHeight = 0;            // Round((height + external leading) x 1.1)
  int PrintCharWidth = 0;             // average character width of the normal font
  int CharsPerLine = 0;
  int LinesPerPage = 0;               // at least 5
};

class PrintJob : public PrintJobHooks {
 public:
  PrintJob(PrinterDevice& device, PrintJobSettings settings);

  // Opens the document and prints the first page's header; false when the
  // printer did not open. A device's exceptions pass through.
  bool BeginPrintJob();
  // DPI, fonts and metrics (the page and the margins only at the first
  // computation of a job); the line counter starts again at 1.
  void InitPrinterMetrics();
  // The six printer fonts at the current DPI.
  void MakePrinterFonts();
  // "File:" and the file name; on the first page also the date, time and
  // page number at the right and the program's version centred. The text
  // that follows starts at line 5.
  void PrintPageHeader();
  // Counts n lines; when the page is full (line LinesPerPage - 3 reached)
  // continues on a new page and counts them there.
  void AdvanceLines(int n) override;
  // A new page with its header; the text continues at line 6.
  void NewPrintPage();
  // A new page unless n more lines fit on this one (nothing is done on a
  // page that holds nothing but its header yet).
  void KeepTogether(int n) override;
  void EndPrintJob();
  // Stops the document (a printer keeps what it was sent).
  void AbortPrintJob();

  int PrintLineNo() const override { return lineNo_; }
  int PrintLineHeight() const override { return m_.PrintLineHeight; }
  int PrintCharWidth() const override { return m_.PrintCharWidth; }
  int PageLeftMargin() const override { return m_.PageLeftMargin; }
  int PrintableRight() const override { return m_.PageWidth - m_.PageRightMargin; }

  const PrintMetrics& Metrics() const { return m_; }
  const PrinterFontSet& Fonts() const { return fonts_; }
  int PageCount() const override { return pageCount_; }
  bool PrintJobActive() const { return active_; }
  PrinterDevice& Device() const { return device_; }
  // Set for the whole job, also while it opens; RunPrintJob clears it.
  bool Printing = false;

 private:
  PrinterDevice& device_;
  PrintJobSettings settings_;
  PrintMetrics m_;
  PrinterFontSet fonts_{};
  int lineNo_ = 1;
  int pageCount_ = 0;
  bool active_ = false;
  bool breakingPage_ = false;
};

// One window or plot of a job, printed through the job and its device.
using PrintItem = std::function<void(PrintJob&)>;

enum class PrintOutcome { Printed, Aborted, Failed };

// Prints the windows, each followed by one blank line (none after the last
// of the job), then the plots.
// `aborted` is asked before each of them; after an abort nothing more is
// printed and the document is stopped. A failure (the printer did not open
// or broke, the output could not be written) is explained through
// `prompts`; the job is then stopped too.
PrintOutcome RunPrintJob(PrintJob& job, const std::vector<PrintItem>& windows,
                         const std::vector<PrintItem>& plots, const std::function<bool()>& aborted,
                         UserPrompts& prompts);

// Where a plot goes on the job's pages when its window's client area is
// clientWidth x clientHeight.
PlotPrintSetup PlotPageSetup(const PrintJob& job, int clientWidth, int clientHeight);

inline constexpr const char* kPrinterInitFailed = "Printer initialization failed";
inline constexpr const char* kPrinterException =
    "Printer exception encountered.  Please check the printer and try again.";

}  // namespace solmon
