#pragma once
// The report canvas on a Qt painter: reports draw in pixels of a 96 dpi
// screen, which the painter's scale maps to the device; on a printer page
// they draw in its dots, in the printer font.

#include <QFont>

#include "core/report/report_output.h"

class QPainter;

namespace solmon::ui {

class PainterCanvas : public ReportCanvas {
 public:
  // `designScale` maps design pixels to device pixels.
  PainterCanvas(QPainter* painter, double designScale);

  // The font the canvas draws in from now on; faces and sizes set later
  // apply to it.
  void SetBaseFont(const QFont& font);

  int TextWidth(const std::string& s) override;
  void TextOut(int x, int y, const std::string& s) override;
  void SetFace(TextFaceStyle face) override;
  int FontSize() const override { return font_.pixelSize(); }
  void SetFontSize(int size) override;
  void FrameRect(int left, int top, int right, int bottom) override;
  void SetStretch(int percent) override;

  // The report font: the platform's sans-serif face, 13 pixels high.
  static QFont ReportFont();

 private:
  void Apply();
  QPainter* painter_;
  QFont font_;
};

// The screen metrics a window's printout is laid out with: the height of
// its sans-serif font of `pixels` design pixels and the average width of a
// character in it.
ScreenMetrics DesignScreenMetrics(int pixels);
constexpr int kReportFontPixels = 13;
constexpr int kSheetFontPixels = 17;

}  // namespace solmon::ui
