/*
 * Shows a plot's title for editing, with OK, Cancel, Delete and Copy Data. Each of OK, Delete and
 * Copy Data records its outcome and then accepts, so after exec the caller reads Outcome() and,
 * for Renamed, Title(). Cancel rejects and leaves the outcome Cancelled.
 */
#include "ui/plot/tab_info_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/dialog_buttons.h"
#include "ui/common/screen_scale.h"

namespace solmon::ui {

TTabInfoDlg::TTabInfoDlg(int tab, const QString& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString("Information for Plot %1").arg(tab));
  auto* label = new QLabel("Title", this);
  TitleEdit = new QLineEdit(title, this);
  TitleEdit->setObjectName("TitleEdit");
  TitleEdit->setMaxLength(255);
  TitleEdit->setMinimumWidth(Px(260));
  const DialogButtons buttons = MakeDialogButtons(this, "Delete");
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  DeleteBtn = buttons.left;
  DeleteBtn->setObjectName("DeleteBtn");
  CopyDataBtn = new QPushButton("Copy Data", this);
  CopyDataBtn->setObjectName("CopyDataBtn");
  // Index 1 places Copy Data right after the row's first item.
  buttons.row->insertWidget(1, CopyDataBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(TitleEdit);
  layout->addLayout(buttons.row);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    outcome_ = Renamed;
    accept();
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    outcome_ = Deleted;
    accept();
  });
  connect(CopyDataBtn, &QPushButton::clicked, this, [this] {
    outcome_ = DataCopied;
    accept();
  });
  // Cancel and the window's close button both leave outcome_ as Cancelled, since only the other
  // buttons change it.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString TTabInfoDlg::Title() const { return TitleEdit->text(); }

}  // namespace solmon::ui
