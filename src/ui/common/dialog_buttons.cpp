/*
 * Builds the standard button row of a dialog. MakeDialogButtons only creates and lays out the
 * buttons, while OkCancelRow also wires Cancel to reject and leaves OK for the caller to connect.
 */
#include "ui/common/dialog_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace solmon::ui {

DialogButtons MakeDialogButtons(QWidget* dialog, const char* leftCaption) {
  DialogButtons b;
  b.ok = new QPushButton("OK", dialog);
  b.cancel = new QPushButton("Cancel", dialog);
  b.ok->setObjectName("OKBtn");
  b.cancel->setObjectName("CancelBtn");
  b.ok->setDefault(true);
  // The row has no parent here, so the caller must add it to a layout of the dialog.
  b.row = new QHBoxLayout;
  if (leftCaption) {
    b.left = new QPushButton(leftCaption, dialog);
    b.row->addWidget(b.left);
  }
  b.row->addStretch();
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  return b;
}

QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
  const DialogButtons b = MakeDialogButtons(dialog);
  ok = b.ok;
  cancel = b.cancel;
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return b.row;
}

}  // namespace solmon::ui
