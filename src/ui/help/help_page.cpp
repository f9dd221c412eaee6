/*
 * Writes the help page as HTML into one string stream. PageWriter first maps every topic's context
 * to its title, so links can be checked and labelled. It then writes the contents, the general
 * topics and finally the parameter topics. Parameter titles and facts come from scanning every
 * catalogue row for the parameter number, not from the topic text. Topic text passes through
 * Inline, which escapes HTML, turns backquotes and double-bracket links into markup, and throws
 * HelpSourceError on a link that leads to no topic.
 */
#include "ui/help/help_page.h"

#include <map>
#include <set>
#include <sstream>

#include "core/model/catalogue.h"
#include "core/model/units.h"

namespace solmon::help {

namespace {

// One catalogue row where a parameter appears, with its sheet, kind and row, each counted from 1.
struct Appearance {
  int sheet, kind, row;
  CatalogueRow entry;
};

// Rows are scanned sheet by sheet, kind by kind, row by row, so appearances come out in that
// order. A parameter that is in no row yields an empty list.
std::vector<Appearance> AppearancesOf(int param) {
  std::vector<Appearance> found;
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
      for (int row = 1; row <= SheetRowCount(sheet, kind); ++row)
        if (const CatalogueRow& e = CatalogueEntry(sheet, kind, row); e.param == param)
          found.push_back({sheet, kind, row, e});
  return found;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

std::string Anchor(int context) { return "topic" + std::to_string(context); }

// Any sheet other than the system and collector sheets is named the economics sheet.
const char* SheetName(int sheet) {
  return sheet == kSystemSheet ? "System sheet" : sheet == kCollectorSheet ? "Collector sheet" : "Economics sheet";
}

class PageWriter {
 public:
  explicit PageWriter(const std::vector<HelpTopic>& topics) : topics_(topics) {
    // Titles are filled before anything is written, so a link to a topic later in the list still
    // resolves. When a context repeats, it keeps the title of its last topic.
    for (const HelpTopic& t : topics) titles_[t.context] = Title(t);
  }
  std::string Write();

 private:
  std::string Title(const HelpTopic& t) const { return t.parameter > 0 ? ParameterTitle(t.parameter) : t.title; }
  std::string Link(int context) const {
    const auto it = titles_.find(context);
    // An unknown context is labelled "topic N". Inline never reaches this case, because it has
    // already rejected such links.
    const std::string title = it == titles_.end() ? "topic " + std::to_string(context) : it->second;
    return "<a href=\"#" + Anchor(context) + "\">" + Escaped(title) + "</a>";
  }
  std::string Inline(const std::string& text) const;
  void Paragraph(const std::string& paragraph);
  void Contents();
  // Where the parameter stands, its units and choices; returns the note on
  // the tables it may hold, which follows the text.
  std::string ParameterFacts(int param);
  void Topic(const HelpTopic& t);

  const std::vector<HelpTopic>& topics_;
  std::map<int, std::string> titles_;
  std::ostringstream out_;
};

// `code` and [[N]] / [[param N]] links in escaped text.
std::string PageWriter::Inline(const std::string& text) const {
  std::string out;
  // Scans one character at a time. A backquote with no closing backquote, or "[[" with no "]]", is
  // written as plain escaped text.
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '`') {
      const std::size_t end = text.find('`', at + 1);
      if (end != std::string::npos) {
        out += "<tt>" + Escaped(text.substr(at + 1, end - at - 1)) + "</tt>";
        at = end + 1;
        continue;
      }
    }
    if (text.compare(at, 2, "[[") == 0) {
      const std::size_t end = text.find("]]", at);
      if (end != std::string::npos) {
        std::string ref = text.substr(at + 2, end - at - 2);
        int context = 0;
        try {
          // "[[param 3]]" becomes kParameterContextBase + 3, and anything else is read as the
          // context itself. stoi stops at the first non-digit, so "[[12x]]" links to context 12.
          context = ref.rfind("param ", 0) == 0 ? kParameterContextBase + std::stoi(ref.substr(6)) : std::stoi(ref);
        } catch (const std::exception&) {
          throw HelpSourceError("a link [[" + ref + "]] names no topic number");
        }
        if (!titles_.count(context)) throw HelpSourceError("a link [[" + ref + "]] leads to no topic");
        out += Link(context);
        at = end + 2;
        continue;
      }
    }
    out += Escaped(std::string(1, text[at]));
    ++at;
  }
  return out;
}

void PageWriter::Paragraph(const std::string& paragraph) {
  std::istringstream lines(paragraph);
  bool inList = false;
  // A line starting with "- " is a list item and any other line is a paragraph of its own.
  // Consecutive items share one list, which the next non-item line or the end closes.
  for (std::string line; std::getline(lines, line);) {
    const bool item = line.rfind("- ", 0) == 0;
    if (item && !inList) out_ << "<ul>\n";
    if (!item && inList) out_ << "</ul>\n";
    inList = item;
    out_ << (item ? "<li>" + Inline(line.substr(2)) + "</li>\n" : "<p>" + Inline(line) + "</p>\n");
  }
  if (inList) out_ << "</ul>\n";
}

void PageWriter::Contents() {
  out_ << "<h1><a name=\"topic0\"></a>Solmon Help</h1>\n"
          "<p>Press F1 in any field of an input sheet, in a report window or on a menu item to come to its "
          "topic here. The manual (Help &gt; Solmon Manual) tells the whole story from the first start.</p>\n";
  // This marker stands for "no heading written yet", so the first topic always opens a heading,
  // even when its section is empty and is shown as "Topics".
  std::string section = "\x01";
  for (const HelpTopic& t : topics_) {
    // Parameter topics are left out of this list. The parameter part below links every catalogue
    // row by anchor instead, without checking that a topic exists.
    if (t.parameter > 0) continue;
    if (t.section != section) {
      if (section != "\x01") out_ << "</ul>\n";
      section = t.section;
      out_ << "<h3>" << Escaped(section.empty() ? "Topics" : section) << "</h3>\n<ul>\n";
    }
    out_ << "<li>" << Link(t.context) << "</li>\n";
  }
  if (section != "\x01") out_ << "</ul>\n";
  out_ << "<h2>Parameters</h2>\n<p>Every row of the input sheets, sheet by sheet.</p>\n";
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind) {
      out_ << "<h3>" << SheetName(sheet) << ": " << Escaped(SheetTitle(sheet, kind)) << "</h3>\n<ul>\n";
      for (int row = 1; row <= SheetRowCount(sheet, kind); ++row) {
        const CatalogueRow& e = CatalogueEntry(sheet, kind, row);
        out_ << "<li><a href=\"#" << Anchor(kParameterContextBase + e.param) << "\">" << Escaped(Trim(e.caption))
             << "</a></li>\n";
      }
      out_ << "</ul>\n";
    }
}

std::string PageWriter::ParameterFacts(int param) {
  // Sets merge units and choice lists that repeat across the parameter's appearances.
  std::set<std::string> units;
  std::set<std::string> choices;
  bool monthly = false, angles = false, schedule = false;
  out_ << "<p class=\"where\"><b>Where:</b> ";
  const std::vector<Appearance> found = AppearancesOf(param);
  for (std::size_t i = 0; i < found.size(); ++i) {
    const Appearance& a = found[i];
    out_ << (i ? "; " : "") << SheetName(a.sheet) << " &ldquo;" << Escaped(SheetTitle(a.sheet, a.kind))
         << "&rdquo;, row " << a.row;
    // A row's own caption is added only when the parameter appears more than once and that caption
    // differs from the joined title.
    if (Trim(a.entry.caption) != ParameterTitle(param) && found.size() > 1)
      out_ << " (&ldquo;" << Escaped(Trim(a.entry.caption)) << "&rdquo;)";
    const bool numeric = RowNatureOf(a.sheet, a.row, a.entry.code) == RowNature::Numeric;
    if (a.entry.unit > 1) {
      const Unit u = UnitEntry(a.entry.unit);
      units.insert(u.si + " (SI), " + u.english + " (English)");
    }
    if (IsChoiceCode(a.entry.code) && RowNatureOf(a.sheet, a.row, a.entry.code) == RowNature::Choice) {
      std::string list;
      for (const std::string& item : ChoiceItems(a.entry.code)) list += (list.empty() ? "" : ", ") + item;
      choices.insert(list);
    }
    const int v = ValidationKind(a.entry.code);
    // One row sets at most one of the three flags, but different rows can set different ones. The
    // returns below then prefer monthly, then angles, then schedule.
    if (numeric && (v == 16 || v == 17)) angles = true;
    else if (numeric && v == 18) schedule = true;
    else if (numeric && CodeCanBeMonthly(a.entry.code)) monthly = true;
  }
  out_ << ".</p>\n<p><b>Units:</b> ";
  // The "pure number" wording is used only when the parameter has neither units nor choices.
  if (units.empty()) out_ << (choices.empty() ? "none (a pure number)" : "none");
  std::size_t n = 0;
  for (const std::string& u : units) out_ << (n++ ? "; " : "") << Escaped(u);
  out_ << ".</p>\n";
  for (const std::string& c : choices) out_ << "<p><b>Choices:</b> " << Escaped(c) << ".</p>\n";
  if (monthly) return "<p>The value may be replaced by twelve monthly values: Edit &gt; Monthly (Ctrl+M) in the field.</p>\n";
  if (angles)
    return "<p>Instead of one value, the field can hold a table of ten values for incidence angles of 0 to 90 "
           "degrees: Edit &gt; Monthly (Ctrl+M) in the field.</p>\n";
  if (schedule)
    return "<p>Instead of one value, the field can hold a schedule of ten yearly percentages: Edit &gt; Monthly "
           "(Ctrl+M) in the field.</p>\n";
  return "";
}

void PageWriter::Topic(const HelpTopic& t) {
  out_ << "<hr>\n<h2><a name=\"" << Anchor(t.context) << "\"></a>" << Escaped(Title(t)) << "</h2>\n";
  // ParameterFacts writes the location, unit and choice lines at once, under the heading. Its
  // table note is held back and written after the paragraphs.
  const std::string tables = t.parameter > 0 ? ParameterFacts(t.parameter) : "";
  if (!t.range.empty()) out_ << "<p><b>Typical range for a house:</b> " << Inline(t.range) << "</p>\n";
  for (const std::string& p : t.paragraphs) Paragraph(p);
  out_ << tables;
  out_ << "<p class=\"top\"><a href=\"#topic0\">Contents</a></p>\n";
}

std::string PageWriter::Write() {
  out_ << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Solmon Help</title>\n"
          "<style>body{font-family:sans-serif;margin:1em 2em} h2{color:#803000} p.where,p.top{color:#555}"
          " tt{background:#f2f2f2}</style>\n</head><body>\n";
  Contents();
  for (const HelpTopic& t : topics_)
    if (t.parameter == 0) Topic(t);
  out_ << "<hr>\n<h1>Parameters</h1>\n";
  // Parameter topics keep their source order but follow all the general topics.
  std::vector<const HelpTopic*> params;
  for (const HelpTopic& t : topics_)
    if (t.parameter > 0) params.push_back(&t);
  for (const HelpTopic* t : params) Topic(*t);
  out_ << "</body></html>\n";
  return out_.str();
}

}  // namespace

// Captions are compared case-insensitively and kept in the case of their first appearance. A
// caption ending in ")" with no "(" loses that bracket, so "Domestic hot water)" becomes "Domestic
// hot water". A parameter in no row gets an empty title.
std::string ParameterTitle(int param) {
  std::vector<std::string> captions;
  for (const Appearance& a : AppearancesOf(param)) {
    std::string c = Trim(a.entry.caption);
    if (!c.empty() && c.back() == ')' && c.find('(') == std::string::npos) c.pop_back();  // "Domestic hot water)"
    bool seen = false;
    for (const std::string& have : captions) {
      std::string x = have, y = c;
      for (char& ch : x) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      for (char& ch : y) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      seen = seen || x == y;
    }
    if (!seen) captions.push_back(c);
  }
  std::string title;
  for (const std::string& c : captions) title += (title.empty() ? "" : " / ") + c;
  return title;
}

// Each call uses a fresh writer, so no output carries over from one call to the next.
std::string HelpPage(const std::vector<HelpTopic>& topics) { return PageWriter(topics).Write(); }

}  // namespace solmon::help
