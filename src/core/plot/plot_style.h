#pragma once
// The plot's colours, pens, fonts and symbols.

#include "core/plot/plot_canvas.h"

namespace solmon {

// Colour number 0..15; any other number is black.
PlotRgb PlotColor(int colorNo);

// The pen of a line style code 0..7 at `plotScale` (1 on screen, printer dots
// per pixel while printing). Code 0 keeps `current`'s style; unknown codes
// draw solid.
PlotPen LineStylePen(int code, int colorNo, double plotScale, PenStyle current = PenStyle::Solid);

// The line style code of a line's LineNo: 0 none, 1 solid, 2 thick, 3 dotted,
// 4 dashed. Other numbers draw solid.
int CurvePenCode(int lineNo);

// The font of a font number, size in pixels, style number (1 bold, 2
// italic, 4 underline, or 8 for the symbol set) and orientation. The height
// is Round(size x plotScale), kept within 1 .. kMaxFontSize.
constexpr int kMaxFontSize = 400;
PlotFont MakePlotFont(int fontNo, int size, double plotScale, OrientationType orientation,
                      int colorNo, int styleNo);

// Symbol n (0..15, larger numbers reduced by 15) centred on (x, y) in the
// colour, radius Round(3 x plotScale). Leaves the pen solid in that colour.
void DrawSymbol(PlotCanvas& canvas, int x, int y, int n, int colorNo, double plotScale);

}  // namespace solmon
