#pragma once
// A print job on one of the system's printers, through Qt's printer. An
// abort ends the document, so the pages already sent are printed.

#include "ui/render/print_device.h"

class QPrinter;

namespace solmon::ui {

class QtPrinterDevice : public PagedPrinterDevice {
 public:
  QtPrinterDevice(QPrinter& printer, QString documentName);
  bool BeginDocument() override;
  void EndDocument() override { StopPainting(); }
  void AbortDocument() override { StopPainting(); }

 private:
  QPrinter& printer_;
  QString documentName_;
};

}  // namespace solmon::ui
