#pragma once
// A plot canvas that records what is drawn where, with the pen, brush, font
// and clip in force, and measures text by a simple rule: every character is
// half the font size wide, a line is size + 2 high with its baseline at size.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/plot/plot_canvas.h"

namespace solmon::testing {

enum class PlotOp { Line, Polyline, Polygon, Ellipse, FillRect, Text };

struct DrawnPlotOp {
  PlotOp op;
  std::vector<PlotPoint> points;  // the line's ends, the vertices, or the text's position
  TRect rect;                     // ellipse box or filled rectangle
  std::string text;
  PlotPen pen;
  PlotRgb brush;  // the fill colour of polygons, ellipses and rectangles
  PlotFont font;
  std::optional<TRect> clip;
};

class RecordingPlotCanvas : public PlotCanvas {
 public:
  void SetPen(const PlotPen& pen) override { pen_ = pen; }
  void SetBrush(PlotRgb colour) override { brush_ = colour; }
  void Line(PlotPoint from, PlotPoint to) override { Add(PlotOp::Line, {from, to}); }
  void Polyline(std::span<const PlotPoint> p) override { Add(PlotOp::Polyline, {p.begin(), p.end()}); }
  void Polygon(std::span<const PlotPoint> p) override { Add(PlotOp::Polygon, {p.begin(), p.end()}); }
  void Ellipse(const TRect& box) override { Add(PlotOp::Ellipse, {}).rect = box; }
  void FillRect(const TRect& rect, PlotRgb colour) override {
    DrawnPlotOp& d = Add(PlotOp::FillRect, {});
    d.rect = rect;
    d.brush = colour;
  }
  void SetFont(const PlotFont& font) override { font_ = font; }
  TextExtent MeasureText(const std::string& s) override {
    return {static_cast<int>(s.size()) * font_.size / 2, font_.size + 2, font_.size};
  }
  void TextOut(int x, int y, const std::string& s) override { Add(PlotOp::Text, {{x, y}}).text = s; }
  void SetClip(const TRect& rect) override { clip_ = rect; }
  void ResetClip() override { clip_.reset(); }

  std::vector<DrawnPlotOp> ops;

  std::vector<const DrawnPlotOp*> All(PlotOp op) const {
    std::vector<const DrawnPlotOp*> found;
    for (const auto& d : ops)
      if (d.op == op) found.push_back(&d);
    return found;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto* d : All(PlotOp::Text)) t.push_back(d->text);
    return t;
  }
  const DrawnPlotOp* FindText(const std::string& text) const {
    for (const auto& d : ops)
      if (d.op == PlotOp::Text && d.text == text) return &d;
    return nullptr;
  }
  // Line segments from (x1, y1) to (x2, y2), either way round.
  int CountLines(PlotPoint a, PlotPoint b) const {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const DrawnPlotOp& d) {
      return d.op == PlotOp::Line && ((d.points[0] == a && d.points[1] == b) ||
                                      (d.points[0] == b && d.points[1] == a));
    }));
  }
  void Clear() { ops.clear(); }

 private:
  DrawnPlotOp& Add(PlotOp op, std::vector<PlotPoint> points) {
    ops.push_back({op, std::move(points), {}, {}, pen_, brush_, font_, clip_});
    return ops.back();
  }
  PlotPen pen_;
  PlotRgb brush_;
  PlotFont font_;
  std::optional<TRect> clip_;
};

}  // namespace solmon::testing
