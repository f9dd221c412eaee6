#pragma once
// The main window on the engine's sample project with its print dialog, and
// what poppler's tools read back from a printed PDF file.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "support/plot_fixtures.h"
#include "ui/print/print_dlg.h"
#include "ui/print/print_progress_dlg.h"
#include "ui/render/painter_plot_canvas.h"
#include "ui/render/print_device.h"
#include "ui_fixture.h"

namespace solmon::ui::testing {

// What poppler's tools say about a PDF file.
inline QString Poppler(const QString& tool, const QStringList& args) {
  const QString exe = QStandardPaths::findExecutable(tool);
  if (exe.isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " is missing (Debian package poppler-utils)";
    return {};
  }
  QProcess p;
  p.start(exe, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page, the typographic ligatures of the faces (ﬁ, ﬂ, ...)
// spelt out.
inline QStringList PdfPages(const QString& pdf) {
  QStringList pages =
      Poppler("pdftotext", {"-layout", pdf, "-"}).normalized(QString::NormalizationForm_KC).split('\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Each word with its page (1-based) and the top of its box in points.
struct PdfWord {
  int page;
  double top;
  QString text;
};
inline std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = Poppler("pdftotext", {"-bbox", pdf, "-"});
  static const QRegularExpression tag(R"re(<page |<word [^>]*yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0) == "<page ")
      ++page;
    else
      words.push_back({page, m.captured(1).toDouble(), m.captured(2)});
  }
  return words;
}

// The controls of the print dialog that the tests drive, found by name.
struct PrintControls {
  explicit PrintControls(const TPrintDlg& d)
      : SysPar(FindChild<QCheckBox>(d, "SysPar")),
        ColPar(FindChild<QCheckBox>(d, "ColPar")),
        EconPar(FindChild<QCheckBox>(d, "EconPar")),
        Solution(FindChild<QCheckBox>(d, "Solution")),
        Arrays(FindChild<QCheckBox>(d, "Arrays")),
        WeatherBox(FindChild<QCheckBox>(d, "WeatherBox")),
        PlotBox(FindChild<QListWidget>(d, "PlotBox")),
        Destination(FindChild<QComboBox>(d, "Destination")),
        OKBtn(FindChild<QPushButton>(d, "OKBtn")),
        CancelBtn(FindChild<QPushButton>(d, "CancelBtn")) {}
  QCheckBox *SysPar, *ColPar, *EconPar, *Solution, *Arrays, *WeatherBox;
  QListWidget* PlotBox;
  QComboBox* Destination;  // the printers, then "PDF file"
  QPushButton *OKBtn, *CancelBtn;
};

class PrintTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The printer font lives in the user's settings: here in the test folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + "/settings");
    seed = solmon::testing::SampleProject(0);
    seed.SheetKind[3] = 1;  // economics on
    for (int w = 1; w <= 3; ++w) seed.Layout.Sheets[w].Rect = {short(20 * w), short(20 * w), 560, 400};
  }
  // The main window on the seed, written as the defaults project or as
  // `project`.
  void Start(bool withPlots = false, const QString& project = {}) {
    if (withPlots) {
      PainterPlotCanvas measure(nullptr);
      solmon::testing::AddMonthlyPlot(seed.Plots, measure);
      solmon::testing::AddThreeLinePlot(seed.Plots, measure);
    }
    WriteProject(seed, (programDir + kDefaultsFile).toStdString());
    if (!project.isEmpty()) WriteProject(seed, project.toStdString());
    StartApp(project);
    Dialog().SetPrinterSource(printers);
  }
  TPrintDlg& Dialog() { return *Main().Dialog<TPrintDlg>(); }
  // The progress window of a job.
  TPrintProgressDlg& Progress() { return *Main().Dialog<TPrintProgressDlg>(); }
  QPushButton* AbortButton() { return FindChild<QPushButton>(Progress(), "AbortBtn"); }
  // Opens the print dialog (File > Print, or Export PDF) and runs `act` in it;
  // the dialog is cancelled afterwards if it is still open.
  void InDialog(bool exportPdf, const std::function<void(TPrintDlg&)>& act) {
    WhenModal([this, act] {
      ASSERT_EQ(QApplication::activeModalWidget(), &Dialog());
      act(Dialog());
      if (Dialog().isVisible()) PrintControls(Dialog()).CancelBtn->click();
    });
    exportPdf ? Main().Run(Command::ExportPdf) : Main().Run(Command::Print);
  }
  // Ticks exactly these windows (by the names of their boxes) and plots
  // (1-based).
  void Tick(TPrintDlg& d, std::initializer_list<std::string_view> boxes,
            std::initializer_list<int> plots = {}) {
    for (const char* name : {"SysPar", "ColPar", "EconPar", "Solution", "Arrays", "WeatherBox"})
      FindChild<QCheckBox>(d, name)->setChecked(std::find(boxes.begin(), boxes.end(), name) != boxes.end());
    for (int pn : plots) PrintControls(d).PlotBox->item(pn - 1)->setCheckState(Qt::Checked);
  }
  // Prints the dialog's choice into `name` through its Print button.
  void PrintToPdf(const QString& name) {
    prompts.files = {Path(name)};
    PrintControls(Dialog()).OKBtn->click();
  }
  QStringList FilesInFolder() const { return QDir(programDir).entryList(QDir::Files); }
  // The line height of the default printer font on a page, from a job that
  // is opened and aborted.
  int DefaultLineHeight(const QPageLayout& page) {
    PdfFileDevice probe(Path("probe.pdf"), page);
    PrintJob measure(probe, {});
    EXPECT_TRUE(measure.BeginPrintJob());
    const int lineHeight = measure.Metrics().PrintLineHeight;
    measure.AbortPrintJob();
    EXPECT_FALSE(QFile::exists(Path("probe.pdf")));
    return lineHeight;
  }
  // The line of the page (1-based) whose text has its top at `top` points.
  static int LineAt(double top, int lineHeight) {
    return static_cast<int>(std::lround(top * kPdfResolution / 72 / lineHeight));
  }

  ProjectState seed;
  // The printers the system has for this test: none unless it says so.
  PrinterSource printers = [] { return PrinterList{}; };
};

}  // namespace solmon::ui::testing
