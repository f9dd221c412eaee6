#pragma once
// What the project state tells the windows that show it. The desktop
// program implements it; without windows (the CLI, tests) nothing happens.

namespace solmon {

class WindowHooks {
 public:
  virtual ~WindowHooks() = default;
  // Results changed: the thermal and economic report windows must not show old numbers.
  virtual void HideReportWindows() {}
};

}  // namespace solmon
