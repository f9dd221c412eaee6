// The File menu of the main window: start-up, Open, Save, Save as, Exit and
// the recent-file list.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QTextStream>
#include <exception>

#include "core/base/install_paths.h"
#include "core/files/project_file.h"
#include "core/model/project_rules.h"
#include "ui/common/qt_prompts.h"
#include "ui/app/solmon_app.h"
#include "ui/plot/plot_form.h"
#include "ui/sheets/input_form.h"

namespace solmon::ui {

namespace {

constexpr const char* kOpenTitle = "Open Solmon File";
constexpr const char* kOpenFilter = "Solmon Files (*.SMN *.smn);;All Files (*)";
constexpr const char* kSaveTitle = "Save Solmon File";
constexpr const char* kSaveFilter = "Solmon Files (*.SMN *.smn)";

}  // namespace

// A project named on the command line is tried first; if it is absent or unreadable, SetupWindows
// falls back to DefaultFileName and adds the closing sentence to its error. Start fails only when
// the defaults cannot be read either. The Save item begins with the plain caption "Save"; Open, a
// recent file and Save as later put the file's name in it through SetSaveCaption.
bool TSOLMONApp::Start(const QString& commandLineProject) {
  bool opened = false;
  if (!commandLineProject.isEmpty()) opened = SetupWindows(commandLineProject);
  // A project that cannot be read leaves the program with its defaults.
  if (!opened &&
      !SetupWindows(QString(), "\n\nSolmon cannot start without its defaults project and ends now."))
    return false;
  menus_.Item(Command::Save)->setText("Save");
  RefreshMenus();
  return true;
}

// An empty name means DefaultFileName. The project is read before anything else changes. On a read
// error, the message is shown, false is returned, and FileName and the windows are left as they
// were. On success, every sheet slot is rebuilt from the SheetKind values just read.
bool TSOLMONApp::SetupWindows(const QString& fileName, const std::string& whenUnreadable) {
  const QString path = fileName.isEmpty() ? DefaultFileName : fileName;
  try {
    ReadProject(s_, path.toStdString());
  } catch (const std::exception& e) {
    prompts_.ShowMessageBox(e.what() + whenUnreadable, 0, true);
    return false;
  }
  FileName = path;
  ApplyDefaultPlaces();
  // The reports showed the project that is gone.
  HideReportWindows();
  for (int w = 1; w <= 3; ++w) {
    DestroySheet(w);
    // Deletions still posted, such as those made with deleteLater, run here, before the sheet for
    // slot w is created again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A SheetKind of 0 or less leaves the slot without a sheet.
    if (s_.SheetKind[w] >= 1) CreateSheet(w);
  }
  if (TInputForm* system = Sheet(kSystemWindow)) system->RefreshLocation();
  // The project's plots, behind its sheets.
  if (TPlotForm* plots = PlotForm()) {
    plots->RebuildTabs();
    if (plots->HasPlots())
      plots->Show();
    else
      plots->Hide();
  }
  ShowSheetsAfterSetup();
  // The project is the file's until the user changes it.
  s_.Modified = false;
  UpdateTitle();
  return true;
}

void TSOLMONApp::ShowSheetsAfterSetup() {
  // Each BringToFront puts its sheet on top, so in this order the system sheet ends up frontmost,
  // the collector sheet below it and the economics sheet below that.
  for (int w : {kEconomicsWindow, kCollectorWindow, kSystemWindow})
    if (TInputForm* f = Sheet(w)) f->BringToFront();
}

void TSOLMONApp::SetSaveCaption() {
  QString caption = "Save " + FileName;
  // Doubled ampersands show literally in the menu instead of marking a mnemonic: "A&B.smn" becomes
  // "Save A&&B.smn".
  menus_.Item(Command::Save)->setText(caption.replace("&", "&&"));
}

void TSOLMONApp::OpenClick() {
  const QString choice =
      prompts_.ChooseOpenFile(kOpenTitle, kOpenFilter, paths_.WritableFolderFor(FileName));
  // The leave-project question comes only after a file has been chosen, so cancelling the file
  // dialog asks nothing.
  if (!choice.isEmpty() && ConfirmLeaveProject() && SetupWindows(choice)) {
    SetSaveCaption();
    RefreshMenus();
  }
  // This runs even after a cancel or a failed open; it then only moves the current file to the
  // newest end of the list.
  AddRecentFile();
}

// The index i is the one captured by the recent-file menu action. A file that no longer exists is
// dropped from the list and from the menu. A successful open here does not reorder the list.
void TSOLMONApp::OpenRecentFile(int index) {
  if (index < 0 || index >= FileNameList.size()) return;
  s_.ResultsValid = false;
  const QString path = FileNameList[index];
  if (!QFileInfo::exists(path)) {
    prompts_.ShowMessageBox((path + " no longer exists.").toStdString(), 0, true);
    FileNameList.removeAt(index);
    RebuildFileMenu();
    return;
  }
  if (!ConfirmLeaveProject()) return;
  if (SetupWindows(path)) {
    SetSaveCaption();
    RefreshMenus();
  }
}

bool TSOLMONApp::ConfirmDefaultSave() {
  // True only when the answer is OK; any other button means no save.
  return prompts_.ShowMessageBox("Save the current parameters in the default file?", 6, true) ==
         MessageButton::OK;
}

// CaptureLayout runs before every write. The title is updated only after a successful write; a
// failure shows its message and returns false.
bool TSOLMONApp::WriteProjectTo(const QString& path) {
  CaptureLayout();
  try {
    WriteProject(s_, path.toStdString());
    UpdateTitle();
    return true;
  } catch (const std::exception& e) {
    prompts_.ShowMessageBox(e.what(), 0, true);
    return false;
  }
}

bool TSOLMONApp::SaveUserDefaults() {
  // The shipped defaults are read only: the user's copy takes their place.
  const QString target = paths_.UserDefaults();
  try {
    // The folder must exist before the file can be written into it.
    MakeFolder(QFileInfo(target).absolutePath().toStdString());
  } catch (const std::exception& e) {
    prompts_.ShowMessageBox(e.what(), 0, true);
    return false;
  }
  if (!WriteProjectTo(target)) return false;
  // From now on, Save writes the user's copy, because FileName and DefaultFileName both point to
  // it.
  FileName = DefaultFileName = target;
  return true;
}

void TSOLMONApp::SaveClick() {
  // The value being typed belongs in the file.
  if (!CommitActiveEdit()) return;
  // With no file name yet, Save acts as Save as.
  if (FileName.isEmpty()) return SaveAsClick();
  if (FileName == DefaultFileName) {
    if (ConfirmDefaultSave()) SaveUserDefaults();
    return;
  }
  WriteProjectTo(FileName);
}

void TSOLMONApp::SaveAsClick() {
  if (!CommitActiveEdit()) return;
  const QString choice =
      prompts_.ChooseSaveFile(kSaveTitle, kSaveFilter, "SMN", paths_.WritableFolderFor(FileName));
  if (!choice.isEmpty()) {
    // Choosing either the current defaults path or the shipped defaults file goes through the
    // defaults confirmation and SaveUserDefaults, so FileName ends up at the user's copy.
    const bool defaults = choice == DefaultFileName || choice == paths_.shipped + kDefaultsFile;
    if (defaults && !ConfirmDefaultSave()) return;
    if (defaults ? !SaveUserDefaults() : !WriteProjectTo(choice)) return;
    FileName = defaults ? paths_.UserDefaults() : choice;
    UpdateTitle();
    SetSaveCaption();
    if (TInputForm* system = Sheet(kSystemWindow)) {
      QString caption = system->windowTitle();
      // Only the text after the first " - " is replaced: "System - old.smn" becomes "System -
      // new.smn".
      if (const int at = caption.indexOf(" - "); at >= 0) caption.truncate(at);
      system->setWindowTitle(caption + " - " + FileName);
    }
  }
  AddRecentFile();
}

bool TSOLMONApp::ConfirmLeaveProject() {
  if (!CommitActiveEdit()) return false;
  if (!s_.Modified) return true;
  const MessageButton answer =
      prompts_.ShowMessageBox("Do you wish to save your current parameter file?", 5, true);
  // Any answer other than Cancel or Yes leaves the project without saving it.
  if (answer == MessageButton::Cancel) return false;
  if (answer == MessageButton::Yes) {
    SaveAsClick();
    // A save that was cancelled or failed keeps the project open.
    if (s_.Modified) return false;
  }
  return true;
}

bool TSOLMONApp::DiscardRejectedForExit() {
  // One question per field; a field the user keeps stops the exit.
  for (int fields = 0; fields <= 3 * 64; ++fields) {
    TMyEdit* e = ActiveEdit && !ActiveEdit->Form()->CommitQuietly(ActiveEdit) ? ActiveEdit.data() : RejectedField();
    if (!e) return true;
    QString caption = QString::fromStdString(e->Info().Caption).trimmed();
    const std::string question = QString("The value \"%1\" typed for \"%2\" is not accepted. Discard it and "
                                         "close Solmon?")
                                     .arg(e->text(), caption)
                                     .toStdString();
    // Any answer but Yes stops the exit and returns the user to the field with its text selected.
    if (prompts_.ShowMessageBox(question, 3, true) != MessageButton::Yes) {
      e->Form()->BringToFront();
      e->setFocus(Qt::OtherFocusReason);
      e->selectAll();
      return false;
    }
    e->Form()->DiscardTyped(e);
  }
  return false;
}

bool TSOLMONApp::ReadyToExit() {
  // Rejected fields are settled before the save question, so a kept field stops the exit before
  // any save is offered. The recent list is written only once the exit is certain.
  if (!DiscardRejectedForExit() || !ConfirmLeaveProject()) return false;
  WriteRecentList();
  exiting_ = true;
  return true;
}

void TSOLMONApp::ExitClick() {
  if (!ReadyToExit()) return;
  close();
  QApplication::quit();
}

// ---- recent files -------------------------------------------------------

void TSOLMONApp::AddRecentFile() {
  // Removing the name before appending it keeps each name in the list once, with the newest last.
  // Names of three characters or fewer, such as an empty one, are not added. The oldest entries
  // are trimmed from the front.
  FileNameList.removeAll(FileName);
  if (FileName.size() > 3) FileNameList.append(FileName);
  while (FileNameList.size() > kMaxRecentFiles) FileNameList.removeFirst();
  RebuildFileMenu();
}

void TSOLMONApp::RebuildFileMenu() {
  QMenu* fileMenu = menus_.Menu(MenuId::File);
  for (QAction* a : RecentItems) {
    fileMenu->removeAction(a);
    a->deleteLater();
  }
  RecentItems.clear();
  const QList<QAction*> items = fileMenu->actions();
  const int exitAt = static_cast<int>(items.indexOf(menus_.Item(Command::Exit)));
  // A separator is added only when Exit is the last item, which is the case on the first build.
  // Later builds find the separator after Exit and add no second one.
  if (exitAt == items.size() - 1) fileMenu->addSeparator();
  // The newest entry is numbered 1: the list [a, b, c] gives "1. c", "2. b", "3. a". Each action
  // keeps its own list index i.
  for (int i = static_cast<int>(FileNameList.size()) - 1, n = 1; i >= 0; --i, ++n) {
    QString caption = QString("%1. %2").arg(n).arg(FileNameList[i]);
    caption.replace("&", "&&");
    QAction* a = fileMenu->addAction(caption);
    connect(a, &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
    RecentItems.append(a);
  }
}

void TSOLMONApp::LoadRecentList() {
  QFile f(paths_.config + kRecentListFile);
  // Without the file, the list stays as it is. Blank lines are skipped, and only the last
  // kMaxRecentFiles lines are kept.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (!line.isEmpty()) FileNameList.append(line);
  }
  while (FileNameList.size() > kMaxRecentFiles) FileNameList.removeFirst();
}

void TSOLMONApp::WriteRecentList() const {
  QDir().mkpath(paths_.config);  // a first start has no config folder yet
  QFile f(paths_.config + kRecentListFile);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  // Entries are written oldest first, one per CR LF line, so LoadRecentList reads them back in the
  // same order. A file that cannot be opened is silently skipped.
  for (const QString& path : FileNameList) f.write((path + "\r\n").toUtf8());
}

}  // namespace solmon::ui
