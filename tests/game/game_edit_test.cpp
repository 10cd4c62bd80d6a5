/*
 * Runs single game edits, and a history of them, against a short recorded game and checks what
 * each leaves behind. Small builders make the game, StateOf copies what can be compared, and the
 * table test takes one edit through Do, Undo and Redo, comparing the copies before and after. A
 * second table holds edits that Do must refuse without a trace. The remaining tests follow several
 * edits in sequence: a line set aside and brought back, the order of undo and redo, the Changed
 * flag against the saved state, and annotations of removed plies. TEditHistory is built on the
 * prepared game before the first edit, because its start stands for that state.
 */
#include "game/game_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chess/notation.h"
#include "game/edit_history.h"
#include "test_support.h"

namespace {

using test_support::PlayAll;
using test_support::Stored;

// Everything of a record an edit may touch, Changed aside.
struct TRecordState {
  // The defaulted comparison covers the members below, so a field added here is checked by the
  // tests that compare states, provided StateOf fills it.
  std::vector<TMoveRecord> moves;
  std::uint8_t endState;
  // The ply shown is part of the state: an undo that restores the moves but leaves the game at
  // another ply fails the comparison.
  int ply;
  TPosition current;
  TGameInfo info;
  // Holds the block as its written bytes, so format settings are compared in the form in which
  // they would be stored.
  std::array<std::uint8_t, TFormatInfo::kSize> format;
  std::vector<std::string> comments;               // at plies 0 to the end
  std::vector<std::vector<TMoveLine>> variations;  // of plies 1 to the end

  bool operator==(const TRecordState&) const = default;
};

// Copies by value, so later edits of the game cannot alter an earlier snapshot. Changed is left
// out because the tests expect it to differ between states that are otherwise equal.
TRecordState StateOf(const TGameRecord& game) {
  TRecordState state{{}, game.EndState(), game.CurrentPly(), game.Current(), game.Info, {}, {}, {}};
  // Ply 0 is the start position, so ten moves give eleven comment texts but ten variation lists.
  for (int ply = 0; ply <= game.Count(); ++ply) {
    state.comments.push_back(game.Annotations.CommentText(ply));
    const TMoveNotes* notes = game.Annotations.FindPly(ply);
    // A ply without stored notes counts as one with no variations; an edit may therefore create or
    // drop an empty notes entry without failing the comparison.
    if (ply > 0) state.variations.push_back(notes != nullptr ? notes->variations : std::vector<TMoveLine>{});
  }
  for (int i = 0; i < game.Count(); ++i) state.moves.push_back(game.Move(i));
  game.Format.Write(state.format.data());
  return state;
}

// Ten plies with a note and a mark, shown at ply 6, without changes.
TGameRecord TenPlies() {
  // Ply n is reached by move n - 1. The note and the mark go on ply 3, which is Nf3, Move(2).
  // Changed is cleared last, since playing moves sets it and the tests need a game that looks
  // freshly opened.
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6", "e1g1", "f8e7"});
  game.GoToPly(3);
  game.CurrentMove()->Note = 2;
  game.ToggleMark();
  game.GoToPly(6);
  game.Changed = false;
  return game;
}

// TenPlies with a marked move 3 that has a comment and the diagram marker after it.
TGameRecord Commented() {
  TGameRecord game = TenPlies();
  // Two text comments stand beside the marker so that the tests can tell replacing the text from
  // replacing the whole list. As one text they read "the knight\ncomes out".
  game.Annotations.Ply(3).after = {{"[#]"}, {"the knight", true}, {"comes out"}};
  return game;
}

// TenPlies with the variation 2... Bc4 Nf6 3. d3 of its third ply.
TGameRecord WithVariation() {
  TGameRecord game = TenPlies();
  // The line replaces ply 3 itself, so its first move is played from ply 2, as Nf3 was.
  game.Annotations.Ply(3).variations = {{{"Bc4", {}}, {"Nf6", {}}, {"d3", {}}}};
  return game;
}

// The SAN texts of a line.
std::vector<std::string> Texts(const TMoveLine& line) {
  std::vector<std::string> texts;
  for (const TLineMove& move : line) texts.push_back(move.text);
  return texts;
}

TGameRecord Resigned(std::uint8_t state) {
  // SetEndState deletes the plies after the one shown, so the game must stand at its end first.
  // Stepping back to ply 6 afterwards gives the same view as TenPlies.
  TGameRecord game = TenPlies();
  game.GoToEnd();
  game.SetEndState(state);
  game.GoToPly(6);
  game.Changed = false;
  return game;
}

TGameInfo InfoWithWhite(const char* white) {
  // Only White differs from a default TGameInfo, which is enough to make the edit a real change to
  // a game whose information is still untouched.
  TGameInfo info;
  info.White = white;
  return info;
}

TFormatInfo Coordinates() {
  TFormatInfo format;
  format.NotationType = ntCoordinate;
  return format;
}

// An edit made where the player looks: the game is shown at ply `at` before it.
struct TEditCase {
  // Shown through SCOPED_TRACE, so a failure in the shared test names the row it came from.
  const char* name;
  // A function rather than a finished game: the table is built once, and the test needs a fresh
  // record to edit for its row.
  std::function<TGameRecord()> game;
  int at;
  TGameEdit edit;
  // The same text is expected as UndoLabel after the edit and as RedoLabel after the undo.
  std::string label;
  std::function<void(const TGameRecord&)> check;  // the game after the edit
};

// Rows pair the ply shown with the ply inside the edit; they agree where the edit names one. To
// add an edit, supply a builder that leaves Changed false, or the check after the undo fails.
const TEditCase kEdits[] = {
    {"a move at the end", TenPlies, 10, TPlayMove{10, Stored("c2c3"), {}}, "move c3",
     [](const TGameRecord& g) {
       EXPECT_EQ(g.Count(), 11);
       EXPECT_EQ(g.CurrentPly(), 11);
     }},
    {"a move that replaces the later moves and the result", [] { return Resigned(stWhiteResigns); }, 0,
     TPlayMove{0, Stored("d2d4"), {}}, "move d4 replacing 10 plies",
     [](const TGameRecord& g) {
       // Played from the start position, the move drops all ten plies and the resignation with
       // them, leaving a one-ply game with Black to move.
       EXPECT_EQ(g.Count(), 1);
       EXPECT_EQ(g.EndState(), stNoSide);
       EXPECT_EQ(g.Current().State(), stBlackToMove);
     }},
    {"a move at an earlier ply keeping the later moves", [] { return Resigned(stWhiteResigns); }, 2,
     TPlayVariation{2, Stored("f1c4"), {}}, "move Bc4, 8 plies kept as a variation",
     [](const TGameRecord& g) {
       // Two plies stay and Bc4 becomes the third. The eight later plies are not lost but move
       // into a variation of ply 3, while the resignation is dropped because it belonged to the
       // old end.
       EXPECT_EQ(g.Count(), 3);
       EXPECT_EQ(g.CurrentPly(), 3);
       EXPECT_EQ(g.EndState(), stNoSide);
       const std::vector<TMoveLine>& kept = g.Annotations.FindPly(3)->variations;
       ASSERT_EQ(kept.size(), 1u);
       EXPECT_EQ(Texts(kept[0]), (std::vector<std::string>{"Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7"}));
       // The note and the mark of Nf3 go with it, as PGN writes them.
       EXPECT_EQ(kept[0][0].notes.nags, std::vector<int>{1});
       // On Nf3 the note 2 has become nag 1, and the mark has become a "[#]" comment.
       EXPECT_EQ(kept[0][0].notes.after, std::vector<TGameComment>{{"[#]"}});
     }},
    {"a move at an earlier ply beside the variations there", WithVariation, 2, TPlayVariation{2, Stored("b1c3"), {}},
     "move Nc3, 8 plies kept as a variation",
     [](const TGameRecord& g) {
       // Ply 3 already had the Bc4 line. The former main line goes in front of it, so the older
       // variation moves from index 0 to index 1.
       const std::vector<TMoveLine>& kept = g.Annotations.FindPly(3)->variations;
       ASSERT_EQ(kept.size(), 2u);
       EXPECT_EQ(kept[0].front().text, "Nf3");
       // The older variation belongs to the ply, not to the move set aside. Were it also left on
       // Nf3 inside the kept line, it would appear twice.
       EXPECT_TRUE(kept[0].front().notes.variations.empty());
       EXPECT_EQ(Texts(kept[1]), (std::vector<std::string>{"Bc4", "Nf6", "d3"}));
     }},
    {"a variation promoted", WithVariation, 3, TPromoteVariation{3, 0, {}}, "promote variation Bc4",
     [](const TGameRecord& g) {
       // Two plies before the variation plus its three moves make five. The main line it displaces
       // takes its place as the single variation of ply 3.
       ASSERT_EQ(g.Count(), 5);
       // Coordinate holds a fifth character, the place of a promotion piece as in "g7h8N"; here it
       // is a blank, which the expected text must include.
       EXPECT_EQ(g.Move(2).Coordinate.Str(), "f1c4 ");
       EXPECT_EQ(g.Move(4).Coordinate.Str(), "d2d3 ");
       EXPECT_EQ(g.CurrentPly(), 3);
       const std::vector<TMoveLine>& kept = g.Annotations.FindPly(3)->variations;
       ASSERT_EQ(kept.size(), 1u);
       EXPECT_EQ(Texts(kept[0]), (std::vector<std::string>{"Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7"}));
     }},
    {"a variation deleted", WithVariation, 3, TDeleteVariation{3, 0, {}}, "delete variation Bc4 of Nf3",
     [](const TGameRecord& g) {
       EXPECT_TRUE(g.Annotations.FindPly(3)->variations.empty());
       EXPECT_EQ(g.Count(), 10);
     }},
    {"moves removed", TenPlies, 4, TRemoveMoves{4, {}}, "remove 6 plies",
     [](const TGameRecord& g) {
       EXPECT_EQ(g.Count(), 4);
       EXPECT_EQ(g.CurrentPly(), 4);
     }},
    {"one move removed", TenPlies, 9, TRemoveMoves{9, {}}, "remove 1 move",
     [](const TGameRecord& g) { EXPECT_EQ(g.Count(), 9); }},
    {"a result cleared", [] { return Resigned(stBlackResigns); }, 10, TRemoveMoves{10, {}},
     "clear result \"BLACK resigns\"",
     [](const TGameRecord& g) {
       // Nothing follows ply 10, so the only thing left to remove is the result. The ten moves
       // stay, and with an even number played it is White's turn again.
       EXPECT_EQ(g.Count(), 10);
       EXPECT_EQ(g.EndState(), stNoSide);
       EXPECT_EQ(g.Current().State(), stWhiteToMove);
     }},
    {"a result at the end", TenPlies, 10, TRecordResult{10, stDrawAgreed, {}}, "result \"DRAW agreed\"",
     [](const TGameRecord& g) {
       EXPECT_EQ(g.Count(), 10);
       EXPECT_EQ(g.Current().State(), stDrawAgreed);
     }},
    {"a result replaced", [] { return Resigned(stWhiteResigns); }, 10, TRecordResult{10, stBlackLostOnTime, {}},
     "result \"BLACK lost on time.\"", [](const TGameRecord& g) { EXPECT_EQ(g.EndState(), stBlackLostOnTime); }},
    {"the same result at an earlier ply", [] { return Resigned(stWhiteResigns); }, 4,
     TRecordResult{4, stWhiteResigns, {}}, "result \"WHITE resigns\" replacing 6 plies",
     [](const TGameRecord& g) {
       // The result equals the recorded one, yet the edit is accepted because it also removes
       // plies 5 to 10. At ply 10 the same kind of request is refused in the table further down.
       EXPECT_EQ(g.Count(), 4);
       EXPECT_EQ(g.Current().State(), stWhiteResigns);
     }},
    {"a note", TenPlies, 5, TSetNote{5, 6}, "note on Bb5",
     [](const TGameRecord& g) {
       EXPECT_EQ(g.Move(4).Note, 6);
       EXPECT_EQ(g.CurrentPly(), 5);
     }},
    {"a comment written", TenPlies, 5, TSetComment{5, "pins the\nknight", {}}, "comment on Bb5",
     [](const TGameRecord& g) {
       EXPECT_EQ(g.Annotations.CommentText(5), "pins the\nknight");
       EXPECT_EQ(g.CurrentPly(), 5);
     }},
    {"a comment replaced beside its diagram marker", Commented, 3, TSetComment{3, "develops", {}}, "comment on Nf3",
     [](const TGameRecord& g) {
       // Only the text comments are replaced: two of them become one, and the diagram marker keeps
       // its place in front.
       const std::vector<TGameComment> comments = {{"[#]"}, {"develops"}};
       EXPECT_EQ(g.Annotations.FindPly(3)->after, comments);
     }},
    {"a comment removed", Commented, 3, TSetComment{3, "", {}}, "comment on Nf3",
     [](const TGameRecord& g) { EXPECT_EQ(g.Annotations.FindPly(3)->after, std::vector<TGameComment>{{"[#]"}}); }},
    {"the opening comment", TenPlies, 0, TSetComment{0, "a Spanish game", {}}, "opening comment",
     [](const TGameRecord& g) {
       // Ply 0 has no move to carry notes, so its comment is found in StartComments.
       EXPECT_EQ(g.Annotations.StartComments, std::vector<TGameComment>{{"a Spanish game"}});
       EXPECT_EQ(g.CurrentPly(), 0);
     }},
    {"a mark set", TenPlies, 1, TToggleMark{1}, "mark e4", [](const TGameRecord& g) { EXPECT_TRUE(g.Move(0).Marked); }},
    {"a mark taken off", TenPlies, 3, TToggleMark{3}, "unmark Nf3",
     [](const TGameRecord& g) { EXPECT_FALSE(g.Move(2).Marked); }},
    {"game information", TenPlies, 6, TSetGameInfo{InfoWithWhite("Ann")}, "edit game info",
     [](const TGameRecord& g) {
       EXPECT_EQ(g.Info.White.Str(), "Ann");
       EXPECT_EQ(g.CurrentPly(), 6);  // information edits leave the position shown
     }},
    {"format information", TenPlies, 2, TSetFormatInfo{Coordinates()}, "edit format info",
     [](const TGameRecord& g) {
       EXPECT_EQ(g.Format.NotationType, ntCoordinate);
       EXPECT_EQ(g.CurrentPly(), 2);
     }},
};

// Takes a row through the full cycle. Undo must give back the whole earlier state and clear
// Changed, redo must give back the whole later state and set it again.
TEST(GameEdit, EachEditAppliesUndoesToTheGameBeforeAndRedoesToTheGameAfter) {
  for (const TEditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    TGameRecord game = c.game();
    game.GoToPly(c.at);
    // Taken after GoToPly, because the undo has to return to the ply the player was looking at,
    // not to the one the builder left.
    const TRecordState before = StateOf(game);
    TEditHistory history(game);
    ASSERT_TRUE(history.Do(game, c.edit));
    c.check(game);
    EXPECT_TRUE(game.Changed);
    EXPECT_EQ(history.UndoLabel(), c.label);
    const TRecordState after = StateOf(game);

    ASSERT_TRUE(history.Undo(game));
    EXPECT_EQ(StateOf(game), before);
    EXPECT_FALSE(game.Changed);
    EXPECT_EQ(history.RedoLabel(), c.label);
    // One edit must be one step, even where it removes moves, a result and annotations together.
    // With a single Do, a second undo would mean it had been split.
    EXPECT_FALSE(history.CanUndo());

    ASSERT_TRUE(history.Redo(game));
    EXPECT_EQ(StateOf(game), after);
    EXPECT_TRUE(game.Changed);
    EXPECT_FALSE(history.CanRedo());
  }
}

TEST(GameEdit, AnEditThatWouldChangeNothingIsRefusedAndKeptNowhere) {
  // These edits fail on legality, on range or because they repeat what is there. Ply 3 already has
  // note 2, for example, and f1b5 is the very move recorded after ply 4, so it cannot become an
  // alternative to itself. The rows name no ply to show; the game stays where its builder left it.
  const struct {
    const char* name;
    std::function<TGameRecord()> game;
    TGameEdit edit;
  } refused[] = {
      {"an illegal move", TenPlies, TPlayMove{10, Stored("e1e3"), {}}},
      {"an illegal move at an earlier ply", [] { return Resigned(stBlackResigns); }, TPlayMove{2, Stored("e5e4"), {}}},
      {"a move after the last ply", TenPlies, TPlayMove{11, Stored("c2c3"), {}}},
      {"nothing to remove", TenPlies, TRemoveMoves{10, {}}},
      {"a ply before the start", TenPlies, TRemoveMoves{-1, {}}},
      {"the result already recorded", [] { return Resigned(stDrawAgreed); }, TRecordResult{10, stDrawAgreed, {}}},
      {"a state that is no result", TenPlies, TRecordResult{10, stBlackCheckmated, {}}},
      {"the note the move has", TenPlies, TSetNote{3, 2}},
      {"a note at the start", TenPlies, TSetNote{0, 1}},
      {"a mark after the last move", TenPlies, TToggleMark{11}},
      {"the comment the move has", Commented, TSetComment{3, "the knight\ncomes out", {}}},
      {"no comment where there is none", TenPlies, TSetComment{2, "", {}}},
      {"a comment after the last move", TenPlies, TSetComment{11, "later", {}}},
      {"a variation at the end of the game", TenPlies, TPlayVariation{10, Stored("c2c3"), {}}},
      {"the move recorded next as a variation", TenPlies, TPlayVariation{4, Stored("f1b5"), {}}},
      {"an illegal move as a variation", TenPlies, TPlayVariation{4, Stored("e1e3"), {}}},
      {"a variation the move does not have", WithVariation, TPromoteVariation{3, 1, {}}},
      {"a variation of a move without any", WithVariation, TDeleteVariation{4, 0, {}}},
      {"the same game information", TenPlies, TSetGameInfo{}},
      {"the same format", TenPlies, TSetFormatInfo{}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    TGameRecord game = c.game();
    const TRecordState before = StateOf(game);
    TEditHistory history(game);
    EXPECT_FALSE(history.Do(game, c.edit));
    // The state includes the ply shown, so a refused edit must not leave the game stepped to the
    // ply it names.
    EXPECT_EQ(StateOf(game), before);
    EXPECT_FALSE(game.Changed);
    EXPECT_FALSE(history.CanUndo());
  }
}

// Keeping a line as a variation and promoting it again must lose nothing. The comment on ply 6 and
// the variation on ply 7 test that annotations travel inside the kept line and return to their
// plies.
TEST(GameEdit, AContinuationKeptAsAVariationAndPromotedBackIsTheGameAsItWas) {
  TGameRecord game = TenPlies();
  game.Annotations.Ply(6).after = {{"a comment"}};
  game.Annotations.Ply(7).variations = {{{"Bc4", {}}}};
  std::vector<TMoveRecord> moves;
  for (int i = 0; i < game.Count(); ++i) moves.push_back(game.Move(i));
  const TGameAnnotations annotations = game.Annotations;
  TEditHistory history(game);
  // d4 becomes ply 5, and the old plies 5 to 10 become variation 0 of that ply. Promoting index 0
  // therefore swaps the two lines back.
  ASSERT_TRUE(history.Do(game, TPlayVariation{4, Stored("d2d4"), {}}));
  ASSERT_TRUE(history.Do(game, TPromoteVariation{5, 0, {}}));
  ASSERT_EQ(game.Count(), 10);
  for (int i = 0; i < game.Count(); ++i) EXPECT_EQ(game.Move(i), moves[static_cast<std::size_t>(i)]) << i;
  // The notes of every ply as they were, and d4 a variation of Bb5.
  for (int ply = 1; ply <= 10; ++ply) {
    // Ply 5 is the one place that may differ, since it now holds d4 as a variation; it is checked
    // after the loop.
    if (ply == 5) continue;
    const TMoveNotes* had = annotations.FindPly(ply);
    const TMoveNotes* has = game.Annotations.FindPly(ply);
    // Missing notes and empty notes count as equal, so the round trip may leave an empty entry
    // where there was none.
    EXPECT_EQ(has == nullptr ? TMoveNotes{} : *has, had == nullptr ? TMoveNotes{} : *had) << ply;
  }
  ASSERT_EQ(game.Annotations.FindPly(5)->variations.size(), 1u);
  EXPECT_EQ(Texts(game.Annotations.FindPly(5)->variations[0]), std::vector<std::string>{"d4"});
  // A null move in a promoted variation stays there, with what follows it, as the moves unread.
  game.Annotations.Ply(5).variations[0] = {{"d4", {}}, {"Z0", {}}, {"d3", {}}};
  ASSERT_TRUE(history.Do(game, TPromoteVariation{5, 0, {}}));
  // Four plies before the variation plus d4 make five. Reading stops at Z0, so d3 is not played
  // either, although it might be a legal move by itself.
  EXPECT_EQ(game.Count(), 5);
  EXPECT_EQ(Texts(game.Annotations.Unread), (std::vector<std::string>{"Z0", "d3"}));
  EXPECT_EQ(game.Annotations.UnreadReason, "move Z0");
}

TEST(EditHistory, UndoesAndRedoesInOrderAndANewEditDropsWhatWasUndone) {
  TGameRecord game;
  TEditHistory history(game);
  // On an empty history both calls report false and change nothing, which callers such as the loop
  // below rely on to stop.
  EXPECT_FALSE(history.Undo(game));
  EXPECT_FALSE(history.Redo(game));
  EXPECT_EQ(history.UndoLabel(), "");
  for (const char* move : {"e2e4", "e7e5", "g1f3"})
    ASSERT_TRUE(history.Do(game, TPlayMove{game.CurrentPly(), Stored(move), {}}));
  ASSERT_TRUE(history.Do(game, TSetNote{3, 1}));
  EXPECT_EQ(history.UndoLabel(), "note on Nf3");

  // The first undo takes back the note, the second the move Nf3, so two plies are left and Nf3 is
  // next to redo.
  ASSERT_TRUE(history.Undo(game));
  ASSERT_TRUE(history.Undo(game));
  EXPECT_EQ(game.Count(), 2);
  EXPECT_EQ(history.UndoLabel(), "move e5");
  EXPECT_EQ(history.RedoLabel(), "move Nf3");
  ASSERT_TRUE(history.Redo(game));
  EXPECT_EQ(history.RedoLabel(), "note on Nf3");

  // Stepping back and playing another move: one edit, undone and redone in one step.
  game.GoToStart();
  ASSERT_TRUE(history.Do(game, TPlayMove{0, Stored("d2d4"), {}}));
  // The undone note was still waiting to be redone. Doing a new edit discards it, since it
  // belonged to a game that no longer follows.
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoLabel(), "move d4 replacing 3 plies");
  ASSERT_TRUE(history.Undo(game));
  EXPECT_EQ(game.Count(), 3);
  // The undo shows ply 0 again, where the player stood before playing d4, and not the end of the
  // restored moves.
  EXPECT_EQ(game.CurrentPly(), 0);
  EXPECT_EQ(game.Move(2).Algebraic.Str(), "Nf3");
  EXPECT_EQ(game.Move(2).Note, 0);  // the note was undone before, and dropped by the new edit
  // Ends when Undo finds nothing more to take back and returns false. The three opening moves go
  // one at a time, so e4 is the first to redo.
  while (history.Undo(game)) {
  }
  EXPECT_EQ(game.Count(), 0);
  EXPECT_EQ(history.RedoLabel(), "move e4");
}

TEST(EditHistory, TheChangedFlagFollowsTheSavedState) {
  TGameRecord game;
  TEditHistory history(game);
  // ASSERT_TRUE inside a lambda returns from the lambda only; a failed move is reported, but the
  // test body goes on.
  auto play = [&](const char* move) { ASSERT_TRUE(history.Do(game, TPlayMove{game.CurrentPly(), Stored(move), {}})); };
  play("e2e4");
  play("e7e5");
  EXPECT_TRUE(game.Changed);
  history.Undo(game);
  history.Undo(game);
  EXPECT_FALSE(game.Changed) << "back to the game as it was opened";
  history.Redo(game);
  EXPECT_TRUE(game.Changed);

  // Saved after one move: undoing or redoing away from it changes the game, coming back does not.
  game.Changed = false;
  // The history stands after e4 at this moment, and that position becomes the saved one. The flag
  // is cleared separately because the test saves no file.
  history.MarkSaved();
  history.Redo(game);
  EXPECT_TRUE(game.Changed);
  history.Undo(game);
  EXPECT_FALSE(game.Changed);
  // The start of the history was the unchanged state before; now that e4 is saved, being at the
  // start counts as a change.
  history.Undo(game);
  EXPECT_TRUE(game.Changed);

  // A new edit in place of the saved one: no undo or redo leads back to the file's game.
  play("d2d4");
  // The first pass undoes d4 and the second finds nothing to undo. The flag must hold in both,
  // because the saved position after e4 was dropped with the redo steps.
  for (int i = 0; i < 2; ++i) {
    history.Undo(game);
    EXPECT_TRUE(game.Changed) << i;
  }
  history.Redo(game);
  EXPECT_TRUE(game.Changed);
}

TEST(EditHistory, AGameWithUnsavedChangesStaysChangedAtTheStartOfItsHistory) {
  TGameRecord game;
  PlayAll(game, {"e2e4"});
  // The move was played before the history began, so Changed is already set. Undoing the mark
  // returns to that unsaved game, not to a saved one.
  TEditHistory history(game);
  ASSERT_TRUE(history.Do(game, TToggleMark{1}));
  history.Undo(game);
  EXPECT_TRUE(game.Changed);
}

}  // namespace

// What a PGN game carries about the plies an edit removes goes with them and comes back with them.
TEST(GameEdit, TheAnnotationsOfRemovedPliesGoAndComeBackWithThem) {
  // Three different edits at ply 4 that each cut off plies 5 to 10, so one set of expectations
  // fits them all.
  const std::vector<TGameEdit> removals = {TPlayMove{4, Stored("d2d4"), {}}, TRemoveMoves{4, {}},
                                           TRecordResult{4, stWhiteResigns, {}}};
  for (const TGameEdit& removal : removals) {
    TGameRecord game = TenPlies();
    for (int ply = 1; ply <= game.Count(); ++ply)
      game.Annotations.Ply(ply).after.push_back({"ply " + std::to_string(ply)});
    // The termination belongs to the end of the game, so it must go with the removed plies even
    // though ply 4 itself keeps its comment.
    game.Annotations.Termination = "*";
    const TGameAnnotations before = game.Annotations;
    TEditHistory history(game);

    ASSERT_TRUE(history.Do(game, removal));
    EXPECT_EQ(game.Annotations.FindPly(5), nullptr);
    ASSERT_NE(game.Annotations.FindPly(4), nullptr);
    EXPECT_EQ(game.Annotations.FindPly(4)->after.front().text, "ply 4");
    EXPECT_EQ(game.Annotations.Termination, "");

    ASSERT_TRUE(history.Undo(game));
    // Compares the annotations as a whole, which covers the termination as well as the notes of
    // the plies.
    EXPECT_EQ(game.Annotations, before);
    ASSERT_TRUE(history.Redo(game));
    EXPECT_EQ(game.Annotations.FindPly(5), nullptr);
  }
}
