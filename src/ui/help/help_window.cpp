/*
 * Shows a generated help file or another HTML document in a QTextBrowser inside its own top-level
 * window, which is built once and reused. Load reads the whole file into html_, keeps its absolute
 * path in file_ and points the browser's search paths at its folder. ShowTopic and ShowDocument
 * call Load first and then set the browser's source from file_, so Contents and HasTopic always
 * refer to the file loaded last. Back and Forward follow the browser's own history, and the find
 * box searches the page currently shown.
 */
#include "ui/help/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace solmon::ui {

// HasTopic searches for this name as a name attribute and ShowTopic uses it as the URL fragment,
// so both depend on the help file writing anchors the same way; context 1007 gives "topic1007".
QString HelpAnchor(int context) { return QString("topic%1").arg(context); }

// Qt::Window makes the widget a top-level window of its own although it has a parent, so it is not
// laid out inside the parent.
THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Solmon Help");
  setObjectName("HelpWindow");
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  const auto button = [this](const QString& text, const QString& tip) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setToolTip(tip);
    return b;
  };
  back_ = button("< Back", "The topic shown before (Alt+Left)");
  forward_ = button("Forward >", "The next topic (Alt+Right)");
  contents_ = button("Contents", "The list of topics");
  back_->setShortcut(QKeySequence::Back);
  forward_->setShortcut(QKeySequence::Forward);
  find_ = new QLineEdit(this);
  find_->setPlaceholderText("Find in this page (Enter: next)");
  find_->setClearButtonEnabled(true);

  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(contents_);
  bar->addSpacing(12);
  bar->addWidget(new QLabel("Find:", this));
  bar->addWidget(find_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);

  // Both buttons start disabled and then follow backwardAvailable and forwardAvailable, so each is
  // enabled only while the browser's history has somewhere to go.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  // Contents returns to the top of the file loaded last; file_ is set only by Load.
  connect(contents_, &QToolButton::clicked, this, [this] { browser_->setSource(QUrl::fromLocalFile(file_)); });
  connect(find_, &QLineEdit::returnPressed, this, &THelpWindow::FindNext);
  resize(760, 620);
}

// On a failed open, html_, file_ and the search paths keep the previous file's values. The search
// paths let relative links and images in the page resolve against the file's own folder.
bool THelpWindow::Load(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  html_ = QString::fromUtf8(f.readAll());
  file_ = QFileInfo(file).absoluteFilePath();
  browser_->setSearchPaths({QFileInfo(file).absolutePath()});
  return true;
}

bool THelpWindow::HasTopic(int context) const {
  // A plain text search of the loaded HTML; context 0 or below never counts, so ShowTopic then
  // opens the file at its top.
  return context > 0 && html_.contains("name=\"" + HelpAnchor(context) + "\"");
}

bool THelpWindow::ShowTopic(const QString& helpFile, int context) {
  if (!Load(helpFile)) return false;
  QUrl url = QUrl::fromLocalFile(file_);
  if (HasTopic(context)) url.setFragment(HelpAnchor(context));
  browser_->setSource(url);
  show();
  raise();
  activateWindow();
  return true;
}

bool THelpWindow::ShowDocument(const QString& htmlFile) {
  if (!Load(htmlFile)) return false;
  browser_->setSource(QUrl::fromLocalFile(file_));
  show();
  raise();
  activateWindow();
  return true;
}

void THelpWindow::FindNext() {
  // Enter in the find box lands here; QTextBrowser::find searches forward from the current cursor,
  // so repeated Enter steps through the matches.
  const QString text = find_->text();
  if (text.isEmpty()) return;
  // From the top again once the last match is passed.
  if (!browser_->find(text)) {
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(text);
  }
}

}  // namespace solmon::ui
