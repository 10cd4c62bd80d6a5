// TBaseApp: a reusable application base over the framework's application. It keeps its own
// 128-entry palette, remembers the current directory to return to at the end, and offers
// builders for the menu bar and the status line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_palette.h"
#include "framework/application.h"
#include "framework/menu.h"
#include "framework/status_line.h"

class TMenuBar;

class TBaseApp : public TApplication {
 public:
  explicit TBaseApp(platform::TTerminal& terminal);
  // Makes SavedDir the current directory again (a failure is not reported).
  ~TBaseApp() override;

  // The directory current at start-up or chosen last with Change Dir.
  std::string SavedDir;

  TPalette GetPalette() const override;
  void SetAppPaletteEntry(int index, std::uint8_t attribute);

  // Change Dir is answered here.
  void HandleEvent(TEvent& event) override;
  // Lets the user choose the current directory (change_directory.cpp).
  virtual void ChangeDirectory();

 protected:
  // Menu builder: items go to the pending submenu; CloseSubMenu wraps them under a title.
  // Texts are cut to 31 characters; an empty key text shows no shortcut; key code 0: no hot key.
  void AddMenuItem(std::string_view text, std::string_view keyText, std::uint16_t keyCode, std::uint16_t command,
                   std::uint16_t context);
  void AddMenuLine();
  void CloseSubMenu(std::string_view title, std::uint16_t context);
  std::unique_ptr<TMenuBar> MakeMenuBar(const TRect& bounds);

  // Status builder: keys go to the pending definition; CloseStatusDef gives them their range.
  // An empty text gives a key that works but does not show.
  void AddStatusKey(std::string_view text, std::uint16_t keyCode, std::uint16_t command);
  void CloseStatusDef(std::uint16_t minCtx, std::uint16_t maxCtx);
  virtual std::unique_ptr<TStatusLine> MakeStatusLine(const TRect& bounds);
  // The definitions closed so far, handed over to the status line being made.
  std::vector<TStatusDef> TakeStatusDefs();

 private:
  TChessAppPalette palette_;
  std::vector<TMenuItem> pendingItems_;
  std::vector<TMenuItem> subMenus_;
  std::vector<TStatusItem> pendingKeys_;
  std::vector<TStatusDef> statusDefs_;
};
