// solmon-cli catalogue [SHEET KIND]

#include <cstdio>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/model/catalogue.h"
#include "core/model/units.h"

namespace solmon::cli {

namespace {

// Prints one line for every kind of sheets 1 to 3: its sheet and kind numbers, its title padded to
// 40 columns, and its row count.
void PrintSummary() {
  for (int sheet = 1; sheet <= 3; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
      std::printf("%d %d  %-40s %2d rows\n", sheet, kind, SheetTitle(sheet, kind).c_str(),
                  SheetRowCount(sheet, kind));
}

// Prints one parameter table: the title, a heading, then each row's caption in quotes, its SI and
// English unit names, code, digits and parameter number, in columns that line up with the heading.
void PrintSheet(int sheet, int kind) {
  std::printf("%s\n", SheetTitle(sheet, kind).c_str());
  std::printf("%3s  %-44s %-12s %-14s %5s %6s %5s\n", "Row", "Caption", "SI", "English", "Code",
              "Digits", "Param");
  for (int row = 1; row <= SheetRowCount(sheet, kind); ++row) {
    const CatalogueRow& r = CatalogueEntry(sheet, kind, row);
    const Unit u = UnitEntry(r.unit);
    const std::string caption = "\"" + r.caption + "\"";
    std::printf("%3d  %-44s %-12s %-14s %5d %6d %5d\n", row, caption.c_str(), u.si.c_str(),
                u.english.c_str(), r.code, r.digits, r.param);
  }
}

}  // namespace

const char* const kCatalogueUsage = "usage: solmon-cli catalogue [SHEET KIND]\n";

// With no arguments prints the summary and succeeds; otherwise it needs exactly two whole numbers
// that name an existing sheet and kind.
int CatalogueCommand(Args args) {
  RejectUnknownOptions(args);
  if (args.empty()) {
    PrintSummary();
    return kOk;
  }
  // Any argument count other than two leaves both empty, so one or three arguments give the same
  // usage error as a word does; for example, "2 x" fails on kind.
  const auto sheet = args.size() == 2 ? ParseInteger(args[0]) : std::nullopt;
  const auto kind = args.size() == 2 ? ParseInteger(args[1]) : std::nullopt;
  if (!sheet || !kind) throw UsageError("SHEET and KIND are whole numbers");
  if (!SheetKindExists(*sheet, *kind))
    throw UsageError("there is no parameter table for sheet " + std::to_string(*sheet) + ", kind " +
                     std::to_string(*kind) + " (sheets 1 system 1..9, 2 collector 1..5, 3 economics 1)");
  PrintSheet(*sheet, *kind);
  return kOk;
}

}  // namespace solmon::cli
