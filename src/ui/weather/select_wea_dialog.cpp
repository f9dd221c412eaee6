/*
 * Builds two dialogs over the shared weather-file list: one picks a weather file and one location
 * in it (or all its locations), the other picks a file only. In the first, moving to another file
 * in ListBox1 rereads that file's locations into listed_ and rebuilds search_. After that, every
 * change of the search bar or of the sort order redraws ListBox2 from those two through
 * ShowLocations. Each list item carries its location number and its bare name as item data, so OK
 * reads the choice from the data and not from the shown text, which may start with a distance. OK
 * writes the choice into the project state and accepts; Cancel goes through the base class, which
 * restores the file and location held at opening.
 */
#include "ui/weather/select_wea_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/weather/location_coordinates.h"
#include "core/weather/weather_file.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/common/single_byte_qt.h"

namespace solmon::ui {

namespace {

// The location number within the file, which OKBtnClick reads back and hands to LoadLocation.
constexpr int kLocationRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;  // the text of the list, without a distance

// The number is rounded to whole kilometres and padded to at least six characters, so the names
// line up in the fixed-pitch font; for example 42.4 gives "    42 km  ".
QString DistanceText(double km) { return QString::asprintf("%6.0f km  ", km); }

// The stretch pushes OK and Cancel to the right edge; both dialogs use this row.
QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace

// ---- TSelectWEADialog -----------------------------------------------------

TSelectWEADialog::TSelectWEADialog(ProjectState& s, QtPrompts& prompts, QWidget* parent)
    : TWeatherFileListDialog(s, prompts, parent) {
  setWindowTitle("Select Weather Data");
  Label2 = new QLabel("Sort by: ", this);
  CityB = new QRadioButton("City", this);
  CityB->setObjectName("CityB");
  StateB = new QRadioButton("State", this);
  StateB->setObjectName("StateB");
  // The list starts sorted by city, and this also decides the order that SetupLocationList reads
  // at the first opening.
  CityB->setChecked(true);
  ListBox2 = new QListWidget(this);
  ListBox2->setObjectName("ListBox2");
  ListBox2->setFont(FixedPitchFont());
  // One line each: the list of a thousand locations is laid out at once on every key.
  ListBox2->setUniformItemSizes(true);
  SearchBar = new TLocationSearchBar(this);
  SearchBar->setObjectName("SearchBar");
  SearchBar->SteerList(ListBox2);
  doAllBox = new QCheckBox("Do calculations for all locations in the weather file", this);
  doAllBox->setObjectName("doAllBox");

  auto* grid = new QGridLayout;
  grid->addWidget(Label1, 0, 0);
  auto* sortRow = new QHBoxLayout;
  sortRow->addWidget(Label2);
  sortRow->addWidget(CityB);
  sortRow->addWidget(StateB);
  sortRow->addStretch();
  grid->addLayout(sortRow, 0, 1);
  grid->addWidget(ListBox1, 1, 0, 2, 1);
  grid->addWidget(SearchBar, 1, 1);
  grid->addWidget(ListBox2, 2, 1);
  grid->setColumnStretch(1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(NoFilesLabel);
  layout->addWidget(doAllBox);
  layout->addLayout(ButtonRow(OKBtn, CancelBtn));
  resize(Px(640), Px(440));

  // FillWeatherFileList blocks ListBox1's signals while it refills, so this fires only when the
  // user moves; LastIndex1 then skips a repeat of the same row.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
  connect(SearchBar, &TLocationSearchBar::Changed, this, &TSelectWEADialog::ShowLocations);
  // Switching an exclusive pair fires toggled twice, once off and once on; reacting only to on
  // rereads the file once per switch.
  connect(CityB, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetupLocationList();
  });
  connect(StateB, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetupLocationList();
  });
  connect(doAllBox, &QCheckBox::toggled, this, [this] { doAllBoxClick(); });
  // A double-click on a location takes it exactly as OK would.
  connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { OKBtnClick(); });
  connect(OKBtn, &QPushButton::clicked, this, &TSelectWEADialog::OKBtnClick);
}

int TSelectWEADialog::exec() {
  FormActivate();
  return QDialog::exec();
}

void TSelectWEADialog::FormActivate() {
  // Each opening starts from the whole list, ready for typing.
  SearchBar->Clear();
  SearchBar->FocusWords();
  // LastIndex1 takes the row the fill set, so a later click on that same file does not read it
  // again; without files it keeps its old value.
  if (FillWeatherFileList()) LastIndex1 = ListBox1->currentRow();
  SetupLocationList();  // without files: no list and nothing to search
  // The check box keeps its state between openings, so the visibility of the location controls is
  // set to match it again here.
  doAllBoxClick();
}

void TSelectWEADialog::SetupLocationList() {
  // Both are cleared first, so that without files ShowLocations finds no search and leaves the
  // list empty.
  listed_.clear();
  search_.reset();
  if (!files_.empty()) {
    const std::vector<LocationRecord> records = ReadListedLocations();
    listed_ = BuildLocationList(records, StateB->isChecked());
    search_.emplace(ListedPlaces(listed_, SearchPlaces(records, ReadCoordinates(WeatherFilePath(s_)))));
    // The stored index is passed through ClampLocationIndex with the count of records just read,
    // since it may have been set for another file.
    s_.LocationIndex =
        static_cast<std::int16_t>(ClampLocationIndex(s_.LocationIndex, static_cast<int>(records.size())));
  }
  ShowLocations();
}

void TSelectWEADialog::ShowLocations() {
  // Painting is held off while the list is rebuilt, so the items are not drawn one insertion at a
  // time.
  ListBox2->setUpdatesEnabled(false);
  ListBox2->clear();
  std::vector<LocationListItem> shown;
  // Without a search object, which is the case when there are no files, there are no hits and the
  // list stays empty.
  const std::vector<SearchHit> hits = search_ ? search_->Find(SearchBar->Words(), SearchBar->Near())
                                              : std::vector<SearchHit>{};
  for (const SearchHit& hit : hits) {
    // hit.index indexes listed_; the location number that OK uses is item.number.
    const LocationListItem& item = listed_[static_cast<std::size_t>(hit.index)];
    const QString name = FromSingleByte(item.text);
    // The text starts with the distance only when the hit has one; kNameRole always keeps the name
    // without it.
    auto* it = new QListWidgetItem(hit.km ? DistanceText(*hit.km) + name : name, ListBox2);
    it->setData(kLocationRole, item.number);
    it->setData(kNameRole, name);
    // shown matches ListBox2 row for row, so a position found in shown is the same row in the
    // widget.
    shown.push_back(item);
  }
  ListBox2->setUpdatesEnabled(true);
  // After a search the best match, which Enter then takes; else the
  // project's location where it is listed by the same text.
  const int row = SearchBar->Active() ? (shown.empty() ? -1 : 0) : FindLocationItem(shown, s_.LocationName);
  ListBox2->setCurrentRow(row);
  // With nothing selected, OK beeps instead of taking an item left over from before.
  if (row < 0) ListBox2->clearSelection();
  SearchBar->ShowNearNote(search_ && search_->AnyCoordinates());
}

void TSelectWEADialog::ListBox1Click() {
  const int i = ListBox1->currentRow();
  // The row is -1 while the list is empty.
  if (i < 0) return;
  if (i != LastIndex1) {
    // The project's file changes at once; Cancel puts back the file held at opening.
    s_.WeatherFileName = HighlightedFile();
    SetupLocationList();
  }
  LastIndex1 = i;
}

void TSelectWEADialog::doAllBoxClick() {
  // While all locations are chosen, the list, the sort choice and the search bar are hidden.
  const bool one = !doAllBox->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(ListBox2), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(CityB), static_cast<QWidget*>(StateB), static_cast<QWidget*>(SearchBar)})
    w->setVisible(one);
}

void TSelectWEADialog::OKBtnClick() {
  const std::string file = HighlightedFile();
  // The name is empty when no file is highlighted, and OK then does nothing.
  if (file.empty()) return;
  if (doAllBox->isChecked()) {
    s_.WeatherFileName = file;
    // Every location of the file, whatever a search shows.
    s_.LocationIndex = static_cast<std::int16_t>(-static_cast<int>(listed_.size()));
    s_.LocationName = "All in " + file;
  } else {
    QListWidgetItem* item = ListBox2->currentItem();
    // An item can be current without being selected after ShowLocations clears the selection.
    if (!item || !item->isSelected()) {
      prompts_.Beep();
      return;
    }
    const int n = item->data(kLocationRole).toInt();
    try {
      // If the read fails, the message is shown and the dialog stays open, and LocationIndex and
      // LocationName are left unset.
      LoadLocation(s_, n);
    } catch (const WeatherFileError& e) {
      prompts_.ShowMessageBox(e.what(), 0, true);
      return;
    }
    s_.LocationIndex = static_cast<std::int16_t>(n);
    // The name is converted to single-byte before it is cut to kLocationNameMax, so the limit
    // counts bytes in the file's encoding.
    s_.LocationName = ToSingleByte(item->data(kNameRole).toString()).substr(0, kLocationNameMax);
  }
  // A new location is a change of the project, and old results no longer fit.
  s_.MarkModified();
  s_.InvalidateResults();
  accept();
}

// ---- TSelectWEAFileDlg ----------------------------------------------------

TSelectWEAFileDlg::TSelectWEAFileDlg(ProjectState& s, QtPrompts& prompts, QWidget* parent)
    : TWeatherFileListDialog(s, prompts, parent) {
  setWindowTitle("Select the Weather File");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ListBox1);
  layout->addWidget(NoFilesLabel);
  layout->addLayout(ButtonRow(OKBtn, CancelBtn));
  resize(Px(260), Px(300));
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { OKBtnClick(); });
  connect(OKBtn, &QPushButton::clicked, this, &TSelectWEAFileDlg::OKBtnClick);
}

int TSelectWEAFileDlg::exec() {
  FormActivate();
  return QDialog::exec();
}

// No location list is needed here; when there are no files the fill leaves OK disabled.
void TSelectWEAFileDlg::FormActivate() { FillWeatherFileList(); }

void TSelectWEAFileDlg::OKBtnClick() {
  const std::string file = HighlightedFile();
  if (file.empty()) return;
  // Only the file changes; LocationIndex keeps the value held at opening.
  s_.WeatherFileName = file;
  accept();
}

}  // namespace solmon::ui
