#pragma once
// The rows of the one-axis tracking collector (collector kind 4), in the order of the catalogue.

namespace solmon::rows::one_axis {

constexpr int kPanels = 1;               // Number of collector panels
constexpr int kPanelArea = 2;            // Collector panel area
constexpr int kFRUL = 3;                 // FR*UL (Test slope)
constexpr int kFRTA = 4;                 // FR*TAU*ALPHA (Test intercept)
constexpr int kConcentration = 5;        // Concentration ratio
constexpr int kAxisSlope = 6;            // Axis slope
constexpr int kAxisAzimuth = 7;          // Axis azimuth (South=0)
constexpr int kModifier = 8;             // Incidence angle modifier
constexpr int kFlow = 9;                 // Collector flowrate/area
constexpr int kSpecificHeat = 10;        // Collector fluid specific heat
constexpr int kModifyTest = 11;          // Modify test values
constexpr int kTestFlow = 12;            // Test collector flowrate/area
constexpr int kTestSpecificHeat = 13;    // Test fluid specific heat

}  // namespace solmon::rows::one_axis
