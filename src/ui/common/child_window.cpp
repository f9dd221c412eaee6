#include "ui/common/child_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <algorithm>

#include "ui/common/child_host.h"

namespace solmon::ui {

namespace {

// The window's rectangle inside `area`: as large as it is where the area has
// room for it, else as large as the area (but not below `minimum`), and moved
// no further than needed; a window larger than the area keeps its top left
// corner, with the caption, in view.
QRect FitInside(QRect window, const QRect& area, const QSize& minimum) {
  window.setWidth(std::max(std::min(window.width(), area.width()), minimum.width()));
  window.setHeight(std::max(std::min(window.height(), area.height()), minimum.height()));
  const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
  const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
  window.moveTo(x, y);
  return window;
}

}  // namespace

TGForm::TGForm(ChildHost& host, int windowNo) : host_(host), tag_(windowNo) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setOption(QMdiSubWindow::RubberBandResize, false);
}

void TGForm::Hide() {
  hide();
}

void TGForm::Show() {
  if (isMinimized() || isMaximized()) showNormal();
  show();
  KeepInView();
  update();
  if (widget()) widget()->update();
}

void TGForm::BringToFront() {
  Show();
  raise();
  if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
}

QSize TGForm::ClientSize() const { return contentsRect().size(); }

void TGForm::SetClientSize(int width, int height) {
  const bool placed = AsPlaced();
  const QMargins m = contentsMargins();
  resize(width + m.left() + m.right(), height + m.top() + m.bottom());
  if (placed) MarkPlaced();
}

void TGForm::KeepInView() {
  const QMdiArea* area = mdiArea();
  // Before the main window is shown its workspace has no size of its own
  // yet; showing it brings every window in (the main window sees to that).
  if (!area || !area->window()->isVisible() || isHidden() || isMinimized() || isMaximized()) return;
  // The workspace without scroll bars: the windows in it need none.
  QRect fitted = FitInside(geometry(), QRect(QPoint(0, 0), area->maximumViewportSize()),
                           minimumSize().expandedTo(minimumSizeHint()));
  if (fitted.height() < height()) {
    const int frame = contentsMargins().top() + contentsMargins().bottom();
    fitted.setHeight(ClientHeightWithin(fitted.height() - frame) + frame);
  }
  if (fitted == geometry()) return;
  const bool placed = AsPlaced();
  setGeometry(fitted);
  if (placed) MarkPlaced();
}

void TGForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  const bool wasActive = mdiArea() && mdiArea()->activeSubWindow() == this;
  Hide();
  if (wasActive && mdiArea()) mdiArea()->activateNextSubWindow();
}

void TGForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && WindowHelpContext() > 0) {
    host_.ShowHelpTopic(WindowHelpContext());
    return;
  }
  QMdiSubWindow::keyPressEvent(event);
}

}  // namespace solmon::ui
