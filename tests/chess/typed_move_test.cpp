/*
 * Tests how typed move text is understood, first by its form alone and then against a position.
 * The shape table needs no board and asks whether a text is, or could grow into, a coordinate or
 * SAN move. The second table reads texts in given positions and compares how many moves they name
 * now, how many remain within reach, and which comes first.
 */
#include "chess/typed_move.h"

#include <gtest/gtest.h>

#include "chess_test_support.h"

namespace chess_test {
namespace {

using enum TMoveTextShape;

// Start means more characters are needed, Whole that the text is complete, None that it does not
// fit the notation. The two readings are independent: "e4" begins a coordinate move and is already
// a whole SAN move.
TEST(TypedMove, ShapesOfCoordinateAndSanTexts) {
  const struct {
    const char* text;
    TMoveTextShape coordinate;
    TMoveTextShape san;
  } cases[] = {
      {"e", Start, Start},      {"e4", Start, Whole},      {"e2e4", Whole, None},     {"E2E4", Whole, None},
      {"B", Start, Start},      {"Bb", None, Start},       {"Bb5+", None, Whole},     {"Nbd2", None, Whole},
      {"Nb1d2", None, Whole},   {"exd5", None, Whole},     {"ed5", None, Whole},      {"e8=Q+", None, Whole},
      {"e8Q", None, Whole},     {"e8=", None, Whole},      {"O-O", None, Whole},      {"0-0-0#", None, Whole},
      {"O-O-", None, Start},    {"Nf3!?", None, Whole},    {"Nf3!?!", None, None},    {"2", None, None},
      {"e22", None, None},      {"n", None, None},         {"Ni", None, None},        {"Kx", None, Start},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoordinateShape(c.text), c.coordinate) << c.text;
    EXPECT_EQ(SanShape(c.text), c.san) << c.text;
  }
}

// While a text is unfinished, reachable exceeds named: "N" at the start names nothing yet but
// leaves four knight moves, and "e8" leaves four promotions.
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
  };
  for (const auto& c : cases) {
    const TPosition pos = std::string_view(c.fen) == "startpos" ? StartPosition() : Fen(c.fen);
    const TTypedMoveReading reading = ReadTypedMove(pos, c.text);
    SCOPED_TRACE(std::string(c.fen) + " " + c.text);
    EXPECT_EQ(reading.named, c.named);
    EXPECT_EQ(reading.reachable, c.reachable);
    // An empty expected move skips this check, as no move is named in those cases. Otherwise the
    // text has five characters, the last a blank or the promotion letter.
    if (*c.move != '\0') {
      EXPECT_EQ(reading.move.Text(), c.move);
    }
  }
}

}  // namespace
}  // namespace chess_test
