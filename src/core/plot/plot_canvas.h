#pragma once
// What a plot is drawn on: the plot window, an exported image, a printer page
// or, in tests, a recorder. Coordinates are whole pixels of the plot window
// (printer dots while printing), y growing downwards. The drawing in
// plot_display.h decides every position; a canvas only carries it out.

#include <cstdint>
#include <span>
#include <string>

#include "core/model/plot_records.h"

namespace solmon {

struct PlotRgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const PlotRgb&, const PlotRgb&) = default;
};

enum class PenStyle : std::uint8_t { Solid, Dot, Dash, DashDot, DashDotDot };

struct PlotPen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  PlotRgb colour;
  friend bool operator==(const PlotPen&, const PlotPen&) = default;
};

struct PlotPoint {
  int x = 0, y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// The faces the font numbers name; a canvas picks the nearest it has.
enum class PlotFace : std::uint8_t { Default, Arial, Times, Symbol };

struct PlotFont {
  PlotFace face = PlotFace::Arial;
  bool fixedPitch = false;
  int size = 12;  // character height in pixels (dots), at least 1
  bool bold = false, italic = false, underline = false;
  bool vertical = false;  // rotated 90 degrees, reading upwards
  PlotRgb colour;         // the text colour
  friend bool operator==(const PlotFont&, const PlotFont&) = default;
};

struct TextExtent {
  int width = 0;   // along the text, whatever its orientation
  int height = 0;  // of a line of the font
  int ascent = 0;  // from the top of the line to the baseline
};

class PlotCanvas {
 public:
  virtual ~PlotCanvas() = default;

  virtual void SetPen(const PlotPen& pen) = 0;
  // The solid brush that fills polygons and ellipses.
  virtual void SetBrush(PlotRgb colour) = 0;
  virtual void Line(PlotPoint from, PlotPoint to) = 0;
  virtual void Polyline(std::span<const PlotPoint> points) = 0;
  // Filled with the brush and outlined with the pen.
  virtual void Polygon(std::span<const PlotPoint> points) = 0;
  // Within the box [left, right) x [top, bottom), filled and outlined.
  virtual void Ellipse(const TRect& box) = 0;
  // Fills [left, right) x [top, bottom); an empty or inverted rectangle fills nothing.
  virtual void FillRect(const TRect& rect, PlotRgb colour) = 0;

  virtual void SetFont(const PlotFont& font) = 0;
  // The extent of s in the current font, unrotated.
  virtual TextExtent MeasureText(const std::string& s) = 0;
  // Horizontal text: the top left corner of s at (x, y). Vertical text
  // starts at (x, y) and rises: it covers x .. x + height, y - width .. y.
  // Strings are in the single-byte code page of the project file.
  virtual void TextOut(int x, int y, const std::string& s) = 0;

  // Limits drawing to [left, right) x [top, bottom) until ResetClip.
  virtual void SetClip(const TRect& rect) = 0;
  virtual void ResetClip() = 0;
};

}  // namespace solmon
