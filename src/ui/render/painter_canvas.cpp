#include "ui/render/painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace solmon::ui {

QFont PainterCanvas::ReportFont() {
  QFont f;
  f.setStyleHint(QFont::SansSerif);
  f.setFamilies({"DejaVu Sans", "Liberation Sans", "Sans Serif"});
  f.setPixelSize(kReportFontPixels);
  return f;
}

PainterCanvas::PainterCanvas(QPainter* painter, double designScale)
    : painter_(painter), font_(ReportFont()) {
  if (painter_) {
    painter_->scale(designScale, designScale);
    painter_->setPen(Qt::black);
    painter_->setBackgroundMode(Qt::TransparentMode);
  }
  Apply();
}

void PainterCanvas::SetBaseFont(const QFont& font) {
  font_ = font;
  Apply();
}

void PainterCanvas::Apply() {
  if (painter_) painter_->setFont(font_);
}

int PainterCanvas::TextWidth(const std::string& s) {
  // Measured for the device drawn on: a printer's fonts are not hinted as
  // the screen's are.
  const QFontMetrics metrics = painter_ && painter_->device() ? QFontMetrics(font_, painter_->device())
                                                               : QFontMetrics(font_);
  return metrics.horizontalAdvance(QString::fromStdString(s));
}

void PainterCanvas::TextOut(int x, int y, const std::string& s) {
  if (!painter_) return;
  // A plot may have drawn on the same page since: its pen and font are not ours.
  Apply();
  painter_->setPen(Qt::black);
  painter_->drawText(QRect(x, y, 4000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromStdString(s));
}

void PainterCanvas::SetFace(TextFaceStyle face) {
  font_.setBold(face == TextFaceStyle::Bold);
  font_.setUnderline(face == TextFaceStyle::Underlined);
  Apply();
}

void PainterCanvas::SetFontSize(int size) {
  font_.setPixelSize(size > 0 ? size : 1);
  Apply();
}

void PainterCanvas::SetStretch(int percent) {
  font_.setStretch(std::clamp(percent, 1, 4000));
  Apply();
}

void PainterCanvas::FrameRect(int left, int top, int right, int bottom) {
  if (!painter_) return;
  painter_->setPen(Qt::black);
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

ScreenMetrics DesignScreenMetrics(int pixels) {
  QFont f = PainterCanvas::ReportFont();
  f.setPixelSize(pixels);
  // The printer side of the scale is the printer font's average character
  // width. Our sans-serif "g" is a quarter wider than its average character,
  // so scaling by "g" packs the printed columns tighter than the printed text
  // and captions run into the value boxes: both sides take the average.
  return {pixels, QFontMetrics(f).averageCharWidth()};
}

}  // namespace solmon::ui
