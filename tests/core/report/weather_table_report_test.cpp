#include "core/report/weather_table_report.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/report/print_framework.h"
#include "support/print_recorder.h"
#include "support/report_recorder.h"
#include "support/weather_fixtures.h"
#include "core/model/units.h"
#include "core/weather/weather_file.h"
#include "core/weather/weather_grid.h"

namespace solmon {
namespace {

TEST(WeatherTableReport, TitleHeadingsUnitsAndOneLinePerMonth) {
  ProjectState s;
  s.SheetKind[1] = 6;  // degree-days are not kept up to date for pools: the table recomputes them
  s.UnitSystem = kSI;
  SetCurrentLocation(s, testing::MakeRecord("DENVER CO", 39.75, {.tAmb = 30}));
  ProjectState expected = s;
  RecomputeDegreeDays(expected);
  ReportOutput out;
  testing::RecordingCanvas canvas;
  PaintReport(out, canvas, [&](ReportOutput& o) { PrintWeatherTable(s, o); });

  const auto* title = canvas.Find("Weather data for DENVER CO");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->face, TextFaceStyle::Bold);
  for (const char* text : {"Month ", "Solar Rad.", "Amb. Temp.", "Humidity", "Mains Temp.",
                           "Reflect.", "Deg-days", "Jan", "Dec"})
    EXPECT_NE(canvas.Find(text), nullptr) << text;
  const auto* jan = canvas.Find("Jan");
  const auto* dec = canvas.Find("Dec");
  ASSERT_TRUE(jan && dec);
  EXPECT_GT(dec->y, jan->y);
  // The January line ends with its degree-days, right-aligned after the reflectance.
  const std::string dd = GridCellText(expected, 1, 6);
  const std::string reflect = GridCellText(expected, 1, 5);
  const testing::DrawnString *ddCell = nullptr, *reflectCell = nullptr;
  for (const auto& d : canvas.drawn) {
    if (d.y != jan->y) continue;
    if (d.text == dd) ddCell = &d;
    if (d.text == reflect) reflectCell = &d;
  }
  ASSERT_TRUE(ddCell && reflectCell) << dd;
  EXPECT_GT(ddCell->x, reflectCell->x);
}

// A page of 25-dot characters with a 225-dot margin, `right` its printable end.
class PageJob : public PrintJobHooks {
 public:
  explicit PageJob(int right) : right_(right) {}
  void AdvanceLines(int n) override { line += n; }
  int PrintLineNo() const override { return line; }
  int PrintLineHeight() const override { return 50; }
  int PrintCharWidth() const override { return 25; }
  int PageLeftMargin() const override { return 225; }
  int PrintableRight() const override { return right_; }
  int line = 5;

 private:
  int right_;
};

// The units show the characters of the screen's grid ("[°C]", not the
// bytes of its UTF-8 read one by one).
TEST(WeatherTableReport, UnitsAreTheGridsCharacters) {
  for (const int units : {kSI, kEnglish}) {
    ProjectState s;
    s.UnitSystem = units;
    SetCurrentLocation(s, testing::MakeRecord("MONTR\xC9" "AL QC", 45.5));
    ReportOutput out;
    testing::RecordingCanvas canvas;
    PaintReport(out, canvas, [&](ReportOutput& o) { PrintWeatherTable(s, o); });
    const std::string temperature = units == kSI ? "[\u00B0C]" : "[\u00B0F]";
    const std::string degreeDays = units == kSI ? "[\u00B0C-days]" : "[\u00B0F-days]";
    EXPECT_NE(canvas.Find("Weather data for MONTR\u00C9AL QC"), nullptr);
    int temperatures = 0;
    for (const auto& d : canvas.drawn) temperatures += d.text == temperature;
    EXPECT_EQ(temperatures, 2) << "ambient and mains";
    ASSERT_NE(canvas.Find(degreeDays), nullptr);
    EXPECT_EQ(degreeDays, std::string(1, '[').append(GridHeading(6, 1, units)).append("]"));
  }
}

// A table that goes on on a new page repeats its headings and units there;
// one that would leave its title and headings alone at the foot of a page
// starts on the next.
TEST(WeatherTableReport, ATableSplitOverTwoPagesRepeatsItsHeadings) {
  ProjectState s;
  s.UnitSystem = kSI;
  SetCurrentLocation(s, testing::MakeRecord("DENVER CO", 39.75, {.tAmb = 30}));
  // Letter at 300 dpi: 55 lines of 59 dots, the page breaks at line 52.
  const auto print = [&](int linesBefore) {
    auto device = std::make_unique<testing::FakeDevice>();
    PrintJob job(*device, {});
    EXPECT_TRUE(job.BeginPrintJob());
    EXPECT_EQ(job.Metrics().LinesPerPage, 55);
    job.AdvanceLines(linesBefore);
    ReportOutput out;
    PrintReport(out, device->Canvas(), job, [&](ReportOutput& o) { PrintWeatherTable(s, o); });
    return device;
  };
  const auto count = [](const std::vector<testing::DrawnString>& page, const std::string& text) {
    return std::count_if(page.begin(), page.end(), [&](const auto& d) { return d.text == text; });
  };
  const auto lineOf = [](const std::vector<testing::DrawnString>& page, const std::string& text) {
    for (const auto& d : page)
      if (d.text == text) return d.y / 59;
    return -1;
  };

  // From line 40: title at 41, headings at 43, units at 44, January to
  // June at 46..51; July goes on on page 2.
  const auto split = print(35);
  const auto first = split->canvas.OnPage(1), second = split->canvas.OnPage(2);
  EXPECT_EQ(lineOf(first, "Weather data for DENVER CO"), 41);
  EXPECT_EQ(lineOf(first, "Jun"), 51);
  EXPECT_EQ(lineOf(first, "Jul"), -1);
  for (const char* text : {"Month ", "Solar Rad.", "Amb. Temp.", "Humidity", "Mains Temp.", "Reflect.",
                           "Deg-days", "[\u00B0C]", "[\u00B0C-days]"}) {
    EXPECT_EQ(count(second, text), count(first, text)) << text;
    EXPECT_GE(count(second, text), 1) << text;
  }
  EXPECT_EQ(count(second, "Weather data for DENVER CO"), 0);
  EXPECT_EQ(lineOf(second, "Month "), 7);
  EXPECT_EQ(lineOf(second, "[\u00B0C-days]"), 8);
  EXPECT_EQ(lineOf(second, "Jul"), 10);
  EXPECT_EQ(lineOf(second, "Dec"), 15);
  for (const char* month : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
    EXPECT_EQ(count(first, month) + count(second, month), 1) << month;

  // From line 46 the title, headings, units and January would not all fit:
  // the table starts on page 2.
  const auto moved = print(41);
  EXPECT_EQ(moved->canvas.OnPage(1).size(), 3u);  // the first page's header only
  EXPECT_EQ(lineOf(moved->canvas.OnPage(2), "Weather data for DENVER CO"), 7);
  EXPECT_EQ(count(moved->canvas.OnPage(2), "Month "), 1);
}

TEST(WeatherTableReport, PrintedColumnsAreFifteenCharactersOrWhatThePageHolds) {
  ProjectState s;
  s.UnitSystem = kSI;
  SetCurrentLocation(s, testing::MakeRecord("DENVER CO", 39.75, {.tAmb = 30}));
  const auto rightmost = [&](int pageRight) {
    PageJob job(pageRight);
    ReportOutput out;
    testing::RecordingCanvas canvas;
    PrintReport(out, canvas, job, [&](ReportOutput& o) { PrintWeatherTable(s, o); });
    int right = 0;
    for (const auto& d : canvas.drawn) right = std::max(right, d.x + canvas.TextWidth(d.text));
    return right;
  };
  // Seven columns of 15 x 25 dots from the margin (plus 5) fit a wide page.
  const int left = 225 + 5;
  EXPECT_LE(rightmost(4000), left + 7 * 375);
  EXPECT_GT(rightmost(4000), left + 6 * 375);
  EXPECT_EQ(rightmost(0), rightmost(4000));  // a job that does not know its page
  // A narrower page shrinks the columns to end at its printable right.
  EXPECT_LE(rightmost(2000), 2000);
  EXPECT_GT(rightmost(2000), 2000 - (2000 - left) / 7);
}

}  // namespace
}  // namespace solmon
