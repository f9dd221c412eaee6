// The Run/Plot menu's plots: the parametric study and the monthly plot.

#include <vector>

#include "core/model/project_rules.h"
#include "core/plot/plot_make.h"
#include "core/study/parametric_study.h"
#include "ui/app/solmon_app.h"
#include "ui/common/qt_prompts.h"
#include "ui/plot/parametric_dlg.h"
#include "ui/plot/plot_form.h"
#include "ui/plot/plot_monthly_dlg.h"
#include "ui/render/painter_plot_canvas.h"
#include "ui/report/output_form.h"
#include "ui/sheets/input_form.h"

namespace solmon::ui {

// The field must be enabled and on a numeric row. The same test enables the Parametric Plot item.
bool TSOLMONApp::StudyFieldFocused() const {
  return ActiveEdit && ActiveEdit->isEnabled() && ActiveEdit->Info().Kind == RowKind::Numeric;
}

void TSOLMONApp::ParametricPlotClick() {
  if (!CommitActiveEdit() || !StudyFieldFocused()) return;
  // A study over all locations is refused with a message.
  if (IsAllLocations(s_.LocationIndex)) {
    prompts_.ShowMessageBox(kStudyNeedsOneLocation, 1, true);
    return;
  }
  // EnsureReport provides the thermal report before it is hidden. The economic report is hidden
  // only while the economics sheet exists.
  EnsureReport(kThermalWindow)->Hide();
  if (Sheet(kEconomicsWindow)) EnsureReport(kEconomicWindow)->Hide();
  TMyEdit* field = ActiveEdit;
  TParametricDlg dialog(this, s_, prompts_, field->Form()->Model(), field->ItemNo, field->text());
  if (dialog.exec() == QDialog::Accepted) AddPlot(2, std::move(dialog.Lines));
}

void TSOLMONApp::MonthlyPlotClick() {
  if (!s_.ResultsValid) return;
  // The dialog is created once and then reused.
  if (!PlotMonthlyDlg) PlotMonthlyDlg = new TPlotMonthlyDlg(this, s_, prompts_);
  if (PlotMonthlyDlg->Run()) AddPlot(1, std::move(PlotMonthlyDlg->Lines));
}

// An empty line set adds no plot. The canvas has no parent and is passed only for MakeNewPlot to
// measure with. Plot type 2 comes from the parametric study and type 1 from the monthly plot.
void TSOLMONApp::AddPlot(int plotType, std::vector<PlotLine> lines) {
  if (lines.empty()) return;
  PainterPlotCanvas measure(nullptr);
  MakeNewPlot(s_.Plots, plotType, std::move(lines), measure);
  PlotsChanged();
  PlotForm()->ShowNewPlot();
}

// The plots are part of the project.
void TSOLMONApp::PlotsChanged() {
  s_.MarkModified();
  UpdateTitle();
}

}  // namespace solmon::ui
