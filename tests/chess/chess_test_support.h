// Helpers shared by the chess tests: positions from FEN, move lists as texts, seeded random play.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "chess/fen.h"
#include "chess/moves.h"
#include "chess/position.h"

namespace chess_test {

// FEN records rich in castling, promotion, en passant and pins.
inline constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
inline constexpr const char* kRookEndgame = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
inline constexpr const char* kPromotions = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
inline constexpr const char* kDiscovered = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
// Pawns that take the rooks on their corners, ending the castling they gave.
inline constexpr const char* kCornerPromotions = "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R w KQkq - 0 1";

inline TPosition Fen(std::string_view text) {
  const TFenResult result = ParseFen(text);
  EXPECT_TRUE(result.Ok()) << text << ": " << result.error;
  return result.position;
}

// The move texts GenerateMoves lists, in order.
inline std::vector<std::string> MoveTexts(const TPosition& pos, std::uint8_t from = 0) {
  TMoveTable table;
  const int count = GenerateMoves(pos, from, table);
  std::vector<std::string> texts;
  for (int n = 1; n <= count; ++n) texts.emplace_back(table.Move(n));
  return texts;
}

// The positions of a game of random legal moves from `start`, `start` included; the game stops
// early when the side to move has no move.
inline std::vector<TPosition> RandomGame(const TPosition& start, int plies, std::mt19937& random) {
  std::vector<TPosition> positions{start};
  TPosition pos = start;
  for (int ply = 0; ply < plies; ++ply) {
    TMoveList list;
    if (GenerateMoveList(pos, 0, list) == 0) break;
    const auto pick = std::uniform_int_distribution<int>(0, list.count - 1)(random);
    pos = MakeMove(pos, list.move[static_cast<std::size_t>(pick)], false);
    positions.push_back(pos);
  }
  return positions;
}

// Positions of random games from starts rich in castling, promotion, en passant and pins.
inline std::vector<TPosition> PositionsOfPlay() {
  std::vector<TPosition> positions;
  for (const char* fen : {"startpos", kKiwipete, kRookEndgame, kPromotions, kDiscovered,
                          "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", kCornerPromotions}) {
    const TPosition start = std::string_view(fen) == "startpos" ? StartPosition() : Fen(fen);
    for (unsigned seed = 1; seed <= 4; ++seed) {
      std::mt19937 random(seed);
      const std::vector<TPosition> game = RandomGame(start, 40, random);
      for (std::size_t ply = 0; ply < game.size(); ply += 3) positions.push_back(game[ply]);
    }
  }
  return positions;
}

// One of `positions` with a square set to any byte from 0 to 20, and one time in three the other
// side to move: extra or missing kings, a king left in check, marks where play never leaves them,
// pawns on the edge ranks, bytes that are no piece, and many positions of play still.
inline TPosition AlteredPosition(const std::vector<TPosition>& positions, std::mt19937& random) {
  TPosition pos = positions[std::uniform_int_distribution<std::size_t>(0, positions.size() - 1)(random)];
  pos.cell[SquareFromIndex(std::uniform_int_distribution<int>(0, 63)(random))] = static_cast<std::uint8_t>(
      std::uniform_int_distribution<int>(0, 20)(random));
  if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
    pos.SetState(pos.State() == stWhiteToMove ? stBlackToMove : stWhiteToMove);
  }
  return pos;
}

}  // namespace chess_test
