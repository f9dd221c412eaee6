#pragma once
// The OK and Cancel buttons of a dialog, in a row at its lower right.

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace solmon::ui {

// Makes OK (the default button) and Cancel for `dialog` and returns their
// row; Cancel rejects the dialog, OK is left to its caller.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel);

}  // namespace solmon::ui
