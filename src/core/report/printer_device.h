#pragma once
// What a print job prints on: a printer, a PDF file or, in tests, a
// recorder. Coordinates are dots of the whole page from its top left corner.

#include <stdexcept>

#include "core/plot/plot_canvas.h"
#include "core/report/print_metrics.h"
#include "core/report/report_canvas.h"

namespace solmon {

struct PrinterPage {
  int width = 0, height = 0;  // dots
  bool landscape = false;
};

struct PrinterFontMetrics {
  int height = 0;            // character cell: ascent and descent
  int externalLeading = 0;   // the space the font asks for between lines
  int averageCharWidth = 0;
};

// The job's output cannot be written (a PDF file that cannot be created or
// completed); what() names it and says why.
class PrintOutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // Starts the document on its first page; false when it did not open.
  // Throws PrintOutputError for an output that cannot be written, anything
  // else for a printer that failed.
  virtual bool BeginDocument() = 0;
  virtual PrinterPage Page() const = 0;
  // The canvases draw in this font from now on (faces and sizes they set
  // apply to it).
  virtual void SelectFont(const PrinterFontSpec& font) = 0;
  virtual PrinterFontMetrics FontMetrics() = 0;
  virtual void NewPage() = 0;
  // Completes the document. Throws PrintOutputError when it could not be
  // written; the output is then as it was before the job.
  virtual void EndDocument() = 0;
  // Stops the document: a printer prints the pages already sent, a file is
  // left as it was before the job.
  virtual void AbortDocument() = 0;
  virtual ReportCanvas& Canvas() = 0;
  virtual PlotCanvas& PlotCanvasOf() = 0;
};

}  // namespace solmon
