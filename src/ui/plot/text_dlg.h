#pragma once
// "Specify Text Characteristics": one text item of a plot — its text, font,
// size, colour, orientation and style. OK applies them (a size outside 6 to
// 99 keeps the dialog open), Delete removes the item, Cancel changes nothing.

#include <QDialog>

#include "core/model/plot_store.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace solmon::ui {

class QtPrompts;

class TTextDlg : public QDialog {
  Q_OBJECT
 public:
  enum Outcome { Cancelled, Applied, Deleted };

  TTextDlg(QtPrompts& prompts, QWidget* parent);
  // Runs the dialog on text item `textNo` (1-based) of the plot.
  Outcome Run(Plot& plot, int textNo);

  void FormActivate();
  void OKBtnClick();
  void DeleteClick();

 private:
  QLineEdit* TextEdit = nullptr;
  QComboBox* SFontBox = nullptr;
  QLineEdit* SizeV = nullptr;
  QComboBox* ColorBox = nullptr;
  QRadioButton *HorizontalB = nullptr, *VerticalB = nullptr;
  QCheckBox *BoldBox = nullptr, *ItalicBox = nullptr, *UnderlineBox = nullptr, *OpaqueBox = nullptr,
            *FrameBox = nullptr;
  QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *Delete = nullptr;

  QtPrompts& prompts_;
  Plot* plot_ = nullptr;
  int textNo_ = 0;
  Outcome outcome_ = Cancelled;
};

}  // namespace solmon::ui
