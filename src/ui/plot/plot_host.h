#pragma once
// What the plot window asks of the main window beyond any child window: the
// plots it shows, and to be told when the user changed one. The window
// never sets the project's flags itself; the host decides what a change
// means (the project counts as modified).

#include "ui/common/child_host.h"

namespace solmon {
class PlotStore;
}  // namespace solmon

namespace solmon::ui {

class PlotHost : public virtual ChildHost {
 public:
  // The project's plots.
  virtual PlotStore& Plots() = 0;
  // A plot was moved, resized, retitled, restyled or deleted.
  virtual void PlotsChanged() = 0;
};

}  // namespace solmon::ui
