/*
 * Turns a plot into a PNG or SVG image. The plot is first painted once without a device to find
 * the bounding box of what it draws. That box, widened by a margin and capped in size, becomes the
 * image's rect. PaintOnto then paints the plot again, moved so the rect's top-left corner lands at
 * the image origin. Both formats draw in logical pixels: PNG scales through the image's device
 * pixel ratio, and SVG through its size compared with its view box.
 */
#include "ui/render/plot_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "core/plot/plot_display.h"
#include "ui/render/painter_plot_canvas.h"

namespace solmon::ui {

namespace {

int ClampScale(int scale) { return std::clamp(scale, 1, kMaxPlotImageScale); }

// White behind the whole image, then the plot moved to the image's origin.
void PaintOnto(QPainter& painter, Plot& plot, const QRect& rect) {
  // The fill runs before the translation, so it covers the whole image from its origin.
  painter.fillRect(QRect(QPoint(0, 0), rect.size()), Qt::white);
  painter.translate(-rect.topLeft());
  PainterPlotCanvas canvas(&painter);
  DisplayPlot(plot, canvas);
}

}  // namespace

std::optional<PlotImageFormat> PlotImageFormatOf(const std::string& path) {
  // Lower-casing first means that ".PNG" and ".Svg" match too.
  const QString name = QString::fromStdString(path).toLower();
  if (name.endsWith(".png")) return PlotImageFormat::Png;
  if (name.endsWith(".svg")) return PlotImageFormat::Svg;
  return std::nullopt;
}

TRect MeasurePlot(Plot& plot) {
  PainterPlotCanvas measure(nullptr);
  return DisplayPlot(plot, measure).box;
}

QRect PlotImageRect(Plot& plot, int scale) {
  const TRect b = MeasurePlot(plot);
  // This keeps the device size at or under 8192 pixels a side. Example: scale 3 gives a cap of
  // 2730 logical pixels. A box 400 wide with a margin of 20 each side gives a width of 440.
  const int side = 8192 / ClampScale(scale);
  const int width = std::clamp(b.Right - b.Left + 2 * kPlotImageMargin, 1, side);
  const int height = std::clamp(b.Bottom - b.Top + 2 * kPlotImageMargin, 1, side);
  return QRect(b.Left - kPlotImageMargin, b.Top - kPlotImageMargin, width, height);
}

QImage PlotImage(Plot& plot, int scale) {
  scale = ClampScale(scale);
  const QRect rect = PlotImageRect(plot, scale);
  // Example: a rect of 440 × 300 at scale 2 gives an 880 × 600 image. The pixel ratio of 2 lets
  // the painter keep drawing in logical pixels.
  QImage image(rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  PaintOnto(painter, plot, rect);
  return image;
}

QByteArray PlotImageBytes(Plot& plot, PlotImageFormat format, int scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == PlotImageFormat::Png) {
    PlotImage(plot, scale).save(&buffer, "PNG");
    return bytes;
  }
  // The scale is clamped here as well because the SVG size is computed directly below.
  scale = ClampScale(scale);
  const QRect rect = PlotImageRect(plot, scale);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(96);  // a window pixel is a CSS pixel
  svg.setSize(rect.size() * scale);
  // The view box is in logical pixels while the size is scaled, so a viewer shows the drawing
  // `scale` times larger.
  svg.setViewBox(QRect(QPoint(0, 0), rect.size()));
  svg.setTitle(FromSingleByte(plot.Info.Title.Text()));
  QPainter painter(&svg);
  PaintOnto(painter, plot, rect);
  // Ending the painter finishes the SVG output into the buffer before the bytes are returned.
  painter.end();
  return bytes;
}

}  // namespace solmon::ui
