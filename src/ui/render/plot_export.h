#pragma once
// A plot as an image: PNG at K times its pixel size, or SVG in which every
// drawn string is one <text> element. Drawn exactly as the plot window
// draws it, cut to the bounding box of everything drawn and a margin.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include "core/model/plot_store.h"

namespace solmon::ui {

enum class PlotImageFormat { Png, Svg };

// By the file name's extension (.png, .svg, any case); nothing for others.
std::optional<PlotImageFormat> PlotImageFormatOf(const std::string& path);

constexpr int kMaxPlotImageScale = 8;
constexpr int kPlotImageMargin = 20;

// Paints the plot once without a device, as the window would paint it, and
// returns the bounding box of that paint; its text items are then placed as
// a paint places them.
TRect MeasurePlot(Plot& plot);

// The part of the plot window an image shows: the bounding box of a paint
// with a margin, at most 8192 device pixels a side at `scale`. Paints the
// plot once (without a device) to measure it, which places its text items
// as a window paint would.
QRect PlotImageRect(Plot& plot, int scale);

// The plot on a white image of PlotImageRect's size times `scale`
// (1..kMaxPlotImageScale), for the clipboard or a PNG.
QImage PlotImage(Plot& plot, int scale);

// The bytes of the image file. Needs a QGuiApplication (fonts).
QByteArray PlotImageBytes(Plot& plot, PlotImageFormat format, int scale);

}  // namespace solmon::ui
