/*
 * Checks that FEN records turn into positions and back again. ParseFen gives a position, two move
 * counters, an error text and a list of repairs, and the tests sort records by outcome: read as
 * written, read after one repair, or rejected with a message. Castling rights and the en-passant
 * right have no fields of their own here but show up as piece codes on the board, so many checks
 * look at cells. Round trips through PositionToFen compare the written text and the moves each
 * position lists.
 */
#include <gtest/gtest.h>

#include "chess_test_support.h"

namespace chess_test {
namespace {

TEST(FenTest, ReadsTheStartPosition) {
  const TFenResult result = ParseFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(result.position, StartPosition());
  // Surrounding blanks are skipped and both counters may be left out. The counters belong to the
  // result and not to the position, so the two positions still compare equal.
  EXPECT_EQ(ParseFen("  rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -  ").position, StartPosition());
}

TEST(FenTest, CastlingRightsEnPassantAndCounters) {
  // With the rights "Kq" a king gets its unmoved code as soon as one of its rights is given, while
  // each rook follows its own right: h1 and a8 are unmoved, a1 and h8 count as moved.
  const TFenResult partial = ParseFen("r3k2r/8/8/8/8/8/8/R3K2R b Kq - 12 40");
  ASSERT_TRUE(partial.Ok());
  EXPECT_EQ(partial.position.cell[SquareOf("e1")], pcWhiteKingUnmoved);
  EXPECT_EQ(partial.position.cell[SquareOf("h1")], pcWhiteRookUnmoved);
  EXPECT_EQ(partial.position.cell[SquareOf("a1")], pcWhiteRook);
  EXPECT_EQ(partial.position.cell[SquareOf("e8")], pcBlackKingUnmoved);
  EXPECT_EQ(partial.position.cell[SquareOf("a8")], pcBlackRookUnmoved);
  EXPECT_EQ(partial.position.cell[SquareOf("h8")], pcBlackRook);
  EXPECT_EQ(partial.position.State(), stBlackToMove);
  EXPECT_EQ(partial.halfmoveClock, 12);
  EXPECT_EQ(partial.fullmoveNumber, 40);

  // The en-passant field must leave the same mark on the board as playing the double step does, or
  // the two positions would differ.
  const TPosition afterE4 = Fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  EXPECT_EQ(afterE4, MakeMove(StartPosition(), "e2e4 ", false));
  // The record names the square passed over, d6, but the mark sits on the pawn that made the step,
  // one rank further on at d5.
  EXPECT_EQ(Fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1").cell[SquareOf("d5")], pcBlackPawnEP);
}

TEST(FenTest, SideToMoveWithoutAMoveIsMatedOrStalemated) {
  // The second row is the control: White has moves, so the plain state stays. In the other rows
  // the side to move has none, and whether its king is attacked decides between mate and
  // stalemate.
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 0 1", stWhiteCheckmated},
      {"6k1/5ppp/8/8/8/8/8/K2R4 w - - 0 1", stWhiteToMove},
      {"3R2k1/5ppp/8/8/8/8/8/K7 b - - 0 1", stBlackCheckmated},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", stBlackStalemated},
      {"8/8/8/8/8/5k2/5p2/5K2 w - - 0 1", stWhiteStalemated},
  };
  for (const auto& [fen, state] : cases) {
    const TPosition pos = Fen(fen);
    EXPECT_EQ(pos.State(), state) << fen;
    // A final state still has to be written with the right side letter: White checkmated gives
    // "w". The counters are left to their defaults, which must come out as "0 1" to match the
    // rows.
    EXPECT_EQ(PositionToFen(pos), fen);
  }
}

TEST(FenTest, WritesWhatItReads) {
  for (const char* fen : {kKiwipete, kPromotions, kDiscovered, kRookEndgame}) {
    const TFenResult read = ParseFen(fen);
    EXPECT_EQ(PositionToFen(read.position, read.halfmoveClock, read.fullmoveNumber), fen);
    std::mt19937 random(5);
    for (const TPosition& pos : RandomGame(Fen(fen), 60, random)) {
      // Positions in a final state are passed over; the comparison below is about those where a
      // side is still to move.
      if (pos.State() != stWhiteToMove && pos.State() != stBlackToMove) continue;
      // A rook keeps its unmoved code after its king has moved, which FEN cannot say; the moves agree.
      const TPosition back = Fen(PositionToFen(pos));
      EXPECT_EQ(PositionToFen(back), PositionToFen(pos));
      EXPECT_EQ(MoveTexts(back), MoveTexts(pos)) << PositionToFen(pos);
    }
  }
  // The e3 field is written from the mark on e4 alone. No Black pawn stands where it could capture
  // there, and the square is named all the same.
  EXPECT_EQ(PositionToFen(MakeMove(StartPosition(), "e2e4 ", false), 0, 1),
            "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

// Real files carry counters and rights that the position cannot have: each is repaired, said in
// words, and the rest of the record read as written.
struct TRepairedFen {
  const char* fen;
  const char* read;    // the record as written back
  const char* repair;  // a part of the one repair message
};

class RepairedFenTest : public testing::TestWithParam<TRepairedFen> {};

TEST_P(RepairedFenTest, IsReadWithTheRepairSaid) {
  const TFenResult result = ParseFen(GetParam().fen);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(PositionToFen(result.position, result.halfmoveClock, result.fullmoveNumber), GetParam().read);
  // Exactly one repair is expected, so a row must hold a single fault; a second one would fail
  // here even if the position came out right.
  ASSERT_EQ(result.repairs.size(), 1u);
  EXPECT_NE(result.repairs[0].find(GetParam().repair), std::string::npos) << result.repairs[0];
}

// A dropped right leaves the others standing: with the Black king on d8, "Qq" loses q and keeps Q.
// An en-passant square is tested against the side to move first, so e3 with White to move fails on
// its rank, and e6 fails for want of a pawn on e5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairedFenTest,
    testing::Values(TRepairedFen{"8/8/8/4k3/8/8/4P3/4K3 w - - 0 0", "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1",
                                 "fullmove number 0 taken as 1"},
                    TRepairedFen{"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
                                 "castling right K dropped: it needs the White king on e1 and a White rook on h1"},
                    TRepairedFen{"r2k4/8/8/8/8/8/8/R3K3 b Qq - 3 9", "r2k4/8/8/8/8/8/8/R3K3 b Q - 3 9",
                                 "castling right q dropped"},
                    TRepairedFen{"4k3/8/8/8/8/8/8/4K3 w - e3 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
                                 "en-passant square e3 dropped: it must be on rank 6"},
                    TRepairedFen{"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
                                 "en-passant square e6 dropped: there is no Black pawn"}));

TEST(FenTest, RecordsAsWrittenNeedNoRepair) {
  // The second record has four fields. Missing counters are filled in silently and are not counted
  // as a repair, unlike a written fullmove number of 0.
  for (const char* fen : {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "4k3/8/8/8/8/8/8/4K3 w - -"}) {
    EXPECT_TRUE(ParseFen(fen).repairs.empty()) << fen;
  }
}

struct TBadFen {
  const char* fen;
  const char* message;  // a part of the error text
};

class BadFenTest : public testing::TestWithParam<TBadFen> {};

TEST_P(BadFenTest, IsRejectedWithAClearMessage) {
  const TFenResult result = ParseFen(GetParam().fen);
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
  // The message must stay on one line, whatever the record held.
  EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

// Ranks are written from 8 down, so the short second group "7" is reported as rank 7. A fullmove
// number of -1 is rejected although 0 is repaired. In the last row White is to move while the rook
// on h8 already attacks the king on e8, which no legal move of Black could have left.
INSTANTIATE_TEST_SUITE_P(Cases, BadFenTest,
                         testing::Values(TBadFen{"", "4 to 6 fields"}, TBadFen{"8/8/8/8/8/8/8/8 w", "4 to 6 fields"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K3 w - - 0 1 extra", "4 to 6 fields"},
                                         TBadFen{"4k3/8/8/8/8/8/4K3 w - - 0 1", "7 ranks"},
                                         TBadFen{"4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", "more than 8 ranks"},
                                         TBadFen{"4k3/9/8/8/8/8/8/4K3 w - - 0 1", "unknown piece letter '9'"},
                                         TBadFen{"4k3/ppppppppp/8/8/8/8/8/4K3 w - - 0 1", "more than 8 squares"},
                                         TBadFen{"4k3/7/8/8/8/8/8/4K3 w - - 0 1", "rank 7 does not have 8 squares"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K2X w - - 0 1", "unknown piece letter 'X'"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "side to move 'x'"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K2R w KK - 0 1", "castling field 'KK'"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K3 w A - 0 1", "castling field 'A'"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K3 w - e9 0 1", "en-passant field 'e9'"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K3 w - - x 1", "halfmove clock 'x'"},
                                         TBadFen{"4k3/8/8/8/8/8/8/4K3 w - - 0 -1", "fullmove number '-1'"},
                                         TBadFen{"8/8/8/8/8/8/8/4K3 w - - 0 1", "exactly one Black king"},
                                         TBadFen{"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "exactly one White king"},
                                         TBadFen{"4k2P/8/8/8/8/8/8/4K3 w - - 0 1", "first or last rank"},
                                         TBadFen{"4k2R/8/8/8/8/8/8/4K3 w - - 0 1",
                                                 "side not to move (Black) is in check"}));

}  // namespace
}  // namespace chess_test
