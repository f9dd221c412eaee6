#pragma once
// Where the three input sheets stand in the main window, as a project file
// keeps it. The desktop program fills it from its windows before a save and
// places its sheets by it after an open; without windows it is carried as
// read, so a re-save keeps it byte for byte.

#include <array>
#include <cstdint>

#include "core/model/catalogue.h"

namespace solmon {

// Left, Top, Right, Bottom in the main window's client area; Left and Top
// place a sheet, Bottom - Top is its height.
struct SheetRect {
  short Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

struct SheetPlacement {
  std::uint8_t Visible = 0;  // 1 shown, 0 hidden
  SheetRect Rect;
  friend bool operator==(const SheetPlacement&, const SheetPlacement&) = default;
};

struct WindowLayout {
  std::array<SheetPlacement, kSheets + 1> Sheets{};  // sheets 1..3
  std::int16_t ActiveSheet = 1;                      // 1..3
  friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// The place of a sheet whose kind is not set (no collector, economics off)
// until one is chosen: (3 - sheet) x 25 from the corner, 420 wide and 300
// plus the height of the system's vertical scroll-bar thumb high.
constexpr SheetRect DefaultSheetRect(int sheet, int thumbHeight) {
  const auto at = static_cast<short>((3 - sheet) * 25);
  return {at, at, static_cast<short>(at + 420), static_cast<short>(at + 300 + thumbHeight)};
}

}  // namespace solmon
