/*
 * Checks the text printed beside a game: the paragraph of a ply, the words before the first move
 * and the breaking of text into lines. A table of cases annotates a fresh ten-ply game through a
 * callback and compares one paragraph. Separate tests cover a game set up with Black to move and
 * the line wrapping. Said and Step build the comments and variation moves that both the table and
 * the set-up game use.
 */
#include "print/annotation_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "chess/fen.h"
#include "support/test_games.h"

namespace {

using test_support::GameOf;

TGameComment Said(std::string text) { return {std::move(text), false}; }

// A variation is a vector of moves and each move can hold variations of its own, which is why
// nested lines need one more pair of braces than a single move.
TLineMove Step(std::string text, std::vector<TGameComment> after = {}, std::vector<TMoveLine> variations = {}) {
  TLineMove move{std::move(text), {}};
  move.notes.after = std::move(after);
  move.notes.variations = std::move(variations);
  return move;
}

// The callback changes the game before the paragraph of `ply` is taken; an empty `paragraph` means
// that nothing is printed, not even the move.
struct TParagraphCase {
  const char* name;
  int ply;
  std::function<void(TGameRecord&)> annotate;
  const char* paragraph;
};

// Game: 1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 ...
const TParagraphCase kParagraphs[] = {
    {"NoNotesNoParagraph", 3, [](TGameRecord&) {}, ""},
    {"NagsAloneNoParagraph", 3,
     [](TGameRecord& g) {
       g.Annotations.Ply(3).nags = {1, 18};
     },
     ""},
    {"MarkersAndCommandsAreNoWords", 3,
     [](TGameRecord& g) {
       // The last command has no closing bracket and still must not count as words.
       g.Annotations.Ply(3).after = {Said("[#]"), Said(" [%clk 0:01:00] "), Said("[%eval 0.3")};
     },
     ""},
    {"CommentAfterTheMoveInWordsBetweenSingleBlanks", 3,
     [](TGameRecord& g) {
       // The newline and the doubled blanks shrink to one blank. The command goes but the blank
       // before it stays, hence "e5 ." in the result.
       g.Annotations.Ply(3).after = {Said("  The knight\n attacks[#] e5 [%clk 0:01:00]."), Said("Good.")};
     },
     "2. Nf3 The knight attacks e5 . Good."},
    {"CommentBeforeTheMoveStandsBeforeIt", 2, [](TGameRecord& g) { g.Annotations.Ply(2).before = {Said("Now")}; },
     "Now 1... e5"},
    {"VariationsNumberBlackAtTheStartAndAfterACommentOrVariation", 4,
     [](TGameRecord& g) {
       // Ply 4 is Black's second move, so both variations open with "2...". Bc5 directly follows
       // White's move and gets no number, while the last Nf6 needs "4..." because the comment
       // "quiet" stands between it and c3.
       g.Annotations.Ply(4).variations = {
           {Step("Nf6", {}, {{Step("d6")}}), Step("Bc4"), Step("Bc5"), Step("c3", {Said("quiet")}), Step("Nf6")},
           {Step("d6")}};
     },
     "2... Nc6 (2... Nf6 (2... d6) 3. Bc4 Bc5 4. c3 quiet 4... Nf6) (2... d6)"},
    {"NotesOfVariationMovesStandAfterThemWhenTheFormatPrintsNotes", 5,
     [](TGameRecord& g) {
       g.Annotations.Ply(5).variations = {{Step("Bc4")}};
       // Nag 2 is printed as "?" right after the move; 18 leaves no trace in the expected text.
       g.Annotations.Ply(5).variations[0][0].notes.nags = {2, 18};
       g.Annotations.Ply(5).variations.push_back({});  // an empty variation prints nothing
     },
     "3. Bb5 (3. Bc4?)"},
    {"NoNotesWhenTheFormatPrintsNone", 5,
     [](TGameRecord& g) {
       // With the notes off the "?" disappears, but the variation itself is still printed.
       g.Format.UserNotes = false;
       g.Annotations.Ply(5).variations = {{Step("Bc4")}};
       g.Annotations.Ply(5).variations[0][0].notes.nags = {2};
     },
     "3. Bb5 (3. Bc4)"},
    {"PliesOutsideTheGameHaveNone", 11, [](TGameRecord& g) { g.Annotations.Ply(11).after = {Said("beyond")}; }, ""},
};

class Paragraph : public ::testing::TestWithParam<TParagraphCase> {};

TEST_P(Paragraph, OfPly) {
  TGameRecord game = GameOf(10);
  GetParam().annotate(game);
  EXPECT_EQ(PlyAnnotation(game, GetParam().ply), GetParam().paragraph);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Annotations, Paragraph, ::testing::ValuesIn(kParagraphs),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Annotations, ASetUpGameNumbersFromItsOwnMoveAndBlackFirst) {
  const TFenResult fen = ParseFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 40");
  ASSERT_TRUE(fen.Ok());
  TGameRecord game("", fen.position);
  // The constructor is given only the position, so the move number 40 from the FEN is set here by
  // hand.
  game.Annotations.FirstMoveNumber = 40;
  // Ply 1 is Black's move 40 and ply 2 is White's move 41. The moves are stored as coordinates,
  // yet the paragraph below expects "Kd7".
  for (const char* move : {"e8d7", "e2e4", "d7d6"}) {
    TStoredMove stored;
    stored.Text = move;
    ASSERT_TRUE(game.PlayMove(stored));
  }
  game.Annotations.Ply(1).variations = {{Step("Kd8"), Step("e4"), Step("Ke7")}};
  game.Annotations.Ply(2).after = {Said("Forward.")};
  game.Annotations.StartComments = {Said("Black to move."), Said("[#]")};
  EXPECT_EQ(PlyAnnotation(game, 1), "40... Kd7 (40... Kd8 41. e4 Ke7)");
  EXPECT_EQ(PlyAnnotation(game, 2), "41. e4 Forward.");
  EXPECT_EQ(StartAnnotation(game), "Black to move.");
  EXPECT_EQ(StartAnnotation(GameOf(2)), "");
}

TEST(Annotations, WrappedLinesBreakAtBlanksAndCutWordsLongerThanALine) {
  using TLines = std::vector<std::string>;
  // Empty text gives no lines at all, not one empty line.
  EXPECT_EQ(WrappedLines("", 10), TLines{});
  EXPECT_EQ(WrappedLines("one two three", 20), TLines{"one two three"});
  EXPECT_EQ(WrappedLines("one two three", 7), (TLines{"one two", "three"}));
  EXPECT_EQ(WrappedLines("one two three", 3), (TLines{"one", "two", "thr", "ee"}));
  // The long word starts on a line of its own instead of filling up the line of "ab", and its last
  // piece "ij" shares a line with the next word.
  EXPECT_EQ(WrappedLines("ab abcdefghij c", 4), (TLines{"ab", "abcd", "efgh", "ij c"}));
  // A width of 0 still moves on by at least one character a line.
  EXPECT_EQ(WrappedLines("a b", 0), (TLines{"a", "b"}));
}

}  // namespace
