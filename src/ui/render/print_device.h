#pragma once
// Print jobs on Qt's paged devices: the page of a printer or of a PDF file,
// drawn with a painter in dots of the whole page. The PDF file is written
// beside its name and renamed over it only when the job is complete, so a
// failed or aborted job leaves no half-written file under that name.

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>
#include <string>

#include "core/report/printer_device.h"

class QPagedPaintDevice;
class QPdfWriter;
class QSaveFile;

namespace solmon::ui {

class PainterCanvas;
class PainterPlotCanvas;

// The Qt font of a printer font: the face or its nearest installed
// relative, as high as the font's cell.
QFont PrinterQFont(const PrinterFontSpec& font);

// The current date and time in the user's locale (short format).
std::string LocaleDateTime();

class PagedPrinterDevice : public PrinterDevice {
 public:
  PagedPrinterDevice();
  ~PagedPrinterDevice() override;

  PrinterPage Page() const override;
  void SelectFont(const PrinterFontSpec& font) override;
  PrinterFontMetrics FontMetrics() override;
  void NewPage() override;
  ReportCanvas& Canvas() override;
  PlotCanvas& PlotCanvasOf() override;

 protected:
  // Starts painting on `device`, whose page is laid out without margins;
  // false when the painter does not start.
  bool StartPainting(QPagedPaintDevice* device);
  void StopPainting();

 private:
  QPagedPaintDevice* device_ = nullptr;
  QPainter painter_;
  QFont font_;
  std::unique_ptr<PainterCanvas> canvas_;
  std::unique_ptr<PainterPlotCanvas> plots_;
};

// Resolution of the PDF files: dots per inch of the page.
constexpr int kPdfResolution = 600;

class PdfFileDevice : public PagedPrinterDevice {
 public:
  // `layout`'s margins are ignored: the job keeps its own.
  PdfFileDevice(QString path, const QPageLayout& layout, QString title = {});
  ~PdfFileDevice() override;

  bool BeginDocument() override;
  void EndDocument() override;
  void AbortDocument() override;

 private:
  void Discard();
  QString path_;
  QPageLayout layout_;
  QString title_;
  std::unique_ptr<QSaveFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
};

// The page layouts the command line offers: Letter (the default) and A4,
// portrait.
QPageLayout PortraitPage(QPageSize::PageSizeId size);

}  // namespace solmon::ui
