#include "framework/keys.h"

std::uint16_t CtrlToArrow(std::uint16_t keyCode) {
  switch (keyCode & 0xFF) {
    case 0x13: return kbLeft;   // Ctrl-S
    case 0x04: return kbRight;  // Ctrl-D
    case 0x05: return kbUp;     // Ctrl-E
    case 0x18: return kbDown;   // Ctrl-X
    case 0x01: return kbHome;   // Ctrl-A
    case 0x06: return kbEnd;    // Ctrl-F
    case 0x07: return kbDel;    // Ctrl-G
    case 0x16: return kbIns;    // Ctrl-V
    case 0x12: return kbPgUp;   // Ctrl-R
    case 0x03: return kbPgDn;   // Ctrl-C
    case 0x08: return kbBack;   // Ctrl-H
    default: return keyCode;
  }
}
