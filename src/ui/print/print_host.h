#pragma once
// What the print dialog may ask of the main window: the windows it prints,
// the project's name and the prompts. It sees only this.

#include <QString>

namespace solmon {
class ReportOutput;
}  // namespace solmon

namespace solmon::ui {

class QtPrompts;
class TInputForm;
class TOutputForm;
class TPlotForm;
class TChgViewDlg;

class PrintHost {
 public:
  virtual ~PrintHost() = default;
  virtual QtPrompts& Prompts() = 0;
  // The one output the reports and the sheets print through.
  virtual ReportOutput& Output() = 0;
  // Input sheet w (1..3) or report window w (4, 5); none when it does not exist.
  virtual TInputForm* Sheet(int w) const = 0;
  virtual TOutputForm* Report(int w) const = 0;
  virtual bool ResultsValid() const = 0;
  virtual TPlotForm* PlotForm() const = 0;
  // The weather editor, which prints the weather table.
  virtual TChgViewDlg* WeatherDialog() const = 0;
  // The project's file name (empty when untitled).
  virtual QString ProjectFileName() const = 0;
  // The folder the PDF file's dialog starts in.
  virtual QString SaveFolder() const = 0;
  // After a job: the active child window in front, with the focus.
  virtual void FocusActiveChild() = 0;
};

}  // namespace solmon::ui
