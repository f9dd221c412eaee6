/*
 * Answers a run's prompts without a user by writing them to standard error and choosing OK or Yes.
 * Opens projects with the chosen weather directories, and writes JSON either to standard output,
 * checked after flushing, or to a file replaced in one step.
 */
#include "cli/batch_run.h"

#include <iostream>
#include <sstream>

#include "core/base/visible_text.h"
#include "core/base/whole_file.h"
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

void OpenProject(ProjectState& s, const std::string& path, const WeatherDirs& weatherDirs) {
  ReadProject(s, path);
  // The weather directories are applied after reading, so they act on the state the project file
  // left.
  weatherDirs.ApplyTo(s);
}

void FlushStandardOutput() {
  std::cout.flush();
  // A failed write shows only in the stream's state, so it is checked after the flush.
  if (!std::cout) throw OutputFileError("the results could not be written to standard output");
}

void WriteJson(const Json& document, const std::string& path) {
  if (path.empty()) {
    document.Write(std::cout);
    FlushStandardOutput();
    return;
  }
  std::ostringstream text;
  document.Write(text);
  const std::string bytes = text.str();
  WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace solmon::cli
