// Command numbers and help contexts of the framework, and the set of enabled commands.
//
// Commands travel in evCommand and evBroadcast events. The standard numbers below keep the values
// every program of this framework knows; a program's own commands use numbers of their own.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

// Standard commands.
inline constexpr std::uint16_t cmValid = 0;  // asked of a view that was just built
inline constexpr std::uint16_t cmQuit = 1;   // ends the application's run
inline constexpr std::uint16_t cmError = 2;
inline constexpr std::uint16_t cmMenu = 3;   // opens the menu bar
inline constexpr std::uint16_t cmClose = 4;  // closes the focused (or addressed) window
inline constexpr std::uint16_t cmZoom = 5;
inline constexpr std::uint16_t cmResize = 6;  // moves or sizes the focused window by keyboard
inline constexpr std::uint16_t cmNext = 7;    // the next window of the desktop
inline constexpr std::uint16_t cmPrev = 8;
inline constexpr std::uint16_t cmHelp = 9;
inline constexpr std::uint16_t cmOK = 10;
inline constexpr std::uint16_t cmCancel = 11;
inline constexpr std::uint16_t cmYes = 12;
inline constexpr std::uint16_t cmNo = 13;
inline constexpr std::uint16_t cmDefault = 14;  // broadcast: the default button presses itself
inline constexpr std::uint16_t cmCut = 20;
inline constexpr std::uint16_t cmCopy = 21;
inline constexpr std::uint16_t cmPaste = 22;
inline constexpr std::uint16_t cmUndo = 23;
inline constexpr std::uint16_t cmClear = 24;
inline constexpr std::uint16_t cmTile = 25;
inline constexpr std::uint16_t cmCascade = 26;
inline constexpr std::uint16_t cmNew = 30;
inline constexpr std::uint16_t cmOpen = 31;
inline constexpr std::uint16_t cmSave = 32;
inline constexpr std::uint16_t cmSaveAs = 33;
inline constexpr std::uint16_t cmSaveAll = 34;
inline constexpr std::uint16_t cmChDir = 35;
inline constexpr std::uint16_t cmDosShell = 36;
inline constexpr std::uint16_t cmCloseAll = 37;

// Standard broadcasts. Their information pointer is the view that sent them unless noted.
inline constexpr std::uint16_t cmReceivedFocus = 50;      // a view got the focus
inline constexpr std::uint16_t cmReleasedFocus = 51;      // a view lost the focus; also asked of Valid
inline constexpr std::uint16_t cmCommandSetChanged = 52;  // sent by the idle step, no information
inline constexpr std::uint16_t cmScrollBarChanged = 53;
inline constexpr std::uint16_t cmScrollBarClicked = 54;
inline constexpr std::uint16_t cmSelectWindowNum = 55;  // message.infoInt: the window number
inline constexpr std::uint16_t cmListItemSelected = 56;
inline constexpr std::uint16_t cmRecordHistory = 60;
inline constexpr std::uint16_t cmGrabDefault = 61;     // a button takes the default role
inline constexpr std::uint16_t cmReleaseDefault = 62;  // and gives it back

// Help contexts.
inline constexpr std::uint16_t hcNoContext = 0;
inline constexpr std::uint16_t hcDragging = 1;  // the context of a view being dragged

// A set of command numbers (all 65536 of them).
class TCommandSet {
 public:
  TCommandSet() = default;
  TCommandSet(std::initializer_list<std::uint16_t> commands) {
    for (auto c : commands) Enable(c);
  }
  static TCommandSet All() {
    TCommandSet s;
    s.bits_.set();
    return s;
  }

  bool Has(std::uint16_t command) const { return bits_.test(command); }
  bool Empty() const { return bits_.none(); }
  void Enable(std::uint16_t command) { bits_.set(command); }
  void Disable(std::uint16_t command) { bits_.reset(command); }
  void Enable(const TCommandSet& s) { bits_ |= s.bits_; }
  void Disable(const TCommandSet& s) { bits_ &= ~s.bits_; }

  TCommandSet& operator+=(std::uint16_t command) {
    Enable(command);
    return *this;
  }
  TCommandSet& operator-=(std::uint16_t command) {
    Disable(command);
    return *this;
  }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<65536> bits_;
};
