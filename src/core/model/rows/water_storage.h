#pragma once
// The rows of the water storage system (system kind 2), in the order of the catalogue.

namespace solmon::rows::water_storage {

constexpr int kLocation = 1;                   // Location
constexpr int kStorageVolume = 2;              // Water volume / collector area
constexpr int kBuildingUA = 3;                 // Building UA (0 if only DHW)
constexpr int kFuel = 4;                       // Fuel
constexpr int kEfficiency = 5;                 // Efficiency of fuel usage
constexpr int kHotWater = 6;                   // Domestic hot water)
constexpr int kHotWaterUsage = 7;              // Daily hot water usage
constexpr int kSetTemperature = 8;             // Water set temperature
constexpr int kEnvironmentTemperature = 9;     // Environmental temperature
constexpr int kAuxTankUA = 10;                 // UA of auxiliary storage tank
constexpr int kPipeLoss = 11;                  // Pipe heat loss
constexpr int kInletUA = 12;                   // Inlet pipe UA
constexpr int kOutletUA = 13;                  // Outlet pipe UA
constexpr int kLoadExchangerSize = 14;         // Relative load heat exchanger size
constexpr int kStoreExchanger = 15;            // Collector-store heat exchanger
constexpr int kTankSideFlow = 16;              // Tank-side flowrate/area
constexpr int kExchangerEffectiveness = 17;    // Heat exchanger effectiveness

}  // namespace solmon::rows::water_storage
