// Every chess function on positions made of arbitrary bytes, as a file written elsewhere may hold:
// no read or write outside the position (the sanitizers watch), and sound results.
#include <gtest/gtest.h>

#include "chess/notation.h"
#include "chess/perft.h"
#include "chess_test_support.h"

namespace chess_test {
namespace {

TEST(SafetyTest, ArbitraryPositionsAndTexts) {
  std::mt19937 random(99);
  std::uniform_int_distribution<int> anyByte(0, 255);
  const auto byte = [&] { return static_cast<std::uint8_t>(anyByte(random)); };
  const char kTextChars[] = "abcdefghiABCH0123456789 QRBNqx-";
  std::uniform_int_distribution<std::size_t> anyChar(0, sizeof kTextChars - 2);
  for (int round = 0; round < 600; ++round) {
    TPosition pos;
    for (auto& cell : pos.cell) cell = byte();
    // Mostly piece codes on the squares and a side to move, so that the rules have work to do.
    if (round % 3 != 0) {
      for (int index = 0; index < 64; ++index)
        pos.cell[SquareFromIndex(index)] = static_cast<std::uint8_t>(byte() % 20);
      pos.SetState(round % 2 == 0 ? stWhiteToMove : stBlackToMove);
    }
    for (int i = 0; i < 8; ++i) {
      const std::uint8_t cell = byte();
      SquareAttacked(pos, cell);
      DescriptiveSquare(cell, i % 2 == 0);
      TMoveTable table;
      const int count = GenerateMoves(pos, cell, table);
      ASSERT_LE(count, TMoveTable::kCapacity);
    }
    KingSafe(pos, true);
    KingSafe(pos, false);
    EXPECT_EQ(RotatePosition(RotatePosition(pos)), pos);
    DecodePosition(EncodePosition(pos));
    PositionToFen(pos);
    if (round % 20 == 0) Perft(pos, 2);

    std::vector<std::string> texts = MoveTexts(pos);
    if (texts.size() > 6) texts.resize(6);
    for (int i = 0; i < 4; ++i) {
      std::string text;
      const std::size_t length = static_cast<std::size_t>(byte() % 7);
      for (std::size_t n = 0; n < length; ++n) text += kTextChars[anyChar(random)];
      texts.push_back(text);
    }
    for (const std::string& move : texts) {
      std::string text = move;
      IsLegalMove(pos, text);
      for (const std::uint16_t type : {ntCoordinate, ntAlgebraic, ntDescriptive}) {
        std::string notated = move;
        EXPECT_LE(MoveNotation(type, pos, notated).size(), 255u);
      }
      if (move.size() >= 4) Disambiguation(pos, SquareOf(move.substr(0, 2)), SquareOf(move.substr(2, 2)));
      const TPosition after = MakeMove(pos, move, round % 2 == 0);
      EXPECT_EQ(after.cell[0], pos.cell[0]);
    }
  }
}

}  // namespace
}  // namespace chess_test
