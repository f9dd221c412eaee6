#include "core/report/sheet_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/report_recorder.h"
#include "support/sample_project.h"

namespace solmon {
namespace {

using testing::ClipboardForm;
using testing::CopiedText;

class SheetReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillSampleProject(s);
    s.SheetKind[1] = 9;
    s.SetParamValue(1, 9, 11, 3.5);
    sheet = std::make_unique<SheetModel>(s, 1);
    MonthlyDialogData d = sheet->OpenMonthly(5);
    for (int k = 1; k <= 12; ++k) d.Entries[k] = std::to_string(100 + k);
    ASSERT_TRUE(sheet->AcceptMonthly(5, d.Entries).ok());
    sheet->ChoiceChanged(9, 1);  // no pipe losses: rows 10 and 11 are left out
  }
  void Render(ReportOutput& o) { DisplaySheet(*sheet, "Active Domestic Hot Water System", o); }
  ProjectState s;
  std::unique_ptr<SheetModel> sheet;
  ReportOutput out;
};

TEST_F(SheetReportTest, ClipboardTextListsEnabledRowsAndTheMonthlyValues) {
  const std::string expected = ClipboardForm(
      "Active Domestic Hot Water System\n"
      "Location|MADISON WI|\n"
      "Water volume / collector area|75.00|liters/m^2\n"
      "Fuel|Elec|\n"
      "Efficiency of fuel usage|50.00|%\n"
      "Daily hot water usage|Monthly|liters\n"
      "101.0  102.0  103.0  104.0  105.0  106.0  107.0  108.0  109.0  110.0  111.0  112.0  "
      "Water set temperature|10.0|C\n"
      "Environmental temperature|10.0|C\n"
      "UA of auxiliary storage tank|10.00|W/C\n"
      "Pipe heat loss|No|\n"
      "Collector-store heat exchanger|Yes|\n"
      "    Tank-side flowrate/area|10.000|kg/sec-m^2\n"
      "    Heat exchanger effectiveness|0.50|\n");
  EXPECT_EQ(CopiedText(out, [this](ReportOutput& o) { Render(o); }), expected);
}

TEST_F(SheetReportTest, TextFileEndsEveryCellWithATab) {
  std::ostringstream file;
  WriteReportFile(out, file, [this](ReportOutput& o) { Render(o); });
  const std::string text = file.str();
  EXPECT_EQ(text.substr(0, 34), "Active Domestic Hot Water System\r\n");
  EXPECT_NE(text.find("Efficiency of fuel usage\t50.00\t%\t\r\n"), std::string::npos);
  EXPECT_NE(text.find("liters\t\r\n101.0  102.0  "), std::string::npos);
}

TEST_F(SheetReportTest, OnACanvasValuesStandInBoxesAndEntriesOnTheirOwnLines) {
  testing::RecordingCanvas canvas;
  PaintReport(out, canvas, [this](ReportOutput& o) { Render(o); });
  const testing::DrawnString* title = canvas.Find("Active Domestic Hot Water System");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->face, TextFaceStyle::Bold);
  const testing::DrawnString* value = canvas.Find("Monthly");
  const testing::DrawnString* caption = canvas.Find("Daily hot water usage");
  ASSERT_NE(value, nullptr);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(value->y, caption->y);
  EXPECT_EQ(value->x, 320 + 5 + 2);
  const testing::DrawnString* jan = canvas.Find("101.0  ");
  ASSERT_NE(jan, nullptr);
  EXPECT_GT(jan->y, caption->y);
  EXPECT_EQ(jan->x, 10 + 5);
  EXPECT_EQ(canvas.Find("     Inlet pipe UA"), nullptr);  // disabled
  EXPECT_EQ(canvas.Find("112.0  ")->y > jan->y, true);    // the entries wrap
}

// What a printed row shows: its caption (a second line joined to the
// first), its value and the box the value stands in.
struct PrintedRow {
  std::string caption, value;
  testing::RecordingCanvas::Frame box;
  int captionRight = 0;  // the right end of the caption's widest line
  int narrowest = 100;   // the narrowest face of its caption's lines
  int lines = 0;
};

// The rows of a sheet printed on `canvas`: a caption at x = 15 on the line
// of a value box, the value in the box, a caption's second line at x = 15
// on the line below (the table entries there are numbers).
std::vector<PrintedRow> PrintedRows(const testing::RecordingCanvas& canvas) {
  const auto trimmed = [](const std::string& t) { return t.substr(std::min(t.find_first_not_of(' '), t.size())); };
  std::vector<PrintedRow> rows;
  for (const testing::DrawnString& d : canvas.drawn) {
    const auto box = std::find_if(canvas.frames.begin(), canvas.frames.end(),
                                  [&](const auto& f) { return f.top == d.y; });
    const int right = d.x + testing::RecordingCanvas::WidthOf(d);
    const bool number = d.text.find_first_not_of("0123456789.- ") == std::string::npos;
    if (box != canvas.frames.end() && d.x == 15) {
      rows.push_back({d.text, "", *box, right, d.stretch, 1});
    } else if (box != canvas.frames.end() && !rows.empty() && rows.back().value.empty()) {
      rows.back().value = d.text;
      EXPECT_GE(d.x, box->left) << d.text;
      EXPECT_LE(right, box->right) << d.text << " leaves its box";
    } else if (d.x == 15 && !number && !rows.empty() && rows.back().lines == 1) {
      PrintedRow& r = rows.back();
      r.caption += " " + trimmed(d.text);
      r.captionRight = std::max(r.captionRight, right);
      r.narrowest = std::min(r.narrowest, d.stretch);
      r.lines = 2;
    }
  }
  return rows;
}

// Captions and values are printed whole: a caption too wide for the room
// before its value box in a narrower face and, when even that is too wide,
// over two lines; a value in a narrower face inside its box. Nothing runs
// into a box it does not belong to.
TEST_F(SheetReportTest, CaptionsAndValuesArePrintedWholeAndKeepOutOfTheBoxes) {
  s.SheetKind[3] = 1;
  struct Size {
    int fontSize;
    bool narrowed, twoLines;
  };
  // 7, 8.75 and 17.5 units a character before a room of 300 units.
  for (const Size size : {Size{12, false, false}, Size{15, true, false}, Size{30, true, true}}) {
    for (int w = 1; w <= 3; ++w) {
      SheetModel model(s, w);
      model.ApplyAllChoices();
      testing::RecordingCanvas canvas;
      canvas.SetFontSize(size.fontSize);
      PaintReport(out, canvas, [&](ReportOutput& o) { DisplaySheet(model, model.Title(), o); });
      std::vector<std::string> expected;
      for (int row = 1; row <= model.NInfo(); ++row)
        if (model.Row(row).Enabled()) expected.push_back(model.Row(row).Caption);
      const std::vector<PrintedRow> rows = PrintedRows(canvas);
      ASSERT_EQ(rows.size(), expected.size()) << "sheet " << w << " at size " << size.fontSize;
      bool narrowed = false, twoLines = false;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrintedRow& r = rows[i];
        EXPECT_EQ(r.caption, expected[i]) << "printed whole";
        EXPECT_LE(r.captionRight, r.box.left - 10) << r.caption << " runs into its value box";
        if (r.lines == 1) {
          EXPECT_GE(r.narrowest, 75) << r.caption;
        }
        narrowed |= r.narrowest < 100;
        twoLines |= r.lines == 2;
      }
      if (w == 3) {  // the economics sheet has the longest captions
        EXPECT_EQ(narrowed, size.narrowed) << "size " << size.fontSize;
        EXPECT_EQ(twoLines, size.twoLines) << "size " << size.fontSize;
      }
    }
  }
}

// The location's box is as wide as its field on the screen (180 from 240,
// not 100 from 320); a name too long even for that is narrowed inside it.
TEST_F(SheetReportTest, TheLocationStandsInItsOwnWiderBox) {
  s.SheetKind[1] = 2;
  for (const std::string& name : {std::string("SYDNEY AUS"), std::string("HALLEY STATION ATA"), std::string(32, 'W')}) {
    s.LocationName = name;
    SheetModel model(s, 1);
    testing::RecordingCanvas canvas;
    PaintReport(out, canvas, [&](ReportOutput& o) { DisplaySheet(model, model.Title(), o); });
    const testing::DrawnString* value = canvas.Find(name);
    ASSERT_NE(value, nullptr) << name << " printed whole";
    ASSERT_FALSE(canvas.frames.empty());
    const auto& box = canvas.frames.front();
    EXPECT_EQ(box.left, 240 + 5);
    EXPECT_EQ(box.right, 420 + 5);
    EXPECT_EQ(box.top, value->y);
    EXPECT_GT(value->x, box.left);
    EXPECT_LT(value->x + testing::RecordingCanvas::WidthOf(*value), box.right) << name;
    EXPECT_EQ(value->stretch < 100, name.size() == 32) << name;
  }
}

}  // namespace
}  // namespace solmon
