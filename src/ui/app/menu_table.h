#pragma once
// The menu bar as data: one row per menu and one per item — caption,
// shortcut, help context, command and the rule that enables it — from which
// the main window builds its menus and runs their rules. The table owns the
// menus and items it builds; code asks it for them by menu or command.

#include <QKeySequence>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace solmon::ui {

using MenuRule = std::function<bool()>;

enum class MenuId { File, Edit, Preferences, System, Collector, Weather, Run, Window, Help };

// What a menu item does.
enum class Command {
  Open, Save, SaveAs, ExportPlot, Print, ExportPdf, PrinterSetup, Exit,
  Cut, Copy, Paste, Monthly, CopyWindow,
  SIUnits, EnglishUnits, EconomicsOn, EconomicsOff, PrinterFont,
  System, Collector,  // one item per kind
  SelectLocation, ChangeData, AddData, NewDataFile, ImportHourly,
  Calculate, ParametricPlot, MonthlyPlot,
  SystemWindow, CollectorWindow, EconomicsWindow, ThermalWindow, EconomicWindow, PlotWindow, Tile, Cascade,
  HelpIndex, Manual, About,
};

// The key an item is looked up by: its command and, for the System and
// Collector items, the kind it chooses.
struct CommandKey {
  constexpr CommandKey(Command c, int k = 0) : command(c), kind(k) {}
  Command command;
  int kind;
  bool operator==(const CommandKey&) const = default;
};

struct MenuRow {
  const char* caption;
  // Opening the menu commits the value being typed first; when that value
  // is rejected the items are not updated.
  bool commitsFirst = false;
  MenuId id;
  MenuRule enabled = nullptr;       // the whole menu; empty: always
};

struct MenuItemRow {
  const char* menu;                 // the caption of its menu
  const char* caption;
  const char* shortcut = "";
  int helpContext = 0;              // F1 on the item; 0: none
  std::function<void()> command;
  MenuRule enabled = nullptr;       // empty: always
  MenuRule checked = nullptr;       // empty: no check mark
  CommandKey key;
  bool separatorAfter = false;
  // The shortcut works between openings of the menu (the command checks its
  // rule when it runs); otherwise the item keeps the state its rule gave it
  // when the menu last opened.
  bool liveShortcut = false;
};

// Builds the menus and items into `bar`. `commit` runs before a menu that
// commits first; its false leaves the items as they were.
class MenuTable {
 public:
  MenuTable(std::vector<MenuRow> menus, std::vector<MenuItemRow> items);
  void Build(QMenuBar* bar, QObject* context, const std::function<bool()>& commit);
  // Runs every rule now (after the state changed without a menu opening).
  void Refresh();
  // What opening the menu does; false when its commit was rejected.
  bool Open(MenuId menu);
  // The item's rule allows it (an item without a rule always does).
  bool Allowed(CommandKey key) const;
  // True when `keys` is the shortcut of an item that is enabled now.
  bool IsLiveShortcut(const QKeySequence& keys) const;
  // Runs the item's command itself, its rule aside (each command checks
  // what it needs).
  void Run(CommandKey key) const;

  // The built menus and items.
  QMenu* Menu(MenuId menu) const;
  QAction* Item(CommandKey key) const;
  const std::vector<QMenu*>& Menus() const { return builtMenus_; }

 private:
  int IndexOf(CommandKey key) const;
  int IndexOf(MenuId menu) const;
  bool MenuOpened(int menu);
  void MenuClosed(int menu);
  void Update(int menu);

  std::vector<MenuRow> menus_;
  std::vector<MenuItemRow> items_;
  std::vector<QMenu*> builtMenus_;
  std::vector<QAction*> builtItems_;
  std::vector<int> itemMenu_;  // the menu of each item
  std::function<bool()> commit_;
};

}  // namespace solmon::ui
