/*
 * Tests the rules that tie the project's sheets together: which system kinds have a collector
 * sheet, which row holds the collector slope, and when a location number means every location. It
 * also covers how switching system, collector, economics or units changes a ProjectState. Each
 * switch returns whether anything changed and sets Modified when it did.
 */
#include "core/model/project_rules.h"

#include <gtest/gtest.h>

#include "core/model/sheet_model.h"
#include "support/sample_project.h"

namespace solmon {
namespace {

TEST(ProjectRules, WhichKindsHaveACollectorSheetAndWhichRowIsTheSlope) {
  for (int kind = 1; kind <= 9; ++kind)
    EXPECT_EQ(HasCollectorSheet(kind), kind != 4 && kind != 5 && kind != 8) << kind;
  struct Case {
    int system, collector;
    std::optional<ParameterAddress> row;
  };
  // System kind 8 has no collector sheet, yet its slope row is on sheet 1. Collector 0, collector
  // 5, or a system without a collector sheet gives no row.
  for (const Case& c : {Case{2, 1, ParameterAddress{2, 1, 5}}, Case{9, 2, ParameterAddress{2, 2, 5}},
                        Case{1, 3, ParameterAddress{2, 3, 7}}, Case{6, 4, ParameterAddress{2, 4, 6}},
                        Case{7, 5, std::nullopt}, Case{8, 0, ParameterAddress{1, 8, 6}},
                        Case{4, 1, std::nullopt}, Case{2, 0, std::nullopt}}) {
    const auto row = CollectorSlopeRow(c.system, c.collector);
    ASSERT_EQ(row.has_value(), c.row.has_value()) << c.system << "/" << c.collector;
    if (!row) continue;
    EXPECT_EQ(row->sheet, c.row->sheet);
    EXPECT_EQ(row->kind, c.row->kind);
    EXPECT_EQ(row->row, c.row->row);
    EXPECT_NE(CatalogueEntry(row->sheet, row->kind, row->row).caption.find("slope"), std::string::npos);
  }
}

TEST(ProjectRules, OnlyANegativeLocationNumberMeansEveryLocation) {
  EXPECT_TRUE(IsAllLocations(-1));
  EXPECT_TRUE(IsAllLocations(-240));
  EXPECT_FALSE(IsAllLocations(0));  // an older or damaged file: the stored location
  EXPECT_FALSE(IsAllLocations(1));
}

TEST(ProjectRules, SwitchingTheSystemKindBringsOrTakesTheCollector) {
  ProjectState s;
  testing::FillSampleProject(s);  // kind 2 with the flat plate
  s.SheetKind[2] = 3;
  EXPECT_TRUE(SwitchSystemKind(s, 1));
  EXPECT_EQ(s.SheetKind[2], 3);  // the collector stays
  EXPECT_TRUE(s.Modified);
  // Kind 8 has no collector sheet, so the collector is cleared to 0. Switching to 6 brings back
  // kind 1, not the 3 set earlier.
  EXPECT_TRUE(SwitchSystemKind(s, 8));
  EXPECT_EQ(s.SheetKind[2], 0);
  EXPECT_TRUE(SwitchSystemKind(s, 6));
  EXPECT_EQ(s.SheetKind[2], 1);  // back with the flat plate
  s.Modified = false;
  EXPECT_FALSE(SwitchSystemKind(s, 6));
  EXPECT_FALSE(s.Modified);

  EXPECT_TRUE(SwitchCollectorKind(s, 4));
  EXPECT_FALSE(SwitchCollectorKind(s, 4));
  SwitchSystemKind(s, 5);
  EXPECT_FALSE(SwitchCollectorKind(s, 2));  // a storage wall has no collector
  EXPECT_EQ(s.SheetKind[2], 0);

  EXPECT_FALSE(SwitchEconomics(s, true));  // on in the sample
  EXPECT_TRUE(SwitchEconomics(s, false));
  EXPECT_FALSE(EconomicsOn(s));
}

TEST(ProjectRules, AUnitSwitchConvertsTheSetsOfTheCurrentKindsOnly) {
  ProjectState s;
  testing::FillSampleProject(s);
  const double ua = s.ParamValue(1, 2, 3);  // building UA of kind 2, W/C
  const double otherKind = s.ParamValue(1, 1, 3);
  SwitchUnitSystem(s, 1);
  EXPECT_EQ(s.UnitSystem, 1);
  EXPECT_EQ(s.ParamValue(1, 2, 0), 1);
  // The value is divided by 0.5275 when switching to unit system 1, and row 0 records the new
  // system.
  EXPECT_NEAR(s.ParamValue(1, 2, 3), ua / 0.5275, 1e-9);
  EXPECT_EQ(s.ParamValue(1, 1, 0), 0);  // converted when its sheet is next shown
  EXPECT_EQ(s.ParamValue(1, 1, 3), otherKind);
  EXPECT_EQ(s.ParamValue(2, 1, 0), 1);
  EXPECT_EQ(s.ParamValue(3, 1, 0), 1);
  EXPECT_TRUE(s.Modified);
  // A shown sheet converts through its own model, whose texts follow.
  SheetModel shown(s, 1);
  // One model slot per sheet index, with the shown sheet-1 model at index 1. That sheet converts
  // through the model, so its row texts are reformatted in the new units.
  SwitchUnitSystem(s, 0, {nullptr, &shown, nullptr, nullptr});
  EXPECT_EQ(shown.Units(), 0);
  EXPECT_EQ(shown.Row(3).Text, FormatValue(s.ParamValue(1, 2, 3), shown.Row(3).form));
}

}  // namespace
}  // namespace solmon
