#pragma once
// The rows of the integral collector-storage water heater (system kind 8), in the order of the catalogue.

namespace solmon::rows::ics_heater {

constexpr int kLocation = 1;                // Location
constexpr int kUnits = 2;                   // No. of units tested
constexpr int kAreaPerUnit = 3;             // Glazing area per unit
constexpr int kRatedUA = 4;                 // SRCC heat loss coefficient
constexpr int kNetDelivery = 5;             // SRCC net energy delivery
constexpr int kSlope = 6;                   // Collector slope
constexpr int kAzimuth = 7;                 // Collector azimuth (South=0)
constexpr int kModifierCalculation = 8;     // Incidence angle modifier calculation
constexpr int kCovers = 9;                  // Number of glass covers
constexpr int kModifierConstant = 10;       // Inc angle modifier constant
constexpr int kModifierValues = 11;         // Inc angle modifier value(s)
constexpr int kFuel = 12;                   // Fuel
constexpr int kEfficiency = 13;             // Efficiency of fuel usage
constexpr int kHotWaterUsage = 14;          // Daily hot water usage
constexpr int kSetTemperature = 15;         // Water set temperature
constexpr int kVolumePerUnit = 16;          // ICS unit tank volume
constexpr int kAuxTankUA = 17;              // UA of auxiliary storage tank
constexpr int kAuxEnvironment = 18;         // Aux environmental temperature
constexpr int kFirstMonth = 19;             // First month of use
constexpr int kLastMonth = 20;              // Last month of use
constexpr int kTestAmbient = 21;            // Ambient temperature during test
constexpr int kTestMains = 22;              // Mains temperature during test
constexpr int kTestDraw = 23;               // Water draw during test
constexpr int kTestEnergy = 24;             // Daily useful energy collector during test
constexpr int kTestRadiation = 25;          // Daily solar radiation during test

}  // namespace solmon::rows::ics_heater
