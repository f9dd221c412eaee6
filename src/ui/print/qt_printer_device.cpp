#include "ui/print/qt_printer_device.h"

#include <QPrinter>
#include <utility>

namespace solmon::ui {

QtPrinterDevice::QtPrinterDevice(QPrinter& printer, QString documentName)
    : printer_(printer), documentName_(std::move(documentName)) {}

bool QtPrinterDevice::BeginDocument() {
  printer_.setFullPage(true);  // the job keeps its own margins
  printer_.setDocName(documentName_);
  return StartPainting(&printer_);
}

}  // namespace solmon::ui
