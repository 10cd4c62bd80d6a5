/*
 * Exercises a game kept as a list of moves, a displayed ply and an optional result. The tests play
 * moves from text, walk through the game, and compare Count, CurrentPly, Current and EndState
 * after each change. A ply is the number of moves played so far, so the move that led to ply n is
 * Move(n - 1). Playing a move sets Changed, which is why several tests clear it just before the
 * call they examine.
 */
#include "game/game_record.h"

#include <gtest/gtest.h>

#include "chess/notation.h"
#include "test_support.h"

namespace {

using test_support::PlayAll;
using test_support::Stored;

// 20 plies of a quiet opening.
void PlayTwentyPlies(TGameRecord& game) {
  // Other tests rely on the count and on the last move: they step back to ply 10, take 16 moves
  // off after ply 4, and expect "c5" as Move(19).
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6", "e1g1", "f8e7",
                 "f1e1", "b7b5", "a4b3", "d7d6", "c2c3", "e8g8", "h2h3", "c6a5", "b3c2", "c7c5"});
}

TEST(GameRecord, NewGameHasNothingToStepThroughOrMark) {
  TGameRecord game("G.VM5", StartPosition());
  game.StepBack();
  game.GoToStart();
  game.GoToEnd();
  game.StepForward();
  game.ToggleMark();
  EXPECT_EQ(game.Count(), 0);
  EXPECT_EQ(game.CurrentPly(), 0);
  EXPECT_FALSE(game.Changed);
  EXPECT_EQ(game.Current(), StartPosition());
  EXPECT_EQ(game.EndState(), stNoSide);
  EXPECT_EQ(game.CurrentMove(), nullptr);
  EXPECT_EQ(game.FileName, "G.VM5");
  EXPECT_EQ(game.Info.White.length, 0);
  EXPECT_EQ(game.Format.NotationType, ntAlgebraic);
  EXPECT_TRUE(game.Format.UserNotes);
  EXPECT_FALSE(game.Format.InvertDiagrams);
}

TEST(GameRecord, RecordsTheMoveInEveryNotationAndCopiesTheStoredFields) {
  TGameRecord game;
  // Upper case is accepted on input, while the recorded coordinate text is in lower case.
  TStoredMove m = Stored("E2E4");
  m.Note = 2;
  m.Marked = true;
  m.Extra2 = "kept";
  ASSERT_TRUE(game.PlayMove(m));
  const TMoveRecord& e4 = game.Move(0);
  // An ordinary move's coordinate text ends in a blank as its fifth character; the castling text
  // further down has four characters and no blank.
  EXPECT_EQ(e4.Coordinate.Str(), "e2e4 ");
  EXPECT_EQ(e4.Algebraic.Str(), "e4");
  EXPECT_EQ(e4.Descriptive.Str(), "P-K4");
  EXPECT_EQ(e4.Note, 2);
  EXPECT_TRUE(e4.Marked);
  EXPECT_EQ(e4.Extra2.Str(), "kept");
  EXPECT_EQ(e4.Position.State(), stBlackToMove);
  EXPECT_EQ(game.Current(), e4.Position);
  EXPECT_TRUE(game.Changed);

  PlayAll(game, {"e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1"});
  const TMoveRecord& castling = game.Move(6);
  EXPECT_EQ(castling.Coordinate.Str(), "e1g1");
  EXPECT_EQ(castling.Algebraic.Str(), "O-O");
  EXPECT_EQ(castling.Descriptive.Str(), "O-O");
}

TEST(GameRecord, AMoveFromAnEarlierPlyReplacesTheRestOfTheGame) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5"});
  game.StepBack();
  game.StepBack();
  EXPECT_EQ(game.Current(), StartPosition());
  // Played from ply 0, this move drops both earlier ones, so the count is 1 and not 3.
  PlayAll(game, {"d2d4"});
  EXPECT_EQ(game.Count(), 1);
  EXPECT_EQ(game.CurrentPly(), 1);
  EXPECT_EQ(game.Move(0).Coordinate.Str(), "d2d4 ");
}

TEST(GameRecord, RefusesIllegalMovesResultTextsAndDamagedTexts) {
  TGameRecord game;
  PlayAll(game, {"e2e4"});
  game.Changed = false;
  // The characters spell a legal reply for Black, so only the length byte can be the reason for
  // the refusal.
  TStoredMove damaged = Stored("e7e5");
  damaged.Text.length = 200;  // a length byte past the text's room
  for (const TStoredMove& m :
       {Stored("e2e4"), Stored("e7e4"), Stored("1-0"), Stored("0-1"), Stored("e7e5Q"), Stored(""), damaged}) {
    EXPECT_FALSE(game.PlayMove(m)) << m.Text.Str();
  }
  EXPECT_EQ(game.Count(), 1);
  EXPECT_EQ(game.CurrentPly(), 1);
  EXPECT_FALSE(game.Changed);
}

TEST(GameRecord, AMatingMoveShowsTheFinalState) {
  TGameRecord game;
  PlayAll(game, {"f2f3", "e7e5", "g2g4", "d8h4"});
  EXPECT_EQ(game.Current().State(), stWhiteCheckmated);
  EXPECT_EQ(StatusText(game.Current().State()), "WHITE is Checkmated");
  // Mate gets the same plus sign as a check; the final state is what tells them apart.
  EXPECT_EQ(game.Move(3).Algebraic.Str(), "Qh4+");
  EXPECT_FALSE(game.PlayMove(Stored("a2a3")));
}

TEST(GameRecord, AResultCutsTheGameAndShowsOnlyAtItsEnd) {
  TGameRecord game;
  PlayTwentyPlies(game);
  for (int i = 0; i < 10; ++i) game.StepBack();
  game.Changed = false;
  // Ply 10 of 20 is displayed, so setting the result drops the ten moves after it and makes ply 10
  // the end of the game.
  game.SetEndState(stWhiteResigns);
  EXPECT_TRUE(game.Changed);
  EXPECT_EQ(game.Count(), 10);
  EXPECT_EQ(game.EndState(), stWhiteResigns);
  EXPECT_EQ(StatusText(game.Current().State()), "WHITE resigns");
  EXPECT_FALSE(game.PlayMove(Stored("h2h3")));  // no move follows a result

  game.GoToStart();
  EXPECT_EQ(game.Current(), StartPosition());
  game.GoToEnd();
  EXPECT_EQ(game.Current().State(), stWhiteResigns);
  game.StepBack();
  // Move(8) led to ply 9, one before the end, so its position appears without the result. Stepping
  // forward to ply 10 brings the result back.
  EXPECT_EQ(game.Current(), game.Move(8).Position);
  game.StepForward();
  EXPECT_EQ(game.Current().State(), stWhiteResigns);

  // The same result again, and values that are no result, change nothing.
  game.Changed = false;
  for (const std::uint8_t state : {stWhiteResigns, stWhiteToMove, stBlackCheckmated, std::uint8_t{0}}) {
    game.SetEndState(state);
  }
  EXPECT_FALSE(game.Changed);
  EXPECT_EQ(game.EndState(), stWhiteResigns);

  // stNoSide, unlike the values above, takes the result away. The ten moves stay, so the position
  // after the tenth, Move(9), is displayed again.
  game.SetEndState(stNoSide);
  EXPECT_TRUE(game.Changed);
  EXPECT_EQ(game.Current(), game.Move(9).Position);
}

TEST(GameRecord, AMoveAfterSteppingBackFromAResultClearsIt) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5"});
  game.SetEndState(stDrawAgreed);
  game.StepBack();
  // Ply 1 is displayed, so this replaces e7e5 and the count stays 2. The result belonged to the
  // old ending and goes with it.
  PlayAll(game, {"c7c5"});
  EXPECT_EQ(game.EndState(), stNoSide);
  EXPECT_EQ(game.Count(), 2);
  EXPECT_EQ(game.Current().State(), stWhiteToMove);
}

TEST(GameRecord, AResultOnANewGameStandsOnTheStartPosition) {
  TGameRecord game;
  game.SetEndState(stDrawAgreed);
  // With no moves, ply 0 is both start and end, so the result shows there at once.
  EXPECT_EQ(game.Current().State(), stDrawAgreed);
  game.GoToEnd();
  EXPECT_EQ(game.Current().State(), stDrawAgreed);
}

TEST(GameRecord, ToggleMarkFlipsTheMoveThatLedToTheDisplayedPosition) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5"});
  game.StepBack();
  game.Changed = false;
  // Ply 1 is displayed after the step back, so the mark goes to Move(0), not to the last move of
  // the game.
  game.ToggleMark();
  EXPECT_TRUE(game.Move(0).Marked);
  EXPECT_FALSE(game.Move(1).Marked);
  EXPECT_TRUE(game.Changed);
  game.ToggleMark();
  EXPECT_FALSE(game.Move(0).Marked);
}

TEST(GameRecord, MovesTakenOffTheEndComeBackOnlyWhereTheyWereTaken) {
  TGameRecord game;
  PlayTwentyPlies(game);
  game.SetEndState(stBlackResigns);
  game.GoToPly(15);
  // Kept as a copy, so that it can be compared after the moves behind it have been taken off.
  const TPosition atFour = game.Move(3).Position;
  // 20 - 4 = 16 moves come off, and the result goes with them. The displayed ply 15 no longer
  // exists, so the display falls back to ply 4.
  TRemovedMoves taken = game.TakeMovesAfter(4);
  EXPECT_EQ(taken.ply, 4);
  EXPECT_EQ(taken.moves.size(), 16u);
  EXPECT_EQ(taken.endState, stBlackResigns);
  EXPECT_EQ(game.Count(), 4);
  EXPECT_EQ(game.CurrentPly(), 4);  // the position shown was among the moves taken
  EXPECT_EQ(game.Current(), atFour);
  EXPECT_EQ(game.EndState(), stNoSide);

  // Not after another move, nor twice.
  PlayAll(game, {"d2d4"});
  // The game now has five plies, while the moves were taken after ply 4, so they no longer fit.
  EXPECT_FALSE(game.PutBackMoves(taken));
  game.StepBack();
  // Takes d2d4 off again, so that the game ends where the moves were removed. Putting them back
  // then works even from ply 0, and the displayed ply stays there.
  game.TakeMovesAfter(4);
  game.GoToStart();
  game.Changed = false;
  ASSERT_TRUE(game.PutBackMoves(taken));
  EXPECT_TRUE(game.Changed);
  EXPECT_EQ(game.CurrentPly(), 0);
  EXPECT_FALSE(game.PutBackMoves(taken));
  game.GoToEnd();
  EXPECT_EQ(game.Count(), 20);
  EXPECT_EQ(game.Current().State(), stBlackResigns);
  EXPECT_EQ(game.Move(19).Algebraic.Str(), "c5");

  // Nothing after the last move and no result: nothing taken, nothing changed.
  game.SetEndState(stNoSide);
  game.Changed = false;
  EXPECT_TRUE(game.TakeMovesAfter(20).Empty());
  // A ply beyond the last one is accepted and gives an empty result, just as the last ply does.
  EXPECT_TRUE(game.TakeMovesAfter(21).Empty());
  EXPECT_FALSE(game.Changed);
}

}  // namespace
