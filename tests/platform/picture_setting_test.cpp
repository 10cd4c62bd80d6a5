/*
 * Checks how pictures are to be shown, given the user's choice and the terminal variables as plain
 * string arguments. One function turns those strings into a setting, a second combines the setting
 * with what the terminal answered to give an image protocol, and a third decides separately which
 * characters text pictures may use. The tests built on tables print the case name when a row
 * fails.
 */
#include "platform/picture_setting.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A null pointer stands for a variable that is not set, as getenv would report it, which the table
// keeps apart from one that is set but empty.
struct TCase {
  const char* name;
  const char *pictures, *tmux, *sty, *term;
  TPictureSetting expected;
};

// An explicit choice outranks the surroundings: "sixel" inside tmux gives Sixel, while no choice
// there gives Text. An empty tmux or sty value counts as not set, and an unknown word such as
// "pixels" falls back to Ask on xterm just as no choice does.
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
    {"quadrants chosen", "quadrants", nullptr, nullptr, "xterm", TPictureSetting::Text},
    {"sextants chosen", "sextants", nullptr, nullptr, "xterm-kitty", TPictureSetting::Text},
    {"braille chosen", "braille", nullptr, nullptr, "xterm", TPictureSetting::Text},
};

TEST(PictureSetting, FollowsTheEnvironment) {
  for (const TCase& c : kCases) EXPECT_EQ(PictureSetting(c.pictures, c.tmux, c.sty, c.term), c.expected) << c.name;
}

TEST(PictureSetting, TheProtocolChosenOrAnsweredKittyFirst) {
  TImageAnswers sixel, both;
  sixel.sixel = true;
  both.sixel = both.kitty = true;
  // A default-made TImageAnswers must have both flags false; the sixel value above relies on this
  // too, since its kitty flag is not set here.
  const TImageAnswers none;
  EXPECT_EQ(ImageProtocol(TPictureSetting::Ask, sixel), TImageProtocol::Sixel);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Ask, both), TImageProtocol::Kitty);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Ask, none), TImageProtocol::None);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Text, both), TImageProtocol::None);
  // A setting that names a protocol holds whatever the terminal answered, even nothing or only the
  // other protocol.
  EXPECT_EQ(ImageProtocol(TPictureSetting::Sixel, none), TImageProtocol::Sixel);
  EXPECT_EQ(ImageProtocol(TPictureSetting::Kitty, sixel), TImageProtocol::Kitty);
}

TEST(PictureSetting, TextPicturesAreSextantsOnlyWhereTheTerminalIsKnownToDrawThem) {
  struct TTextCase {
    const char* name;
    const char *pictures, *tmux, *term, *termProgram;
    TTextPictures expected;
  };
  // The first expected flag is for sextants, the second for braille. Being inside tmux overrides a
  // terminal type that would allow sextants, but a choice by name overrides tmux in turn.
  const TTextCase cases[] = {
      {"xterm", nullptr, nullptr, "xterm-256color", nullptr, {false, false}},
      {"kitty", nullptr, nullptr, "xterm-kitty", nullptr, {true, false}},
      {"foot", nullptr, nullptr, "foot-extra", nullptr, {true, false}},
      {"WezTerm", nullptr, nullptr, "xterm-256color", "WezTerm", {true, false}},
      {"kitty inside tmux", nullptr, "/tmp/tmux-0/default,1,0", "xterm-kitty", "tmux", {false, false}},
      {"a screen terminal type", nullptr, nullptr, "screen-256color", "WezTerm", {false, false}},
      {"the Linux console", nullptr, nullptr, "linux", nullptr, {false, false}},
      {"sextants chosen", "sextants", "/tmp/tmux", "screen", nullptr, {true, false}},
      {"quadrants chosen", "quadrants", nullptr, "xterm-kitty", nullptr, {false, false}},
      {"braille chosen", "braille", nullptr, "xterm", nullptr, {false, true}},
      {"images chosen", "kitty", nullptr, "xterm-kitty", nullptr, {true, false}},
  };
  for (const TTextCase& c : cases)
    EXPECT_EQ(TextPictures(c.pictures, c.tmux, nullptr, c.term, c.termProgram), c.expected) << c.name;
}

}  // namespace
}  // namespace platform
