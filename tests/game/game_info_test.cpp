/*
 * Checks that the game and format records lie byte for byte at fixed offsets and survive being
 * read and written. Written lets a record fill a buffer of its own kSize, and ExpectPlaces
 * compares slices of that buffer with bytes that Text and Real build. Both layout tests then go
 * the other way, feeding bytes to Read and writing them out again. One more test settles which
 * bytes count when two records are compared.
 */
#include "game/game_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A field's stored bytes and where they lie in the record.
struct TPlace {
  std::size_t offset;
  Bytes bytes;
  const char* field;
};

// The length byte and the characters. Sized once: growing a one-byte vector by an insert makes
// GCC 12 see a copy out of bounds that cannot happen.
Bytes Text(const std::string& text) {
  Bytes bytes(text.size() + 1);
  // The cast keeps only the low eight bits, so a text must stay under 256 characters. "Irr"
  // becomes 3, 'I', 'r', 'r'.
  bytes[0] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + 1);
  return bytes;
}

// The expected bytes come from the same conversion that fills the format record, so a match shows
// where a real lies, not that its encoding is right.
Bytes Real(double value) {
  const TReal48 real = DoubleToReal48(value);
  return {real.begin(), real.end()};
}

template <class Info>
Bytes Written(const Info& info) {
  // Write gets a bare pointer and no length, so the buffer must have the full kSize before the
  // call.
  Bytes bytes(Info::kSize);
  info.Write(bytes.data());
  return bytes;
}

void ExpectPlaces(const Bytes& written, const std::vector<TPlace>& places) {
  for (const TPlace& place : places) {
    SCOPED_TRACE(place.field);
    // Must come before the slice: a place past the end would otherwise form iterators outside the
    // buffer. A failure leaves this helper only, and the calling test goes on.
    ASSERT_LE(place.offset + place.bytes.size(), written.size());
    EXPECT_EQ(Bytes(written.begin() + static_cast<std::ptrdiff_t>(place.offset),
                    written.begin() + static_cast<std::ptrdiff_t>(place.offset + place.bytes.size())),
              place.bytes);
  }
}

TEST(GameInfo, EveryFieldLiesAtItsOffsetAndEveryByteReadsBack) {
  TGameInfo info;
  info.White = "Whitfield, Ann";
  info.Black = "Blackwood, Ben";
  info.WhiteRating = "2105";
  info.BlackRating = "1980";
  info.Opening = "Irr";
  info.Tournament = "Club Championship";
  info.RoundNum = "3";
  info.TournDate = "03/15/94";
  info.TournDateRest = {1, 2, 3, 4, 5, 6, 7};
  ExpectPlaces(Written(info), {
                                  {0, Text("Whitfield, Ann"), "White"},
                                  {31, Text("Blackwood, Ben"), "Black"},
                                  {62, Text("2105"), "WhiteRating"},
                                  {73, Text("1980"), "BlackRating"},
                                  {84, Text("Irr"), "Opening"},
                                  {135, Text("Club Championship"), "Tournament"},
                                  {186, Text("3"), "RoundNum"},
                                  {192, Text("03/15/94"), "TournDate"},
                                  {201, {1, 2, 3, 4, 5, 6, 7}, "TournDateRest"},
                              });

  // Any bytes at all, the ones after a text's length too, come out as they went in.
  Bytes any(TGameInfo::kSize);
  // 37 is odd, so the pattern repeats only after 256 bytes and a dropped or shifted byte shows.
  // Length bytes get odd values too: the one at offset 31 becomes 134, though the next text starts
  // 31 bytes later, and it must still come back unchanged.
  for (std::size_t i = 0; i < any.size(); ++i) any[i] = static_cast<std::uint8_t>(i * 37 + 11);
  TGameInfo read;
  read.Read(any.data());
  EXPECT_EQ(Written(read), any);
}

TEST(GameInfo, RecordsAreEqualWhenTheirTextsAndTheKeptDateBytesAre) {
  TGameInfo base;
  base.White = "Smithson";
  base.White = "Smith";  // "on" stays behind the length
  struct TCase {
    void (*change)(TGameInfo&);
    bool equal;
    const char* what;
  };
  // Index 6 lies beyond the five letters of "Smith", so changing it must not matter. The base
  // never sets RoundNum or TournDateRest, so giving either a value must make the records differ.
  const TCase cases[] = {
      {[](TGameInfo& info) { info.White.bytes[6] = 'X'; }, true, "a byte after a text's length"},
      {[](TGameInfo& info) { info.White = "Smyth"; }, false, "the White text"},
      {[](TGameInfo& info) { info.RoundNum = "3"; }, false, "the last text"},
      {[](TGameInfo& info) { info.TournDateRest[6] = 1; }, false, "a byte kept after the date"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one change from hiding the effect of the next.
    TGameInfo changed = base;
    c.change(changed);
    EXPECT_EQ(changed == base, c.equal);
  }
}

TEST(FormatInfo, EveryFieldLiesAtItsOffsetAndReadsBack) {
  TFormatInfo format;
  format.PlyPerDiagram = DoubleToReal48(2);
  format.StartAtPly = DoubleToReal48(3);
  format.EndAtPly = DoubleToReal48(120);
  format.NotationType = ntDescriptive;
  format.UserNotes = false;
  format.InvertDiagrams = true;
  const Bytes written = Written(format);
  ExpectPlaces(written, {
                            {0, Real(2), "PlyPerDiagram"},
                            {6, Real(3), "StartAtPly"},
                            {12, Real(120), "EndAtPly"},
                            {18, {2, 0}, "NotationType"},
                            {20, {0}, "UserNotes"},
                            {21, {1}, "InvertDiagrams"},
                        });
  TFormatInfo read;
  read.Read(written.data());
  EXPECT_EQ(Written(read), written);
}

}  // namespace
