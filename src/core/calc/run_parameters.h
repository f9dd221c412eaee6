#pragma once
// The parameters as a run reads them: the project's block, each parameter
// set decoded once, the first time the run reads from it. The month's table
// values and the slope of a run over every location are written here, never
// into the project, so the project's parameters are as they were whatever
// way the run ends.

#include <array>
#include <cstdint>

#include "core/model/project_state.h"

namespace solmon {

class RunParameters {
 public:
  explicit RunParameters(const ProjectState& s) : block_(s.ParamBlock) {}

  // ProjectState::ParamValue as the run sees it. Throws std::out_of_range
  // outside the block.
  double Value(int sheet, int kind, int row) const {
    const int set = SetIndex(sheet, kind, row);
    if (!decoded_[set]) [[unlikely]]
      Decode(set);
    return values_[set * kValuesPerSet + row];
  }

  // The 31 values of a set, decoded (valid for the run's lifetime). Throws
  // std::out_of_range for a set outside the block.
  const double* SetValues(int sheet, int kind) const {
    const int set = SetIndex(sheet, kind, 0);
    if (!decoded_[set]) Decode(set);
    return values_.data() + set * kValuesPerSet;
  }

  // Overwrites a parameter for the rest of the run, rounded to a stored value
  // as the project would hold it. Throws Real6Overflow, leaving it as it was.
  void Set(int sheet, int kind, int row, double value);
  void Set(int sheet, int kind, int row, const Real6& stored);

 private:
  static int SetIndex(int sheet, int kind, int row) {
    if (sheet < 1 || sheet > kSheets || kind < 1 || kind > kKindsPerSheet || row < 0 ||
        row >= kValuesPerSet) [[unlikely]]
      ThrowNoParameter(sheet, kind, row);
    return (sheet - 1) * kKindsPerSheet + (kind - 1);
  }
  [[noreturn]] static void ThrowNoParameter(int sheet, int kind, int row);
  void Decode(int set) const;

  static constexpr int kSets = kSheets * kKindsPerSheet;
  const std::array<std::uint8_t, kParamBlockSize>& block_;
  mutable std::array<double, kSets * kValuesPerSet> values_;
  mutable std::array<bool, kSets> decoded_{};
};

}  // namespace solmon
