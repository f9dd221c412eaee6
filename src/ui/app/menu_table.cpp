/*
 * Turns the menu and item rows into Qt menus and actions, and keeps each item's enabled state and
 * check mark in step with its rules. Build must run first. It fills the built vectors in row
 * order, so an item's index in items_ is also its index in builtItems_ and itemMenu_. Opening a
 * menu may commit the pending edit and then reruns that menu's rules. Closing a menu re-enables
 * its items that have live shortcuts. Lookups by menu or by command scan the rows and throw
 * std::out_of_range when nothing matches.
 */
#include "ui/app/menu_table.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <cstring>
#include <stdexcept>

namespace solmon::ui {

MenuTable::MenuTable(std::vector<MenuRow> menus, std::vector<MenuItemRow> items)
    : menus_(std::move(menus)), items_(std::move(items)) {}

void MenuTable::Build(QMenuBar* bar, QObject* context, const std::function<bool()>& commit) {
  commit_ = commit;
  for (int m = 0; m < static_cast<int>(menus_.size()); ++m) {
    QMenu* menu = bar->addMenu(menus_[m].caption);
    builtMenus_.push_back(menu);
    QObject::connect(menu, &QMenu::aboutToShow, context, [this, m] { MenuOpened(m); });
    QObject::connect(menu, &QMenu::aboutToHide, context, [this, m] { MenuClosed(m); });
  }
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const MenuItemRow& row = items_[i];
    // An item goes into the first menu whose caption equals the row's menu text, so every item's
    // menu caption must match some menu row.
    int m = 0;
    while (std::strcmp(menus_[m].caption, row.menu) != 0) ++m;
    QAction* a = builtMenus_[m]->addAction(row.caption);
    if (*row.shortcut) a->setShortcut(QKeySequence(row.shortcut));
    if (row.helpContext > 0) a->setProperty("HelpContext", row.helpContext);
    a->setCheckable(static_cast<bool>(row.checked));
    if (row.separatorAfter) builtMenus_[m]->addSeparator();
    builtItems_.push_back(a);
    itemMenu_.push_back(m);
    // The slot reads the row through its index when it is triggered, so the rule is checked at
    // that moment rather than at build time.
    QObject::connect(a, &QAction::triggered, context, [this, i] {
      const MenuItemRow& r = items_[i];
      // A shortcut may arrive while the rule says no: the command does not run.
      if (r.enabled && !r.enabled()) return;
      r.command();
    });
  }
  Refresh();
}

void MenuTable::Update(int m) {
  if (menus_[m].enabled) builtMenus_[m]->setEnabled(menus_[m].enabled());
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (itemMenu_[i] != m) continue;
    const MenuItemRow& r = items_[i];
    builtItems_[i]->setEnabled(!r.enabled || r.enabled());
    if (r.checked) builtItems_[i]->setChecked(r.checked());
  }
}

void MenuTable::Refresh() {
  for (int m = 0; m < static_cast<int>(menus_.size()); ++m) Update(m);
  // With no menu open, items with live shortcuts end up enabled whatever their rule said; the rule
  // check in the triggered slot still guards them.
  for (int m = 0; m < static_cast<int>(menus_.size()); ++m) MenuClosed(m);
}

bool MenuTable::MenuOpened(int m) {
  // A rejected commit returns before Update, so the menu shows the states from its last opening.
  if (menus_[m].commitsFirst && commit_ && !commit_()) return false;
  Update(m);
  return true;
}

bool MenuTable::Open(MenuId menu) { return MenuOpened(IndexOf(menu)); }

void MenuTable::MenuClosed(int m) {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i)
    if (itemMenu_[i] == m && items_[i].liveShortcut)
      builtItems_[i]->setEnabled(true);
}

bool MenuTable::Allowed(CommandKey key) const {
  const MenuItemRow& r = items_[IndexOf(key)];
  return !r.enabled || r.enabled();
}

void MenuTable::Run(CommandKey key) const { items_[IndexOf(key)].command(); }

int MenuTable::IndexOf(CommandKey key) const {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i)
    if (items_[i].key == key) return i;
  throw std::out_of_range("no menu item has this command");
}

int MenuTable::IndexOf(MenuId menu) const {
  for (int m = 0; m < static_cast<int>(menus_.size()); ++m)
    if (menus_[m].id == menu) return m;
  throw std::out_of_range("no such menu");
}

QMenu* MenuTable::Menu(MenuId menu) const { return builtMenus_.at(IndexOf(menu)); }

QAction* MenuTable::Item(CommandKey key) const { return builtItems_.at(IndexOf(key)); }

bool MenuTable::IsLiveShortcut(const QKeySequence& keys) const {
  if (keys.isEmpty()) return false;
  for (const QAction* a : builtItems_)
    if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == keys) return true;
  return false;
}

}  // namespace solmon::ui
