/*
 * Builds the two-row search bar and turns what is typed in its boxes into the inputs of a location
 * search. Both boxes emit Changed on every edit. Words, Near and Active give the list's owner the
 * parsed text to filter or order by, and ShowNearNote explains the near result once the list has
 * been refilled. Up, Down, PageUp and PageDown pressed in either box go to the list set by
 * SteerList, so the highlight moves while the typing continues.
 */
#include "ui/weather/location_search_bar.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>

#include "ui/common/single_byte_qt.h"

namespace solmon::ui {

TLocationSearchBar::TLocationSearchBar(QWidget* parent) : QWidget(parent) {
  SearchLabel = new QLabel("&Find:", this);
  SearchBox = new QLineEdit(this);
  SearchBox->setObjectName("SearchBox");
  SearchBox->setPlaceholderText("words of the name");
  SearchBox->setToolTip("Shows the locations whose name contains every word typed; case and accents do not matter.");
  NearLabel = new QLabel("&Near:", this);
  NearBox = new QLineEdit(this);
  NearBox->setObjectName("NearBox");
  NearBox->setPlaceholderText("latitude, longitude");
  NearBox->setToolTip("A latitude and a longitude in degrees, north and east positive (39.74, -104.99), or with "
                      "letters (39.74N 104.99W): the locations whose coordinates are known, nearest first, with "
                      "their distance in km.");
  // Wide enough for a long sample pair plus four line heights of extra room, part of which the
  // clear button takes.
  NearBox->setMinimumWidth(NearBox->fontMetrics().horizontalAdvance("-33.95, -151.183") + 4 * NearBox->fontMetrics().height());
  NearNote = new QLabel(this);
  NearNote->setObjectName("NearNote");
  SearchLabel->setBuddy(SearchBox);
  NearLabel->setBuddy(NearBox);
  for (QLineEdit* box : {SearchBox, NearBox}) {
    box->setClearButtonEnabled(true);
    // The filter sees the arrow and page keys before the line edit handles them.
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &TLocationSearchBar::Changed);
  }
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(SearchLabel, 0, 0);
  grid->addWidget(SearchBox, 0, 1, 1, 2);
  grid->addWidget(NearLabel, 1, 0);
  grid->addWidget(NearBox, 1, 1);
  grid->addWidget(NearNote, 1, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 3);
}

void TLocationSearchBar::Clear() {
  for (QLineEdit* box : {SearchBox, NearBox}) {
    // The blocker stops textChanged, and so Changed, while the box is emptied; it lifts at the end
    // of each pass.
    const QSignalBlocker block(box);
    box->clear();
  }
  NearNote->clear();
}

std::string TLocationSearchBar::Words() const { return ToSingleByte(SearchBox->text()); }

std::optional<GeoPoint> TLocationSearchBar::Near() const { return ParseGeoPoint(NearBox->text().toStdString()); }

bool TLocationSearchBar::Active() const {
  // Spaces alone do not count: the bar is active only when SearchWords finds a word or the near
  // box parses.
  return !SearchWords(Words()).empty() || Near().has_value();
}

void TLocationSearchBar::ShowNearNote(bool fileHasCoordinates) {
  // The cases in order: empty box, no note; text that is not a pair, an example; a pair but a file
  // without coordinates; otherwise the ordering note.
  if (NearBox->text().trimmed().isEmpty())
    NearNote->clear();
  else if (!Near())
    NearNote->setText("such as 39.74, -104.99 (north and east positive)");
  else if (!fileHasCoordinates)
    NearNote->setText("no coordinates known in this file");
  else
    NearNote->setText("nearest first, in km");
}

bool TLocationSearchBar::eventFilter(QObject* watched, QEvent* event) {
  // Without a steered list, or for any other event, the boxes handle their keys as usual.
  if (event->type() != QEvent::KeyPress || !list_) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown)
    return QWidget::eventFilter(watched, event);
  // The list's own key handling moves the highlight; the focus stays here.
  QKeyEvent copy(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(list_, &copy);
  return true;
}

}  // namespace solmon::ui
