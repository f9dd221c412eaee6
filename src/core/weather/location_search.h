#pragma once
// Finding a place among the locations of weather files: by the words of its
// name (case and accents ignored) and by its distance from a point on the
// map. The names are folded once, when the search is built, so that a search
// on every key of a list of a thousand locations stays far below a frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/location_record.h"
#include "core/weather/location_coordinates.h"
#include "core/weather/location_list.h"

namespace solmon {

struct GeoPoint {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
};

// A latitude and a longitude as typed: two numbers separated by a comma
// and/or blanks ("39.74, -104.99", "39.74 -104.99"), each optionally with a
// degree sign and a hemisphere letter instead of a sign ("39.74N 104.99W").
// Nothing when the text is not such a pair or lies outside -90..90, -180..180.
std::optional<GeoPoint> ParseGeoPoint(std::string_view utf8);

// The great-circle distance between two points, in km (a sphere of the
// Earth's mean radius, 6371 km).
double GreatCircleKm(GeoPoint a, GeoPoint b);

// Single-byte (Windows-1252) text in the form names are compared in: lower
// case, the accented letters of the code page as their base letters (É e,
// Ø o, Æ ae, ß ss, Œ oe, Š s), typographic quotes as plain ones.
std::string FoldForSearch(std::string_view singleByte);

// The folded words of a typed search text (single-byte); blanks and commas
// separate them.
std::vector<std::string> SearchWords(std::string_view singleByte);

// What a search needs of a location.
struct SearchPlace {
  std::string name;  // single-byte, as listed
  double latitude = 0;
  std::optional<double> longitude;  // where the coordinates file gives it
};

// The places of a weather file's records, in their order, with the
// longitudes its coordinates file gives (FindLongitude for each record).
std::vector<SearchPlace> SearchPlaces(const std::vector<LocationRecord>& records,
                                      const std::vector<LocationCoordinates>& coordinates);

// The places in the order of a location list (BuildLocationList of the same
// records), each named by its list text.
std::vector<SearchPlace> ListedPlaces(const std::vector<LocationListItem>& items,
                                      const std::vector<SearchPlace>& places);

struct SearchHit {
  int index = 0;               // into the places the search was built from
  std::optional<double> km;    // the distance, in a search near a point
};

class LocationSearch {
 public:
  explicit LocationSearch(std::vector<SearchPlace> places);

  // The places whose name contains every word of `words` (single-byte; no
  // words: every place), in their order. Near a point: only the places with
  // coordinates, nearest first (equal distances in their order), each with
  // its distance.
  std::vector<SearchHit> Find(std::string_view words, std::optional<GeoPoint> near = std::nullopt) const;

  const SearchPlace& Place(int index) const { return places_[static_cast<std::size_t>(index)]; }
  int Size() const { return static_cast<int>(places_.size()); }
  // True when some place has coordinates: a search near a point can find it.
  bool AnyCoordinates() const;

 private:
  std::vector<SearchPlace> places_;
  std::vector<std::string> folded_;
};

}  // namespace solmon
