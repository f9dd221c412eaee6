#pragma once
// A small JSON document: values built in memory, then written indented, as
// UTF-8. Object members keep the order they were set in, so the output reads
// the same every time.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solmon::cli {

class Json {
 public:
  Json() = default;  // null
  Json(std::nullptr_t) {}
  Json(bool b) : kind_(Kind::Bool), bool_(b) {}
  Json(int n) : kind_(Kind::Number), number_(n) {}
  // A number written at full precision (it reads back as the same double);
  // NaN and the infinities, which JSON cannot hold, are written as null.
  Json(double n) : kind_(Kind::Number), number_(n) {}
  // A string of UTF-8 text.
  Json(std::string utf8) : kind_(Kind::String), text_(std::move(utf8)) {}
  Json(const char* utf8) : Json(std::string(utf8)) {}

  static Json Object();
  static Json Array();
  // A name from a project or weather file (single-byte text), as UTF-8.
  static Json Name(std::string_view singleByte);

  // Adds (or replaces) member `key` of an object (a null becomes an empty
  // object first); returns the object.
  Json& Set(const std::string& key, Json value);
  // Appends to an array (a null becomes an empty array first); returns it.
  Json& Push(Json value);
  // Member `key` of an object, made (null) when absent.
  Json& Member(const std::string& key);
  // Member `key` of an object (null when absent), element i of an array.
  const Json& operator[](const std::string& key) const;
  const Json& operator[](std::size_t i) const;
  std::size_t Size() const { return kind_ == Kind::Object ? members_.size() : items_.size(); }

  void Write(std::ostream& out) const;  // indented, ending in a line feed

 private:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  void WriteValue(std::ostream& out, int indent) const;

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

// The text of a JSON string literal for UTF-8 text, quotes included: `"` and
// `\` escaped, control characters as \u00XX; bytes that are no UTF-8 are
// taken as single-byte text, so the result is always valid UTF-8.
std::string JsonQuoted(std::string_view utf8);

}  // namespace solmon::cli
