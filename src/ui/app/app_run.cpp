// The Run/Plot menu's Calculate.

#include <QApplication>
#include <QFileInfo>
#include <exception>
#include <optional>

#include "core/calc/run_driver.h"
#include "core/model/project_rules.h"
#include "core/report/multi_location_file.h"
#include "ui/common/qt_prompts.h"
#include "ui/app/solmon_app.h"
#include "ui/report/output_form.h"
#include "ui/sheets/input_form.h"
#include "ui/weather/multicity_output_dlg.h"

namespace solmon::ui {

void TSOLMONApp::CalculateClick() {
  // The typed value is committed first; a rejected value stops the command.
  if (!CommitActiveEdit()) return;
  ActiveEdit = nullptr;
  EnsureReport(kThermalWindow)->Hide();
  prompts_.PendingCalculationMessages.clear();
  RunRequest request;
  std::optional<MultiLocationFile> file;
  if (IsAllLocations(s_.LocationIndex)) {
    // A run over every location asks about the fluid before where its lines go.
    if (!FluidSpecificHeatAccepted(s_, prompts_)) return;
    MultiLocationOptions options;
    // Beside the project, unless that is the read-only shipped folder.
    MulticityOutputDlg->ProjectFolder = paths_.WritableFolderFor(FileName);
    if (!MulticityOutputDlg->Ask(options)) return;
    file.emplace(options.FileName, options.Monthly);
    request.CheckFluid = false;
    request.Sink = &*file;
    request.FixedSlope = options.FixedSlope;
    request.Slope = options.Slope;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunOutcome outcome = RunOutcome::Cancelled;
  try {
    outcome = RunCalculation(s_, request, prompts_);
    if (file) file->Finish();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    prompts_.PendingCalculationMessages.clear();
    prompts_.ShowMessageBox(e.what(), 0, true);
    return;
  }
  QApplication::restoreOverrideCursor();
  if (s_.ResultsValid && !IsAllLocations(s_.LocationIndex)) {
    Report(kThermalWindow)->ShowLocation(s_.LocationName);
    Report(kThermalWindow)->BringToFront();
    s_.ResultsValid = true;
    if (Sheet(kEconomicsWindow)) {
      TOutputForm* econ = EnsureReport(kEconomicWindow);
      econ->Hide();
      econ->ShowLocation(s_.LocationName);
      econ->BringToFront();
    }
  }
  prompts_.ShowCalculationMessages();
  if (IsAllLocations(s_.LocationIndex) && outcome == RunOutcome::Completed) ReportMultiLocationFile();
}

}  // namespace solmon::ui
