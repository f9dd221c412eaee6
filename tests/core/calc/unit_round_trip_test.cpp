// A project looked at in English units and back calculates as before, to the
// digits the results are written with, for every system and collector kind.

#include <gtest/gtest.h>

#include <sstream>

#include "core/calc/run_driver.h"
#include "core/files/project_file.h"
#include "core/model/project_rules.h"
#include "core/model/sheet_model.h"
#include "core/model/units.h"
#include "core/report/multi_location_file.h"
#include "core/weather/weather_file.h"
#include "support/calc_fixture.h"

namespace solmon {
namespace {

// The results line of the multi-location file: 4 decimals, whole dollars.
std::string ResultsLine(ProjectState s) {
  testing::RecordingPrompts prompts;
  PrepareCurrentSheets(s);
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed) << s.ErrorMessage;
  std::ostringstream line;
  MultiLocationWriter(line, s.SheetKind[kSystemSheet], true, EconomicsOn(s))
      .WriteLocation(s.Location.Record.Name(), s.Results, s.Economics);
  return line.str();
}

TEST(UnitRoundTrip, EveryKindCalculatesAsBeforeAfterEnglishAndBack) {
  const std::string bin = std::string(SOLMON_BINARY_DIR) + "/bin/";
  ProjectState defaults;
  ReadProject(defaults, bin + "Defaults.SMN");
  defaults.ProgramDir = bin;
  LoadLocation(defaults, defaults.LocationIndex);
  SwitchEconomics(defaults, true);
  for (int kind = 1; kind <= 9; ++kind) {
    for (int collector = 1; collector <= (HasCollectorSheet(kind) ? 5 : 1); ++collector) {
      ProjectState s = defaults;
      SwitchSystemKind(s, kind);
      if (HasCollectorSheet(kind)) SwitchCollectorKind(s, collector);
      const std::string before = ResultsLine(s);
      ConvertProjectUnits(s, kEnglish);
      ConvertProjectUnits(s, kSI);
      EXPECT_EQ(ResultsLine(s), before) << "kind " << kind << " collector " << collector;
    }
  }
}

}  // namespace
}  // namespace solmon
