// The SAN we write for our legal moves, and the moves we find for the texts PGN files hold.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "chess/san.h"

namespace {

// A failed parse is reported without stopping, as GoogleTest's ASSERT macros need a function
// returning void; the caller then goes on with whatever position the result holds.
TPosition Fen(std::string_view text) {
  const TFenResult read = ParseFen(text);
  EXPECT_TRUE(read.Ok()) << read.error;
  return read.position;
}

// A four-character text gets a space as its fifth character, the mark of a move without promotion.
// The text needs at least two characters, or the second substr throws.
TMove MoveOf(std::string_view text) {
  return TMove{SquareOf(text.substr(0, 2)), SquareOf(text.substr(2, 2)), text.size() > 4 ? text[4] : ' '};
}

struct TSanCase {
  const char* fen;
  const char* move;
  const char* san;
};

// The queen cases show how twins are told apart, with queens on d3, d1 and f1 all reaching e2. The
// f1 queen is alone on its file, so Qfe2 is enough; d3 shares its file but not its rank, giving
// Q3e2; d1 shares both and needs Qd1e2.
TEST(SanText, WritesPgnSan) {
  const TSanCase cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "e4"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},  // no "ep"
      {"8/4P3/8/8/8/8/8/k3K3 w - - 0 1", "e7e8Q", "e8=Q"},
      {"2r5/3P4/8/8/8/8/8/k3K3 w - - 0 1", "d7c8N", "dxc8=N"},
      {"4k3/8/8/8/8/8/1P6/1K4Q1 w - - 0 1", "g1g6", "Qg6+"},
      {"rnbqkbnr/ppppp2p/5p2/6p1/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", "d1h5", "Qh5#"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},   // file tells them apart
      {"4k3/8/8/8/8/R7/8/R3K3 w - - 0 1", "a1a2", "R1a2"},     // same file: rank
      {"k7/8/8/8/8/3Q4/8/3Q1Q1K w - - 0 1", "d1e2", "Qd1e2"},  // file and rank both shared
      {"k7/8/8/8/8/3Q4/8/3Q1Q1K w - - 0 1", "d3e2", "Q3e2"},
      {"k7/8/8/8/8/3Q4/8/3Q1Q1K w - - 0 1", "f1e2", "Qfe2"},
      {"4k3/8/8/8/8/2N3N1/8/4K3 w - - 0 1", "g3e4", "Nge4"},
      {"4k3/8/8/b7/8/2N3N1/8/4K3 w - - 0 1", "g3e4", "Ne4"},  // the c3 knight is pinned
      {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "O-O-O"},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "a1a8", "Ra8+"},
  };
  for (const TSanCase& c : cases) {
    EXPECT_EQ(SanText(Fen(c.fen), MoveOf(c.move)), c.san) << c.fen << " " << c.move;
  }
}

struct TMatchCase {
  const char* fen;
  const char* text;
  TSanMatch match;
  const char* move;  // the move found, when one is
};

TEST(MatchMove, ReadsSanAndLongAlgebraicLeniently) {
  constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  constexpr const char* kTwoKnights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
  // One position serves three rules: the b7 pawn can promote, the e5 pawn can take d5 en passant
  // on d6, and White can castle short but not long.
  constexpr const char* kPromotion = "4k3/1P6/8/3pP3/8/8/8/4K2R w K d6 0 1";
  // A promotion needs its piece, so "b8" alone matches no move rather than counting as ambiguous,
  // while "Nd2" with knights on b1 and f3 is ambiguous. Castling is found from the king's target
  // square as well, as "Kg1" shows.
  const TMatchCase cases[] = {
      {kStart, "Nf3", TSanMatch::Found, "g1f3"},
      {kStart, "Ng1f3", TSanMatch::Found, "g1f3"},
      {kStart, "Ng1-f3", TSanMatch::Found, "g1f3"},
      {kStart, "g1f3", TSanMatch::Found, "g1f3"},  // coordinates name any piece
      {kStart, "e2-e4", TSanMatch::Found, "e2e4"},
      {kStart, "e4+", TSanMatch::Found, "e2e4"},
      {kStart, "Ngf3", TSanMatch::Found, "g1f3"},  // more than needed
      {kStart, "Nf6", TSanMatch::NoMove, ""},
      {kStart, "e5", TSanMatch::NoMove, ""},
      {kStart, "Zz9", TSanMatch::Unreadable, ""},
      {kStart, "", TSanMatch::Unreadable, ""},
      {kStart, "--", TSanMatch::Unreadable, ""},
      {kStart, "\x01\xFF", TSanMatch::Unreadable, ""},
      {kTwoKnights, "Nd2", TSanMatch::Ambiguous, ""},
      {kTwoKnights, "Nbd2", TSanMatch::Found, "b1d2"},
      {kTwoKnights, "N1d2", TSanMatch::Found, "b1d2"},
      {kTwoKnights, "Nfxd2", TSanMatch::Found, "f3d2"},  // a wrong "x" is forgiven
      {kPromotion, "b8=Q", TSanMatch::Found, "b7b8Q"},
      {kPromotion, "b8Q", TSanMatch::Found, "b7b8Q"},
      {kPromotion, "b8(N)", TSanMatch::Found, "b7b8N"},
      {kPromotion, "b7b8r", TSanMatch::Found, "b7b8R"},
      {kPromotion, "b8", TSanMatch::NoMove, ""},
      {kPromotion, "exd6", TSanMatch::Found, "e5d6"},
      {kPromotion, "exd6e.p.", TSanMatch::Found, "e5d6"},
      {kPromotion, "ed6", TSanMatch::Found, "e5d6"},
      {kPromotion, "O-O", TSanMatch::Found, "e1g1"},
      {kPromotion, "0-0", TSanMatch::Found, "e1g1"},
      {kPromotion, "Kg1", TSanMatch::Found, "e1g1"},
      {kPromotion, "O-O-O", TSanMatch::NoMove, ""},
  };
  for (const TMatchCase& c : cases) {
    TMove move{};
    const TSanMatch match = MatchMove(Fen(c.fen), c.text, move);
    EXPECT_EQ(match, c.match) << c.fen << " " << c.text;
    // Both results must be Found before the moves are compared. The other cases carry an empty
    // move text, on which MoveOf would throw, and without a match there is no move to compare.
    if (match == TSanMatch::Found && c.match == TSanMatch::Found) {
      EXPECT_EQ(move.Text(), MoveOf(c.move).Text()) << c.text;
    }
  }
}

// Every legal move's SAN leads back to that move, in positions full of twins and promotions.
TEST(MatchMove, FindsEveryMoveFromItsSan) {
  // The positions force long SAN texts. In the last one the knights on b2, b4, f2 and f4 all reach
  // d3, and each shares its file with one twin and its rank with another, so both must be written.
  // In the fourth, pawns on a7 and c7 can both take on b8 and promote.
  for (const char* fen :
       {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "k7/8/8/8/8/3Q4/8/3Q1Q1K w - - 0 1",
        "1n1n3k/P1P1P3/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/1N3N2/8/1N3N2/4K3 w - - 0 1"}) {
    const TPosition pos = Fen(fen);
    TMoveList list;
    GenerateMoveList(pos, 0, list);
    for (int i = 0; i < list.count; ++i) {
      const TMove expected = list.move[static_cast<std::size_t>(i)];
      // Made afresh for each move, so a result left from the round before cannot pass for this
      // one.
      TMove found{};
      const std::string san = SanText(pos, expected);
      ASSERT_EQ(MatchMove(pos, san, found), TSanMatch::Found) << fen << " " << san;
      // Compares the whole move, promotion piece included, so a SAN that led to the right square
      // with the wrong piece would fail here.
      EXPECT_EQ(found, expected) << fen << " " << san;
    }
  }
}

}  // namespace
