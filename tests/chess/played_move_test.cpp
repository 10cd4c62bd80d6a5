// PlayLegalMove against the functions it stands in for: the same legality as IsLegalMove, the
// position of MakeMove and the texts of MoveNotation, on positions of play (read once into square
// sets) and on altered ones (left to the mailbox rules).
#include <gtest/gtest.h>

#include "chess/directions.h"
#include "chess/notation.h"
#include "chess/played_move.h"
#include "chess_test_support.h"

namespace chess_test {
namespace {

void ExpectSameAsSeparateCalls(const TPosition& pos) {
  const bool white = pos.State() == stWhiteToMove;
  for (int fromIndex = 0; fromIndex < 64; ++fromIndex) {
    const std::uint8_t from = SquareFromIndex(fromIndex);
    if (!IsSidePiece(pos.cell[from], white)) continue;
    // Every destination, with the fifth characters a move text may carry (the promotion letters
    // only for pawns).
    const std::string_view fifths = chess_detail::IsPawnCode(pos.cell[from]) ? " QNq" : " Q";
    for (int toIndex = 0; toIndex < 64; ++toIndex) {
      for (const char fifth : fifths) {
        const TMove move{from, SquareFromIndex(toIndex), fifth};
        std::string text = move.Text();
        TPlayedMove played;
        const bool legal = IsLegalMove(pos, text);
        ASSERT_EQ(PlayLegalMove(pos, move, played), legal) << PositionToFen(pos) << " " << text;
        if (!legal) continue;
        ASSERT_EQ(played.after, MakeMove(pos, move, false)) << PositionToFen(pos) << " " << text;
        for (const std::uint16_t type : {ntAlgebraic, ntDescriptive}) {
          std::string separate = text;
          std::string once = text;
          ASSERT_EQ(MoveNotation(type, pos, once, played), MoveNotation(type, pos, separate))
              << PositionToFen(pos) << " " << text;
          ASSERT_EQ(once, separate);
        }
      }
    }
  }
}

TEST(PlayedMoveTest, PositionsOfPlayGiveWhatTheSeparateCallsGive) {
  const std::vector<TPosition> positions = PositionsOfPlay();
  for (std::size_t i = 0; i < positions.size(); i += 2) ExpectSameAsSeparateCalls(positions[i]);
  // Mate, stalemate, a promotion with check, three twins and castling with check.
  for (const char* fen :
       {"7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", "k7/2Q5/1K6/8/8/8/8/8 w - - 0 1", "1k6/4P3/8/8/8/8/8/4K3 w - - 0 1",
        "4k3/8/8/8/8/5N2/8/1N2KN2 w - - 0 1", "5k2/8/8/8/8/8/8/4K2R w K - 0 1"}) {
    ExpectSameAsSeparateCalls(Fen(fen));
  }
}

TEST(PlayedMoveTest, AlteredPositionsGiveWhatTheSeparateCallsGive) {
  const std::vector<TPosition> positions = PositionsOfPlay();
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) ExpectSameAsSeparateCalls(AlteredPosition(positions, random));
}

// Played one after the other, each move hands its board over to the next questions: the moves to
// each square and the next move played still agree with the functions that read the board anew.
TEST(PlayedMoveTest, GamesPlayedMoveByMoveAgreeWithTheSeparateCalls) {
  for (const char* fen :
       {"startpos", kKiwipete, kPromotions, kDiscovered, kCornerPromotions, "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1"}) {
    TPosition pos = std::string_view(fen) == "startpos" ? StartPosition() : Fen(fen);
    std::mt19937 random(7);
    for (int ply = 0; ply < 80; ++ply) {
      TMoveList all;
      if (GenerateMoveList(pos, 0, all) == 0) break;
      for (int index = 0; index < 64; ++index) {
        const std::uint8_t square = SquareFromIndex(index);
        std::vector<TMove> expected;
        for (int n = 0; n < all.count; ++n) {
          if (all.move[static_cast<std::size_t>(n)].to == square)
            expected.push_back(all.move[static_cast<std::size_t>(n)]);
        }
        TMoveList to;
        GenerateMovesTo(pos, square, to);
        ASSERT_EQ(std::vector<TMove>(to.move.begin(), to.move.begin() + to.count), expected) << PositionToFen(pos);
      }
      const TMove move =
          all.move[std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(all.count - 1))(random)];
      std::string text = move.Text();
      TPlayedMove played;
      ASSERT_TRUE(PlayLegalMove(pos, move, played)) << PositionToFen(pos) << " " << text;
      ASSERT_EQ(played.after, MakeMove(pos, move, false)) << PositionToFen(pos) << " " << text;
      std::string separate = text;
      ASSERT_EQ(MoveNotation(ntAlgebraic, pos, text, played), MoveNotation(ntAlgebraic, pos, separate));
      pos = played.after;
    }
  }
}

}  // namespace
}  // namespace chess_test
