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

}  // namespace chess_test
