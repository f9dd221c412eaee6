#pragma once
// The help as it is written: plain-text topic files in docs/help/, which the
// build turns into the help file (help_page.h). Plain C++, no Qt.
//
//   # a comment line
//   == section Menu commands: File     a heading of the contents
//   == 101 Open                        a topic: its help context and title
//   == param 7                         the topic of parameter 7 (context 1007);
//                                      its title and units come from the catalogue
//   Range: 50 to 300 liters a day      the typical range (parameter topics)
//   Text, in paragraphs separated by blank lines; "- " starts a list item.

#include <stdexcept>
#include <string>
#include <vector>

namespace solmon::help {

constexpr int kParameterContextBase = 1000;

class HelpSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HelpTopic {
  int context = 0;
  int parameter = 0;  // a parameter topic: its number; 0 otherwise
  std::string title;  // empty for a parameter topic (the catalogue's caption)
  std::string range;  // "Range:" line
  std::vector<std::string> paragraphs;  // a paragraph of "- " lines is a list
  std::string section;  // the contents heading it stands under
};

// Parses one topic file; `name` names it in messages. Throws HelpSourceError
// naming the file and line of anything malformed.
std::vector<HelpTopic> ParseHelpSource(const std::string& text, const std::string& name);

// What the help must cover: a topic for every parameter of the catalogue,
// each report window (2101..2109, 2200) and `more` (the menu commands); a
// context given twice is also a fault. One line per fault; none when complete.
std::vector<std::string> MissingHelpTopics(const std::vector<HelpTopic>& topics, const std::vector<int>& more = {});

// The contexts of the report windows: thermal output 2100 + system kind,
// economic output 2200.
std::vector<int> ReportHelpContexts();

}  // namespace solmon::help
