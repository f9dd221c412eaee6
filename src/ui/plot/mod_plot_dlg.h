#pragma once
// "Modify Plot": the axes the plot draws with and the look of one of its
// lines. OK applies what was changed (nothing is written before), Cancel
// (or Escape) leaves the plot as it was, Delete removes the selected line.

#include <QDialog>

#include "core/model/plot_store.h"
#include "core/plot/plot_edit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace solmon::ui {

class QtPrompts;

class TModPlot : public QDialog {
  Q_OBJECT
 public:
  enum Outcome { Cancelled, Applied, LineDeleted, OnlyLineDeleted };

  TModPlot(QtPrompts& prompts, QWidget* parent);
  // Runs the dialog on `plot` ("Modify " + the plot window's caption).
  Outcome Run(Plot& plot, const QString& windowCaption);

  void FormActivate();
  void PlotLineBoxChange(int entry);
  void OKBtnClick();
  void DeleteClick();
  void reject() override;

 private:
  // The boxes of one axis.
  struct AxisControls {
    QLineEdit *Min, *Max, *Interval, *Size;
    QLabel* IntervalLabel;
    QComboBox *Style, *Digits;
    QRadioButton *Linear, *Log;
    QCheckBox* Gridlines;
  };
  QComboBox* PlotLineBox = nullptr;
  AxisControls X{}, Y{};
  QComboBox *LineBox = nullptr, *SymbolBox = nullptr, *ColorBox = nullptr;
  QCheckBox* SmoothingBox = nullptr;
  QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;  // HelpBtn: "Delete"

  QWidget* AxisGroup(const QString& title, AxisControls& a);
  void ShowAxis(AxisControls& a, const AxisBoxes& b);
  void ShowLine();
  // The format boxes show the axis's bounds in the chosen format.
  void FormatChanged(AxisControls& a, int axis);
  void ScaleChanged(AxisControls& a);
  AxisBoxes Read(const AxisControls& a, const AxisBoxes& shown) const;
  QLineEdit* BoxOf(PlotBox box) const;
  PlotLine& Selected() const { return plot_->Lines[static_cast<std::size_t>(plotNo_ - 1)]; }
  // The line whose axis `axis` the boxes show.
  const PlotInfoRec& AxisLine(int axis) const;

  QtPrompts& prompts_;
  Plot* plot_ = nullptr;
  int plotNo_ = 1;  // the selected line, 1-based
  ModifyPlotBoxes shown_;  // the boxes as the dialog filled them
  Outcome outcome_ = Cancelled;
  bool showing_ = false;
};

}  // namespace solmon::ui
