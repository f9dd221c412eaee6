/*
 * Builds its controls once; each Run refills the quantity list for the chosen source and shows the
 * dialog modally. A selection change asks the core for a proposed Y range, interval and number
 * format (FillFields), and ShowRange writes the proposed bounds in the chosen format; format and
 * scale changes only redraw those bounds. OK gathers the typed fields into a choice that
 * BuildMonthlyLines checks and turns into lines. A failing box gets focus and a beep, a message is
 * shown as an error box, and only success keeps Lines and closes. Signal blockers stop the
 * dialog's own combo changes from running FormatChange again.
 */
#include "ui/plot/plot_monthly_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "ui/common/dialog_buttons.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"

namespace solmon::ui {

namespace {

constexpr int kErrorBox = 0;
// The digits box holds "0" to "9"; FillFields clamps a proposed digit count to this index, so a
// proposal of 12 digits selects "9" rather than an index the box lacks.
constexpr int kMaxDigitsIndex = 9;

// A box with its label over it.
QVBoxLayout* Labelled(QLabel* label, QWidget* box) {
  auto* l = new QVBoxLayout;
  l->setSpacing(Px(2));
  l->addWidget(label);
  l->addWidget(box);
  return l;
}

// Controls side by side from the left.
QHBoxLayout* LeftRow(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  for (QWidget* c : controls) row->addWidget(c);
  row->addStretch();
  return row;
}

}  // namespace

void TQuantityList::mousePressEvent(QMouseEvent* e) {
  // Recorded before the base handler runs, because the base handler changes the selection and
  // itemSelectionChanged reaches ListBox1Click while this press is still being handled.
  ControlHeld = e->modifiers() & Qt::ControlModifier;
  QListWidget::mousePressEvent(e);
}

// Keyboard selection, such as Space on an item, sets the flag in the same way as a click.
void TQuantityList::keyPressEvent(QKeyEvent* e) {
  ControlHeld = e->modifiers() & Qt::ControlModifier;
  QListWidget::keyPressEvent(e);
}

TPlotMonthlyDlg::TPlotMonthlyDlg(QWidget* parent, ProjectState& s, QtPrompts& prompts)
    : QDialog(parent), s_(s), prompts_(prompts) {
  setModal(true);
  setWindowTitle("Plot Monthly Information");
  CalcRB = new QRadioButton("Calculated performance", this);
  CalcRB->setObjectName("CalcRB");
  WeatherRB = new QRadioButton("Weather data", this);
  WeatherRB->setObjectName("WeatherRB");
  CalcRB->setChecked(true);

  auto* variable = new QGroupBox("Y-Axis Variable", this);
  ListBox1 = new TQuantityList(variable);
  ListBox1->setObjectName("ListBox1");
  // Each click toggles its item, so Control has its one meaning: keep typed bounds.
  ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
  ListBox1->setMinimumHeight(Px(130));
  MinXV = new QLineEdit(variable);
  MinXV->setObjectName("MinXV");
  MaxXV = new QLineEdit(variable);
  MaxXV->setObjectName("MaxXV");
  // The starting interval text is passed into each proposal, which may replace it.
  IntervalVX = new QLineEdit("5", variable);
  IntervalVX->setObjectName("IntervalVX");
  IntervalLabel = new QLabel("Interval", variable);
  XStyle = new QComboBox(variable);
  XStyle->setObjectName("XStyle");
  XStyle->addItems({"E", "F"});
  XDigits = new QComboBox(variable);
  XDigits->setObjectName("XDigits");
  for (int d = 0; d <= kMaxDigitsIndex; ++d) XDigits->addItem(QString::number(d));
  LinearX = new QRadioButton("Linear", variable);
  LinearX->setObjectName("LinearX");
  LogX = new QRadioButton("Log", variable);
  LogX->setObjectName("LogX");
  // Set before the toggled connections exist, so building the dialog runs neither scale handler.
  LinearX->setChecked(true);
  GridLinesCB = new QCheckBox("GridLines", variable);
  GridLinesCB->setObjectName("GridLinesCB");
  SmoothingBox = new QCheckBox("Smoothing", variable);
  SmoothingBox->setObjectName("SmoothingBox");
  for (QLineEdit* e : {MinXV, MaxXV, IntervalVX}) e->setMaximumWidth(Px(100));

  auto* range = new QHBoxLayout;
  range->addLayout(Labelled(new QLabel("Minimum"), MinXV));
  range->addLayout(Labelled(new QLabel("Maximum"), MaxXV));
  range->addLayout(Labelled(IntervalLabel, IntervalVX));
  // Keeps Linear and Log exclusive as a pair, apart from the Calculated/Weather buttons.
  auto* scaleGroup = new QButtonGroup(variable);
  scaleGroup->addButton(LinearX);
  scaleGroup->addButton(LogX);
  auto* inside = new QVBoxLayout(variable);
  inside->addWidget(ListBox1);
  inside->addLayout(range);
  inside->addLayout(LeftRow({new QLabel("Format"), XStyle, XDigits}));
  inside->addLayout(LeftRow({LinearX, LogX}));
  inside->addLayout(LeftRow({GridLinesCB, SmoothingBox}));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(LeftRow({CalcRB, WeatherRB}));
  layout->addWidget(variable);
  layout->addLayout(OkCancelRow(this, OKBtn, CancelBtn));

  // clicked fires only for a user click, not for setChecked, so FormActivate's setChecked does not
  // rebuild the list a second time.
  connect(CalcRB, &QRadioButton::clicked, this, [this] {
    TN = MonthlySource::Performance;
    RebuildList();
  });
  connect(WeatherRB, &QRadioButton::clicked, this, [this] {
    TN = MonthlySource::Weather;
    RebuildList();
  });
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TPlotMonthlyDlg::ListBox1Click);
  connect(XStyle, &QComboBox::currentIndexChanged, this, &TPlotMonthlyDlg::FormatChange);
  connect(XDigits, &QComboBox::currentIndexChanged, this, &TPlotMonthlyDlg::FormatChange);
  // Choosing the scale it has already changes nothing.
  connect(LinearX, &QRadioButton::toggled, this, [this](bool on) {
    if (on) LinearXClick();
  });
  connect(LogX, &QRadioButton::toggled, this, [this](bool on) {
    if (on) LogXClick();
  });
  connect(OKBtn, &QPushButton::clicked, this, &TPlotMonthlyDlg::OKBtnClick);
}

bool TPlotMonthlyDlg::Run() {
  // The list is rebuilt on every Run, so it reflects the project as it is when the dialog opens.
  FormActivate();
  return exec() == QDialog::Accepted;
}

void TPlotMonthlyDlg::FormActivate() {
  // Cleared so that a Cancel returns no lines left over from an earlier OK.
  Lines.clear();
  // The list follows TN as left by the last run; setChecked below only brings the radio buttons
  // into line with it.
  RebuildList();
  (TN == MonthlySource::Performance ? CalcRB : WeatherRB)->setChecked(true);
  // Any negative value means no format is held, so Linear before any Log click keeps the current
  // format.
  HoldLastStyle = -1;
  HoldLastDigits = -111;
}

void TPlotMonthlyDlg::RebuildList() {
  // quantities_ runs parallel to the list rows; Selected() indexes it by row, so rows must come
  // only from this vector.
  quantities_ = MonthlyQuantities(s_, TN);
  // Keeps clear() and clearSelection() from firing ListBox1Click part way through; FillFields runs
  // once, explicitly, at the end.
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  for (const MonthlyQuantity& q : quantities_) ListBox1->addItem(QString::fromStdString(q.text));
  ListBox1->clearSelection();
  FillFields();
}

// Walks rows top to bottom, so lines follow list order, not the order in which items were clicked.
std::vector<MonthlyQuantity> TPlotMonthlyDlg::Selected() const {
  std::vector<MonthlyQuantity> selected;
  for (int i = 0; i < ListBox1->count(); ++i)
    if (ListBox1->item(i)->isSelected())
      selected.push_back(quantities_[static_cast<std::size_t>(i)]);
  return selected;
}

void TPlotMonthlyDlg::ListBox1Click() {
  // Control keeps bounds typed by hand while lines are added or taken away;
  // bounds the dialog proposed follow the selection.
  if (ListBox1->ControlHeld && BoundsTyped())
    OKBtn->setEnabled(!ListBox1->selectedItems().isEmpty());
  else
    FillFields();
}

bool TPlotMonthlyDlg::BoundsTyped() const {
  // With nothing proposed, any text in either bound counts as typed.
  if (!Proposed.any) return !MinXV->text().isEmpty() || !MaxXV->text().isEmpty();
  const DecForm form = ChosenForm();
  // The proposal is formatted in the format now chosen. If min is proposed as "0.0" and the box
  // shows "0.0" it is not typed; "10" in its place is.
  return MinXV->text().toStdString() != FormatValue(Proposed.min, form) ||
         MaxXV->text().toStdString() != FormatValue(Proposed.max, form);
}

void TPlotMonthlyDlg::FillFields() {
  const std::vector<MonthlyQuantity> selected = Selected();
  // The proposal uses the selection, the scale, the current interval text and the digits now
  // selected.
  Proposed = ProposeMonthlyRange(selected, LinearX->isChecked(), IntervalVX->text().toStdString(),
                                 XDigits->currentIndex());
  OKBtn->setEnabled(!selected.empty());
  // The interval is replaced only when the proposal supplies one; otherwise the user's text stays.
  if (Proposed.interval) IntervalVX->setText(QString::fromStdString(*Proposed.interval));
  {
    // Blocked so that setting the format does not run FormatChange; ShowRange below runs once
    // instead.
    const QSignalBlocker quietStyle(XStyle), quietDigits(XDigits);
    XStyle->setCurrentIndex(static_cast<int>(Proposed.form.Style));
    XDigits->setCurrentIndex(std::clamp<int>(Proposed.form.Digits, 0, kMaxDigitsIndex));
  }
  ShowRange();
}

DecForm TPlotMonthlyDlg::ChosenForm() const {
  // An empty digits box (index -1) counts as 0 digits.
  return {XStyle->currentIndex() == 0 ? DecStyle::FloatDecimal : DecStyle::FixedDecimal,
          static_cast<std::int16_t>(std::max(0, XDigits->currentIndex()))};
}

void TPlotMonthlyDlg::ShowRange() {
  // With nothing selected, both bounds are left blank.
  if (!Proposed.any) {
    MinXV->clear();
    MaxXV->clear();
    return;
  }
  const DecForm form = ChosenForm();
  MinXV->setText(QString::fromStdString(FormatValue(Proposed.min, form)));
  MaxXV->setText(QString::fromStdString(FormatValue(Proposed.max, form)));
}

// Redraws the proposed bounds, so a format change replaces bounds typed by hand.
void TPlotMonthlyDlg::FormatChange() {
  ShowRange();
}

void TPlotMonthlyDlg::LogXClick() {
  // A log axis has no interval, so its field and label are hidden.
  IntervalLabel->hide();
  IntervalVX->hide();
  // The current format is saved, then forced to "F" with 0 digits; LinearXClick restores the saved
  // one.
  HoldLastStyle = XStyle->currentIndex();
  HoldLastDigits = XDigits->currentIndex();
  const QSignalBlocker quietStyle(XStyle), quietDigits(XDigits);
  XStyle->setCurrentIndex(1);
  XDigits->setCurrentIndex(0);
  ShowRange();
}

void TPlotMonthlyDlg::LinearXClick() {
  IntervalLabel->show();
  IntervalVX->show();
  // Nothing saved, as after FormActivate: the format stays as it is.
  if (HoldLastStyle < 0 || HoldLastDigits < 0) return;
  const QSignalBlocker quietStyle(XStyle), quietDigits(XDigits);
  XStyle->setCurrentIndex(HoldLastStyle);
  XDigits->setCurrentIndex(HoldLastDigits);
  ShowRange();
}

void TPlotMonthlyDlg::Stay(MonthlyBox box) {
  // Any box other than Minimum or Maximum means the interval field.
  QLineEdit* e = box == MonthlyBox::Minimum   ? MinXV
                 : box == MonthlyBox::Maximum ? MaxXV
                                              : IntervalVX;
  e->setFocus();
  e->selectAll();
  prompts_.Beep();
}

void TPlotMonthlyDlg::OKBtnClick() {
  MonthlyPlotChoice choice;
  choice.selected = Selected();
  if (choice.selected.empty()) return;
  choice.minText = MinXV->text().toStdString();
  choice.maxText = MaxXV->text().toStdString();
  choice.intervalText = IntervalVX->text().toStdString();
  choice.form = ChosenForm();
  choice.log = LogX->isChecked();
  choice.grid = GridLinesCB->isChecked();
  choice.smoothing = SmoothingBox->isChecked();
  // The core reads the typed texts, not Proposed, so bounds typed by hand are what the plot uses.
  MonthlyPlotLines built = BuildMonthlyLines(choice);
  // A bad box takes precedence over a message; in both cases the dialog stays open.
  if (built.focus != MonthlyBox::None) return Stay(built.focus);
  if (!built.message.empty()) {
    prompts_.ShowMessageBox(built.message, kErrorBox, true);
    return;
  }
  // Lines are replaced only on success, just before the dialog closes.
  Lines = std::move(built.lines);
  accept();
}

}  // namespace solmon::ui
