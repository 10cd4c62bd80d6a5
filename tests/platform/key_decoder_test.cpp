/*
 * Runs the bytes a terminal sends through the decoder and compares the keys, mouse events and
 * pastes that come out. Bytes go in by Feed, the passing of time by Elapse, and Next hands out
 * finished inputs until there are none. Every row of the table is decoded twice, once in one piece
 * and once split at each possible place with a short pause, so a new row needs no test of its own.
 * The tests after the table cover what hangs on time-outs, on length limits or on input that is
 * not UTF-8.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "test_inputs.h"

namespace platform {
namespace {

// Shift is reported as the left Shift key, since the bytes do not tell the two apart.
constexpr std::uint8_t kShiftBit = kbLeftShift, kCtrl = kbCtrlShift, kAlt = kbAltShift;

// Takes the inputs out of the decoder, so a second call returns just what has been finished since
// the first.
TInputs Drain(TKeyDecoder& decoder) {
  TInputs inputs;
  while (const auto input = decoder.Next()) inputs.push_back(*input);
  return inputs;
}

// Feeds the bytes, then lets the input stay quiet long enough to end any sequence.
TInputs Decode(const std::string& bytes, bool utf8 = true) {
  TKeyDecoder decoder(utf8);
  decoder.Feed(bytes);
  // Without this quiet time a trailing Esc would stay in the decoder, as it could still be the
  // start of a sequence.
  decoder.Elapse(TKeyDecoder::kSequenceTimeoutMs);
  return Drain(decoder);
}

struct TCase {
  const char* name;
  // Some literals below are split after \x1b or another hex escape, because a following digit or a
  // letter up to f would be read as part of the number.
  std::string bytes;
  // A key code has the scan code in its high byte and the character in its low byte: 0x1E61 is
  // scan code 1E with 61, the letter a. Characters beyond ASCII have no scan code, so an accented
  // e is 0x0082, its CP437 code. An empty list means that the bytes are swallowed.
  TInputs expected;
};

// The modifier number in a sequence is 1 plus Shift 1, Alt 2 and Ctrl 4, so 5 is Ctrl and 6 is
// Ctrl with Shift. SGR mouse reports add 4 for Shift, 8 for Alt and 16 for Ctrl to the button, so
// 28 is the left button with all three; 32 marks motion and 64 the wheel. Their positions count
// from 1 and the inputs from 0, so 5;3 becomes 4, 2. A release reports the buttons still held, as
// the row with two buttons shows.
const TCase kCases[] = {
    {"lower letter", "a", {Key(0x1E61)}},
    {"upper letter", "A", {Key(0x1E41)}},
    {"digit", "1", {Key(0x0231)}},
    {"space", " ", {Key(kbSpace)}},
    {"punctuation", "?", {Key(0x353F)}},
    {"enter", "\r", {Key(kbEnter)}},
    {"tab", "\t", {Key(kbTab)}},
    {"shift tab", "\x1b[Z", {Key(kbShiftTab, kShiftBit)}},
    {"backspace del", "\x7f", {Key(kbBack)}},
    {"backspace bs", "\x08", {Key(kbBack)}},
    {"ctrl a", "\x01", {Key(kbCtrlA, kCtrl)}},
    {"ctrl y", "\x19", {Key(kbCtrlY, kCtrl)}},
    {"ctrl z", "\x1a", {Key(kbCtrlZ, kCtrl)}},
    {"lone esc", "\x1b", {Key(kbEsc)}},
    {"esc esc", "\x1b\x1b", {Key(kbEsc), Key(kbEsc)}},
    {"alt x", "\x1bx", {Key(kbAltX, kAlt)}},
    {"alt shift x", "\x1bX", {Key(kbAltX, kAlt | kShiftBit)}},
    {"alt 1",
     "\x1b"
     "1",
     {Key(kbAlt1, kAlt)}},
    {"alt 9",
     "\x1b"
     "9",
     {Key(kbAlt9, kAlt)}},
    {"alt 0",
     "\x1b"
     "0",
     {Key(kbAlt0, kAlt)}},
    {"alt backspace", "\x1b\x7f", {Key(kbAltBack, kAlt)}},
    {"esc then comma", "\x1b,", {Key(kbEsc), Key(0x332C)}},
    {"f1 ss3", "\x1bOP", {Key(kbF1)}},
    {"f4 ss3", "\x1bOS", {Key(kbF4)}},
    {"f1 tilde", "\x1b[11~", {Key(kbF1)}},
    {"f1 csi letter", "\x1b[1P", {Key(kbF1)}},
    {"f1 linux", "\x1b[[A", {Key(kbF1)}},
    {"f5 linux", "\x1b[[E", {Key(kbF5)}},
    {"f5", "\x1b[15~", {Key(kbF5)}},
    {"f6", "\x1b[17~", {Key(kbF6)}},
    {"f10", "\x1b[21~", {Key(kbF10)}},
    {"f12", "\x1b[24~", {Key(kbF12)}},
    {"shift f1", "\x1b[1;2P", {Key(kbShiftF1, kShiftBit)}},
    {"shift f1 ss3 modifier", "\x1bO2P", {Key(kbShiftF1, kShiftBit)}},
    {"ctrl f5", "\x1b[15;5~", {Key(kbCtrlF5, kCtrl)}},
    {"alt f10", "\x1b[21;3~", {Key(kbAltF10, kAlt)}},
    {"ctrl shift f2 takes ctrl", "\x1b[1;6Q", {Key(kbCtrlF2, kCtrl | kShiftBit)}},
    {"up csi", "\x1b[A", {Key(kbUp)}},
    {"up ss3", "\x1bOA", {Key(kbUp)}},
    {"down", "\x1b[B", {Key(kbDown)}},
    {"right", "\x1b[C", {Key(kbRight)}},
    {"left ss3", "\x1bOD", {Key(kbLeft)}},
    {"shift up", "\x1b[1;2A", {Key(kbUp, kShiftBit)}},
    {"ctrl left", "\x1b[1;5D", {Key(kbCtrlLeft, kCtrl)}},
    {"ctrl right", "\x1b[1;5C", {Key(kbCtrlRight, kCtrl)}},
    {"ctrl left old form", "\x1b[5D", {Key(kbCtrlLeft, kCtrl)}},
    {"ctrl left rxvt", "\x1bOd", {Key(kbCtrlLeft, kCtrl)}},
    {"home csi", "\x1b[H", {Key(kbHome)}},
    {"end csi", "\x1b[F", {Key(kbEnd)}},
    {"home ss3", "\x1bOH", {Key(kbHome)}},
    {"end ss3", "\x1bOF", {Key(kbEnd)}},
    {"home 1~", "\x1b[1~", {Key(kbHome)}},
    {"end 4~", "\x1b[4~", {Key(kbEnd)}},
    {"home 7~", "\x1b[7~", {Key(kbHome)}},
    {"end 8~", "\x1b[8~", {Key(kbEnd)}},
    {"ins", "\x1b[2~", {Key(kbIns)}},
    {"del", "\x1b[3~", {Key(kbDel)}},
    {"pgup", "\x1b[5~", {Key(kbPgUp)}},
    {"pgdn", "\x1b[6~", {Key(kbPgDn)}},
    {"ctrl ins", "\x1b[2;5~", {Key(kbCtrlIns, kCtrl)}},
    {"shift ins", "\x1b[2;2~", {Key(kbShiftIns, kShiftBit)}},
    {"ctrl ins rxvt", "\x1b[2^", {Key(kbCtrlIns, kCtrl)}},
    {"shift del", "\x1b[3;2~", {Key(kbShiftDel, kShiftBit)}},
    {"ctrl del", "\x1b[3;5~", {Key(kbCtrlDel, kCtrl)}},
    {"ctrl home", "\x1b[1;5H", {Key(kbCtrlHome, kCtrl)}},
    {"ctrl end", "\x1b[1;5F", {Key(kbCtrlEnd, kCtrl)}},
    {"ctrl pgup", "\x1b[5;5~", {Key(kbCtrlPgUp, kCtrl)}},
    {"ctrl pgdn", "\x1b[6;5~", {Key(kbCtrlPgDn, kCtrl)}},
    {"keypad enter", "\x1bOM", {Key(kbEnter)}},
    {"utf8 e acute", "\xc3\xa9", {Key(0x0082)}},
    {"utf8 one half", "\xc2\xbd", {Key(0x00AB)}},
    {"utf8 box corner", "\xe2\x95\x94", {Key(0x00C9)}},
    {"utf8 with no code refused", "\xe2\x82\xac", {}},
    {"utf8 smiley is not a control", "\xe2\x98\xba", {}},
    {"utf8 broken by ascii",
     "\xc3"
     "a",
     {Key(0x1E61)}},
    {"utf8 overlong refused", "\xc0\xaf", {}},
    {"stray continuation",
     "\x80"
     "b",
     {Key(0x3062)}},
    {"unknown csi swallowed", "\x1b[99;99;99q", {}},
    {"device reply swallowed", "\x1b[?1;2c", {}},
    {"unknown tilde swallowed", "\x1b[99~x", {Key(0x2D78)}},
    {"csi broken by control", "\x1b[1;\rz", {Key(kbEnter), Key(0x2C7A)}},
    {"esc bracket times out", "\x1b[", {Key(kbEsc), Key(0x1A5B)}},
    {"esc O times out", "\x1bO", {Key(kbAltO, kAlt | kShiftBit)}},
    {"sgr left press", "\x1b[<0;5;3M", {Mouse(TInputKind::MouseDown, 4, 2, mbLeftButton)}},
    {"sgr right press", "\x1b[<2;1;1M", {Mouse(TInputKind::MouseDown, 0, 0, mbRightButton)}},
    {"sgr middle press", "\x1b[<1;1;1M", {Mouse(TInputKind::MouseDown, 0, 0, mbMiddleButton)}},
    {"sgr shift ctrl alt",
     "\x1b[<28;2;2M",
     {Mouse(TInputKind::MouseDown, 1, 1, mbLeftButton, kShiftBit | kCtrl | kAlt)}},
    {"sgr click and drag",
     "\x1b[<0;1;1M\x1b[<32;2;1M\x1b[<32;3;2M\x1b[<0;3;2m",
     {Mouse(TInputKind::MouseDown, 0, 0, mbLeftButton), Mouse(TInputKind::MouseMove, 1, 0, mbLeftButton),
      Mouse(TInputKind::MouseMove, 2, 1, mbLeftButton), Mouse(TInputKind::MouseUp, 2, 1, 0)}},
    {"sgr two buttons",
     "\x1b[<0;1;1M\x1b[<2;1;1M\x1b[<0;1;1m",
     {Mouse(TInputKind::MouseDown, 0, 0, mbLeftButton),
      Mouse(TInputKind::MouseDown, 0, 0, mbLeftButton | mbRightButton),
      Mouse(TInputKind::MouseUp, 0, 0, mbRightButton)}},
    {"sgr motion without button", "\x1b[<35;3;4M", {Mouse(TInputKind::MouseMove, 2, 3, 0)}},
    {"sgr wheel up", "\x1b[<64;10;12M", {Wheel(9, 11, -1)}},
    {"sgr wheel down", "\x1b[<65;10;12M", {Wheel(9, 11, 1)}},
    {"sgr sideways wheel swallowed", "\x1b[<66;10;12M", {}},
    {"sgr large coordinates", "\x1b[<0;300;100M", {Mouse(TInputKind::MouseDown, 299, 99, mbLeftButton)}},
    {"x10 press and release",
     "\x1b[M !!\x1b[M#\"#",
     {Mouse(TInputKind::MouseDown, 0, 0, mbLeftButton), Mouse(TInputKind::MouseUp, 1, 2, 0)}},
    {"x10 cut short", "\x1b[M !", {}},
    {"paste", "\x1b[200~Nf3 e4\x1b[201~", {Paste("Nf3 e4")}},
    {"paste then keys", "\x1b[200~a\x1b[201~b\r", {Paste("a"), Key(0x3062), Key(kbEnter)}},
    {"paste holds no keys", "\x1b[200~\x1bx\t\x1b[A\x03\x1b[201~", {Paste("x [A")}},
    {"paste lines joined", "\x1b[200~one\r\ntwo\nthree\rfour\r\n\x1b[201~", {Paste("one two three four")}},
    {"paste utf8", "\x1b[200~caf\xc3\xa9 \xe2\x82\xac!\x1b[201~", {Paste("caf\x82 !")}},
    {"paste with an end cut short", "\x1b[200~a\x1b[20x\x1b[201~", {Paste("a[20x")}},
    {"empty paste", "\x1b[200~\x1b[201~", {}},
    {"paste end alone swallowed", "\x1b[201~z", {Key(0x2C7A)}},
};

class KeyDecoderTable : public testing::TestWithParam<TCase> {};

TEST_P(KeyDecoderTable, DecodesWhole) { EXPECT_EQ(Decode(GetParam().bytes), GetParam().expected); }

// A sequence split anywhere by a pause shorter than the time-out decodes the same.
TEST_P(KeyDecoderTable, DecodesSplitByShortPause) {
  const std::string& bytes = GetParam().bytes;
  // Both parts have at least one byte, so rows of a single byte pass through without a check. The
  // cut also falls inside UTF-8 characters, mouse reports and paste markers.
  for (std::size_t split = 1; split < bytes.size(); ++split) {
    TKeyDecoder decoder;
    decoder.Feed(bytes.substr(0, split));
    // One millisecond short of the time-out: the first part must still be waiting when the second
    // arrives.
    decoder.Elapse(TKeyDecoder::kSequenceTimeoutMs - 1);
    decoder.Feed(bytes.substr(split));
    decoder.Elapse(TKeyDecoder::kSequenceTimeoutMs);
    EXPECT_EQ(Drain(decoder), GetParam().expected) << "split after byte " << split;
  }
}

std::string CaseName(const testing::TestParamInfo<TCase>& param) {
  std::string name;
  // Test names may hold only letters, digits and underscores, so "home 1~" becomes home_1_. Row
  // names that differ just in punctuation would become equal, and gtest does not accept a name
  // twice.
  for (const char ch : std::string(param.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Bytes, KeyDecoderTable, testing::ValuesIn(kCases), CaseName);

TEST(KeyDecoder, LoneEscWaitsForTheTimeOut) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.MsUntilTimeout(), TKeyDecoder::kSequenceTimeoutMs);
  // The waits of 30 and 20 ms are written out, so this test needs a time-out above 30 and of at
  // most 50 ms.
  decoder.Elapse(30);
  EXPECT_FALSE(decoder.Next());
  EXPECT_EQ(decoder.MsUntilTimeout(), TKeyDecoder::kSequenceTimeoutMs - 30);
  decoder.Elapse(20);
  EXPECT_EQ(Drain(decoder), TInputs{Key(kbEsc)});
  // -1 means that nothing is waiting for a time-out.
  EXPECT_EQ(decoder.MsUntilTimeout(), -1);
}

TEST(KeyDecoder, EscThenLetterAfterTheTimeOutIsNotAlt) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b");
  decoder.Elapse(TKeyDecoder::kSequenceTimeoutMs);
  // The same two bytes without the pause are Alt+X; here the Esc was already finished when the
  // letter came.
  decoder.Feed("x");
  EXPECT_EQ(Drain(decoder), (TInputs{Key(kbEsc), Key(0x2D78)}));
}

TEST(KeyDecoder, EscBeforeAnotherSequenceEndsAtOnce) {
  TKeyDecoder decoder;
  // No time passes in this test: the second escape starts a sequence of its own, which settles the
  // first as a plain Esc.
  decoder.Feed("\x1b\x1b[A");
  EXPECT_EQ(Drain(decoder), (TInputs{Key(kbEsc), Key(kbUp)}));
  EXPECT_EQ(decoder.MsUntilTimeout(), -1);
}

TEST(KeyDecoder, EndlessSequenceIsDroppedNotHeld) {
  TKeyDecoder decoder;
  // A sequence that grows too long is swallowed up to its final ~. If it were merely given up at
  // the limit, the remaining digits would come out as typed keys before the a.
  decoder.Feed("\x1b[" + std::string(200, '1') + "~a");
  EXPECT_EQ(Drain(decoder), TInputs{Key(0x1E61)});
}

TEST(KeyDecoder, APasteWithoutItsEndEndsAfterThePasteTimeOut) {
  TKeyDecoder decoder;
  // The last two bytes could be the start of the end marker, so they are held back. When the paste
  // ends without it they count as text, and the escape is dropped like other control characters in
  // a paste, which leaves abc[.
  decoder.Feed("\x1b[200~abc\x1b[");
  decoder.Elapse(TKeyDecoder::kSequenceTimeoutMs);
  EXPECT_EQ(Drain(decoder), TInputs{}) << "a paste waits longer than a key sequence";
  // The time already waited counts towards the paste's own, longer limit.
  EXPECT_EQ(decoder.MsUntilTimeout(), TKeyDecoder::kPasteTimeoutMs - TKeyDecoder::kSequenceTimeoutMs);
  decoder.Elapse(TKeyDecoder::kPasteTimeoutMs);
  EXPECT_EQ(Drain(decoder), TInputs{Paste("abc[")});
  EXPECT_EQ(decoder.MsUntilTimeout(), -1);
  decoder.Feed("x");
  EXPECT_EQ(Drain(decoder), TInputs{Key(0x2D78)}) << "keys again after the paste";
}

TEST(KeyDecoder, ALongPasteIsCutAndLatin1PastesWithoutUtf8) {
  // What goes beyond kMaxPaste is dropped, but the decoder still looks for the end marker, so the
  // a after it is a key again and the extra q's are not typed.
  EXPECT_EQ(Decode("\x1b[200~" + std::string(5000, 'q') + "\x1b[201~a"),
            (TInputs{Paste(std::string(TKeyDecoder::kMaxPaste, 'q')), Key(0x1E61)}));
  // Without UTF-8 the single byte E9 is a whole character, which CP437 has at 82.
  EXPECT_EQ(Decode("\x1b[200~\xe9\x1b[201~", false), TInputs{Paste("\x82")});
}

TEST(KeyDecoder, Latin1WithoutUtf8) {
  // With UTF-8 on, this byte would be the start of a longer character and give no key by itself.
  EXPECT_EQ(Decode("\xe9", false), TInputs{Key(0x0082)});
  EXPECT_EQ(Decode("\xa4", false), TInputs{});  // the currency sign has no code
}

}  // namespace
}  // namespace platform
