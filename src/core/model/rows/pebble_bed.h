#pragma once
// The rows of the pebble-bed storage system (system kind 1), in the order of the catalogue.

namespace solmon::rows::pebble_bed {

constexpr int kLocation = 1;                   // Location
constexpr int kStorageVolume = 2;              // Pebble bed volume / collector area
constexpr int kBuildingUA = 3;                 // Building UA
constexpr int kFuel = 4;                       // Fuel
constexpr int kEfficiency = 5;                 // Efficiency of fuel usage
constexpr int kHotWater = 6;                   // Domestic hot water
constexpr int kHotWaterUsage = 7;              // Daily hot water usage
constexpr int kSetTemperature = 8;             // Water set temperature
constexpr int kEnvironmentTemperature = 9;     // Environmental temperature
constexpr int kAuxTankUA = 10;                 // UA of auxiliary storage tank
constexpr int kExchangerFlow = 11;             // Heat exchanger water flowrate
constexpr int kExchangerEffectiveness = 12;    // Air-water heat exch effectiveness
constexpr int kDuctLosses = 13;                // Duct losses
constexpr int kInletUA = 14;                   // Inlet duct UA
constexpr int kOutletUA = 15;                  // Outlet duct UA
constexpr int kLeakRate = 16;                  // Percent duct leak rate
constexpr int kLeakLocation = 17;              // Leak location

}  // namespace solmon::rows::pebble_bed
