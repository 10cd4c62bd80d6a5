/*
 * Checks the byte encodings in both directions: 16-bit values low byte first, length-prefixed
 * strings in a field of fixed capacity, and the writer and reader that chain such items in one
 * buffer. Expected bytes are spelled out as literals, so an error shared by a write and its
 * matching read cannot cancel out. The stream tests read a record back in the order it was
 * written, then cut a buffer short at each length.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "util/byte_order.h"
#include "util/byte_stream.h"
#include "util/pstring.h"

namespace {

using namespace std::string_literals;

// Takes the length from the caller because the buffers hold zero bytes, at which a C string would
// end.
std::string AsText(const std::uint8_t* bytes, std::size_t n) { return {reinterpret_cast<const char*>(bytes), n}; }

TEST(ByteOrder, SixteenBitValuesGoLowByteFirst) {
  // The s suffix keeps the embedded zeros; without it "\x00\x00" would become an empty string.
  const std::pair<std::uint16_t, std::string> cases[] = {
      {0, "\x00\x00"s},      {1, "\x01\x00"s},      {300, "\x2C\x01"s},
      {0x1234, "\x34\x12"s}, {0xFF00, "\x00\xFF"s}, {0xFFFF, "\xFF\xFF"s},
  };
  for (const auto& [value, bytes] : cases) {
    std::uint8_t written[2] = {};
    WriteLe16(written, value);
    EXPECT_EQ(AsText(written, 2), bytes) << value;
    EXPECT_EQ(Le16Bytes(value), bytes) << value;
    EXPECT_EQ(ReadLe16(written), value) << value;
    // The signed read takes the same two bytes as two's complement: 0xFFFF comes back as -1,
    // 0xFF00 as -256.
    EXPECT_EQ(ReadInt16(written), static_cast<std::int16_t>(value)) << value;
  }
  std::uint8_t written[2] = {};
  WriteInt16(written, -2);
  EXPECT_EQ(AsText(written, 2), "\xFE\xFF"s);
  WriteInt16(written, -32768);
  EXPECT_EQ(ReadInt16(written), -32768);
}

struct PStringCase {
  std::size_t capacity;
  std::string text;
  std::string stored;  // the capacity + 1 bytes written
};

TEST(PStringBytes, LengthCharactersThenZerosCutToTheCapacity) {
  const PStringCase cases[] = {
      {4, "", "\x00\x00\x00\x00\x00"s},
      {4, "ab",
       "\x02"
       "ab\x00\x00"s},
      {4, "abcd",
       "\x04"
       "abcd"s},
      {4, "abcdef",
       "\x04"
       "abcd"s},
      {1, "M\x81ller", "\x01M"s},
  };
  for (const auto& c : cases) {
    // The fill is not zero, so zeros found after a short text must have been written by the call.
    std::vector<std::uint8_t> bytes(c.capacity + 2, 0xAA);  // one guard byte past the string
    WritePString(bytes.data(), c.capacity, c.text);
    EXPECT_EQ(AsText(bytes.data(), c.capacity + 1), c.stored) << c.text;
    EXPECT_EQ(bytes.back(), 0xAA) << c.text;
    EXPECT_EQ(ReadPString(bytes.data(), c.capacity), c.text.substr(0, c.capacity)) << c.text;
  }
  // A damaged length byte reads no further than the capacity.
  const std::array<std::uint8_t, 4> damaged = {200, 'x', 'y', 'z'};
  EXPECT_EQ(ReadPString(damaged.data(), 3), "xyz");
}

TEST(ByteStream, WritesAndReadsBackInOrder) {
  TByteWriter out;
  out.Bytes("VM");
  out.U8(0x1FF);  // only the low byte
  // Only the low 16 bits are kept: 0x10203 becomes 0x0203, stored as 03 02.
  out.U16(0x10203);
  out.PString("d2d4");
  out.PString(std::string(300, 'x'));
  const std::string bytes = out.Take();
  EXPECT_EQ(bytes.substr(0, 10),
            "VM\xFF\x03\x02\x04"
            "d2d4"s);
  // The first three items and "d2d4" take 2 + 1 + 2 + 1 + 4 = 10 bytes. The 300 characters are cut
  // to 255, the most that one length byte can state.
  EXPECT_EQ(bytes.size(), 10u + 1 + 255);
  EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 255);

  TByteReader in(bytes);
  std::string magic;
  int byte = 0;
  int word = 0;
  std::string move;
  std::string longText;
  ASSERT_TRUE(in.Bytes(2, magic) && in.U8(byte) && in.U16(word) && in.PString(move) && in.PString(longText));
  EXPECT_EQ(magic, "VM");
  EXPECT_EQ(byte, 0xFF);
  EXPECT_EQ(word, 0x0203);
  EXPECT_EQ(move, "d2d4");
  EXPECT_EQ(longText, std::string(255, 'x'));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.U8(byte));
}

TEST(ByteStream, EveryReadFailsWhenTheBytesEndBeforeIt) {
  const std::string bytes =
      "\x07\x01\x02\x03"
      "abc"s;  // a byte, a 16-bit value, a three-letter string
  // Cut 0 stops the byte, 1 and 2 the 16-bit value, 3 the length byte, and 4 to 6 the letters.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    TByteReader in(std::string_view(bytes).substr(0, cut));
    int byte = 0;
    int word = 0;
    std::string text;
    EXPECT_FALSE(in.U8(byte) && in.U16(word) && in.PString(text)) << cut;
  }
  TByteReader in(bytes);
  std::string text;
  // Eight bytes are asked of seven: the read fails as a whole and hands out no partial text.
  EXPECT_FALSE(in.Bytes(8, text));
  EXPECT_TRUE(text.empty());
}

}  // namespace
