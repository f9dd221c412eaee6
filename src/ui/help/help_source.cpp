/*
 * Parses help source text into topics and checks them against the catalogue. Lines starting with
 * "#" are skipped, "==" lines open a section or a topic, and other lines build the current topic's
 * range and paragraphs. A malformed line throws HelpSourceError naming the file and line.
 * MissingHelpTopics reports duplicate contexts, parameters missing on either side and required
 * contexts without a topic, and returns them as a list rather than throwing.
 */
#include "ui/help/help_source.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "core/model/catalogue.h"

namespace solmon::help {

namespace {

std::string Trimmed(const std::string& s) {
  // Carriage returns are trimmed as well, so files with CRLF line ends parse the same way.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Only a whole positive number with nothing after it is accepted: "12" gives 12, while "12a", "0",
// "-3" and out-of-range text all throw.
int WholeNumber(const std::string& text, const std::string& where) {
  std::size_t used = 0;
  int n = 0;
  try {
    n = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || n <= 0) throw HelpSourceError(where + ": \"" + text + "\" is no topic number");
  return n;
}

// The parameter numbers of every catalogue table.
std::set<int> CatalogueParameters() {
  std::set<int> params;
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
      for (int row = 1; row <= SheetRowCount(sheet, kind); ++row) params.insert(CatalogueEntry(sheet, kind, row).param);
  return params;
}

}  // namespace

// One context per system-sheet kind (2100 plus the kind), then 2200. MissingHelpTopics requires a
// topic for each of them.
std::vector<int> ReportHelpContexts() {
  std::vector<int> contexts;
  for (int kind = 1; kind <= SheetKindCount(kSystemSheet); ++kind) contexts.push_back(2100 + kind);
  contexts.push_back(2200);
  return contexts;
}

std::vector<HelpTopic> ParseHelpSource(const std::string& text, const std::string& name) {
  std::vector<HelpTopic> topics;
  std::string section;
  std::string paragraph;
  const auto endParagraph = [&] {
    if (!paragraph.empty() && !topics.empty()) topics.back().paragraphs.push_back(paragraph);
    paragraph.clear();
  };
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    const std::string where = name + ":" + std::to_string(lineNo);
    const std::string line = Trimmed(raw);
    // A comment line is dropped even inside a paragraph, and it does not end that paragraph.
    if (StartsWith(line, "#")) continue;
    if (StartsWith(line, "==")) {
      endParagraph();
      const std::string head = Trimmed(line.substr(2));
      if (StartsWith(head, "section ")) {
        // The section applies to every following topic until the next section line. A bare "==
        // section" (the trailing space is trimmed away) is read as a topic numbered "section" and
        // throws.
        section = Trimmed(head.substr(8));
        continue;
      }
      HelpTopic t;
      t.section = section;
      // "== 701 Title" gives number "701" and title "Title". "== param 3" gives parameter 3, and
      // its title is left empty because the page derives it from the catalogue.
      const std::string number = head.substr(0, head.find(' '));
      if (number == "param") {
        t.parameter = WholeNumber(Trimmed(head.substr(5)), where);
        t.context = kParameterContextBase + t.parameter;
      } else {
        t.context = WholeNumber(number, where);
        t.title = number.size() < head.size() ? Trimmed(head.substr(number.size())) : "";
        if (t.title.empty()) throw HelpSourceError(where + ": topic " + number + " has no title");
      }
      topics.push_back(t);
      continue;
    }
    if (topics.empty()) {
      if (!line.empty()) throw HelpSourceError(where + ": text before the first topic");
      continue;
    }
    if (line.empty()) {
      endParagraph();
    } else if (StartsWith(line, "Range:") && paragraph.empty() && topics.back().paragraphs.empty()) {
      // "Range:" counts only before a topic's first text; after that it is ordinary text.
      topics.back().range = Trimmed(line.substr(6));
    } else {
      // A list item starts a line of its own; other lines join their paragraph.
      if (!paragraph.empty()) paragraph += StartsWith(line, "- ") ? "\n" : " ";
      // A list item starts a new line within the paragraph, while any other line is joined to the
      // paragraph with a space.
      paragraph += line;
    }
  }
  endParagraph();
  // A topic with only a Range line and no paragraph still counts as having no text.
  for (const HelpTopic& t : topics)
    if (t.paragraphs.empty())
      throw HelpSourceError(name + ": topic " + std::to_string(t.context) + " has no text");
  return topics;
}

std::vector<std::string> MissingHelpTopics(const std::vector<HelpTopic>& topics, const std::vector<int>& more) {
  std::vector<std::string> faults;
  std::set<int> have;
  // Each extra topic on an already seen context adds one fault.
  for (const HelpTopic& t : topics)
    if (!have.insert(t.context).second) faults.push_back("help context " + std::to_string(t.context) + " has two topics");
  const std::set<int> params = CatalogueParameters();
  for (const int p : params)
    if (!have.count(kParameterContextBase + p))
      faults.push_back("parameter " + std::to_string(p) + " has no help topic");
  for (const HelpTopic& t : topics)
    if (t.parameter > 0 && !params.count(t.parameter))
      faults.push_back("parameter " + std::to_string(t.parameter) + " of a help topic is not in the catalogue");
  std::vector<int> required = ReportHelpContexts();
  required.insert(required.end(), more.begin(), more.end());
  // The caller's extra contexts are required as well as the report contexts.
  for (const int c : required)
    if (!have.count(c)) faults.push_back("help context " + std::to_string(c) + " has no topic");
  return faults;
}

}  // namespace solmon::help
