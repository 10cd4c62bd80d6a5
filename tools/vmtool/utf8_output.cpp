/*
 * Gathers CP437 text in pending_ and passes it to the target buffer as UTF-8 once a line ends or a
 * flush comes. No put area is set, so single characters arrive through overflow and blocks through
 * xsputn.
 */
#include "utf8_output.h"

#include <cstdint>

#include "util/system_names.h"

std::string Utf8Text(std::string_view cp437) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    // Control characters split the text: for "ab\tc", "ab" is converted, the tab copied, and "c"
    // converted after the loop.
    if (static_cast<std::uint8_t>(cp437[i]) >= 0x20) continue;
    out += NameToSystem(cp437.substr(start, i - start));
    out += cp437[i];
    start = i + 1;
  }
  return out + NameToSystem(cp437.substr(start));
}

// Sends out an unfinished last line, so the target must outlive this object.
TUtf8Output::~TUtf8Output() { sync(); }

TUtf8Output::int_type TUtf8Output::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(ch) : ch;
  pending_ += traits_type::to_char_type(ch);
  // Stand-ins never hold a line end, so whole lines convert exactly.
  if (traits_type::to_char_type(ch) == '\n' && !WritePending(pending_.size())) return traits_type::eof();
  return ch;
}

std::streamsize TUtf8Output::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  // With "a\nbc", "a\n" is written and "bc" stays pending.
  const std::size_t lastLineEnd = pending_.rfind('\n');
  if (lastLineEnd != std::string::npos && !WritePending(lastLineEnd + 1)) return 0;
  return count;
}

int TUtf8Output::sync() {
  if (!WritePending(pending_.size())) return -1;
  return target_->pubsync();
}

bool TUtf8Output::WritePending(std::size_t count) {
  const std::string text = Utf8Text(std::string_view(pending_).substr(0, count));
  pending_.erase(0, count);
  return target_->sputn(text.data(), static_cast<std::streamsize>(text.size())) ==
         static_cast<std::streamsize>(text.size());
}
