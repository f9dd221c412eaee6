/*
 * Draws plots through a Qt painter, or only measures their text when there is no painter. Pen and
 * brush changes go straight to the painter. The font is kept on the canvas and set on the painter
 * only inside TextOut, between save and restore. Every point is moved to its pixel's centre before
 * drawing. The clip the painter had at construction is recorded, and SetClip and ResetClip always
 * work relative to it, so clips set by a plot never pile up.
 */
#include "ui/render/painter_plot_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include "core/base/single_byte_text.h"

namespace solmon::ui {

namespace {

QColor Colour(PlotRgb c) { return QColor(c.r, c.g, c.b); }

// Moving (x, y) to (x + 0.5, y + 0.5) puts a one-pixel line on a pixel row rather than across two.
// For example, a line from (2, 5) to (10, 5) is drawn at y = 5.5 and fills row 5 alone.
QPointF Centre(PlotPoint p) { return QPointF(p.x + 0.5, p.y + 0.5); }

// Reserves the full size first, then shifts every point to its centre, in order.
QPolygonF Centres(std::span<const PlotPoint> points) {
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const PlotPoint& p : points) poly << Centre(p);
  return poly;
}

// Any style not listed here, including a solid one, draws as a solid line.
Qt::PenStyle QtStyle(PenStyle s) {
  switch (s) {
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// The letters of the symbol set, as the Symbol face shows them.
QString SymbolSetText(const QString& s) {
  // Each ASCII letter is replaced by the entry at its alphabet position in these tables; for
  // example, 'C' takes kUpper[2].
  static const char16_t kUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  static const char16_t kLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  QString out = s;
  // Only the ranges A–Z and a–z are replaced; digits, punctuation and other characters pass
  // through unchanged.
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') c = QChar(kUpper[u - 'A']);
    if (u >= 'a' && u <= 'z') c = QChar(kLower[u - 'a']);
  }
  return out;
}

}  // namespace

// Plot texts are single-byte (Windows-1252), as the project file holds them.
QFont PlotQFont(const PlotFont& f) {
  QFont font;
  // Pitch decides first, so a fixed-pitch font gets the monospace families whatever its face. Each
  // list names fallbacks in order of preference.
  if (f.fixedPitch) {
    font.setStyleHint(QFont::Monospace);
    font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
  } else if (f.face == PlotFace::Times) {
    font.setStyleHint(QFont::Serif);
    font.setFamilies({"Times New Roman", "Times", "Liberation Serif", "DejaVu Serif"});
  } else {
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  }
  font.setFixedPitch(f.fixedPitch);
  // A size of zero or less becomes one pixel.
  font.setPixelSize(std::max(1, f.size));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

PainterPlotCanvas::PainterPlotCanvas(QPainter* painter) : painter_(painter) {
  font_ = PlotQFont(plotFont_);
  // FlatCap ends a line exactly at its end points' centres instead of extending it by half the pen
  // width.
  pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (painter_) {
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setPen(pen_);
    painter_->setBrush(Qt::white);
    // The clip is recorded once here; SetClip and ResetClip later restore or intersect with this
    // region.
    hadClip_ = painter_->hasClipping();
    if (hadClip_) initialClip_ = painter_->clipRegion();
  }
}

void PainterPlotCanvas::SetPen(const PlotPen& pen) {
  // Widths below 1 are raised to 1. The pen is kept in pen_ as well as set on the painter.
  pen_ = QPen(Colour(pen.colour), std::max(1, pen.width), QtStyle(pen.style), Qt::FlatCap,
              Qt::MiterJoin);
  if (painter_) painter_->setPen(pen_);
}

void PainterPlotCanvas::SetBrush(PlotRgb colour) {
  if (painter_) painter_->setBrush(Colour(colour));
}

void PainterPlotCanvas::Line(PlotPoint from, PlotPoint to) {
  if (painter_) painter_->drawLine(Centre(from), Centre(to));
}

void PainterPlotCanvas::Polyline(std::span<const PlotPoint> points) {
  if (painter_) painter_->drawPolyline(Centres(points));
}

void PainterPlotCanvas::Polygon(std::span<const PlotPoint> points) {
  if (painter_) painter_->drawPolygon(Centres(points));
}

void PainterPlotCanvas::Ellipse(const TRect& box) {
  // The box is shifted to pixel centres like the lines are. Its size stays Right−Left by
  // Bottom−Top, so the outline runs through the centres of the edge pixels.
  if (painter_)
    painter_->drawEllipse(QRectF(box.Left + 0.5, box.Top + 0.5, box.Right - box.Left,
                                 box.Bottom - box.Top));
}

void PainterPlotCanvas::FillRect(const TRect& r, PlotRgb colour) {
  // A fill covers whole pixels, so there is no half-pixel shift. A rect with zero or negative
  // width or height is skipped.
  if (painter_ && r.Right > r.Left && r.Bottom > r.Top)
    painter_->fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), Colour(colour));
}

// Only the font is stored here; the painter gets it at the next TextOut.
void PainterPlotCanvas::SetFont(const PlotFont& font) {
  plotFont_ = font;
  font_ = PlotQFont(font);
}

QString PainterPlotCanvas::Shown(const std::string& s) const {
  const QString text = FromSingleByte(s);
  return plotFont_.face == PlotFace::Symbol ? SymbolSetText(text) : text;
}

// This works without a painter: the metrics come from the font alone. The extent is advance width,
// line height and ascent.
TextExtent PainterPlotCanvas::MeasureText(const std::string& s) {
  const QFontMetrics m(font_);
  return {m.horizontalAdvance(Shown(s)), m.height(), m.ascent()};
}

void PainterPlotCanvas::TextOut(int x, int y, const std::string& s) {
  if (!painter_) return;
  // y is the top of the text; drawing at the ascent puts the baseline that far below it.
  const int ascent = QFontMetrics(font_).ascent();
  painter_->save();
  painter_->setFont(font_);
  // The text colour comes from the plot font, not the pen. restore() then brings the line pen
  // back.
  painter_->setPen(Colour(plotFont_.colour));
  painter_->translate(x, y);
  if (plotFont_.vertical) painter_->rotate(-90);  // reads upwards from (x, y)
  painter_->drawText(QPointF(0, ascent), Shown(s));
  painter_->restore();
}

void PainterPlotCanvas::SetClip(const TRect& r) {
  if (!painter_) return;
  // Resetting first means a new clip replaces the previous plot clip instead of narrowing it.
  ResetClip();
  painter_->setClipRect(
      QRect(r.Left, r.Top, std::max(0, r.Right - r.Left), std::max(0, r.Bottom - r.Top)),
      hadClip_ ? Qt::IntersectClip : Qt::ReplaceClip);
}

void PainterPlotCanvas::ResetClip() {
  if (!painter_) return;
  if (hadClip_)
    painter_->setClipRegion(initialClip_);
  else
    painter_->setClipping(false);
}

}  // namespace solmon::ui
