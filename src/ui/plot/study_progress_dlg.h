#pragma once
// The progress of a long calculation, with Cancel: shown only once the work
// has taken noticeable time.

#include <QProgressDialog>

namespace solmon::ui {

class TStudyProgressDlg : public QProgressDialog {
  Q_OBJECT
 public:
  TStudyProgressDlg(QWidget* parent, const QString& caption);
  // After `done` of `total` steps; false once Cancel has been pressed.
  bool Step(int done, int total);
};

}  // namespace solmon::ui
