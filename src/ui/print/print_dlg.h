#pragma once
// "Print": tick what to print — the input sheets, the reports, the weather
// table and any of the plots — and where to: one of the system's printers
// or a PDF file. The ticked windows print as one job with page headers,
// page breaks and a progress window that can abort it.

#include <QDialog>
#include <QPrinter>
#include <vector>

#include "core/report/print_framework.h"
#include "ui/print/printer_list.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace solmon::ui {

class PrintHost;
class TPrintProgressDlg;

class TPrintDlg : public QDialog {
  Q_OBJECT
 public:
  TPrintDlg(PrintHost& host, QWidget* parent);
  ~TPrintDlg() override;

  // The printer of Printer Setup; its page layout serves the PDF files too.
  QPrinter& Printer() { return printer_; }
  // Where the printers offered come from (the system's unless set). With
  // none the printer is only the PDF files' page.
  void SetPrinterSource(PrinterSource source);
  // Printer Setup: the system's page set-up where there are printers, the
  // PDF files' paper and orientation where there are none.
  bool PrinterSetup(QWidget* parent);
  // The print dialog; `toPdf` chooses the PDF file (File > Export PDF...).
  int Run(bool toPdf);
  bool ToPdf() const;
  // The boxes by the state of the windows (when doReset is set).
  void FormActivate();
  // Prints the ticked windows to the chosen printer or, after asking for
  // its name, into a PDF file; stays open when no file was chosen.
  void OKBtnClick();
  void CancelBtnClick();
  // The job of the ticked windows on `device`, with the progress window.
  PrintOutcome PrintTo(PrinterDevice& device);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QCheckBox *SysPar, *ColPar, *EconPar, *Solution, *Arrays, *WeatherBox;
  QListWidget* PlotBox;
  QComboBox* Destination;  // the printers, then "PDF file"
  QPushButton *OKBtn, *CancelBtn;
  TPrintProgressDlg* Progress;
  bool inActivate = false;
  bool doReset = true;  // refill the boxes at the next activation

  // The check boxes with their tags, in printing order.
  std::vector<std::pair<QCheckBox*, int>> Boxes() const;
  void FillDestinations(bool toPdf);
  std::vector<PrintItem> WindowItems();
  std::vector<PrintItem> PlotItems();

  PrintHost& host_;
  QPrinter printer_;
  PrinterSource printers_ = SystemPrinters;
};

}  // namespace solmon::ui
