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
  for (const char* fen : {"7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", "k7/2Q5/1K6/8/8/8/8/8 w - - 0 1",
                          "1k6/4P3/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/5N2/8/1N2KN2 w - - 0 1",
                          "5k2/8/8/8/8/8/8/4K2R w K - 0 1"}) {
    ExpectSameAsSeparateCalls(Fen(fen));
  }
}

TEST(PlayedMoveTest, AlteredPositionsGiveWhatTheSeparateCallsGive) {
  const std::vector<TPosition> positions = PositionsOfPlay();
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) ExpectSameAsSeparateCalls(AlteredPosition(positions, random));
}

}  // namespace
}  // namespace chess_test
