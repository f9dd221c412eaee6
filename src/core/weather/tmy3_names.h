#pragma once
// Record names of the stations of a TMY3 file or of a library of them.

#include <string>
#include <string_view>
#include <vector>

namespace solmon {

// The record name of a TMY3 station: the published name, upper case, then
// the state code as the last word, at most 32 characters. Of a bracketed
// measurement site ("[GOLDEN - NREL]") the name keeps the place ("GOLDEN"),
// not the network ("[ISIS]" goes). A name too long then spells common words
// short (INTERNATIONAL as INTL), then drops the site, then words from its
// end. Backquotes become apostrophes, backslashes slashes, and an opening
// parenthesis gets a space before it.
// The published name may be UTF-8; the result is single-byte text.
std::string Tmy3LocationName(std::string_view publishedName, std::string_view state);

// Makes names that occur more than once unique, in order: the second of a
// name gets " 2" before its last word (the state), the third " 3", each
// shortened to stay within 32 characters.
void MakeNamesUnique(std::vector<std::string>& names);

}  // namespace solmon
