#pragma once
// The monthly values dialog: twelve monthly values, ten incidence angle
// modifiers (0° to 90°) or ten yearly depreciation percentages for one value
// field of an input sheet.

#include <QDialog>
#include <QPointer>
#include <array>

#include "core/model/sheet_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace solmon::ui {

class QtPrompts;
class TMyEdit;

class TMonthlyDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCancel = 0;
  static constexpr int kOK = 1;
  static constexpr int kConstant = 2;

  TMonthlyDlg(QWidget* parent, QtPrompts& prompts);

  int N = 12;
  QPointer<TMyEdit> CurrentEdit;
  QString SetCaption;  // the caption of the focused field's row
  QString SetUnits;    // its unit name
  // After Constant: the row whose field takes the focus.
  int FocusRow = 0;

  // Opens the dialog for a field; returns kOK, kConstant or kCancel.
  int Run(TMyEdit* edit);
  void FormActivate();
  void OKBtnClick();
  void ConstantBtnClick();
  void CancelBtnClick();
  void reject() override;

 private:
  // Named "Edit1".."Edit12" and "Label1".."Label12".
  std::array<QLineEdit*, 13> theEdit{};  // 1..12
  std::array<QLabel*, 13> theLabel{};    // 1..12
  QLabel* Units = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* ConstantBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  void Stay(int entry, const std::string& message);
  SheetModel& Model() const;

  QtPrompts& prompts_;
  MonthlyDialogData opened_;
  int result_ = kCancel;
};

}  // namespace solmon::ui
