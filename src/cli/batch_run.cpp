#include "cli/batch_run.h"

#include <iostream>

#include "core/base/visible_text.h"
#include "core/files/project_file.h"
#include "core/report/multi_location_file.h"

namespace solmon::cli {

MessageButton BatchPrompts::ShowMessageBox(const std::string& text, int, bool) {
  std::cerr << VisibleText(text) << "\n";
  return MessageButton::OK;
}

bool BatchPrompts::AskYesNo(const std::string& caption, const std::string& text) {
  std::cerr << VisibleText(caption) << ": " << VisibleText(text) << " Yes\n";
  return true;
}

void BatchPrompts::CalculationMessage(const std::string& text) {
  std::cerr << VisibleText(text) << "\n";
}

void OpenProject(ProjectState& s, const std::string& path, const std::string& weatherDir) {
  ReadProject(s, path);
  s.ProgramDir = weatherDir;
}

void FlushStandardOutput() {
  std::cout.flush();
  if (!std::cout) throw OutputFileError("the results could not be written to standard output");
}

}  // namespace solmon::cli
