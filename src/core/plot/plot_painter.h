#pragma once
// The state of one paint of a plot, shared by the drawing of its lines
// (plot_display.cpp) and of its text items (plot_texts.cpp). Not for use
// outside this folder: DisplayPlot is the drawing's interface.

#include <optional>
#include <string>

#include "core/plot/plot_axes.h"
#include "core/plot/plot_display.h"

namespace solmon {

class PlotPainter {
 public:
  PlotPainter(Plot& plot, PlotCanvas& canvas, const PlotPaint& paint);
  // Everything after the printer's placement: area, lines, text items.
  PlotDrawn Display();

 private:
  enum class LabelKind { X = 1, LeftY = 2, RightY = 3 };

  bool Printing() const { return paint_.target == PlotPaintTarget::Printer; }
  bool ToClipboard() const { return paint_.target == PlotPaintTarget::Clipboard; }
  int Scaled(double length) const;

  void Pen(int code, int colorNo);
  void Symbol(int x, int y, const PlotInfoRec& line);
  void Font(const PlotFont& font);
  PlotFont AxisFont(int index, int size) const;
  void FillPlotMinMax(int x, int y);

  void PlotOneLine(const PlotLine& line);
  void DrawXAxis(const PlotLine& line, int tickLength);
  void DrawYAxis(const PlotLine& line, int tickLength);
  void MinorTicks(const PlotLine& line, int axis, int from, int to);
  void DrawCurve(const PlotLine& line, int points);
  void DrawPolyline(const PlotLine& line, int points);
  bool DrawSpline(const PlotLine& line, int points);
  void DrawSymbols(const PlotLine& line, int points);
  void DrawFrame();

  void TickLabel(LabelKind kind, int fontIndex, int x, int y, const std::string& label);
  void TextOutAligned(int x, int y, const std::string& s, TextExtent extent, int alignH,
                      int alignV);
  void DrawExponentLabel(LabelKind kind, int fontIndex, int x, int y, const ExponentLabel& e);

  void DrawTextItems();
  void DrawTextItem(PlotTextRec& item);
  void DrawLegendSample(const PlotTextRec& item);

  Plot& plot_;
  const TPlotWInfo& w_;  // read only: the state of the paint is kept below
  PlotCanvas& canvas_;
  PlotPaint paint_;
  PlotArea area_;
  PenStyle penStyle_ = PenStyle::Solid;
  std::optional<PlotPen> pen_;  // the canvas's pen, as last set
  std::optional<PlotFont> font_;
  int symbolColor_ = 0;
  int xLabelEnd_ = -1000;  // right end of the last X label drawn
  TRect clip_;             // PlotClipRect: the plot area
  TRect box_;              // PlotMinMax: the bounding box of what was drawn
  int maxYAxisWidth_ = 0;  // MaxYAxisWidth
  int yScale_ = 0;         // YScale: 1 while the first line is drawn, 2 the second, ...
  int linesDrawn_ = 0;     // PlotNo: lines drawn so far
  bool processedY2Scale_ = false;
  bool doSpline_ = false;  // the line being drawn is smoothed
};

}  // namespace solmon
