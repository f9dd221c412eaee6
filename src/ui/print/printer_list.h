#pragma once
// The printers the print dialog offers and Printer Setup serves: the
// system's, or in a test the ones it names ("no printer", "this printer"),
// so that what is installed on the machine does not decide the test.

#include <QString>
#include <QStringList>
#include <functional>

namespace solmon::ui {

struct PrinterList {
  QStringList names;
  QString defaultName;  // empty when there is none
};

using PrinterSource = std::function<PrinterList()>;

// The system's printers, asked each time.
PrinterList SystemPrinters();

}  // namespace solmon::ui
