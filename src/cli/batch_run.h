#pragma once
// What the calculating commands share: opening a project as the desktop
// program does and answering the run's questions without a user.

#include <iosfwd>
#include <string>

#include "cli/json_writer.h"
#include "cli/options.h"
#include "core/calc/run_driver.h"
#include "core/model/project_state.h"
#include "core/model/user_prompts.h"

namespace solmon::cli {

// Every question is answered Yes; questions and messages go to standard error,
// control characters (of names read from files) as visible escapes.
class BatchPrompts : public UserPrompts {
 public:
  MessageButton ShowMessageBox(const std::string& text, int, bool) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  void CalculationMessage(const std::string& text) override;
};

// Reads the project; weather files are looked for in `weatherDirs`. Throws
// when the project cannot be read.
void OpenProject(ProjectState& s, const std::string& path, const WeatherDirs& weatherDirs);

// Throws when standard output could not take what was written to it.
void FlushStandardOutput();

// Writes a JSON document to `path` (replacing it only once complete), or to
// standard output when `path` is empty. Throws when it cannot be written.
void WriteJson(const Json& document, const std::string& path);

}  // namespace solmon::cli
