#pragma once
// A main window over a defaults project in a temporary program folder, with
// every dialog answered by script.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "support/calc_fixture.h"
#include "support/sample_project.h"
#include "core/files/project_file.h"
#include "ui/common/qt_prompts.h"
#include "ui/app/solmon_app.h"
#include "ui/sheets/input_form.h"
#include "ui/weather/chg_view_dlg.h"
#include "main_window_probe.h"

namespace solmon::ui::testing {

class ScriptedPrompts : public QtPrompts {
 public:
  MessageButton ShowMessageBox(const std::string& text, int kind, bool beep) override {
    messages.push_back(text);
    kinds.push_back(kind);
    if (beep) ++beeps;
    if (answers.empty()) return MessageBoxKindOf(kind).buttons.front();
    const MessageButton b = answers.front();
    answers.pop_front();
    return b;
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    messages.push_back(caption + ": " + text);
    return yesNo;
  }
  void ErrorDialog(const QString& text) override { errors.push_back(text.toStdString()); }
  QString ChooseOpenFile(const QString&, const QString&, const QString& startIn) override {
    startFolders.push_back(startIn);
    return Next();
  }
  QString ChooseSaveFile(const QString&, const QString&, const QString&,
                         const QString& startIn) override {
    startFolders.push_back(startIn);
    return Next();
  }
  QStringList ChooseOpenFiles(const QString&, const QString&) override {
    if (fileLists.empty()) return {};
    const QStringList f = fileLists.front();
    fileLists.pop_front();
    return f;
  }
  bool OpenDocument(const QUrl& url) override {
    opened.push_back(url);
    return openResult;
  }
  void ShowAbout() override { ++abouts; }
  void Beep() override { ++beeps; }

  QString Next() {
    if (files.empty()) return {};
    const QString f = files.front();
    files.pop_front();
    return f;
  }

  std::deque<MessageButton> answers;
  std::deque<QString> files;
  std::deque<QStringList> fileLists;
  std::vector<std::string> messages;
  std::vector<int> kinds;
  std::vector<std::string> errors;
  std::vector<QUrl> opened;
  std::vector<QString> startFolders;  // where each file dialog started
  bool yesNo = true;
  bool openResult = true;
  int beeps = 0;
  int abouts = 0;
};

// No test waits on a modal dialog nobody answers: a dialog that opens while
// no scripted answer is pending, or that a failed check left open, is
// closed (and the first is a failure), so the test ends instead of hanging.
class ModalGuard : public QObject {
 public:
  ModalGuard() { qApp->installEventFilter(this); }
  ~ModalGuard() override { qApp->removeEventFilter(this); }
  ModalGuard(const ModalGuard&) = delete;
  ModalGuard& operator=(const ModalGuard&) = delete;

  // `act` answers the next modal dialog; it runs once the dialog started.
  void Answer(QObject* owner, std::function<void()> act) {
    ++pending_;
    QTimer::singleShot(0, owner, [this, act = std::move(act)] {
      --pending_;
      act();
      if (::testing::Test::HasFailure()) CloseModalDialogs();
    });
  }

  static void CloseModalDialogs() {
    for (int i = 0; i < 10; ++i) {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->reject();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (e->type() != QEvent::Show || !dialog || !dialog->isModal() || pending_ > 0) return false;
    // exec() waits in an event loop of its own; a progress window is only
    // shown and does not wait.
    const int level = QThread::currentThread()->loopLevel();
    QTimer::singleShot(0, dialog, [dialog, level] {
      if (!dialog->isVisible() || QThread::currentThread()->loopLevel() <= level) return;
      ADD_FAILURE() << "a modal dialog nobody answers: \"" << dialog->windowTitle().toStdString() << "\" ("
                    << dialog->metaObject()->className() << "); closed";
      dialog->reject();
    });
    return false;
  }

 private:
  int pending_ = 0;
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    programDir = dir.path() + "/";
    ProjectState seed;
    solmon::testing::FillSampleProject(seed);
    seed.SheetKind = {0, 2, 1, 0};
    for (int w = 1; w <= 3; ++w) seed.Layout.Sheets[w].Rect = {short(20 * w), short(20 * w), 560, 400};
    WriteProject(seed, (programDir + kDefaultsFile).toStdString());
  }
  void TearDown() override { app.reset(); }

  // The main window started on `project` (empty: the defaults project).
  TSOLMONApp& StartApp(const QString& project = {}) {
    app = std::make_unique<TSOLMONApp>(state, prompts, programDir);
    Main().SetTickSource([this] { return tick; });
    EXPECT_TRUE(app->Start(project));
    app->resize(1200, 900);
    app->show();
    QApplication::processEvents();
    return *app;
  }
  // Runs `act` once the next modal dialog has started. The main window owns
  // the timer: one that never fired dies with it, not in a later test. A
  // dialog a failed check in `act` left open is closed.
  void WhenModal(std::function<void()> act) { modalGuard.Answer(app.get(), std::move(act)); }
  // The main window's insides the tests reach.
  MainWindowProbe Main() const { return MainWindowProbe(*app); }
  TInputForm& Sheet(int w) {
    TInputForm* f = Main().Sheet(w);
    EXPECT_NE(f, nullptr) << "no sheet " << w;
    return *f;
  }
  TMyEdit* Field(int w, int row) { return Sheet(w).Controls(row).Edit; }
  QString Path(const QString& name) const { return programDir + name; }
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  QTemporaryDir dir;
  QString programDir;
  ProjectState state;
  ScriptedPrompts prompts;
  ModalGuard modalGuard;
  std::unique_ptr<TSOLMONApp> app;
  std::uint32_t tick = 100'000;
};

// The engine's sample project (water storage, flat plate, economics on) as
// the defaults project; Start() opens the main window on it.
class SampleProjectUiTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    seed = solmon::testing::SampleProject(0);
    seed.SheetKind[3] = 1;
    for (int w = 1; w <= 3; ++w) seed.Layout.Sheets[w].Rect = {short(20 * w), short(20 * w), 560, 400};
  }
  void Start() {
    WriteProject(seed, (programDir + kDefaultsFile).toStdString());
    StartApp();
  }
  ProjectState seed;
};

// The weather editor on the current location, January's ambient temperature
// typed as 20 (in the project's units), ready for Archive.
inline TChgViewDlg& EditJanuaryTemperature(TSOLMONApp& app) {
  TChgViewDlg& d = *MainWindowProbe(app).Dialog<TChgViewDlg>();
  d.AddNew = false;
  EXPECT_TRUE(d.FormActivate());
  TWeatherGridModel* grid = FindChild<TWeatherGridModel>(d, "GridModel");
  EXPECT_TRUE(grid->setData(grid->index(1, 2), "20", Qt::EditRole));
  return d;
}

}  // namespace solmon::ui::testing
