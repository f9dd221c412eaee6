#include "core/weather/tmy3_names.h"

#include <map>
#include <set>

#include "core/base/single_byte_text.h"
#include "core/base/visible_text.h"
#include "core/model/location_record.h"

namespace solmon {

namespace {

// Words a published name spells out that airport names commonly shorten.
const std::map<std::string, std::string> kShortWords = {
    {"INTERNATIONAL", "INTL"}, {"MUNICIPAL", "MUNI"}, {"REGIONAL", "RGNL"}, {"AIRPORT", "ARPT"},
    {"COUNTY", "CO"},          {"FIELD", "FLD"},      {"MEMORIAL", "MEM"}};

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// Upper case, single spaces, the characters a name list shows poorly replaced.
std::string Tidied(std::string_view published) {
  std::string text;
  for (char c : SingleByteUpperCase(Utf8ToSingleByte(ControlsAsSpaces(published)))) {
    if (c == '`') c = '\'';
    if (c == '\\') c = '/';
    if (c == '(' && !text.empty() && text.back() != ' ') text += ' ';
    text += c;
  }
  return Joined(Words(text));
}

// The name with each bracketed site "[PLACE - NETWORK]" as PLACE, and a
// bracket that names only a network ("[ISIS]") left out; or, with
// `keepPlaces` false, every bracket left out.
std::string WithoutBrackets(const std::string& name, bool keepPlaces) {
  std::string out;
  std::size_t at = 0;
  while (at < name.size()) {
    const std::size_t open = name.find('[', at);
    const std::size_t close = open == std::string::npos ? open : name.find(']', open);
    if (close == std::string::npos) {
      out += name.substr(at);
      break;
    }
    out += name.substr(at, open - at);
    const std::string inside = name.substr(open + 1, close - open - 1);
    const std::size_t dash = inside.find(" - ");
    if (keepPlaces && dash != std::string::npos) out.append(" ").append(inside, 0, dash).append(" ");
    at = close + 1;
  }
  return Joined(Words(out));
}

std::string WithShortWords(const std::string& name) {
  std::vector<std::string> words = Words(name);
  for (std::string& w : words)
    if (const auto it = kShortWords.find(w); it != kShortWords.end()) w = it->second;
  return Joined(words);
}

// `place` cut at a word (at a character when its first word is too long) to
// leave room for `suffix` within a record's name.
std::string Fitted(const std::string& place, const std::string& suffix) {
  const std::size_t room = kLocationNameMax - suffix.size();
  std::vector<std::string> words = Words(place);
  while (words.size() > 1 && Joined(words).size() > room) words.pop_back();
  return Joined(words).substr(0, room) + suffix;
}

}  // namespace

std::string Tmy3LocationName(std::string_view publishedName, std::string_view state) {
  std::string suffix = " ";
  suffix.append(Tidied(state), 0, kLocationNameMax - 2);
  const std::string whole = Tidied(publishedName);
  // A name that is all brackets keeps them.
  const auto orWhole = [&](const std::string& place) { return place.empty() ? whole : place; };
  const std::string sites = orWhole(WithoutBrackets(whole, true));
  const std::string shortSites = WithShortWords(sites);
  const std::string bare = orWhole(WithShortWords(WithoutBrackets(whole, false)));
  for (const std::string& place : {sites, shortSites, bare})
    if (place.size() + suffix.size() <= kLocationNameMax) return place + suffix;
  return Fitted(bare, suffix);
}

void MakeNamesUnique(std::vector<std::string>& names) {
  std::map<std::string, int> seen;
  std::set<std::string> taken(names.begin(), names.end());
  for (std::string& name : names) {
    const int count = ++seen[name];
    if (count == 1) continue;
    const std::size_t last = name.rfind(' ');
    const std::string place = last == std::string::npos ? name : name.substr(0, last);
    // The state of a record's name is a short code; a long last word is cut
    // so that the number still fits.
    const std::string state = last == std::string::npos ? "" : name.substr(last, 20);
    for (int n = count;; ++n) {
      std::string suffix = " ";
      suffix += std::to_string(n);
      suffix += state;
      const std::string candidate = Fitted(place, suffix);
      if (taken.insert(candidate).second) {
        name = candidate;
        break;
      }
    }
  }
}

}  // namespace solmon
