/*
 * Collects menus and status keys in pending lists until they are built into views. Items gather
 * until CloseSubMenu wraps them, and submenus until MakeMenuBar takes them; status keys pass
 * through CloseStatusDef to TakeStatusDefs in the same way. Contents must therefore be added
 * before the call that closes them. The directory found at construction is restored by the
 * destructor, unless ChangeDirectory has replaced it.
 */
#include "app/base_app.h"

#include "app/app_commands.h"
#include "framework/menu_view.h"
#include "util/files.h"

namespace {

constexpr std::size_t kMenuTextMax = 31;

// The limit counts bytes, tilde marks included; a shorter text comes back whole.
std::string Cut(std::string_view text) { return std::string(text.substr(0, kMenuTextMax)); }

}  // namespace

TBaseApp::TBaseApp(platform::TTerminal& terminal)
    : TApplication(terminal), SavedDir(WorkingDirectory()), palette_(ChessAppPalette(ScreenMode())) {}

TBaseApp::~TBaseApp() {
  // Going back is the last step of the run; a failure has nowhere to be reported.
  static_cast<void>(SetWorkingDirectory(SavedDir));
}

TPalette TBaseApp::GetPalette() const { return TPalette(palette_.data(), palette_.size()); }

void TBaseApp::SetAppPaletteEntry(int index, std::uint8_t attribute) {
  // Entries count from 1; an index outside the palette is ignored.
  if (index >= 1 && index <= kChessAppPaletteSize) palette_[static_cast<std::size_t>(index - 1)] = attribute;
}

void TBaseApp::HandleEvent(TEvent& event) {
  // The framework sees the event first. Clearing it below tells a derived handler, which tests
  // event.what after this call, that the command has been answered.
  TApplication::HandleEvent(event);
  if (event.what == evCommand && event.message.command == cmChangeDirectory) {
    ChangeDirectory();
    ClearEvent(event);
  }
}

void TBaseApp::AddMenuItem(std::string_view text, std::string_view keyText, std::uint16_t keyCode,
                           std::uint16_t command, std::uint16_t context) {
  pendingItems_.emplace_back(Cut(text), command, keyCode, context, Cut(keyText));
}

void TBaseApp::AddMenuLine() { pendingItems_.push_back(TMenuItem::Line()); }

void TBaseApp::CloseSubMenu(std::string_view title, std::uint16_t context) {
  subMenus_.push_back(TSubMenu(Cut(title), context, std::move(pendingItems_)));
  // A moved-from vector has no guaranteed contents, so it is emptied before the next submenu
  // starts.
  pendingItems_.clear();
}

std::unique_ptr<TMenuBar> TBaseApp::MakeMenuBar(const TRect& bounds) {
  auto bar = std::make_unique<TMenuBar>(bounds, TMenu(std::move(subMenus_)));
  subMenus_.clear();
  return bar;
}

void TBaseApp::AddStatusKey(std::string_view text, std::uint16_t keyCode, std::uint16_t command) {
  pendingKeys_.push_back(TStatusItem{std::string(text), keyCode, command});
}

void TBaseApp::CloseStatusDef(std::uint16_t minCtx, std::uint16_t maxCtx) {
  statusDefs_.push_back(TStatusDef{minCtx, maxCtx, std::move(pendingKeys_)});
  pendingKeys_.clear();
}

std::unique_ptr<TStatusLine> TBaseApp::MakeStatusLine(const TRect& bounds) {
  return std::make_unique<TStatusLine>(bounds, TakeStatusDefs());
}

std::vector<TStatusDef> TBaseApp::TakeStatusDefs() {
  std::vector<TStatusDef> defs = std::move(statusDefs_);
  statusDefs_.clear();
  return defs;
}
