// Menu trees: the items of the menu bar and of the boxes that drop from it.
//
//   TMenu menu({TSubMenu("~S~ystem", hcSystem, {TMenuItem("E~x~it", cmQuit, kbAltX, hcExit, "Alt-X"),
//                                               TMenuItem::Line()})});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands.h"
#include "framework/keys.h"

class TMenu;

// One entry of a menu: a command item, a separator line (empty name) or a submenu.
struct TMenuItem {
  std::string name;                 // with the hot letter between tildes: "E~x~it"
  std::uint16_t command = 0;        // 0 for lines and submenus
  bool disabled = false;            // kept equal to !CommandEnabled(command) by the menu views
  std::uint16_t keyCode = kbNoKey;  // a key that chooses the item from anywhere
  std::uint16_t helpCtx = hcNoContext;
  std::string keyText;             // shown right-aligned ("Alt-X")
  std::unique_ptr<TMenu> subMenu;  // the items a submenu drops

  TMenuItem() = default;
  TMenuItem(std::string name, std::uint16_t command, std::uint16_t keyCode = kbNoKey,
            std::uint16_t helpCtx = hcNoContext, std::string keyText = {});
  TMenuItem(const TMenuItem& other);
  TMenuItem& operator=(const TMenuItem& other);
  TMenuItem(TMenuItem&&) noexcept = default;
  TMenuItem& operator=(TMenuItem&&) noexcept = default;
  ~TMenuItem();

  static TMenuItem Line() { return {}; }
  bool IsLine() const { return name.empty(); }
  bool IsSubMenu() const { return subMenu != nullptr; }
};

class TMenu {
 public:
  TMenu() = default;
  explicit TMenu(std::vector<TMenuItem> menuItems) : items(std::move(menuItems)) {}

  std::vector<TMenuItem> items;
  int defaultIndex = 0;  // the item highlighted when the menu opens: the one chosen last
};

// The item of `menu` or of its submenus that sends `command`, or nullptr.
TMenuItem* FindMenuItem(TMenu& menu, std::uint16_t command);

// A menu item that drops a box of `items`.
struct TSubMenu : TMenuItem {
  TSubMenu(std::string name, std::uint16_t helpCtx, std::vector<TMenuItem> items, std::uint16_t keyCode = kbNoKey);
};
