#pragma once
// The parametric study dialog: the first and last value of the focused
// numeric field's parameter and the number of points; OK runs the study and
// keeps the lines of its plot.

#include <QDialog>
#include <vector>

#include "core/study/parametric_study.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace solmon::ui {

class QtPrompts;

class TParametricDlg : public QDialog {
  Q_OBJECT
 public:
  // A study of `row` of `sheet`, whose field shows `fieldText`.
  TParametricDlg(QWidget* parent, ProjectState& s, QtPrompts& prompts, SheetModel& sheet, int row,
                 const QString& fieldText);

  // Told after each point of the study; false cancels it. By default a
  // progress window with Cancel.
  StudyProgress Progress;
  // After OK: the lines of the plot the study makes.
  std::vector<PlotLine> Lines;

  void OKBtnClick();
  // OK is enabled while at least one of the two results is ticked.
  void CheckBoxClick();

 private:
  QLineEdit* Edit1 = nullptr;  // "First value:"
  QLineEdit* Edit2 = nullptr;  // "Last value:"
  QLineEdit* Edit3 = nullptr;  // "No. of points: "
  QCheckBox* SFCB = nullptr;
  QCheckBox* LCCB = nullptr;
  QCheckBox* SplineCB = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  void FormActivate(const QString& fieldText);
  // A value box's number; nothing (the dialog staying on the box) when it is
  // no number or breaks the row's rule.
  std::optional<double> ReadValue(QLineEdit* box);
  // Keeps the dialog open on the box: its text selected, a beep.
  void Stay(QLineEdit* box);
  std::optional<ParametricResult> RunStudy(const ParametricRequest& request);

  ProjectState& s_;
  QtPrompts& prompts_;
  SheetModel& sheet_;
  int row_;
  StudiedRow studied_;
};

}  // namespace solmon::ui
