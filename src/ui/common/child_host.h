#pragma once
// What a child window of the main window may ask of it: the project, the
// prompts, the shared report output and help. Child windows see only this,
// never the main window itself.

#include <QKeySequence>

namespace solmon {
class ProjectState;
class ReportOutput;
}  // namespace solmon

namespace solmon::ui {

class QtPrompts;

class ChildHost {
 public:
  virtual ~ChildHost() = default;
  virtual ProjectState& State() = 0;
  virtual QtPrompts& Prompts() = 0;
  // The one output the reports and the sheets print and copy through.
  virtual ReportOutput& Output() = 0;
  virtual void ShowHelpTopic(int context) = 0;
  // True when `keys` is a live command shortcut of the main window: a field
  // must then leave the key to the command (Ctrl+E is "end of line" on X11).
  virtual bool IsCommandShortcut(const QKeySequence& keys) const = 0;
};

}  // namespace solmon::ui
