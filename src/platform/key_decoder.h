// Turns the bytes a terminal sends into DOS key codes, mouse events and pastes. Pure: it does no
// I/O and keeps no clock; the caller feeds it bytes and tells it how long the input stayed quiet.
// A bracketed paste (ESC [ 200 ~ text ESC [ 201 ~) becomes one Paste input, never keys.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace platform {

class TKeyDecoder {
 public:
  // How long an incomplete sequence (a lone Esc above all) waits for its next byte.
  static constexpr int kSequenceTimeoutMs = 50;
  // How long a paste waits for more of its text before it ends with what came.
  static constexpr int kPasteTimeoutMs = 1000;
  // Characters a paste keeps at most; the rest is dropped.
  static constexpr std::size_t kMaxPaste = 1024;

  // utf8: the terminal sends UTF-8; otherwise bytes 0x80-0xFF are Latin-1 characters.
  explicit TKeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  void Feed(std::uint8_t byte);
  void Feed(std::string_view bytes);
  // The input stayed quiet for elapsedMs since the last byte or the last call.
  void Elapse(int elapsedMs);
  // Ends any incomplete sequence now, as if its time had run out.
  void Flush();

  // Milliseconds until held bytes (or an unfinished paste) are resolved by time-out, or -1 when
  // nothing is held.
  int MsUntilTimeout() const;

  std::optional<TInput> Next();

 private:
  struct TParsed;
  void Decode(bool timedOut);
  // Takes held bytes into the paste; true when the paste ended.
  bool TakePaste(bool timedOut);
  void EndPaste();
  int TimeoutMs() const { return pasting_ ? kPasteTimeoutMs : kSequenceTimeoutMs; }
  TParsed ParseOne(bool timedOut);
  TParsed ParseEscape(bool timedOut);
  TParsed ParseCsi(bool timedOut);
  TParsed ParseSs3(bool timedOut);
  TParsed ParseX10Mouse(bool timedOut);
  TParsed ParseChar(bool timedOut) const;
  std::optional<TInput> DecodeCsi(std::string_view params, char final);
  std::optional<TInput> DecodeMouse(int code, int column, int row, bool release, bool x10);

  bool utf8_;
  std::string held_;  // bytes of a sequence not complete yet
  int quietMs_ = 0;
  bool skippingRest_ = false;  // dropping the rest of an overlong sequence
  std::uint8_t mouseButtons_ = 0;
  bool pasting_ = false;  // between the start and the end of a bracketed paste
  std::string pasted_;    // the paste's bytes so far, as the terminal sent them
  std::deque<TInput> ready_;
};

}  // namespace platform
