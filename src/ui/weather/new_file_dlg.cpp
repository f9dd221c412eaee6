/*
 * Builds a new weather file from locations picked across the existing weather files. ListBox1
 * lists the files and ListBox2 the locations of the highlighted file; ListBox3 shows the
 * collection being built. Add appends each selected location to collection_ with its file and
 * 1-based position, and Remove deletes rows from ListBox3 and collection_ together. collection_
 * and ListBox3 must therefore stay in the same order, one entry per row. Picking a file makes it
 * the project's current weather file so its locations can be read; a successful OK saves the
 * collection, then puts back HoldWDFile and HoldCityNo.
 */
#include "ui/weather/new_file_dlg.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/weather/location_list.h"
#include "core/weather/weather_file.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/common/single_byte_qt.h"

namespace solmon::ui {

TCreateNewFile::TCreateNewFile(ProjectState& s, QtPrompts& prompts, QWidget* parent)
    : TWeatherFileListDialog(s, prompts, parent) {
  setWindowTitle("Create New Data File");
  Label2 = new QLabel("City Name", this);
  ListBox2 = new QListWidget(this);
  ListBox2->setObjectName("ListBox2");
  Label3 = new QLabel("Cites in New Data File", this);
  ListBox3 = new QListWidget(this);
  ListBox3->setObjectName("ListBox3");
  for (QListWidget* l : {ListBox2, ListBox3}) {
    l->setFont(FixedPitchFont());
    // Extended selection lets Shift and Ctrl pick several locations for one Add or Remove.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  }
  IncludeBtn = new QPushButton("Add", this);
  IncludeBtn->setObjectName("IncludeBtn");
  ExcludeBtn = new QPushButton("Remove", this);
  ExcludeBtn->setObjectName("ExcludeBtn");
  // Remove is enabled only once a row of the collection is selected.
  ExcludeBtn->setEnabled(false);

  auto* grid = new QGridLayout;
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Label2, 0, 1);
  grid->addWidget(Label3, 0, 3);
  grid->addWidget(ListBox1, 1, 0);
  grid->addWidget(ListBox2, 1, 1);
  auto* middle = new QVBoxLayout;
  middle->addStretch();
  middle->addWidget(IncludeBtn);
  middle->addWidget(ExcludeBtn);
  middle->addStretch();
  grid->addLayout(middle, 1, 2);
  grid->addWidget(ListBox3, 1, 3);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(3, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(NoFilesLabel);
  layout->addLayout(buttons);
  resize(Px(760), Px(380));

  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
  // Marking follows the selection, so the keyboard marks as the mouse does.
  connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
    // Clearing the other list's selection also emits that list's itemSelectionChanged; the empty
    // check keeps that signal from flipping the buttons back.
    if (!ListBox2->selectedItems().isEmpty()) ListBox2Click();
  });
  connect(ListBox3, &QListWidget::itemSelectionChanged, this, [this] {
    if (!ListBox3->selectedItems().isEmpty()) ListBox3Click();
  });
  connect(IncludeBtn, &QPushButton::clicked, this, &TCreateNewFile::IncludeBtnClick);
  connect(ExcludeBtn, &QPushButton::clicked, this, &TCreateNewFile::ExcludeBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &TCreateNewFile::OKBtnClick);
}

int TCreateNewFile::exec() {
  FormActivate();
  const int result = QDialog::exec();
  return result;
}

void TCreateNewFile::FormActivate() {
  // Cleared at each opening, so after a Cancel the caller finds it empty.
  SavedFile.clear();
  // LastIndex1 is updated only when the file list was filled; ListBox1Click compares against it to
  // tell a real change of file.
  if (FillWeatherFileList()) LastIndex1 = ListBox1->currentRow();
  SetupLocationList();
  // Saving needs only the collection, which may come from earlier openings.
  OKBtn->setEnabled(true);
}

void TCreateNewFile::SetupLocationList() {
  ListBox2->clear();
  // With no weather files listed the location list stays empty.
  if (files_.empty()) return;
  const std::vector<LocationRecord> records = ReadListedLocations();
  for (const LocationRecord& r : records) ListBox2->addItem(FromSingleByte(r.Name()));
  const int n = static_cast<int>(records.size());
  // An index that is out of range resets to 1: 0, a negative value, or one past the end after a
  // file change, such as 12 in a file of 8 locations.
  if (s_.LocationIndex <= 0 || s_.LocationIndex > n) s_.LocationIndex = 1;
  if (n > 0) {
    // NoUpdate moves the current row without selecting it, and clearSelection leaves nothing
    // marked, so Add does nothing until the user picks.
    ListBox2->setCurrentRow(s_.LocationIndex - 1, QItemSelectionModel::NoUpdate);
    ListBox2->clearSelection();
  }
}

void TCreateNewFile::ListBox1Click() {
  const int i = ListBox1->currentRow();
  if (i < 0) return;
  // Clicking the same file again keeps the location list and its selection.
  if (i != LastIndex1) {
    s_.WeatherFileName = HighlightedFile();
    SetupLocationList();
  }
  LastIndex1 = i;
}

void TCreateNewFile::ListBox2Click() {
  ListBox3->clearSelection();
  IncludeBtn->setEnabled(true);
  ExcludeBtn->setEnabled(false);
}

void TCreateNewFile::ListBox3Click() {
  ListBox2->clearSelection();
  IncludeBtn->setEnabled(false);
  ExcludeBtn->setEnabled(true);
}

void TCreateNewFile::IncludeBtnClick() {
  ListBox3->clearSelection();
  ExcludeBtn->setEnabled(false);
  const std::string file = HighlightedFile();
  if (file.empty()) return;
  for (int p = 0; p < ListBox2->count(); ++p) {
    QListWidgetItem* item = ListBox2->item(p);
    if (!item->isSelected()) continue;
    // p + 1 is the location's 1-based position in its file, so the second row is stored as 2.
    CollectedLocation c{file, p + 1, ToSingleByte(item->text())};
    ListBox3->addItem(FromSingleByte(c.Text()));
    collection_.push_back(c);
    // Deselecting each added row stops a second Add from adding it again; picking the row anew can
    // still add it twice.
    item->setSelected(false);
  }
}

void TCreateNewFile::ExcludeBtnClick() {
  // Going backwards keeps takeItem and erase from shifting rows not yet visited; row i of ListBox3
  // is entry i of collection_.
  for (int i = ListBox3->count() - 1; i >= 0; --i) {
    if (!ListBox3->item(i)->isSelected()) continue;
    delete ListBox3->takeItem(i);
    collection_.erase(collection_.begin() + i);
  }
  ExcludeBtn->setEnabled(false);
}

void TCreateNewFile::RestoreCurrentFile() {
  // The current location belongs to the file it was read from.
  s_.WeatherFileName = HoldWDFile;
  s_.LocationIndex = HoldCityNo;
}

void TCreateNewFile::OKBtnClick() {
  // The save dialog starts in the user's weather folder, where the new file
  // will be listed.
  try {
    MakeWeatherFolder(s_);
  } catch (const WeatherFileError&) {
    // The dialog then starts elsewhere; the save reports what fails.
  }
  const QString target = prompts_.ChooseSaveFile("Save New Weather Data File", "Weather file (*.wea)", "wea",
                                                 QString::fromStdString(s_.ProgramDir));
  // Cancelling the save dialog leaves this dialog open with the collection intact.
  if (target.isEmpty()) return;
  const std::string name = QFileInfo(target).fileName().toStdString();
  // Only the file-name part of the chosen path is checked.
  if (const std::string problem = WeatherFileNameProblem(name); !problem.empty()) {
    prompts_.ShowMessageBox("Cannot use this name: " + problem + ".", 0, true);
    return;
  }
  try {
    SaveNewWeatherFile(WeatherSearchDirs(s_), collection_, target.toStdString());
  } catch (const WeatherFileError& e) {
    prompts_.ShowMessageBox(e.what(), 0, true);
    return;
  }
  SavedFile = target;
  // The project's file and location are put back only after a successful save.
  RestoreCurrentFile();
  accept();
}

}  // namespace solmon::ui
