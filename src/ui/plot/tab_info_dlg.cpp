#include "ui/plot/tab_info_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/screen_scale.h"

namespace solmon::ui {

TTabInfoDlg::TTabInfoDlg(int tab, const QString& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString("Information for Plot %1").arg(tab));
  auto* label = new QLabel("Title", this);
  TitleEdit = new QLineEdit(title, this);
  TitleEdit->setMaxLength(255);
  TitleEdit->setMinimumWidth(Px(260));
  OKBtn = new QPushButton("OK", this);
  CancelBtn = new QPushButton("Cancel", this);
  DeleteBtn = new QPushButton("Delete", this);
  CopyDataBtn = new QPushButton("Copy Data", this);
  OKBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DeleteBtn);
  buttons->addWidget(CopyDataBtn);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(TitleEdit);
  layout->addLayout(buttons);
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
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace solmon::ui
