/*
 * Tests the location search. Names and typed words are folded to lower case without the code
 * page's accents, and each typed word must appear in a place's text. With a point, hits are ranked
 * by great-circle distance. The tests also parse typed coordinates and build search places from
 * weather records, with longitudes from a coordinates file. A LocationSearch is built from places
 * with a name, a latitude and an optional longitude. Find keeps the list's order unless a point is
 * given.
 */
#include "core/weather/location_search.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/weather_fixtures.h"

namespace solmon {
namespace {

using testing::MakeRecord;

// Reduces hits to their indices into the places the LocationSearch was built from.
std::vector<int> Indices(const std::vector<SearchHit>& hits) {
  std::vector<int> out;
  for (const SearchHit& h : hits) out.push_back(h.index);
  return out;
}

TEST(LocationSearch, NamesFoldCaseAndTheAccentsOfTheCodePage) {
  const struct {
    const char* name;
    const char* folded;
  } cases[] = {
      {"Z\xDCRICH CHE", "zurich che"},
      {"S\xC3O PAULO BRA", "sao paulo bra"},
      {"\xC6R\xD8 DNK", "aero dnk"},
      {"stra\xDF" "e", "strasse"},
      {"\x8A" "IBENIK \x8E" "ABLJAK \x8C" "UVRE \x9F", "sibenik zabljak oeuvre y"},
      {"O\x92HARE \x93X\x94", "o'hare \"x\""},
      {"\xC9\xE9\xD1\xF1\xDE\xFE\xFF\xD0", "eennththyd"},
      {"3\xD7" "4\xF7" "2 \x80", "3\xD7" "4\xF7" "2 \x80"},  // signs are no letters
  };
  // As the expected texts show, letters fold to plain lower case, and some become two letters, as
  // in strasse. Quote-like marks become plain quotes, and the sign bytes of the last case pass
  // through unchanged.
  for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.name), c.folded) << c.name;
  // Words are split at blanks, tabs and commas. Empty pieces are dropped and each word is folded,
  // so " , " gives no words at all.
  EXPECT_EQ(SearchWords("  Den,co\tSAN  "), (std::vector<std::string>{"den", "co", "san"}));
  EXPECT_TRUE(SearchWords(" , ").empty());
}

TEST(LocationSearch, EveryTypedWordInTheNameInTheListsOrder) {
  const LocationSearch search({{"DENVER CO", 39.75, {}},
                               {"Z\xDCRICH CHE", 47.4, {}},
                               {"FORT COLLINS CO", 40.6, {}},
                               {"CO ALAMOSA ", 37.4, {}},  // a state-ordered list text
                               {"ST. LOUIS MO", 38.6, {}}});
  const struct {
    const char* typed;
    std::vector<int> found;
  } cases[] = {
      {"", {0, 1, 2, 3, 4}},
      {"co", {0, 2, 3}},         // in the list's order
      {"co den", {0}},           // any order of the words
      {"CO  fort", {2}},
      {"fort denver", {}},       // every word must be there
      {"z\xFCr", {1}},           // typed with the accent
      {"zur", {1}},              // or without
      {"st. louis", {4}},
      {"alamosa co", {3}},
      {"x", {}},
  };
  for (const auto& c : cases) {
    // An empty query returns every place. A typed word may be only part of a word in the text: zur
    // finds index 1, and den finds DENVER.
    const std::vector<SearchHit> hits = search.Find(c.typed);
    EXPECT_EQ(Indices(hits), c.found) << c.typed;
    for (const SearchHit& h : hits) EXPECT_FALSE(h.km) << "no distance without a point";
  }
}

TEST(LocationSearch, NearAPointNearestFirstWithTheDistanceAndOnlyPlacesWithCoordinates) {
  const LocationSearch search({{"BOULDER CO", 40.117, -105.233},
                               {"NO MAP CO", 39.7, {}},
                               {"PARIS FRA", 48.8566, 2.3522},
                               {"DENVER CO", 39.74, -104.99},
                               {"DENVER TWIN CO", 39.74, -104.99},
                               {"SYDNEY AUS", -33.95, 151.18}});
  EXPECT_TRUE(search.AnyCoordinates());
  // With a point, only places with a longitude can be hits. Indices 3 and 4 share their
  // coordinates and stay in list order. BOULDER follows at about 46.76 km, then PARIS and SYDNEY.
  const std::vector<SearchHit> hits = search.Find("", GeoPoint{39.74, -104.99});
  EXPECT_EQ(Indices(hits), (std::vector<int>{3, 4, 0, 2, 5}));  // equal distances in list order
  ASSERT_TRUE(hits[0].km && hits[2].km);
  EXPECT_DOUBLE_EQ(*hits[0].km, 0);
  EXPECT_NEAR(*hits[2].km, 46.76, 0.01);
  // Words and point combine. "co" drops PARIS and SYDNEY, and NO MAP CO has no longitude. BOULDER,
  // being nearest to 40.2, -105.3, comes before the two DENVER entries.
  EXPECT_EQ(Indices(search.Find("co", GeoPoint{40.2, -105.3})), (std::vector<int>{0, 3, 4}));
  EXPECT_TRUE(search.Find("no map", GeoPoint{39.7, -105}).empty());
  EXPECT_FALSE(LocationSearch({{"NO MAP CO", 39.7, {}}}).AnyCoordinates());
}

TEST(LocationSearch, GreatCircleDistances) {
  // One degree of arc on a sphere of radius 6371 km, the radius every expectation below assumes.
  const double degree = 6371 * std::numbers::pi / 180;
  EXPECT_NEAR(GreatCircleKm({0, 0}, {1, 0}), degree, 1e-9);
  // 179.5 and -179.5 are one degree apart across the date line, not 359.
  EXPECT_NEAR(GreatCircleKm({0, 179.5}, {0, -179.5}), degree, 1e-9);  // across the date line
  EXPECT_NEAR(GreatCircleKm({90, 0}, {90, 120}), 0, 1e-9);
  EXPECT_NEAR(GreatCircleKm({10, 20}, {-10, -160}), 6371 * std::numbers::pi, 1e-6);  // antipodes
  EXPECT_NEAR(GreatCircleKm({51.5074, -0.1278}, {48.8566, 2.3522}), 343.56, 0.01);  // London, Paris
}

TEST(LocationSearch, TypedCoordinates) {
  const struct {
    const char* text;
    std::optional<GeoPoint> point;
  } cases[] = {
      {"39.74,-104.99", GeoPoint{39.74, -104.99}},
      {" 39.74 , -104.99 ", GeoPoint{39.74, -104.99}},
      {"39.74 -104.99", GeoPoint{39.74, -104.99}},
      {"+39.74,+104.99", GeoPoint{39.74, 104.99}},
      {"39.74N 104.99W", GeoPoint{39.74, -104.99}},
      {"33.9\xC2\xB0 S, 151.2\xC2\xB0 E", GeoPoint{-33.9, 151.2}},
      {"33.9s,151.2e", GeoPoint{-33.9, 151.2}},
      {"-90,180", GeoPoint{-90, 180}},
      {"39.74", std::nullopt},
      {"39.74,", std::nullopt},
      {"39.74,-104.99,3", std::nullopt},
      {"39,74, -104,99", std::nullopt},
      {"91,0", std::nullopt},
      {"0,180.5", std::nullopt},
      {"39.74E,104.99N", std::nullopt},  // letters of the wrong axis
      {"-39.74S,104", std::nullopt},     // a sign and a letter
      {"nan,0", std::nullopt},
      {"inf,0", std::nullopt},
      {"denver", std::nullopt},
      {"1,2x", std::nullopt},
      {"+-1,2", std::nullopt},
      {"", std::nullopt},
  };
  // A case with no point must fail to parse. One with a point must give both numbers. The accepted
  // ranges run up to ±90 and ±180, inclusive.
  for (const auto& c : cases) {
    const auto p = ParseGeoPoint(c.text);
    ASSERT_EQ(p.has_value(), c.point.has_value()) << c.text;
    if (!p) continue;
    EXPECT_DOUBLE_EQ(p->latitude, c.point->latitude) << c.text;
    EXPECT_DOUBLE_EQ(p->longitude, c.point->longitude) << c.text;
  }
}

TEST(LocationSearch, PlacesOfAFileTakeTheirLongitudesFromItsCoordinates) {
  const std::vector<LocationRecord> records = {MakeRecord("SPRINGFIELD IL", 39.84), MakeRecord("SPRINGFIELD MO", 37.24),
                                               MakeRecord("SPRINGFIELD IL", 42.0), MakeRecord("NOWHERE XX", 10)};
  const std::vector<LocationCoordinates> lines = {
      {"SPRINGFIELD MO", 37.24, -93.39}, {"SPRINGFIELD IL", 42.0, -1}, {"SPRINGFIELD IL", 39.84, -89.68}};
  // SearchPlaces gives one place per record, in record order. A name with several coordinate lines
  // takes the line whose latitude matches, and a record with no line gets no longitude.
  const std::vector<SearchPlace> places = SearchPlaces(records, lines);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].longitude, -89.68);  // a name found twice: by its latitude
  EXPECT_EQ(places[1].longitude, -93.39);
  EXPECT_EQ(places[2].longitude, -1);
  EXPECT_FALSE(places[3].longitude);
  EXPECT_EQ(places[1].name, "SPRINGFIELD MO");
  EXPECT_NEAR(places[1].latitude, 37.24, 1e-9);
  // In the order of the list by state, named as it lists them.
  const std::vector<SearchPlace> listed = ListedPlaces(BuildLocationList(records, true), places);
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0].name, "IL SPRINGFIELD ");
  EXPECT_EQ(listed[0].longitude, -89.68);
  EXPECT_EQ(listed[1].longitude, -1);
  EXPECT_EQ(listed[2].name, "MO SPRINGFIELD ");
  EXPECT_EQ(listed[3].name, "XX NOWHERE ");
}

}  // namespace
}  // namespace solmon
