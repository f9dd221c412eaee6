#pragma once
// The rows of the passive storage wall (system kind 5), in the order of the catalogue.

namespace solmon::rows::storage_wall {

constexpr int kLocation = 1;            // Location
constexpr int kWallArea = 2;            // Wall area
constexpr int kGlazings = 3;            // Number of glazings
constexpr int kWallSlope = 4;           // Wall slope
constexpr int kWallAzimuth = 5;         // Wall azimuth
constexpr int kTauAlpha = 6;            // Tau-Alpha (at normal incidence)
constexpr int kThickness = 7;           // Wall thickness
constexpr int kConductivity = 8;        // Wall thermal conductivity
constexpr int kDensity = 9;             // Wall density
constexpr int kSpecificHeat = 10;       // Wall specific heat
constexpr int kNightR = 11;             // Night insulation R-value
constexpr int kBuildingUA = 12;         // Building UA
constexpr int kStorageCapacity = 13;    // Building storage capacity
constexpr int kLowThermostat = 14;      // Low thermostat set temperature
constexpr int kInternalGains = 15;      // Daily internal generation
constexpr int kSwing = 16;              // Allowable temperature swing
constexpr int kFuel = 17;               // Fuel
constexpr int kEfficiency = 18;         // Efficiency of fuel usage

}  // namespace solmon::rows::storage_wall
