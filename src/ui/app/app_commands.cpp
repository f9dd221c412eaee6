// The Edit, Preferences, System, Collector, Window and Help menus of the
// main window, and the commit of the active field before a command acts.

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "core/model/project_rules.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/app/solmon_app.h"
#include "ui/help/help_window.h"
#include "ui/plot/plot_form.h"
#include "ui/report/output_form.h"
#include "ui/sheets/input_form.h"

namespace solmon::ui {

bool TSOLMONApp::CommitEdit(TMyEdit* edit) {
  if (!edit) return true;
  edit->GetValue();
  if (!edit->HasError()) return true;
  edit->Form()->BringToFront();
  edit->setFocus(Qt::OtherFocusReason);
  return false;
}

TMyEdit* TSOLMONApp::RejectedField() const {
  for (int w = 1; w <= 3; ++w)
    if (TInputForm* sheet = Sheet(w))
      if (TMyEdit* e = sheet->RejectedField()) return e;
  return nullptr;
}

bool TSOLMONApp::CommitActiveEdit() {
  // A rejected text the focus left within the one-second rule still stands
  // in its field: no command acts while one does.
  return CommitEdit(ActiveEdit) && CommitEdit(RejectedField());
}

// ---- Edit ---------------------------------------------------------------

void TSOLMONApp::CutClick() {
  if (ActiveEdit) ActiveEdit->cut();
}

void TSOLMONApp::CopyClick() {
  if (ActiveEdit) ActiveEdit->copy();
}

void TSOLMONApp::PasteClick() {
  if (ActiveEdit) ActiveEdit->paste();
}

void TSOLMONApp::MonthlyClick() {
  TMyEdit* e = ActiveEdit;
  if (e && e->isEnabled() && e->Info().CanBeMonthly) e->Form()->OpenMonthly(e);
}

void TSOLMONApp::CopyWindowClick() {
  TGForm* child = ActiveChildForm();
  if (!child) return;
  if (TInputForm* sheet = qobject_cast<TInputForm*>(child)) {
    // The value being typed belongs in the copy, as in a save.
    if (CommitActiveEdit()) sheet->CopyWindow();
  } else if (TOutputForm* report = qobject_cast<TOutputForm*>(child)) {
    report->CopyWindow();
  } else if (TPlotForm* plots = qobject_cast<TPlotForm*>(child); plots && plots->HasPlots()) {
    plots->CopyWindow();
  }
}

void TSOLMONApp::ExportPlotClick() {
  TPlotForm* plots = PlotForm();
  if (!plots || !plots->HasPlots()) return;
  const QString path = prompts_.ChooseSaveFile("Export Plot", "PNG image (*.png);;SVG drawing (*.svg)", "png",
                                               paths_.WritableFolderFor(FileName));
  if (!path.isEmpty()) plots->ExportPlot(path);
}

// ---- Preferences ----------------------------------------------------------

void TSOLMONApp::SwitchUnits(int unitSystem) {
  // A typed value is committed first, so that no unchecked text is converted.
  if (!CommitActiveEdit()) return;
  if (s_.UnitSystem == unitSystem) return;
  std::array<SheetModel*, kSheets + 1> shown{};
  for (int w = 1; w <= kSheets; ++w)
    if (TInputForm* sheet = Sheet(w)) shown[w] = &sheet->Model();
  SwitchUnitSystem(s_, unitSystem, shown);
  for (int w = 1; w <= kSheets; ++w)
    if (TInputForm* sheet = Sheet(w)) sheet->UnitsSwitched();
}

void TSOLMONApp::EconomicsOn() {
  if (!CommitActiveEdit()) return;
  if (!Sheet(kEconomicsWindow)) {
    SwitchEconomics(s_, true);
    CreateSheet(kEconomicsWindow);
  }
  Sheet(kEconomicsWindow)->BringToFront();
}

void TSOLMONApp::EconomicsOff() {
  if (!Sheet(kEconomicsWindow) || !CommitActiveEdit()) return;
  DestroySheet(kEconomicsWindow);
  SwitchEconomics(s_, false);
}

// ---- System and Collector -------------------------------------------------

void TSOLMONApp::ChooseSystem(int kind) {
  // A value typed on the sheet that is about to go is kept (or corrected) first.
  if (!CommitActiveEdit()) return;
  const bool rebuild = !Sheet(kSystemWindow) || s_.SheetKind[kSystemSheet] != kind;
  if (rebuild) DestroySheet(kSystemWindow);
  SwitchSystemKind(s_, kind);
  if (rebuild) CreateSheet(kSystemWindow);
  if (!HasCollectorSheet(kind)) {
    DestroySheet(kCollectorWindow);
  } else if (!Sheet(kCollectorWindow)) {
    CreateSheet(kCollectorWindow);
    Sheet(kCollectorWindow)->Show();
  }
  RefreshMenus();
  Sheet(kSystemWindow)->BringToFront();
}

void TSOLMONApp::ChooseCollector(int kind) {
  if (!HasCollectorSheet(s_.SheetKind[kSystemSheet]) || !CommitActiveEdit()) return;
  if (!Sheet(kCollectorWindow) || s_.SheetKind[kCollectorSheet] != kind) {
    DestroySheet(kCollectorWindow);
    SwitchCollectorKind(s_, kind);
    CreateSheet(kCollectorWindow);
  }
  Sheet(kCollectorWindow)->BringToFront();
}

// ---- Window -----------------------------------------------------------------

void TSOLMONApp::ShowSheetWindow(int w) {
  TGForm* form = ChildWindows.at(w);
  if (!form) return;
  if (w == kCollectorWindow && form->ClientSize().height() < Px(77))
    form->SetClientSize(form->ClientSize().width(), Px(77));
  form->BringToFront();
}

// ---- Help -----------------------------------------------------------------

THelpWindow& TSOLMONApp::HelpWindow() {
  if (!help_) help_ = new THelpWindow(this);
  return *help_;
}

void TSOLMONApp::ShowHelpTopic(int context) {
  // The help window inside the program, at the topic itself.
  const QString path = paths_.shipped + kHelpFile;
  if (!HelpWindow().ShowTopic(path, context))
    prompts_.ShowMessageBox(("The " + path + " file was not found.").toStdString(), 0, true);
}

void TSOLMONApp::HelpIndexClick() { ShowHelpTopic(0); }

void TSOLMONApp::ManualClick() {
  const QString path = paths_.shipped + kManualFile;
  const QString html = paths_.shipped + kManualHtmlFile;
  if (!QFileInfo::exists(path) && !QFileInfo::exists(html)) {
    prompts_.ShowMessageBox(("The " + path + " file was not found.").toStdString(), 0, true);
    return;
  }
  // The PDF in the desktop's viewer; without one, the same manual in the
  // help window.
  if (QFileInfo::exists(path) && prompts_.OpenDocument(QUrl::fromLocalFile(path))) return;
  if (!HelpWindow().ShowDocument(html)) prompts_.ShowMessageBox("Error while loading Solmon_Manual.PDF file", 0, true);
}

}  // namespace solmon::ui
