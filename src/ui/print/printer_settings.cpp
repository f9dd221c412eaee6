/*
 * Keeps the printer font as two integers in QSettings and offers a dialog of two combo boxes over
 * them. Loading and saving both pass the pair through ValidPrinterFont, and the combo box indices
 * are the stored family and size code, so Run shows the saved choice and OK stores the new one.
 */
#include "ui/print/printer_settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSettings>

namespace solmon::ui {

namespace {

constexpr const char* kFamilyKey = "Printing/FontFamily";
constexpr const char* kSizeKey = "Printing/FontSize";

QSettings Settings() { return QSettings("Solmon", "Solmon"); }

}  // namespace

PrinterFontChoice LoadPrinterFont() {
  const QSettings s = Settings();
  // A missing key reads as 0, the first family and the first size.
  return ValidPrinterFont(s.value(kFamilyKey, 0).toInt(), s.value(kSizeKey, 0).toInt());
}

void SavePrinterFont(PrinterFontChoice choice) {
  choice = ValidPrinterFont(choice.family, choice.sizeCode);
  QSettings s = Settings();
  s.setValue(kFamilyKey, choice.family);
  s.setValue(kSizeKey, choice.sizeCode);
}

TPrinterFontDlg::TPrinterFontDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Printer Font");
  FamilyBox = new QComboBox;
  FamilyBox->setObjectName("FamilyBox");
  // List index f is family f; only family 0 carries the variable-pitch label.
  for (int f = 0; f < kPrinterFontFamilies; ++f)
    FamilyBox->addItem(QString(PrinterFontFace(f)) + (f == 0 ? " (variable pitch)" : ""));
  SizeBox = new QComboBox;
  SizeBox->setObjectName("SizeBox");
  // Item s shows the normal and the small text points of size code s.
  for (int s = 0; s < kPrinterFontSizes; ++s)
    SizeBox->addItem(QString("%1 points (small text %2)").arg(NormalFontPoints(s)).arg(SmallFontPoints(s)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow("Font:", FamilyBox);
  form->addRow("Size:", SizeBox);
  form->addRow(buttons);
}

PrinterFontChoice TPrinterFontDlg::Choice() const { return {FamilyBox->currentIndex(), SizeBox->currentIndex()}; }

void TPrinterFontDlg::SetChoice(PrinterFontChoice choice) {
  FamilyBox->setCurrentIndex(choice.family);
  SizeBox->setCurrentIndex(choice.sizeCode);
}

void TPrinterFontDlg::Run() {
  SetChoice(LoadPrinterFont());
  // Cancel leaves the saved choice as it was.
  if (exec() == QDialog::Accepted) SavePrinterFont(Choice());
}

}  // namespace solmon::ui
