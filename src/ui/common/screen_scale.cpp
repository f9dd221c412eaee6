/*
 * Scales design sizes, drawn for 96 dots per inch, to the primary screen's logical DPI. At 144 dpi
 * the scale is 1.5 and Px(10) gives 15. Without a screen, or with a DPI of zero or below, the
 * scale is 1.
 */
#include "ui/common/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace solmon::ui {

double ScreenScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

int Px(int designPixels) { return static_cast<int>(std::lround(designPixels * ScreenScale())); }

QFont SansSerifPixels(int designPixels) {
  QFont f;
  f.setStyleHint(QFont::SansSerif);
  f.setFamilies({"DejaVu Sans", "Liberation Sans", "Sans Serif"});
  f.setPixelSize(Px(designPixels));
  return f;
}

QFont SansSerifPoints(int points) {
  QFont f;
  f.setStyleHint(QFont::SansSerif);
  f.setFamilies({"DejaVu Sans", "Liberation Sans", "Sans Serif"});
  f.setPointSize(points);
  return f;
}

}  // namespace solmon::ui
