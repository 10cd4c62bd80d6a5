#include "chess/typed_move.h"

#include <gtest/gtest.h>

#include "chess_test_support.h"

namespace chess_test {
namespace {

using enum TMoveTextShape;

TEST(TypedMove, ShapesOfCoordinateAndSanTexts) {
  const struct {
    const char* text;
    TMoveTextShape coordinate;
    TMoveTextShape san;
  } cases[] = {
      {"e", Start, Start},
      {"e4", Start, Whole},
      {"e2e4", Whole, None},
      {"E2E4", Whole, None},
      {"B", Start, Start},
      {"Bb", None, Start},
      {"Bb5+", None, Whole},
      {"Nbd2", None, Whole},
      {"Nb1d2", None, Whole},
      {"exd5", None, Whole},
      {"ed5", None, Whole},
      {"e8=Q+", None, Whole},
      {"e8Q", None, Whole},
      {"e8=", None, Whole},
      {"O-O", None, Whole},
      {"0-0-0#", None, Whole},
      {"O-O-", None, Start},
      {"Nf3!?", None, Whole},
      {"Nf3!?!", None, None},
      {"2", None, None},
      {"e22", None, None},
      {"n", None, Start},
      {"Ni", None, None},
      {"Kx", None, Start},
      // piece letters in either case; o for castling; a promotion piece in small letters
      {"nf3", None, Whole},
      {"qxf7#!!", None, Whole},
      {"bc4", None, Whole},
      {"o-o-o", None, Whole},
      {"e8=q", None, Whole},
      {"dxc8n", None, Whole},
      {"p", None, None},
      {"dd", None, Start},
      {"ddd", None, None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoordinateShape(c.text), c.coordinate) << c.text;
    EXPECT_EQ(SanShape(c.text), c.san) << c.text;
  }
}

TEST(TypedMove, TheMovesATextNamesAndCouldStillName) {
  const struct {
    const char* fen;
    const char* text;
    int named;
    int reachable;
    const char* move;  // the move named first, or ""
  } cases[] = {
      {"startpos", "e4", 1, 1, "e2e4 "},  // no piece on e4 starts a coordinate move
      {"startpos", "e2", 0, 2, ""},       // e2e3, e2e4
      {"startpos", "Nf3", 1, 1, "g1f3 "},
      {"startpos", "N", 0, 4, ""},
      {"startpos", "Ne2", 0, 0, ""},
      {"startpos", "g1f3", 1, 1, "g1f3 "},
      {"startpos", "G1F3", 1, 1, "g1f3 "},
      // twins: the one the text tells apart, or both while it does not
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2", 2, 2, "b1d2 "},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nbd2", 1, 1, "b1d2 "},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "N3d2+", 1, 1, "f3d2 "},
      // both castlings: O-O names one, O-O-O could still follow
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "O-O", 1, 2, "e1g1 "},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "0-0-0", 1, 1, "e1c1 "},
      // a promotion: the square alone names no move yet, the piece does
      {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e8", 0, 4, ""},
      {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e8=N", 1, 1, "e7e8N"},
      {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e8Q", 1, 1, "e7e8Q"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", 1, 1, "e4d5 "},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "ed5", 1, 1, "e4d5 "},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "xd5", 0, 0, ""},
      // small piece letters: n, q, k, r are pieces
      {"startpos", "nf3", 1, 1, "g1f3 "},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "kf1", 1, 1, "e1f1 "},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "o-o-o", 1, 1, "e1c1 "},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "rb1", 1, 1, "a1b1 "},
      {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "qe2", 1, 1, "d1e2 "},
      // b: the b-pawn when a b-pawn move fits, else the bishop
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "b4", 1, 1, "b2b4 "},
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "bc4", 1, 1, "f1c4 "},
      {"4k3/8/8/8/8/2n5/1P6/2B1K3 w - - 0 1", "bxc3", 1, 1, "b2c3 "},
      {"4k3/8/8/8/8/8/1P6/2B1K3 w - - 0 1", "bb2", 0, 0, ""},  // b2 holds the pawn
      {"4k3/8/8/8/8/8/8/1B2K3 w - - 0 1", "bc2", 1, 1, "b1c2 "},
      // a promotion piece in small letters
      {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e8=n", 1, 1, "e7e8N"},
      // every knight that fits is named
      {"4k3/8/8/6N1/8/8/8/4K1N1 w - - 0 1", "Nf3", 2, 2, "g1f3 "},
  };
  for (const auto& c : cases) {
    const TPosition pos = std::string_view(c.fen) == "startpos" ? StartPosition() : Fen(c.fen);
    const TTypedMoveReading reading = ReadTypedMove(pos, c.text);
    SCOPED_TRACE(std::string(c.fen) + " " + c.text);
    EXPECT_EQ(static_cast<int>(reading.named.size()), c.named);
    EXPECT_EQ(reading.reachable, c.reachable);
    if (*c.move != '\0' && !reading.named.empty()) {
      EXPECT_EQ(reading.named.front().Text(), c.move);
    }
  }
}

TEST(TypedMove, SignsAndTheNoteAMoveTextEndsWith) {
  const struct {
    const char* text;
    const char* signs;
    const char* note;
  } cases[] = {
      {"Nf3", "", ""},         {"Nf3!", "!", "!"}, {"e4?!", "?!", "?!"}, {"Qxf7#!!", "#!!", "!!"}, {"Bb5+", "+", ""},
      {"O-O+??", "+??", "??"}, {"Nf3!!!", "", ""}, {"!?", "!?", "!?"},   {"e4!+", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedSigns(c.text), c.signs) << c.text;
    EXPECT_EQ(TypedAnnotation(c.text), c.note) << c.text;
  }
  EXPECT_TRUE(IsMoveSigns(""));
  EXPECT_TRUE(IsMoveSigns("#?"));
  EXPECT_FALSE(IsMoveSigns("!+"));
  EXPECT_FALSE(IsMoveSigns("+#"));
}

TEST(TypedMove, TheValueOfATypedOrPickedMove) {
  using enum TTypedMoveState;
  constexpr const char* kPromotion = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
  constexpr const char* kTwins = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
  constexpr const char* kCapturePromotion = "3rk3/4P3/8/8/8/8/8/4K3 w - - 0 1";
  const struct {
    const char* fen;
    const char* text;  // typed, or two squares picked on the board when `picked`
    bool picked;
    TTypedMoveState state;
    const char* move;  // with Move: the move text, its piece ' ' while one is to be chosen
    bool choose;
    const char* note;
    std::vector<std::string> candidates;
  } cases[] = {
      {"startpos", "e2e4", false, Move, "e2e4 ", false, "", {}},
      {"startpos", "E2E4", false, Move, "e2e4 ", false, "", {}},
      {"startpos", "Nf3!?", false, Move, "g1f3 ", false, "!?", {}},
      {"startpos", "Nf3+", false, Move, "g1f3 ", false, "", {}},
      {"startpos", "e2e5", false, Illegal, "", false, "", {}},
      {"startpos", "Ng", false, Incomplete, "", false, "", {}},
      {"startpos", "Ne2", false, Illegal, "", false, "", {}},
      {"startpos", "e22", false, Illegal, "", false, "", {}},
      {kTwins, "Nd2", false, Ambiguous, "", false, "", {"b1d2 ", "f3d2 "}},
      {kTwins, "Nbd2?", false, Move, "b1d2 ", false, "?", {}},
      // a promotion: the piece named goes with the move, otherwise it is to be chosen
      {kPromotion, "e8=N", false, Move, "e7e8N", false, "", {}},
      {kPromotion, "e8", false, Move, "e7e8 ", true, "", {}},
      {kPromotion, "e8!", false, Illegal, "", false, "!", {}},  // signs come after the piece
      {kPromotion, "e7e8", false, Move, "e7e8 ", true, "", {}},
      {kCapturePromotion, "exd8", false, Move, "e7d8 ", true, "", {}},
      {kCapturePromotion, "exd8=R", false, Move, "e7d8R", false, "", {}},
      // picked on the board
      {"startpos", "g1f3", true, Move, "g1f3 ", false, "", {}},
      {"startpos", "g1g3", true, Illegal, "", false, "", {}},
      {"startpos", "e4e5", true, Illegal, "", false, "", {}},  // nothing stands on e4
      {kPromotion, "e7e8", true, Move, "e7e8 ", true, "", {}},
      {kPromotion, "e7d8", true, Illegal, "", false, "", {}},
  };
  for (const auto& c : cases) {
    const TPosition pos = std::string_view(c.fen) == "startpos" ? StartPosition() : Fen(c.fen);
    const std::string_view text = c.text;
    const TTypedMove typed = c.picked ? SquaresMove(pos, SquareOf(text.substr(0, 2)), SquareOf(text.substr(2, 2)))
                                      : ReadTypedMoveValue(pos, text);
    SCOPED_TRACE(std::string(c.fen) + " " + c.text);
    EXPECT_EQ(typed.state, c.state);
    EXPECT_EQ(typed.text, c.text);  // quoted back as entered
    if (c.state == Move) {
      EXPECT_EQ(typed.move.Text(), c.move);
    }
    EXPECT_EQ(typed.choosePromotion, c.choose);
    EXPECT_EQ(typed.note, c.note);
    std::vector<std::string> candidates;
    for (const TMove& move : typed.candidates) candidates.push_back(move.Text());
    EXPECT_EQ(candidates, c.candidates);
  }
}

}  // namespace
}  // namespace chess_test
