/*
 * Print devices that paint reports and plots on Qt paged devices. PagedPrinterDevice owns one
 * painter and, while painting, one report canvas and one plot canvas bound to it. StartPainting
 * and StopPainting bracket that period. PdfFileDevice wraps this around a QSaveFile and a
 * QPdfWriter. BeginDocument opens the file, sets up the writer and starts painting. EndDocument
 * stops painting, destroys the writer and commits the file. AbortDocument and the destructor
 * discard everything.
 */
#include "ui/render/print_device.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/render/painter_canvas.h"
#include "ui/render/painter_plot_canvas.h"

namespace solmon::ui {

namespace {

PlotFace PlotFaceOf(FontGeneric generic) {
  switch (generic) {
    case FontGeneric::Serif: return PlotFace::Times;
    case FontGeneric::Symbol: return PlotFace::Symbol;
    default: return PlotFace::Arial;
  }
}

// The text comes back as UTF-8.
std::string Text(const QString& s) { return s.toStdString(); }

}  // namespace

QFont PrinterQFont(const PrinterFontSpec& spec) {
  PlotFont plotFont;
  plotFont.face = PlotFaceOf(spec.generic);
  plotFont.fixedPitch = spec.fixedPitch;
  plotFont.bold = spec.bold;
  plotFont.italic = spec.italic;
  // A font is asked for by its cell (ascent and descent); Qt sizes the em.
  constexpr int kProbe = 200;
  plotFont.size = kProbe;
  QFont font = PlotQFont(plotFont);
  const double cell = QFontMetricsF(font).height();
  // If the cell measures zero, the requested height is used as the em itself.
  const double em = cell > 0 ? spec.cellHeight * kProbe / cell : spec.cellHeight;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
  return font;
}

std::string LocaleDateTime() {
  return Text(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

QPageLayout PortraitPage(QPageSize::PageSizeId size) {
  // With zero margins the layout covers the whole page.
  return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// ---- painting on a paged device -----------------------------------------

PagedPrinterDevice::PagedPrinterDevice() = default;
PagedPrinterDevice::~PagedPrinterDevice() { StopPainting(); }

bool PagedPrinterDevice::StartPainting(QPagedPaintDevice* device) {
  if (!painter_.begin(device)) return false;
  device_ = device;
  // Both canvases keep a pointer to painter_, so they exist only while it paints. A scale of 1.0
  // means the report draws in device dots.
  canvas_ = std::make_unique<PainterCanvas>(&painter_, 1.0);
  plots_ = std::make_unique<PainterPlotCanvas>(&painter_);
  return true;
}

void PagedPrinterDevice::StopPainting() {
  // The canvases are dropped before the painter ends, so neither outlives the painting it points
  // at.
  plots_.reset();
  canvas_.reset();
  if (painter_.isActive()) painter_.end();
  device_ = nullptr;
}

PrinterPage PagedPrinterDevice::Page() const {
  // Outside painting, the page is the default, empty one.
  if (!device_) return {};
  return {device_->width(), device_->height(),
          device_->pageLayout().orientation() == QPageLayout::Landscape};
}

void PagedPrinterDevice::SelectFont(const PrinterFontSpec& font) {
  font_ = PrinterQFont(font);
  // The font is also kept in font_ for FontMetrics, whether or not a canvas exists.
  if (canvas_) canvas_->SetBaseFont(font_);
}

PrinterFontMetrics PagedPrinterDevice::FontMetrics() {
  const QFontMetrics m(font_);
  return {m.height(), m.leading(), m.averageCharWidth()};
}

void PagedPrinterDevice::NewPage() {
  if (device_) device_->newPage();
}

ReportCanvas& PagedPrinterDevice::Canvas() {
  // Outside painting this returns a canvas with no painter, which measures text but draws nothing.
  if (!canvas_) canvas_ = std::make_unique<PainterCanvas>(nullptr, 1.0);
  return *canvas_;
}

PlotCanvas& PagedPrinterDevice::PlotCanvasOf() {
  if (!plots_) plots_ = std::make_unique<PainterPlotCanvas>(nullptr);
  return *plots_;
}

// ---- a PDF file -----------------------------------------------------------

PdfFileDevice::PdfFileDevice(QString path, const QPageLayout& layout, QString title)
    : path_(std::move(path)), layout_(layout), title_(std::move(title)) {
  // Both the minimum and the actual margins are zeroed, so the writer's page is the whole sheet.
  layout_.setMinimumMargins(QMarginsF(0, 0, 0, 0));
  layout_.setMargins(QMarginsF(0, 0, 0, 0));
}

PdfFileDevice::~PdfFileDevice() { Discard(); }

bool PdfFileDevice::BeginDocument() {
  // Any earlier job on this device is dropped first.
  Discard();
  file_ = std::make_unique<QSaveFile>(path_);
  if (!file_->open(QIODevice::WriteOnly)) {
    const std::string why = Text(file_->errorString());
    file_.reset();
    // The error text is read before file_ is reset, since it comes from the file object.
    throw PrintOutputError("The PDF file " + Text(path_) + " cannot be written: " + why);
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  // At 600 dots per inch a Letter page is 5100 dots wide.
  writer_->setResolution(kPdfResolution);
  writer_->setPageLayout(layout_);
  writer_->setCreator("Solmon");
  writer_->setTitle(title_);
  if (StartPainting(writer_.get())) return true;
  // If painting does not start, the writer and the unfinished file are dropped, and the caller
  // gets false.
  Discard();
  return false;
}

void PdfFileDevice::EndDocument() {
  StopPainting();
  writer_.reset();  // the writer has written everything to the file
  const bool written = file_ && file_->commit();
  // The error text is read before file_ goes. With no file open, the reason is "no document".
  const std::string why = file_ ? Text(file_->errorString()) : std::string("no document");
  file_.reset();
  if (!written) throw PrintOutputError("The PDF file " + Text(path_) + " could not be written: " + why);
}

void PdfFileDevice::AbortDocument() { Discard(); }

void PdfFileDevice::Discard() {
  StopPainting();
  writer_.reset();
  // Cancelling makes the later reset drop the temporary file, so nothing is committed under the
  // name.
  if (file_) file_->cancelWriting();
  file_.reset();  // removes what was written beside the name
}

}  // namespace solmon::ui
