/*
 * Runs the monthly values dialog for one value field of an input sheet, leaving every check and
 * every change to the sheet model behind that field. Run stores the field, asks the model to open
 * the monthly data of its row and fills as many label and edit pairs as the model reports. OK
 * hands all entries to the model, Constant hands only the first, and closing any other way lets
 * the model cancel what opening did. A rejected entry keeps the dialog open with the faulty box
 * focused and selected. CurrentEdit must stay set for the whole of exec, as Model() reaches the
 * model through it.
 */
#include "ui/sheets/monthly_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/sheets/input_form.h"

namespace solmon::ui {

TMonthlyDlg::TMonthlyDlg(QWidget* parent, QtPrompts& prompts) : QDialog(parent), prompts_(prompts) {
  setModal(true);
  // The size is fixed: the twelfth row starts at 8 + 24 * 11 = 272 and ends at 293, inside the
  // 301-pixel height.
  setFixedSize(Px(254), Px(301));
  QFont font = SansSerifPoints(8);
  font.setBold(true);
  setFont(font);
  for (int k = 1; k <= 12; ++k) {
    const int top = 8 + 24 * (k - 1);
    theLabel[k] = new QLabel(this);
    theLabel[k]->setObjectName(QString("Label%1").arg(k));
    theLabel[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    theLabel[k]->setGeometry(Px(14), Px(top), Px(44), Px(21));
    theEdit[k] = new QLineEdit(this);
    theEdit[k]->setObjectName(QString("Edit%1").arg(k));
    theEdit[k]->setGeometry(Px(62), Px(top), Px(69), Px(21));
  }
  Units = new QLabel(this);
  Units->setObjectName("Units");
  Units->setGeometry(Px(138), Px(10), Px(110), Px(17));
  auto button = [this](const QString& caption, int top) {
    auto* b = new QPushButton(caption, this);
    b->setGeometry(Px(154), Px(top), Px(77), Px(27));
    b->setAutoDefault(false);
    return b;
  };
  OKBtn = button("OK", 56);
  ConstantBtn = button("Constant", 112);
  CancelBtn = button("Cancel", 168);
  OKBtn->setObjectName("OKBtn");
  ConstantBtn->setObjectName("ConstantBtn");
  CancelBtn->setObjectName("CancelBtn");
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &TMonthlyDlg::OKBtnClick);
  connect(ConstantBtn, &QPushButton::clicked, this, &TMonthlyDlg::ConstantBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TMonthlyDlg::CancelBtnClick);
}

SheetModel& TMonthlyDlg::Model() const { return CurrentEdit->Form()->Model(); }

int TMonthlyDlg::Run(TMyEdit* edit) {
  CurrentEdit = edit;
  // result_ starts at kCancel so that reject(), reached by Cancel, Escape or the close box,
  // cancels in the model; only OK and Constant change it before accept().
  result_ = kCancel;
  FocusRow = 0;
  FormActivate();
  if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
  exec();
  // Cleared after exec so that a later click, which returns early on a null CurrentEdit, reaches
  // no model.
  CurrentEdit = nullptr;
  return result_;
}

void TMonthlyDlg::FormActivate() {
  if (!CurrentEdit) return;
  opened_ = Model().OpenMonthly(CurrentEdit->ItemNo);
  // Rows past N are hidden and emptied; with N = 10, boxes 11 and 12 disappear and OK reads only
  // boxes 1 to 10.
  N = opened_.N;
  for (int k = 1; k <= 12; ++k) {
    const bool used = k <= N;
    theLabel[k]->setVisible(used);
    theEdit[k]->setVisible(used);
    theLabel[k]->setText(used ? QString::fromStdString(opened_.Captions[k]) : QString());
    theEdit[k]->setText(used ? QString::fromStdString(opened_.Entries[k]) : QString());
  }
  setWindowTitle(SetCaption);
  Units->setText(SetUnits);
  theEdit[1]->setFocus();
  if (opened_.Beep) prompts_.Beep();
}

void TMonthlyDlg::Stay(int entry, const std::string& message) {
  prompts_.Beep();
  if (!message.empty()) prompts_.ErrorDialog(QString::fromStdString(message));
  theEdit[entry]->setFocus();
  theEdit[entry]->selectAll();
}

void TMonthlyDlg::OKBtnClick() {
  if (!CurrentEdit) return;
  // Index 0 is left empty so that entries[k] is the text of box k.
  std::vector<std::string> entries(N + 1);
  for (int k = 1; k <= N; ++k) entries[k] = theEdit[k]->text().toStdString();
  const EntryProblem p = Model().AcceptMonthly(CurrentEdit->ItemNo, entries);
  // The model names the box at fault; result_ stays kCancel, so cancelling after a rejection still
  // reaches CancelMonthly.
  if (!p.ok()) return Stay(p.entry, p.message);
  result_ = kOK;
  accept();
}

void TMonthlyDlg::ConstantBtnClick() {
  if (!CurrentEdit) return;
  int focusRow = 0;
  const EntryProblem p =
      Model().ConstantMonthly(CurrentEdit->ItemNo, theEdit[1]->text().toStdString(), focusRow);
  // Constant reads only box 1, so its problems always send the focus back there.
  if (!p.ok()) return Stay(1, p.message);
  FocusRow = focusRow;
  result_ = kConstant;
  accept();
}

void TMonthlyDlg::CancelBtnClick() { reject(); }

void TMonthlyDlg::reject() {
  // The model gets back the data it returned when the dialog opened.
  if (CurrentEdit && result_ == kCancel) Model().CancelMonthly(CurrentEdit->ItemNo, opened_);
  QDialog::reject();
}

}  // namespace solmon::ui
