/*
 * Copies menu trees in depth and searches them by command, going into each submenu where it stands
 * among the items.
 */
#include "framework/menu.h"

TMenuItem::TMenuItem(std::string aName, std::uint16_t aCommand, std::uint16_t aKeyCode, std::uint16_t aHelpCtx,
                     std::string aKeyText)
    : name(std::move(aName)), command(aCommand), keyCode(aKeyCode), helpCtx(aHelpCtx), keyText(std::move(aKeyText)) {}

TMenuItem::TMenuItem(const TMenuItem& other)
    : name(other.name),
      command(other.command),
      disabled(other.disabled),
      keyCode(other.keyCode),
      helpCtx(other.helpCtx),
      keyText(other.keyText),
      subMenu(other.subMenu ? std::make_unique<TMenu>(*other.subMenu) : nullptr) {}

// The copy is complete before the old submenu is released, so `other` may even be an item inside
// this item's own submenu.
TMenuItem& TMenuItem::operator=(const TMenuItem& other) {
  if (this != &other) *this = TMenuItem(other);
  return *this;
}

TMenuItem::~TMenuItem() = default;

TSubMenu::TSubMenu(std::string aName, std::uint16_t aHelpCtx, std::vector<TMenuItem> items, std::uint16_t aKeyCode)
    : TMenuItem(std::move(aName), 0, aKeyCode, aHelpCtx) {
  subMenu = std::make_unique<TMenu>(std::move(items));
}

TMenuItem* FindMenuItem(TMenu& menu, std::uint16_t command) {
  for (TMenuItem& item : menu.items) {
    if (item.IsSubMenu()) {
      if (TMenuItem* found = FindMenuItem(*item.subMenu, command)) return found;
    } else if (!item.IsLine() && item.command == command) {
      return &item;
    }
  }
  return nullptr;
}
