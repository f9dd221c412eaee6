#pragma once
// Printer Setup: the system's page set-up dialog for a printer of the
// system; for the PDF files (and where no printer is installed) a dialog of
// the paper and its orientation.

#include <QDialog>

class QComboBox;
class QPrinter;

namespace solmon::ui {

class TPageSetupDlg : public QDialog {
  Q_OBJECT
 public:
  TPageSetupDlg(QPrinter& printer, QWidget* parent);

  // Applies the choice to the printer.
  void accept() override;

 private:
  QComboBox* PaperBox = nullptr;
  QComboBox* OrientationBox = nullptr;
  QPrinter& printer_;
};

// The system's page set-up where the system has printers, otherwise the
// dialog above; true when it was accepted.
bool RunPrinterSetup(QPrinter& printer, bool systemPrinters, QWidget* parent);

}  // namespace solmon::ui
