// solmon-help-gen OUT.html TOPICS.txt...: the help file from its written
// topics (docs/help/) and the parameter catalogue. Fails, naming what is
// missing, when a parameter or a report window has no topic, so that the
// build never ships help with a hole in it.

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "ui/help/help_page.h"
#include "ui/help/help_source.h"

int main(int argc, char** argv) {
  using namespace solmon::help;
  if (argc < 3) {
    std::cerr << "usage: solmon-help-gen OUT.html TOPICS.txt...\n";
    return 2;
  }
  try {
    std::vector<HelpTopic> topics;
    for (int i = 2; i < argc; ++i) {
      std::ifstream in(argv[i], std::ios::binary);
      if (!in) throw HelpSourceError(std::string("cannot read ") + argv[i]);
      std::ostringstream text;
      text << in.rdbuf();
      const std::vector<HelpTopic> more = ParseHelpSource(text.str(), argv[i]);
      topics.insert(topics.end(), more.begin(), more.end());
    }
    const std::vector<std::string> faults = MissingHelpTopics(topics);
    for (const std::string& f : faults) std::cerr << "solmon-help-gen: " << f << "\n";
    if (!faults.empty()) return 1;
    const std::string page = HelpPage(topics);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << page;
    out.close();
    if (!out) throw HelpSourceError(std::string("cannot write ") + argv[1]);
  } catch (const HelpSourceError& e) {
    std::cerr << "solmon-help-gen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
