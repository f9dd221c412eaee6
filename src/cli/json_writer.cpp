/*
 * Builds JSON values in memory as a tagged value and writes them out indented. Each Json holds one
 * kind at a time: Set, Push and Member turn the value they are called on into an object or an
 * array, and the const lookups return a shared null for anything absent. Writing runs Write into a
 * recursive WriteValue, which formats numbers with NumberText and strings and keys with
 * JsonQuoted. JsonQuoted converts bytes that do not form UTF-8 through the single-byte conversion.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/base/single_byte_text.h"

namespace solmon::cli {

namespace {

// Returned by the const lookups for an absent key or an out-of-range index, so the caller always
// gets a reference that stays valid.
const Json kNull;

std::string NumberText(double v) {
  // JSON has no literal for NaN or the infinities.
  if (!std::isfinite(v)) return "null";
  char buffer[32];
  // The shortest text that reads back as the same double.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  // to_chars writes no terminating NUL, so the length comes from result.ptr.
  return std::string(buffer, result.ptr);
}

// Two spaces per level: indent 3 gives a line feed and 6 spaces.
void NewLine(std::ostream& out, int indent) { out << '\n' << std::string(static_cast<std::size_t>(indent) * 2, ' '); }

}  // namespace

std::string JsonQuoted(std::string_view utf8) {
  std::string out = "\"";
  for (std::size_t at = 0; at < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[at]);
    // ASCII bytes stand alone; for other bytes a result of 0 means the bytes at `at` are not a
    // UTF-8 sequence.
    const std::size_t n = b < 0x80 ? 1 : Utf8SequenceLength(utf8, at);
    if (n == 0) {  // no UTF-8: a single-byte character
      // Each such byte is converted on its own, so one stray byte never swallows the bytes after
      // it.
      out += SingleByteToUtf8(utf8.substr(at, 1));
      ++at;
      continue;
    }
    // Only a single ASCII byte can match here, since the first byte of a longer sequence is 0x80
    // or above.
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b < 0x20 || b == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", b);
      out += escape;
    } else {
      out += utf8.substr(at, n);
    }
    at += n;
  }
  return out + "\"";
}

Json Json::Object() {
  Json j;
  j.kind_ = Kind::Object;
  return j;
}

Json Json::Array() {
  Json j;
  j.kind_ = Kind::Array;
  return j;
}

Json Json::Name(std::string_view singleByte) { return Json(SingleByteToUtf8(singleByte)); }

// A key already present keeps its first position and only its value changes, so keys never repeat.
Json& Json::Set(const std::string& key, Json value) {
  kind_ = Kind::Object;  // a null becomes an object
  for (auto& [k, v] : members_)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  members_.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  kind_ = Kind::Array;  // a null becomes an array
  items_.push_back(std::move(value));
  return *this;
}

// The reference points into members_, so a later Set or Member that adds a key to this object can
// move it.
Json& Json::Member(const std::string& key) {
  kind_ = Kind::Object;
  for (auto& [k, v] : members_)
    if (k == key) return v;
  members_.emplace_back(key, Json());
  return members_.back().second;
}

const Json& Json::operator[](const std::string& key) const {
  for (const auto& [k, v] : members_)
    if (k == key) return v;
  return kNull;
}

const Json& Json::operator[](std::size_t i) const { return i < items_.size() ? items_[i] : kNull; }

void Json::Write(std::ostream& out) const {
  WriteValue(out, 0);
  out << '\n';
}

void Json::WriteValue(std::ostream& out, int indent) const {
  switch (kind_) {
    case Kind::Null:
      out << "null";
      return;
    case Kind::Bool:
      out << (bool_ ? "true" : "false");
      return;
    case Kind::Number:
      out << NumberText(number_);
      return;
    case Kind::String:
      out << JsonQuoted(text_);
      return;
    case Kind::Array: {
      // Numbers and strings stay on one line; objects and arrays get their own.
      bool nested = false;
      // One array or object among the items puts every item on its own line: [1, 2] stays inline,
      // [{...}, 2] does not.
      for (const Json& item : items_) nested = nested || item.kind_ == Kind::Array || item.kind_ == Kind::Object;
      out << '[';
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) out << ',';
        if (nested)
          NewLine(out, indent + 1);
        else if (i > 0)
          out << ' ';
        items_[i].WriteValue(out, indent + 1);
      }
      // An empty array prints as [] with no line break inside.
      if (nested && !items_.empty()) NewLine(out, indent);
      out << ']';
      return;
    }
    case Kind::Object:
      out << '{';
      for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i > 0) out << ',';
        // Members always go one per line, each one level deeper than the braces; an empty object
        // prints as {}.
        NewLine(out, indent + 1);
        out << JsonQuoted(members_[i].first) << ": ";
        members_[i].second.WriteValue(out, indent + 1);
      }
      if (!members_.empty()) NewLine(out, indent);
      out << '}';
      return;
  }
}

}  // namespace solmon::cli
