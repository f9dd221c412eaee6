/*
 * Starts Qt's GUI application offscreen unless QT_QPA_PLATFORM already names a platform.
 */
#include "cli/headless_gui.h"

#ifdef SOLMON_PLOT_EXPORT
#include <cstdlib>

namespace solmon::cli {

std::unique_ptr<QGuiApplication> StartHeadlessGui() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Static, because Qt requires argc and argv to outlive the application.
  static int argc = 1;
  static char name[] = "solmon-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace solmon::cli
#endif
