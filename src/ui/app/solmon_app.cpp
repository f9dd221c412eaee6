/*
 * The main window's constructor ties the project state, prompts and paths together. It builds the
 * menus from the table, creates the dialogs and a hidden plot window, and watches the workspace
 * and each menu through eventFilter. Child windows sit in ChildWindows by window number: sheets at
 * 1 to 3, two report windows made on demand, and the plot window from the start. Before any child
 * is deleted, ForgetChild clears the active edit, sheet and child, and the monthly dialog's edit,
 * whenever they point into it. The caption follows the project each time the event loop is about
 * to wait.
 */
#include "ui/app/solmon_app.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <algorithm>
#include <cmath>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "ui/common/qt_prompts.h"
#include "ui/common/screen_scale.h"
#include "ui/plot/plot_form.h"
#include "ui/print/print_host.h"
#include "ui/report/output_form.h"
#include "ui/sheets/input_form.h"
#include "ui/sheets/monthly_dlg.h"

namespace solmon::ui {

namespace {

std::uint32_t SystemTickCount() {
  // The timer starts on the first call, so ticks count milliseconds from then; the 32-bit cast
  // wraps after about 49.7 days.
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<std::uint32_t>(timer.elapsed());
}

}  // namespace

TSOLMONApp::TSOLMONApp(ProjectState& state, QtPrompts& prompts, const AppPaths& paths)
    : s_(state), prompts_(prompts), paths_(paths), menus_(BuildMenuTable()) {
  TickSource = SystemTickCount;
  setWindowTitle("Solmon");
  prompts_.SetParent(this);
  s_.SetWindows(this);
  // Weather files: the user's first, then the shipped ones.
  s_.ProgramDir = paths_.weather.toStdString();
  s_.ShippedWeatherDir = paths_.shipped.toStdString();
  DefaultFileName = paths_.DefaultsToOpen();
  FileName = DefaultFileName;
  mdi_ = new QMdiArea(this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  mdi_->installEventFilter(this);  // its resizes keep the windows in view
  connect(mdi_, &QMdiArea::subWindowActivated, this,
          [this](QMdiSubWindow* w) { ChildActivated(qobject_cast<TGForm*>(w)); });
  // Whatever changed the project (a field, a dialog, a plot), the caption
  // shows it once the event has been handled.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [this] { UpdateTitle(); });
  // Menus that commit first call CommitActiveEdit; when it returns false, the menu's items stay as
  // they were.
  menus_.Build(menuBar(), this, [this] { return CommitActiveEdit(); });
  // Each menu's key presses pass through eventFilter, which is how F1 on a highlighted item is
  // seen.
  for (QMenu* m : menus_.Menus()) m->installEventFilter(this);
  LoadRecentList();
  RebuildFileMenu();
  MonthlyDlg = new TMonthlyDlg(this, prompts_);
  CreateWeatherDialogs();
  CreatePrintDialog();
  auto* plots = new TPlotForm(*this);
  ChildWindows[kPlotWindow] = plots;
  mdi_->addSubWindow(plots);
  plots->Hide();
}

TSOLMONApp::~TSOLMONApp() {
  // Slots are numbered from 1; the spare element lets a window number index the array directly.
  for (int w = 1; w <= kChildWindowSlots; ++w) {
    TGForm* form = ChildWindows[w];
    if (!form) continue;
    if (auto* sheet = qobject_cast<TInputForm*>(form)) sheet->BeginDestroy();
    ForgetChild(form);
    delete form;
  }
  s_.SetWindows(nullptr);
}

bool TSOLMONApp::eventFilter(QObject* watched, QEvent* event) {
  // The workspace got its size (the main window was shown) or a new one.
  if (watched == mdi_ && event->type() == QEvent::Resize) KeepChildrenInView();
  // F1 on a menu item shows the item's help topic.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      if (QAction* a = menu->activeAction(); a && a->property("HelpContext").isValid()) {
        ShowHelpTopic(a->property("HelpContext").toInt());
        // Returning true consumes the F1, so the menu does not handle it as well.
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TSOLMONApp::closeEvent(QCloseEvent* event) {
  // Once exiting_ is set, the window closes without asking again.
  if (exiting_) {
    event->accept();
    return;
  }
  // The close box asks like Exit does, so that no change is lost unasked.
  if (!ReadyToExit()) {
    event->ignore();
    return;
  }
  event->accept();
  QApplication::quit();
}

// ---- child windows ------------------------------------------------------

TInputForm* TSOLMONApp::Sheet(int w) const {
  return w >= 1 && w <= 3 ? qobject_cast<TInputForm*>(ChildWindows[w]) : nullptr;
}

TOutputForm* TSOLMONApp::Report(int w) const {
  return w == kThermalWindow || w == kEconomicWindow ? qobject_cast<TOutputForm*>(ChildWindows[w])
                                                     : nullptr;
}

TOutputForm* TSOLMONApp::EnsureReport(int w) {
  // A missing report is created at 550 by 330 design pixels scaled by Px, placed and left hidden;
  // later calls return the same window.
  if (TOutputForm* existing = Report(w)) return existing;
  auto* form = new TOutputForm(*this, w);
  ChildWindows[w] = form;
  mdi_->addSubWindow(form);
  form->SetClientSize(Px(550), Px(330));
  form->move(ReportPlace(w, form->size()));
  form->Hide();
  return form;
}

QPoint TSOLMONApp::ReportPlace(int w, const QSize& size) const {
  // Beside the sheets when the main window has room for a column of reports,
  // else side by side below the system sheet's usual place.
  int right = 0;
  for (int sheet = 1; sheet <= 3; ++sheet)
    if (const TInputForm* f = Sheet(sheet); f && !f->isHidden())
      right = std::max(right, f->geometry().right() + 1);
  const int gap = Px(10);
  // Example at scale 1: visible sheets reaching x 599 give right 600. With a 550-wide report and a
  // 1200-wide viewport, 600 + 10 + 550 = 1160 fits, so the thermal report goes to (610, 0) and the
  // economic one below it. Otherwise the thermal report falls back to (0, 445) and the economic
  // one to (560, 445), both scaled.
  if (right > 0 && right + gap + size.width() <= mdi_->viewport()->width())
    return {right + gap, w == kThermalWindow ? 0 : size.height() + gap};
  return {Px(w == kThermalWindow ? 0 : 560), Px(445)};
}

TPlotForm* TSOLMONApp::PlotForm() const { return qobject_cast<TPlotForm*>(ChildWindows[kPlotWindow]); }

TGForm* TSOLMONApp::ActiveChildForm() const {
  return qobject_cast<TGForm*>(mdi_->activeSubWindow());
}

void TSOLMONApp::ChildActivated(TGForm* form) {
  if (ActiveChild && ActiveChild != form) ActiveChild->FormDeactivate();
  ActiveChild = form;
  // ActiveInputForm keeps the last active sheet when a report or plot window becomes active.
  if (auto* sheet = qobject_cast<TInputForm*>(form)) ActiveInputForm = sheet;
  if (form) form->FormActivate();
}

void TSOLMONApp::SetActiveEdit(TMyEdit* edit) { ActiveEdit = edit; }

void TSOLMONApp::ForgetChild(const TGForm* form) {
  if (ActiveEdit && ActiveEdit->Form() == form) ActiveEdit = nullptr;
  if (ActiveInputForm == form) ActiveInputForm = nullptr;
  if (ActiveChild == form) ActiveChild = nullptr;
  if (MonthlyDlg->CurrentEdit && MonthlyDlg->CurrentEdit->Form() == form) MonthlyDlg->CurrentEdit = nullptr;
}

void TSOLMONApp::CreateSheet(int w) {
  auto* form = new TInputForm(*this, w);
  ChildWindows[w] = form;
  mdi_->addSubWindow(form);
  form->PlaceWindow();
  form->MarkPlaced();
}

void TSOLMONApp::DestroySheet(int w) {
  TInputForm* form = Sheet(w);
  if (!form) return;
  // The sheet is told first, then hidden and removed from the workspace; after that the pointers
  // into it are cleared and it is deleted, and its slot empties itself.
  form->BeginDestroy();
  form->Hide();
  mdi_->removeSubWindow(form);
  ForgetChild(form);
  delete form;
}

void TSOLMONApp::UpdateTitle() {
  // Qt shows the platform's modified mark in place of "[*]" while windowModified is true; both are
  // set only on change, since this runs whenever the loop waits.
  const QString title = FileName.isEmpty()
                            ? QString("Solmon")
                            : QFileInfo(FileName).fileName() + QStringLiteral("[*] \u2013 Solmon");
  if (windowTitle() != title) setWindowTitle(title);
  if (isWindowModified() != s_.Modified) setWindowModified(s_.Modified);
}

void TSOLMONApp::HideReportWindows() {
  for (int w : {kThermalWindow, kEconomicWindow})
    if (ChildWindows[w]) ChildWindows[w]->Hide();
}

void TSOLMONApp::KeepChildrenInView() {
  for (TGForm* form : ChildWindows)
    if (form) form->KeepInView();
}

void TSOLMONApp::CaptureLayout() {
  const double k = ScreenScale();
  // design divides screen pixels by the scale: at 1.5, a left edge of 300 is stored as 200.
  auto design = [k](int v) { return static_cast<short>(std::lround(v / k)); };
  for (int sheet = 1; sheet <= kSheets; ++sheet) {
    const TInputForm* f = Sheet(sheet);
    if (!f) continue;
    SheetPlacement& p = s_.Layout.Sheets[sheet];
    p.Visible = f->isHidden() ? 0 : 1;
    // A sheet nobody moved keeps the place it was opened at, byte for byte,
    // even where this screen made the program move or shrink it into view.
    if (f->AsPlaced()) continue;
    const QRect g = f->geometry();
    // QRect::right() is inclusive, hence the + 1: at scale 1, a sheet at x 0 that is 400 wide
    // stores right 400.
    p.Rect = {design(g.left()), design(g.top()), design(g.right() + 1), design(g.bottom() + 1)};
  }
  const TGForm* active = ActiveChildForm();
  const int tag = active ? active->Tag() : 0;
  // The saved active sheet is the active child's tag when that names a sheet, else sheet 1.
  s_.Layout.ActiveSheet = static_cast<std::int16_t>(tag >= 1 && tag <= kSheets ? tag : 1);
}

void TSOLMONApp::ApplyDefaultPlaces() {
  // The scroll-bar extent in design units: 25 pixels at scale 1.25 gives 20.
  const int thumb = static_cast<int>(
      std::lround(style()->pixelMetric(QStyle::PM_ScrollBarExtent) / ScreenScale()));
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    if (s_.SheetKind[sheet] < 1) s_.Layout.Sheets[sheet].Rect = DefaultSheetRect(sheet, thumb);
}

}  // namespace solmon::ui
