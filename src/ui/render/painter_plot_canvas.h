#pragma once
// The plot canvas on a Qt painter: the plot window paints through it, and so
// do the exported images. Coordinates are the painter's logical pixels; a
// pixel's centre is at +0.5, so one-pixel lines stay sharp at any whole
// device scale.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRegion>
#include <QString>
#include <optional>

#include "core/plot/plot_canvas.h"
#include "ui/common/single_byte_qt.h"  // the plot's texts are single-byte

class QPainter;

namespace solmon::ui {

// The Qt font of a plot font: the face or its nearest installed relative.
QFont PlotQFont(const PlotFont& font);

class PainterPlotCanvas : public PlotCanvas {
 public:
  // Without a painter the canvas only measures text. The painter's clip,
  // if any, bounds every clip the drawing sets.
  explicit PainterPlotCanvas(QPainter* painter);

  void SetPen(const PlotPen& pen) override;
  void SetBrush(PlotRgb colour) override;
  void Line(PlotPoint from, PlotPoint to) override;
  void Polyline(std::span<const PlotPoint> points) override;
  void Polygon(std::span<const PlotPoint> points) override;
  void Ellipse(const TRect& box) override;
  void FillRect(const TRect& rect, PlotRgb colour) override;
  void SetFont(const PlotFont& font) override;
  TextExtent MeasureText(const std::string& s) override;
  void TextOut(int x, int y, const std::string& s) override;
  void SetClip(const TRect& rect) override;
  void ResetClip() override;

 private:
  QString Shown(const std::string& s) const;
  QPainter* painter_;
  PlotFont plotFont_;
  QFont font_;
  QPen pen_;
  bool hadClip_ = false;
  QRegion initialClip_;
};

}  // namespace solmon::ui
