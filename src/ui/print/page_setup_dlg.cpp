/*
 * Lets the user choose the paper and orientation of a QPrinter, either through Qt's own page
 * set-up dialog or through a small dialog of two combo boxes. The small dialog reads the printer's
 * current layout when it is built and writes the choice back only in accept, so Cancel leaves the
 * printer as it was. RunPrinterSetup chooses between the two by whether there are system printers.
 */
#include "ui/print/page_setup_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSetupDialog>
#include <QPrinter>

namespace solmon::ui {

namespace {

// The papers offered, in list order; each item keeps its id as int data, which accept turns back
// into the page size.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::A4,
                                             QPageSize::A3, QPageSize::A5};

}  // namespace

TPageSetupDlg::TPageSetupDlg(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
  setWindowTitle("Printer Setup");
  PaperBox = new QComboBox;
  PaperBox->setObjectName("PaperBox");
  for (QPageSize::PageSizeId id : kPapers) PaperBox->addItem(QPageSize::name(id), static_cast<int>(id));
  const int current = PaperBox->findData(static_cast<int>(printer.pageLayout().pageSize().id()));
  // A printer whose page size is not in the list starts on the first entry, Letter.
  PaperBox->setCurrentIndex(current >= 0 ? current : 0);
  OrientationBox = new QComboBox;
  OrientationBox->setObjectName("OrientationBox");
  OrientationBox->addItems({"Portrait", "Landscape"});
  OrientationBox->setCurrentIndex(printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &TPageSetupDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow("Paper:", PaperBox);
  form->addRow("Orientation:", OrientationBox);
  form->addRow(buttons);
}

void TPageSetupDlg::accept() {
  printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(PaperBox->currentData().toInt())));
  // Index 1 is Landscape, in the order the items were added above.
  printer_.setPageOrientation(OrientationBox->currentIndex() == 1 ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
  QDialog::accept();
}

bool RunPrinterSetup(QPrinter& printer, bool systemPrinters, QWidget* parent) {
  if (systemPrinters) return QPageSetupDialog(&printer, parent).exec() == QDialog::Accepted;
  return TPageSetupDlg(printer, parent).exec() == QDialog::Accepted;
}

}  // namespace solmon::ui
