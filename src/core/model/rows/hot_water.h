#pragma once
// The rows of active domestic hot water (system kind 9), in the order of the catalogue.

namespace solmon::rows::hot_water {

constexpr int kLocation = 1;                   // Location
constexpr int kStorageVolume = 2;              // Water volume / collector area
constexpr int kFuel = 3;                       // Fuel
constexpr int kEfficiency = 4;                 // Efficiency of fuel usage
constexpr int kHotWaterUsage = 5;              // Daily hot water usage
constexpr int kSetTemperature = 6;             // Water set temperature
constexpr int kEnvironmentTemperature = 7;     // Environmental temperature
constexpr int kAuxTankUA = 8;                  // UA of auxiliary storage tank
constexpr int kPipeLoss = 9;                   // Pipe heat loss
constexpr int kInletUA = 10;                   // Inlet pipe UA
constexpr int kOutletUA = 11;                  // Outlet pipe UA
constexpr int kStoreExchanger = 12;            // Collector-store heat exchanger
constexpr int kTankSideFlow = 13;              // Tank-side flowrate/area
constexpr int kExchangerEffectiveness = 14;    // Heat exchanger effectiveness

}  // namespace solmon::rows::hot_water
