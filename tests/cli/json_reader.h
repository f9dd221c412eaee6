#pragma once
// Reads JSON back for the round-trip tests: a small parser that keeps
// numbers as the doubles strtod gives and refuses anything malformed.

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace solmon::cli::testing {

struct JsonValue {
  // Only the field that matches kind is filled; the others keep their defaults.
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  const JsonValue& operator[](const std::string& key) const {
    // A linear search in which the first member with the key wins.
    for (const auto& [k, v] : members)
      if (k == key) return v;
    throw std::out_of_range("no member " + key);
  }
  // at() throws std::out_of_range past the last item.
  const JsonValue& operator[](std::size_t i) const { return items.at(i); }
  bool Has(const std::string& key) const {
    for (const auto& m : members)
      if (m.first == key) return true;
    return false;
  }
};

class JsonParser {
 public:
  static JsonValue Parse(const std::string& text) {
    JsonParser p(text);
    JsonValue v = p.Value();
    p.Space();
    // For example "1 2" fails at byte 2.
    if (p.at_ != text.size()) p.Fail("text after the value");
    return v;
  }

 private:
  // Only a reference is kept, so the text must outlive the parser, as it does inside Parse.
  explicit JsonParser(const std::string& t) : t_(t) {}
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(at_));
  }
  void Space() {
    while (at_ < t_.size() && (t_[at_] == ' ' || t_[at_] == '\n' || t_[at_] == '\r' || t_[at_] == '\t')) ++at_;
  }
  void Expect(char c) {
    Space();
    if (at_ >= t_.size() || t_[at_] != c) Fail(std::string("expected ") + c);
    ++at_;
  }
  bool Word(const char* w) {
    const std::string word(w);
    // compare stops at the end of the text, so a cut-off "tru" simply does not match.
    if (t_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    return true;
  }
  std::string String() {
    Expect('"');
    std::string out;
    while (at_ < t_.size() && t_[at_] != '"') {
      const char c = t_[at_++];
      // Bytes of 0x80 and above pass through untouched, which keeps UTF-8 as it is.
      if (static_cast<unsigned char>(c) < 0x20) Fail("a raw control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      // at() throws std::out_of_range when the text ends right after a backslash.
      const char e = t_.at(at_++);
      if (e == 'u') {
        const long code = std::strtol(t_.substr(at_, 4).c_str(), nullptr, 16);
        if (code >= 0x80) Fail("a \\u escape beyond ASCII");  // the writer escapes only controls
        out += static_cast<char>(code);
        at_ += 4;
      } else if (e == '"' || e == '\\' || e == '/') {
        out += e;
      } else {
        Fail("an unknown escape");
      }
    }
    Expect('"');
    return out;
  }
  JsonValue Value() {
    Space();
    if (at_ >= t_.size()) Fail("no value");
    JsonValue v;
    const char c = t_[at_];
    if (c == '{') {
      v.kind = JsonValue::Kind::Object;
      ++at_;
      Space();
      // At the end of the text t_[at_] reads '\0', so a lone "{" goes on to String and fails
      // there.
      if (t_[at_] == '}') return ++at_, v;
      do {
        std::string key = String();
        Expect(':');
        v.members.emplace_back(std::move(key), Value());
        Space();
      } while (t_[at_] == ',' && ++at_);
      Expect('}');
    } else if (c == '[') {
      v.kind = JsonValue::Kind::Array;
      ++at_;
      Space();
      if (t_[at_] == ']') return ++at_, v;
      do {
        v.items.push_back(Value());
        Space();
      } while (t_[at_] == ',' && ++at_);
      Expect(']');
    } else if (c == '"') {
      v.kind = JsonValue::Kind::String;
      v.text = String();
    } else if (Word("true") || Word("false")) {
      v.kind = JsonValue::Kind::Bool;
      // The word has already been consumed, so a last two characters of "ue" mean true and "se"
      // mean false.
      v.boolean = t_[at_ - 1] == 'e' && t_[at_ - 2] == 'u';
    } else if (Word("null")) {
    } else {
      char* end = nullptr;
      v.kind = JsonValue::Kind::Number;
      v.number = std::strtod(t_.c_str() + at_, &end);
      // When strtod consumes nothing, for example at a stray ']', there was no value to read.
      if (end == t_.c_str() + at_) Fail("no value");
      at_ = static_cast<std::size_t>(end - t_.c_str());
    }
    return v;
  }

  const std::string& t_;
  std::size_t at_ = 0;
};

}  // namespace solmon::cli::testing
