/*
 * A modal dialog that edits a plot's axes and the look of one of its lines, writing nothing to the
 * plot until OK. Run stores the plot pointer, fills the boxes through FormActivate and runs the
 * dialog. shown_ records the boxes as they were filled, and OK reads them back and hands both sets
 * to ApplyModifyPlot, which names the first bad box. The X boxes and sizes are filled once per
 * run, while the Y boxes and the look follow the line chosen in PlotLineBox. The showing_ flag
 * marks filling done by the dialog itself, so the format and scale handlers leave those values
 * alone.
 */
#include "ui/plot/mod_plot_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/dialog_buttons.h"
#include "ui/common/qt_prompts.h"
#include "ui/plot/sample_boxes.h"
#include "ui/render/painter_plot_canvas.h"

namespace solmon::ui {

namespace {

// Any style other than FloatDecimal shows as "F", the second item of the Style combo.
int StyleIndex(DecStyle s) { return s == DecStyle::FloatDecimal ? 0 : 1; }  // "E", "F"

// Sets the index without emitting currentIndexChanged, so filling the format boxes does not reach
// FormatChanged and retype the bounds.
void SetIndexQuietly(QComboBox* box, int index) {
  const QSignalBlocker block(box);
  box->setCurrentIndex(index);
}

}  // namespace

TModPlot::TModPlot(QtPrompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
  setModal(true);
  PlotLineBox = new QComboBox(this);
  PlotLineBox->setObjectName("PlotLineBox");
  LineBox = new QComboBox(this);
  LineBox->setObjectName("LineBox");
  SymbolBox = new QComboBox(this);
  SymbolBox->setObjectName("SymbolBox");
  ColorBox = new QComboBox(this);
  ColorBox->setObjectName("ColorBox");
  FillLineBox(LineBox);
  FillSymbolBox(SymbolBox);
  FillColorBox(ColorBox);
  SmoothingBox = new QCheckBox("Smoothing", this);
  const DialogButtons buttons = MakeDialogButtons(this, "Delete");
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  HelpBtn = buttons.left;
  HelpBtn->setObjectName("HelpBtn");

  auto* look = new QGridLayout;
  look->addWidget(new QLabel("Line", this), 0, 0);
  look->addWidget(LineBox, 1, 0);
  look->addWidget(new QLabel("Symbol", this), 0, 1);
  look->addWidget(SymbolBox, 1, 1);
  look->addWidget(new QLabel("Color", this), 0, 2);
  look->addWidget(ColorBox, 1, 2);
  look->addWidget(SmoothingBox, 1, 3);
  auto* axes = new QHBoxLayout;
  axes->addWidget(AxisGroup("X-Axis", X));
  axes->addWidget(AxisGroup("Y-Axis", Y));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlotLineBox);
  layout->addLayout(axes);
  layout->addLayout(look);
  layout->addLayout(buttons.row);

  // activated fires only on a user choice and not on the setCurrentIndex in FormActivate, so
  // filling the list does not re-enter PlotLineBoxChange.
  connect(PlotLineBox, &QComboBox::activated, this, &TModPlot::PlotLineBoxChange);
  connect(OKBtn, &QPushButton::clicked, this, &TModPlot::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TModPlot::reject);
  connect(HelpBtn, &QPushButton::clicked, this, &TModPlot::DeleteClick);
  // Axis 1 is X and 2 is Y; the number picks the bound in MinV and MaxV and the line AxisLine
  // returns. The pair is copied into plain locals so the lambdas capture them by value.
  for (auto [a, axis] : {std::pair{&X, 1}, std::pair{&Y, 2}}) {
    AxisControls* c = a;
    const int n = axis;
    connect(c->Style, &QComboBox::currentIndexChanged, this, [this, c, n] { FormatChanged(*c, n); });
    connect(c->Digits, &QComboBox::currentIndexChanged, this, [this, c, n] { FormatChanged(*c, n); });
    connect(c->Log, &QRadioButton::toggled, this, [this, c] { ScaleChanged(*c); });
  }
}

// Builds one axis group and stores its widgets in `a`. Digits offers only 0 to 9, which is why
// ShowAxis and Read clamp the stored digits. Linear and Log share a QButtonGroup, so exactly one
// can be checked once ShowAxis sets one. Size starts at "12" until FormActivate replaces it.
QWidget* TModPlot::AxisGroup(const QString& title, AxisControls& a) {
  auto* group = new QGroupBox(title, this);
  group->setObjectName(title);
  a.Min = new QLineEdit(group);
  a.Min->setObjectName("Min");
  a.Max = new QLineEdit(group);
  a.Max->setObjectName("Max");
  a.Interval = new QLineEdit(group);
  a.Interval->setObjectName("Interval");
  a.IntervalLabel = new QLabel("Interval", group);
  a.Style = new QComboBox(group);
  a.Style->setObjectName("Style");
  a.Style->addItems({"E", "F"});
  a.Digits = new QComboBox(group);
  a.Digits->setObjectName("Digits");
  for (int d = 0; d <= 9; ++d) a.Digits->addItem(QString::number(d));
  a.Linear = new QRadioButton("Linear", group);
  a.Log = new QRadioButton("Log", group);
  a.Log->setObjectName("Log");
  auto* scale = new QButtonGroup(group);
  scale->addButton(a.Linear);
  scale->addButton(a.Log);
  a.Gridlines = new QCheckBox("Gridlines", group);
  a.Gridlines->setObjectName("Gridlines");
  a.Size = new QLineEdit("12", group);
  auto* g = new QGridLayout(group);
  g->addWidget(new QLabel("Minimum", group), 0, 0);
  g->addWidget(a.Min, 0, 1, 1, 2);
  g->addWidget(new QLabel("Maximum", group), 1, 0);
  g->addWidget(a.Max, 1, 1, 1, 2);
  g->addWidget(a.IntervalLabel, 2, 0);
  g->addWidget(a.Interval, 2, 1, 1, 2);
  g->addWidget(new QLabel("Format", group), 3, 0);
  g->addWidget(a.Style, 3, 1);
  g->addWidget(a.Digits, 3, 2);
  g->addWidget(a.Linear, 4, 0);
  g->addWidget(a.Log, 4, 1);
  g->addWidget(a.Gridlines, 4, 2);
  g->addWidget(new QLabel("Axis scale font size", group), 5, 0, 1, 2);
  g->addWidget(a.Size, 5, 2);
  return group;
}

TModPlot::Outcome TModPlot::Run(Plot& plot, const QString& windowCaption) {
  plot_ = &plot;
  // Cancelled is the default, so closing by any path other than OK or Delete reports no change;
  // plot_ is cleared afterwards so the handlers do nothing once the dialog has returned.
  outcome_ = Cancelled;
  setWindowTitle("Modify " + windowCaption);
  FormActivate();
  exec();
  plot_ = nullptr;
  return outcome_;
}

void TModPlot::FormActivate() {
  // With no plot or no lines nothing is filled and the boxes keep what they held.
  if (!plot_ || plot_->Lines.empty()) return;
  PlotLineBox->clear();
  for (const std::string& entry : PlotLineEntries(*plot_)) PlotLineBox->addItem(FromSingleByte(entry));
  // The last line is selected first: with 3 lines plotNo_ becomes 3 and the combo shows entry 2.
  // The X boxes and both sizes are filled only here; ShowLine fills the rest.
  plotNo_ = static_cast<int>(plot_->Lines.size());
  PlotLineBox->setCurrentIndex(plotNo_ - 1);
  shown_ = ModifyPlotBoxesOf(*plot_, plotNo_ - 1);
  X.Size->setText(FromSingleByte(shown_.sizeX));
  Y.Size->setText(FromSingleByte(shown_.sizeY));
  ShowAxis(X, shown_.x);
  ShowLine();
}

void TModPlot::ShowAxis(AxisControls& a, const AxisBoxes& b) {
  // showing_ stays true across setChecked, whose toggled signal reaches ScaleChanged; that handler
  // then only hides or shows the interval and leaves the format boxes alone.
  showing_ = true;
  a.Gridlines->setChecked(b.grid);
  (b.log ? a.Log : a.Linear)->setChecked(true);
  a.Min->setText(FromSingleByte(b.min));
  a.Max->setText(FromSingleByte(b.max));
  a.Interval->setText(FromSingleByte(b.interval));
  SetIndexQuietly(a.Style, StyleIndex(b.form.Style));
  // Stored digits outside 0 to 9 are shown clamped; Read keeps the stored value while the box
  // still shows that clamped index.
  SetIndexQuietly(a.Digits, std::clamp<int>(b.form.Digits, 0, 9));
  a.Interval->setVisible(!b.log);
  a.IntervalLabel->setVisible(!b.log);
  showing_ = false;
}

// The selected line's look and the Y axis of its axis line; the X boxes keep
// what they hold.
void TModPlot::ShowLine() {
  // Only entry, y and look are copied into shown_, so shown_.x and the sizes stay as FormActivate
  // set them and OK compares the X boxes with what they held when the dialog opened.
  const ModifyPlotBoxes opened = ModifyPlotBoxesOf(*plot_, plotNo_ - 1);
  shown_.entry = opened.entry;
  shown_.y = opened.y;
  shown_.look = opened.look;
  const LineLookBoxes& look = shown_.look;
  // Index -1 leaves a combo blank for a stored number outside 0 to 3 (line) or 0 to 15 (symbol,
  // color); OKBtnClick then keeps the stored number.
  LineBox->setCurrentIndex(look.lineNo >= 0 && look.lineNo <= 3 ? look.lineNo : -1);
  SymbolBox->setCurrentIndex(look.symbolNo >= 0 && look.symbolNo <= 15 ? look.symbolNo : -1);
  ColorBox->setCurrentIndex(look.colorNo >= 0 && look.colorNo <= 15 ? look.colorNo : -1);
  SmoothingBox->setChecked(look.smoothing);
  ShowAxis(Y, shown_.y);
}

void TModPlot::PlotLineBoxChange(int entry) {
  // entry is 0-based while plotNo_ is 1-based; an entry outside the plot's lines is ignored.
  if (!plot_ || entry < 0 || entry >= static_cast<int>(plot_->Lines.size())) return;
  plotNo_ = entry + 1;
  ShowLine();
}

const PlotInfoRec& TModPlot::AxisLine(int axis) const {
  // The X axis is always read from the first line; the Y axis from the line AxisLineIndex gives
  // for the selected line.
  const int line = axis == 1 ? 0 : AxisLineIndex(plotNo_ - 1);
  return plot_->Lines[static_cast<std::size_t>(line)].Info;
}

// The stored bounds in the chosen format; a bound shown this way is not
// taken as typed, so the axis keeps its exact value.
void TModPlot::FormatChanged(AxisControls& a, int axis) {
  // Runs only on a user change of Style or Digits, including the one ScaleChanged makes. The new
  // text comes from the stored bound's LongValue rather than from the box, so switching formats
  // back and forth does not pile up rounding.
  if (!plot_ || showing_) return;
  const DecForm form{a.Style->currentIndex() == 0 ? DecStyle::FloatDecimal : DecStyle::FixedDecimal,
                     static_cast<std::int16_t>(a.Digits->currentIndex())};
  const PlotInfoRec& line = AxisLine(axis);
  AxisBoxes& shown = axis == 1 ? shown_.x : shown_.y;
  shown.min = AxisBoundText(line.MinV[axis].LongValue(), form);
  shown.max = AxisBoundText(line.MaxV[axis].LongValue(), form);
  a.Min->setText(FromSingleByte(shown.min));
  a.Max->setText(FromSingleByte(shown.max));
}

// Called on every toggle of Log, ShowAxis's included. Choosing Log by hand sets the format to F
// with 0 digits; those setCurrentIndex calls emit currentIndexChanged, so FormatChanged then
// rewrites Min and Max in that format.
void TModPlot::ScaleChanged(AxisControls& a) {
  const bool log = a.Log->isChecked();
  a.Interval->setVisible(!log);
  a.IntervalLabel->setVisible(!log);
  if (log && !showing_) {
    a.Style->setCurrentIndex(1);  // "F"
    a.Digits->setCurrentIndex(0);
  }
}

// Takes the box texts as typed and the format from the combos; ApplyModifyPlot receives both this
// and shown_.
AxisBoxes TModPlot::Read(const AxisControls& a, const AxisBoxes& shown) const {
  AxisBoxes b;
  b.min = ToSingleByte(a.Min->text());
  b.max = ToSingleByte(a.Max->text());
  b.interval = ToSingleByte(a.Interval->text());
  b.form = {a.Style->currentIndex() == 0 ? DecStyle::FloatDecimal : DecStyle::FixedDecimal,
            static_cast<std::int16_t>(a.Digits->currentIndex())};
  // A format the boxes cannot show (no labels, more than 9 digits) stays
  // while they are left as they showed it.
  if (a.Style->currentIndex() == StyleIndex(shown.form.Style) &&
      a.Digits->currentIndex() == std::clamp<int>(shown.form.Digits, 0, 9))
    b.form = shown.form;
  b.log = a.Log->isChecked();
  b.grid = a.Gridlines->isChecked();
  return b;
}

// Maps the box a BoxProblem names to its edit; any value not listed, MaxY included, lands on
// Y.Max.
QLineEdit* TModPlot::BoxOf(PlotBox box) const {
  switch (box) {
    case PlotBox::SizeX: return X.Size;
    case PlotBox::SizeY: return Y.Size;
    case PlotBox::MinX: return X.Min;
    case PlotBox::MaxX: return X.Max;
    case PlotBox::MinY: return Y.Min;
    default: return Y.Max;
  }
}

void TModPlot::OKBtnClick() {
  if (!plot_) return;
  ModifyPlotBoxes b;
  // entry is the combo's 0-based index, as DeletePlotLine also takes it.
  b.entry = PlotLineBox->currentIndex();
  b.sizeX = ToSingleByte(X.Size->text());
  b.sizeY = ToSingleByte(Y.Size->text());
  b.x = Read(X, shown_.x);
  b.y = Read(Y, shown_.y);
  // A blank combo (-1) first becomes 0 and is then replaced below by the selected line's stored
  // number.
  b.look = {std::max(0, LineBox->currentIndex()), std::max(0, SymbolBox->currentIndex()),
            std::max(0, ColorBox->currentIndex()), SmoothingBox->isChecked()};
  // An unknown look stored in the line stays as it was.
  if (LineBox->currentIndex() < 0) b.look.lineNo = Selected().Info.LineNo;
  if (SymbolBox->currentIndex() < 0) b.look.symbolNo = Selected().Info.SymbolNo;
  if (ColorBox->currentIndex() < 0) b.look.colorNo = Selected().Info.ColorNo;
  // On a problem the dialog stays open with the named box focused and selected and a beep; a
  // message box appears only when the problem gives a reason. outcome_ must be set before accept,
  // since Run returns it once exec ends.
  const BoxProblem p = ApplyModifyPlot(*plot_, shown_, b);
  if (!p.ok()) {
    QLineEdit* box = BoxOf(p.box);
    box->setFocus();
    box->selectAll();
    prompts_.Beep();
    if (!p.why.empty()) prompts_.ShowMessageBox(p.why, 0, false);
    return;
  }
  outcome_ = Applied;
  accept();
}

// Deletes at once, without OK or confirmation. A false result from DeletePlotLine gives
// OnlyLineDeleted, which the plot window takes as removing the whole plot.
void TModPlot::DeleteClick() {
  if (!plot_) return;
  const int entry = PlotLineBox->currentIndex();
  outcome_ = DeletePlotLine(*plot_, entry) ? LineDeleted : OnlyLineDeleted;
  accept();
}

void TModPlot::reject() {
  // Escape and Cancel both come here; resetting outcome_ keeps the run reporting Cancelled.
  outcome_ = Cancelled;
  QDialog::reject();
}

}  // namespace solmon::ui
