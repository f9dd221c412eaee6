/*
 * Gathers the output file, the monthly or annual choice and the slope rule for a run over many
 * locations. FormActivate shows the slope group only when the project has a collector slope row,
 * and puts that slope, rounded, in the fixed option's label. OKBtnClick checks the slope offset
 * and the file name, resolves the name against ProjectFolder and stores the choices in the public
 * fields. Ask runs the dialog and copies those fields into the caller's options. Nothing resets
 * the controls between openings, so each run starts from the last choices.
 */
#include "ui/weather/multicity_output_dlg.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "core/model/numbers.h"
#include "core/model/project_rules.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"

namespace solmon::ui {

std::optional<double> CurrentCollectorSlope(const ProjectState& s) {
  // The slope row depends on the system and collector sheet kinds; no row means the project has no
  // slope to change.
  const auto row = CollectorSlopeRow(s.SheetKind[kSystemSheet], s.SheetKind[kCollectorSheet]);
  if (!row) return std::nullopt;
  return s.ParamValue(row->sheet, row->kind, row->row);
}

TMulticityOutputDlg::TMulticityOutputDlg(ProjectState& s, QtPrompts& prompts, QWidget* parent)
    : QDialog(parent), s_(s), prompts_(prompts) {
  setWindowTitle("Output from Multiple City Calculation");
  QFont bold = font();
  bold.setBold(true);
  // Setting it on the dialog makes every child control bold as well.
  setFont(bold);
  Label1 = new QLabel("Output results to file:", this);
  FileNameBox = new QLineEdit("Output.txt", this);
  FileNameBox->setObjectName("FileNameBox");
  BrowseB = new QPushButton("Browse", this);
  GroupBox1 = new QGroupBox(this);
  MonthlyRB = new QRadioButton("Monthly", GroupBox1);
  AnnuualRB = new QRadioButton("Annual", GroupBox1);
  // Annual output and a fixed slope are the choices at the first opening.
  AnnuualRB->setChecked(true);
  auto* periods = new QVBoxLayout(GroupBox1);
  periods->addWidget(MonthlyRB);
  periods->addWidget(AnnuualRB);
  SlopeGroupBox = new QGroupBox(this);
  SlopeGroupBox->setObjectName("SlopeGroupBox");
  FixedSlopeRB = new QRadioButton("Fixed collector slope", SlopeGroupBox);
  FixedSlopeRB->setObjectName("FixedSlopeRB");
  FixedSlopeRB->setChecked(true);
  VarSlopeRB = new QRadioButton("Collector slope = latitude + ", SlopeGroupBox);
  SlopeBox = new QLineEdit("0", SlopeGroupBox);
  SlopeBox->setMaximumWidth(Px(50));
  auto* slopes = new QGridLayout(SlopeGroupBox);
  slopes->addWidget(FixedSlopeRB, 0, 0, 1, 2);
  slopes->addWidget(VarSlopeRB, 1, 0);
  slopes->addWidget(SlopeBox, 1, 1);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(FileNameBox, 1);
  fileRow->addWidget(BrowseB);
  auto* groups = new QHBoxLayout;
  groups->addWidget(GroupBox1);
  groups->addWidget(SlopeGroupBox, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(fileRow);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  resize(Px(397), Px(170));

  connect(BrowseB, &QPushButton::clicked, this, &TMulticityOutputDlg::BrowseBClick);
  connect(OKBtn, &QPushButton::clicked, this, &TMulticityOutputDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TMulticityOutputDlg::exec() {
  FormActivate();
  OKBtn->setFocus();
  return QDialog::exec();
}

void TMulticityOutputDlg::FormActivate() {
  const std::optional<double> slope = CurrentCollectorSlope(s_);
  SlopeGroupBox->setVisible(slope.has_value());
  if (slope)
    FixedSlopeRB->setText("Fixed collector slope of " + QString::number(std::lround(*slope)));
}

void TMulticityOutputDlg::BrowseBClick() {
  const QString path = prompts_.ChooseSaveFile("Select text file for Solmon Output", "Text files (*.TXT)",
                                               "TXT", ProjectFolder);
  if (!path.isEmpty()) FileNameBox->setText(path);
}

void TMulticityOutputDlg::OKBtnClick() {
  double slope = 0;
  // With the group hidden the run counts as fixed whatever radio button is checked, and Slope
  // stays 0.
  const bool fixed = FixedSlopeRB->isChecked() || !SlopeGroupBox->isVisible();
  if (!fixed) {
    // The offset is trimmed and parsed only for the latitude-based rule; on a failure the beep and
    // the selected text invite retyping.
    const ParsedNumber p = ParseNumber(TrimSpaces(SlopeBox->text().toStdString()));
    if (!p.ok()) {
      prompts_.Beep();
      SlopeBox->setFocus();
      SlopeBox->selectAll();
      return;
    }
    slope = p.value;
  }
  const std::string name = FileNameBox->text().toStdString();
  // A name of only spaces is refused; a name that passes is used untrimmed below.
  if (TrimSpaces(name).empty()) {
    prompts_.Beep();
    FileNameBox->setFocus();
    return;
  }
  // A bare name goes beside the project, wherever the program was started.
  const QString path = QDir(ProjectFolder.isEmpty() ? QDir::currentPath() : ProjectFolder)
                           .absoluteFilePath(QString::fromStdString(name));
  // The fields are set only after both checks pass, so a refused OK keeps the previous values.
  FileName = path.toStdString();
  Monthly = MonthlyRB->isChecked();
  FixedSlope = fixed;
  Slope = slope;
  accept();
}

bool TMulticityOutputDlg::Ask(MultiLocationOptions& options) {
  // On Cancel the options are left untouched.
  if (exec() != QDialog::Accepted) return false;
  options.FileName = FileName;
  options.Monthly = Monthly;
  options.FixedSlope = FixedSlope;
  options.Slope = Slope;
  return true;
}

}  // namespace solmon::ui
