#pragma once
// "Information for Plot N": the title of a plot's tab, its deletion, and
// its numbers copied for a spreadsheet.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace solmon::ui {

class TTabInfoDlg : public QDialog {
  Q_OBJECT
 public:
  enum Result { Cancelled, Renamed, Deleted, DataCopied };

  TTabInfoDlg(int tab, const QString& title, QWidget* parent);
  Result Outcome() const { return outcome_; }
  // The title as typed.
  QString Title() const;

 private:
  QLineEdit* TitleEdit = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* CopyDataBtn = nullptr;
  Result outcome_ = Cancelled;
};

}  // namespace solmon::ui
