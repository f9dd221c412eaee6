/*
 * Maps the plot's style numbers (colour, line style, font and symbol numbers) to the pens, fonts
 * and shapes that a PlotCanvas draws with. PlotColor is the base that the pen, font and symbol
 * builders share, and DrawSymbol builds its pens through LineStylePen. Every length is multiplied
 * by plotScale, so one symbol or pen code looks alike on screen and on a printer whose dots are
 * smaller.
 */
#include "core/plot/plot_style.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solmon {

namespace {

constexpr PlotRgb kWhite{255, 255, 255};

// Clamping to ±1e6 before the cast keeps a huge or infinite product within int, since converting
// an out-of-range double to int is undefined.
int Trunc(double x) { return static_cast<int>(std::clamp(std::trunc(x), -1e6, 1e6)); }
int RoundScaled(double x) { return static_cast<int>(std::clamp(std::nearbyint(x), -1e6, 1e6)); }

using Shape = std::array<PlotPoint, 5>;

// The five vertices (the last repeating the first) of the polygon symbols.
Shape PolygonShape(int kind, int x, int y, int r) {
  Shape s{};
  switch (kind) {
    case 3:  // triangle, apex up
      s = {{{x, y - r}, {x - r, y + r}, {x + r, y + r}, {x, y - r}, {x, y - r}}};
      break;
    case 4:  // bow-tie
      s = {{{x - r, y + r}, {x + r, y - r}, {x + r, y + r}, {x - r, y - r}, {x - r, y + r}}};
      break;
    case 5:  // triangle, apex down
      s = {{{x, y + r}, {x - r, y - r}, {x + r, y - r}, {x, y + r}, {x, y + r}}};
      break;
    case 6:  // hourglass
      s = {{{x - r, y - r}, {x + r, y + r}, {x - r, y + r}, {x + r, y - r}, {x - r, y - r}}};
      break;
    default:  // 7: diamond
      s = {{{x, y + r}, {x - r, y}, {x, y - r}, {x + r, y}, {x, y + r}}};
      break;
  }
  return s;
}

// One shape of kind 1..7 (circle, square, polygons) with radius r.
void Shape1to7(PlotCanvas& c, int kind, int x, int y, int r) {
  if (kind == 1) {
    c.Ellipse({x - r, y - r, x + r, y + r});
  } else if (kind == 2) {
    const Shape s{{{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}, {x - r, y - r}}};
    c.Polygon(s);
  } else {
    c.Polygon(PolygonShape(kind, x, y, r));
  }
}

}  // namespace

// An index outside 0..15 gets a value-initialised PlotRgb.
PlotRgb PlotColor(int colorNo) {
  static constexpr std::array<PlotRgb, 16> kColours{{
      {0, 0, 0},       {0, 0, 255},     {255, 0, 0},   {0, 128, 0},
      {128, 0, 128},   {128, 0, 0},     {255, 255, 0}, {0, 255, 0},
      {128, 128, 0},   {0, 255, 255},   {128, 128, 128}, {255, 0, 255},
      {0, 0, 128},     {0, 128, 128},   {192, 192, 192}, {255, 255, 0},
  }};
  return colorNo >= 0 && colorNo < 16 ? kColours[static_cast<std::size_t>(colorNo)] : PlotRgb{};
}

PlotPen LineStylePen(int code, int colorNo, double plotScale, PenStyle current) {
  // Printer pens are one dot thinner than the truncated scale. At scale 1 this gives max(1, 0) =
  // 1, and at scale 4.7 it gives 4 - 1 = 3.
  const int w = std::max(1, Trunc(plotScale) - 1);
  PlotPen pen{PenStyle::Solid, w, PlotColor(colorNo)};
  switch (code) {
    case 0: pen.style = current; break;
    case 2: pen.style = PenStyle::Dot; break;
    // The thick pen is twice the scale, truncated and capped at 5. Scale 1 gives 2, and scale 4.7
    // gives 9, which is capped to 5.
    case 3: pen.width = std::clamp(Trunc(2 * plotScale), 1, 5); break;
    case 4: pen.style = PenStyle::Dash; break;
    case 5: pen.style = PenStyle::DashDot; break;
    case 6: pen.width = 1; break;
    case 7: pen.style = PenStyle::DashDotDot; break;
    default: break;  // 1 and unknown codes: solid
  }
  return pen;
}

// Turns a line's LineNo into the code that LineStylePen reads, so LineNo 2 (thick) becomes code 3
// and LineNo 3 (dotted) becomes code 2.
int CurvePenCode(int lineNo) {
  switch (lineNo) {
    case 2: return 3;
    case 3: return 2;
    case 4: return 4;
    default: return 1;
  }
}

PlotFont MakePlotFont(int fontNo, int size, double plotScale, OrientationType orientation,
                      int colorNo, int styleNo) {
  PlotFont f;
  // Style 8 forces the symbol face and leaves bold, italic and underline off, ignoring the other
  // bits.
  if (styleNo == 8) {
    fontNo = 8;
  } else {
    f.underline = styleNo & 4;
    f.italic = styleNo & 2;
    f.bold = styleNo & 1;
  }
  switch (fontNo) {
    case 1: f.face = PlotFace::Arial; break;
    case 2: f.face = PlotFace::Times; break;
    case 3: f.face = PlotFace::Default; f.fixedPitch = true; break;
    case 4:
    case 8: f.face = PlotFace::Symbol; break;
    default: f.face = PlotFace::Default; break;
  }
  // For example, size 12 at scale 4.2 gives 50.4, which rounds to 50 pixels.
  f.size = std::clamp(RoundScaled(size * plotScale), 1, kMaxFontSize);
  f.vertical = orientation == OrientationType::Vert;
  f.colour = PlotColor(colorNo);
  return f;
}

void DrawSymbol(PlotCanvas& c, int x, int y, int n, int colorNo, double plotScale) {
  // For example, n = 22 gives (21 % 15) + 1 = 7, and n = 30 gives 15.
  if (n > 15) n = (n - 1) % 15 + 1;  // reduced by 15 until at most 15
  const int r = RoundScaled(3 * plotScale);
  const PlotRgb colour = PlotColor(colorNo);
  // The pen is set before the n <= 0 return, so even symbol 0 leaves the solid pen in the symbol's
  // colour.
  c.SetPen(LineStylePen(1, colorNo, plotScale));
  if (n <= 0) return;
  if (n == 15) {
    c.Line({x - r, y - r}, {x + r, y + r});
    c.Line({x + r, y - r}, {x - r, y + r});
    return;
  }
  if (n <= 7) {
    c.SetBrush(kWhite);
    Shape1to7(c, n, x, y, r);
    return;
  }
  // Kind n − 7 draws the filled version of an outline symbol: n = 8 is a filled circle and n = 14
  // is a filled diamond.
  const int kind = n - 7;  // the filled forms of 1..7
  // Symbols 8, 9, 10 and 12 first get a white shape one scaled pixel larger, which separates the
  // filled symbol from lines beneath it. Symbols 11 and 13 get none.
  const bool halo = n <= 10 || n == 12;
  if (halo) {
    PlotPen white = LineStylePen(1, 0, plotScale);
    white.colour = kWhite;
    c.SetPen(white);
    c.SetBrush(kWhite);
    Shape1to7(c, kind, x, y, r + RoundScaled(plotScale));
    c.SetPen(LineStylePen(1, colorNo, plotScale));
  }
  c.SetBrush(colour);
  Shape1to7(c, kind, x, y, r);
  // Symbol 14 adds a white stroke across the lower right edge of its filled diamond, then restores
  // the coloured pen.
  if (n == 14) {
    PlotPen white = LineStylePen(1, 0, plotScale);
    white.colour = kWhite;
    c.SetPen(white);
    c.Line({x + 1, y + r}, {x + r + 1, y});
    c.SetPen(LineStylePen(1, colorNo, plotScale));
  }
}

}  // namespace solmon
