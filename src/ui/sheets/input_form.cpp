/*
 * An input sheet window. It has one row per sheet item, each with a caption label, a value field
 * or a choice box, and a unit label, all placed in a scrolling area. The SheetModel holds each
 * row's text, state and value. The controls report focus, typed text and choices to the form. The
 * form commits them to the model and then runs RefreshRows, which copies the model back into every
 * control. Keys and focus changes move through the rows in order. The destroying_ flag and Detach
 * keep controls from reaching the form while it is being taken down.
 */
#include "ui/sheets/input_form.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <cmath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "core/report/sheet_report.h"
#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/sheets/sheet_host.h"
#include "ui/sheets/monthly_dlg.h"
#include "ui/common/single_byte_qt.h"

namespace solmon::ui {

namespace {

// Row i occupies the band that ends at 25 × i design pixels, so row 1 starts at 0.
constexpr int kRowHeight = 25;

// Value fields and choice boxes with a thin flat border, as on a form.
constexpr const char* kFlatControls =
    "QLineEdit, QComboBox { border: 1px solid #8c8c8c; background: white; padding: 0px 3px; }"
    "QLineEdit:disabled, QComboBox:disabled { border-color: #c8c8c8; background: #f2f2f2; color: #a0a0a0; }"
    "QLineEdit:read-only { background: #fbfbfb; }";
// The window's client width, in design pixels; the rows take kAreaWidth of it.
constexpr int kClientWidth = 550;
constexpr int kAreaWidth = 530;  // the rows, inside the scroll box

void SetBackground(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
}

// Focus changes that move the focus within the program; a menu, a dialog or
// another application taking it leaves the field as it is.
bool CommitsOnFocusLoss(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: return true;
    default: return false;
  }
}

// F1, Up, Down and Enter in a field or choice box; true when handled.
bool SheetKey(TInputForm* form, int helpNo, QKeyEvent* e) {
  // Keys held with Ctrl or Alt are left to the control, and so are keys with no form.
  if (!form || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  switch (e->key()) {
    case Qt::Key_F1: form->ShowHelp(helpNo); return true;
    case Qt::Key_Down: form->MoveFocus(true); return true;
    case Qt::Key_Up: form->MoveFocus(false); return true;
    default: return false;
  }
}

// A key the main window's commands own (Ctrl+E, Ctrl+A, ...) is left to
// them, whatever the platform binds it to in an edit field.
bool LeaveToCommand(const TInputForm* form, QEvent* e) {
  if (!form || e->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(e);
  // Only combinations the host owns as commands are taken from the field.
  if (!form->Host().IsCommandShortcut(QKeySequence(key->keyCombination()))) return false;
  // Ignoring the override keeps the field from consuming the key, so the shortcut reaches the
  // command.
  e->ignore();
  return true;
}

bool IsSelectAll(QEvent* e) {
  return e->type() == QEvent::ShortcutOverride &&
         static_cast<QKeyEvent*>(e)->matches(QKeySequence::SelectAll);
}

}  // namespace

// ---- TMyEdit ------------------------------------------------------------

TMyEdit::TMyEdit(TInputForm* form, int itemNo, QWidget* parent)
    : QLineEdit(parent), ItemNo(itemNo), W(form->W()), form_(form) {
  setFont(SansSerifPixels(13));
}

SheetRow& TMyEdit::Info() const { return form_->Model().Row(ItemNo); }

// The result is false when the model rejects the text or swallows it.
bool TMyEdit::GetValue() { return form_->CommitField(this); }

bool TMyEdit::event(QEvent* e) {
  // Ctrl+A selects the field's text, as in any text field; elsewhere it is
  // Copy Window.
  if (IsSelectAll(e)) return QLineEdit::event(e);
  if (LeaveToCommand(form_, e)) return true;
  return QLineEdit::event(e);
}

void TMyEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (form_) form_->FieldFocused(ItemNo, true);
}

void TMyEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // The value is committed only when focus moves inside the program and the form is not being
  // destroyed.
  if (form_ && CommitsOnFocusLoss(e->reason()) && !form_->Destroying()) GetValue();
}

void TMyEdit::mousePressEvent(QMouseEvent* e) {
  const SheetRow& r = Info();
  // The location row is read-only: a click opens the location chooser instead. Focus is taken
  // first so the row is marked as focused.
  if (r.Kind == RowKind::Location) {
    setFocus(Qt::MouseFocusReason);
    form_->Host().ChooseLocation();
    selectAll();
    return;
  }
  // A monthly numeric field opens its monthly table instead of placing the caret.
  if (r.Kind == RowKind::Numeric && r.IsMonthly && isEnabled()) {
    setFocus(Qt::MouseFocusReason);
    form_->OpenMonthly(this);
    return;
  }
  QLineEdit::mousePressEvent(e);
}

void TMyEdit::keyPressEvent(QKeyEvent* e) {
  // Enter takes the value and goes on to the next row, as Down does.
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (form_ && enter && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // Moving the focus with the Tab reason makes this field's focus-out commit the value.
    form_->MoveFocus(true);
    return;
  }
  // Escape gives up a text that was rejected or not yet taken: the field
  // shows its stored value again.
  if (form_ && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    form_->DiscardTyped(this);
    selectAll();
    return;
  }
  // With no form, the help number is 0 and SheetKey declines the key.
  if (!SheetKey(form_, form_ ? Info().HelpNo : 0, e)) QLineEdit::keyPressEvent(e);
}

// ---- TToggle ------------------------------------------------------------

TToggle::TToggle(TInputForm* form, int itemNo, QWidget* parent)
    : QComboBox(parent), ItemNo(itemNo), W(form->W()), form_(form) {
  setEditable(false);
  setFocusPolicy(Qt::StrongFocus);
  setFont(SansSerifPixels(13));
  for (const std::string& item : ChoiceItems(Info().Code)) addItem(QString::fromStdString(item));
  // activated fires only on a user's choice, not on setCurrentIndex, so RefreshRows does not
  // commit anything back.
  connect(this, &QComboBox::activated, this, [this](int) { GetValue(); });
}

SheetRow& TToggle::Info() const { return form_->Model().Row(ItemNo); }

// The form hands the index to the model and refreshes every row.
void TToggle::GetValue() { form_->ChoiceChanged(ItemNo, currentIndex()); }

void TToggle::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  if (form_) form_->FieldFocused(ItemNo, false);
}

void TToggle::keyPressEvent(QKeyEvent* e) {
  if (!SheetKey(form_, form_ ? Info().HelpNo : 0, e)) QComboBox::keyPressEvent(e);
}

bool TToggle::event(QEvent* e) {
  if (LeaveToCommand(form_, e)) return true;
  return QComboBox::event(e);
}

void TToggle::wheelEvent(QWheelEvent* e) {
  // Scrolling over the sheet must not change a choice in passing: only a box
  // the user has clicked (that has the focus) takes the wheel.
  if (!hasFocus() && form_) {
    form_->ScrollWithWheel(e);
    return;
  }
  QComboBox::wheelEvent(e);
}

// ---- TUnitL, TCaptionLabel ------------------------------------------------

TUnitL::TUnitL(int unitNo, QWidget* parent)
    : QLabel(parent), UnitNo(unitNo), UnitText(UnitEntry(unitNo)) {
  setFont(SansSerifPoints(10));
  // Blue while the row is in use; a greyed row greys its unit too.
  QPalette p = palette();
  // Only the Active and Inactive groups turn blue; the Disabled group keeps its grey.
  p.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
  p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
  setPalette(p);
}

void TUnitL::ShowUnits(int unitSystem, bool zeroFacesNorth) {
  const QString name = QString::fromStdString(UnitText.Name(unitSystem));
  // The azimuth note is added only for the rows the model marks this way; other rows get no
  // tooltip.
  setText(zeroFacesNorth ? name + ", 0 = N" : name);
  setToolTip(zeroFacesNorth
                 ? "South of the equator an azimuth of 0 faces north, toward the equator; "
                   "east is negative, west positive."
                 : QString());
}

TCaptionLabel::TCaptionLabel(TInputForm* form, int tag, QWidget* parent)
    : QLabel(parent), Tag(tag), form_(form) {
  setAutoFillBackground(true);
  SetBackground(this, Qt::white);
  setFont(SansSerifPixels(14));
}

void TCaptionLabel::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  // The tag's sign tells HandleClick which control to focus: positive for a field, negative for a
  // choice box.
  form_->HandleClick(Tag);
}

// ---- TInputForm -----------------------------------------------------------

TInputForm::TInputForm(SheetHost& host, int w) : TGForm(host, w), host_(host) {
  // The model is built before any row, because each row reads its caption, kind and unit from it.
  model_ = std::make_unique<SheetModel>(host.State(), Tag());
  setWindowTitle(QString::fromStdString(model_->Title()));
  ScrollBox = new QScrollArea;
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setAutoFillBackground(true);
  SetBackground(ScrollBox, Qt::white);
  auto* area = new QWidget;
  area->setStyleSheet(kFlatControls);
  area->setAutoFillBackground(true);
  SetBackground(area, Qt::white);
  // Index 0 is left empty so that rows are addressed as 1 to NInfo, as in the model.
  rows_.resize(NInfo() + 1);
  for (int i = 1; i <= NInfo(); ++i) BuildRow(area, i);
  // The extra 2 keeps the last row's border inside the area.
  area->setFixedSize(Px(kAreaWidth), Px(kRowHeight * NInfo() + 2));
  ScrollBox->setWidget(area);
  setWidget(ScrollBox);
  // The constructor fills every control from the model once.
  RefreshRows();
}

TInputForm::~TInputForm() {
  // Once set, commits return true at once and no focus-out commits anything.
  destroying_ = true;
  // The controls outlive this part of the window by a moment: the focus may
  // still move while the frame takes them down.
  for (RowControls& c : rows_) {
    // Detach cuts each control off from the form so later focus events do not reach it.
    if (c.Edit) c.Edit->Detach();
    if (c.Toggle) c.Toggle->Detach();
  }
}

void TInputForm::BuildRow(QWidget* area, int i) {
  const SheetRow& r = model_->Row(i);
  RowControls& c = rows_[i];
  const int top = kRowHeight * i;
  // Choice rows get a negative tag, which sends caption clicks to the choice box.
  c.Caption = new TCaptionLabel(this, r.Kind == RowKind::Choice ? -i : i, area);
  c.Caption->setText(QString::fromStdString(r.Caption));
  c.Caption->setGeometry(Px(10), Px(top - 22), Px(300), Px(20));
  int left = 320, width = 100;
  // Row 1 of the system window is 80 further left and 180 wide.
  if (W() == kSystemWindow && i == 1) {
    left -= 80;
    width = 180;
  }
  // Every row gets an edit, including choice rows where it is hidden. This lets HandleClick and
  // RefreshRows reach it for any row.
  c.Edit = new TMyEdit(this, i, area);
  c.Edit->setGeometry(Px(left), Px(top - 25), Px(width), Px(23));
  if (r.Kind == RowKind::Location) c.Edit->setReadOnly(true);
  if (r.Kind == RowKind::Choice) {
    c.Edit->hide();
    c.Toggle = new TToggle(this, i, area);
    c.Toggle->setGeometry(Px(left), Px(top - 25), Px(width + 2), Px(23));
  }
  c.UnitL = new TUnitL(r.UnitNo, area);
  // To the right edge of the rows: room for an azimuth's note.
  c.UnitL->setGeometry(Px(left + width + 5), Px(top - 22), Px(kAreaWidth - left - width - 5),
                       Px(20));
}

void TInputForm::PlaceWindow() {
  const ProjectState& s = Host().State();
  const SheetRect& rect = s.Layout.Sheets[W()].Rect;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The height is converted to design pixels so it compares with the stored rect. 768 is used when
  // there is no primary screen.
  const int screenHeight =
      screen ? static_cast<int>(screen->availableGeometry().height() / ScreenScale()) : 768;
  // The loop always removes at least one row. It stops at one row, or when the window, with 125 of
  // frame, fits above the screen's bottom. Example: 12 rows gives 312 − 25 = 287. If the top is at
  // 100 on a 768 screen, 100 + 287 + 125 fits.
  int height = 26 * NInfo();
  do {
    height -= kRowHeight;
  } while (height > kRowHeight && rect.Top + height + 125 > screenHeight);
  int client = Px(height + 27);
  // A stored rect with a positive height overrides the computed one, minus the frame's margins.
  if (rect.Bottom > rect.Top) {
    const QMargins m = contentsMargins();
    client = Px(rect.Bottom - rect.Top) - m.top() - m.bottom();
  }
  // The flag stops resizeEvent from queuing a second snap for this resize.
  snapping_ = true;
  SetClientSize(Px(kClientWidth), SnappedClientHeight(client));
  move(Px(rect.Left), Px(rect.Top));
  snapping_ = false;
}

int TInputForm::SnappedClientHeight(int client) const {
  const QScrollBar* bar = ScrollBox ? ScrollBox->horizontalScrollBar() : nullptr;
  const int barHeight = bar && bar->isVisible() ? bar->height() : 0;
  const int row = Px(kRowHeight);
  // Example: a row of 25 device pixels, no scroll bar and a client of 260 gives 10 rows, 250, plus
  // 2: 252. At least one row is always kept.
  return std::max(row, (client - barHeight) / row * row) + 2 + barHeight;
}

void TInputForm::resizeEvent(QResizeEvent* e) {
  TGForm::resizeEvent(e);
  if (snapping_ || !ScrollBox) return;
  // The height snaps to whole rows once the resize is over.
  snapping_ = true;
  QTimer::singleShot(0, this, [this] {
    snapping_ = false;
    const int client = ClientSize().height();
    const int snapped = SnappedClientHeight(client);
    if (snapped == client) return;
    snapping_ = true;
    SetClientSize(ClientSize().width(), snapped);
    snapping_ = false;
  });
}

void TInputForm::RefreshRows() {
  const int units = model_->Units();
  for (int i = 1; i <= NInfo(); ++i) {
    const SheetRow& r = model_->Row(i);
    RowControls& c = rows_[i];
    if (r.Kind == RowKind::Choice) {
      // The blocker keeps the programmatic change from emitting signals while the model is copied
      // in.
      const QSignalBlocker block(c.Toggle);
      c.Toggle->setCurrentIndex(r.Selection);
      c.Toggle->setEnabled(r.ChoiceEnabled);
    } else {
      const QString text = FromSingleByte(r.Text);  // the location row holds a name
      // The text is set only when it differs, so a field whose text is unchanged keeps its caret
      // and selection.
      if (c.Edit->text() != text) c.Edit->setText(text);
      c.Edit->setReadOnly(r.Kind == RowKind::Location || (r.IsMonthly && r.EXNo > 0));
      c.Edit->setEnabled(r.EditEnabled);
    }
    c.Caption->setEnabled(r.Enabled());
    c.UnitL->setEnabled(r.Enabled());
    c.UnitL->ShowUnits(units, model_->ZeroFacesNorth(i));
    // The field shows the same tooltip as its unit label; for a choice row that field is hidden.
    c.Edit->setToolTip(c.UnitL->toolTip());
  }
}

void TInputForm::RefreshLocation() {
  model_->RefreshLocation();
  RefreshRows();
}

void TInputForm::Highlight(int row) {
  // Rows start at 1, so Highlight(0) clears every caption.
  for (int i = 1; i <= NInfo(); ++i)
    SetBackground(rows_[i].Caption, i == row ? QColor(Qt::yellow) : QColor(Qt::white));
}

void TInputForm::FieldFocused(int row, bool isEdit) {
  // The monthly dialog's caption and units are set only for fields; a choice box clears the active
  // edit.
  if (isEdit) {
    const SheetRow& r = model_->Row(row);
    TMonthlyDlg& monthly = Host().MonthlyDialog();
    monthly.SetCaption = QString::fromStdString(r.Caption);
    monthly.SetUnits = QString::fromStdString(r.UnitName(model_->Units()));
  }
  Host().SetActiveEdit(isEdit ? rows_[row].Edit : nullptr);
  Highlight(row);
}

CommitOutcome TInputForm::CommitText(TMyEdit* edit) {
  SheetModel& m = *model_;
  // The field's text is stored in the row before the model checks it, which uses the tick count.
  m.Row(edit->ItemNo).Text = edit->text().toStdString();
  return m.GetValue(edit->ItemNo, Host().TickCount());
}

bool TInputForm::CommitField(TMyEdit* edit) {
  // During destruction, every commit counts as accepted, so no message can appear.
  if (destroying_) return true;
  switch (CommitText(edit)) {
    case CommitOutcome::Rejected: {
      QtPrompts& prompts = Host().Prompts();
      // The text is selected and focus is pulled back to the field, so the user corrects the value
      // in place.
      edit->selectAll();
      prompts.Beep();
      prompts.ErrorDialog(QString::fromStdString(Host().State().ErrorMessage));
      edit->setFocus(Qt::OtherFocusReason);
      // The one-second rule counts from the moment the message is gone.
      model_->MarkRejected(edit->ItemNo, Host().TickCount());
      return false;
    }
    // A swallowed value is not accepted but shows no message.
    case CommitOutcome::Swallowed: return false;
    default: return true;
  }
}

bool TInputForm::CommitQuietly(TMyEdit* edit) {
  if (destroying_) return true;
  switch (CommitText(edit)) {
    // This is the same as CommitField without a message or a focus change; the rejection is still
    // marked.
    case CommitOutcome::Rejected: model_->MarkRejected(edit->ItemNo, Host().TickCount()); return false;
    case CommitOutcome::Swallowed: return false;
    default: return true;
  }
}

void TInputForm::DiscardTyped(TMyEdit* edit) {
  model_->DiscardTyped(edit->ItemNo);
  // The field shows the row's stored text again, and the other rows are refreshed too.
  edit->setText(QString::fromStdString(model_->Row(edit->ItemNo).Text));
  RefreshRows();
}

void TInputForm::ChoiceChanged(int row, int selection) {
  model_->ChoiceChanged(row, selection);
  RefreshRows();
}

TMyEdit* TInputForm::RejectedField() const {
  // Returns the first enabled numeric row with an error, or null when none has one.
  for (int i = 1; i <= NInfo(); ++i)
    if (const SheetRow& r = model_->Row(i);
        r.Kind == RowKind::Numeric && r.HasError && r.EditEnabled)
      return rows_[i].Edit;
  return nullptr;
}

void TInputForm::HandleClick(int tag) {
  if (tag > 0) {
    TMyEdit* e = rows_.at(tag).Edit;
    // Clicks on a disabled field or a hidden one (the field of a choice row) are ignored.
    if (!e->isEnabled() || e->isHidden()) return;
    e->setFocus(Qt::MouseFocusReason);
    e->deselect();
    // The caret goes to the end with nothing selected.
    e->end(false);
  } else if (tag < 0) {
    TToggle* t = rows_.at(-tag).Toggle;
    if (t && t->isEnabled()) t->setFocus(Qt::MouseFocusReason);
  }
}

QWidget* TInputForm::FocusControl(int row) const {
  const RowControls& c = rows_[row];
  return c.Toggle ? static_cast<QWidget*>(c.Toggle) : c.Edit;
}

void TInputForm::MoveFocus(bool forward) {
  const int n = NInfo();
  int current = 0;
  for (int i = 1; i <= n; ++i)
    if (FocusControl(i)->hasFocus()) current = i;
  for (int step = 1; step <= n; ++step) {
    int i = current + (forward ? step : -step);
    // This wraps the index into 1..n. Example: with n = 12, forward from 12 gives 13, which wraps
    // to 1.
    i = ((i - 1) % n + n) % n + 1;
    QWidget* w = FocusControl(i);
    // Disabled or hidden controls are skipped. After n steps without a match, focus stays where it
    // was.
    if (w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      // The focus stays where a rejected value took it back.
      if (focusWidget() != w) return;
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
      // The whole row, not just the caret, which is all the scroll area would show.
      const QRect at(w->mapTo(ScrollBox->widget(), QPoint(0, 0)), w->size());
      // The margins are half the control's size, plus 2 vertically, so the whole control comes
      // into view.
      ScrollBox->ensureVisible(at.center().x(), at.center().y(), at.width() / 2, at.height() / 2 + Px(2));
      return;
    }
  }
}

void TInputForm::ScrollWithWheel(QWheelEvent* e) {
  // The wheel event goes to the scroll area's viewport, which scrolls the rows.
  QCoreApplication::sendEvent(ScrollBox->viewport(), e);
  e->accept();
}

bool TInputForm::focusNextPrevChild(bool next) {
  // Tab and Backtab follow the row order, and the form claims the key.
  MoveFocus(next);
  return true;
}

void TInputForm::UnitsSwitched() {
  RefreshRows();
  update();
}

void TInputForm::FormActivate() {
  setCursor(Qt::ArrowCursor);
  // The choices are applied to the model before the rows are refreshed from it.
  model_->ApplyAllChoices();
  RefreshRows();
  // The character metrics a printout of the sheet is laid out with.
  const QFont font = rows_[1].Caption->font();
  ReportOutput& out = Host().Output();
  // The metrics are divided by the screen scale to give design pixels. Example: a pixel size of 28
  // at scale 2 gives a height of 14.
  out.ScreenFontHeight = static_cast<int>(std::lround(font.pixelSize() / ScreenScale()));
  out.ScreenGWidth = static_cast<int>(std::lround(QFontMetrics(font).horizontalAdvance('g') / ScreenScale()));
  TMyEdit* focused = nullptr;
  for (int i = 1; i <= NInfo(); ++i) {
    QWidget* w = FocusControl(i);
    if (w->hasFocus() || focusWidget() == w) {
      Highlight(i);
      // Only a field becomes the active edit; a focused choice box leaves it null.
      if (!rows_[i].Toggle) focused = rows_[i].Edit;
    }
  }
  Host().SetActiveEdit(focused);
}

void TInputForm::FormDeactivate() { Highlight(0); }

void TInputForm::OpenMonthly(TMyEdit* edit) {
  // A new table starts from the number the field shows, typed or not.
  const QString typed = edit->text();
  SheetRow& row = model_->Row(edit->ItemNo);
  const bool plain = !row.IsMonthly;
  // A row not yet monthly takes the field's text, so the table starts from it.
  if (plain) row.Text = typed.toStdString();
  TMonthlyDlg& dialog = Host().MonthlyDialog();
  const int result = dialog.Run(edit);
  RefreshRows();
  if (result == TMonthlyDlg::kOK) {
    edit->selectAll();
  } else if (result == TMonthlyDlg::kConstant) {
    // With kConstant, focus goes to the row the dialog names.
    rows_.at(dialog.FocusRow).Edit->setFocus(Qt::OtherFocusReason);
  } else if (plain) {
    // After Cancel on a plain row, the field shows its typed text again.
    edit->setText(typed);  // Cancel: the field as the user left it
  }
}

void TInputForm::ShowHelp(int helpNo) { Host().ShowHelpTopic(helpNo); }

ReportRenderer TInputForm::Renderer() const {
  // The caption is captured now. The renderer reads model_ through this, so it must not outlive
  // the form.
  return [this, caption = windowTitle().toStdString()](ReportOutput& out) {
    DisplaySheet(*model_, caption, out);
  };
}

std::string TInputForm::CopyText() const {
  // When there is nothing to copy, the result is an empty string.
  return ReportClipboardText(Host().Output(), Renderer()).value_or(std::string());
}

void TInputForm::Print(ReportCanvas& printerCanvas, PrintJobHooks& job) {
  PrintReport(Host().Output(), printerCanvas, job, Renderer());
}

void TInputForm::CopyWindow() {
  const std::string text = CopyText();
  // An empty text means nothing to copy, so the window beeps and leaves the clipboard unchanged.
  if (text.empty()) {
    Host().Prompts().Beep();
    return;
  }
  QGuiApplication::clipboard()->setText(FromSingleByte(text));
}

}  // namespace solmon::ui
