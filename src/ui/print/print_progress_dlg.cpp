/*
 * Shows a borderless, application-modal "Printing in progress" box during a job and records a
 * request to abort. Start clears the flag and the poll count, centres the box on its parent and
 * shows it with a wait cursor; the job calls Aborted between items, which processes events so that
 * the button and keys reach the box; Finish restores the cursor and hides the box.
 */
#include "ui/print/print_progress_dlg.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace solmon::ui {

TPrintProgressDlg::TPrintProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowModality(Qt::ApplicationModal);
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Raised);
  Panel = new QLabel("Printing in progress...");
  Panel->setAlignment(Qt::AlignCenter);
  AbortBtn = new QPushButton("Abort");
  AbortBtn->setObjectName("AbortBtn");
  connect(AbortBtn, &QPushButton::clicked, this, [this] {
    QApplication::beep();
    // Only sets the flag; the job sees it at its next call of Aborted.
    aborted_ = true;
  });
  auto* inner = new QVBoxLayout(frame);
  inner->addWidget(Panel);
  inner->addWidget(AbortBtn, 0, Qt::AlignCenter);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  resize(260, 110);
}

void TPrintProgressDlg::Start() {
  aborted_ = false;
  polls_ = 0;
  if (QWidget* main = parentWidget()) move(main->geometry().center() - rect().center());
  show();
  raise();
  activateWindow();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cursorSet_ = true;
  QApplication::processEvents();  // shown before the first page is drawn
}

void TPrintProgressDlg::Finish() {
  // cursorSet_ keeps the override cursor restored only once when Finish runs twice, as
  // BehindProgress and PrintTo both call it.
  if (cursorSet_) QApplication::restoreOverrideCursor();
  cursorSet_ = false;
  hide();
}

bool TPrintProgressDlg::Aborted() {
  emit Polled(++polls_);
  if (!aborted_) QApplication::processEvents();
  return aborted_;
}

void TPrintProgressDlg::keyPressEvent(QKeyEvent*) { aborted_ = true; }

}  // namespace solmon::ui
