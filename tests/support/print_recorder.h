#pragma once
// A printer for the tests of print jobs: it records what each page shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/report/printer_device.h"
#include "support/plot_recorder.h"
#include "support/report_recorder.h"

namespace solmon::testing {

// A recording canvas that knows the page each string went to.
class PageCanvas : public RecordingCanvas {
 public:
  void TextOut(int x, int y, const std::string& s) override {
    RecordingCanvas::TextOut(x, y, s);
    pageOf.push_back(page);
  }
  // The strings of one page, in the order drawn.
  std::vector<DrawnString> OnPage(int p) const {
    std::vector<DrawnString> out;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (pageOf[i] == p) out.push_back(drawn[i]);
    return out;
  }
  int page = 1;
  std::vector<int> pageOf;
};

// Letter at 300 dots per inch; a font's height is its cell height plus an
// external leading of 4, its characters half as wide as high.
class FakeDevice : public PrinterDevice {
 public:
  bool BeginDocument() override {
    ++begun;
    if (beginThrows) beginThrows();
    return opens;
  }
  PrinterPage Page() const override { return page; }
  void SelectFont(const PrinterFontSpec& f) override {
    font = f;
    canvas.SetFontSize(f.cellHeight);
  }
  PrinterFontMetrics FontMetrics() override {
    if (metrics) return *metrics;
    return {font.cellHeight, 4, font.cellHeight / 2};
  }
  void NewPage() override { ++canvas.page; }
  void EndDocument() override {
    ++ended;
    if (endFails) throw PrintOutputError("out.pdf could not be written: disk full");
  }
  void AbortDocument() override { ++aborted; }
  ReportCanvas& Canvas() override { return canvas; }
  PlotCanvas& PlotCanvasOf() override { return plots; }

  PrinterPage page{2550, 3300, false};
  std::optional<PrinterFontMetrics> metrics;
  PrinterFontSpec font;
  bool opens = true;
  std::function<void()> beginThrows;
  bool endFails = false;
  int begun = 0, ended = 0, aborted = 0;
  PageCanvas canvas;
  testing::RecordingPlotCanvas plots;
};

}  // namespace solmon::testing
