#pragma once
// Where a run hands the results of each location it completes: the
// multi-location file, a test, the command line. The engine never opens an
// output file itself.

#include <optional>
#include <string>

#include "core/model/results.h"

namespace solmon {

class LocationResultsSink {
 public:
  virtual ~LocationResultsSink() = default;
  // Once, when the first location is about to be calculated (after every
  // check that could end the run without results).
  virtual void Begin(int systemKind, bool economics) = 0;
  // Where the next location's results come from: its number in the weather
  // file, its latitude in degrees and the collector slope it ran at (none
  // without a slope row, or where the row gives a table of monthly values).
  // Called just before LocationDone.
  virtual void LocationPlace(int /*number*/, double /*latitude*/, std::optional<double> /*slope*/) {}
  // A location's results, in the order the run completes them.
  virtual void LocationDone(const std::string& name, const ThermalResults& results,
                            const EconomicsResults& economics) = 0;
};

}  // namespace solmon
