/*
 * Lets the user pick or type the weather file that receives the locations of the chosen hourly
 * files, then runs the import on OK. FormActivate lists the weather files of the search
 * directories in the box and keeps whatever was typed at the last opening. Every edit of the box
 * goes through TargetName and UpdateNote, which show either a bad name or whether the target is
 * shipped, existing or new. OKBtnClick checks the name again and imports into the user's weather
 * folder. It leaves the counts and the correction lines in the public fields for the caller's
 * message, then accepts.
 */
#include "ui/weather/import_hourly_dlg.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>
#include <stdexcept>

#include "core/model/numbers.h"
#include "core/weather/location_list.h"
#include "core/weather/new_weather_file.h"
#include "core/weather/weather_file.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"

namespace solmon::ui {

TImportHourlyDlg::TImportHourlyDlg(ProjectState& s, QtPrompts& prompts, QWidget* parent)
    : QDialog(parent), s_(s), prompts_(prompts) {
  setWindowTitle("Import Hourly Weather");
  FilesLabel = new QLabel(this);
  FilesLabel->setWordWrap(true);
  TargetBox = new QComboBox(this);
  TargetBox->setObjectName("TargetBox");
  TargetBox->setEditable(true);
  // NoInsert keeps a typed new name out of the list; the name is read only through currentText.
  TargetBox->setInsertPolicy(QComboBox::NoInsert);
  NoteLabel = new QLabel(this);
  NoteLabel->setWordWrap(true);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FilesLabel);
  layout->addWidget(new QLabel("Weather file (in the weather directory):", this));
  layout->addWidget(TargetBox);
  layout->addWidget(NoteLabel);
  layout->addLayout(buttons);
  resize(Px(420), Px(200));
  // The note follows every keystroke, not only a pick from the list.
  connect(TargetBox, &QComboBox::editTextChanged, this, &TImportHourlyDlg::UpdateNote);
  connect(OKBtn, &QPushButton::clicked, this, &TImportHourlyDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TImportHourlyDlg::exec() {
  FormActivate();
  return QDialog::exec();
}

void TImportHourlyDlg::FormActivate() {
  QStringList names;
  for (const QString& f : HourlyFiles) names << QFileInfo(f).fileName();
  FilesLabel->setText(QString("Locations to import (%1): ").arg(HourlyFiles.size()) +
                      names.join(", "));
  // The typed text is saved before clear(), so a reopened dialog keeps the last target; the first
  // opening shows IMPORT.WEA.
  const QString keep = TargetBox->currentText();
  TargetBox->clear();
  for (const std::string& f : ListWeatherFiles(WeatherSearchDirs(s_)))
    TargetBox->addItem(QString::fromStdString(f));
  TargetBox->setEditText(keep.isEmpty() ? "IMPORT.WEA" : keep);
  UpdateNote();
}

std::string TImportHourlyDlg::TargetName() const {
  std::string name = TrimSpaces(TargetBox->currentText().toStdString());
  // "Denver" becomes "Denver.WEA" while "data.txt" stays as it is; an all-space entry gives an
  // empty name, which is left to WeatherFileNameProblem to judge.
  if (!name.empty() && std::filesystem::path(name).extension().empty()) name += ".WEA";
  return name;
}

void TImportHourlyDlg::UpdateNote() {
  const std::string name = TargetName();
  const std::string problem = WeatherFileNameProblem(name);
  if (!problem.empty()) {
    NoteLabel->setText(QString::fromStdString(problem));
    return;
  }
  // The error_code form keeps exists from throwing; an error counts as "does not exist", so the
  // new-file note is shown.
  std::error_code ec;
  // The shipped check comes first, so a shipped file gets the copy note even though it also
  // exists.
  if (IsShippedWeatherFile(s_, name))
    NoteLabel->setText("A shipped file: a copy of it in your weather folder gets the imported locations after "
                       "its own.");
  else if (std::filesystem::exists(WeatherFilePath(s_, name), ec))
    NoteLabel->setText("The file exists: the imported locations are added after its own.");
  else
    NoteLabel->setText("A new weather file is created in your weather folder.");
}

void TImportHourlyDlg::OKBtnClick() {
  const std::string name = TargetName();
  // Checked again because OK can be pressed while the note still shows a problem.
  if (const std::string problem = WeatherFileNameProblem(name); !problem.empty()) {
    prompts_.ShowMessageBox("Cannot use this name: " + problem + ".", 0, true);
    return;
  }
  std::vector<std::string> files;
  for (const QString& f : HourlyFiles) files.push_back(f.toStdString());
  try {
    // Imports go to the user's weather folder; a shipped file is copied there first.
    MakeWeatherFolder(s_);
    const std::string path =
        IsShippedWeatherFile(s_, name) ? CopyShippedWeatherFile(s_, name) : WeatherFilePath(s_, name);
    const HourlyImportResult r = ImportHourlyFiles(files, path, true, HourlyFormat::ByContent);
    // The result fields change only after the import returns, so a failure leaves the previous
    // import's values.
    TargetPath = path;
    Kept = r.kept;
    Imported = static_cast<int>(r.names.size());
    Corrections.clear();
    // r.notes is read by the position of each input file, in the order of HourlyFiles; files with
    // no note add no line.
    for (std::size_t i = 0; i < files.size(); ++i)
      if (!r.notes[i].empty())
        Corrections.push_back(QFileInfo(HourlyFiles[static_cast<int>(i)]).fileName().toStdString() + ": " +
                              r.notes[i]);
    if (!r.coordinatesProblem.empty())
      Corrections.push_back("The coordinates of the locations were not written: " + r.coordinatesProblem);
  } catch (const std::runtime_error& e) {
    // The dialog stays open after a failure so another name can be tried.
    prompts_.ShowMessageBox(std::string(e.what()) + "\n\nNothing was imported.", 0, true);
    return;
  }
  accept();
}

}  // namespace solmon::ui
