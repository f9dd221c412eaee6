#pragma once
// The button row of a dialog: an optional button at the left (Delete), then
// OK, the default button for Enter, and Cancel at the right.

class QBoxLayout;
class QPushButton;
class QWidget;

namespace solmon::ui {

struct DialogButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* left = nullptr;  // only when a caption was given
  QBoxLayout* row = nullptr;
};

DialogButtons MakeDialogButtons(QWidget* dialog, const char* leftCaption = nullptr);

}  // namespace solmon::ui
