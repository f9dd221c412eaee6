#include "ui/plot/study_progress_dlg.h"

namespace solmon::ui {

namespace {

// A study of a few hundred runs usually ends before this; only a slow one
// shows its progress.
constexpr int kShowAfterMs = 400;

}  // namespace

TStudyProgressDlg::TStudyProgressDlg(QWidget* parent, const QString& caption)
    : QProgressDialog(parent) {
  setWindowTitle(caption);
  setWindowModality(Qt::WindowModal);  // setValue then lets Cancel be pressed
  setMinimumDuration(kShowAfterMs);
  setAutoClose(false);
  setAutoReset(false);
  setCancelButtonText("Cancel");
}

bool TStudyProgressDlg::Step(int done, int total) {
  if (maximum() != total) setRange(0, total);
  setLabelText(QString("Point %1 of %2").arg(done).arg(total));
  setValue(done);
  return !wasCanceled();
}

}  // namespace solmon::ui
