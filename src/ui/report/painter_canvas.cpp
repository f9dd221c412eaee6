/*
 * A report canvas on a QPainter. The constructor scales the painter by the design scale, so
 * reports draw in design pixels. It also sets a black pen and a transparent background. The
 * current font lives in font_, and each face or size change is applied to the painter again.
 * Without a painter, only text widths are measured.
 */
#include "ui/report/painter_canvas.h"
#include "ui/common/single_byte_qt.h"

#include <QFontMetrics>
#include <QPainter>

namespace solmon::ui {

QFont PainterCanvas::ReportFont() {
  QFont f;
  f.setStyleHint(QFont::SansSerif);
  f.setFamilies({"DejaVu Sans", "Liberation Sans", "Sans Serif"});
  // This is 13 design pixels; the painter's scale enlarges it on the device.
  f.setPixelSize(13);
  return f;
}

PainterCanvas::PainterCanvas(QPainter* painter, double designScale)
    : painter_(painter), font_(ReportFont()) {
  if (painter_) {
    // The scale multiplies the painter's current transform and is not undone when the canvas goes.
    painter_->scale(designScale, designScale);
    painter_->setPen(Qt::black);
    painter_->setBackgroundMode(Qt::TransparentMode);
  }
  Apply();
}

void PainterCanvas::Apply() {
  if (painter_) painter_->setFont(font_);
}

int PainterCanvas::TextWidth(const std::string& s) {
  return QFontMetrics(font_).horizontalAdvance(FromSingleByte(s));
}

void PainterCanvas::TextOut(int x, int y, const std::string& s) {
  if (!painter_) return;
  // The 4000 × 200 rect is anchored top-left and never clips, so (x, y) is the top-left of the
  // text, not its baseline.
  painter_->drawText(QRect(x, y, 4000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     FromSingleByte(s));
}

void PainterCanvas::SetFace(TextFaceStyle face) {
  // Bold and underline exclude each other: any other face clears both.
  font_.setBold(face == TextFaceStyle::Bold);
  font_.setUnderline(face == TextFaceStyle::Underlined);
  Apply();
}

void PainterCanvas::SetFontSize(int size) {
  // Sizes of zero or less become 1.
  font_.setPixelSize(size > 0 ? size : 1);
  Apply();
}

void PainterCanvas::FrameRect(int left, int top, int right, int bottom) {
  // QRect's two-point form includes both corners. Subtracting one makes right and bottom
  // exclusive: left 10 and right 20 frame pixels 10 through 19.
  if (painter_) painter_->drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

}  // namespace solmon::ui
