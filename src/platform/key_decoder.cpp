#include "platform/key_decoder.h"

#include <algorithm>
#include <vector>

#include "platform/key_codes.h"
#include "util/cp437_text.h"
#include "util/utf8.h"

namespace platform {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
// Longer sequences are garbage; they are dropped instead of held without end.
constexpr std::size_t kMaxSequence = 64;
// The parameter of ESC [ n ~ that starts a bracketed paste, and the sequence that ends it.
constexpr int kPasteStart = 200;
constexpr std::string_view kPasteEnd = "\x1b[201~";

TInput KeyInput(std::uint16_t keyCode, std::uint8_t shift = 0) {
  TInput input;
  input.kind = TInputKind::Key;
  input.keyCode = keyCode;
  input.shift = shift;
  return input;
}

// Keys whose code depends on Shift, Ctrl or Alt; Alt wins over Ctrl, Ctrl over Shift, as in the BIOS.
// clang-format off
enum class TSpecial { Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, Tab,
                      F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

struct TShiftedCodes {
  std::uint16_t plain, shift, ctrl, alt;
};

constexpr TShiftedCodes kSpecialCodes[] = {
    {kbUp, kbUp, kbCtrlUp, kbAltUp},
    {kbDown, kbDown, kbCtrlDown, kbAltDown},
    {kbLeft, kbLeft, kbCtrlLeft, kbAltLeft},
    {kbRight, kbRight, kbCtrlRight, kbAltRight},
    {kbHome, kbHome, kbCtrlHome, kbAltHome},
    {kbEnd, kbEnd, kbCtrlEnd, kbAltEnd},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp},
    {kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn},
    {kbIns, kbShiftIns, kbCtrlIns, kbAltIns},
    {kbDel, kbShiftDel, kbCtrlDel, kbAltDel},
    {kbTab, kbShiftTab, kbCtrlTab, kbAltTab},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
};
// clang-format on

// xterm modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
constexpr int kModShift = 2, kModCtrl = 5, kModCtrlShift = 6;

std::uint8_t ShiftFromModifier(int modifier) {
  const int bits = modifier > 1 ? modifier - 1 : 0;
  std::uint8_t shift = 0;
  if (bits & 1) shift |= kbLeftShift;
  if (bits & (2 | 8)) shift |= kbAltShift;
  if (bits & 4) shift |= kbCtrlShift;
  return shift;
}

TInput SpecialKey(TSpecial key, int modifier) {
  const TShiftedCodes& codes = kSpecialCodes[static_cast<int>(key)];
  const std::uint8_t shift = ShiftFromModifier(modifier);
  const std::uint16_t code = (shift & kbAltShift)    ? codes.alt
                             : (shift & kbCtrlShift) ? codes.ctrl
                             : (shift & kbShift)     ? codes.shift
                                                     : codes.plain;
  return KeyInput(code, shift);
}

TSpecial FunctionKey(int index) { return static_cast<TSpecial>(static_cast<int>(TSpecial::F1) + index); }

// The key of ESC [ n ~ (and of the rxvt finals ^ $ @).
std::optional<TSpecial> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7: return TSpecial::Home;
    case 2: return TSpecial::Ins;
    case 3: return TSpecial::Del;
    case 4:
    case 8: return TSpecial::End;
    case 5: return TSpecial::PgUp;
    case 6: return TSpecial::PgDn;
    case 23: return TSpecial::F11;
    case 24: return TSpecial::F12;
    default: break;
  }
  if (number >= 11 && number <= 15) return FunctionKey(number - 11);
  if (number >= 17 && number <= 21) return FunctionKey(number - 12);
  return std::nullopt;
}

// The key of a letter final shared by CSI and SS3 forms (ESC [ A, ESC O A, ESC [ 1 ; 5 P ...).
std::optional<TSpecial> LetterKey(char final) {
  switch (final) {
    case 'A': return TSpecial::Up;
    case 'B': return TSpecial::Down;
    case 'C': return TSpecial::Right;
    case 'D': return TSpecial::Left;
    case 'H': return TSpecial::Home;
    case 'F': return TSpecial::End;
    case 'P': return TSpecial::F1;
    case 'Q': return TSpecial::F2;
    case 'R': return TSpecial::F3;
    case 'S': return TSpecial::F4;
    default: return std::nullopt;
  }
}

// rxvt sends lower-case arrow finals for Shift (CSI) and Ctrl (SS3) arrows.
std::optional<TSpecial> RxvtArrow(char final) {
  switch (final) {
    case 'a': return TSpecial::Up;
    case 'b': return TSpecial::Down;
    case 'c': return TSpecial::Right;
    case 'd': return TSpecial::Left;
    default: return std::nullopt;
  }
}

// Numeric parameters separated by ';' (an empty one is 0); nothing when other bytes appear.
std::optional<std::vector<int>> ParseNumbers(std::string_view text) {
  std::vector<int> numbers{0};
  for (const char ch : text) {
    if (ch == ';') {
      numbers.push_back(0);
    } else if (ch >= '0' && ch <= '9') {
      numbers.back() = std::min(numbers.back() * 10 + (ch - '0'), 100000);
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

// The modifier of a cursor or function key: the second parameter, or a lone one above 1
// (the old ESC [ 5 D form).
int ModifierOf(const std::vector<int>& numbers) {
  if (numbers.size() >= 2) return numbers[1];
  return numbers[0] > 1 ? numbers[0] : 1;
}

// Keys of the application keypad and the SS3 cursor and function keys.
std::optional<TInput> DecodeSs3(std::string_view params, char final) {
  const auto numbers = ParseNumbers(params);
  if (!numbers) return std::nullopt;
  const int modifier = numbers->back() > 0 ? numbers->back() : 1;
  if (const auto key = LetterKey(final)) return SpecialKey(*key, modifier);
  if (const auto arrow = RxvtArrow(final)) return SpecialKey(*arrow, kModCtrl);
  switch (final) {
    case 'M': return KeyInput(kbEnter);
    case 'j': return KeyInput(kbGrayStar);
    case 'k': return KeyInput(kbGrayPlus);
    case 'm': return KeyInput(kbGrayMinus);
    case 'n': return KeyInput(KeyForChar('.'));
    case 'o': return KeyInput(KeyForChar('/'));
    case 'X': return KeyInput(KeyForChar('='));
    default: break;
  }
  if (final >= 'p' && final <= 'y') return KeyInput(KeyForChar(static_cast<std::uint8_t>('0' + final - 'p')));
  return std::nullopt;
}

// Alt with a key that has no letter: ESC followed by its control byte.
std::optional<std::uint16_t> AltControlKey(std::uint8_t byte) {
  switch (byte) {
    case 0x7F:
    case 0x08: return kbAltBack;
    case 0x0D: return kbAltEnter;
    case 0x09: return kbAltTab;
    case ' ': return kbAltSpace;
    default: return std::nullopt;
  }
}

// The pasted bytes as the characters a field takes: each one as typed (UTF-8 or Latin-1 to
// CP437, characters without a code dropped), each line break (CR, LF or CR LF) and tab a blank,
// a final line break left out; at most `limit` characters.
std::string PastedText(std::string_view bytes, bool utf8, std::size_t limit) {
  while (!bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n')) bytes.remove_suffix(1);
  std::string text;
  for (std::size_t pos = 0; pos < bytes.size() && text.size() < limit;) {
    const auto byte = static_cast<std::uint8_t>(bytes[pos]);
    if (byte == '\r' || byte == '\n' || byte == '\t') {
      const bool crlf = byte == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n';
      text.push_back(' ');
      pos += crlf ? 2 : 1;
      continue;
    }
    std::size_t length = 1;
    std::optional<char32_t> cp = byte;
    if (utf8 && byte >= 0x80) {
      length = std::max<std::size_t>(Utf8SequenceLength(byte), 1);
      cp = DecodeUtf8(bytes.substr(pos, length));
      if (!cp) length = 1;
    }
    if (const auto code = cp ? UnicodeToCp437(*cp) : std::nullopt) text.push_back(static_cast<char>(*code));
    pos += length;
  }
  return text;
}

}  // namespace

struct TKeyDecoder::TParsed {
  bool needMore = false;
  std::size_t consumed = 0;
  std::optional<TInput> input;
};

void TKeyDecoder::Feed(std::uint8_t byte) {
  held_.push_back(static_cast<char>(byte));
  quietMs_ = 0;
  Decode(false);
}

void TKeyDecoder::Feed(std::string_view bytes) {
  for (const char byte : bytes) Feed(static_cast<std::uint8_t>(byte));
}

void TKeyDecoder::Elapse(int elapsedMs) {
  if (held_.empty() && !pasting_) return;
  quietMs_ += std::max(elapsedMs, 0);
  if (quietMs_ >= TimeoutMs()) Flush();
}

void TKeyDecoder::Flush() {
  Decode(true);
  skippingRest_ = false;
  quietMs_ = 0;
}

int TKeyDecoder::MsUntilTimeout() const {
  if (held_.empty() && !pasting_) return -1;
  return std::max(TimeoutMs() - quietMs_, 0);
}

std::optional<TInput> TKeyDecoder::Next() {
  if (ready_.empty()) return std::nullopt;
  TInput input = ready_.front();
  ready_.pop_front();
  return input;
}

void TKeyDecoder::Decode(bool timedOut) {
  while (!held_.empty() || (pasting_ && timedOut)) {
    if (pasting_) {
      if (!TakePaste(timedOut)) return;
      continue;
    }
    TParsed parsed = ParseOne(timedOut);
    if (parsed.needMore) return;
    if (parsed.input) ready_.push_back(*parsed.input);
    held_.erase(0, parsed.consumed);
  }
}

bool TKeyDecoder::TakePaste(bool timedOut) {
  const std::size_t end = held_.find(kPasteEnd);
  // Without the end in sight, a tail that may be its beginning waits for the next bytes.
  std::size_t take = end != std::string::npos ? end : held_.size();
  if (end == std::string::npos && !timedOut) {
    for (std::size_t tail = std::min(held_.size(), kPasteEnd.size() - 1); tail > 0; --tail) {
      if (kPasteEnd.starts_with(std::string_view(held_).substr(held_.size() - tail))) {
        take -= tail;
        break;
      }
    }
  }
  // Raw bytes beyond what a paste keeps are not worth holding (a character has 4 bytes at most).
  pasted_.append(held_, 0, std::min(take, 4 * kMaxPaste - std::min(pasted_.size(), 4 * kMaxPaste)));
  held_.erase(0, end != std::string::npos ? end + kPasteEnd.size() : take);
  if (end == std::string::npos && !timedOut) return false;
  EndPaste();
  return true;
}

void TKeyDecoder::EndPaste() {
  pasting_ = false;
  TInput paste;
  paste.kind = TInputKind::Paste;
  paste.text = PastedText(pasted_, utf8_, kMaxPaste);
  pasted_.clear();
  if (!paste.text.empty()) ready_.push_back(std::move(paste));
}

TKeyDecoder::TParsed TKeyDecoder::ParseOne(bool timedOut) {
  const auto first = static_cast<std::uint8_t>(held_[0]);
  if (skippingRest_) {  // the tail of an overlong sequence, up to its final byte
    if (first >= 0x20 && first <= 0x7E) {
      skippingRest_ = first < 0x40;
      return {false, 1, std::nullopt};
    }
    skippingRest_ = false;
  }
  if (first == kEsc) return ParseEscape(timedOut);
  if (first >= 0x80) return ParseChar(timedOut);
  const bool ctrlLetter = first >= 0x01 && first <= 0x1A && first != 0x08 && first != 0x09 && first != 0x0D;
  return {false, 1, KeyInput(KeyForChar(first), ctrlLetter ? kbCtrlShift : 0)};
}

TKeyDecoder::TParsed TKeyDecoder::ParseChar(bool timedOut) const {
  const auto first = static_cast<std::uint8_t>(held_[0]);
  auto typed = [](char32_t cp) -> std::optional<TInput> {
    if (const auto code = UnicodeToCp437(cp)) return KeyInput(KeyForChar(*code));
    return std::nullopt;  // no such character in the set: refused
  };
  if (!utf8_) return {false, 1, typed(first)};
  const std::size_t length = Utf8SequenceLength(first);
  if (length == 0) return {false, 1, std::nullopt};
  for (std::size_t i = 1; i < std::min(length, held_.size()); ++i) {
    if ((static_cast<std::uint8_t>(held_[i]) & 0xC0) != 0x80) return {false, i, std::nullopt};
  }
  if (held_.size() < length) return {!timedOut, held_.size(), std::nullopt};
  const auto cp = DecodeUtf8(std::string_view(held_).substr(0, length));
  return {false, length, cp ? typed(*cp) : std::nullopt};
}

TKeyDecoder::TParsed TKeyDecoder::ParseEscape(bool timedOut) {
  if (held_.size() == 1) return {!timedOut, 1, KeyInput(kbEsc)};
  const auto second = static_cast<std::uint8_t>(held_[1]);
  if (second == '[') return ParseCsi(timedOut);
  if (second == 'O') return ParseSs3(timedOut);
  const char letter = static_cast<char>(second);
  if (const std::uint16_t alt = second < 0x80 ? AltKeyForChar(letter) : std::uint16_t{kbNoKey}) {
    const bool upper = letter >= 'A' && letter <= 'Z';
    return {false, 2, KeyInput(alt, static_cast<std::uint8_t>(kbAltShift | (upper ? kbLeftShift : 0)))};
  }
  if (const auto alt = AltControlKey(second)) return {false, 2, KeyInput(*alt, kbAltShift)};
  // ESC ESC, or ESC before a byte that starts nothing with it: a plain Esc, the byte stays.
  return {false, 1, KeyInput(kbEsc)};
}

TKeyDecoder::TParsed TKeyDecoder::ParseCsi(bool timedOut) {
  // ESC [ with nothing after it in time: Esc, then '[' as typed.
  if (held_.size() == 2) return {!timedOut, 1, KeyInput(kbEsc)};
  if (held_[2] == 'M') return ParseX10Mouse(timedOut);
  if (held_[2] == '[') {  // Linux console F1-F5: ESC [ [ A .. ESC [ [ E
    if (held_.size() < 4) return {!timedOut, held_.size(), std::nullopt};
    const char final = held_[3];
    if (final >= 'A' && final <= 'E') return {false, 4, SpecialKey(FunctionKey(final - 'A'), 1)};
    return {false, 4, std::nullopt};
  }
  for (std::size_t i = 2; i < held_.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(held_[i]);
    if (byte >= 0x20 && byte <= 0x3F) continue;  // parameters and intermediates
    if (byte >= 0x40 && byte <= 0x7E) {
      return {false, i + 1, DecodeCsi(std::string_view(held_).substr(2, i - 2), static_cast<char>(byte))};
    }
    return {false, i, std::nullopt};  // broken off by a control byte: drop what came before it
  }
  if (held_.size() >= kMaxSequence) skippingRest_ = true;
  const bool giveUp = timedOut || skippingRest_;
  return {!giveUp, held_.size(), std::nullopt};
}

TKeyDecoder::TParsed TKeyDecoder::ParseSs3(bool timedOut) {
  const TInput altO = KeyInput(kbAltO, kbAltShift | kbLeftShift);
  if (held_.size() == 2) return {!timedOut, 2, altO};
  for (std::size_t i = 2; i < held_.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(held_[i]);
    if ((byte >= '0' && byte <= '9') || byte == ';') continue;
    if (byte >= 0x40 && byte <= 0x7E) {
      return {false, i + 1, DecodeSs3(std::string_view(held_).substr(2, i - 2), static_cast<char>(byte))};
    }
    if (i == 2) return {false, 2, altO};  // Alt-Shift-O followed by something else
    return {false, i, std::nullopt};
  }
  if (held_.size() >= kMaxSequence) skippingRest_ = true;
  const bool giveUp = timedOut || skippingRest_;
  return {!giveUp, held_.size(), std::nullopt};
}

TKeyDecoder::TParsed TKeyDecoder::ParseX10Mouse(bool timedOut) {
  // ESC [ M, then button, column and row, each plus 32 (the cells counted from 1).
  constexpr std::size_t kLength = 6;
  if (held_.size() < kLength) return {!timedOut, held_.size(), std::nullopt};
  auto value = [this](std::size_t i) { return static_cast<std::uint8_t>(held_[i]) - 32; };
  return {false, kLength, DecodeMouse(value(3), value(4) - 1, value(5) - 1, false, true)};
}

std::optional<TInput> TKeyDecoder::DecodeCsi(std::string_view params, char final) {
  const char marker = params.empty() ? '\0' : params[0];
  if (marker == '<' || marker == '=' || marker == '>' || marker == '?') {
    const auto numbers = ParseNumbers(params.substr(1));
    if (marker == '<' && (final == 'M' || final == 'm') && numbers && numbers->size() == 3) {
      return DecodeMouse((*numbers)[0], (*numbers)[1] - 1, (*numbers)[2] - 1, final == 'm', false);
    }
    return std::nullopt;
  }
  const auto numbers = ParseNumbers(params);
  if (!numbers) return std::nullopt;
  if (final == '~' && numbers->size() == 1 && (*numbers)[0] == kPasteStart) {
    pasting_ = true;
    return std::nullopt;
  }
  switch (final) {
    case '~':
    case '^':
    case '$':
    case '@': {
      const auto key = TildeKey((*numbers)[0]);
      if (!key) return std::nullopt;
      const int modifier = final == '^'           ? kModCtrl
                           : final == '$'         ? kModShift
                           : final == '@'         ? kModCtrlShift
                           : numbers->size() >= 2 ? (*numbers)[1]
                                                  : 1;
      return SpecialKey(*key, modifier);
    }
    case 'Z': {
      const int modifier = std::max(ModifierOf(*numbers), 1);
      return SpecialKey(TSpecial::Tab, ((modifier - 1) | 1) + 1);  // Shift is implied
    }
    default: break;
  }
  if (const auto key = LetterKey(final)) return SpecialKey(*key, ModifierOf(*numbers));
  if (const auto arrow = RxvtArrow(final)) return SpecialKey(*arrow, kModShift);
  return std::nullopt;
}

std::optional<TInput> TKeyDecoder::DecodeMouse(int code, int column, int row, bool release, bool x10) {
  TInput input;
  input.x = std::max(column, 0);
  input.y = std::max(row, 0);
  if (code & 4) input.shift |= kbLeftShift;
  if (code & 8) input.shift |= kbAltShift;
  if (code & 16) input.shift |= kbCtrlShift;
  if (code & 128) return std::nullopt;  // buttons beyond the third
  const int low = code & 3;
  if (code & 64) {
    if (low > 1 || release) return std::nullopt;  // sideways wheel
    input.kind = TInputKind::MouseWheel;
    input.wheel = low == 0 ? -1 : 1;
    input.buttons = mouseButtons_;
    return input;
  }
  static constexpr std::uint8_t kButtonOf[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
  const std::uint8_t button = kButtonOf[low];
  if (code & 32) {
    input.kind = TInputKind::MouseMove;
    input.buttons = static_cast<std::uint8_t>(mouseButtons_ | button);
    return input;
  }
  if (x10 && low == 3) {  // the old form says only that every button is up
    mouseButtons_ = 0;
    input.kind = TInputKind::MouseUp;
    return input;
  }
  if (button == 0) return std::nullopt;
  if (release) {
    mouseButtons_ = static_cast<std::uint8_t>(mouseButtons_ & ~button);
    input.kind = TInputKind::MouseUp;
  } else {
    mouseButtons_ |= button;
    input.kind = TInputKind::MouseDown;
  }
  input.buttons = mouseButtons_;
  return input;
}

}  // namespace platform
