/*
 * Translates characters into 16-bit key codes and back, and gives the codes readable names. A code
 * holds a scan code in its high byte and a character in its low byte, which is zero for the Alt
 * combinations built here. KeyForChar and AltKeyForChar build codes from the US scan table;
 * AltKeyChar and KeyName go back by trying those same functions, so a change to the table reaches
 * both directions.
 */
#include "platform/key_codes.h"

#include <array>
#include <cstdio>
#include <utility>

#include "util/text.h"

namespace platform {
namespace {

// Scan code of the key that types each printable ASCII character on a US keyboard.
// clang-format off
constexpr std::array<std::uint8_t, 95> kAsciiScan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

// Takes 0x20 to 0x7E only, as the table starts at the space: 'A' (0x41) is entry 33, scan 0x1E.
constexpr std::uint8_t ScanOf(char ch) { return kAsciiScan[static_cast<std::uint8_t>(ch) - 0x20]; }

constexpr std::uint16_t Code(std::uint8_t scan, std::uint8_t ch) {
  return static_cast<std::uint16_t>(scan << 8 | ch);
}

constexpr std::pair<std::uint16_t, const char*> kNamedKeys[] = {
    {kbEsc, "Esc"}, {kbBack, "Backspace"}, {kbTab, "Tab"}, {kbShiftTab, "Shift-Tab"},
    {kbEnter, "Enter"}, {kbCtrlEnter, "Ctrl-Enter"}, {kbSpace, "Space"},
    {kbCtrlBack, "Ctrl-Backspace"}, {kbAltBack, "Alt-Backspace"}, {kbCtrlTab, "Ctrl-Tab"},
    {kbAltTab, "Alt-Tab"}, {kbAltEnter, "Alt-Enter"}, {kbAltSpace, "Alt-Space"},
    {kbGrayMinus, "Gray-"}, {kbGrayPlus, "Gray+"}, {kbGrayStar, "Gray*"},
    {kbAltMinus, "Alt--"}, {kbAltEqual, "Alt-="},
    {kbF11, "F11"}, {kbF12, "F12"}, {kbShiftF11, "Shift-F11"}, {kbShiftF12, "Shift-F12"},
    {kbCtrlF11, "Ctrl-F11"}, {kbCtrlF12, "Ctrl-F12"}, {kbAltF11, "Alt-F11"}, {kbAltF12, "Alt-F12"},
    {kbHome, "Home"}, {kbUp, "Up"}, {kbPgUp, "PgUp"}, {kbLeft, "Left"}, {kbRight, "Right"},
    {kbEnd, "End"}, {kbDown, "Down"}, {kbPgDn, "PgDn"}, {kbIns, "Ins"}, {kbDel, "Del"},
    {kbCtrlLeft, "Ctrl-Left"}, {kbCtrlRight, "Ctrl-Right"}, {kbCtrlEnd, "Ctrl-End"},
    {kbCtrlPgDn, "Ctrl-PgDn"}, {kbCtrlHome, "Ctrl-Home"}, {kbCtrlPgUp, "Ctrl-PgUp"},
    {kbCtrlUp, "Ctrl-Up"}, {kbCtrlDown, "Ctrl-Down"}, {kbAltHome, "Alt-Home"},
    {kbAltUp, "Alt-Up"}, {kbAltPgUp, "Alt-PgUp"}, {kbAltLeft, "Alt-Left"},
    {kbAltRight, "Alt-Right"}, {kbAltEnd, "Alt-End"}, {kbAltDown, "Alt-Down"},
    {kbAltPgDn, "Alt-PgDn"}, {kbAltIns, "Alt-Ins"}, {kbAltDel, "Alt-Del"},
    {kbCtrlIns, "Ctrl-Ins"}, {kbShiftIns, "Shift-Ins"}, {kbCtrlDel, "Ctrl-Del"},
    {kbShiftDel, "Shift-Del"},
};
// clang-format on

// F1-F10 in their four shift states: the codes run in blocks of ten.
constexpr std::pair<std::uint8_t, const char*> kFunctionKeyBlocks[] = {
    {0x3B, ""}, {0x54, "Shift-"}, {0x5E, "Ctrl-"}, {0x68, "Alt-"}};

}  // namespace

std::uint16_t KeyForChar(std::uint8_t ch) {
  // clang-format off
  switch (ch) {
    // These control codes have keys of their own and must be caught before the Ctrl-letter rule,
    // which would turn 0x09 into Ctrl-I.
    case 0x08: case 0x7F: return kbBack;
    case 0x09: return kbTab;
    case 0x0D: return kbEnter;
    case 0x1B: return kbEsc;
    case 0x00: return 0x0300;  // Ctrl-@
    case 0x1C: return Code(0x2B, ch);  // Ctrl-backslash
    case 0x1D: return Code(0x1B, ch);  // Ctrl-]
    case 0x1E: return Code(0x07, ch);  // Ctrl-^
    case 0x1F: return Code(0x0C, ch);  // Ctrl-_
    default: break;
  }
  // clang-format on
  if (ch < 0x20) return Code(ScanOf(static_cast<char>(ch + 0x40)), ch);
  if (ch < 0x7F) return Code(ScanOf(static_cast<char>(ch)), ch);
  // Codes from 0x80 up have no entry in the scan table and get scan 0: 0x81 becomes 0x0081.
  return Code(0, ch);
}

std::uint16_t AltKeyForChar(char ch) {
  ch = UpCaseChar(ch);
  if (ch >= 'A' && ch <= 'Z') return Code(ScanOf(ch), 0);
  if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '=') {
    // The offset keeps the keyboard's order: '0' gives 0x8100, '-' 0x8200 and '=' 0x8300.
    return Code(static_cast<std::uint8_t>(ScanOf(ch) + 0x76), 0);  // Alt-1 is 0x78, scan 0x02
  }
  return kbNoKey;
}

// Finds the character by trying A-Z and 0-9, so letters come back as capitals. Minus and equals
// are not tried: their codes give 0, like any other code without a match.
char AltKeyChar(std::uint16_t keyCode) {
  if ((keyCode & 0xFF) != 0) return 0;
  for (char ch = 'A'; ch <= 'Z'; ++ch) {
    if (AltKeyForChar(ch) == keyCode) return ch;
  }
  for (char ch = '0'; ch <= '9'; ++ch) {
    if (AltKeyForChar(ch) == keyCode) return ch;
  }
  return 0;
}

// The first rule that fits wins: named keys, function keys, Alt, Ctrl with a letter, characters,
// and last the bare code in hex, so the name is never empty.
std::string KeyName(std::uint16_t keyCode) {
  for (const auto& [code, name] : kNamedKeys) {
    if (code == keyCode) return name;
  }
  const std::uint8_t scan = keyCode >> 8;
  const std::uint8_t ch = keyCode & 0xFF;
  if (ch == 0) {
    for (const auto& [first, prefix] : kFunctionKeyBlocks) {
      // The blocks do not overlap: scan 0x5F falls in the one from 0x5E and gives "Ctrl-F2". The
      // parentheses make a std::string first, since two char pointers cannot be added.
      if (scan >= first && scan < first + 10) return prefix + ("F" + std::to_string(scan - first + 1));
    }
    if (const char alt = AltKeyChar(keyCode)) return std::string("Alt-") + alt;
  }
  // The scan must match as well as the low byte: 0x1E01 is Ctrl-A because 0x1E is the scan of 'A'.
  if (ch >= 0x01 && ch <= 0x1A && scan == ScanOf(static_cast<char>(ch + 0x40))) {
    return std::string("Ctrl-") + static_cast<char>(ch + 0x40);
  }
  // Only the exact code that KeyForChar builds counts as the character: 0x1E61 is 'a', but 0x0061
  // is not.
  if (ch >= 0x20 && KeyForChar(ch) == keyCode) {
    if (ch < 0x7F) return std::string("'") + static_cast<char>(ch) + "'";
    char text[16];
    std::snprintf(text, sizeof text, "Char 0x%02X", ch);
    return text;
  }
  char text[16];
  std::snprintf(text, sizeof text, "Key 0x%04X", keyCode);
  return text;
}

}  // namespace platform
