// The views that show menus: TMenuBar (the top line) and TMenuBox (a dropped box), both
// TMenuView. A menu runs modally on the application: F10 (cmMenu) opens the bar, Alt and an item's
// hot letter drops that item's box, a click on the bar drops the box under the mouse. Inside,
// arrows move, Enter and a hot letter choose, Esc closes one level, a click outside closes all;
// the chosen item's command is posted when it is enabled. Items whose command is disabled are
// greyed and cannot be chosen. While a menu is open the help context is the highlighted item's
// (or, without one, its submenu's).
#pragma once

#include <memory>
#include <optional>

#include "framework/menu.h"
#include "framework/view.h"

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  TMenu* Menu() const { return menu_; }
  // The highlighted item's index, or -1.
  int CurrentIndex() const { return current_; }

  // The modal loop of an open menu; returns the chosen command or 0.
  std::uint16_t Execute() override;
  // Alt-hot letters and cmMenu open the menu; item keys (keyCode) post their commands;
  // cmCommandSetChanged greys and ungreys items.
  void HandleEvent(TEvent& event) override;
  std::uint16_t GetHelpCtx() const override;
  // Menu colours: 1 normal, 2 disabled, 3 hot letter, 4 selected, 5 selected disabled,
  // 6 selected hot letter (application entries 2-7).
  TPalette GetPalette() const override;

  // Where item `index` lies, in the view's coordinates.
  virtual TRect GetItemRect(int index) const = 0;
  // The item whose hot letter is `ch` (either case), or -1.
  int FindItem(char ch) const;
  // The enabled item in this menu or its submenus whose key is `keyCode`, or nullptr.
  TMenuItem* HotKey(std::uint16_t keyCode) const;
  // Sets every item's disabled flag from the command set; true when one changed.
  bool UpdateMenu();

 protected:
  // The box for `subMenu`, dropped from this view.
  virtual std::unique_ptr<TMenuView> NewSubView(const TRect& bounds, TMenu* subMenu);
  // True for a horizontal menu (the bar): one row and no parent.
  bool IsBar() const { return parentMenu_ == nullptr && size.y == 1; }
  void SetMenu(TMenu* menu) { menu_ = menu; }
  // Text and hot-letter colours of an item (low and high byte).
  std::uint16_t ItemColors(const TMenuItem& item, bool highlighted) const;
  // Opens the menu modally in its owner, starting with `event` (a key or click that opened it;
  // nothing for cmMenu), and posts the chosen command.
  void DoSelect(TEvent& event);

 private:
  friend class TMenuRun;
  TMenu* menu_;
  TMenuView* parentMenu_;
  int current_ = -1;
  TMenuView* childMenu_ = nullptr;    // the box dropped from this view while a menu runs
  std::optional<TEvent> startEvent_;  // handed to the next Execute
};

class TMenuBar : public TMenuView {
 public:
  // The bar owns its menu tree. It grows with the screen's width.
  TMenuBar(const TRect& bounds, TMenu menu);
  ~TMenuBar() override;

  void Draw() override;
  TRect GetItemRect(int index) const override;

 private:
  std::unique_ptr<TMenu> ownedMenu_;
};

class TMenuBox : public TMenuView {
 public:
  // `bounds` gives the top-left corner; the box sizes itself to its items (SizeFor). A box
  // dropped during a menu run is placed so that it lies inside the owner.
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  void Draw() override;
  TRect GetItemRect(int index) const override;

  // The size a box needs for `menu`: its widest item and one row per item, plus the frame.
  static TPoint SizeFor(const TMenu& menu);
};
