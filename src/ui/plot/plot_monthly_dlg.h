#pragma once
// "Plot Monthly Information": quantities of the last run or of the current
// location's weather, picked from a list, plotted against the month on a Y
// axis whose range, format and scale the dialog proposes and the user may
// change. The dialog lives as long as the program; OK keeps the lines.

#include <QDialog>
#include <QListWidget>
#include <vector>

#include "core/study/monthly_plot.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace solmon::ui {

class QtPrompts;

// The list of quantities: each click toggles its item. It remembers whether
// Control was held in the click or key press that changed its selection.
class TQuantityList : public QListWidget {
  Q_OBJECT
 public:
  explicit TQuantityList(QWidget* parent) : QListWidget(parent) {}
  bool ControlHeld = false;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

class TPlotMonthlyDlg : public QDialog {
  Q_OBJECT
 public:
  TPlotMonthlyDlg(QWidget* parent, ProjectState& s, QtPrompts& prompts);

  MonthlySource TN = MonthlySource::Performance;
  MonthlyRangeProposal Proposed;  // MinV, MaxV and Form
  int HoldLastStyle = -1, HoldLastDigits = -111;
  // After OK: one line per selected quantity.
  std::vector<PlotLine> Lines;

  // Shows the dialog modally; true when it closed with OK.
  bool Run();
  void FormActivate();
  void RebuildList();
  // The proposal for the selection, unless Control is held over typed bounds.
  void ListBox1Click();
  // The bounds differ from the proposal the dialog shows.
  bool BoundsTyped() const;
  void FillFields();
  void FormatChange();
  void LinearXClick();
  void LogXClick();
  void OKBtnClick();

 private:
  // Despite their names the X controls set the Y axis: X is the month.
  QRadioButton* CalcRB = nullptr;
  QRadioButton* WeatherRB = nullptr;
  TQuantityList* ListBox1 = nullptr;
  QLineEdit* MinXV = nullptr;
  QLineEdit* MaxXV = nullptr;
  QLabel* IntervalLabel = nullptr;
  QLineEdit* IntervalVX = nullptr;
  QComboBox* XStyle = nullptr;   // "E", "F"
  QComboBox* XDigits = nullptr;  // "0" .. "9"
  QRadioButton* LinearX = nullptr;
  QRadioButton* LogX = nullptr;
  QCheckBox* GridLinesCB = nullptr;
  QCheckBox* SmoothingBox = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  std::vector<MonthlyQuantity> Selected() const;
  void ShowRange();
  DecForm ChosenForm() const;
  void Stay(MonthlyBox box);

  ProjectState& s_;
  QtPrompts& prompts_;
  std::vector<MonthlyQuantity> quantities_;
};

}  // namespace solmon::ui
