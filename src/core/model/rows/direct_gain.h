#pragma once
// The rows of passive direct gain (system kind 4), in the order of the catalogue.

namespace solmon::rows::direct_gain {

constexpr int kLocation = 1;             // Location
constexpr int kWindowArea = 2;           // Window area
constexpr int kGlazings = 3;             // Number of glazings
constexpr int kWindowSlope = 4;          // Window slope
constexpr int kWindowAzimuth = 5;        // Window azimuth
constexpr int kTauAlpha = 6;             // Tau-Alpha (at normal incidence)
constexpr int kDayConductance = 7;       // Daytime window conductance
constexpr int kNightConductance = 8;     // Nighttime window conductance
constexpr int kBuildingUA = 9;           // Building UA
constexpr int kStorageCapacity = 10;     // Building storage capacity
constexpr int kLowThermostat = 11;       // Low thermostat set temperature
constexpr int kInternalGains = 12;       // Daily internal generation
constexpr int kSwing = 13;               // Allowable temperature swing
constexpr int kFuel = 14;                // Fuel
constexpr int kEfficiency = 15;          // Efficiency of fuel usage

}  // namespace solmon::rows::direct_gain
