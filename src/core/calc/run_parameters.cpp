/*
 * Gives a run its own decoded copy of the project's parameter block. Each set of six-byte reals is
 * decoded the first time it is used, and overwrites go only into that copy.
 */
#include "core/calc/run_parameters.h"

#include <stdexcept>
#include <string>

namespace solmon {

void RunParameters::ThrowNoParameter(int sheet, int kind, int row) {
  throw std::out_of_range("no parameter at sheet " + std::to_string(sheet) + ", kind " +
                          std::to_string(kind) + ", row " + std::to_string(row));
}

void RunParameters::Decode(int set) const {
  const std::uint8_t* at = block_.data() + static_cast<std::size_t>(set) * kValuesPerSet * 6;
  for (int row = 0; row < kValuesPerSet; ++row)
    values_[set * kValuesPerSet + row] = Real6ToDouble(Real6FromBytes(at + row * 6));
  decoded_[set] = true;
}

void RunParameters::Set(int sheet, int kind, int row, double value) {
  Set(sheet, kind, row, DoubleToReal6(value));
}

void RunParameters::Set(int sheet, int kind, int row, const Real6& stored) {
  const int set = SetIndex(sheet, kind, row);
  // Decoding first matters: a later Decode of this set would otherwise replace the written value
  // with the block's.
  if (!decoded_[set]) Decode(set);
  values_[set * kValuesPerSet + row] = Real6ToDouble(stored);
}

}  // namespace solmon
