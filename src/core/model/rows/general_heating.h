#pragma once
// The rows of the general heating system (system kind 7), in the order of the catalogue.

namespace solmon::rows::general_heating {

constexpr int kLocation = 1;                   // Location
constexpr int kDailyEnergy = 2;                // Average daily energy use
constexpr int kLoadFlow = 3;                   // Average daily load flow
constexpr int kLoadEffectiveness = 4;          // Load heat exchanger effectiveness
constexpr int kMinimumTemperature = 5;         // Minimum useful temperature
constexpr int kTankVolume = 6;                 // Liquid storage tank volume
constexpr int kSpecificHeat = 7;               // Tank liquid specific heat
constexpr int kDensity = 8;                    // Tank liquid density
constexpr int kTankUA = 9;                     // UA of solar storage tank
constexpr int kTankEnvironment = 10;           // Tank environment temperature
constexpr int kFuel = 11;                      // Fuel
constexpr int kEfficiency = 12;                // Efficiency of fuel usage
constexpr int kPipeLoss = 13;                  // Pipe heat loss
constexpr int kInletUA = 14;                   // Inlet pipe UA
constexpr int kOutletUA = 15;                  // Outlet pipe UA
constexpr int kStoreExchanger = 16;            // Collector-store heat exch
constexpr int kTankSideFlow = 17;              // Tank-side flowrate/area
constexpr int kExchangerEffectiveness = 18;    // Heat exchanger effectiveness

}  // namespace solmon::rows::general_heating
