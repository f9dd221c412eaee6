/*
 * Checks the print job, from font and page metrics to whole runs. MakePrinterFonts and
 * PrinterDpiOf derive the font set and the dots per inch. BeginPrintJob reads the fake device's
 * page and font metrics, prints the first page's header and leaves the line counter at 5;
 * AdvanceLines and KeepTogether move that counter and start a new page, with a shorter header,
 * when it reaches the break line. RunPrintJob prints the window items, each followed by a blank
 * line, then the plot items, polls the abort callback between items and turns failures into one
 * error message. The Job fixture wires a fake device, a message collector and one ReportOutput to
 * a PrintJob.
 */
#include "core/report/print_framework.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "support/print_recorder.h"

namespace solmon {
namespace {

using testing::DrawnString;
using testing::FakeDevice;

// Collects the messages of a job.
class Messages : public UserPrompts {
 public:
  // Every message a job shows is expected to be an error box with a beep. Its text is kept in
  // `shown` so a test can match it against the failure that caused it, and OK is the only answer
  // ever given.
  MessageButton ShowMessageBox(const std::string& text, int kind, bool beep) override {
    shown.push_back(text);
    EXPECT_EQ(kind, 0);  // "Error"
    EXPECT_TRUE(beep);
    return MessageButton::OK;
  }
  // Questions are always answered yes, and calculation messages are dropped.
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void CalculationMessage(const std::string&) override {}
  std::vector<std::string> shown;
};

// A fixed file name and a clock that always returns the same stamp keep the header text exact:
// "File:" plus the name, and the stamp followed by the page number.
PrintJobSettings Settings() {
  PrintJobSettings s;
  s.fileName = "/home/user/house.SMN";
  s.dateTime = [] { return "24.12.2024 18:30"; };
  return s;
}

// A window of `lines` lines "<name> <line number>" printed through the
// shared report output, as the sheets and reports print.
PrintItem Lines(ReportOutput& out, const std::string& name, int lines) {
  // The item keeps `out` by reference, so that ReportOutput must outlive every run that uses it;
  // name and count are copied. CheckBottom(1) asks for room for one line before each line is
  // drawn. Each line prints the job's line number at that moment, which the tests read back to see
  // where it landed.
  return [&out, name, lines](PrintJob& job) {
    PrintReport(out, job.Device().Canvas(), job, [&](ReportOutput& o) {
      for (int i = 0; i < lines; ++i) {
        o.CheckBottom(1);
        o.DrawLeftAligned(o.ColumnX(10), name + " " + std::to_string(job.PrintLineNo()));
      }
    });
  };
}

// 2550 × 3300 dots in portrait, for which PrinterDpiOf gives 300 dpi.
constexpr PrinterPage kLetter{2550, 3300, false};
// Landscape, so that the height leaves 300 dpi alone: 66 lines of 59 dots.
constexpr PrinterPage kSixtySixLines{3300, 66 * 59, true};

// A job on a fake device of `page`, with its messages and report output.
struct Job {
  // The page is set on the device in the constructor body, before the job is begun, so
  // BeginPrintJob reads these sizes.
  explicit Job(PrinterPage page = kLetter) { device.page = page; }
  // Plots and the abort callback are optional; the window items print before any plot item.
  PrintOutcome Run(const std::vector<PrintItem>& windows, const std::vector<PrintItem>& plots = {},
                   const std::function<bool()>& aborted = {}) {
    return RunPrintJob(job, windows, plots, aborted, messages);
  }
  PrintItem Window(const std::string& name, int lines = 1) { return Lines(out, name, lines); }
  FakeDevice device;
  Messages messages;
  ReportOutput out;
  // Members are built in declaration order, so `device` already exists when `job` is built with
  // it; `job` has to stay declared last.
  PrintJob job{device, Settings()};
};

// Family picks the face, and the size code picks the normal and small point sizes. Codes outside
// the table (family 8, size 7, both -1) fall back to the first entry's face and sizes.
TEST(PrintMetrics, FontsFromFamilyAndSizeCode) {
  struct Case {
    int family, sizeCode;
    const char* face;
    int normal, small;
  };
  const Case cases[] = {{0, 0, "Arial", 12, 9},          {1, 1, "Arial", 9, 7},
                        {2, 2, "Times New Roman", 10, 7}, {3, 3, "Courier New", 12, 9},
                        {4, 4, "Symbol", 14, 10},         {5, 5, "MS LineDraw", 16, 12},
                        {6, 6, "Century SchoolBook", 18, 14}, {7, 0, "Bookman Old Style", 12, 9},
                        {8, 7, "Arial", 12, 9},           {-1, -1, "Arial", 12, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.sizeCode));
    const PrinterFontSet f = MakePrinterFonts({c.family, c.sizeCode}, 600);
    EXPECT_EQ(f[kNormalFont].face, c.face);
    EXPECT_EQ(f[kNormalFont].points, c.normal);
    // Points × dpi / 72, raised by one only when the remainder is over half. For 10 points, 6000 /
    // 72 = 83 remainder 24, kept at 83; for 14 points, 8400 / 72 = 116 remainder 48, raised to
    // 117.
    EXPECT_EQ(f[kNormalFont].cellHeight, c.normal * 600 / 72 + (c.normal * 600 % 72 * 2 > 72));
    EXPECT_EQ(f[kSmallFont].points, c.small);
    EXPECT_EQ(f[kSmallFont].face, c.face);
    // The symbol fonts always use the symbol face but follow the family's normal and small point
    // sizes.
    EXPECT_EQ(f[kSymbolFont].face, "Symbol");
    EXPECT_EQ(f[kSymbolFont].points, c.normal);
    EXPECT_EQ(f[kSmallSymbolFont].face, "Symbol");
    EXPECT_EQ(f[kSmallSymbolFont].points, c.small);
  }
  const PrinterFontSet f = MakePrinterFonts({3, 0}, 300);
  // Bold and italic are single-style variants; the normal font has neither.
  EXPECT_TRUE(f[kBoldFont].bold && !f[kBoldFont].italic);
  EXPECT_TRUE(f[kItalicFont].italic && !f[kItalicFont].bold);
  EXPECT_FALSE(f[kNormalFont].bold || f[kNormalFont].italic);
  EXPECT_TRUE(f[kNormalFont].fixedPitch);  // Courier New
  EXPECT_FALSE(MakePrinterFonts({0, 0}, 300)[kNormalFont].fixedPitch);
  // Cell heights round halves to even: 9 points at 300 dpi are 37.5 dots.
  EXPECT_EQ(MakePrinterFonts({0, 0}, 300)[kSmallFont].cellHeight, 38);
  // Only exact halves go to even: 37.5 goes up to 38 above and 12.5 down to 12 below, while 36.875
  // is no half and becomes 37.
  EXPECT_EQ(PrinterFont("Arial", 9, 295).cellHeight, 37);  // 36.875
  EXPECT_EQ(PrinterFont("Arial", 6, 300).cellHeight, 25);
  EXPECT_EQ(PrinterFont("Arial", 3, 300).cellHeight, 12);  // 12.5
}

// The expected values equal the page length (the height in portrait, the width in landscape)
// divided by 11 with the fraction dropped. 3300 / 11 = 300, and 7016 / 11 = 637.8 gives 637.
TEST(PrintMetrics, DotsPerInchFromThePageLength) {
  EXPECT_EQ(PrinterDpiOf(2550, 3300, false), 300);
  EXPECT_EQ(PrinterDpiOf(3300, 2550, true), 300);
  EXPECT_EQ(PrinterDpiOf(4960, 7016, false), 637);  // A4 at 600 dpi
  EXPECT_EQ(PrinterDpiOf(7016, 4960, true), 637);
}

TEST(PrintJob, MetricsOfThePage) {
  FakeDevice device;
  PrintJob job(device, Settings());
  ASSERT_TRUE(job.BeginPrintJob());
  const PrintMetrics& m = job.Metrics();
  EXPECT_EQ(m.PrinterDPI, 300);
  EXPECT_EQ(m.PageWidth, 2550);
  EXPECT_EQ(m.PageHeight, 3300);
  EXPECT_EQ(m.PageLeftMargin, 225);
  EXPECT_EQ(m.PageRightMargin, 112);
  EXPECT_EQ(m.PrintLineHeight, 59);  // (50 + 4) x 1.1 = 59.4
  EXPECT_EQ(m.PrintCharWidth, 25);
  // Characters per line use the full page width: 2550 / 25 = 102, with no margins taken off.
  EXPECT_EQ(m.CharsPerLine, 102);
  // Lines per page are the page height over the line height, truncated: 3300 / 59 = 55.9 gives 55.
  EXPECT_EQ(m.LinesPerPage, 55);
  EXPECT_EQ(job.Fonts()[kNormalFont].cellHeight, 50);
  EXPECT_EQ(device.font, job.Fonts()[kNormalFont]);  // the reports print in it

  // Landscape: the width is the page length; a tiny page still has 5 lines.
  FakeDevice wide;
  wide.page = {3300, 600, true};
  PrintJob landscape(wide, Settings());
  ASSERT_TRUE(landscape.BeginPrintJob());
  EXPECT_EQ(landscape.Metrics().PrinterDPI, 300);
  // 600 / 59 = 10.2 gives 10; below, the tiny page's 100 / 59 = 1 is under that floor.
  EXPECT_EQ(landscape.Metrics().LinesPerPage, 10);
  FakeDevice tiny;
  tiny.page = {3300, 100, true};
  PrintJob small(tiny, Settings());
  ASSERT_TRUE(small.BeginPrintJob());
  EXPECT_EQ(small.Metrics().LinesPerPage, 5);

  // A font that reports no height: the screen font's line.
  FakeDevice blank;
  // All-zero font metrics make the job fall back to screenFontHeight for the line height and to 1
  // for the character width.
  blank.metrics = PrinterFontMetrics{0, 0, 0};
  PrintJobSettings s = Settings();
  s.screenFontHeight = 16;
  PrintJob fallback(blank, s);
  ASSERT_TRUE(fallback.BeginPrintJob());
  EXPECT_EQ(fallback.Metrics().PrintLineHeight, 16);
  EXPECT_EQ(fallback.Metrics().PrintCharWidth, 1);
}

// The line height is 1.1 × (height + leading), rounded to nearest with halves to even; 100 + 0
// gives exactly 110.
TEST(PrintJob, LineHeightRoundsHalvesToEven) {
  struct Case {
    int height, leading, lineHeight;
  };
  // 1.1 x 35 = 38.5 (to 38); 1.1 x 25 = 27.5 (to 28).
  for (const Case c : {Case{30, 5, 38}, Case{25, 0, 28}, Case{100, 0, 110}}) {
    FakeDevice device;
    device.metrics = PrinterFontMetrics{c.height, c.leading, 20};
    PrintJob job(device, Settings());
    ASSERT_TRUE(job.BeginPrintJob());
    EXPECT_EQ(job.Metrics().PrintLineHeight, c.lineHeight) << c.height << " + " << c.leading;
  }
}

TEST(PrintJob, FirstPageHeader) {
  FakeDevice device;
  PrintJob job(device, Settings());
  ASSERT_TRUE(job.BeginPrintJob());
  EXPECT_EQ(job.PageCount(), 1);
  EXPECT_EQ(job.PrintLineNo(), 5);
  const auto page = device.canvas.OnPage(1);
  ASSERT_EQ(page.size(), 3u);
  const int h = 59;
  // The header's font: Arial 11 points, 46 dots at 300 dpi.
  const auto headerWidth = [](const std::string& s) { return static_cast<int>(s.size()) * 46 * 7 / 12; };
  EXPECT_EQ(page[0].text, "File:/home/user/house.SMN");
  EXPECT_EQ(page[0].x, 225);
  EXPECT_EQ(page[0].y, 2 * h);
  // headerWidth measures a header string as characters × 46 × 7 / 12 dots; the alignment checks
  // below rely on that rule.
  EXPECT_EQ(page[0].size, 46);
  const std::string stamp = "24.12.2024 18:30   Page 1";
  EXPECT_EQ(page[1].text, stamp);
  EXPECT_EQ(page[1].y, 2 * h);
  EXPECT_EQ(page[1].x + headerWidth(stamp), 2550 - 112);  // right-aligned
  EXPECT_EQ(page[2].text, "Solmon Ver. 5.80");
  EXPECT_EQ(page[2].y, 3 * h);
  // The version line is centred between the left margin and the page width less the right margin.
  EXPECT_EQ(page[2].x, (225 + 2550 - 112 - headerWidth("Solmon Ver. 5.80")) / 2);
  EXPECT_EQ(device.font.points, 12);  // back to the normal font

  // An untitled project; a version line wider than the page stays at the margin.
  FakeDevice narrow;
  narrow.page = {700, 3300, false};
  PrintJobSettings s = Settings();
  // Without a file name only the "File:" prefix prints. The 60-character version is 60 × 46 × 7 /
  // 12 = 1610 dots wide, more than the 700-dot page, so centring would fall left of the margin and
  // it is held at 225.
  s.fileName.clear();
  s.version = std::string(60, '9');
  PrintJob untitled(narrow, s);
  ASSERT_TRUE(untitled.BeginPrintJob());
  EXPECT_EQ(narrow.canvas.OnPage(1)[0].text, "File:");
  EXPECT_EQ(narrow.canvas.OnPage(1)[2].x, 225);
}

TEST(PrintJob, SixtySixLinePageBreaksAtSixtyThree) {
  FakeDevice device;
  device.page = kSixtySixLines;
  PrintJob job(device, Settings());
  ASSERT_TRUE(job.BeginPrintJob());
  ASSERT_EQ(job.Metrics().LinesPerPage, 66);
  // Single-line advances walk the counter from 5 up to 62 on the first page.
  for (int line = 6; line <= 62; ++line) {
    job.AdvanceLines(1);
    ASSERT_EQ(job.PrintLineNo(), line);
  }
  EXPECT_EQ(device.canvas.page, 1);
  job.AdvanceLines(1);  // line 63: a new page, whose text starts at 6, plus the line
  EXPECT_EQ(device.canvas.page, 2);
  EXPECT_EQ(job.PageCount(), 2);
  EXPECT_EQ(job.PrintLineNo(), 7);
  const auto second = device.canvas.OnPage(2);
  ASSERT_EQ(second.size(), 1u);  // a later page's header: only "File:"
  EXPECT_EQ(second[0].text, "File:/home/user/house.SMN");
  EXPECT_EQ(second[0].y, 2 * 59);

  // Three lines at once from line 60 break as well, and count on the new page.
  for (int i = 0; i < 53; ++i) job.AdvanceLines(1);
  ASSERT_EQ(job.PrintLineNo(), 60);
  // 53 advances took the counter from 7 to 60, and 60 + 3 reaches 63. The new page counts the
  // three lines from 6: 6 + 3 = 9.
  job.AdvanceLines(3);
  EXPECT_EQ(device.canvas.page, 3);
  EXPECT_EQ(job.PrintLineNo(), 9);
}

TEST(PrintJob, ThreeWindowsOnOnePageEachFollowedByABlankLine) {
  Job t;
  // With ScreenGWidth 7, report column c prints at c × 25 / 7 + 5 + margin: 250 / 7 = 35, so
  // column 10 lands at 265.
  t.out.ScreenGWidth = 7;
  EXPECT_EQ(t.Run({t.Window("A"), t.Window("B"), t.Window("C")}), PrintOutcome::Printed);
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_EQ(t.device.ended, 1);
  EXPECT_EQ(t.device.aborted, 0);
  EXPECT_FALSE(t.job.Printing);
  EXPECT_FALSE(t.job.PrintJobActive());
  const auto page = t.device.canvas.OnPage(1);
  ASSERT_EQ(page.size(), 6u);
  EXPECT_EQ(page[3].text, "A 6");
  EXPECT_EQ(page[3].y, 6 * 59);
  EXPECT_EQ(page[3].x, 10 * 25 / 7 + 5 + 225);  // a report column on the page
  EXPECT_EQ(page[4].text, "B 8");
  EXPECT_EQ(page[5].text, "C 10");
  EXPECT_EQ(t.device.canvas.page, 1);
}

TEST(PrintJob, TheLastWindowStartsNoEmptyPage) {
  Job alone(kSixtySixLines);
  // The window ends at line 62: its blank line would break the page.
  ASSERT_EQ(alone.Run({alone.Window("A", 57)}), PrintOutcome::Printed);
  // With nothing after the window, the run ends on page 1 and its last line sits at 62 × 59 dots.
  EXPECT_EQ(alone.device.canvas.Find("A 62")->y, 62 * 59);
  EXPECT_EQ(alone.device.canvas.page, 1);
  // A plot after it begins on the next page.
  Job withPlot(kSixtySixLines);
  // The plot item records the line the job stands on when the plot starts: the break after the
  // window puts it at 6 + 1 = 7 on page 2.
  int plotLine = 0;
  ASSERT_EQ(withPlot.Run({withPlot.Window("A", 57)}, {[&](PrintJob& j) { plotLine = j.PrintLineNo(); }}),
            PrintOutcome::Printed);
  EXPECT_EQ(withPlot.device.canvas.page, 2);
  EXPECT_EQ(plotLine, 7);
}

TEST(PrintJob, WindowReachingTheBottomContinuesOnANewPage) {
  Job t(kSixtySixLines);
  // 57 lines fill page 1 (6..62); the rest goes on page 2 from line 7.
  ASSERT_EQ(t.Run({t.Window("A", 60), t.Window("B")}), PrintOutcome::Printed);
  const auto first = t.device.canvas.OnPage(1);
  EXPECT_EQ(first.back().text, "A 62");
  const auto second = t.device.canvas.OnPage(2);
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(second[0].text, "File:/home/user/house.SMN");
  EXPECT_EQ(second[1].text, "A 7");
  EXPECT_EQ(second[3].text, "A 9");
  EXPECT_EQ(second[4].text, "B 11");
}

TEST(PrintJob, PageTooSmallForItsHeaderStillEnds) {
  // 300 / 59 is under 5 lines, so the minimum of 5 applies. Each of the three lines starts a page
  // of its own, and the run still returns Printed.
  Job t({3300, 300, true});  // 5 lines: every line breaks the page
  ASSERT_EQ(t.Run({t.Window("A", 3)}), PrintOutcome::Printed);
  EXPECT_EQ(t.job.Metrics().LinesPerPage, 5);
  int lines = 0;
  // Only drawn strings that begin with "A " are counted, which leaves the headers out.
  for (const DrawnString& d : t.device.canvas.drawn) lines += d.text.rfind("A ", 0) == 0;
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(t.device.canvas.page, 4);  // one page a line
}

TEST(PrintJob, LinesKeptTogetherGoToANewPageWhenTheyDoNotFit) {
  FakeDevice device;
  device.page = kSixtySixLines;
  PrintJob job(device, Settings());
  job.KeepTogether(100);  // no job yet: nothing happens
  ASSERT_TRUE(job.BeginPrintJob());
  // From 5, 51 lines bring the counter to 56.
  job.AdvanceLines(51);
  ASSERT_EQ(job.PrintLineNo(), 56);
  job.KeepTogether(6);  // lines 57..62 fit
  EXPECT_EQ(job.PageCount(), 1);
  EXPECT_EQ(job.PrintLineNo(), 56);
  job.KeepTogether(7);  // line 63 would break the page
  EXPECT_EQ(job.PageCount(), 2);
  // The break leaves the counter at 6 without adding the kept lines, which have yet to be printed.
  EXPECT_EQ(job.PrintLineNo(), 6);
  job.KeepTogether(100);  // a page that holds only its header takes what comes
  EXPECT_EQ(job.PageCount(), 2);
}

// Each Case aborts at the k-th call of the callback. Calls 1 to 3 come before the two windows and
// the plot, so k − 1 items have printed, the run returns Aborted, and the device is aborted once
// and never ended. With k = 4 all three items print and the job ends normally. An abort shows no
// message.
TEST(PrintJob, AbortStopsBetweenWindowsAndPlots) {
  struct Case {
    int abortAt;  // the poll that aborts (1-based)
    int printed;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}}) {
    Job t;
    int polls = 0, printed = 0;
    // One counting item stands for both windows and the plot, so `printed` counts items in run
    // order.
    const PrintItem counted = [&](PrintJob&) { ++printed; };
    const auto outcome = t.Run({counted, counted}, {counted}, [&] { return ++polls == c.abortAt; });
    SCOPED_TRACE(c.abortAt);
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(outcome, c.abortAt <= 3 ? PrintOutcome::Aborted : PrintOutcome::Printed);
    EXPECT_EQ(t.device.aborted, c.abortAt <= 3 ? 1 : 0);
    EXPECT_EQ(t.device.ended, c.abortAt <= 3 ? 0 : 1);
    EXPECT_FALSE(t.job.Printing);
    EXPECT_FALSE(t.job.PrintJobActive());
    EXPECT_TRUE(t.messages.shown.empty());
  }
}

TEST(PrintJob, FailuresAreExplainedAndStopTheJob) {
  struct Case {
    const char* what;
    std::function<void(FakeDevice&)> setUp;
    std::string message;
    int aborted;
  };
  // None of these four failures aborts the device. An output error's own text is shown as it
  // stands, while any other exception gives kPrinterException. The last message is the fake
  // device's text for a failed end.
  const Case cases[] = {
      {"printer does not open", [](FakeDevice& d) { d.opens = false; }, kPrinterInitFailed, 0},
      {"printer throws", [](FakeDevice& d) { d.beginThrows = [] { throw std::runtime_error("spooler"); }; },
       kPrinterException, 0},
      {"file cannot be made",
       [](FakeDevice& d) { d.beginThrows = [] { throw PrintOutputError("x.pdf: permission denied"); }; },
       "x.pdf: permission denied", 0},
      {"file cannot be completed", [](FakeDevice& d) { d.endFails = true; },
       "out.pdf could not be written: disk full", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job t;
    c.setUp(t.device);
    EXPECT_EQ(t.Run({t.Window("A")}), PrintOutcome::Failed);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0], c.message);
    EXPECT_EQ(t.device.aborted, c.aborted);
    // After a failure both the Printing flag and the active job are cleared.
    EXPECT_FALSE(t.job.Printing);
    EXPECT_FALSE(t.job.PrintJobActive());
  }
  // An item that throws stops the document.
  Job t;
  // This item throws after the device has begun: the device is aborted once and never ended, and
  // the run returns Failed.
  EXPECT_EQ(t.Run({[](PrintJob&) { throw std::runtime_error("broken"); }}), PrintOutcome::Failed);
  EXPECT_EQ(t.device.aborted, 1);
  EXPECT_EQ(t.device.ended, 0);
}

}  // namespace
}  // namespace solmon
