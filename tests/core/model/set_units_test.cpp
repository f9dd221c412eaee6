#include "core/model/set_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/files/project_file.h"
#include "core/model/project_rules.h"
#include "core/model/sheet_model.h"
#include "support/sample_project.h"

namespace solmon {
namespace {

// The stored values of every row of every set, as doubles.
std::vector<double> AllStoredValues(const ProjectState& s) {
  std::vector<double> v;
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
      for (int row = 0; row <= SheetRowCount(sheet, kind); ++row) v.push_back(s.ParamValue(sheet, kind, row));
  return v;
}

// Within the rounding of a six-byte real (40 significant bits): one unit in
// the last place of the value, twice for the two roundings of a round trip.
void ExpectWithinStoredRounding(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_LE(std::fabs(got[i] - want[i]), std::fabs(want[i]) * std::ldexp(1.0, -38)) << "value " << i;
}

ProjectState Defaults() {
  ProjectState s;
  ReadProject(s, std::string(SOLMON_BINARY_DIR) + "/bin/Defaults.SMN");
  return s;
}

// Every set goes English and back; the stored values come back within a
// stored value's rounding whatever digits their rows show.
TEST(SetUnits, RoundTripOfEveryProjectKeepsEveryStoredValue) {
  for (const bool defaults : {true, false}) {
    ProjectState s;
    if (defaults)
      s = Defaults();
    else
      testing::FillSampleProject(s);
    const auto before = AllStoredValues(s);
    ConvertProjectUnits(s, kEnglish);
    EXPECT_EQ(s.UnitSystem, kEnglish);
    for (int sheet = 1; sheet <= kSheets; ++sheet)
      for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
        EXPECT_EQ(SetUnits(s, sheet, kind), kEnglish) << sheet << "/" << kind;
    ConvertProjectUnits(s, kSI);
    SCOPED_TRACE(defaults ? "defaults" : "sample");
    ExpectWithinStoredRounding(AllStoredValues(s), before);
  }
}

// Values whose rows show few digits: the shown text was what converted once.
TEST(SetUnits, TheStoredValueConvertsNotItsRoundedText) {
  struct Case {
    int sheet, kind, row;
    double si;
    const char* englishText;
  };
  ProjectState s;
  testing::FillSampleProject(s);
  const Case cases[] = {
      {3, 1, 2, 500, "46"},       // $/m^2, shown as whole dollars per ft^2
      {1, 2, 2, 75, "1.84"},      // liters/m^2 storage
      {2, 1, 3, 4.2, "0.740"},    // FR*UL
      {1, 2, 7, 250, "66.0"},     // daily hot water, liters
  };
  for (const Case& c : cases) s.SetParamValue(c.sheet, c.kind, c.row, c.si);
  for (int w = 1; w <= kSheets; ++w) {
    SheetModel sheet(s, w);
    sheet.ConvertUnits(kSI, kEnglish);
    for (const Case& c : cases) {
      if (c.sheet != w) continue;
      EXPECT_EQ(TrimSpaces(sheet.Row(c.row).Text), c.englishText) << c.row;
    }
    sheet.ConvertUnits(kEnglish, kSI);
  }
  for (const Case& c : cases)
    EXPECT_NEAR(s.ParamValue(c.sheet, c.kind, c.row), c.si, c.si * 1e-11) << c.sheet << "/" << c.row;
}

// A table of monthly values is in its row's units: it converts with the row,
// once even where a damaged file names it twice; the angle tables have no units.
TEST(SetUnits, TheMonthlyTableOfARowConvertsWithIt) {
  ProjectState s;
  testing::FillSampleProject(s);
  ValueTable t{};
  for (int m = 1; m <= 12; ++m) t[m] = DoubleToReal6(200 + m);
  s.MonthlyTables[4] = t;
  s.SetParamValue(1, 2, 7, -994);  // daily hot water (liters) from table 4
  s.SetParamValue(1, 2, 8, -994);  // a damaged second reference, in C
  s.ExtraTables[1][1] = DoubleToReal6(0.9);
  ConvertSetUnits(s, 1, 2, kSI, kEnglish);
  EXPECT_NEAR(Real6ToDouble((*s.MonthlyTables[4])[1]), 201 / 3.78544, 1e-9);
  EXPECT_NEAR(Real6ToDouble((*s.MonthlyTables[4])[12]), 212 / 3.78544, 1e-9);
  EXPECT_EQ(s.ParamValue(1, 2, 7), -994);
  EXPECT_EQ(Real6ToDouble(s.ExtraTables[1][1]), Real6ToDouble(DoubleToReal6(0.9)));
  ConvertSetUnits(s, 1, 2, kEnglish, kSI);
  EXPECT_NEAR(Real6ToDouble((*s.MonthlyTables[4])[7]), 207, 207 * 1e-11);
  // A damaged reference names no table and stays as it is.
  s.SetParamValue(1, 2, 7, -1.5e26);
  ConvertSetUnits(s, 1, 2, kSI, kEnglish);
  EXPECT_EQ(s.ParamValue(1, 2, 7), Real6ToDouble(DoubleToReal6(-1.5e26)));
}

}  // namespace
}  // namespace solmon
