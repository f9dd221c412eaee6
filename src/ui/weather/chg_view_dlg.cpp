/*
 * Shows and edits the weather data of the project's current location: a city name, a latitude, a
 * degree-day base and a grid of months by weather columns. TWeatherGridModel is a thin table model
 * over ProjectState that takes its texts and cell edits from the grid functions of the weather
 * core, with row 0 and column 0 as headings; TWeatherGridDelegate paints those headings on two
 * lines and greys columns that take no edits. TChgViewDlg begins an edit session before it shows,
 * applies name and latitude on OK or Archive, and hands a cancel to the session otherwise. Copy,
 * paste, select-all and Delete work on the grid's selection through an event filter on the grid.
 */
#include "ui/weather/chg_view_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

#include "core/model/numbers.h"
#include "core/model/project_rules.h"
#include "core/model/units.h"
#include "core/report/multi_location_file.h"
#include "core/report/weather_table_report.h"
#include "core/weather/weather_file.h"
#include "core/weather/weather_grid.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/common/single_byte_qt.h"

namespace solmon::ui {

namespace {

constexpr int kHeadingRole = Qt::UserRole + 1;  // the second heading line

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A heading piece: text and whether it is a superscript.
struct Piece {
  QString text;
  bool super;
};

// Splits a heading at each caret: the one character after it becomes a superscript piece and the
// caret is dropped, while a caret at the very end stays plain text. Example: "m^2 day" gives "m",
// then "2" as a superscript, then " day".
std::vector<Piece> Pieces(const QString& text) {
  std::vector<Piece> out;
  QString run;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size()) {
      if (!run.isEmpty()) out.push_back({run, false});
      run.clear();
      out.push_back({QString(text[++i]), true});
    } else {
      run += text[i];
    }
  }
  if (!run.isEmpty()) out.push_back({run, false});
  return out;
}

// One heading line centred in `rect`, superscripts at size 6, 4 pixels higher.
void DrawHeading(QPainter* p, const QRect& rect, const QString& text) {
  QFont normal = p->font();
  normal.setBold(true);
  normal.setPointSize(8);
  QFont small = normal;
  small.setPointSize(6);
  const std::vector<Piece> pieces = Pieces(text);
  int width = 0;
  for (const Piece& piece : pieces)
    width += QFontMetrics(piece.super ? small : normal).horizontalAdvance(piece.text);
  // The pieces are centred as one run, their width measured in each piece's own font.
  int x = rect.left() + (rect.width() - width) / 2;
  // Centres the normal font's ascent in the rect, one pixel higher: a 19-pixel rect with ascent 13
  // puts the baseline at top + (19 + 13) / 2 - 1 = top + 15.
  const int baseline = rect.top() + (rect.height() + QFontMetrics(normal).ascent()) / 2 - 1;
  for (const Piece& piece : pieces) {
    p->setFont(piece.super ? small : normal);
    p->drawText(x, baseline - (piece.super ? Px(4) : 0), piece.text);
    // Advances by the width in the font just set, so a superscript moves x only by its small
    // width.
    x += p->fontMetrics().horizontalAdvance(piece.text);
  }
}

}  // namespace

// ---- TWeatherGridModel ------------------------------------------------------

TWeatherGridModel::TWeatherGridModel(ProjectState& s, QObject* parent)
    : QAbstractTableModel(parent), s_(s) {}

int TWeatherGridModel::rowCount(const QModelIndex& parent) const {
  // One heading row plus kGridMonths data rows; a valid parent asks for children, which a flat
  // table does not have.
  return parent.isValid() ? 0 : kGridMonths + 1;
}

int TWeatherGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumns + 1;
}

QVariant TWeatherGridModel::data(const QModelIndex& index, int role) const {
  const int r = index.row(), c = index.column();
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != kHeadingRole) return {};
  if (r == 0) return c == 0 ? QString() : Q(GridHeading(c, role == kHeadingRole ? 2 : 1, s_.UnitSystem));
  // Body cells have no second heading line.
  if (role == kHeadingRole) return {};
  if (c == 0) return Q(RecordLabel(r));
  return Q(GridCellText(s_, r, c));
}

bool TWeatherGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole) return false;
  // SetGridCell decides whether the column takes edits and whether the text is stored.
  const CellEdit e = SetGridCell(s_, index.row(), index.column(), value.toString().toStdString());
  // NotEditable and Ignored leave the view untouched; any other outcome redraws the whole grid.
  if (e == CellEdit::NotEditable || e == CellEdit::Ignored) return false;
  Refresh();  // a temperature moves its degree-days
  return true;
}

Qt::ItemFlags TWeatherGridModel::flags(const QModelIndex& index) const {
  // Headings are enabled but neither selectable nor editable, so selections, Copy and Delete only
  // ever cover body cells.
  if (index.row() == 0 || index.column() == 0) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (GridColumnEditable(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

void TWeatherGridModel::Refresh() {
  // The whole table is announced as changed, since one stored edit can move values in other
  // columns.
  emit dataChanged(index(0, 0), index(kGridMonths, kGridColumns));
}

// ---- TWeatherGridDelegate ---------------------------------------------------

void TWeatherGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const int r = index.row(), c = index.column();
  const QRect rect = option.rect;
  p->save();
  // Heading cells take the button colours; column 0 shows the row label left-aligned, four pixels
  // in.
  if (r == 0 || c == 0) {
    p->fillRect(rect, option.palette.button());
    p->setPen(option.palette.color(QPalette::ButtonText));
    if (r == 0) {
      const QRect top(rect.left(), rect.top(), rect.width(), rect.height() / 2);
      // The bottom half takes the remainder, so an odd height goes to the second line: 39 pixels
      // give 19 above and 20 below.
      const QRect bottom(rect.left(), rect.top() + rect.height() / 2, rect.width(),
                         rect.height() - rect.height() / 2);
      DrawHeading(p, top, index.data(Qt::DisplayRole).toString());
      DrawHeading(p, bottom, index.data(kHeadingRole).toString());
    } else {
      p->drawText(rect.adjusted(Px(4), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  index.data().toString());
    }
  } else {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(rect, selected ? option.palette.highlight() : option.palette.base());
    QColor pen = selected ? option.palette.color(QPalette::HighlightedText)
                          : option.palette.color(QPalette::Text);
    // Columns that take no edits are grey even when selected.
    if (!GridColumnEditable(c)) pen = Qt::gray;
    p->setPen(pen);
    p->drawText(rect.adjusted(0, 0, -Px(4), 0), Qt::AlignRight | Qt::AlignVCenter,
                index.data().toString());
  }
  p->restore();
}

// ---- TChgViewDlg --------------------------------------------------------------

TChgViewDlg::TChgViewDlg(ProjectState& s, QtPrompts& prompts, QWidget* parent)
    : QDialog(parent), s_(s), prompts_(prompts) {
  setWindowTitle("Change or View Weather Data");
  Label1 = new QLabel("City:", this);
  CityName = new QLineEdit(this);
  CityName->setObjectName("CityName");
  CityName->setMaxLength(static_cast<int>(kLocationNameMax));
  Label2 = new QLabel("Latitude:", this);
  Latitude = new QLineEdit(this);
  Label4 = new QLabel("\u00B0", this);
  Label3 = new QLabel("Deg-day base:", this);
  BaseTemp = new QLineEdit(this);
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  for (QLineEdit* e : {Latitude, BaseTemp}) e->setMaximumWidth(Px(70));

  GridModel = new TWeatherGridModel(s_, this);
  GridModel->setObjectName("GridModel");
  Grid = new QTableView(this);
  Grid->setObjectName("Grid");
  Grid->setModel(GridModel);
  // The delegate is parented to the grid and goes with it.
  Grid->setItemDelegate(new TWeatherGridDelegate(Grid));
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  // ContiguousSelection keeps the selection a single rectangle, which CopytoClip assumes when it
  // takes the bounding box of the selected cells.
  Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // No scroll bars: SizeGrid makes the view exactly as large as all its cells.
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Keys for the grid go through eventFilter first.
  Grid->installEventFilter(this);

  OKBtn = new QPushButton("OK", this);
  CancelBtn = new QPushButton("Cancel", this);
  Archive = new QPushButton("Archive", this);
  PasteBtn = new QPushButton("Paste", this);
  CopyBtn = new QPushButton("Copy", this);
  CopyBtn->setObjectName("CopyBtn");
  // With auto-default off, a focused button never becomes the default, so Enter outside the grid
  // always means OK.
  for (QPushButton* b : {OKBtn, CancelBtn, Archive, PasteBtn, CopyBtn}) b->setAutoDefault(false);
  OKBtn->setDefault(true);  // Enter in the city or latitude box

  auto* fields = new QHBoxLayout;
  fields->addWidget(Label1);
  fields->addWidget(CityName, 2);
  fields->addSpacing(Px(12));
  fields->addWidget(Label2);
  fields->addWidget(Latitude);
  fields->addWidget(Label4);
  fields->addSpacing(Px(12));
  fields->addWidget(Label3);
  fields->addWidget(BaseTemp);
  fields->addWidget(Label5);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CopyBtn);
  buttons->addWidget(PasteBtn);
  buttons->addStretch();
  buttons->addWidget(Archive);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(Grid);
  layout->addLayout(buttons);
  SizeGrid();

  connect(OKBtn, &QPushButton::clicked, this, &TChgViewDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TChgViewDlg::reject);
  connect(Archive, &QPushButton::clicked, this, &TChgViewDlg::ArchiveClick);
  connect(CopyBtn, &QPushButton::clicked, this, &TChgViewDlg::CopytoClip);
  connect(PasteBtn, &QPushButton::clicked, this, &TChgViewDlg::PasteClick);
  connect(BaseTemp, &QLineEdit::textEdited, this, &TChgViewDlg::BaseTempChange);
  connect(Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TChgViewDlg::UpdateButtons);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TChgViewDlg::UpdateButtons);
}

// Fixes every row height and column width and sizes the view to hold them plus both frames and one
// pixel; it must follow setModel, as the rows and columns exist only then.
void TChgViewDlg::SizeGrid() {
  Grid->setRowHeight(0, Px(38));
  for (int r = 1; r <= kGridMonths; ++r) Grid->setRowHeight(r, Px(20));
  Grid->setColumnWidth(0, Px(50));
  for (int c = 1; c <= kGridColumns; ++c) Grid->setColumnWidth(c, Px(75));
  const int frame = 2 * Grid->frameWidth();
  Grid->setFixedSize(Px(50) + kGridColumns * Px(75) + frame + 1,
                     Px(38) + kGridMonths * Px(20) + frame + 1);
}

int TChgViewDlg::exec() {
  // A session that fails to begin shows its message and the dialog never opens; reject() is not
  // run, so no cancel goes to a session that never started.
  if (!FormActivate()) return QDialog::Rejected;
  return QDialog::exec();
}

bool TChgViewDlg::FormActivate() {
  // AddNew and SourceFile must be set before exec, as Begin reads them here.
  if (const auto message = session_.Begin(s_, AddNew, SourceFile)) {
    prompts_.ShowMessageBox(*message, 0, true);
    return false;
  }
  // The degree-days as the grid computes them: a project saved by an older
  // program may hold them in the other unit system.
  RecomputeDegreeDays(s_);
  setWindowTitle(AddNew ? "Change or View Weather Data - new location " +
                              QString::number(s_.LocationIndex) + " of " +
                              QString::fromStdString(s_.WeatherFileName)
                        : "Change or View Weather Data");
  // Latitude is shown with two decimals and the base with one.
  Latitude->setText(Q(FormatValue(Real6ToDouble(s_.Location.Record.Latitude), {DecStyle::FixedDecimal, 2})));
  CityName->setText(FromSingleByte(s_.Location.Record.Name()));
  BaseTemp->setText(Q(FormatValue(Real6ToDouble(s_.Location.Record.DegDayBase), {DecStyle::FixedDecimal, 1})));
  Label5->setText(s_.UnitSystem == kSI ? "\u00B0C" : "\u00B0F");
  GridModel->Refresh();
  // The current cell starts at the first body cell, so Paste before any click lands at row 1,
  // column 1.
  Grid->setCurrentIndex(GridModel->index(1, 1));
  SizeGrid();
  UpdateButtons();
  return true;
}

void TChgViewDlg::UpdateButtons() {
  const QModelIndexList cells = Grid->selectionModel()->selectedIndexes();
  // Copy needs more than one selected cell; Ctrl+C checks this button, so a single cell is never
  // copied.
  CopyBtn->setEnabled(cells.size() > 1);
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  // Also run when the clipboard changes, so Paste follows what the clipboard holds.
  PasteBtn->setEnabled(clip && clip->hasText());
}

void TChgViewDlg::BaseTempChange() {
  // Each keystroke goes to the model at once; the grid is redrawn only when SetBaseTemperature
  // reports that it took the text.
  if (SetBaseTemperature(s_, BaseTemp->text().toStdString())) GridModel->Refresh();
}

bool TChgViewDlg::ApplyOk() {
  // The name goes in as single-byte text; a rejection beeps and selects the latitude text, with no
  // message.
  if (!session_.ApplyNameAndLatitude(s_, ToSingleByte(CityName->text()),
                                     Latitude->text().toStdString())) {
    prompts_.Beep();
    Latitude->setFocus();
    Latitude->selectAll();
    return false;
  }
  // The location row shows the location as edited (not in a run over all
  // locations, whose row names the file).
  if (!IsAllLocations(s_.LocationIndex)) s_.LocationName = s_.Location.Record.Name();
  return true;
}

void TChgViewDlg::OKBtnClick() {
  if (ApplyOk()) accept();
}

// Also reached through reject(), so Escape and the close box cancel the session too.
void TChgViewDlg::CancelBtnClick() { session_.Cancel(s_); }

void TChgViewDlg::reject() {
  CancelBtnClick();
  QDialog::reject();
}

void TChgViewDlg::ArchiveClick() {
  std::string path;
  try {
    // WeatherFilePath may throw; its message is shown and nothing is archived.
    path = WeatherFilePath(s_);
  } catch (const WeatherFileError& e) {
    prompts_.ShowMessageBox(e.what(), 0, true);
    return;
  }
  // A shipped weather file is never changed: the location goes into a copy
  // of it in the user's weather folder, which takes its place from then on.
  const bool shipped = IsShippedWeatherFile(s_, s_.WeatherFileName);
  const std::string question =
      shipped ? s_.WeatherFileName + " is a shipped weather file and is not changed. Save a copy of it with this "
                "location in your weather folder " + s_.ProgramDir + "?"
              : "You are about to permanently modify weather file " + path + ".  Continue?";
  // Any answer but OK leaves the dialog open with every edit in place.
  if (prompts_.ShowMessageBox(question, 2, true) != MessageButton::OK) return;
  // Name and latitude are applied only once the user has agreed and before any file is written; a
  // bad latitude stops here.
  if (!ApplyOk()) return;
  if (shipped) {
    try {
      // The copy comes before the archive, and a failed copy stops before the session writes
      // anything.
      CopyShippedWeatherFile(s_, s_.WeatherFileName);
    } catch (const WeatherFileError& e) {
      prompts_.ShowMessageBox(e.what(), 0, true);
      return;
    }
  }
  // A message from the session means the archive failed; the dialog stays open.
  if (const auto message = session_.Archive(s_)) {
    prompts_.ShowMessageBox(*message, 0, true);
    return;
  }
  accept();
}

void TChgViewDlg::CopytoClip() {
  const QModelIndexList cells = Grid->selectionModel()->selectedIndexes();
  if (cells.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The minima and maxima over the selected cells give their bounding rectangle: cells at (2, 3)
  // and (4, 1) give rows 2 to 4 and columns 1 to 3.
  GridRange g{kGridMonths, kGridColumns, 1, 1};
  for (const QModelIndex& i : cells) {
    g.top = std::min(g.top, i.row());
    g.bottom = std::max(g.bottom, i.row());
    g.left = std::min(g.left, i.column());
    g.right = std::max(g.right, i.column());
  }
  QApplication::clipboard()->setText(Q(GridCopyText(s_, g)));
  // The current cell moves to the top-left corner of the copied range.
  Grid->setCurrentIndex(GridModel->index(g.top, g.left));
  QApplication::restoreOverrideCursor();
}

void TChgViewDlg::PasteClick() {
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  if (!clip || !clip->hasText()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QModelIndex at = Grid->currentIndex();
  // Pasting starts at the current cell, or at row 1, column 1 when there is none.
  const PasteResult r = PasteIntoGrid(s_, clip->text().toStdString(), at.isValid() ? at.row() : 1,
                                      at.isValid() ? at.column() : 1);
  GridModel->Refresh();
  Grid->setFocus();
  QApplication::restoreOverrideCursor();
  // The message comes after the cursor is restored, so the box is not shown under a wait cursor.
  if (!r.ok) prompts_.ShowMessageBox(r.message, 0, true);
}

void TChgViewDlg::SelectAllCells() {
  // Only body cells are selected, never the headings.
  Grid->selectionModel()->select(
      QItemSelection(GridModel->index(1, 1), GridModel->index(kGridMonths, kGridColumns)),
      QItemSelectionModel::ClearAndSelect);
}

void TChgViewDlg::ClearSelectedCells() {
  bool any = false;
  for (const QModelIndex& i : Grid->selectionModel()->selectedIndexes())
    any = SetGridCell(s_, i.row(), i.column(), "") == CellEdit::Changed || any;
  // One redraw for all the cleared cells.
  if (any) GridModel->Refresh();
}

bool TChgViewDlg::eventFilter(QObject* watched, QEvent* event) {
  // Delete clears the selected cells, as typing an empty value would (a
  // cell being edited keeps its keys: they go to its editor).
  if (watched == Grid && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Only a bare Delete; Delete with a modifier goes on to the grid.
    if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
      ClearSelectedCells();
      return true;
    }
  }
  // Enter in the grid finishes a cell and goes down a row, as in a
  // spreadsheet; it does not close the dialog.
  if (watched == Grid && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      const QWidget* focus = QApplication::focusWidget();
      // A focus widget inside the viewport is a cell editor; then the current cell does not move,
      // yet the key is consumed either way so it never reaches OK as the default button.
      const bool editing = focus && Grid->viewport()->isAncestorOf(focus);
      if (!editing) {
        const QModelIndex at = Grid->currentIndex();
        const QModelIndex below = GridModel->index(at.row() + 1, at.column());
        if (below.isValid()) Grid->setCurrentIndex(below);
      }
      return true;
    }
  }
  // The dialog sees Ctrl+C, Ctrl+V and Ctrl+A before the grid does.
  if (watched == Grid &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->modifiers() & Qt::ControlModifier) {
      const int key = k->key();
      if (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_A) {
        // Accepting ShortcutOverride makes the key arrive here as a KeyPress instead of firing a
        // shortcut.
        if (event->type() == QEvent::ShortcutOverride) {
          event->accept();
          return true;
        }
        // Copy and Paste follow their buttons' enabled state, so the keys do no more than the
        // buttons would.
        if (key == Qt::Key_C && CopyBtn->isEnabled()) CopytoClip();
        if (key == Qt::Key_V && PasteBtn->isEnabled()) PasteClick();
        if (key == Qt::Key_A) SelectAllCells();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Printing leaves the dialog's controls alone and works only from the project state.
void TChgViewDlg::Print(ReportOutput& out) const { PrintWeatherTable(s_, out); }

}  // namespace solmon::ui
