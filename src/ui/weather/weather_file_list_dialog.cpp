/*
 * Holds what the weather dialogs share: the file list, the project state and the prompts they
 * write into, and the values that Cancel restores. FillWeatherFileList has to run at each opening
 * before any file is read. It records the held file and location, and it fills files_, which
 * HighlightedFile and the derived dialogs index by ListBox1's row. Cancel, Escape and closing the
 * window all pass through reject, which puts the held values back.
 */
#include "ui/weather/weather_file_list_dialog.h"

#include <QFontDatabase>

#include "core/weather/location_list.h"
#include "core/weather/weather_file.h"
#include "ui/common/qt_prompts.h"

namespace solmon::ui {

QFont FixedPitchFont() {
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

TWeatherFileListDialog::TWeatherFileListDialog(ProjectState& s, QtPrompts& prompts,
                                               QWidget* parent)
    : QDialog(parent), s_(s), prompts_(prompts) {
  Label1 = new QLabel("Filename", this);
  ListBox1 = new QListWidget(this);
  ListBox1->setFont(FixedPitchFont());
  ListBox1->setObjectName("ListBox1");
  NoFilesLabel = new QLabel(this);
  NoFilesLabel->setObjectName("NoFilesLabel");
  NoFilesLabel->setWordWrap(true);
  NoFilesLabel->hide();
  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  connect(CancelBtn, &QPushButton::clicked, this, &TWeatherFileListDialog::reject);
}

bool TWeatherFileListDialog::FillWeatherFileList() {
  // The values are held before this method or a derived dialog changes either of them.
  HoldCityNo = s_.LocationIndex;
  HoldWDFile = s_.WeatherFileName;
  // Row changes during the clear and the refill would otherwise reach a derived dialog's click
  // handler and make it read files in the middle of the fill.
  const QSignalBlocker block(ListBox1);
  ListBox1->clear();
  // The user's weather files and the shipped ones, each name once.
  const std::vector<std::string> dirs = WeatherSearchDirs(s_);
  files_ = ListWeatherFiles(dirs);
  for (const std::string& f : files_) ListBox1->addItem(QString::fromStdString(f));
  const bool any = !files_.empty();
  NoFilesLabel->setVisible(!any);
  QStringList folders;
  // An empty directory entry is shown as "."; with two directories the first of which is empty,
  // the text reads ". or " followed by the second.
  for (const std::string& d : dirs) folders << QString::fromStdString(d.empty() ? "." : d);
  NoFilesLabel->setText("There are no weather files (*.WEA) in " + folders.join(" or ") + ".");
  OKBtn->setEnabled(any);
  if (!any) return false;
  const int i = WeatherFileListIndex(files_, s_.WeatherFileName);
  // When the project's file is not in the list, the project takes the listed file, so what is read
  // next is a file that exists.
  if (files_[i] != s_.WeatherFileName) s_.WeatherFileName = files_[i];
  ListBox1->setCurrentRow(i);
  return true;
}

std::string TWeatherFileListDialog::HighlightedFile() const {
  const int i = ListBox1->currentRow();
  // A row of -1, or any row outside files_, gives an empty name.
  return i >= 0 && i < static_cast<int>(files_.size()) ? files_[i] : std::string();
}

std::vector<LocationRecord> TWeatherFileListDialog::ReadListedLocations() {
  std::string problem;
  std::vector<LocationRecord> records = ReadLocationsForListing(WeatherFilePath(s_), problem);
  if (!problem.empty()) prompts_.ShowMessageBox(problem, 0, true);
  return records;
}

void TWeatherFileListDialog::CancelBtnClick() {
  s_.LocationIndex = HoldCityNo;
  s_.WeatherFileName = HoldWDFile;
}

void TWeatherFileListDialog::reject() {
  // The held values are restored before the dialog closes, so the caller of exec already sees
  // them.
  CancelBtnClick();
  QDialog::reject();
}

}  // namespace solmon::ui
