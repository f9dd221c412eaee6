#pragma once
// The rows of the evacuated tube collector (collector kind 2), in the order of the catalogue.

namespace solmon::rows::evacuated_tube {

constexpr int kPanels = 1;               // Number of collector panels
constexpr int kPanelArea = 2;            // Collector panel area
constexpr int kFRUL = 3;                 // FR*UL (Test slope)
constexpr int kFRTA = 4;                 // FR*TAU*ALPHA (Test intercept)
constexpr int kSlope = 5;                // Collector slope
constexpr int kAzimuth = 6;              // Collector azimuth (South=0)
constexpr int kOrientation = 7;          // Receiver orientation
constexpr int kPerpendicular = 8;        // Incidence angle modifier (Perpendicular)
constexpr int kParallel = 9;             // Incidence angle modifier (Parallel)
constexpr int kFlow = 10;                // Collector flowrate/area
constexpr int kSpecificHeat = 11;        // Collector fluid specific heat
constexpr int kModifyTest = 12;          // Modify test values
constexpr int kTestFlow = 13;            // Test collector flowrate/area
constexpr int kTestSpecificHeat = 14;    // Test fluid specific heat

}  // namespace solmon::rows::evacuated_tube
