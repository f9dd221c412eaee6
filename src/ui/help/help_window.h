#pragma once
// The help window: the generated help file (one topic per parameter, menu
// command and report window) or the HTML manual in a text browser inside the
// program, so that F1 lands on its topic on every platform. One window,
// reused; Back, Forward, Contents and Find.

#include <QString>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace solmon::ui {

// The anchor of help context `context` in the help file ("topic1005").
QString HelpAnchor(int context);

class THelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit THelpWindow(QWidget* parent);

  // Shows `helpFile` at the topic of `context`, or at its contents when the
  // file has no such topic (or `context` is 0). False when the file is missing.
  bool ShowTopic(const QString& helpFile, int context);
  // Shows another document of the help folder (the manual) at its top.
  bool ShowDocument(const QString& htmlFile);
  // True when the file shown last holds the topic of `context`.
  bool HasTopic(int context) const;

  QTextBrowser* Browser() const { return browser_; }
  QLineEdit* FindBox() const { return find_; }

 private:
  bool Load(const QString& file);
  void FindNext();

  QTextBrowser* browser_;
  QLineEdit* find_;
  QToolButton *back_, *forward_, *contents_;
  QString file_;
  QString html_;
};

}  // namespace solmon::ui
