// The main window's printing commands: Print and Export PDF (the print
// dialog to a printer or a PDF file), Printer Setup and Printer Font.

#include "ui/app/solmon_app.h"
#include "ui/print/print_dlg.h"
#include "ui/print/print_host.h"
#include "ui/print/printer_settings.h"

namespace solmon::ui {

class TSOLMONApp::AppPrintHost : public PrintHost {
 public:
  explicit AppPrintHost(TSOLMONApp& app) : app_(app) {}
  QtPrompts& Prompts() override { return app_.Prompts(); }
  ReportOutput& Output() override { return app_.Output(); }
  TInputForm* Sheet(int w) const override { return app_.Sheet(w); }
  TOutputForm* Report(int w) const override { return app_.Report(w); }
  bool ResultsValid() const override { return app_.State().ResultsValid; }
  TPlotForm* PlotForm() const override { return app_.PlotForm(); }
  TChgViewDlg* WeatherDialog() const override { return app_.ChgViewDlg; }
  QString ProjectFileName() const override { return app_.FileName; }
  QString SaveFolder() const override { return app_.Paths().WritableFolderFor(app_.FileName); }
  void FocusActiveChild() override {
    if (TGForm* child = app_.ActiveChild; child && !child->isHidden()) {
      child->BringToFront();
      child->setFocus();
    }
  }

 private:
  TSOLMONApp& app_;
};

void TSOLMONApp::CreatePrintDialog() {
  printHost_ = std::make_unique<AppPrintHost>(*this);
  PrintDlg = new TPrintDlg(*printHost_, this);
}

void TSOLMONApp::PrintClick() {
  // The value being typed is part of the printed sheet.
  if (!CommitActiveEdit()) return;
  PrintDlg->Run(false);
}

void TSOLMONApp::ExportPdfClick() {
  if (!CommitActiveEdit()) return;
  PrintDlg->Run(true);
}

void TSOLMONApp::PrinterSetupClick() { PrintDlg->PrinterSetup(this); }

void TSOLMONApp::PrinterFontClick() { TPrinterFontDlg(this).Run(); }

}  // namespace solmon::ui
