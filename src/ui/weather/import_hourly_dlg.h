#pragma once
// "Import Hourly Weather": the weather file of the weather directory that
// takes the locations of one or more hourly weather files (EPW or TMY3, known
// by their content), an existing one (the new locations follow its own) or a
// new one.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <string>
#include <vector>

#include "core/model/project_state.h"

namespace solmon::ui {

class QtPrompts;

class TImportHourlyDlg : public QDialog {
  Q_OBJECT
 public:
  TImportHourlyDlg(ProjectState& s, QtPrompts& prompts, QWidget* parent);

  // The hourly files to import; set before exec.
  QStringList HourlyFiles;
  // The result of the last import, for the message after it.
  std::string TargetPath;
  int Kept = 0, Imported = 0;
  // What was corrected, one line per corrected file ("FILE: what").
  std::vector<std::string> Corrections;

  int exec() override;
  void FormActivate();
  // Imports into the chosen file; stays open with the message on a failure.
  void OKBtnClick();
  // The bare file name from the box, ".WEA" added when it has no extension.
  std::string TargetName() const;

 private:
  QLabel* FilesLabel;
  QComboBox* TargetBox;  // editable: the weather files, or a new name
  QLabel* NoteLabel;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  void UpdateNote();
  ProjectState& s_;
  QtPrompts& prompts_;
};

}  // namespace solmon::ui
