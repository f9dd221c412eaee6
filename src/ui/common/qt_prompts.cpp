/*
 * Answers the program's prompts with modal Qt dialogs, each parented to the widget set through
 * SetParent (null until then). Message boxes turn a kind's answer list into QMessageBox buttons
 * and map the clicked button back to an answer. Calculation messages are only queued during a run
 * and are shown together by ShowCalculationMessages. File choices and the about box go straight to
 * the standard Qt dialogs.
 */
#include "ui/common/qt_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace solmon::ui {

namespace {

// The trailing return covers a value outside the enum, which is treated as OK.
QMessageBox::StandardButton ToQt(MessageButton b) {
  switch (b) {
    case MessageButton::OK: return QMessageBox::Ok;
    case MessageButton::Cancel: return QMessageBox::Cancel;
    case MessageButton::Yes: return QMessageBox::Yes;
    case MessageButton::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// The box wraps a long question between words, never inside a unit such as
// "kJ/kg-C": its hyphen becomes one that does not break, and nothing breaks
// after its slash.
QString UnbrokenWords(const std::string& text) {
  const QString s = QString::fromStdString(text);
  QString shown;
  for (qsizetype i = 0; i < s.size(); ++i) {
    // A character counts as inside a word when it is neither first nor last and neither neighbour
    // is a space. In "kJ/kg-C" both the slash and the hyphen qualify, while in "a - b" the hyphen
    // does not.
    const bool inWord = i > 0 && i + 1 < s.size() && !s[i - 1].isSpace() && !s[i + 1].isSpace();
    if (inWord && s[i] == '-') {
      shown += QChar(0x2011);  // non-breaking hyphen
    } else {
      shown += s[i];
      if (inWord && s[i] == '/') shown += QChar(0x2060);  // word joiner
    }
  }
  return shown;
}

}  // namespace

MessageButton QtPrompts::ShowMessageBox(const std::string& text, int kind, bool beep) {
  const MessageBoxKind& k = MessageBoxKindOf(kind);
  if (beep) Beep();
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(k.caption),
                  QString::fromStdString(text), QMessageBox::NoButton, parent_);
  // Buttons are added in the kind's order, and each answer is found again below through its Qt
  // button.
  for (MessageButton b : k.buttons) box.addButton(ToQt(b));
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (MessageButton b : k.buttons)
    if (clicked && clicked == box.button(ToQt(b))) return b;
  // Closed with Escape or the close box: the cancelling answer.
  for (MessageButton b : {MessageButton::Cancel, MessageButton::No})
    for (MessageButton have : k.buttons)
      if (have == b) return b;
  // When the box is closed without a click, Cancel is preferred over No; with neither, the first
  // listed answer is taken, which requires the kind to list at least one button.
  return k.buttons.front();
}

bool QtPrompts::AskYesNo(const std::string& caption, const std::string& text) {
  // Only the question text goes through UnbrokenWords. No is the default button, so Enter answers
  // false.
  return QMessageBox::question(parent_, QString::fromStdString(caption), UnbrokenWords(text),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void QtPrompts::CalculationMessage(const std::string& text) {
  PendingCalculationMessages << QString::fromStdString(text);
}

void QtPrompts::ShowCalculationMessages() {
  if (PendingCalculationMessages.isEmpty()) return;
  // Messages are separated by a blank line. The list is emptied before the box opens, so each
  // message is shown once.
  const QString text = PendingCalculationMessages.join("\n\n");
  PendingCalculationMessages.clear();
  ShowMessageBox(text.toStdString(), 1, false);
}

void QtPrompts::ErrorDialog(const QString& text) {
  QMessageBox::critical(parent_, "Error", text, QMessageBox::Ok);
}

QString QtPrompts::ChooseOpenFile(const QString& title, const QString& filter,
                                  const QString& startIn) {
  return QFileDialog::getOpenFileName(parent_, title, startIn, filter, nullptr,
                                      QFileDialog::ReadOnly);
}

QString QtPrompts::ChooseSaveFile(const QString& title, const QString& filter,
                                  const QString& defaultSuffix, const QString& startIn) {
  QFileDialog dlg(parent_, title, startIn, filter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setDefaultSuffix(defaultSuffix);
  // Overwrite confirmation stays on, so the dialog asks before an existing file is accepted.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
  // Cancel or an empty selection returns an empty string, which callers read as Cancel.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().front();
}

QStringList QtPrompts::ChooseOpenFiles(const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileNames(parent_, title, QString(), filter);
}

void QtPrompts::ShowAbout() {
  QMessageBox::about(parent_, "About Solmon",
                     "<b>Solmon</b> 5.80<br><br>Design of solar heating systems: monthly "
                     "estimates of solar and auxiliary energy and life-cycle economics.");
}

bool QtPrompts::OpenDocument(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtPrompts::Beep() { QApplication::beep(); }

}  // namespace solmon::ui
