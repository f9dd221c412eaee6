/*
 * A modal dialog asking for the first value, last value and number of points of a parametric study
 * over one sheet row, and which results to plot. The constructor builds the boxes and fills them
 * through FormActivate. OK checks the boxes in order, stores the range in the row, runs the study
 * behind a progress window and, on success, keeps the plot lines in Lines before accepting. Each
 * failed check keeps the dialog open on the box at fault.
 */
#include "ui/plot/parametric_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/project_rules.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/plot/study_progress_dlg.h"

namespace solmon::ui {

namespace {

constexpr int kParameterInputError = 4;  // the "Parameter Input Error" box
constexpr int kInformation = 1;

inline constexpr const char* kSavingsNeedEconomics =
    "Life-cycle savings are calculated with the economics sheet: turn it on (Preferences, "
    "Economics On) or tick Solar fraction.";

}  // namespace

// studied_ is initialised from the row before the body runs, since FormActivate and ReadValue use
// its caption, format and rule.
TParametricDlg::TParametricDlg(QWidget* parent, ProjectState& s, QtPrompts& prompts,
                               SheetModel& sheet, int row, const QString& fieldText)
    : QDialog(parent),
      s_(s),
      prompts_(prompts),
      sheet_(sheet),
      row_(row),
      studied_(StudiedRowOf(sheet, row)) {
  setModal(true);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit3 = new QLineEdit(QString::number(kDefaultStudyPoints), this);
  Edit3->setObjectName("Edit3");
  for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setMaximumWidth(Px(110));
  SFCB = new QCheckBox("Solar fraction", this);
  SFCB->setObjectName("SFCB");
  LCCB = new QCheckBox("Life cycle savings", this);
  LCCB->setObjectName("LCCB");
  SplineCB = new QCheckBox("Spline fit", this);
  SplineCB->setObjectName("SplineCB");
  // Both results start ticked, so OK starts enabled; only these two boxes are connected to
  // CheckBoxClick, and SplineCB never affects OK.
  SFCB->setChecked(true);
  LCCB->setChecked(true);

  auto* values = new QFormLayout;
  values->addRow("First value:", Edit1);
  values->addRow("Last value:", Edit2);
  values->addRow("No. of points: ", Edit3);
  auto* boxes = new QVBoxLayout;
  boxes->addWidget(SFCB);
  boxes->addWidget(LCCB);
  boxes->addWidget(SplineCB);
  boxes->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(values);
  top->addSpacing(Px(16));
  top->addLayout(boxes);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(OkCancelRow(this, OKBtn, CancelBtn));

  connect(OKBtn, &QPushButton::clicked, this, &TParametricDlg::OKBtnClick);
  connect(SFCB, &QCheckBox::clicked, this, &TParametricDlg::CheckBoxClick);
  connect(LCCB, &QCheckBox::clicked, this, &TParametricDlg::CheckBoxClick);
  FormActivate(fieldText);
}

void TParametricDlg::FormActivate(const QString& fieldText) {
  setWindowTitle(QString::fromStdString(studied_.caption));
  // The row's last range, unless a bound of it breaks the row's rule: then
  // the number the field shows.
  const ParametricRange range = sheet_.Row(row_).Parametric;
  // A stored bound is offered when StudyBoundProblem accepts it in the project's unit system;
  // otherwise the field's current text is offered instead, so a rejected stored first value opens
  // with the field's number in First value.
  const auto offered = [&](double v) {
    return StudyBoundProblem(studied_, v, s_.UnitSystem).empty()
               ? QString::fromStdString(FormatValue(v, studied_.form))
               : fieldText;
  };
  Edit1->setText(offered(range.first));
  Edit2->setText(offered(range.last));
  Edit1->setFocus();
  Edit1->selectAll();
}

void TParametricDlg::CheckBoxClick() {
  OKBtn->setEnabled(SFCB->isChecked() || LCCB->isChecked());
}

void TParametricDlg::Stay(QLineEdit* box) {
  box->setFocus();
  box->selectAll();
  prompts_.Beep();
}

std::optional<double> TParametricDlg::ReadValue(QLineEdit* box) {
  // Parses the trimmed text; a non-number only beeps, while a number the row's rule rejects shows
  // the rule's message in the input error box and does not beep.
  const ParsedNumber n = ParseNumber(TrimSpaces(box->text().toStdString()));
  if (!n.ok()) {
    Stay(box);
    return std::nullopt;
  }
  if (const std::string problem = StudyBoundProblem(studied_, n.value, s_.UnitSystem);
      !problem.empty()) {
    prompts_.ShowMessageBox(problem, kParameterInputError, true);
    box->setFocus();
    box->selectAll();
    return std::nullopt;
  }
  return n.value;
}

std::optional<ParametricResult> TParametricDlg::RunStudy(const ParametricRequest& request) {
  TStudyProgressDlg progress(this, "Parametric Study");
  // A Progress set by the caller replaces the window's Step; the window is still created for the
  // run but is not stepped.
  const StudyProgress step = Progress ? Progress : StudyProgress([&progress](int done, int total) {
    return progress.Step(done, total);
  });
  // Messages left from an earlier calculation are dropped so only this run's are shown afterwards.
  prompts_.PendingCalculationMessages.clear();
  const ParametricResult result = RunParametricStudy(s_, request, prompts_, step);
  progress.reset();
  if (result.outcome == StudyOutcome::Cancelled) {
    prompts_.PendingCalculationMessages.clear();  // nothing of it is kept
    return std::nullopt;
  }
  prompts_.ShowCalculationMessages();  // a stopped run's message among them
  if (result.outcome == StudyOutcome::Stopped) return std::nullopt;
  return result;
}

void TParametricDlg::OKBtnClick() {
  // Checks run in order: first value, last value, their order, then points. The range is written
  // to the row once both bounds pass, even if the points box or the study then fails, so the next
  // opening offers it.
  const auto first = ReadValue(Edit1);
  if (!first) return;
  const auto last = ReadValue(Edit2);
  if (!last) return;
  // Equal bounds are refused too: first 10 and last 10 fail 10 < 10, and the dialog stays on Last
  // value with only a beep.
  if (!(*first < *last)) return Stay(Edit2);
  sheet_.Row(row_).Parametric = {*first, *last};
  bool isNumber = false;
  const int points = Edit3->text().trimmed().toInt(&isNumber);
  if (!isNumber || !StudyPointsAllowed(points)) {
    prompts_.ShowMessageBox(StudyPointsProblem(), kParameterInputError, true);
    Edit3->setFocus();
    Edit3->selectAll();
    return;
  }
  const ParametricPlotChoice choice{SFCB->isChecked(), LCCB->isChecked(), SplineCB->isChecked()};
  // Through the button this does not happen while CheckBoxClick keeps OK disabled; a direct call
  // with both unticked returns without a message.
  if (!choice.solarFraction && !choice.savings) return;
  if (!choice.solarFraction && !EconomicsOn(s_)) {
    // Nothing could be plotted: no study is run for it.
    prompts_.ShowMessageBox(kSavingsNeedEconomics, kInformation, true);
    return;
  }
  const ParametricRequest request{studied_, *first, *last, points};
  // Nothing comes back when the user cancelled or the run stopped, and the dialog then stays open.
  const auto result = RunStudy(request);
  if (!result) return;
  // Lines is filled only here, after a finished study, and is read by the caller after accept.
  Lines = ParametricLines(*result, request, choice);
  accept();
}

}  // namespace solmon::ui
