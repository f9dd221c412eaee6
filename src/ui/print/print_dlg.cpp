/*
 * Fills the Print dialog's ticks and destinations from the host's windows, then on OK turns the
 * ticked windows and plots into print items and runs them as one job on a printer or PDF device.
 * Run refills the destinations before each exec; showEvent calls FormActivate, which refills the
 * ticks only while doReset is set, and doReset is set again by every cancel and after every job.
 * The items hold guarded pointers to the forms, so a window closed while printing is skipped. The
 * one QPrinter keeps the chosen printer name and page layout between runs.
 */
#include "ui/print/print_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "core/model/plot_store.h"
#include "ui/common/child_window.h"
#include "ui/common/qt_prompts.h"
#include "ui/plot/plot_form.h"
#include "ui/print/page_setup_dlg.h"
#include "ui/print/print_host.h"
#include "ui/print/print_progress_dlg.h"
#include "ui/print/printer_settings.h"
#include "ui/print/qt_printer_device.h"
#include "ui/render/painter_canvas.h"
#include "ui/render/print_device.h"
#include "ui/render/print_items.h"
#include "ui/report/output_form.h"
#include "ui/sheets/input_form.h"
#include "ui/weather/chg_view_dlg.h"

namespace solmon::ui {

namespace {

// WindowItems tests tag <= kEconomicsWindow before it tests for this tag, so this value must stay
// above the sheet tags.
constexpr int kWeatherTag = 9;
// The text of the last Destination entry; ToPdf goes by its position, not by this text.
constexpr const char* kPdfDestination = "PDF file";

// A sheet or report window as an item of the job, laid out with its own
// screen metrics; a window that went meanwhile prints nothing.
template <class Form>
PrintItem WindowItem(ReportOutput& out, ScreenMetrics metrics, Form* form) {
  // The form is held by QPointer and tested when the job reaches the item, not when the list is
  // built; the metrics are copied, but `out` is held by reference and must outlive the job.
  return [&out, metrics, form = QPointer<Form>(form)](PrintJob& job) {
    if (!form) return;
    const ScopedScreenMetrics screen(out, metrics);
    form->Print(job.Device().Canvas(), job);
  };
}

// The job's messages come after the progress window has gone.
class BehindProgress : public UserPrompts {
 public:
  BehindProgress(UserPrompts& prompts, TPrintProgressDlg& progress) : prompts_(prompts), progress_(progress) {}
  // Hides the progress window first, so that a message or question is not left behind the
  // application-modal progress window.
  MessageButton ShowMessageBox(const std::string& text, int kind, bool beep) override {
    progress_.Finish();
    return prompts_.ShowMessageBox(text, kind, beep);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    progress_.Finish();
    return prompts_.AskYesNo(caption, text);
  }
  // Status text needs no answer, so the progress window stays up.
  void CalculationMessage(const std::string& text) override { prompts_.CalculationMessage(text); }

 private:
  UserPrompts& prompts_;
  TPrintProgressDlg& progress_;
};

}  // namespace

// HighResolution gives the printer the device's resolution rather than the screen's.
TPrintDlg::TPrintDlg(PrintHost& host, QWidget* parent)
    : QDialog(parent), host_(host), printer_(QPrinter::HighResolution) {
  setWindowTitle("Print");
  SysPar = new QCheckBox("System Parameters");
  SysPar->setObjectName("SysPar");
  ColPar = new QCheckBox("Collector Parameters");
  ColPar->setObjectName("ColPar");
  EconPar = new QCheckBox("Economics Parameters");
  EconPar->setObjectName("EconPar");
  Solution = new QCheckBox("Thermal Output");
  Solution->setObjectName("Solution");
  Arrays = new QCheckBox("Economic Output");
  Arrays->setObjectName("Arrays");
  WeatherBox = new QCheckBox("Weather Data");
  WeatherBox->setObjectName("WeatherBox");
  PlotBox = new QListWidget;
  PlotBox->setObjectName("PlotBox");
  PlotBox->setMinimumWidth(200);
  Destination = new QComboBox;
  Destination->setObjectName("Destination");
  OKBtn = new QPushButton("Print");
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel");
  CancelBtn->setObjectName("CancelBtn");
  // Progress gets the dialog's parent, not the dialog, so it can show after accept hides this
  // dialog, and Start centres it on that parent.
  Progress = new TPrintProgressDlg(parent);

  auto* windows = new QGroupBox("Windows");
  auto* windowList = new QVBoxLayout(windows);
  for (const auto& [box, tag] : Boxes()) windowList->addWidget(box);
  windowList->addStretch();
  auto* plots = new QGroupBox("Plots");
  auto* plotList = new QVBoxLayout(plots);
  plotList->addWidget(PlotBox);
  auto* choices = new QHBoxLayout;
  choices->addWidget(windows);
  choices->addWidget(plots, 1);
  auto* to = new QHBoxLayout;
  to->addWidget(new QLabel("Print to:"));
  to->addWidget(Destination, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addLayout(to);
  layout->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, &TPrintDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Cancel, Escape and closing the window all end in rejected, so each of them makes the next
  // showing refill the boxes.
  connect(this, &QDialog::rejected, this, &TPrintDlg::CancelBtnClick);
  // Picking a printer stores its name on the QPrinter; the PDF entry and an empty name leave the
  // name alone. FillDestinations blocks this signal while it refills.
  connect(Destination, &QComboBox::currentIndexChanged, this, [this] {
    if (!ToPdf() && !Destination->currentText().isEmpty()) printer_.setPrinterName(Destination->currentText());
  });
}

TPrintDlg::~TPrintDlg() = default;

// The tags split the boxes: up to kEconomicsWindow are input sheets, above it are reports, and
// kWeatherTag is the weather table.
std::vector<std::pair<QCheckBox*, int>> TPrintDlg::Boxes() const {
  return {{SysPar, kSystemWindow},   {ColPar, kCollectorWindow}, {EconPar, kEconomicsWindow},
          {Solution, kThermalWindow}, {Arrays, kEconomicWindow}, {WeatherBox, kWeatherTag}};
}

// The PDF entry is always last, so with no printers index 0 is the PDF file.
bool TPrintDlg::ToPdf() const { return Destination->currentIndex() == Destination->count() - 1; }

void TPrintDlg::SetPrinterSource(PrinterSource source) {
  printers_ = std::move(source);
  // printers_ is asked again in each FillDestinations and PrinterSetup, but the output format is
  // set only here.
  if (printers_().names.isEmpty()) printer_.setOutputFormat(QPrinter::PdfFormat);
}

bool TPrintDlg::PrinterSetup(QWidget* parent) {
  return RunPrinterSetup(printer_, !printers_().names.isEmpty(), parent);
}

void TPrintDlg::FillDestinations(bool toPdf) {
  // Blocked so that clearing and refilling do not run the currentIndexChanged handler on partial
  // contents; the printer name is set once at the end instead.
  const QSignalBlocker block(Destination);
  const PrinterList printers = printers_();
  Destination->clear();
  Destination->addItems(printers.names);
  Destination->addItem(kPdfDestination);
  // Example: printers {A, B}, default B, last chosen A: the entries are A, B, PDF file; A is
  // listed, so chosen = 0. With toPdf, or with a name not found, chosen stays 2, the PDF entry;
  // `at < chosen` keeps a printer named like the PDF entry from taking its place.
  int chosen = Destination->count() - 1;
  if (!toPdf) {
    // The printer chosen last, else the system's default.
    const QString current = printer_.printerName();
    const QString name = printers.names.contains(current) ? current : printers.defaultName;
    if (const int at = Destination->findText(name); !name.isEmpty() && at >= 0 && at < chosen) chosen = at;
  }
  Destination->setCurrentIndex(chosen);
  if (!ToPdf()) printer_.setPrinterName(Destination->currentText());
}

int TPrintDlg::Run(bool toPdf) {
  FillDestinations(toPdf);
  return exec();
}

void TPrintDlg::showEvent(QShowEvent* e) {
  FormActivate();
  QDialog::showEvent(e);
}

void TPrintDlg::FormActivate() {
  inActivate = true;
  // A re-activation while the dialog is open keeps the user's ticks; only a showing after a cancel
  // or a job (or the first one) starts from the windows' present state.
  if (doReset) {
    for (const auto& [box, tag] : Boxes()) {
      // The weather box is only enabled; its tick is left as the user set it last.
      if (tag == kWeatherTag) {
        box->setEnabled(true);
      } else if (tag <= kEconomicsWindow) {
        // A sheet is ticked exactly when it exists.
        const bool exists = host_.Sheet(tag) != nullptr;
        box->setChecked(exists);
        box->setEnabled(exists);
      } else {
        // A report of stale results is not offered.
        const TOutputForm* report = host_.Report(tag);
        // A report is offered only when it exists and the results are valid, and is ticked only
        // when it is also showing.
        const bool current = report && host_.ResultsValid();
        box->setEnabled(current);
        box->setChecked(current && !report->isHidden());
      }
    }
    PlotBox->clear();
    PlotBox->setEnabled(false);
    // Plots are listed unticked, by tab title, in tab order; row i is plot i + 1 in PlotItems.
    if (const TPlotForm* plots = host_.PlotForm(); plots && plots->PlotTabControl->count() > 0) {
      PlotBox->setEnabled(true);
      for (int i = 0; i < plots->PlotTabControl->count(); ++i) {
        auto* item = new QListWidgetItem(plots->PlotTabControl->tabText(i), PlotBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
      }
    }
    doReset = false;
  }
  inActivate = false;
}

void TPrintDlg::CancelBtnClick() { doReset = true; }

void TPrintDlg::OKBtnClick() {
  // Aborted processes events while a job runs, so a second OK could otherwise start a job inside
  // the first.
  if (Progress->isVisible()) return;  // a job is printing
  const QString name = QFileInfo(host_.ProjectFileName()).fileName();
  std::unique_ptr<PrinterDevice> device;
  if (ToPdf()) {
    const QString path = host_.Prompts().ChooseSaveFile("Export PDF", "PDF files (*.pdf)", "pdf",
                                                        host_.SaveFolder());
    // No file was chosen: returning before accept keeps the dialog open.
    if (path.isEmpty()) return;
    device = std::make_unique<PdfFileDevice>(path, printer_.pageLayout(), name);
  } else {
    device = std::make_unique<QtPrinterDevice>(printer_, name);
  }
  // accept hides the dialog before printing; the items are still read from its boxes in PrintTo.
  accept();
  PrintTo(*device);
}

std::vector<PrintItem> TPrintDlg::WindowItems() {
  ReportOutput& out = host_.Output();
  const ScreenMetrics sheet = DesignScreenMetrics(kSheetFontPixels);
  const ScreenMetrics report = DesignScreenMetrics(kReportFontPixels);
  std::vector<PrintItem> items;
  for (const auto& [box, tag] : Boxes()) {
    // A box must be both ticked and enabled to print.
    if (!box->isChecked() || !box->isEnabled()) continue;
    if (tag <= kEconomicsWindow) {
      if (TInputForm* form = host_.Sheet(tag)) items.push_back(WindowItem(out, sheet, form));
    } else if (tag == kWeatherTag) {
      // The weather table prints from the weather editor through the report output with the report
      // metrics; nothing prints when there is no editor.
      if (TChgViewDlg* weather = host_.WeatherDialog())
        items.push_back(ReportItem(out, report, [weather](ReportOutput& o) { weather->Print(o); }));
    } else if (TOutputForm* form = host_.Report(tag)) {
      items.push_back(WindowItem(out, report, form));
    }
  }
  return items;
}

std::vector<PrintItem> TPrintDlg::PlotItems() {
  std::vector<PrintItem> items;
  const QPointer<TPlotForm> form = host_.PlotForm();
  for (int i = 0; i < PlotBox->count(); ++i) {
    if (PlotBox->item(i)->checkState() != Qt::Checked) continue;
    // pn is 1-based; the form is guarded and pn is checked against the plot count when the item
    // runs, since plots may go after the list is built.
    items.push_back([form, pn = i + 1](PrintJob& job) {
      if (!form || pn > form->Plots().Count()) return;
      form->Print(pn, job.Device().PlotCanvasOf(), job, PlotPageSetup(job, 0, 0));
    });
  }
  return items;
}

PrintOutcome TPrintDlg::PrintTo(PrinterDevice& device) {
  PrintJobSettings settings;
  // The font is read from the settings for each job, so a Printer Font change applies from the
  // next print on.
  settings.font = LoadPrinterFont();
  settings.fileName = host_.ProjectFileName().toStdString();
  settings.dateTime = LocaleDateTime;
  settings.screenFontHeight = host_.Output().ScreenFontHeight;
  PrintJob job(device, settings);
  // The items are built from the ticks before the progress window shows.
  const std::vector<PrintItem> windows = WindowItems();
  const std::vector<PrintItem> plots = PlotItems();
  Progress->Start();
  BehindProgress prompts(host_.Prompts(), *Progress);
  // The job polls Aborted, which also processes events so that Abort and key presses reach the
  // progress window.
  const PrintOutcome outcome = RunPrintJob(job, windows, plots, [this] { return Progress->Aborted(); }, prompts);
  Progress->Finish();
  host_.FocusActiveChild();
  // Whatever the outcome, the boxes refill at the next showing.
  doReset = true;
  return outcome;
}

}  // namespace solmon::ui
