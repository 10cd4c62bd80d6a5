// Events: what the user did (keys, mouse) and what views tell each other (commands, broadcasts).
#pragma once

#include <cstdint>

#include "framework/geometry.h"
#include "framework/keys.h"

// Event kinds (TEvent::what) and masks of them (TView::eventMask).
inline constexpr std::uint16_t evNothing = 0x0000;
inline constexpr std::uint16_t evMouseDown = 0x0001;
inline constexpr std::uint16_t evMouseUp = 0x0002;
inline constexpr std::uint16_t evMouseMove = 0x0004;  // moved with a button held
inline constexpr std::uint16_t evMouseAuto = 0x0008;  // repeated while a button is held
inline constexpr std::uint16_t evMouseWheel = 0x0020;
inline constexpr std::uint16_t evKeyDown = 0x0010;
inline constexpr std::uint16_t evCommand = 0x0100;
inline constexpr std::uint16_t evBroadcast = 0x0200;

inline constexpr std::uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;
inline constexpr std::uint16_t evKeyboard = evKeyDown;
inline constexpr std::uint16_t evMessage = 0xFF00;
// Events a group hands to its subviews in the three phases (pre-process, focused, post-process).
inline constexpr std::uint16_t focusedEvents = evKeyboard | evCommand;
// Events a group hands to the top-most subview under the mouse.
inline constexpr std::uint16_t positionalEvents = evMouse;

struct TMouseEvent {
  TPoint where;                      // screen cell (global coordinates)
  std::uint8_t buttons = 0;          // mbLeftButton ... held
  bool doubleClick = false;          // the press completes a double click
  std::uint8_t controlKeyState = 0;  // kbShift, kbCtrlShift, kbAltShift bits
  int wheel = 0;                     // evMouseWheel: -1 up, +1 down
};

struct TKeyDownEvent {
  std::uint16_t keyCode = kbNoKey;   // scan code in the high byte, character in the low byte
  std::uint8_t controlKeyState = 0;  // kbShift, kbCtrlShift, kbAltShift bits held
  std::uint8_t CharCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
  std::uint8_t ScanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }
};

struct TMessageEvent {
  std::uint16_t command = 0;
  void* infoPtr = nullptr;  // the sender, or what the command is about; a handler that clears
                            // the event puts itself here, so the sender learns who answered
  long infoInt = 0;         // a number the command carries (cmSelectWindowNum: the window number)
};

struct TEvent {
  std::uint16_t what = evNothing;
  TMouseEvent mouse;
  TKeyDownEvent keyDown;
  TMessageEvent message;

  static TEvent Command(std::uint16_t command, void* infoPtr = nullptr) { return Message(evCommand, command, infoPtr); }
  static TEvent Broadcast(std::uint16_t command, void* infoPtr = nullptr) {
    return Message(evBroadcast, command, infoPtr);
  }
  static TEvent Message(std::uint16_t what, std::uint16_t command, void* infoPtr) {
    TEvent e;
    e.what = what;
    e.message.command = command;
    e.message.infoPtr = infoPtr;
    return e;
  }
  static TEvent Key(std::uint16_t keyCode, std::uint8_t controlKeyState = 0) {
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = keyCode;
    e.keyDown.controlKeyState = controlKeyState;
    return e;
  }
};
