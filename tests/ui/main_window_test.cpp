// The main window: start-up, the File menu with its recent files, kinds
// creating and destroying sheets, menus and their enabling rules.

#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "ui/common/screen_scale.h"
#include "ui/help/help_window.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using testing::UiTest;

// Reads a whole file for byte-for-byte comparison; a file that cannot be opened reads as an empty
// array, so a missing file compares unequal to any non-empty contents.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Turns a menu into a list of item texts and writes each separator as "-", so one list comparison
// checks both the wording and the grouping of the menu.
QStringList Texts(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) out << (a->isSeparator() ? "-" : a->text());
  return out;
}

class MainWindowTest : public UiTest {};

// The File list ends in a separator even on a first start with no recent files. The title keeps
// Qt's "[*]" placeholder, which windowTitle returns unreplaced. System item 9 comes first in the
// System menu, so that menu is not ordered by item number.
TEST_F(MainWindowTest, FirstStartShowsTheDefaultSheetsAndTheFixedFileMenu) {
  StartApp();
  EXPECT_EQ(app->windowTitle(), QString::fromUtf8("Defaults.SMN[*] \u2013 Solmon"));
  EXPECT_EQ(Texts(Main().Menu(MenuId::File)->actions()),
            (QStringList{"&Open", "Save", "&Save as", "Export Plot...", "-", "&Print", "Export PDF...",
                         "Printer Set&up", "-", "E&xit", "-"}));
  ASSERT_NE(Main().Sheet(1), nullptr);
  ASSERT_NE(Main().Sheet(2), nullptr);
  EXPECT_EQ(Main().Sheet(3), nullptr);
  EXPECT_EQ(Main().MdiArea()->activeSubWindow(), Main().Sheet(1));
  EXPECT_EQ(Main().FileName(), Path(kDefaultsFile));
  EXPECT_TRUE(Main().Item(Command::Print)->isEnabled());
  EXPECT_EQ(Main().Item(Command::Print)->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(Main().Item(Command::Print)->property("HelpContext").toInt(), 104);
  EXPECT_EQ(Main().Item(Command::PrinterSetup)->property("HelpContext").toInt(), 105);
  EXPECT_TRUE(Main().Item(Command::SelectLocation)->isEnabled());
  EXPECT_EQ(Texts(Main().Menu(MenuId::Edit)->actions()),
            (QStringList{"Cu&t", "&Copy", "&Paste", "-", "&Monthly", "-", "Copy &Window"}));
  EXPECT_EQ(Main().Item(Command::Calculate)->shortcut(), QKeySequence("F2"));
  EXPECT_EQ(Main().Item(Command::CopyWindow)->shortcut(), QKeySequence("Ctrl+A"));
  EXPECT_EQ(Main().Item({Command::System, 9})->text(), "&Active Domestic Hot Water ");
  EXPECT_EQ(Main().Menu(MenuId::System)->actions().front(), Main().Item({Command::System, 9}));
  EXPECT_EQ(Main().Item({Command::System, 1})->property("HelpContext").toInt(), 401);
}

// SheetKind gives kinds 6, 3 and 1 to sheets 1, 2 and 3, so sheet 3 exists here. A project opened
// from the command line leaves the Save item's text plain, without a file name.
TEST_F(MainWindowTest, AProjectOnTheCommandLineIsOpenedInstead) {
  ProjectState other;
  solmon::testing::FillSampleProject(other);
  other.SheetKind = {0, 6, 3, 1};
  WriteProject(other, Path("pool.SMN").toStdString());
  StartApp(Path("pool.SMN"));
  EXPECT_EQ(Sheet(1).windowTitle(), "Pool Heating System");
  EXPECT_EQ(Sheet(2).windowTitle(), "Compound Parabolic Concentrator");
  EXPECT_NE(Main().Sheet(3), nullptr);
  EXPECT_EQ(Main().Item(Command::Save)->text(), "Save");
  EXPECT_EQ(Main().FileName(), Path("pool.SMN"));
}

// A five-byte file stands in the defaults place, too short to be read as a project. The start
// returns false after exactly one message of kind 0, the same kind later shown for an unreadable
// project.
TEST_F(MainWindowTest, ADamagedDefaultsProjectEndsTheStartWithAMessage) {
  WriteFile(Path(kDefaultsFile), QByteArray("5.80\0", 5));
  app = std::make_unique<TSOLMONApp>(state, prompts, programDir);
  EXPECT_FALSE(app->Start({}));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.kinds[0], 0);
  EXPECT_NE(prompts.messages[0].find("Defaults.SMN"), std::string::npos) << prompts.messages[0];
  EXPECT_NE(prompts.messages[0].find("cannot start without its defaults project"),
            std::string::npos);

  // A missing project named on the command line falls back to the defaults,
  // and without them the start ends too.
  QFile::remove(Path(kDefaultsFile));
  prompts.messages.clear();
  app = std::make_unique<TSOLMONApp>(state, prompts, programDir);
  // Two messages in order: first the missing command-line project, then the missing defaults it
  // fell back to.
  EXPECT_FALSE(app->Start(Path("none.SMN")));
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_NE(prompts.messages[0].find("none.SMN"), std::string::npos);
  EXPECT_NE(prompts.messages[1].find("Defaults.SMN"), std::string::npos);
}

// Ten Save As calls with a nine-entry limit leave p10 first as "1." and p2 last as "9."; p1 falls
// off. The caption contains exactly one " - ", so the file name is not appended again on each
// save.
TEST_F(MainWindowTest, TenSaveAsKeepNineRecentFilesNewestFirst) {
  StartApp();
  for (int i = 1; i <= 10; ++i) {
    prompts.files.push_back(Path(QString("p%1.SMN").arg(i)));
    Main().Run(Command::SaveAs);
  }
  ASSERT_EQ(Main().RecentItems().size(), 9);
  EXPECT_EQ(Main().RecentItems().front()->text(), "1. " + Path("p10.SMN"));
  EXPECT_EQ(Main().RecentItems().back()->text(), "9. " + Path("p2.SMN"));
  EXPECT_EQ(Main().Item(Command::Save)->text(), "Save " + Path("p10.SMN"));
  EXPECT_TRUE(Sheet(1).windowTitle().endsWith(" - " + Path("p10.SMN")));
  EXPECT_EQ(Sheet(1).windowTitle().count(" - "), 1);

  // Exit writes the list oldest first with CRLF endings: p2 on the first line, p10 on the last,
  // nine lines in all.
  Main().Run(Command::Exit);
  const QByteArray list = Bytes(Path(kRecentListFile));
  EXPECT_TRUE(list.startsWith((Path("p2.SMN") + "\r\n").toUtf8()));
  EXPECT_TRUE(list.endsWith((Path("p10.SMN") + "\r\n").toUtf8()));
  EXPECT_EQ(list.count("\r\n"), 9);
}

// The list file holds gone.SMN first, then the defaults project. Because the menu is newest first,
// gone.SMN shows as item "2.". Triggering it reports the missing file and removes it from both the
// stored list and the menu.
TEST_F(MainWindowTest, TheRecentListIsReadAtStartAndAMissingFileIsDropped) {
  WriteFile(Path(kRecentListFile),
            (Path("gone.SMN") + "\r\n" + Path(kDefaultsFile) + "\r\n").toUtf8());
  StartApp();
  ASSERT_EQ(Main().RecentItems().size(), 2);
  EXPECT_EQ(Main().RecentItems()[1]->text(), "2. " + Path("gone.SMN"));
  Main().RecentItems()[1]->trigger();
  EXPECT_EQ(prompts.messages.back(), (Path("gone.SMN") + " no longer exists.").toStdString());
  EXPECT_EQ(Main().RecentFiles(), QStringList{Path(kDefaultsFile)});
  ASSERT_EQ(Main().RecentItems().size(), 1);
  const QString workingDirectory = QDir::currentPath();
  Main().RecentItems()[0]->trigger();
  EXPECT_EQ(Main().Item(Command::Save)->text(), "Save " + Path(kDefaultsFile));
  // Opening a recent file must not change the working directory, or relative paths elsewhere would
  // resolve against the project's folder.
  EXPECT_EQ(QDir::currentPath(), workingDirectory);  // relative names keep meaning what they meant
}

// Saving over the defaults project asks first with a kind-6 question. Cancel leaves the file
// byte-identical; OK writes it and clears Modified.
TEST_F(MainWindowTest, SaveOnTheDefaultsProjectAsksFirst) {
  StartApp();
  const QByteArray before = Bytes(Path(kDefaultsFile));
  Field(1, 5)->setText("75");
  ASSERT_TRUE(Field(1, 5)->GetValue());
  prompts.answers = {MessageButton::Cancel};
  Main().Run(Command::Save);
  EXPECT_EQ(prompts.messages.back(), "Save the current parameters in the default file?");
  EXPECT_EQ(prompts.kinds.back(), 6);
  EXPECT_EQ(Bytes(Path(kDefaultsFile)), before);
  prompts.answers = {MessageButton::OK};
  Main().Run(Command::Save);
  EXPECT_NE(Bytes(Path(kDefaultsFile)), before);
  EXPECT_FALSE(state.Modified);
}

// The project is saved with 321, then switching sheet 1 to system kind 7 makes it modified again.
// Cancel on the save question must keep kind 7; No discards the change and reloads house.SMN as
// saved, with kind 2 and 321.
TEST_F(MainWindowTest, OpenAndSaveRoundTripAProject) {
  StartApp();
  Field(1, 3)->setText("321");
  ASSERT_TRUE(Field(1, 3)->GetValue());
  prompts.files = {Path("house.SMN")};
  Main().Run(Command::SaveAs);
  Main().Run({Command::System, 7});
  // The changed project is not dropped unasked: Cancel keeps it.
  prompts.files = {Path("house.SMN")};
  prompts.answers = {MessageButton::Cancel};
  Main().Run(Command::Open);
  EXPECT_EQ(prompts.messages.back(), "Do you wish to save your current parameter file?");
  EXPECT_EQ(state.SheetKind[1], 7);
  prompts.files = {Path("house.SMN")};
  prompts.answers = {MessageButton::No};
  Main().Run(Command::Open);
  EXPECT_EQ(state.SheetKind[1], 2);
  EXPECT_FALSE(state.Modified);
  EXPECT_EQ(Field(1, 3)->text(), "321");
  EXPECT_EQ(Main().Item(Command::Save)->text(), "Save " + Path("house.SMN"));
  // RecentFiles is oldest first, so the file just opened is at the back.
  EXPECT_EQ(Main().RecentFiles().back(), Path("house.SMN"));

  // A file that cannot be read leaves the open project as it was.
  WriteFile(Path("bad.SMN"), "garbage");
  prompts.files = {Path("bad.SMN")};
  Main().Run(Command::Open);
  EXPECT_EQ(prompts.kinds.back(), 0);
  EXPECT_EQ(Main().FileName(), Path("house.SMN"));
  EXPECT_EQ(Field(1, 3)->text(), "321");
}

// Lets the program wait for input once, as it does after every event.
void WaitForInput() {
  // A zero-delay timer quits the loop after the events already queued have been handled, so the
  // modified mark, which is updated from the event loop rather than at once, can be checked
  // afterwards.
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

// The caption names the open project and marks unsaved changes, whatever
// made them: a field, a choice, a plot.
TEST_F(MainWindowTest, TheCaptionNamesTheProjectAndMarksUnsavedChanges) {
  // Builds the expected title, including the raw "[*]" placeholder that Qt turns into the modified
  // mark.
  const auto caption = [](const char* name) {
    return QString::fromUtf8(name) + QString::fromUtf8("[*] \u2013 Solmon");
  };
  StartApp();
  EXPECT_EQ(app->windowTitle(), caption("Defaults.SMN"));
  WaitForInput();
  EXPECT_FALSE(app->isWindowModified());
  Field(1, 3)->setText("321");
  ASSERT_TRUE(Field(1, 3)->GetValue());
  WaitForInput();
  EXPECT_TRUE(app->isWindowModified());

  prompts.files = {Path("house.SMN")};
  Main().Run(Command::SaveAs);
  EXPECT_EQ(app->windowTitle(), caption("house.SMN"));
  EXPECT_FALSE(app->isWindowModified());
  // Changing the system kind marks the project modified just as editing a field does; Save clears
  // the mark again.
  Main().Run({Command::System, 7});
  WaitForInput();
  EXPECT_TRUE(app->isWindowModified());
  Main().Run(Command::Save);
  EXPECT_FALSE(app->isWindowModified());

  prompts.files = {Path(kDefaultsFile)};
  Main().Run(Command::Open);
  EXPECT_EQ(app->windowTitle(), caption("Defaults.SMN"));
  EXPECT_FALSE(app->isWindowModified());
}

// Every menu has its own Alt letter; Weather keeps W and Window takes N.
TEST_F(MainWindowTest, EveryMenuOpensFromTheKeyboard) {
  StartApp();
  QApplication::setActiveWindow(app.get());
  QMap<QKeySequence, QString> seen;
  // Each menu-bar entry must have a mnemonic, and no two entries may share one; the map records
  // the first owner of each key for the failure message.
  for (QAction* menu : app->menuBar()->actions()) {
    const QKeySequence alt = QKeySequence::mnemonic(menu->text());
    EXPECT_FALSE(alt.isEmpty()) << menu->text().toStdString();
    EXPECT_FALSE(seen.contains(alt))
        << menu->text().toStdString() << " and " << seen[alt].toStdString();
    seen[alt] = menu->text();
  }
  for (auto [key, menu] : {std::pair{Qt::Key_W, Main().Menu(MenuId::Weather)},
                           std::pair{Qt::Key_N, Main().Menu(MenuId::Window)}}) {
    QTest::keyClick(app.get(), key, Qt::AltModifier);
    EXPECT_TRUE(menu->isVisible()) << menu->title().toStdString();
    // Closing the popup and clearing the active action returns the menu bar to rest, so the next
    // Alt key starts from a closed bar.
    menu->close();
    app->menuBar()->setActiveAction(nullptr);
  }
}

// The sheet is moved by Px(130), Px(40), and the saved rect holds 130 and 40, the numbers passed
// to Px. Reopening the project puts the sheet back at the same position.
TEST_F(MainWindowTest, SaveTakesTheSheetsWhereTheyStandAndOpenPlacesThem) {
  StartApp();
  Sheet(1).move(Px(130), Px(40));
  prompts.files = {Path("moved.SMN")};
  Main().Run(Command::SaveAs);
  ProjectState saved;
  ReadProject(saved, Path("moved.SMN").toStdString());
  EXPECT_EQ(saved.Layout.Sheets[1].Rect.Left, 130);
  EXPECT_EQ(saved.Layout.Sheets[1].Rect.Top, 40);
  EXPECT_EQ(saved.Layout.Sheets[1].Visible, 1);
  EXPECT_EQ(saved.Layout.ActiveSheet, 1);
  // The economics sheet has no kind: it stands at its default place when it comes.
  EXPECT_EQ(saved.Layout.Sheets[3], (SheetPlacement{0, DefaultSheetRect(3, 0)}));
  prompts.files = {Path("moved.SMN")};
  Main().Run(Command::Open);
  EXPECT_EQ(Sheet(1).pos(), QPoint(Px(130), Px(40)));
  // Sheet 3 opens at (0, 0), and the recorded Bottom value exceeds 300 because it includes the
  // scroll bar.
  Main().Run(Command::EconomicsOn);
  EXPECT_EQ(Sheet(3).pos(), QPoint(0, 0));
  EXPECT_GT(state.Layout.Sheets[3].Rect.Bottom, 300);  // the scroll-bar thumb is part of it
}

// Whether a sheet is shown is saved as the window stands, whether or not
// the main window itself is on the screen.
TEST_F(MainWindowTest, SaveTakesWhichSheetsAreShown) {
  StartApp();
  Sheet(2).close();
  // Saves under the given name, reads the file back and returns the Visible flags of sheets 1 and
  // 2.
  const auto savedVisible = [this](const char* name) {
    prompts.files = {Path(name)};
    Main().Run(Command::SaveAs);
    ProjectState saved;
    ReadProject(saved, Path(name).toStdString());
    return std::pair{saved.Layout.Sheets[1].Visible, saved.Layout.Sheets[2].Visible};
  };
  EXPECT_EQ(savedVisible("closed.SMN"), (std::pair<std::uint8_t, std::uint8_t>{1, 0}));
  // With the main window hidden, the saved flags are still 1 and 0, taken from the sheets
  // themselves and not from whether they are on screen.
  app->hide();
  EXPECT_EQ(savedVisible("offscreen.SMN"), (std::pair<std::uint8_t, std::uint8_t>{1, 0}));
}

// System kind 4 removes the collector sheet: sheet 2 is gone, its kind is 0 and the Collector menu
// is greyed. Kind 1 brings it back as a flat-plate collector. A save and reopen keeps the sheet
// absent.
TEST_F(MainWindowTest, SystemKindsCreateAndDestroyTheCollectorSheet) {
  StartApp();
  Main().Run({Command::System, 4});
  EXPECT_EQ(Main().Sheet(2), nullptr);
  EXPECT_EQ(state.SheetKind[2], 0);
  EXPECT_FALSE(Main().Menu(MenuId::Collector)->isEnabled());
  Main().Run({Command::System, 1});
  ASSERT_NE(Main().Sheet(2), nullptr);
  EXPECT_EQ(Sheet(2).windowTitle(), "Flat-Plate Collector");
  EXPECT_TRUE(Main().Menu(MenuId::Collector)->isEnabled());
  Main().Run({Command::System, 4});
  EXPECT_EQ(Main().Sheet(2), nullptr);
  prompts.files = {Path("direct.SMN")};
  Main().Run(Command::SaveAs);
  prompts.files = {Path("direct.SMN")};
  Main().Run(Command::Open);
  EXPECT_EQ(Main().Sheet(2), nullptr);
  EXPECT_EQ(Sheet(1).windowTitle(), "Passive Direct-Gain System");
  // The System check marks are set only when the menu opens, so the menu is opened before they are
  // read.
  Main().OpenMenu(MenuId::System);
  EXPECT_TRUE(Main().Item({Command::System, 4})->isChecked());
  EXPECT_FALSE(Main().Item({Command::System, 1})->isChecked());
}

TEST_F(MainWindowTest, EconomicsOnAndOff) {
  StartApp();
  // Check marks in Preferences are also set on opening. On a first start, Economics is off and SI
  // units are on.
  Main().OpenMenu(MenuId::Preferences);
  EXPECT_TRUE(Main().Item(Command::EconomicsOff)->isChecked());
  EXPECT_TRUE(Main().Item(Command::SIUnits)->isChecked());
  // Economics on creates sheet 3 with kind 1 and makes it the active window; Economics off removes
  // it and sets the kind back to 0.
  Main().Run(Command::EconomicsOn);
  ASSERT_NE(Main().Sheet(3), nullptr);
  EXPECT_EQ(state.SheetKind[3], 1);
  EXPECT_EQ(Main().MdiArea()->activeSubWindow(), Main().Sheet(3));
  Main().OpenMenu(MenuId::Preferences);
  EXPECT_TRUE(Main().Item(Command::EconomicsOn)->isChecked());
  Main().Run(Command::EconomicsOff);
  EXPECT_EQ(Main().Sheet(3), nullptr);
  EXPECT_EQ(state.SheetKind[3], 0);
}

// 150 is rejected for this field and the error is shown once. 300 ticks later, Calculate does
// nothing and shows nothing new. 2000 ticks after that, opening the Window menu refuses, shows the
// error a second time and returns focus to the field.
TEST_F(MainWindowTest, ARejectedValueStopsCalculateAndTheWindowMenu) {
  StartApp();
  QApplication::setActiveWindow(app.get());
  TMyEdit* eff = Field(1, 5);
  eff->setFocus(Qt::MouseFocusReason);
  eff->setText("150");
  EXPECT_FALSE(eff->GetValue());
  ASSERT_EQ(prompts.errors.size(), 1u);
  ASSERT_EQ(Main().ActiveEdit(), eff);
  tick += 300;
  Main().Run(Command::Calculate);
  EXPECT_EQ(Main().Child(kThermalWindow), nullptr);
  EXPECT_EQ(Main().ActiveEdit(), eff);
  EXPECT_EQ(prompts.errors.size(), 1u);
  tick += 2000;  // later the message comes again, and the menu does not act
  EXPECT_FALSE(Main().OpenMenu(MenuId::Window));
  EXPECT_EQ(prompts.errors.size(), 2u);
  EXPECT_EQ(Main().MdiArea()->activeSubWindow(), Main().Sheet(1));
  EXPECT_TRUE(eff->hasFocus());
}

TEST_F(MainWindowTest, ARejectedValueLeftBehindStillStopsCalculate) {
  StartApp();
  QApplication::setActiveWindow(app.get());
  TMyEdit* eff = Field(1, 5);
  eff->setFocus(Qt::MouseFocusReason);
  eff->setText("150");
  // The first Tab rejects 150 and shows error 1. A second Tab 300 ticks later moves the focus on
  // without a message, so the rejected text stays behind in a field that no longer has focus.
  QTest::keyClick(eff, Qt::Key_Tab);
  ASSERT_EQ(prompts.errors.size(), 1u);
  tick += 300;  // tabbed away again at once: the focus moves on, the text stays
  QTest::keyClick(eff, Qt::Key_Tab);
  TMyEdit* ua = Field(1, 3);
  ua->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(Main().ActiveEdit(), ua);
  ASSERT_EQ(eff->text(), "150");
  tick += 2000;
  // Calculate finds the rejected field even though focus is elsewhere. It shows error 2 and moves
  // focus back to that field.
  Main().Run(Command::Calculate);
  EXPECT_EQ(Main().Child(kThermalWindow), nullptr);
  EXPECT_EQ(prompts.errors.size(), 2u);
  EXPECT_TRUE(eff->hasFocus());
  EXPECT_FALSE(Main().OpenMenu(MenuId::Window));
  eff->setText("80");
  tick += 2000;
  ASSERT_TRUE(eff->GetValue());

  // A row greyed since takes no part in the run: its rejected text stops nothing.
  TInputForm& f = Sheet(1);
  // Setting Pipe heat loss to Yes enables row 12, where -1 is rejected as error 3. Setting it back
  // to index 1 greys the row, and Calculate then runs: the thermal window appears and the error
  // count stays at 3.
  f.Controls(11).Toggle->setCurrentIndex(0);  // "Pipe heat loss": Yes
  emit f.Controls(11).Toggle->activated(0);
  TMyEdit* inlet = Field(1, 12);
  inlet->setFocus(Qt::MouseFocusReason);
  inlet->setText("-1");
  EXPECT_FALSE(inlet->GetValue());
  f.Controls(11).Toggle->setCurrentIndex(1);
  emit f.Controls(11).Toggle->activated(1);
  ASSERT_FALSE(inlet->isEnabled());
  Main().Run(Command::Calculate);
  EXPECT_NE(Main().Child(kThermalWindow), nullptr);
  EXPECT_EQ(prompts.errors.size(), 3u);
}

// 345 is typed with no change of focus, yet Save As stores it in the state and the file and leaves
// the project unmodified.
TEST_F(MainWindowTest, CommandsTakeTheValueBeingTyped) {
  StartApp();
  QApplication::setActiveWindow(app.get());
  prompts.files = {Path("typed.SMN")};
  TMyEdit* ua = Field(1, 3);
  ua->setFocus(Qt::MouseFocusReason);
  ua->setText("345");  // no focus change before the command
  Main().Run(Command::SaveAs);
  EXPECT_EQ(state.ParamValue(1, 2, 3), 345);
  EXPECT_FALSE(state.Modified);
  ProjectState saved;
  ReadProject(saved, Path("typed.SMN").toStdString());
  EXPECT_EQ(saved.ParamValue(1, 2, 3), 345);

  // A rejected value is not saved, and the field says why.
  ua->setFocus(Qt::MouseFocusReason);
  // -5 is rejected. Save then shows error 1 and leaves the file byte-identical.
  ua->setText("-5");
  tick += 2000;
  const QByteArray before = Bytes(Path("typed.SMN"));
  Main().Run(Command::Save);
  EXPECT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(Bytes(Path("typed.SMN")), before);
  // Nor does a kind change drop it.
  tick += 2000;
  // A kind change with rejected text shows the error again, making 2. Once the text is 346, the
  // same command stores 346 and sets kind 9.
  Main().Run({Command::System, 9});
  EXPECT_TRUE(Sheet(1).windowTitle().startsWith("Water Storage House Heating System"));
  EXPECT_EQ(prompts.errors.size(), 2u);
  ua->setText("346");
  Main().Run({Command::System, 9});
  EXPECT_EQ(state.ParamValue(1, 2, 3), 346);
  EXPECT_EQ(state.SheetKind[1], 9);
}

// Edit items are enabled when the menu opens, according to the focused control. Field 7 with a
// selection allows Cut, Copy and Monthly. Field 2 is single-valued and has no selection, so
// Monthly and Cut are off. On a toggle, Copy and Paste are off, but Copy Window stays on.
TEST_F(MainWindowTest, EditMenuFollowsTheFocusedField) {
  StartApp();
  QApplication::setActiveWindow(app.get());
  TMyEdit* usage = Field(1, 7);
  usage->setFocus(Qt::MouseFocusReason);
  usage->selectAll();
  Main().OpenMenu(MenuId::Edit);
  EXPECT_TRUE(Main().Item(Command::Cut)->isEnabled());
  EXPECT_TRUE(Main().Item(Command::Copy)->isEnabled());
  EXPECT_TRUE(Main().Item(Command::Monthly)->isEnabled());
  EXPECT_TRUE(Main().Item(Command::CopyWindow)->isEnabled());
  Field(1, 2)->setFocus(Qt::MouseFocusReason);  // single-valued: no monthly values
  Field(1, 2)->deselect();
  Main().OpenMenu(MenuId::Edit);
  EXPECT_FALSE(Main().Item(Command::Monthly)->isEnabled());
  EXPECT_FALSE(Main().Item(Command::Cut)->isEnabled());
  Sheet(1).Controls(4).Toggle->setFocus(Qt::MouseFocusReason);
  Main().OpenMenu(MenuId::Edit);
  EXPECT_FALSE(Main().Item(Command::Copy)->isEnabled());
  EXPECT_FALSE(Main().Item(Command::Paste)->isEnabled());
  EXPECT_TRUE(Main().Item(Command::CopyWindow)->isEnabled());
}

TEST_F(MainWindowTest, ExitAsksToSaveAModifiedProject) {
  StartApp();
  Field(1, 3)->setText("123");
  ASSERT_TRUE(Field(1, 3)->GetValue());
  // Cancel keeps the window and writes no recent list. The close box asks the same question.
  prompts.answers = {MessageButton::Cancel};
  Main().Run(Command::Exit);
  EXPECT_EQ(prompts.messages.back(), "Do you wish to save your current parameter file?");
  EXPECT_TRUE(app->isVisible());
  EXPECT_FALSE(QFile::exists(Path(kRecentListFile)));
  prompts.answers = {MessageButton::Cancel};  // the close box asks too
  app->close();
  EXPECT_TRUE(app->isVisible());
  // Yes opens the save dialog. No file is queued, so the dialog is cancelled and the program stays
  // open. Only No closes it, and the recent list is written on the way out.
  prompts.answers = {MessageButton::Yes};  // then the save dialog is cancelled
  Main().Run(Command::Exit);
  EXPECT_TRUE(app->isVisible());
  prompts.answers = {MessageButton::No};
  Main().Run(Command::Exit);
  EXPECT_FALSE(app->isVisible());
  EXPECT_TRUE(QFile::exists(Path(kRecentListFile)));
}

TEST_F(MainWindowTest, HelpOpensTheBundledDocumentsOrSaysWhatIsMissing) {
  StartApp();
  // Manual tries, in order: a missing-file message, then opening the PDF externally, then an error
  // message when that open fails. With the HTML file present, the failed PDF falls back to the
  // help window.
  Main().Run(Command::Manual);
  EXPECT_EQ(prompts.messages.back(),
            ("The " + Path(kManualFile) + " file was not found.").toStdString());
  WriteFile(Path(kManualFile), "%PDF-1.4\n");
  Main().Run(Command::Manual);
  ASSERT_EQ(prompts.opened.size(), 1u);
  EXPECT_EQ(prompts.opened[0].toLocalFile(), Path(kManualFile));
  prompts.openResult = false;
  Main().Run(Command::Manual);
  EXPECT_EQ(prompts.messages.back(), "Error while loading Solmon_Manual.PDF file");
  // Without a PDF viewer the HTML manual opens in the help window.
  WriteFile(Path(kManualHtmlFile), "<html><body><h1>Solmon Manual</h1></body></html>");
  Main().Run(Command::Manual);
  EXPECT_TRUE(Main().HelpWindow().isVisible());
  EXPECT_EQ(Main().HelpWindow().Browser()->source().toLocalFile(), Path(kManualHtmlFile));
  Main().HelpWindow().close();

  // With no help file, a topic request adds exactly one message and opens nothing.
  const std::size_t messages = prompts.messages.size();
  app->ShowHelpTopic(1005);  // no help file: said, nothing opened
  EXPECT_EQ(prompts.messages.size(), messages + 1);
  Main().Run(Command::HelpIndex);
  EXPECT_EQ(prompts.messages.back(),
            ("The " + Path(kHelpFile) + " file was not found.").toStdString());
  EXPECT_FALSE(Main().HelpWindow().isVisible());

  WriteFile(Path(kHelpFile), "<html><a name=\"topic701\"></a>Calculate</html>");
  Main().Run(Command::HelpIndex);
  EXPECT_TRUE(Main().HelpWindow().isVisible());
  EXPECT_EQ(Main().HelpWindow().Browser()->source().toLocalFile(), Path(kHelpFile));
  // A known topic is reached through its anchor fragment. An unknown topic such as 9999 shows the
  // file with no fragment.
  app->ShowHelpTopic(701);
  EXPECT_EQ(Main().HelpWindow().Browser()->source().fragment(), "topic701");
  app->ShowHelpTopic(9999);  // no such topic: the contents
  EXPECT_TRUE(Main().HelpWindow().Browser()->source().fragment().isEmpty());
  // The three external opens are the last three Manual runs; none of the help commands adds one.
  EXPECT_EQ(prompts.opened.size(), 3u);  // the help never leaves the program
}

}  // namespace
}  // namespace solmon::ui
