#pragma once
// What the window tests reach inside the main window beyond its public
// surface: its menus and items by command, and a command run as a direct
// call runs it (the item's rule aside).

#include <QAction>
#include <QList>
#include <QMenu>

#include "ui/app/solmon_app.h"

namespace solmon::ui::testing {

class MainWindowProbe {
 public:
  explicit MainWindowProbe(TSOLMONApp& app) : app_(app) {}

  QMenu* Menu(MenuId menu) const { return app_.menus_.Menu(menu); }
  QAction* Item(CommandKey key) const { return app_.menus_.Item(key); }
  // What opening the menu does; false when the typed value was rejected.
  bool OpenMenu(MenuId menu) const { return app_.menus_.Open(menu); }
  // The item's rule allows it now.
  bool Allowed(CommandKey key) const { return app_.menus_.Allowed(key); }
  void Run(CommandKey key) const { app_.menus_.Run(key); }
  // The File menu's recent files, newest first.
  const QList<QAction*>& RecentItems() const { return app_.RecentItems; }

 private:
  TSOLMONApp& app_;
};

}  // namespace solmon::ui::testing
