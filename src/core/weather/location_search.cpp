#include "core/weather/location_search.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "core/base/real6.h"

namespace solmon {

namespace {

constexpr double kEarthRadiusKm = 6371.0;

// How each byte of the code page compares: ASCII letters in lower case, the
// accented letters as their base letters, the rest as they are.
using FoldTable = std::array<std::string, 256>;

FoldTable MakeFoldTable() {
  FoldTable t;
  for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = std::string(1, static_cast<char>(c));
  for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<std::size_t>(c)] = std::string(1, static_cast<char>(c - 'A' + 'a'));
  // 0x80..0x9F: the letters and quotes Windows-1252 puts there; and ÿ.
  const std::pair<unsigned char, const char*> high[] = {
      {0x83, "f"}, {0x8A, "s"}, {0x8C, "oe"}, {0x8E, "z"}, {0x91, "'"}, {0x92, "'"}, {0x93, "\""},
      {0x94, "\""}, {0x9A, "s"}, {0x9C, "oe"}, {0x9E, "z"}, {0x9F, "y"}, {0xFF, "y"}};
  for (const auto& [c, fold] : high) t[c] = fold;
  // 0xC0..0xFF: capitals, then the same letters small, 0x20 apart.
  const char* const latin1[32] = {"a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e",
                                  "e", "i", "i", "i", "i", "d", "n",  "o", "o", "o", "o",
                                  "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss"};
  for (int i = 0; i < 32; ++i) {
    if (!latin1[i]) continue;  // the multiplication and division signs
    t[static_cast<std::size_t>(0xC0 + i)] = latin1[i];
    if (i != 31) t[static_cast<std::size_t>(0xE0 + i)] = latin1[i];  // 0xFF is ÿ, set above
  }
  return t;
}

const FoldTable& Folds() {
  static const FoldTable table = MakeFoldTable();
  return table;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// One coordinate of a typed pair: a number, then optionally a degree sign and
// a hemisphere letter.
struct Coordinate {
  double value = 0;
  char hemisphere = 0;  // 'N', 'S', 'E', 'W' or 0
};

class PairScanner {
 public:
  explicit PairScanner(std::string_view text) : text_(text) {}

  std::optional<Coordinate> Next() {
    SkipBlanks();
    const bool plus = Take('+');
    Coordinate c;
    const char* begin = text_.data() + at_;
    const auto [end, ec] = std::from_chars(begin, text_.data() + text_.size(), c.value);
    if (ec != std::errc() || !std::isfinite(c.value) || (plus && c.value < 0)) return std::nullopt;
    at_ += static_cast<std::size_t>(end - begin);
    SkipBlanks();
    Take("\xC2\xB0");  // a degree sign, UTF-8
    SkipBlanks();
    if (at_ < text_.size() && std::string_view("NSEWnsew").find(text_[at_]) != std::string_view::npos)
      c.hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++])));
    return c;
  }
  // The comma between the two numbers (at most one).
  void SkipComma() {
    SkipBlanks();
    Take(',');
  }
  bool AtEnd() {
    SkipBlanks();
    return at_ == text_.size();
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  bool Take(char c) { return Take(std::string_view(&c, 1)); }
  bool Take(std::string_view s) {
    if (text_.substr(at_, s.size()) != s) return false;
    at_ += s.size();
    return true;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// The signed degrees of a coordinate; nothing for a letter of the other axis
// or a letter after a negative number.
std::optional<double> Signed(const Coordinate& c, char positive, char negative, double limit) {
  double v = c.value;
  if (c.hemisphere != 0) {
    if (v < 0 || (c.hemisphere != positive && c.hemisphere != negative)) return std::nullopt;
    if (c.hemisphere == negative) v = -v;
  }
  if (std::fabs(v) > limit) return std::nullopt;
  return v;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

std::optional<GeoPoint> ParseGeoPoint(std::string_view utf8) {
  PairScanner scan(utf8);
  const auto first = scan.Next();
  if (!first) return std::nullopt;
  scan.SkipComma();
  const auto second = scan.Next();
  if (!second || !scan.AtEnd()) return std::nullopt;
  const auto latitude = Signed(*first, 'N', 'S', 90);
  const auto longitude = Signed(*second, 'E', 'W', 180);
  if (!latitude || !longitude) return std::nullopt;
  return GeoPoint{*latitude, *longitude};
}

double GreatCircleKm(GeoPoint a, GeoPoint b) {
  // The angle from its sine and cosine: precise at every distance, the
  // antipode included, where the usual haversine loses digits.
  const double p1 = Radians(a.latitude), p2 = Radians(b.latitude);
  const double dLon = Radians(b.longitude - a.longitude);
  const double across = std::cos(p2) * std::sin(dLon);
  const double along = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dLon);
  const double cosine = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dLon);
  return kEarthRadiusKm * std::atan2(std::hypot(across, along), cosine);
}

std::string FoldForSearch(std::string_view singleByte) {
  const FoldTable& folds = Folds();
  std::string out;
  out.reserve(singleByte.size());
  for (const char c : singleByte) out += folds[static_cast<unsigned char>(c)];
  return out;
}

std::vector<std::string> SearchWords(std::string_view singleByte) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < singleByte.size()) {
    while (at < singleByte.size() && IsSeparator(singleByte[at])) ++at;
    std::size_t end = at;
    while (end < singleByte.size() && !IsSeparator(singleByte[end])) ++end;
    if (end > at) words.push_back(FoldForSearch(singleByte.substr(at, end - at)));
    at = end;
  }
  return words;
}

std::vector<SearchPlace> SearchPlaces(const std::vector<LocationRecord>& records,
                                      const std::vector<LocationCoordinates>& coordinates) {
  // The lines of each name together: a record looks only among its own.
  std::unordered_map<std::string, std::vector<LocationCoordinates>> byName;
  for (const LocationCoordinates& c : coordinates) byName[c.name].push_back(c);
  const std::vector<LocationCoordinates> none;
  std::vector<SearchPlace> places;
  places.reserve(records.size());
  for (const LocationRecord& r : records) {
    const std::string name = r.Name();
    const auto it = byName.find(name);
    places.push_back({name, Real6ToDouble(r.Latitude), FindLongitude(it == byName.end() ? none : it->second, r)});
  }
  return places;
}

std::vector<SearchPlace> ListedPlaces(const std::vector<LocationListItem>& items,
                                      const std::vector<SearchPlace>& places) {
  std::vector<SearchPlace> listed;
  listed.reserve(items.size());
  for (const LocationListItem& item : items) {
    listed.push_back(places.at(static_cast<std::size_t>(item.number - 1)));
    listed.back().name = item.text;
  }
  return listed;
}

LocationSearch::LocationSearch(std::vector<SearchPlace> places) : places_(std::move(places)) {
  folded_.reserve(places_.size());
  for (const SearchPlace& p : places_) folded_.push_back(FoldForSearch(p.name));
}

std::vector<SearchHit> LocationSearch::Find(std::string_view words, std::optional<GeoPoint> near) const {
  const std::vector<std::string> wanted = SearchWords(words);
  std::vector<SearchHit> hits;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const SearchPlace& p = places_[i];
    if (near && !p.longitude) continue;
    const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
      return folded_[i].find(w) != std::string::npos;
    });
    if (!all) continue;
    SearchHit hit{static_cast<int>(i), std::nullopt};
    if (near) hit.km = GreatCircleKm(*near, {p.latitude, *p.longitude});
    hits.push_back(hit);
  }
  if (near)
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) { return *a.km < *b.km; });
  return hits;
}

bool LocationSearch::AnyCoordinates() const {
  return std::any_of(places_.begin(), places_.end(), [](const SearchPlace& p) { return p.longitude.has_value(); });
}

}  // namespace solmon
