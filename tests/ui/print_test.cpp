// Printing: the print dialog and what it offers, one job of sheets, reports,
// the weather table and plots printed into a PDF file and read back with
// pdftotext (page headers, page breaks, blank lines, the characters of the
// screen), aborting a job, the printer font and the menu commands. Each test
// says which printers the system has: none unless it names some.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QTest>
#include <cstdlib>
#include <map>

#include "print_fixture.h"
#include "ui/plot/plot_form.h"
#include "ui/print/page_setup_dlg.h"
#include "ui/print/print_progress_dlg.h"
#include "ui/print/printer_settings.h"
#include "ui/print/qt_printer_device.h"

namespace solmon::ui {
namespace {

using testing::FindChild;
using testing::PdfPages;
using testing::PrintControls;
using testing::PdfWord;
using testing::PdfWords;
using testing::Poppler;
using testing::PrintTest;

TEST_F(PrintTest, TheDialogOffersTheWindowsThatExist) {
  Start();
  InDialog(false, [this](TPrintDlg& d) {
    const PrintControls c(d);
    EXPECT_EQ(d.windowTitle(), "Print");
    EXPECT_TRUE(c.SysPar->isChecked() && c.SysPar->isEnabled());
    EXPECT_TRUE(c.ColPar->isChecked() && c.ColPar->isEnabled());
    EXPECT_TRUE(c.EconPar->isChecked() && c.EconPar->isEnabled());
    // No run yet: the reports are not offered.
    EXPECT_FALSE(c.Solution->isChecked() || c.Solution->isEnabled());
    EXPECT_FALSE(c.Arrays->isChecked() || c.Arrays->isEnabled());
    EXPECT_TRUE(c.WeatherBox->isEnabled());
    EXPECT_FALSE(c.WeatherBox->isChecked());
    EXPECT_EQ(c.PlotBox->count(), 0);  // no plot: the list is empty and disabled
    EXPECT_FALSE(c.PlotBox->isEnabled());
    EXPECT_EQ(c.Destination->itemText(c.Destination->count() - 1), "PDF file");
  });

  // After a run the visible reports are ticked.
  Main().Run(Command::Calculate);
  InDialog(false, [](TPrintDlg& d) {
    const PrintControls c(d);
    EXPECT_TRUE(c.Solution->isChecked() && c.Solution->isEnabled());
    EXPECT_TRUE(c.Arrays->isChecked() && c.Arrays->isEnabled());
  });
  // A report whose results are stale is unticked and disabled.
  Field(1, 3)->setText("260");
  ASSERT_TRUE(Field(1, 3)->GetValue());
  ASSERT_FALSE(state.ResultsValid);
  InDialog(false, [](TPrintDlg& d) {
    const PrintControls c(d);
    EXPECT_FALSE(c.Solution->isChecked() || c.Solution->isEnabled());
    EXPECT_FALSE(c.Arrays->isChecked() || c.Arrays->isEnabled());
  });
  // Without the economics sheet its box is neither ticked nor enabled.
  Main().Run(Command::EconomicsOff);
  InDialog(false, [](TPrintDlg& d) {
    const PrintControls c(d);
    EXPECT_FALSE(c.EconPar->isChecked() || c.EconPar->isEnabled());
  });
}

TEST_F(PrintTest, TheDestinationsAreTheSystemsPrintersThenAPdfFile) {
  Start();
  InDialog(false, [](TPrintDlg& d) {
    const PrintControls c(d);
    ASSERT_EQ(c.Destination->count(), 1);  // no printer
    EXPECT_TRUE(d.ToPdf());
  });
  Dialog().SetPrinterSource([] { return PrinterList{{"Office", "Lab"}, "Lab"}; });
  InDialog(false, [](TPrintDlg& d) {
    const PrintControls c(d);
    ASSERT_EQ(c.Destination->count(), 3);
    EXPECT_EQ(c.Destination->itemText(0), "Office");
    EXPECT_EQ(c.Destination->itemText(2), "PDF file");
    EXPECT_EQ(c.Destination->currentText(), "Lab");  // the default printer
    EXPECT_FALSE(d.ToPdf());
  });
  InDialog(true, [](TPrintDlg& d) { EXPECT_TRUE(d.ToPdf()); });  // Export PDF
}

TEST_F(PrintTest, ThePlotListShowsTheTabs) {
  Start(true);
  Main().PlotForm()->PlotTabControl->setTabText(1, "Auxiliary energy");
  InDialog(false, [](TPrintDlg& d) {
    const PrintControls c(d);
    EXPECT_TRUE(c.PlotBox->isEnabled());
    ASSERT_EQ(c.PlotBox->count(), 2);
    EXPECT_EQ(c.PlotBox->item(0)->text(), "Plot 1");
    EXPECT_EQ(c.PlotBox->item(1)->text(), "Auxiliary energy");
    EXPECT_EQ(c.PlotBox->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(c.PlotBox->item(1)->checkState(), Qt::Unchecked);
  });
}

TEST_F(PrintTest, PagesCarryTheirHeaders) {
  Start();
  Main().Run(Command::Calculate);
  InDialog(true, [this](TPrintDlg& d) {
    EXPECT_TRUE(d.ToPdf());  // Export PDF chooses the file
    Tick(d, {"SysPar", "ColPar", "EconPar", "Solution", "Arrays", "WeatherBox"});
    PrintToPdf("job.pdf");
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_TRUE(QFile::exists(Path("job.pdf")));
  const QStringList pages = PdfPages(Path("job.pdf"));
  ASSERT_GE(pages.size(), 2);
  // Page 1: the file, the date and time with the page number, the version.
  const QStringList first = pages[0].split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(first.size(), 3);
  EXPECT_TRUE(first[0].trimmed().startsWith("File:" + Path(kDefaultsFile))) << first[0].toStdString();
  EXPECT_TRUE(first[0].trimmed().endsWith("Page 1")) << first[0].toStdString();
  EXPECT_EQ(first[1].trimmed(), "Solmon Ver. 5.80");
  EXPECT_EQ(first[2].trimmed(), Sheet(1).windowTitle());  // the system sheet comes first
  // A later page: only the file.
  const QStringList second = pages[1].split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(second[0].trimmed(), "File:" + Path(kDefaultsFile));
  EXPECT_FALSE(pages[1].contains("Page ") || pages[1].contains("Solmon Ver."));
  const QString all = pages.join("");
  for (const char* text : {"Flat-Plate Collector", "Economics Parameters", "Year", "Economics Summary",
                           "Weather data for MADISON WI", "Deg-days"})
    EXPECT_TRUE(all.contains(text)) << text;
  // Nothing is left beside the file.
  EXPECT_EQ(FilesInFolder(), (QStringList{kDefaultsFile, "job.pdf"}));
}

TEST_F(PrintTest, ThreeWindowsOnOnePageEachFollowedByABlankLine) {
  Start();
  Main().Run(Command::Calculate);
  InDialog(false, [this](TPrintDlg& d) {
    const PrintControls c(d);
    Tick(d, {"Solution", "Arrays", "WeatherBox"});
    c.Destination->setCurrentIndex(c.Destination->count() - 1);
    PrintToPdf("three.pdf");
  });
  // The printer's paper (Letter or A4, by the locale) sets the font size.
  const QPageLayout page = Dialog().Printer().pageLayout();
  const int lineHeight = DefaultLineHeight(page);
  std::vector<std::pair<int, QString>> lines;  // of the words below the header
  for (const PdfWord& w : PdfWords(Path("three.pdf"))) {
    EXPECT_EQ(w.page, 1) << w.text.toStdString();
    if (const int line = LineAt(w.top, lineHeight); line >= 5) lines.emplace_back(line, w.text);
  }
  const auto lineOf = [&](const QString& text, bool last = false) {
    int found = -1;
    for (const auto& [line, word] : lines)
      if (word == text && (found < 0 || last)) found = line;
    EXPECT_GE(found, 0) << text.toStdString();
    return found;
  };
  const int year = lineOf("Year");           // the thermal report's last line
  const int summary = lineOf("Economics");   // the economic report's first
  const int lastAmount = lineOf("$", true);  // and last line
  const int weather = lineOf("Weather");     // the weather table's title
  EXPECT_EQ(lineOf("Jan"), 8);               // headings at 6 and 7, then the months
  EXPECT_EQ(summary, year + 2);
  // Past the summary the economic report ends with a blank line of its own.
  EXPECT_EQ(weather, lastAmount + (state.Economics.EconLevel == 1 ? 2 : 3));
  EXPECT_EQ(lineOf("Dec", true), weather + 16);  // headings, units, a rule, then twelve months
}

// The pages show what the screen shows: the names of a project and a
// location that are no ASCII, the weather table's units, whole captions;
// the weather table repeats its headings on the page it goes on to.
TEST_F(PrintTest, PagesShowTheTextsOfTheScreenWhole) {
  const std::string location = "MONTR\xC9" "AL QC";  // single-byte, as weather files hold it
  seed.Location.Record.SetName(location);
  seed.LocationName = location;
  const QString project = Path("Pr\u00FCfung \u03A9.SMN");
  Start(false, project);
  Main().Run(Command::Calculate);
  InDialog(true, [this](TPrintDlg& d) {
    Tick(d, {"SysPar", "ColPar", "EconPar", "Solution", "Arrays", "WeatherBox"});
    PrintToPdf("names.pdf");
  });
  const QStringList pages = PdfPages(Path("names.pdf"));
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages[0].trimmed().startsWith("File:" + project)) << pages[0].left(200).toStdString();
  const QString all = pages.join("");
  const QString shown = QString::fromUtf8("MONTR\u00C9AL QC");
  const QString degrees = state.UnitSystem == 0 ? QString::fromUtf8("\u00B0C") : QString::fromUtf8("\u00B0F");
  for (const QString& text : {shown, "Weather data for " + shown, "[" + degrees + "]", "[" + degrees + "-days]",
                              QString("Incidence angle modifier calculation"),
                              QString("Annual % increase in insur. and maint.")})
    EXPECT_TRUE(all.contains(text)) << text.toStdString();
  EXPECT_FALSE(all.contains(QChar(0xC2))) << "UTF-8 read as single-byte text";
  // Every page with months of the weather table has its headings.
  static const QRegularExpression weatherMonth(
      R"(\n\s*(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\s+\d+\s+-?\d+\.\d\s+\d\.\d{4}\s)");
  int weatherPages = 0;
  for (const QString& page : pages) {
    if (!page.contains(weatherMonth)) continue;
    ++weatherPages;
    EXPECT_TRUE(page.contains("Solar Rad.") && page.contains("[" + degrees + "-days]")) << page.toStdString();
  }
  EXPECT_EQ(weatherPages, 2) << "the table is split over two pages";
  // The copied sheet shows the location as well.
  Sheet(1).CopyWindow();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(shown));
}

TEST_F(PrintTest, ASixtySixLinePageBreaksAtLineSixtyThree) {
  Start();
  Main().Run(Command::Calculate);
  const int lineHeight = DefaultLineHeight(PortraitPage(QPageSize::Letter));
  // Landscape 11 inches wide keeps 600 dpi; the height holds 66 lines.
  const QPageSize size(QSizeF(66.5 * lineHeight / 600.0, 11), QPageSize::Inch, "66 lines",
                       QPageSize::ExactMatch);
  PdfFileDevice device(Path("66.pdf"), QPageLayout(size, QPageLayout::Landscape, QMarginsF()));
  TPrintDlg& d = Dialog();
  d.FormActivate();
  // The collector sheet (lines 6 to 17), the economics sheet (19 to 46) and
  // the thermal report (48 to 62) fill the page: the blank line before the
  // weather table reaches line 63 and goes to the next page.
  Tick(d, {"ColPar", "EconPar", "Solution", "WeatherBox"});
  ASSERT_EQ(d.PrintTo(device), PrintOutcome::Printed);
  std::map<int, std::vector<int>> lines;  // by page
  for (const PdfWord& w : PdfWords(Path("66.pdf")))
    lines[w.page].push_back(LineAt(w.top, lineHeight));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(*std::max_element(lines[1].begin(), lines[1].end()), 62);
  std::vector<int> second = lines[2];
  std::sort(second.begin(), second.end());
  second.erase(std::unique(second.begin(), second.end()), second.end());
  ASSERT_GE(second.size(), 2u);
  EXPECT_EQ(second[0], 2);  // "File:"
  EXPECT_EQ(second[1], 8);  // the text goes on at line 6, the blank line at 7, the title
}

TEST_F(PrintTest, PlotsPrintBelowTheWindows) {
  Start(true);
  Main().Run(Command::Calculate);
  InDialog(true, [this](TPrintDlg& d) {
    Tick(d, {"Solution"}, {1, 2});
    PrintToPdf("plots.pdf");
  });
  const QString all = PdfPages(Path("plots.pdf")).join("");
  EXPECT_TRUE(all.contains("Year"));
  EXPECT_TRUE(all.contains("Amb. Temp. [C]"));       // plot 1's axis
  EXPECT_TRUE(all.contains("Collector area [m2]"));  // plot 2's axis
  EXPECT_FALSE(all.contains("Economics Summary"));
}

TEST_F(PrintTest, AnAbortedJobLeavesNoFile) {
  Start();
  Main().Run(Command::Calculate);
  // Abort is pressed when the job asks before its second window.
  QObject::connect(&Progress(), &TPrintProgressDlg::Polled, &Progress(), [this](int n) {
    if (n == 2) AbortButton()->click();
  });
  InDialog(true, [this](TPrintDlg& d) {
    Tick(d, {"SysPar", "Solution", "WeatherBox"});
    PrintToPdf("aborted.pdf");
  });
  EXPECT_FALSE(QFile::exists(Path("aborted.pdf")));
  EXPECT_EQ(FilesInFolder(), QStringList{kDefaultsFile});
  EXPECT_FALSE(Progress().isVisible());
  EXPECT_GE(prompts.beeps, 0);

  // An existing file of that name stays as it was.
  WriteFile(Path("aborted.pdf"), "the earlier printout");
  QObject::disconnect(&Progress(), &TPrintProgressDlg::Polled, nullptr, nullptr);
  QObject::connect(&Progress(), &TPrintProgressDlg::Polled, &Progress(),
                   [this] { QTest::keyClick(&Progress(), Qt::Key_Escape); });
  InDialog(true, [this](TPrintDlg&) { PrintToPdf("aborted.pdf"); });
  QFile kept(Path("aborted.pdf"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "the earlier printout");
}

TEST_F(PrintTest, APrinterKeepsThePagesSentBeforeAnAbort) {
  Start();
  Main().Run(Command::Calculate);
  // A printer that prints into a file shows what it was sent.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path("printer.pdf"));
  QtPrinterDevice device(printer, "Defaults.SMN");
  QObject::connect(&Progress(), &TPrintProgressDlg::Polled, &Progress(), [this](int n) {
    if (n == 2) AbortButton()->click();
  });
  TPrintDlg& d = Dialog();
  d.FormActivate();
  Tick(d, {"Solution", "WeatherBox"});
  EXPECT_EQ(d.PrintTo(device), PrintOutcome::Aborted);
  const QString all = PdfPages(Path("printer.pdf")).join("");
  EXPECT_TRUE(all.contains("Year"));
  EXPECT_FALSE(all.contains("Weather data for"));
}

TEST_F(PrintTest, AFileThatCannotBeWrittenIsExplained) {
  Start();
  InDialog(true, [this](TPrintDlg& d) {
    Tick(d, {"SysPar"});
    PrintToPdf("no such folder/out.pdf");
  });
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].rfind("The PDF file " + Path("no such folder/out.pdf").toStdString() +
                                          " cannot be written: ",
                                      0),
            0u)
      << prompts.messages[0];
  EXPECT_EQ(prompts.kinds[0], 0);
  EXPECT_FALSE(Progress().isVisible());

  // No file chosen: the dialog stays open.
  InDialog(true, [this](TPrintDlg& d) {
    const PrintControls c(d);
    prompts.files.clear();
    c.OKBtn->click();
    EXPECT_TRUE(d.isVisible());
  });
}

TEST_F(PrintTest, ThePrinterFontIsAUserSetting) {
  Start();
  EXPECT_EQ(LoadPrinterFont(), (PrinterFontChoice{0, 0}));  // nothing set
  WhenModal([] {
    auto* d = qobject_cast<TPrinterFontDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(FindChild<QComboBox>(*d, "FamilyBox")->count(), 8);
    EXPECT_EQ(FindChild<QComboBox>(*d, "SizeBox")->count(), 7);
    d->SetChoice({3, 2});  // Courier New, 10 points
    d->accept();
  });
  Main().Run(Command::PrinterFont);
  EXPECT_EQ(LoadPrinterFont(), (PrinterFontChoice{3, 2}));
  // The job prints in it: the fixed-pitch face stands in for Courier New.
  InDialog(true, [this](TPrintDlg& d) {
    Tick(d, {"SysPar"});
    PrintToPdf("courier.pdf");
  });
  EXPECT_TRUE(Poppler("pdffonts", {Path("courier.pdf")}).contains("Mono"));
  // A damaged setting falls back to the defaults.
  QSettings("Solmon", "Solmon").setValue("Printing/FontFamily", 12);
  EXPECT_EQ(LoadPrinterFont(), (PrinterFontChoice{0, 2}));
}

TEST_F(PrintTest, MenuCommands) {
  Start();
  EXPECT_TRUE(Main().Allowed(Command::Print));
  EXPECT_TRUE(Main().Allowed(Command::ExportPdf));
  EXPECT_TRUE(Main().Allowed(Command::PrinterSetup));
  EXPECT_EQ(Main().Item(Command::PrinterFont)->text(), "Printer Font...");
  // Ctrl+P works inside a field and takes its value first.
  QApplication::setActiveWindow(app.get());
  Field(1, 3)->setFocus(Qt::MouseFocusReason);
  Field(1, 3)->setText("255");
  bool shown = false;
  WhenModal([this, &shown] {
    shown = QApplication::activeModalWidget() == &Dialog();
    EXPECT_EQ(state.ParamValue(1, 2, 3), 255);
    PrintControls(Dialog()).CancelBtn->click();
  });
  QTest::keyClick(Field(1, 3), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(shown);
  // A rejected value stops the command.
  Field(1, 3)->setText("abc");
  Main().Run(Command::Print);
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_FALSE(prompts.errors.empty());
}

TEST_F(PrintTest, PrinterSetupIsTheSystemsPageSetUpWhereThereIsAPrinter) {
  Start();
  Dialog().SetPrinterSource([] { return PrinterList{{"Office"}, "Office"}; });
  bool systems = false;
  WhenModal([&systems] {
    auto* setup = QApplication::activeModalWidget();
    systems = qobject_cast<QPageSetupDialog*>(setup) != nullptr;
    if (setup) setup->close();
  });
  Main().Run(Command::PrinterSetup);
  EXPECT_TRUE(systems);
}

TEST_F(PrintTest, PrinterSetupChoosesThePaper) {
  Start();
  // No printer: the paper and orientation of the PDF files.
  WhenModal([] {
    auto* setup = qobject_cast<TPageSetupDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->windowTitle(), "Printer Setup");
    QComboBox* paper = FindChild<QComboBox>(*setup, "PaperBox");
    paper->setCurrentIndex(paper->findText("A4"));
    FindChild<QComboBox>(*setup, "OrientationBox")->setCurrentIndex(1);
    setup->accept();
  });
  Main().Run(Command::PrinterSetup);
  EXPECT_EQ(Dialog().Printer().pageLayout().orientation(), QPageLayout::Landscape);
  InDialog(true, [this](TPrintDlg& d) {
    Tick(d, {"SysPar"});
    PrintToPdf("a4.pdf");
  });
  const QString info = Poppler("pdfinfo", {Path("a4.pdf")});
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +842 x 595 pts"))) << info.toStdString();
  // Cancel keeps the paper.
  WhenModal([] { QApplication::activeModalWidget()->close(); });
  Main().Run(Command::PrinterSetup);
  EXPECT_EQ(Dialog().Printer().pageLayout().pageSize().id(), QPageSize::A4);
}

// With SOLMON_SCREENSHOTS=DIR the print dialog is saved there as a picture.
TEST_F(PrintTest, Screenshots) {
  const char* dir = std::getenv("SOLMON_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "set SOLMON_SCREENSHOTS=DIR to save the print dialog as a picture";
  Start(true);
  Main().Run(Command::Calculate);
  InDialog(false, [this, dir](TPrintDlg& d) {
    const PrintControls c(d);
    c.PlotBox->item(0)->setCheckState(Qt::Checked);
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QString(dir) + "/print_dialog.png"));
    Progress().Start();
    EXPECT_TRUE(Progress().grab().save(QString(dir) + "/print_progress.png"));
    Progress().Finish();
  });
}

}  // namespace
}  // namespace solmon::ui
