#pragma once
// The rows of the compound parabolic concentrator (collector kind 3), in the order of the catalogue.

namespace solmon::rows::compound_parabolic {

constexpr int kPanels = 1;               // Number of collector panels
constexpr int kPanelArea = 2;            // Collector panel area
constexpr int kFRUL = 3;                 // FR*UL (Test slope)
constexpr int kFRTA = 4;                 // FR*TAU*ALPHA (Test intercept)
constexpr int kConcentration = 5;        // Concentration ratio
constexpr int kAcceptance = 6;           // Acceptance half-angle
constexpr int kSlope = 7;                // Collector slope
constexpr int kAzimuth = 8;              // Collector azimuth (South=0)
constexpr int kOrientation = 9;          // Receiver orientation
constexpr int kPerpendicular = 10;       // Incidence angle modifier (Perpendicular)
constexpr int kParallel = 11;            // Incidence angle modifier (Parallel)
constexpr int kFlow = 12;                // Collector flowrate/area
constexpr int kSpecificHeat = 13;        // Collector fluid specific heat
constexpr int kModifyTest = 14;          // Modify test values
constexpr int kTestFlow = 15;            // Test collector flowrate/area
constexpr int kTestSpecificHeat = 16;    // Test fluid specific heat

}  // namespace solmon::rows::compound_parabolic
