#pragma once
// The button row of a dialog: an optional button at the left (Delete), then
// OK, the default button for Enter, and Cancel at the right, named "OKBtn"
// and "CancelBtn".

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace solmon::ui {

struct DialogButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* left = nullptr;  // only when a caption was given
  QHBoxLayout* row = nullptr;
};

DialogButtons MakeDialogButtons(QWidget* dialog, const char* leftCaption = nullptr);

// OK and Cancel for `dialog`, Cancel already rejecting it; returns their row.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel);

}  // namespace solmon::ui
