// The weather dialogs: choosing a location, viewing and editing its data,
// adding a location, a new weather file, EPW import and the run over every
// location of a weather file.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "support/weather_fixtures.h"
#include "core/model/units.h"
#include "core/weather/location_coordinates.h"
#include "core/weather/weather_file.h"
#include "core/weather/weather_grid.h"
#include "ui/weather/chg_view_dlg.h"
#include "ui/weather/import_hourly_dlg.h"
#include "ui/weather/multicity_output_dlg.h"
#include "ui/weather/new_file_dlg.h"
#include "ui/weather/select_wea_dialog.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using solmon::testing::MakeRecord;
using testing::FindChild;
using testing::UiTest;

// The three locations of CO.WEA in file order: DENVER first (index 1, the project's location, its
// ambient temperature set through tAmb), ALAMOSA second, BOULDER third. Tests count on this order,
// e.g. picking BOULDER gives LocationIndex 3 although the City list shows it second.
std::vector<LocationRecord> Colorado() {
  return {MakeRecord("DENVER CO", 39.75, {.tAmb = 50}), MakeRecord("ALAMOSA CO", 37.45),
          MakeRecord("BOULDER CO", 40.0)};
}

// Ten locations, CITY 1 ST to CITY 10 ST, with latitude 30 + i and pressure 900 + i, so each
// record differs, e.g. CITY 10 ST has latitude 40 and hBar 910. Searching "city 1" matches CITY 1
// ST and CITY 10 ST.
std::vector<LocationRecord> Ten() {
  std::vector<LocationRecord> r;
  for (int i = 1; i <= 10; ++i)
    r.push_back(MakeRecord("CITY " + std::to_string(i) + " ST", 30 + i, {.hBar = 900.0 + i}));
  return r;
}

// The texts of a list in the order shown, so a whole list can be compared with one QStringList.
QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The controls of the weather dialogs that the tests drive, found by name.
struct FileListControls {
  // Each pointer is found by object name, so these strings must match the names the dialogs give
  // their widgets; the same three serve the location, file and new-file dialogs.
  explicit FileListControls(const QDialog& d)
      : ListBox1(FindChild<QListWidget>(d, "ListBox1")),
        NoFilesLabel(FindChild<QLabel>(d, "NoFilesLabel")),
        OKBtn(FindChild<QPushButton>(d, "OKBtn")) {}
  QListWidget* ListBox1;  // the weather files
  QLabel* NoFilesLabel;
  QPushButton* OKBtn;
};

// Adds what only the location dialog has: the location list, its two orders, the all-locations
// box, the search bar and the near-a-point box with its note.
struct SelectControls : FileListControls {
  explicit SelectControls(const TSelectWEADialog& d)
      : FileListControls(d),
        ListBox2(FindChild<QListWidget>(d, "ListBox2")),
        CityB(FindChild<QRadioButton>(d, "CityB")),
        StateB(FindChild<QRadioButton>(d, "StateB")),
        doAllBox(FindChild<QCheckBox>(d, "doAllBox")),
        SearchBar(FindChild<QWidget>(d, "SearchBar")),
        SearchBox(FindChild<QLineEdit>(d, "SearchBox")),
        NearBox(FindChild<QLineEdit>(d, "NearBox")),
        NearNote(FindChild<QLabel>(d, "NearNote")) {}
  QListWidget* ListBox2;  // the locations
  QRadioButton *CityB, *StateB;
  QCheckBox* doAllBox;
  QWidget* SearchBar;
  QLineEdit *SearchBox, *NearBox;
  QLabel* NearNote;
};

// ListBox2 shows the highlighted file's locations and ListBox3 collects picks from any file;
// Include and Exclude move items between them.
struct NewFileControls : FileListControls {
  explicit NewFileControls(const TCreateNewFile& d)
      : FileListControls(d),
        ListBox2(FindChild<QListWidget>(d, "ListBox2")),
        ListBox3(FindChild<QListWidget>(d, "ListBox3")),
        IncludeBtn(FindChild<QPushButton>(d, "IncludeBtn")),
        ExcludeBtn(FindChild<QPushButton>(d, "ExcludeBtn")) {}
  QListWidget* ListBox2;  // the locations of the highlighted file
  QListWidget* ListBox3;  // the collection
  QPushButton *IncludeBtn, *ExcludeBtn;
};

// Controls of the weather editor; GridModel is the model behind Grid, which tests edit directly
// instead of typing into cells.
struct ChangeControls {
  explicit ChangeControls(const TChgViewDlg& d)
      : CityName(FindChild<QLineEdit>(d, "CityName")),
        Label5(FindChild<QLabel>(d, "Label5")),
        Grid(FindChild<QTableView>(d, "Grid")),
        GridModel(FindChild<TWeatherGridModel>(d, "GridModel")),
        CopyBtn(FindChild<QPushButton>(d, "CopyBtn")) {}
  QLineEdit* CityName;
  QLabel* Label5;  // the temperature unit
  QTableView* Grid;
  TWeatherGridModel* GridModel;
  QPushButton* CopyBtn;
};

// Every test starts with the main window open on CO.WEA's first location, and with CO.WEA and
// TEN.WEA in the program folder, which serves as the weather folder.
class WeatherDialogsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Wea() puts the weather files in programDir, the folder the dialogs list.
    WriteWeatherFile(Wea("CO.WEA"), Colorado());
    // Alamosa's place is not known.
    WriteCoordinates(Wea("CO.WEA"), {{"DENVER CO", 39.75, -104.99}, {"BOULDER CO", 40.0, -105.27}});
    WriteWeatherFile(Wea("TEN.WEA"), Ten());
    ProjectState seed;
    solmon::testing::FillSampleProject(seed);
    seed.SheetKind = {0, 2, 1, 0};
    for (int w = 1; w <= 3; ++w) seed.Layout.Sheets[w].Rect = {short(20 * w), short(20 * w), 560, 400};
    seed.WeatherFileName = "CO.WEA";
    seed.LocationIndex = 1;
    // The project's current location is DENVER's record itself; LocationIndex counts from 1.
    SetCurrentLocation(seed, Colorado()[0]);
    // This overwrites the defaults project the base SetUp wrote, so StartApp opens on CO.WEA.
    WriteProject(seed, (programDir + kDefaultsFile).toStdString());
    StartApp();
  }
  // A full path in the program folder, as the core weather file functions take it.
  std::string Wea(const char* name) const { return (programDir + name).toStdString(); }
  // Sheet 1's first row, the location row.
  QString Row() { return Field(1, 1)->text(); }
};

// ---- Select Weather Data ------------------------------------------------------

TEST_F(WeatherDialogsTest, LocationsByStateAndTheChoiceReachesTheLocationRow) {
  // The dialog is driven without exec(): FormActivate fills it as an opening would, so the checks
  // run without a modal loop.
  TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
  const SelectControls c(d);
  d.FormActivate();
  EXPECT_EQ(Items(c.ListBox1), (QStringList{"CO.WEA", "TEN.WEA"}));
  EXPECT_EQ(Items(c.ListBox2), (QStringList{"ALAMOSA CO", "BOULDER CO", "DENVER CO"}));
  EXPECT_EQ(c.ListBox2->currentItem()->text(), "DENVER CO");  // the project's location

  // State order puts the state first: "DENVER CO" becomes "CO DENVER ".
  c.StateB->setChecked(true);
  EXPECT_EQ(Items(c.ListBox2), (QStringList{"CO ALAMOSA ", "CO BOULDER ", "CO DENVER "}));
  // The state-sorted texts do not match the location name: nothing is
  // highlighted, and OK keeps the dialog open.
  EXPECT_TRUE(c.ListBox2->selectedItems().isEmpty());
  // With no item highlighted OK does nothing, so result() stays at its default, Rejected.
  d.OKBtnClick();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(state.LocationName, "DENVER CO");

  // Row 1 in state order is BOULDER, the file's third record: LocationIndex becomes 3,
  // LocationName takes the shown text "CO BOULDER " and the record keeps its own name.
  c.ListBox2->setCurrentRow(1);
  d.OKBtnClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(state.LocationIndex, 3);
  EXPECT_EQ(state.LocationName, "CO BOULDER ");
  EXPECT_EQ(state.Location.Record.Name(), "BOULDER CO");
  EXPECT_TRUE(state.Modified);
  // Refreshes the location row from the state just changed.
  Main().ShowLocationRow();
  EXPECT_EQ(Row(), "CO BOULDER ");

  // Reopened with City sorting, the rearranged name highlights nothing.
  c.CityB->setChecked(true);
  // A second opening; "CO BOULDER " is not a City-order text, so nothing can match it.
  d.FormActivate();
  EXPECT_TRUE(c.ListBox2->selectedItems().isEmpty());
}

// Cancel after browsing other files puts back the file and index the dialog opened with.
TEST_F(WeatherDialogsTest, CancelRestoresFileAndLocationAsAtOpening) {
  // Set before opening, so the check at the end sees whether index 2 comes back.
  state.LocationIndex = 2;
  TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
  const SelectControls c(d);
  d.FormActivate();
  // Highlighting a file writes state.WeatherFileName at once, which is why reject() has to restore
  // it.
  c.ListBox1->setCurrentRow(1);
  EXPECT_EQ(state.WeatherFileName, "TEN.WEA");
  EXPECT_EQ(c.ListBox2->count(), 10);
  // Back and forth: the restore must use the value at opening, not the file browsed before last.
  c.ListBox1->setCurrentRow(0);
  c.ListBox1->setCurrentRow(1);
  d.reject();
  EXPECT_EQ(state.WeatherFileName, "CO.WEA");
  EXPECT_EQ(state.LocationIndex, 2);
}

TEST_F(WeatherDialogsTest, AllLocationsOfAFile) {
  // Beyond CO.WEA's three locations, so the opening resets it.
  state.LocationIndex = 80;
  TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
  const SelectControls c(d);
  d.FormActivate();
  EXPECT_EQ(state.LocationIndex, 1);  // outside the file
  c.ListBox1->setCurrentRow(1);
  // Case is ignored: "city 1" keeps CITY 1 ST and CITY 10 ST.
  QTest::keyClicks(c.SearchBox, "city 1");  // a search shows 2 of the 10
  EXPECT_EQ(c.ListBox2->count(), 2);
  // All-locations mode hides the list, its order buttons and the search, since no single location
  // is chosen.
  c.doAllBox->setChecked(true);
  EXPECT_TRUE(c.ListBox2->isHidden());
  EXPECT_TRUE(c.StateB->isHidden());
  EXPECT_TRUE(c.SearchBar->isHidden());
  const CurrentLocation before = state.Location;
  d.OKBtnClick();
  // A negative index marks all locations: -10 for the ten of TEN.WEA.
  EXPECT_EQ(state.LocationIndex, -10);
  EXPECT_EQ(state.WeatherFileName, "TEN.WEA");
  // The current location's data are kept for when one location is chosen again.
  EXPECT_EQ(state.Location, before);
  Main().ShowLocationRow();
  EXPECT_EQ(Row(), "All in TEN.WEA");
  c.doAllBox->setChecked(false);
}

// Typing filters the list as you type, in either order of the list, in the
// file shown; the keys steer the highlight and Enter takes the location the
// highlighted item stands for.
TEST_F(WeatherDialogsTest, TheSearchBoxFiltersAsYouTypeAndEnterPicksTheStation) {
  // Names stored single-byte with accented capitals; the list shows them as the Unicode letters.
  WriteWeatherFile(Wea("EU.WEA"), {MakeRecord("Z\xDCRICH CHE", 47.4), MakeRecord("M\xDCNCHEN DEU", 48.1),
                                   MakeRecord("MALM\xD6 SWE", 55.6)});
  // Run(SelectLocation) opens the dialog with exec(); this answer runs inside that modal loop and
  // ends it with Return.
  WhenModal([&] {
    TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
    const SelectControls c(d);
    QLineEdit* box = c.SearchBox;
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(c.ListBox2->currentItem()->text(), "DENVER CO");  // no search: the project's location
    // Every CO.WEA name contains an "o", so all three stay.
    QTest::keyClicks(box, "o");
    EXPECT_EQ(Items(c.ListBox2), (QStringList{"ALAMOSA CO", "BOULDER CO", "DENVER CO"}));
    EXPECT_EQ(c.ListBox2->currentRow(), 0);  // a search highlights its first location
    // Down in the search box moves the list's highlight, from row 0 to BOULDER, while typing goes
    // on in the box.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(c.ListBox2->currentItem()->text(), "BOULDER CO");
    // The box now holds "o DEN", which leaves only DENVER CO.
    QTest::keyClicks(box, " DEN");
    EXPECT_EQ(Items(c.ListBox2), (QStringList{"DENVER CO"}));
    box->clear();
    // No name contains "x"; Backspace empties the box and the whole list comes back.
    QTest::keyClicks(box, "x");
    EXPECT_EQ(c.ListBox2->count(), 0);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(c.ListBox2->count(), 3);

    // The text stays when another file is shown; accents are ignored.
    c.ListBox1->setCurrentRow(1);
    // "munch" finds MÜNCHEN: the accent on the stored letter is ignored.
    QTest::keyClicks(box, "munch");
    EXPECT_EQ(Items(c.ListBox2), (QStringList{"M\u00DCNCHEN DEU"}));
    // A lower-case ü finds the capital Ü: case and accent are both ignored.
    box->setText(QString::fromUtf8("z\u00FCr"));
    EXPECT_EQ(Items(c.ListBox2), (QStringList{"Z\u00DCRICH CHE"}));

    // Back to CO.WEA in state order: "bou" leaves "CO BOULDER ", and Return accepts it.
    c.ListBox1->setCurrentRow(0);
    c.StateB->setChecked(true);
    box->clear();
    QTest::keyClicks(box, "bou");
    EXPECT_EQ(Items(c.ListBox2), (QStringList{"CO BOULDER "}));
    QTest::keyClick(box, Qt::Key_Return);
  });
  Main().Run(Command::SelectLocation);
  EXPECT_EQ(state.WeatherFileName, "CO.WEA");
  EXPECT_EQ(state.LocationIndex, 3);  // BOULDER CO is the file's third location
  EXPECT_EQ(state.LocationName, "CO BOULDER ");
  EXPECT_EQ(state.Location.Record.Name(), "BOULDER CO");
  EXPECT_EQ(Row(), "CO BOULDER ");
  SelectControls(*Main().Dialog<TSelectWEADialog>()).CityB->setChecked(true);
}

// A latitude and a longitude order the list by distance, which each item
// shows; locations without coordinates are left out; the choice is the
// location, not the text with its distance.
TEST_F(WeatherDialogsTest, NearAPointTheListIsNearestFirstWithTheDistance) {
  TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
  const SelectControls c(d);
  d.FormActivate();
  QLineEdit* near = c.NearBox;
  // Latitude, longitude; each item shows the rounded distance in a six-wide field before its name,
  // and ALAMOSA, without coordinates, is left out.
  QTest::keyClicks(near, "40.1, -105.3");
  EXPECT_EQ(Items(c.ListBox2), (QStringList{"    11 km  BOULDER CO", "    47 km  DENVER CO"}));
  EXPECT_EQ(c.NearNote->text(), "nearest first, in km");
  EXPECT_EQ(c.ListBox2->currentRow(), 0);
  // The search applies on top of the distance order.
  QTest::keyClicks(c.SearchBox, "den");
  EXPECT_EQ(Items(c.ListBox2), (QStringList{"    47 km  DENVER CO"}));
  c.SearchBox->clear();
  // Hemisphere letters work as signs: 104.99W is -104.99, DENVER's own point, so 0 km.
  near->setText("39.75N 104.99W");
  EXPECT_EQ(Items(c.ListBox2), (QStringList{"     0 km  DENVER CO", "    37 km  BOULDER CO"}));
  c.StateB->setChecked(true);  // the other order of the list: the same distances
  EXPECT_EQ(Items(c.ListBox2), (QStringList{"     0 km  CO DENVER ", "    37 km  CO BOULDER "}));
  c.CityB->setChecked(true);

  near->setText("40.1");  // not yet a point: the whole list, and how to type one
  EXPECT_EQ(c.ListBox2->count(), 3);
  EXPECT_TRUE(c.NearNote->text().contains("north and east positive"));
  // CO.WEA and TEN.WEA are the only files here, so row 1 is TEN.WEA.
  c.ListBox1->setCurrentRow(1);  // TEN.WEA has no coordinates
  near->setText("40.1, -105.3");
  EXPECT_EQ(c.ListBox2->count(), 0);
  EXPECT_EQ(c.NearNote->text(), "no coordinates known in this file");
  d.OKBtnClick();  // nothing to choose: the dialog stays open
  EXPECT_NE(d.result(), QDialog::Accepted);

  // With "40.1, -105.3" in the box row 1 is DENVER (47 km after BOULDER's 11), so the choice gives
  // index 1 and the bare name without its distance.
  c.ListBox1->setCurrentRow(0);
  c.ListBox2->setCurrentRow(1);
  d.OKBtnClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(state.LocationIndex, 1);
  EXPECT_EQ(state.LocationName, "DENVER CO");
  // The next opening starts from the whole list.
  d.FormActivate();
  EXPECT_TRUE(near->text().isEmpty());
  EXPECT_EQ(Items(c.ListBox2), (QStringList{"ALAMOSA CO", "BOULDER CO", "DENVER CO"}));
}

// A collector at SYDNEY faces north at azimuth 0, whatever "(South=0)" its
// caption says: south of the equator the unit says so beside the field.
TEST_F(WeatherDialogsTest, SouthOfTheEquatorTheAzimuthRowsSayThatZeroFacesNorth) {
  // A negative latitude; files sort CO.WEA, SOUTH.WEA, TEN.WEA, so file row 1 is SOUTH.WEA.
  WriteWeatherFile(Wea("SOUTH.WEA"), {MakeRecord("SYDNEY AUS", -33.9)});
  // Picks a file row and a location row through the menu action, which opens the dialog modally.
  const auto choose = [this](int file, int location) {
    WhenModal([this, file, location] {
      TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
      const SelectControls c(d);
      c.ListBox1->setCurrentRow(file);
      c.ListBox2->setCurrentRow(location);
      d.OKBtnClick();
    });
    Main().Item(Command::SelectLocation)->trigger();
  };
  // The unit label beside a row of sheet 2.
  const auto unit = [this](int row) { return Sheet(2).Controls(row).UnitL; };
  // Kept to show that crossing the equator changes only the label, not the number.
  const QString azimuth = Sheet(2).Controls(6).Edit->text();
  choose(1, 0);
  ASSERT_EQ(state.LocationName, "SYDNEY AUS");
  EXPECT_EQ(unit(6)->text(), "degrees, 0 = N");  // "Collector azimuth (South=0)"
  EXPECT_FALSE(unit(6)->toolTip().isEmpty());
  // The longer unit text still fits inside its label.
  EXPECT_LE(unit(6)->fontMetrics().horizontalAdvance(unit(6)->text()),
            unit(6)->contentsRect().width());
  EXPECT_EQ(unit(5)->text(), "degrees");                  // the slope
  EXPECT_EQ(Sheet(2).Controls(6).Edit->text(), azimuth);  // the number stays as it is
  // Another collector kind, whose row 7 is the axis azimuth.
  Main().Run({Command::Collector, 4});
  EXPECT_EQ(unit(7)->text(), "degrees, 0 = N");  // "Axis azimuth (South=0)"

  // ALAMOSA is north of the equator: the plain unit and no tooltip come back.
  choose(0, 0);
  ASSERT_EQ(state.LocationName, "ALAMOSA CO");
  EXPECT_EQ(unit(7)->text(), "degrees");
  EXPECT_TRUE(unit(7)->toolTip().isEmpty());
}

TEST_F(WeatherDialogsTest, AWeatherDirectoryWithoutWeatherFilesSaysSo) {
  TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
  const SelectControls c(d);
  // The first opening reads the folder; the files are deleted afterwards.
  d.FormActivate();  // the files are there at the first opening
  QFile::remove(QString::fromStdString(Wea("CO.WEA")));
  QFile::remove(QString::fromStdString(Wea("TEN.WEA")));
  // The second opening reads the folder again and finds no files: the note shows and OK is
  // disabled.
  d.FormActivate();
  EXPECT_FALSE(c.NoFilesLabel->isHidden());
  EXPECT_TRUE(c.NoFilesLabel->text().startsWith("There are no weather files (*.WEA) in "));
  EXPECT_FALSE(c.OKBtn->isEnabled());
  EXPECT_EQ(c.ListBox2->count(), 0);
  // A search cannot bring back locations of the files that went.
  QTest::keyClicks(c.SearchBox, "co");  // nothing left of the files that went
  EXPECT_EQ(c.ListBox2->count(), 0);
}

TEST_F(WeatherDialogsTest, TheLocationRowAndTheMenuOpenTheDialog) {
  bool shown = false;
  // The answer records that the dialog is up and rejects it, so exec() returns and the test goes
  // on.
  WhenModal([&] {
    shown = Main().Dialog<TSelectWEADialog>()->isVisible();
    Main().Dialog<TSelectWEADialog>()->reject();
  });
  // A click on the location row opens the same dialog as the menu.
  QTest::mouseClick(Field(1, 1), Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Main().Item(Command::SelectLocation)->isEnabled());
  shown = false;
  WhenModal([&] {
    shown = Main().Dialog<TSelectWEADialog>()->isVisible();
    Main().Dialog<TSelectWEADialog>()->reject();
  });
  Main().Item(Command::SelectLocation)->trigger();
  EXPECT_TRUE(shown);
}

TEST_F(WeatherDialogsTest, NoWeatherDialogWhileAFieldHoldsARejectedValue) {
  // "abc" is not a number, so the field keeps a rejected value.
  Field(1, 3)->setText("abc");
  ASSERT_FALSE(Field(1, 3)->GetValue());
  bool shown = false;
  // Rejects whichever weather dialog did open, so a wrong opening ends and shows as shown = true.
  WhenModal([&] {
    for (QDialog* d : {static_cast<QDialog*>(Main().Dialog<TSelectWEADialog>()),
                       static_cast<QDialog*>(Main().Dialog<TChgViewDlg>())})
      if (d->isVisible()) {
        shown = true;
        d->reject();
      }
  });
  Main().Run(Command::SelectLocation);
  Main().Run(Command::ChangeData);
  // Lets the queued answer run; it finds neither dialog visible, and ModalGuard's pending count
  // drops back to zero.
  QApplication::processEvents();
  EXPECT_FALSE(shown);
}

// ---- Change or View Weather Data --------------------------------------------

TEST_F(WeatherDialogsTest, EditingClearingAndCancel) {
  TChgViewDlg& d = *Main().Dialog<TChgViewDlg>();
  const ChangeControls c(d);
  // A copy taken before editing, to show that cancel undoes every change.
  const ProjectState before = state;
  // False: the editor shows the current location instead of starting a new one.
  d.AddNew = false;
  ASSERT_TRUE(d.FormActivate());
  EXPECT_EQ(c.CityName->text(), "DENVER CO");
  // The project is in SI, so temperatures are shown in °C.
  EXPECT_EQ(c.Label5->text(), "\u00B0C");
  TWeatherGridModel& m = *c.GridModel;
  // Row 0 holds the headers and column 0 the months, so data start at (1, 1), January being row 1.
  EXPECT_EQ(m.index(0, 1).data().toString(), "Solar Rad.");
  EXPECT_EQ(m.index(1, 0).data().toString(), "Jan");
  // Column 6 is computed: it can be selected for copying but not edited.
  EXPECT_FALSE(m.flags(m.index(1, 6)) & Qt::ItemIsEditable);
  EXPECT_TRUE(m.flags(m.index(1, 6)) & Qt::ItemIsSelectable);
  EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsSelectable);

  const QString janDegreeDays = m.index(1, 6).data().toString();
  EXPECT_TRUE(m.setData(m.index(1, 2), "25", Qt::EditRole));
  // Editing January's temperature recomputes its column 6 at once.
  EXPECT_NE(m.index(1, 6).data().toString(), janDegreeDays);  // follows at once
  // An emptied cell stores -999 and is shown blank.
  EXPECT_TRUE(m.setData(m.index(2, 1), "", Qt::EditRole));
  EXPECT_EQ(GridValue(state, 2, 1), -999);
  EXPECT_EQ(m.index(2, 1).data().toString(), "");
  // Editing the computed column is refused.
  EXPECT_FALSE(m.setData(m.index(3, 6), "5", Qt::EditRole));

  // Cancel puts back both the location and its computed values.
  d.reject();
  EXPECT_EQ(state.Location, before.Location);
  EXPECT_EQ(state.Location.DegDays, before.Location.DegDays);
}

TEST_F(WeatherDialogsTest, EnterInTheCityBoxIsOkAndInTheGridGoesDown) {
  TChgViewDlg& d = *Main().Dialog<TChgViewDlg>();
  const ChangeControls c(d);
  d.AddNew = false;
  // Enter in the grid moves the current cell down a row and keeps the dialog open; Enter in the
  // name box accepts.
  WhenModal([&] {
    c.Grid->setFocus();
    c.Grid->setCurrentIndex(c.GridModel->index(1, 1));
    QTest::keyClick(c.Grid, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(c.Grid->currentIndex().row(), 2);
    c.CityName->setFocus();
    c.CityName->setText("DENVER WEST CO");
    QTest::keyClick(c.CityName, Qt::Key_Return);
  });
  Main().Item(Command::ChangeData)->trigger();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(state.Location.Record.Name(), "DENVER WEST CO");
}

TEST_F(WeatherDialogsTest, DeleteClearsTheSelectedCellsAndCtrlASelectsAll) {
  TChgViewDlg& d = *Main().Dialog<TChgViewDlg>();
  const ChangeControls c(d);
  d.AddNew = false;
  ASSERT_TRUE(d.FormActivate());
  d.show();
  // Rows 3 and 4, columns 1 to 6: 12 cells; row 5 is outside.
  c.Grid->selectionModel()->select(QItemSelection(c.GridModel->index(3, 1), c.GridModel->index(4, 6)),
                                   QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(c.Grid, Qt::Key_Delete);
  EXPECT_EQ(GridValue(state, 3, 1), -999);
  EXPECT_EQ(GridValue(state, 4, 5), -999);
  EXPECT_NE(GridValue(state, 5, 1), -999);
  EXPECT_TRUE(state.Modified);
  QTest::keyClick(c.Grid, Qt::Key_A, Qt::ControlModifier);
  // 12 months × 6 columns; the header row and month column are not selectable.
  EXPECT_EQ(c.Grid->selectionModel()->selectedIndexes().size(), 72);
  EXPECT_TRUE(c.CopyBtn->isEnabled());
  // Cancel undoes the Delete.
  d.reject();
  EXPECT_NE(GridValue(state, 3, 1), -999);
}

TEST_F(WeatherDialogsTest, PasteFromTheClipboardAndItsMessage) {
  TChgViewDlg& d = *Main().Dialog<TChgViewDlg>();
  const ChangeControls c(d);
  d.AddNew = false;
  ASSERT_TRUE(d.FormActivate());
  // Two rows of tab-separated values; pasting starts at the current cell.
  QApplication::clipboard()->setText("1\t2\t3\t4\t5\t6\t7\n11\t12\t13\t14\t15\t16\t17\n");
  // From (1, 1) the k-th value goes to column k: row 1 column 5 gets 5, row 2 column 1 gets 11.
  c.Grid->setCurrentIndex(c.GridModel->index(1, 1));
  d.PasteClick();
  EXPECT_EQ(GridValue(state, 1, 5), 5);
  EXPECT_EQ(GridValue(state, 2, 1), 11);
  EXPECT_TRUE(prompts.messages.empty());

  // From row 4 column 2: 30 into row 4, 31 into row 5, and "x" stops the paste at row 6, which the
  // message names; values already pasted stay.
  QApplication::clipboard()->setText("30\n31\nx\n");
  c.Grid->setCurrentIndex(c.GridModel->index(4, 2));
  d.PasteClick();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], "Unexpected character in row 6 column 2");
  EXPECT_EQ(GridValue(state, 5, 2), 31);

  // Copy puts the shown cells on the clipboard and keeps only the top-left cell.
  c.Grid->selectionModel()->select(QItemSelection(c.GridModel->index(1, 1), c.GridModel->index(2, 2)),
                                   QItemSelectionModel::ClearAndSelect);
  EXPECT_TRUE(c.CopyBtn->isEnabled());
  d.CopytoClip();
  // Rows end with CRLF and cells are tab-separated; column 2 is shown with one decimal.
  EXPECT_EQ(QApplication::clipboard()->text(), "1\t2.0\r\n11\t12.0");
  // The selection shrinks to its top-left cell.
  EXPECT_EQ(c.Grid->currentIndex(), c.GridModel->index(1, 1));
  d.reject();
}

TEST_F(WeatherDialogsTest, ArchiveInSIWritesEnglishValuesAfterTheQuestion) {
  ASSERT_EQ(state.UnitSystem, kSI);
  // January's temperature is now 20 °C in the grid.
  TChgViewDlg& d = testing::EditJanuaryTemperature(*app);
  prompts.answers = {MessageButton::Cancel};
  // Cancel on the question leaves the file as written in SetUp.
  d.ArchiveClick();
  EXPECT_EQ(prompts.messages.back(),
            "You are about to permanently modify weather file " + Wea("CO.WEA") + ".  Continue?");
  EXPECT_EQ(prompts.kinds.back(), 2);
  EXPECT_EQ(ReadLocation(Wea("CO.WEA"), 1), Colorado()[0]);

  prompts.answers = {MessageButton::OK};
  d.ArchiveClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The file holds English units: 20 °C is written as 68 °F.
  EXPECT_NEAR(Real6ToDouble(ReadLocation(Wea("CO.WEA"), 1).TAmb[1]), 68, 1e-9);
  EXPECT_EQ(GridValue(state, 1, 2), 20);  // the grid stays in SI
}

TEST_F(WeatherDialogsTest, AddNewDataAppendsLocationElevenThroughTheMenu) {
  // Adding goes through two dialogs: the file choice, then the editor. The inner answer is queued
  // only after the file dialog's OK, so it reaches the editor.
  WhenModal([&] {
    TSelectWEAFileDlg& files = *Main().Dialog<TSelectWEAFileDlg>();
    EXPECT_EQ(files.windowTitle(), "Select the Weather File");
    FileListControls(files).ListBox1->setCurrentRow(1);  // TEN.WEA
    files.OKBtnClick();
    WhenModal([&] {
      TChgViewDlg& d = *Main().Dialog<TChgViewDlg>();
      const ChangeControls c(d);
      EXPECT_TRUE(d.AddNew);
      // One past TEN.WEA's ten locations.
      EXPECT_EQ(state.LocationIndex, 11);
      c.CityName->setText("NEW TOWN ST");
      prompts.answers = {MessageButton::OK};
      d.ArchiveClick();
    });
  });
  Main().Item(Command::AddData)->trigger();
  ASSERT_EQ(CountLocations(Wea("TEN.WEA")), 11);
  EXPECT_EQ(ReadLocation(Wea("TEN.WEA"), 11).Name(), "NEW TOWN ST");
  EXPECT_EQ(state.WeatherFileName, "TEN.WEA");
  EXPECT_EQ(Row(), "NEW TOWN ST");
  // A copy of DENVER CO at its latitude: Denver's longitude, from CO.WEA.
  EXPECT_EQ(FindLongitude(ReadCoordinates(Wea("TEN.WEA")), ReadLocation(Wea("TEN.WEA"), 11)), -104.99);
}

// Cancelling the editor after choosing TEN.WEA puts the project back on CO.WEA's first location
// and writes nothing.
TEST_F(WeatherDialogsTest, AddModeCancelledLeavesTheLocationWithItsFile) {
  WhenModal([&] {
    FileListControls(*Main().Dialog<TSelectWEAFileDlg>()).ListBox1->setCurrentRow(1);
    Main().Dialog<TSelectWEAFileDlg>()->OKBtnClick();
    WhenModal([&] { Main().Dialog<TChgViewDlg>()->reject(); });
  });
  Main().Run(Command::AddData);
  EXPECT_EQ(state.WeatherFileName, "CO.WEA");
  EXPECT_EQ(state.LocationIndex, 1);
  EXPECT_EQ(CountLocations(Wea("TEN.WEA")), 10);
}

// ---- Create New Data File ---------------------------------------------------

TEST_F(WeatherDialogsTest, NewFileKeepsTheOrderOfCollecting) {
  TCreateNewFile& d = *Main().Dialog<TCreateNewFile>();
  const NewFileControls c(d);
  d.FormActivate();
  // In the sorted list row 2 is BOULDER and row 0 DENVER; TEN.WEA's row 9 follows.
  c.ListBox2->item(2)->setSelected(true);
  d.IncludeBtnClick();
  c.ListBox2->item(0)->setSelected(true);
  d.IncludeBtnClick();
  c.ListBox1->setCurrentRow(1);
  c.ListBox2->item(9)->setSelected(true);
  d.IncludeBtnClick();
  // Each collected item is "file\name", so equal names from two files stay apart.
  EXPECT_EQ(Items(c.ListBox3),
            (QStringList{"CO.WEA\\BOULDER CO", "CO.WEA\\DENVER CO", "TEN.WEA\\CITY 10 ST"}));

  // No scripted file name: the save dialog returns an empty name, taken as cancelled.
  d.OKBtnClick();  // the save dialog cancelled: nothing written, still open
  EXPECT_NE(d.result(), QDialog::Accepted);
  prompts.files = {Path("NEW.wea")};
  d.OKBtnClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Records are written in the order collected, not in file order: BOULDER, DENVER, CITY 10 ST.
  const auto records = ReadWeatherFile(Wea("NEW.wea"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], Colorado()[2]);
  EXPECT_EQ(records[1], Colorado()[0]);
  EXPECT_EQ(records[2], Ten()[9]);
  EXPECT_EQ(state.WeatherFileName, "CO.WEA");  // browsing did not move the location
  // The places CO.WEA knows come along.
  const std::vector<LocationCoordinates> places = ReadCoordinates(Wea("NEW.wea"));
  // Only BOULDER and DENVER have coordinates, so two entries, in collected order.
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].name, "BOULDER CO");
  EXPECT_EQ(places[1].longitude, -104.99);
}

TEST_F(WeatherDialogsTest, NewFileAddAndRemoveFollowTheKeyboard) {
  TCreateNewFile& d = *Main().Dialog<TCreateNewFile>();
  const NewFileControls c(d);
  d.show();
  d.FormActivate();
  // Key clicks reach the list only while the dialog is the active window.
  QApplication::setActiveWindow(&d);
  c.ListBox2->setFocus();
  // NoUpdate moves the current row without selecting, so the Down key alone makes the selection.
  c.ListBox2->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  QTest::keyClick(c.ListBox2, Qt::Key_Down);  // selects BOULDER... by the keyboard alone
  EXPECT_TRUE(c.IncludeBtn->isEnabled());
  EXPECT_FALSE(c.ExcludeBtn->isEnabled());
  c.IncludeBtn->click();
  ASSERT_EQ(c.ListBox3->count(), 1);
  c.ListBox3->setFocus();
  c.ListBox3->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  // Ctrl+Space selects in the collection; the buttons follow which list has a selection.
  QTest::keyClick(c.ListBox3, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(c.IncludeBtn->isEnabled());
  EXPECT_TRUE(c.ExcludeBtn->isEnabled());
  c.ExcludeBtn->click();
  EXPECT_EQ(c.ListBox3->count(), 0);
  d.reject();
}

// ---- Import Hourly Weather -----------------------------------------------------

TEST_F(WeatherDialogsTest, ImportEpwAddsToAnExistingFile) {
  const QString epw = QString(SOLMON_TEST_DATA) + "/USA_CA_Long.Beach.AP.722970_TMYx.2007-2021.epw";
  // The file the open-files dialog returns.
  prompts.fileLists = {{epw}};
  WhenModal([&] {
    // Imports into the existing TEN.WEA, so it holds 11 afterwards.
    FindChild<QComboBox>(*Main().Dialog<TImportHourlyDlg>(), "TargetBox")->setEditText("TEN.WEA");
    Main().Dialog<TImportHourlyDlg>()->OKBtnClick();
  });
  Main().Item(Command::ImportHourly)->trigger();
  EXPECT_EQ(CountLocations(Wea("TEN.WEA")), 11);
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back(),
            "1 locations were imported into " + Wea("TEN.WEA") + ", which now holds 11.");
}

// A TMY3 file is known by its content, whatever its name; what the import
// corrected is said in the message, and the coordinates go beside the file.
TEST_F(WeatherDialogsTest, ImportTakesTmy3FilesAndSaysWhatWasCorrected) {
  // Copied under a .csv name, so the import can only tell a TMY3 file by its content.
  const QString tmy3 = Path("bettles.csv");
  ASSERT_TRUE(QFile::copy(QString(SOLMON_TEST_DATA) + "/AK-Bettles_Field.tmy3", tmy3));
  prompts.fileLists = {{tmy3}};
  WhenModal([&] {
    EXPECT_EQ(Main().Dialog<TImportHourlyDlg>()->windowTitle(), "Import Hourly Weather");
    // A name without extension gets .WEA: the target becomes HOURLY.WEA.
    FindChild<QComboBox>(*Main().Dialog<TImportHourlyDlg>(), "TargetBox")->setEditText("HOURLY");
    Main().Dialog<TImportHourlyDlg>()->OKBtnClick();
  });
  EXPECT_EQ(Main().Item(Command::ImportHourly)->text(), "Import Hourly Weather...");
  Main().Item(Command::ImportHourly)->trigger();
  ASSERT_EQ(CountLocations(Wea("HOURLY.WEA")), 1);
  EXPECT_EQ(ReadLocation(Wea("HOURLY.WEA"), 1).Name(), "BETTLES FIELD AK");
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back(),
            "1 locations were imported into " + Wea("HOURLY.WEA") +
                ", which now holds 1.\n\nbettles.csv: the dew point lay above the dry bulb temperature in 212 "
                "hours (December 212); they were taken as saturated");
  const std::vector<LocationCoordinates> places = ReadCoordinates(Wea("HOURLY.WEA"));
  ASSERT_EQ(places.size(), 1u);
  // The longitude comes from the TMY3 file and is written beside HOURLY.WEA.
  EXPECT_EQ(places[0].longitude, -151.517);
}

// ---- Output from Multiple City Calculation -----------------------------------

TEST_F(WeatherDialogsTest, CalculateOverAllLocationsWritesTheFileAndSaysWhere) {
  state.WeatherFileName = "CO.WEA";
  // All three CO.WEA locations, so Calculate runs the all-locations output.
  state.LocationIndex = -3;
  const QString out = Path("cities.txt");
  WhenModal([&] {
    TMulticityOutputDlg& d = *Main().Dialog<TMulticityOutputDlg>();
    EXPECT_FALSE(FindChild<QGroupBox>(d, "SlopeGroupBox")->isHidden());
    EXPECT_TRUE(FindChild<QRadioButton>(d, "FixedSlopeRB")->text().startsWith("Fixed collector slope of "));
    FindChild<QLineEdit>(d, "FileNameBox")->setText(out);
    d.OKBtnClick();
  });
  Main().Run(Command::Calculate);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  // Four line ends, each CRLF, with ALAMOSA among the lines.
  EXPECT_EQ(text.count("\r\n"), 4);
  EXPECT_TRUE(text.contains("ALAMOSA CO"));
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_NE(prompts.messages.back().find(out.toStdString()), std::string::npos)
      << prompts.messages.back();
  // The run leaves the all-locations choice in place.
  EXPECT_EQ(state.LocationIndex, -3);

  // Cancel writes nothing.
  f.close();
  QFile::remove(out);
  // Cancel writes no output file.
  WhenModal([&] { Main().Dialog<TMulticityOutputDlg>()->reject(); });
  Main().Run(Command::Calculate);
  EXPECT_FALSE(QFile::exists(out));
}

TEST_F(WeatherDialogsTest, ABareOutputNameGoesBesideTheProject) {
  state.WeatherFileName = "CO.WEA";
  state.LocationIndex = -3;
  // Kept to show the run neither writes into nor changes the working folder.
  const QString started = QDir::currentPath();
  WhenModal([&] {
    FindChild<QLineEdit>(*Main().Dialog<TMulticityOutputDlg>(), "FileNameBox")->setText("bare-output.txt");
    Main().Dialog<TMulticityOutputDlg>()->OKBtnClick();
  });
  Main().Run(Command::Calculate);
  // The bare name resolves in the project's folder, programDir.
  EXPECT_TRUE(QFile::exists(Path("bare-output.txt")));
  EXPECT_FALSE(QFile::exists(started + "/bare-output.txt"));
  EXPECT_EQ(QDir::currentPath(), started);
}

// Bytes after the last whole record are said among the calculation
// messages, as solmon-cli says them, and every whole record is run.
TEST_F(WeatherDialogsTest, CalculateOverAllLocationsSaysTrailingBytes) {
  {
    // Appends 90 bytes after the last whole record of CO.WEA.
    std::ofstream cut(Wea("CO.WEA"), std::ios::binary | std::ios::app);
    cut << std::string(90, 'x');
  }
  state.WeatherFileName = "CO.WEA";
  state.LocationIndex = -3;
  const QString out = Path("cities.txt");
  WhenModal([&] {
    FindChild<QLineEdit>(*Main().Dialog<TMulticityOutputDlg>(), "FileNameBox")->setText(out);
    Main().Dialog<TMulticityOutputDlg>()->OKBtnClick();
  });
  Main().Run(Command::Calculate);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Still four line ends: every whole record ran.
  EXPECT_EQ(f.readAll().count("\r\n"), 4);
  // The same note text solmon-cli uses, built for 90 trailing bytes.
  const std::string note = TrailingBytesNote(Wea("CO.WEA"), 90);
  EXPECT_TRUE(std::any_of(prompts.messages.begin(), prompts.messages.end(),
                          [&](const std::string& m) { return m.find(note) != std::string::npos; }));
}

// With SOLMON_SCREENSHOTS=DIR the dialogs are saved there as pictures.
TEST_F(WeatherDialogsTest, Screenshots) {
  const char* dir = std::getenv("SOLMON_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "set SOLMON_SCREENSHOTS=DIR to save the dialogs as pictures";
  // Shows the widget and lets it lay itself out before grabbing it into a PNG named after the
  // dialog.
  const auto save = [&](QWidget* w, const char* name) {
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString(dir) + "/" + name + ".png"));
    w->hide();
  };
  TSelectWEADialog* select = Main().Dialog<TSelectWEADialog>();
  select->FormActivate();
  SelectControls(*select).StateB->setChecked(true);
  save(select, "select_weather_data");
  SelectControls(*select).NearBox->setText("40.1, -105.3");
  save(select, "select_weather_data_near");
  select->reject();
  TChgViewDlg* change = Main().Dialog<TChgViewDlg>();
  change->AddNew = false;
  ASSERT_TRUE(change->FormActivate());
  TWeatherGridModel* grid = ChangeControls(*change).GridModel;
  // A blank cell, so the picture shows how an empty value looks.
  grid->setData(grid->index(3, 1), "", Qt::EditRole);
  save(change, "change_or_view");
  change->reject();
  TCreateNewFile* newFile = Main().Dialog<TCreateNewFile>();
  newFile->FormActivate();
  // One included location, so the collection list is not empty in the picture.
  NewFileControls(*newFile).ListBox2->item(1)->setSelected(true);
  newFile->IncludeBtnClick();
  save(newFile, "create_new_data_file");
  Main().Dialog<TMulticityOutputDlg>()->FormActivate();
  save(Main().Dialog<TMulticityOutputDlg>(), "multicity_output");
  save(Main().Dialog<TSelectWEAFileDlg>(), "select_the_weather_file");
  Main().Dialog<TImportHourlyDlg>()->FormActivate();
  save(Main().Dialog<TImportHourlyDlg>(), "import_hourly");
}

}  // namespace
}  // namespace solmon::ui
