#pragma once
// "Information for Plot N": the title of a plot's tab, and its deletion.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace solmon::ui {

class TTabInfoDlg : public QDialog {
  Q_OBJECT
 public:
  enum Result { Cancelled, Renamed, Deleted };

  TTabInfoDlg(int tab, const QString& title, QWidget* parent);
  QLineEdit* TitleEdit = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  Result Outcome() const { return outcome_; }

 private:
  Result outcome_ = Cancelled;
};

}  // namespace solmon::ui
