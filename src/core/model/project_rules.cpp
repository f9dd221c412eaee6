/*
 * Applies the kind and unit rules to a ProjectState: switching the system, collector or economics
 * kind, finding the slope row a run over every location may overwrite, and converting units. Each
 * kind switch that changes something calls KindsChanged, which invalidates results and marks the
 * project modified. SwitchUnitSystem converts the location and each existing sheet, then records
 * the new system. ConvertProjectUnits follows it by converting each existing parameter set from
 * the units SetUnits reports for it.
 */
#include "core/model/project_rules.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/model/current_location.h"
#include "core/model/rows/collector_rows.h"
#include "core/model/rows/ics_heater.h"
#include "core/model/set_units.h"
#include "core/model/sheet_model.h"

namespace solmon {

namespace {

void KindsChanged(ProjectState& s) {
  // Reports of another kind would show old numbers under new headings.
  s.InvalidateResults();
  s.MarkModified();
}

}  // namespace

std::optional<ParameterAddress> CollectorSlopeRow(int systemKind, int collectorKind) {
  // The ICS heater keeps its slope on the system sheet, since it has no collector sheet.
  if (systemKind == KindNumber(SystemKind::ICSHeater))
    return ParameterAddress{kSystemSheet, systemKind, rows::ics_heater::kSlope};
  // Kind 5, two-axis tracking, falls outside 1..4 and gets no row; its row table has slope 0 as
  // well.
  if (!HasCollectorSheet(systemKind) || collectorKind < 1 || collectorKind > 4) return std::nullopt;
  return ParameterAddress{kCollectorSheet, collectorKind, CollectorRowsOf(collectorKind).slope};
}

double LatitudeSlope(double latitude, double offset) {
  // For latitude -35 and offset 10 the slope is 45; latitude 80 with offset 110 is held at 180.
  return std::clamp(std::fabs(latitude) + offset, 0.0, 180.0);
}

std::optional<double> CollectorSlope(const ProjectState& s) {
  const auto row = CollectorSlopeRow(s.SheetKind[kSystemSheet], s.SheetKind[kCollectorSheet]);
  if (!row) return std::nullopt;
  const double slope = s.ParamValue(row->sheet, row->kind, row->row);
  // A value at or below -990 refers to a table of monthly values, not to a single slope.
  if (IsTableReference(slope)) return std::nullopt;
  return slope;
}

bool SwitchSystemKind(ProjectState& s, int kind) {
  // The collector kind below is adjusted even when the system kind is unchanged, so a collector
  // kind of 0 under a collector system becomes the flat plate without reporting a change.
  const bool changed = s.SheetKind[kSystemSheet] != kind;
  s.SheetKind[kSystemSheet] = static_cast<std::int16_t>(kind);
  if (!HasCollectorSheet(kind))
    s.SheetKind[kCollectorSheet] = KindNumber(CollectorKind::None);
  else if (s.SheetKind[kCollectorSheet] < 1)
    s.SheetKind[kCollectorSheet] = KindNumber(CollectorKind::FlatPlate);
  if (changed) KindsChanged(s);
  return changed;
}

bool SwitchCollectorKind(ProjectState& s, int kind) {
  if (!HasCollectorSheet(s.SheetKind[kSystemSheet]) || s.SheetKind[kCollectorSheet] == kind) return false;
  s.SheetKind[kCollectorSheet] = static_cast<std::int16_t>(kind);
  KindsChanged(s);
  return true;
}

bool SwitchEconomics(ProjectState& s, bool on) {
  // Any positive sheet kind counts as on; switching on stores 1.
  if (EconomicsOn(s) == on) return false;
  s.SheetKind[kEconomicsSheet] = on ? 1 : 0;
  KindsChanged(s);
  return true;
}

void SwitchUnitSystem(ProjectState& s, int to, const std::array<SheetModel*, kSheets + 1>& shown) {
  const int from = s.UnitSystem;
  if (from == to) return;
  ConvertLocationUnits(s.Location, from, to);
  // Sheets are numbered from 1, so index 0 of shown is never read.
  for (int w = 1; w <= kSheets; ++w) {
    if (!SheetKindExists(w, s.SheetKind[w])) continue;
    std::unique_ptr<SheetModel> own;
    SheetModel* sheet = shown[w];
    // A sheet that is not shown is converted through a temporary SheetModel, which is freed at the
    // end of the iteration.
    if (!sheet) sheet = (own = std::make_unique<SheetModel>(s, w)).get();
    sheet->ConvertUnits(from, to);
  }
  s.UnitSystem = static_cast<std::uint8_t>(to);
  s.MarkModified();
  s.InvalidateResults();
}

void ConvertProjectUnits(ProjectState& s, int to) {
  // The loop covers every existing kind of every sheet, not only the shown ones.
  SwitchUnitSystem(s, to);
  for (int w = 1; w <= kSheets; ++w)
    for (int k = 1; k <= kKindsPerSheet; ++k)
      if (SheetKindExists(w, k)) ConvertSetUnits(s, w, k, SetUnits(s, w, k), to);
}

}  // namespace solmon
