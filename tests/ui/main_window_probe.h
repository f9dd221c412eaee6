#pragma once
// What the window tests reach inside the main window beyond its public
// surface: its menus and items by command, a command run (the item's rule
// aside, as a direct call), its child windows, the dialogs it owns and its
// file names.

#include <QAction>
#include <QList>
#include <QMenu>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "find_child.h"
#include "ui/app/solmon_app.h"

namespace solmon::ui::testing {

class MainWindowProbe {
 public:
  explicit MainWindowProbe(TSOLMONApp& app) : app_(app) {}

  // The menu table.
  QMenu* Menu(MenuId menu) const { return app_.menus_.Menu(menu); }
  QAction* Item(CommandKey key) const { return app_.menus_.Item(key); }
  // What opening the menu does; false when the typed value was rejected.
  bool OpenMenu(MenuId menu) const { return app_.menus_.Open(menu); }
  // The item's rule allows it now.
  bool Allowed(CommandKey key) const { return app_.menus_.Allowed(key); }
  void Run(CommandKey key) const { app_.menus_.Run(key); }
  // The File menu's recent files, newest first.
  const QList<QAction*>& RecentItems() const { return app_.RecentItems; }

  // The child windows by window number.
  TInputForm* Sheet(int w) const { return app_.Sheet(w); }
  TOutputForm* Report(int w) const { return app_.Report(w); }
  // The report window, created hidden when it does not exist.
  TOutputForm* EnsureReport(int w) const { return app_.EnsureReport(w); }
  TPlotForm* PlotForm() const { return app_.PlotForm(); }
  TGForm* Child(int w) const { return app_.Child(w); }
  QMdiArea* MdiArea() const { return app_.MdiArea(); }
  THelpWindow& HelpWindow() const { return app_.HelpWindow(); }
  // The dialog of this class that the main window keeps.
  template <class D>
  D* Dialog() const {
    return FindChild<D>(app_);
  }

  // The field the commands act on, and the first one holding a rejected text.
  TMyEdit* ActiveEdit() const { return app_.ActiveEdit; }
  TMyEdit* RejectedField() const { return app_.RejectedField(); }
  // What the Weather menu's commands do after their dialog's OK.
  void ShowLocationRow() const { app_.ShowLocationRow(); }

  // The open project's file, the defaults project and the recent files
  // (oldest first).
  const QString& FileName() const { return app_.FileName; }
  const QString& DefaultFileName() const { return app_.DefaultFileName; }
  const QStringList& RecentFiles() const { return app_.FileNameList; }
  // The clock of the one-second rule.
  void SetTickSource(std::function<std::uint32_t()> ticks) const { app_.TickSource = std::move(ticks); }

 private:
  TSOLMONApp& app_;
};

}  // namespace solmon::ui::testing
