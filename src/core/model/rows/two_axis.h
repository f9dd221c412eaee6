#pragma once
// The rows of the two-axis tracking collector (collector kind 5), in the order of the catalogue.

namespace solmon::rows::two_axis {

constexpr int kPanels = 1;               // Number of collector panels
constexpr int kPanelArea = 2;            // Collector panel area
constexpr int kFRUL = 3;                 // FR*UL (Test slope)
constexpr int kFRTA = 4;                 // FR*TAU*ALPHA (Test intercept)
constexpr int kConcentration = 5;        // Concentration ratio
constexpr int kFlow = 6;                 // Collector flowrate/area
constexpr int kSpecificHeat = 7;         // Collector fluid specific heat
constexpr int kModifyTest = 8;           // Modify test values
constexpr int kTestFlow = 9;             // Test collector flowrate/area
constexpr int kTestSpecificHeat = 10;    // Test fluid specific heat

}  // namespace solmon::rows::two_axis
