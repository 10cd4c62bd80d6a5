/*
 * Checks the Base64 encoder and the clipboard escape sequence that carries a text in that
 * encoding.
 */
#include "platform/clipboard_sequence.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ClipboardSequenceTest, Base64PadsEachLengthOfTheLastGroup) {
  // The last text has its length given because it holds a zero byte.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\x00\xfe", 3), "/wD+"},
  };
  for (const auto& [bytes, encoded] : cases) EXPECT_EQ(Base64(bytes), encoded) << bytes;
}

TEST(ClipboardSequenceTest, CarriesTheTextEncodedSoItsControlsNeverReachTheTerminal) {
  EXPECT_EQ(ClipboardSequence("1. e4 *\n"), "\x1b]52;c;MS4gZTQgKgo=\a");
  const std::string sequence = ClipboardSequence("\x1b]0;title\a\x1b[2J");
  // The search skips the sequence's own escape at 0; the first bell found must be the closing one.
  EXPECT_EQ(sequence.find('\x1b', 1), std::string::npos);
  EXPECT_EQ(sequence.find('\a'), sequence.size() - 1);
}

}  // namespace
}  // namespace platform
