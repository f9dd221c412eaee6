#pragma once
// The station table of a library of TMY3 stations (data/climate/ holds the
// shipped one): one readable line per station, which the build turns into a
// weather file as it does any station table.

#include <string>
#include <vector>

#include "core/weather/tmy3_file.h"

namespace solmon {

struct LibraryStation {
  std::string sourceFile;  // the published file's name, without folder
  Tmy3Station tmy3;
};

// The order a person browses: by state, then by record name; a record name
// given twice made unique (MakeNamesUnique).
void OrderLibrary(std::vector<LibraryStation>& stations);

// The table, UTF-8, comma separated: a header line, then one line per
// station with its published number (usaf), file (source_file), record name
// (wea_name), published name (name), state, country, latitude, longitude,
// elevation_m, the twelve monthly values of ghi_wh_m2_day_, tdb_c_, tdp_c_,
// w_kg_kg_ and albedo_ (empty where the file gives none), and what was
// corrected. ReadStationTable reads it.
std::string LibraryTableText(const std::vector<LibraryStation>& stations);

}  // namespace solmon
