#pragma once
// The rows of the flat-plate collector (collector kind 1), in the order of the catalogue.

namespace solmon::rows::flat_plate {

constexpr int kPanels = 1;                  // Number of collector panels
constexpr int kPanelArea = 2;               // Collector panel area
constexpr int kFRUL = 3;                    // FR*UL (Test slope)
constexpr int kFRTA = 4;                    // FR*TAU*ALPHA (Test intercept)
constexpr int kSlope = 5;                   // Collector slope
constexpr int kAzimuth = 6;                 // Collector azimuth (South=0)
constexpr int kModifierCalculation = 7;     // Incidence angle modifier calculation
constexpr int kCovers = 8;                  // Number of glass covers
constexpr int kModifierConstant = 9;        // Inc angle modifier constant
constexpr int kModifierValues = 10;         // Inc angle modifier value(s)
constexpr int kFlow = 11;                   // Collector flowrate/area
constexpr int kSpecificHeat = 12;           // Collector fluid specific heat
constexpr int kModifyTest = 13;             // Modify test values
constexpr int kTestFlow = 14;               // Test collector flowrate/area
constexpr int kTestSpecificHeat = 15;       // Test fluid specific heat

}  // namespace solmon::rows::flat_plate
