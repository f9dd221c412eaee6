/*
 * Fills the plot dialogs' combo boxes with small icons painted through the same PlotCanvas calls
 * the plot uses. Each fill function clears its box, sets the icon size and adds items in number
 * order, so an item's index is the plot's line, symbol or colour number. Sample paints one icon on
 * its own pixmap and painter.
 */
#include "ui/plot/sample_boxes.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <functional>

#include "core/plot/plot_style.h"
#include "ui/common/screen_scale.h"
#include "ui/render/painter_plot_canvas.h"

namespace solmon::ui {

namespace {

constexpr int kSampleWidth = 60;
constexpr int kItemHeight = 14;

// A sample drawn through the plot canvas, sharp on a scaled screen.
QIcon Sample(const std::function<void(PlotCanvas&, int w, int h)>& draw) {
  // The pixmap is sized in device pixels: at ratio 2 a Px(60) by Px(14) sample gets twice as many
  // pixels each way, and it is drawn in logical w by h coordinates. Without an application the
  // ratio is 1.
  const double ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  const int w = Px(kSampleWidth), h = Px(kItemHeight);
  QPixmap pixmap(static_cast<int>(w * ratio), static_cast<int>(h * ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  PainterPlotCanvas canvas(&painter);
  draw(canvas, w, h);
  // The painter is ended before the pixmap is turned into an icon.
  painter.end();
  return QIcon(pixmap);
}

void Prepare(QComboBox* box) {
  box->clear();
  box->setIconSize(QSize(Px(kSampleWidth), Px(kItemHeight)));
}

const char* const kColourNames[16] = {"black",  "blue", "red",  "green",   "purple", "maroon",
                                       "yellow", "lime", "olive", "aqua",   "gray",   "fuchsia",
                                       "navy",   "teal", "silver", "yellow"};

}  // namespace

void FillLineBox(QComboBox* box) {
  Prepare(box);
  // "None" takes index 0, so line number n sits at index n.
  box->addItem("None");
  for (int lineNo = 1; lineNo <= 3; ++lineNo) {
    box->addItem(Sample([lineNo](PlotCanvas& c, int w, int h) {
                   c.SetPen(LineStylePen(CurvePenCode(lineNo), 0, 1.0));
                   c.Line({5, h / 2}, {w - 5, h / 2});
                 }),
                 QString());
  }
}

void FillSymbolBox(QComboBox* box) {
  Prepare(box);
  box->addItem("None");
  for (int n = 1; n <= 15; ++n)
    box->addItem(Sample([n](PlotCanvas& c, int w, int h) { DrawSymbol(c, w / 2, h / 2, n, 0, 1.0); }),
                 QString());
}

void FillColorBox(QComboBox* box) {
  Prepare(box);
  for (int n = 0; n <= 15; ++n) {
    box->addItem(Sample([n](PlotCanvas& c, int w, int h) {
                   // Inset by one pixel on the top and left edges.
                   c.FillRect({1, 1, w - 1, h - 1}, PlotColor(n));
                 }),
                 QString());
    // Tooltip index n matches colour item n because Prepare left the box empty.
    box->setItemData(n, QString(kColourNames[n]), Qt::ToolTipRole);
  }
}

}  // namespace solmon::ui
