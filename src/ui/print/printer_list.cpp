/*
 * Asks Qt's printer info again on every call; nothing is cached.
 */
#include "ui/print/printer_list.h"

#include <QPrinterInfo>

namespace solmon::ui {

PrinterList SystemPrinters() {
  return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

}  // namespace solmon::ui
