/*
 * Checks the choice between text and pictures in its two steps. PictureSetting first turns four
 * environment values into a setting, row by row through a table. ImageProtocol then weighs that
 * setting against what the terminal answered and names the protocol to draw with. The values are
 * passed in as arguments, so the tests need not touch the process's own environment.
 */
#include "platform/picture_setting.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The four strings stand in the order of PictureSetting's parameters; nullptr means the variable
// is not set.
struct TCase {
  const char* name;
  const char *pictures, *tmux, *sty, *term;
  TPictureSetting expected;
};

const TCase kCases[] = {
    {"nothing set", nullptr, nullptr, nullptr, "xterm-256color", TPictureSetting::Ask},
    {"inside tmux", nullptr, "/tmp/tmux-0/default,1,0", nullptr, "xterm", TPictureSetting::Text},
    {"inside screen", nullptr, nullptr, "123.pts-0", "xterm", TPictureSetting::Text},
    {"a screen terminal type", nullptr, nullptr, nullptr, "screen-256color", TPictureSetting::Text},
    {"a tmux terminal type", nullptr, nullptr, nullptr, "tmux-256color", TPictureSetting::Text},
    {"the Linux console", nullptr, nullptr, nullptr, "linux", TPictureSetting::Text},
    {"no terminal type", nullptr, nullptr, nullptr, nullptr, TPictureSetting::Ask},
    {"empty multiplexer variables", nullptr, "", "", "xterm", TPictureSetting::Ask},
    {"text chosen", "text", nullptr, nullptr, "xterm", TPictureSetting::Text},
    {"sixel chosen, even inside tmux", "sixel", "/tmp/tmux", nullptr, "screen", TPictureSetting::Sixel},
    {"kitty chosen", "kitty", nullptr, nullptr, "xterm", TPictureSetting::Kitty},
    {"an unknown choice asks", "pixels", nullptr, nullptr, "xterm", TPictureSetting::Ask},
};

TEST(PictureSetting, FollowsTheEnvironment) {
  for (const TCase& c : kCases) EXPECT_EQ(PictureSetting(c.pictures, c.tmux, c.sty, c.term), c.expected) << c.name;
}

// Only Ask goes by the answers, and Kitty wins when both protocols are there. A chosen protocol
// holds even if the terminal did not answer for it, and Text gives None even if it answered for
// both.
TEST(PictureSetting, TheProtocolChosenOrAnsweredKittyFirst) {
  TImageAnswers sixel, both;
  sixel.sixel = true;
  both.sixel = both.kitty = true;
  const TImageAnswers none;
  EXPECT_EQ(ImageProtocol(TPictureSetting::Ask, sixel), TImageProtocol::Sixel);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Ask, both), TImageProtocol::Kitty);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Ask, none), TImageProtocol::None);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Text, both), TImageProtocol::None);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Sixel, none), TImageProtocol::Sixel);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Kitty, sixel), TImageProtocol::Kitty);
}

}  // namespace
}  // namespace platform
