#pragma once
// The search row of "Select Weather Data": words of a location's name, which
// filter the list as they are typed, and a point ("latitude, longitude")
// that orders it by distance. The boxes steer the list with the arrow and
// page keys, so that typing, Down and Enter choose a location.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <optional>
#include <string>

#include "core/weather/location_search.h"

namespace solmon::ui {

class TLocationSearchBar : public QWidget {
  Q_OBJECT
 public:
  explicit TLocationSearchBar(QWidget* parent);

  // Empties both boxes without a Changed.
  void Clear();
  // The words box takes the focus.
  void FocusWords() { SearchBox->setFocus(); }
  // The typed words in the single-byte form of names.
  std::string Words() const;
  // The point in NearBox; nothing while it is empty or not such a pair.
  std::optional<GeoPoint> Near() const;
  // True when the typed text narrows or orders the list.
  bool Active() const;
  // Says what the near search made of the list just shown.
  void ShowNearNote(bool fileHasCoordinates);
  // The list the arrow and page keys of the boxes move in.
  void SteerList(QListWidget* list) { list_ = list; }

 signals:
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* SearchLabel;  // "Find:"
  QLineEdit* SearchBox;  // words of the name
  QLabel* NearLabel;     // "Near:"
  QLineEdit* NearBox;    // "latitude, longitude"
  QLabel* NearNote;      // what the near search does with the file shown

  QListWidget* list_ = nullptr;
};

}  // namespace solmon::ui
