#pragma once
// The arithmetic of a printed page that needs no printer: the dots per inch
// taken from the page, and the six printer fonts made from the user's font
// family and size code.

#include <array>
#include <string>

namespace solmon {

// The user's printer font: family 0..7 and size code 0..6 (both 0 when
// none is set).
struct PrinterFontChoice {
  int family = 0;
  int sizeCode = 0;
  friend bool operator==(const PrinterFontChoice&, const PrinterFontChoice&) = default;
};

constexpr int kPrinterFontFamilies = 8;
constexpr int kPrinterFontSizes = 7;

// A choice out of range (a damaged setting) falls back to 0.
PrinterFontChoice ValidPrinterFont(int family, int sizeCode);

// The face of a family: 0 and 1 "Arial", 2 "Times New Roman", 3 "Courier
// New", 4 "Symbol", 5 "MS LineDraw", 6 "Century SchoolBook", 7 "Bookman Old
// Style".
const char* PrinterFontFace(int family);
// Points of the normal and of the small font of a size code.
int NormalFontPoints(int sizeCode);
int SmallFontPoints(int sizeCode);

// What a face looks like, for a device that lacks the face itself.
enum class FontGeneric { Sans, Serif, Mono, Symbol };

struct PrinterFontSpec {
  std::string face;
  FontGeneric generic = FontGeneric::Sans;
  bool fixedPitch = false;
  int points = 0;
  int cellHeight = 0;  // dots: Round(PrinterDPI x points / 72)
  bool bold = false;
  bool italic = false;
  friend bool operator==(const PrinterFontSpec&, const PrinterFontSpec&) = default;
};

enum PrinterFontRole { kNormalFont, kBoldFont, kItalicFont, kSmallFont, kSymbolFont, kSmallSymbolFont };
using PrinterFontSet = std::array<PrinterFontSpec, 6>;

// A font of `points` in `face` at `dpi`.
PrinterFontSpec PrinterFont(const std::string& face, int points, int dpi);
// Normal, bold, italic, small, symbol and small symbol.
PrinterFontSet MakePrinterFonts(PrinterFontChoice choice, int dpi);

// The page header's font: "Arial", 11 points.
PrinterFontSpec PageHeaderFont(int dpi);

// Dots per inch: the page length over 11 (the height in portrait, the width
// in landscape).
int PrinterDpiOf(int pageWidth, int pageHeight, bool landscape);

}  // namespace solmon
