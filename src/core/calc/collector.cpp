/*
 * Turns the collector sheet into the run's collector variables for each month. SetupCollector
 * reads the efficiency line, geometry and area, and fills the incidence angle modifier table.
 * Unless the modify-test row holds 2, it then scales FRUL and FRTA from the test flow to the
 * system flow. The heat exchanger and pipe loss corrections multiply the same FRUL and FRTA, so
 * they must come after SetupCollector in a month and each one builds on the last. The Require
 * functions guard the divisions these corrections rely on, stopping the run and naming the row at
 * fault.
 */
#include "core/calc/collector.h"

#include <cmath>

#include "core/model/numbers.h"
#include "core/model/solar_constants.h"

namespace solmon {

namespace {

constexpr double kDegree = kDegreeFactor;

// Modifier of a flat plate with 0..4 covers at 0, 10 ... 80 degrees.
constexpr double kGlazingModifiers[5][9] = {
    {1.0, 0.9958, 0.9905, 0.984, 0.9787, 0.965, 0.9294, 0.8486, 0.6351},
    {1.0, 0.9961, 0.9905, 0.9816, 0.9685, 0.9357, 0.8555, 0.6776, 0.3288},
    {1.0, 0.9962, 0.9901, 0.9803, 0.9649, 0.9273, 0.8323, 0.6141, 0.2457},
    {1.0, 0.9959, 0.9893, 0.9792, 0.9647, 0.9292, 0.8284, 0.5761, 0.1994},
    {1.0, 0.9957, 0.9887, 0.979, 0.9675, 0.9384, 0.8361, 0.5514, 0.171},
};

}  // namespace

void FillModifiersByChoice(Calculation& c, int sheet, const ModifierChoiceRows& rows) {
  const int kind = sheet == kSystemSheet ? c.SystemKind : c.CollectorSheetKind();
  const auto param = [&](int row) { return c.Params.Value(sheet, kind, row); };
  CollectorRun& k = c.Collector;
  // The choice selects the fill method: 1 means by number of covers, 2 means by constant, and 3
  // means from a values row.
  switch (RoundToInt(param(rows.calculation))) {
    case 1:
      k.IAMGlazings = static_cast<std::int32_t>(RoundToInt(param(rows.covers)));
      // Negative covers are rejected here because FillIAMByGlazings treats n < 0 as constant mode;
      // more than 4 covers are rejected through its false return.
      if (k.IAMGlazings < 0 || !FillIAMByGlazings(k, k.IAMGlazings))
        StopForParameter(c, sheet, kind, rows.covers, "must be 0 to 4");
      break;
    case 2:
      // A value of -1 makes FillIAMByGlazings compute row 1 from IAMConstant with the 1/cos form.
      k.IAMGlazings = -1;
      k.IAMRow = 1;
      k.IAMConstant = param(rows.constant);
      FillIAMByGlazings(k, -1);
      break;
    case 3:
      FillModifierRow(c, 1, param(rows.values));
      break;
    default:
      break;  // row 1 stays as it was
  }
}

void FillModifierRow(Calculation& c, int tableRow, double value) {
  CollectorRun& k = c.Collector;
  // A table reference copies entries 1..10 of extra table tableRow. A plain value fills every
  // entry of that row; for example, 0.95 gives 0.95 at each angle.
  if (IsTableReference(value)) {
    const ValueTable& t = c.s.ExtraTables[tableRow];
    for (int i = 1; i <= kIAMEntries; ++i) k.IAMTable[tableRow][i] = Real6ToDouble(t[i]);
  } else {
    k.IAMConstant = value;
    k.IAMRow = tableRow;
    FillIAMConstant(k);
  }
}

void SetupCollector(Calculation& c) {
  const int kind = c.CollectorSheetKind();
  const CollectorRows& r = CollectorRowsOf(kind);
  CollectorRun& k = c.Collector;
  // The area is panels times panel area.
  double area = c.CollectorParam(r.panels) * c.CollectorParam(r.panelArea);
  k.FRUL = c.CollectorParam(r.frul);
  k.FRTA = c.CollectorParam(r.frta);
  // A row index of 0 means this kind has no such row, and the field keeps the value it already
  // held.
  if (r.slope) k.SurfaceSlope = c.CollectorParam(r.slope);
  // Only the size of the azimuth is kept, so angles east and west of south give the same result.
  if (r.azimuth) k.SurfaceAzimuth = std::fabs(c.CollectorParam(r.azimuth));
  if (r.orientation) k.ReceiverOrientation = static_cast<int>(RoundToInt(c.CollectorParam(r.orientation)));
  if (r.concentration) k.ConcentrationRatio = c.CollectorParam(r.concentration);
  if (r.acceptance) k.AcceptanceAngle = c.CollectorParam(r.acceptance);
  if (kind == 1) {
    k.AcceptanceAngle = 0;
    k.ConcentrationRatio = 1;
    k.ReceiverOrientation = 0;
    // For kind 1, a zero, negative or NaN area becomes 1e-6, so CollectorArea stays above 0.
    if (!(area > 0)) area = 1e-6;
    FillModifiersByChoice(c, kCollectorSheet,
                          {r.modifierCalculation, r.covers, r.modifierConstant, r.modifierValues});
  } else {
    if (r.perpendicular) FillModifierRow(c, 1, c.CollectorParam(r.perpendicular));
    if (r.parallel) FillModifierRow(c, 2, c.CollectorParam(r.parallel));
  }
  // The area is recorded before the stop check, so a run stopped by the modifier choice still
  // stores it.
  c.s.Results.CollectorArea = area;
  if (c.Stopped()) return;
  if (r.concentration && !(k.ConcentrationRatio > 0))
    return StopForCollectorRow(c, r.concentration, "must be above 0");

  k.CcPrime = c.CollectorParam(r.flow) * c.CollectorParam(r.specificHeat);
  // A value of 2 in the modify-test row skips the test-flow correction, leaving the rated FRUL and
  // FRTA.
  if (RoundToInt(c.CollectorParam(r.modifyTest)) == 2) return;
  k.Ct = c.CollectorParam(r.testFlow) * c.CollectorParam(r.testSpecificHeat);
  TestFlowCorrection(c);
}

void TestFlowCorrection(Calculation& c) {
  CollectorRun& k = c.Collector;
  const double unit = c.CapacitanceScale();
  // x = FRUL/(Ct·k), where k is 1000 in SI because FRUL is in W and Ct in kW; for example, FRUL 4
  // and Ct 0.05 give x = 0.08.
  const double x = k.FRUL / k.Ct / unit;
  // When x is above 1, or NaN from a zero Ct, the code raises message 4 and leaves FRUL and FRTA
  // unchanged, and the run continues.
  if (!(x <= 1)) {  // too steep, or undefined
    c.CalcMessageCode = 4;
    CalcMessage(c);
    return;
  }
  // Of is given the three inputs and the formula; the field's comment says it keeps the last
  // month's factor by these inputs.
  const double r = k.TestFlowFactor.Of({k.FRUL, k.Ct, k.CcPrime}, [&] {
    if (x == 1) return k.CcPrime / k.Ct;  // the limit of the formula below
    // Continuing the example with Cc' = 0.025: y = -0.05·ln(0.92) = 0.00417, and r =
    // 0.5·(1−e^−0.1668)/(1−e^−0.0834) = 0.5·0.1536/0.0800 ≈ 0.96.
    const double y = -k.Ct * std::log(1 - x);
    if (y == 0) return 1.0;  // no loss slope: the limit
    return (k.CcPrime / k.Ct) * (1 - std::exp(-y / k.CcPrime)) / (1 - std::exp(-y / k.Ct));
  });
  if (!std::isfinite(r)) {
    const CollectorRows& rows = CollectorRowsOf(c.CollectorSheetKind());
    // This names the test-flow row when Cc' is above 0, and the system flow row otherwise.
    return StopForCollectorRow(c, k.CcPrime > 0 ? rows.testFlow : rows.flow, "must be above 0");
  }
  k.FRUL = k.FRUL * r;
  k.FRTA = k.FRTA * r;
}

bool RequireCollectorArea(Calculation& c) {
  if (c.s.Results.CollectorArea > 0) return true;
  const CollectorRows& r = CollectorRowsOf(c.CollectorSheetKind());
  // Blames the panel area row when the panel count is above 0, and the panel count row otherwise.
  StopForCollectorRow(c, c.CollectorParam(r.panels) > 0 ? r.panelArea : r.panels, "must be above 0");
  return false;
}

bool RequireCollectorLoop(Calculation& c) {
  if (!RequireCollectorArea(c)) return false;
  const CollectorRows& r = CollectorRowsOf(c.CollectorSheetKind());
  if (!(c.Collector.CcPrime > 0)) {
    StopForCollectorRow(c, c.CollectorParam(r.flow) > 0 ? r.specificHeat : r.flow, "must be above 0");
    return false;
  }
  return true;
}

bool HeatExchangerCorrection(Calculation& c, double tankSideRate, double effectiveness) {
  if (!RequireCollectorLoop(c)) return false;
  CollectorRun& k = c.Collector;
  const double unit = c.CapacitanceScale();
  // Both rates are scaled by k into W so they share FRUL's units.
  const double cc = unit * k.CcPrime;
  const double ch = unit * tankSideRate;
  const double cmin = cc < ch ? cc : ch;
  // For example, FRUL 4, Cc 50, Ch 100 and effectiveness 0.5 give Cmin 50, Cc/(εCmin) = 2, and f =
  // 1/(1 + 0.08) ≈ 0.926.
  const double f = 1 / (1 + (k.FRUL / cc) * (cc / (effectiveness * cmin) - 1));
  k.FRUL = k.FRUL * f;
  k.FRTA = k.FRTA * f;
  return true;
}

bool PipeLossCorrection(Calculation& c, double inletUA, double outletUA) {
  if (!RequireCollectorLoop(c)) return false;
  CollectorRun& k = c.Collector;
  const double area = c.s.Results.CollectorArea;
  // FRUL divides in the FRUL update below, so a zero value stops the run.
  if (k.FRUL == 0) {
    StopForCollectorRow(c, CollectorRowsOf(c.CollectorSheetKind()).frul, "must be above 0");
    return false;
  }
  // cap is the loop's total capacitance rate, Cc'·A·k, in FRUL's units.
  const double cap = k.CcPrime * area * c.CapacitanceScale();
  const double d = 1 / (1 + outletUA / cap);
  k.FRUL = k.FRUL * ((1 - inletUA / cap) + (inletUA + outletUA) / (area * k.FRUL)) * d;
  k.FRTA = k.FRTA * d;
  return true;
}

bool FillIAMByGlazings(CollectorRun& k, int n) {
  // More than 4 covers returns before any entry is written.
  if (n > 4) return false;
  auto& row = k.IAMTable[1];
  // Entries 1 and 10 stand for 0 and 90 degrees and are fixed at 1 and 0.
  row[1] = 1;
  row[10] = 0;
  for (int i = 2; i <= 9; ++i) {
    if (n >= 0) {
      row[i] = kGlazingModifiers[n][i - 1];
    } else {
      // theta is in radians for entries 2..9 (10 to 80 degrees); with a constant of 0.1 at 60
      // degrees, the entry is 1 − 0.1·(2 − 1) = 0.9.
      const double theta = (i - 1) * 10 * kDegree;
      row[i] = 1 - k.IAMConstant * (1 / std::cos(theta) - 1);
    }
  }
  return true;
}

void FillIAMConstant(CollectorRun& k) {
  // Any IAMRow other than 2 fills row 1.
  const int row = k.IAMRow == 2 ? 2 : 1;
  for (int i = 1; i <= kIAMEntries; ++i) k.IAMTable[row][i] = k.IAMConstant;
}

bool RequireCollectorIntercept(Calculation& c) {
  // A NaN FRTA fails this test as well.
  if (c.Collector.FRTA > 0) return true;
  StopForCollectorRow(c, CollectorRowsOf(c.CollectorSheetKind()).frta, "must be above 0");
  return false;
}

}  // namespace solmon
