#pragma once
// The user's printer font (family 0..7 and size code 0..6), kept with Qt's
// settings; family 0 and size 0 when none are set. Preferences > "Printer
// Font..." chooses it.

#include <QDialog>

#include "core/report/print_metrics.h"

class QComboBox;

namespace solmon::ui {

PrinterFontChoice LoadPrinterFont();
void SavePrinterFont(PrinterFontChoice choice);

// "Printer Font": the family and the size of the printed text.
class TPrinterFontDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPrinterFontDlg(QWidget* parent);

  PrinterFontChoice Choice() const;
  void SetChoice(PrinterFontChoice choice);
  // Shows the dialog on the saved choice and saves the new one on OK.
  void Run();

 private:
  QComboBox* FamilyBox = nullptr;
  QComboBox* SizeBox = nullptr;
};

}  // namespace solmon::ui
