// Key codes, shift bits and mouse buttons for views. The codes themselves are the platform's DOS
// key codes; this header makes them usable unqualified, as every view writes them.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"
#include "platform/terminal.h"

// clang-format off
using platform::kbNoKey; using platform::kbEsc; using platform::kbBack; using platform::kbTab;
using platform::kbShiftTab; using platform::kbEnter; using platform::kbCtrlEnter;
using platform::kbSpace; using platform::kbCtrlBack; using platform::kbAltBack;
using platform::kbCtrlTab; using platform::kbAltTab; using platform::kbAltEnter;
using platform::kbAltSpace; using platform::kbGrayMinus; using platform::kbGrayPlus;
using platform::kbGrayStar; using platform::kbCtrlA; using platform::kbCtrlB;
using platform::kbCtrlC; using platform::kbCtrlD; using platform::kbCtrlE; using platform::kbCtrlF;
using platform::kbCtrlG; using platform::kbCtrlH; using platform::kbCtrlI; using platform::kbCtrlJ;
using platform::kbCtrlK; using platform::kbCtrlL; using platform::kbCtrlM; using platform::kbCtrlN;
using platform::kbCtrlO; using platform::kbCtrlP; using platform::kbCtrlQ; using platform::kbCtrlR;
using platform::kbCtrlS; using platform::kbCtrlT; using platform::kbCtrlU; using platform::kbCtrlV;
using platform::kbCtrlW; using platform::kbCtrlX; using platform::kbCtrlY; using platform::kbCtrlZ;
using platform::kbAltA; using platform::kbAltB; using platform::kbAltC; using platform::kbAltD;
using platform::kbAltE; using platform::kbAltF; using platform::kbAltG; using platform::kbAltH;
using platform::kbAltI; using platform::kbAltJ; using platform::kbAltK; using platform::kbAltL;
using platform::kbAltM; using platform::kbAltN; using platform::kbAltO; using platform::kbAltP;
using platform::kbAltQ; using platform::kbAltR; using platform::kbAltS; using platform::kbAltT;
using platform::kbAltU; using platform::kbAltV; using platform::kbAltW; using platform::kbAltX;
using platform::kbAltY; using platform::kbAltZ; using platform::kbAlt1; using platform::kbAlt2;
using platform::kbAlt3; using platform::kbAlt4; using platform::kbAlt5; using platform::kbAlt6;
using platform::kbAlt7; using platform::kbAlt8; using platform::kbAlt9; using platform::kbAlt0;
using platform::kbAltMinus; using platform::kbAltEqual; using platform::kbF1; using platform::kbF2;
using platform::kbF3; using platform::kbF4; using platform::kbF5; using platform::kbF6;
using platform::kbF7; using platform::kbF8; using platform::kbF9; using platform::kbF10;
using platform::kbF11; using platform::kbF12; using platform::kbShiftF1; using platform::kbShiftF2;
using platform::kbShiftF3; using platform::kbShiftF4; using platform::kbShiftF5;
using platform::kbShiftF6; using platform::kbShiftF7; using platform::kbShiftF8;
using platform::kbShiftF9; using platform::kbShiftF10; using platform::kbShiftF11;
using platform::kbShiftF12; using platform::kbCtrlF1; using platform::kbCtrlF2;
using platform::kbCtrlF3; using platform::kbCtrlF4; using platform::kbCtrlF5;
using platform::kbCtrlF6; using platform::kbCtrlF7; using platform::kbCtrlF8;
using platform::kbCtrlF9; using platform::kbCtrlF10; using platform::kbCtrlF11;
using platform::kbCtrlF12; using platform::kbAltF1; using platform::kbAltF2;
using platform::kbAltF3; using platform::kbAltF4; using platform::kbAltF5; using platform::kbAltF6;
using platform::kbAltF7; using platform::kbAltF8; using platform::kbAltF9;
using platform::kbAltF10; using platform::kbAltF11; using platform::kbAltF12;
using platform::kbHome; using platform::kbUp; using platform::kbPgUp; using platform::kbLeft;
using platform::kbRight; using platform::kbEnd; using platform::kbDown; using platform::kbPgDn;
using platform::kbIns; using platform::kbDel; using platform::kbCtrlLeft;
using platform::kbCtrlRight; using platform::kbCtrlEnd; using platform::kbCtrlPgDn;
using platform::kbCtrlHome; using platform::kbCtrlPgUp; using platform::kbCtrlUp;
using platform::kbCtrlDown; using platform::kbAltHome; using platform::kbAltUp;
using platform::kbAltPgUp; using platform::kbAltLeft; using platform::kbAltRight;
using platform::kbAltEnd; using platform::kbAltDown; using platform::kbAltPgDn;
using platform::kbAltIns; using platform::kbAltDel; using platform::kbCtrlIns;
using platform::kbShiftIns; using platform::kbCtrlDel; using platform::kbShiftDel;
using platform::kbRightShift; using platform::kbLeftShift; using platform::kbCtrlShift;
using platform::kbAltShift; using platform::kbShift;
// clang-format on
using platform::AltKeyChar;
using platform::AltKeyForChar;
using platform::mbLeftButton;
using platform::mbMiddleButton;
using platform::mbRightButton;

// The key a text editor means by a WordStar control key: Ctrl-S Left, Ctrl-D Right, Ctrl-E Up,
// Ctrl-X Down, Ctrl-A Home, Ctrl-F End, Ctrl-G Del, Ctrl-V Ins, Ctrl-H Backspace, Ctrl-R PgUp,
// Ctrl-C PgDn. Every other key code comes back unchanged.
std::uint16_t CtrlToArrow(std::uint16_t keyCode);
