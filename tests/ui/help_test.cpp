// The help: a topic for every menu command, parameter and report window in
// the help the build makes, and F1 landing on the topic itself in the help
// window, from a field, a report, the plot window and a menu item.

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <fstream>
#include <sstream>

#include "core/model/catalogue.h"
#include "ui/help/help_source.h"
#include "ui/help/help_window.h"
#include "ui/plot/plot_form.h"
#include "ui/report/output_form.h"
#include "ui_fixture.h"

namespace solmon::ui {
namespace {

using testing::UiTest;

// The help contexts of every item of the menu bar (the recent files aside).
std::vector<std::pair<QString, int>> MenuContexts(TSOLMONApp& app) {
  std::vector<std::pair<QString, int>> items;
  for (QAction* menu : app.menuBar()->actions())
    for (QAction* a : menu->menu()->actions()) {
      if (a->isSeparator() || testing::MainWindowProbe(app).RecentItems().contains(a)) continue;
      const QVariant context = a->property("HelpContext");
      items.emplace_back(menu->text() + " > " + a->text(), context.isValid() ? context.toInt() : 0);
    }
  return items;
}

std::vector<help::HelpTopic> WrittenTopics() {
  std::vector<help::HelpTopic> topics;
  for (const QString& name : QDir(SOLMON_SOURCE_DIR "/docs/help").entryList({"*.txt"})) {
    std::ifstream in((SOLMON_SOURCE_DIR "/docs/help/" + name).toStdString());
    std::ostringstream text;
    text << in.rdbuf();
    const auto more = help::ParseHelpSource(text.str(), name.toStdString());
    topics.insert(topics.end(), more.begin(), more.end());
  }
  return topics;
}

QString BuiltHelp() {
  QFile f(SOLMON_BINARY_DIR "/bin/SOLMON.html");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "the build makes bin/SOLMON.html";
  return QString::fromUtf8(f.readAll());
}

class HelpTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    QFile::copy(SOLMON_BINARY_DIR "/bin/SOLMON.html", Path(kHelpFile));
    StartApp();
  }
  QString Fragment() { return Main().HelpWindow().Browser()->source().fragment(); }
};

TEST_F(HelpTest, EveryMenuCommandParameterAndReportHasItsTopic) {
  std::vector<int> contexts;
  for (const auto& [item, context] : MenuContexts(*app)) {
    EXPECT_GT(context, 0) << item.toStdString() << " has no help context";
    contexts.push_back(context);
  }
  ASSERT_FALSE(contexts.empty());
  for (const std::string& fault : help::MissingHelpTopics(WrittenTopics(), contexts)) ADD_FAILURE() << fault;

  // The help the build made holds each of them as an anchor.
  const QString html = BuiltHelp();
  for (const int c : help::ReportHelpContexts()) contexts.push_back(c);
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
      for (int row = 1; row <= SheetRowCount(sheet, kind); ++row)
        contexts.push_back(1000 + CatalogueEntry(sheet, kind, row).param);
  for (const int c : contexts) EXPECT_TRUE(html.contains("name=\"" + HelpAnchor(c) + "\"")) << "topic " << c;
}

TEST_F(HelpTest, F1InAFieldShowsItsOwnTopicWithUnitsInBothSystems) {
  QTest::keyClick(Field(1, 3), Qt::Key_F1);  // "Building UA (0 if only DHW)", parameter 19
  ASSERT_TRUE(Main().HelpWindow().isVisible());
  EXPECT_EQ(Fragment(), "topic1019");
  QTextBrowser* b = Main().HelpWindow().Browser();
  // The topic stands at the top of the view, not the page's beginning.
  EXPECT_GT(b->verticalScrollBar()->value(), 0);
  const QString shown = b->cursorForPosition(QPoint(5, 5)).block().text();
  EXPECT_TRUE(shown.contains("Building UA")) << shown.toStdString();
  EXPECT_TRUE(b->toPlainText().contains("W/C (SI), Btu/hr-F (English)"));
}

TEST_F(HelpTest, F1InAReportAndInThePlotWindowShowsTheirTopics) {
  prompts.yesNo = true;
  Main().Run(Command::Calculate);
  TOutputForm* thermal = Main().Report(kThermalWindow);
  ASSERT_NE(thermal, nullptr);
  thermal->BringToFront();
  QTest::keyClick(thermal, Qt::Key_F1);
  EXPECT_EQ(Fragment(), HelpAnchor(2100 + state.SheetKind[1]));
  QTest::keyClick(Main().PlotForm(), Qt::Key_F1);
  EXPECT_EQ(Fragment(), "topic2300");
}

TEST_F(HelpTest, BackForwardContentsAndFind) {
  THelpWindow& help = Main().HelpWindow();
  app->ShowHelpTopic(701);
  app->ShowHelpTopic(1004);
  help.Browser()->backward();
  EXPECT_EQ(Fragment(), "topic701");
  help.Browser()->forward();
  EXPECT_EQ(Fragment(), "topic1004");
  help.FindBox()->setText("Pebble Bed Storage System");
  QTest::keyClick(help.FindBox(), Qt::Key_Return);
  EXPECT_EQ(help.Browser()->textCursor().selectedText(), "Pebble Bed Storage System");
}

// With SOLMON_SCREENSHOTS=DIR the help window is saved there as a picture.
TEST_F(HelpTest, Screenshots) {
  const char* dir = std::getenv("SOLMON_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "set SOLMON_SCREENSHOTS=DIR to save the help window as a picture";
  QTest::keyClick(Field(1, 3), Qt::Key_F1);
  QApplication::processEvents();
  EXPECT_TRUE(Main().HelpWindow().grab().save(QString(dir) + "/help_building_ua.png"));
  app->ShowHelpTopic(0);
  QApplication::processEvents();
  EXPECT_TRUE(Main().HelpWindow().grab().save(QString(dir) + "/help_contents.png"));
}

}  // namespace
}  // namespace solmon::ui
