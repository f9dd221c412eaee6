#pragma once
// "Select Weather Data": a weather file and one location in it, or all its
// locations for a multi-location run. "Select the Weather File": a file only,
// before a location is added to it.

#include <QCheckBox>
#include <QRadioButton>
#include <optional>

#include "core/weather/location_list.h"
#include "core/weather/location_search.h"
#include "ui/weather/location_search_bar.h"
#include "ui/weather/weather_file_list_dialog.h"

namespace solmon::ui {

class TSelectWEADialog : public TWeatherFileListDialog {
  Q_OBJECT
 public:
  TSelectWEADialog(ProjectState& s, QtPrompts& prompts, QWidget* parent);

  int LastIndex1 = -1;

  // Fills the lists from the directory and the file, then runs the dialog.
  int exec() override;
  void FormActivate();
  // Reads the highlighted file's locations in the order chosen, then shows them.
  void SetupLocationList();
  // ListBox2 anew from the list and the search: the locations the search
  // finds, in the list's order or nearest first (with the distance). The
  // current location is highlighted when shown, else, after a search, the
  // first location found.
  void ShowLocations();
  void ListBox1Click();
  void doAllBoxClick();
  // Takes the choice and closes; stays open without a highlighted location
  // or when the location cannot be read.
  void OKBtnClick();

 private:
  QLabel* Label2;  // "Sort by: "
  QRadioButton* CityB;
  QRadioButton* StateB;
  // The locations shown (those the search finds); each item carries its
  // location number and its name as listed (by city or by state).
  QListWidget* ListBox2;
  TLocationSearchBar* SearchBar;  // filters ListBox2 by name, orders it by distance
  QCheckBox* doAllBox;
  std::vector<LocationListItem> listed_;  // every location of the file, in list order
  std::optional<LocationSearch> search_;  // over listed_, with the file's coordinates
};

class TSelectWEAFileDlg : public TWeatherFileListDialog {
  Q_OBJECT
 public:
  TSelectWEAFileDlg(ProjectState& s, QtPrompts& prompts, QWidget* parent);
  int exec() override;
  void FormActivate();
  void OKBtnClick();
};

}  // namespace solmon::ui
