#pragma once
// "Printing in progress..." with "Abort": shown, borderless and centred on
// the main window, while a job prints. The job asks it between two printed
// windows whether the user pressed a key or Abort.

#include <QDialog>

class QLabel;
class QPushButton;

namespace solmon::ui {

class TPrintProgressDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPrintProgressDlg(QWidget* parent);

  // Shows the window over the main window; the hourglass while it shows.
  void Start();
  void Finish();
  // Handles the input waiting for the window; true once a key or Abort was
  // pressed in it.
  bool Aborted();

 signals:
  // Each time the job asks (1, 2, ...), before the waiting input is handled.
  void Polled(int count);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLabel* Panel = nullptr;
  QPushButton* AbortBtn = nullptr;

  bool aborted_ = false;
  int polls_ = 0;
  bool cursorSet_ = false;
};

}  // namespace solmon::ui
