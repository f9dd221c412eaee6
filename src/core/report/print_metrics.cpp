/*
 * Turns the user's font family and size code into face names and point sizes, builds the six
 * printer font specs at a given DPI, and derives the DPI from the page size. Every table lookup
 * first passes its index through ValidIndex, so a damaged setting reads entry 0 instead of going
 * out of bounds.
 */
#include "core/report/print_metrics.h"


#include "core/model/numbers.h"

namespace solmon {

namespace {

constexpr const char* kFaces[kPrinterFontFamilies] = {
    "Arial", "Arial", "Times New Roman", "Courier New", "Symbol", "MS LineDraw", "Century SchoolBook",
    "Bookman Old Style"};
// One size code indexes both tables: code 2, for example, gives a 10-point normal font and a
// 7-point small font.
constexpr int kNormalPoints[kPrinterFontSizes] = {12, 9, 10, 12, 14, 16, 18};
constexpr int kSmallPoints[kPrinterFontSizes] = {9, 7, 7, 9, 10, 12, 14};

int ValidIndex(int value, int count) { return value >= 0 && value < count ? value : 0; }

// Any face not named here is Serif, which covers "Times New Roman", "Century SchoolBook" and
// "Bookman Old Style".
FontGeneric GenericOf(const std::string& face) {
  if (face == "Symbol") return FontGeneric::Symbol;
  if (face == "Courier New" || face == "MS LineDraw") return FontGeneric::Mono;
  if (face == "Arial") return FontGeneric::Sans;
  return FontGeneric::Serif;
}

}  // namespace

PrinterFontChoice ValidPrinterFont(int family, int sizeCode) {
  return {ValidIndex(family, kPrinterFontFamilies), ValidIndex(sizeCode, kPrinterFontSizes)};
}

const char* PrinterFontFace(int family) { return kFaces[ValidIndex(family, kPrinterFontFamilies)]; }
int NormalFontPoints(int sizeCode) { return kNormalPoints[ValidIndex(sizeCode, kPrinterFontSizes)]; }
int SmallFontPoints(int sizeCode) { return kSmallPoints[ValidIndex(sizeCode, kPrinterFontSizes)]; }

PrinterFontSpec PrinterFont(const std::string& face, int points, int dpi) {
  PrinterFontSpec f;
  f.face = face;
  f.generic = GenericOf(face);
  f.fixedPitch = f.generic == FontGeneric::Mono;
  f.points = points;
  // Cell height in dots: at 300 DPI a 12-point font is 300 x 12 / 72 = 50 dots.
  f.cellHeight = static_cast<int>(RoundToInt(static_cast<double>(dpi) * points / 72.0));
  return f;
}

PrinterFontSet MakePrinterFonts(PrinterFontChoice choice, int dpi) {
  // Validated again here, so a choice passed in directly still indexes the tables in range.
  choice = ValidPrinterFont(choice.family, choice.sizeCode);
  const std::string face = PrinterFontFace(choice.family);
  PrinterFontSet set;
  set[kNormalFont] = PrinterFont(face, NormalFontPoints(choice.sizeCode), dpi);
  // Bold and italic are copies of the normal font that differ only in their flag.
  set[kBoldFont] = set[kNormalFont];
  set[kBoldFont].bold = true;
  set[kItalicFont] = set[kNormalFont];
  set[kItalicFont].italic = true;
  set[kSmallFont] = PrinterFont(face, SmallFontPoints(choice.sizeCode), dpi);
  // The symbol fonts keep the "Symbol" face whatever the family, at the normal and small sizes of
  // the same code.
  set[kSymbolFont] = PrinterFont("Symbol", NormalFontPoints(choice.sizeCode), dpi);
  set[kSmallSymbolFont] = PrinterFont("Symbol", SmallFontPoints(choice.sizeCode), dpi);
  return set;
}

PrinterFontSpec PageHeaderFont(int dpi) { return PrinterFont("Arial", 11, dpi); }

int PrinterDpiOf(int pageWidth, int pageHeight, bool landscape) {
  // Integer division: a portrait page 3300 dots high gives 300 DPI.
  return (landscape ? pageWidth : pageHeight) / 11;
}

}  // namespace solmon
