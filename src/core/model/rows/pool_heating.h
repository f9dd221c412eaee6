#pragma once
// The rows of pool heating (system kind 6), in the order of the catalogue.

namespace solmon::rows::pool_heating {

constexpr int kLocation = 1;            // Location
constexpr int kPoolArea = 2;            // Pool surface area
constexpr int kPoolTemperature = 3;     // Pool temperature
constexpr int kFirstMonth = 4;          // First month of season
constexpr int kLastMonth = 5;           // Last month of season
constexpr int kCover = 6;               // Cover
constexpr int kHoursCovered = 7;        // Hours per day covered
constexpr int kDepth = 8;               // Average pool depth
constexpr int kPoolLocation = 9;        // Pool Location
constexpr int kShade = 10;              // % of time shaded
constexpr int kWind = 11;               // Average windspeed
constexpr int kRoomHumidity = 12;       // Pool room rel. humidity
constexpr int kRoomTemperature = 13;    // Pool room temperature
constexpr int kFuel = 14;               // Fuel
constexpr int kHeaterCapacity = 15;     // Heater Capacity
constexpr int kEfficiency = 16;         // Efficiency of fuel usage
constexpr int kPipeLoss = 17;           // Pipe heat loss
constexpr int kInletUA = 18;            // Inlet pipe UA
constexpr int kOutletUA = 19;           // Outlet pipe UA

}  // namespace solmon::rows::pool_heating
