#pragma once
// The rows of active collection with building storage (system kind 3), in the order of the catalogue.

namespace solmon::rows::building_storage {

constexpr int kLocation = 1;                   // Location
constexpr int kBuildingUA = 2;                 // Building UA
constexpr int kStorageCapacity = 3;            // Building storage capacity
constexpr int kLowThermostat = 4;              // Low thermostat set temperature
constexpr int kInternalGains = 5;              // Daily internal generation
constexpr int kSwing = 6;                      // Allowable temperature swing
constexpr int kFuel = 7;                       // Fuel
constexpr int kEfficiency = 8;                 // Efficiency of Fuel Usage
constexpr int kDuctLosses = 9;                 // Duct losses
constexpr int kInletUA = 10;                   // Inlet duct UA
constexpr int kOutletUA = 11;                  // Outlet duct UA
constexpr int kLeakRate = 12;                  // Percent duct leak rate
constexpr int kLeakLocation = 13;              // Leak location
constexpr int kHotWater = 14;                  // Domestic hot water
constexpr int kHotWaterUsage = 15;             // Daily hot water usage
constexpr int kSetTemperature = 16;            // Water set temperature
constexpr int kEnvironmentTemperature = 17;    // Environmental temperature
constexpr int kAuxTankUA = 18;                 // UA of auxiliary storage tank
constexpr int kExchangerFlow = 19;             // Heat Exchanger Water Flowrate
constexpr int kExchangerEffectiveness = 20;    // Air-Water Heat Exch Effectiveness

}  // namespace solmon::rows::building_storage
