// The desktop program installed: the shipped data read only, what it writes
// in the user's folders (the defaults project, the recent-file list, weather
// files), a change to a shipped weather file going to a copy; names stored
// single-byte shown as the letters they are.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/base/install_paths.h"
#include "core/files/project_file.h"
#include "core/weather/weather_file.h"
#include "support/sample_project.h"
#include "support/weather_fixtures.h"
#include "ui/print/print_dlg.h"
#include "ui/weather/chg_view_dlg.h"
#include "ui/weather/select_wea_dialog.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using solmon::testing::MakeRecord;
using testing::ScriptedPrompts;

QByteArray Bytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Every file below `dir` with its bytes.
std::map<QString, QByteArray> Tree(const QString& dir) {
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir(dir).entryList(QDir::Files)) files[name] = Bytes(dir + "/" + name);
  return files;
}

class UserFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.shipped = shipped.path() + "/";
    paths.config = user.path() + "/config/";
    paths.data = user.path() + "/data/";
    paths.weather = user.path() + "/data/weather/";
    paths.documents = user.path() + "/Documents/";
    QDir().mkpath(paths.documents);
    WriteWeatherFile((paths.shipped + "US.WEA").toStdString(),
                     {MakeRecord("Z\xdcRICH CHE", 47.4, {.tAmb = 50}), MakeRecord("MADISON WI", 43.1)});
    ProjectState seed;
    solmon::testing::FillSampleProject(seed);
    seed.SheetKind = {0, 2, 1, 0};
    seed.WeatherFileName = "US.WEA";
    seed.LocationIndex = 1;
    seed.LocationName = "Z\xdcRICH CHE";
    SetCurrentLocation(seed, MakeRecord("Z\xdcRICH CHE", 47.4, {.tAmb = 50}));
    WriteProject(seed, (paths.shipped + kDefaultsFile).toStdString());
    shippedBefore = Tree(shipped.path());
  }
  TSOLMONApp& Start() {
    app.reset();
    state = ProjectState();
    app = std::make_unique<TSOLMONApp>(state, prompts, paths);
    EXPECT_TRUE(app->Start({}));
    return *app;
  }
  testing::MainWindowProbe Main() const { return testing::MainWindowProbe(*app); }
  void TearDown() override {
    app.reset();
    EXPECT_EQ(Tree(shipped.path()), shippedBefore) << "the shipped folder was written";
  }

  QTemporaryDir shipped, user;
  AppPaths paths;
  std::map<QString, QByteArray> shippedBefore;
  ProjectState state;
  ScriptedPrompts prompts;
  std::unique_ptr<TSOLMONApp> app;
};

TEST_F(UserFoldersTest, SavingTheDefaultsMakesTheUsersCopyWhichTheNextStartOpens) {
  Start();
  EXPECT_EQ(Main().DefaultFileName(), paths.shipped + kDefaultsFile);
  prompts.answers = {MessageButton::OK};
  Main().Run(Command::Save);
  EXPECT_EQ(prompts.messages.back(), "Save the current parameters in the default file?");
  EXPECT_TRUE(QFile::exists(paths.data + kDefaultsFile));
  EXPECT_EQ(Main().FileName(), paths.data + kDefaultsFile);
  Start();
  EXPECT_EQ(Main().DefaultFileName(), paths.data + kDefaultsFile);
  EXPECT_EQ(Main().FileName(), paths.data + kDefaultsFile);
}

// The file dialogs of Open, Save as and Export PDF start in the user's
// documents folder while the defaults project is open (the shipped one or
// the user's copy), never in the program's or the user's data folder; a
// project of the user's keeps them beside it.
TEST_F(UserFoldersTest, FileDialogsStartInTheDocumentsFolderWhileTheDefaultsAreOpen) {
  Start();
  const auto dialogsStartIn = [this] {
    prompts.startFolders.clear();
    Main().Run(Command::Open);
    Main().Run(Command::SaveAs);
    QTimer::singleShot(0, app.get(), [this] {
      const TPrintDlg& print = *Main().Dialog<TPrintDlg>();
      testing::FindChild<QPushButton>(print, "OKBtn")->click();  // to a PDF file: its dialog, cancelled
      testing::FindChild<QPushButton>(print, "CancelBtn")->click();
    });
    Main().Run(Command::ExportPdf);
    return prompts.startFolders;
  };
  const std::vector<QString> documents(3, paths.documents);
  EXPECT_EQ(dialogsStartIn(), documents);

  prompts.answers = {MessageButton::OK};
  Main().Run(Command::Save);  // the user's copy of the defaults
  ASSERT_EQ(Main().FileName(), paths.data + kDefaultsFile);
  EXPECT_EQ(dialogsStartIn(), documents);

  QDir().mkpath(user.path() + "/projects");
  prompts.files = {user.path() + "/projects/house.SMN"};
  Main().Run(Command::SaveAs);
  ASSERT_EQ(Main().FileName(), user.path() + "/projects/house.SMN");
  EXPECT_EQ(dialogsStartIn(), std::vector<QString>(3, user.path() + "/projects/"));
}

TEST_F(UserFoldersTest, ExitWritesTheRecentFilesInTheConfigFolder) {
  Start();
  Main().Run(Command::Exit);
  EXPECT_TRUE(QFile::exists(paths.config + kRecentListFile));
}

TEST_F(UserFoldersTest, ArchivingIntoAShippedWeatherFileSavesACopyInTheUsersFolder) {
  Start();
  TChgViewDlg& d = testing::EditJanuaryTemperature(*app);
  prompts.answers = {MessageButton::Cancel};
  d.ArchiveClick();
  EXPECT_EQ(prompts.messages.back(), "US.WEA is a shipped weather file and is not changed. Save a copy of it with "
                                     "this location in your weather folder " + paths.weather.toStdString() + "?");
  EXPECT_FALSE(QFile::exists(paths.weather + "US.WEA"));
  prompts.answers = {MessageButton::OK};
  d.ArchiveClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  const std::string copy = (paths.weather + "US.WEA").toStdString();
  EXPECT_EQ(CountLocations(copy), 2);
  EXPECT_NEAR(Real6ToDouble(ReadLocation(copy, 1).TAmb[1]), 68, 1e-9);  // 20 C
  // The copy takes the shipped file's place in the lists.
  EXPECT_EQ(WeatherFilePath(state), copy);
}

TEST_F(UserFoldersTest, ASingleByteNameShowsAsItsLettersAndIsStoredBackSingleByte) {
  Start();
  EXPECT_EQ(Main().Sheet(1)->Controls(1).Edit->text(), QString::fromUtf8("Z\xc3\x9cRICH CHE"));
  TSelectWEADialog& d = *Main().Dialog<TSelectWEADialog>();
  d.FormActivate();
  QListWidget* locations = testing::FindChild<QListWidget>(d, "ListBox2");
  ASSERT_GT(locations->count(), 1);
  EXPECT_EQ(locations->item(1)->text(), QString::fromUtf8("Z\xc3\x9cRICH CHE"));
  locations->setCurrentRow(0);  // MADISON WI
  locations->setCurrentRow(1);
  d.OKBtnClick();
  EXPECT_EQ(state.LocationName, "Z\xdcRICH CHE");
}

TEST_F(UserFoldersTest, QtsUserFoldersAreTheOnesSolmonCliUses) {
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName("Solmon");
  const AppPaths p = AppPaths::ForExecutable(QCoreApplication::applicationDirPath());
  QCoreApplication::setApplicationName(name);
  EXPECT_EQ(p.data.toStdString(), UserDataDir());
  EXPECT_EQ(p.config.toStdString(), UserConfigDir());
  EXPECT_EQ(p.weather.toStdString(), UserWeatherDir());
}

}  // namespace
}  // namespace solmon::ui
