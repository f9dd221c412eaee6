#pragma once
// The arithmetic of the plot window that needs no window: what lies under
// the pointer, which gesture a press starts and which cursor shows, moving
// and resizing the plot area with its text items, the scroll range, and
// where a printed plot goes on the page. A gesture's own state (where it
// started, the frame it drags) is the window's; only the move or resize
// that ends it changes the plot.

#include "core/model/plot_store.h"

namespace solmon {

// [Left, Right) x [Top, Bottom).
bool InRect(const TRect& r, TPoint pt);

// Index (0-based) of the first text item of the plot whose rectangle holds
// pt; -1 for none, and when there is no plot.
int InTextRect(const Plot* plot, TPoint pt);

// The resize handle of the plot area as drawn (its corner held to the
// pixel range).
TRect ResizeHandle(const TPlotWInfo& plot);

enum class PlotGesture : std::uint8_t { None, Resize, MoveText, MovePlot };

// What a press at pt starts: resizing inside the handle at the lower right
// corner, else moving the text item under it, else moving the plot when it
// lies inside the plot area.
PlotGesture GestureAt(const Plot& plot, TPoint pt);

enum class PlotCursor : std::uint8_t { Arrow, Cross, SizeAll, ResizeDiagonal, Drag };

// Drag while the plot moves, the diagonal arrows while it is resized;
// otherwise the arrow over a text item, four arrows over the resize handle,
// the cross-hair over the plot area and the arrow elsewhere.
PlotCursor CursorAt(const Plot& plot, TPoint pt, PlotGesture active);

// Moves the plot area and every text item by (dx, dy); a move by (0, 0)
// leaves the plot as it is.
void MovePlot(Plot& plot, int dx, int dy);

// The smallest width and height a resize leaves the plot area.
constexpr int kMinPlotSpan = 20;

// Resizing by the lower right corner, released at (right, bottom): the left
// and top edges stay; text items keep their place relative to the area (X
// in whole pixels, Y rounded); scale fonts below 8 pixels are raised to 8.
void ResizePlot(Plot& plot, int right, int bottom);

// Where a resize drag puts the area's lower right corner: as far from
// where it was as the pointer moved since the press, so that a press
// anywhere on the handle moves nothing until the pointer does.
TPoint DraggedCorner(const TPlotWInfo& plot, TPoint press, TPoint pointer);

// The scroll range of the plot window: 50 pixels beyond the bounding box
// of a paint.
struct PlotExtent {
  int width = 0, height = 0;
};
PlotExtent PlotScrollRange(const TRect& box);

// Printer dots per window pixel: the page width less a margin of 1/11 of
// the page height over the client width in portrait; in landscape the
// smaller of the two directions, the margin 1/11 of the page width.
double PrintPlotScale(int pageWidth, int pageHeight, bool landscape, int clientWidth,
                      int clientHeight);

// The printer lines a plot takes: its bounding box on screen at `scale`,
// plus two.
int PlotPrintLines(const TRect& box, double scale, int lineHeight);

// The top of the plot on the page once its lines were reserved and the
// line counter stands at `lineNo`.
int PlotTopMargin(int lineNo, int lines, int lineHeight);

}  // namespace solmon
