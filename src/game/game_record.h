// One game: its start position, the moves played with their notes and marks, the displayed
// position and the number of moves leading to it, the recorded result, the game and format
// information, what its PGN carries beside them, its file name and whether anything changed since
// the last save.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.h"
#include "game/game_annotations.h"
#include "game/game_info.h"
#include "game/move_record.h"
#include "util/file_identity.h"

// What TakeMovesAfter took off the end of a game: the moves after ply `ply` and the result that
// stood after them, to be put back as they were (PutBackMoves). What else a game keeps about those
// plies joins them here, so that a removal undone brings all of it back.
struct TRemovedMoves {
  int ply = 0;
  std::vector<TMoveRecord> moves;
  std::uint8_t endState = stNoSide;
  TRemovedAnnotations annotations;  // what the game carried beside those moves

  bool Empty() const { return moves.empty() && endState == stNoSide; }
};

// The plies (from 1) of one line of the game score: White's and Black's move of its pair, 0 where
// the line shows none ("..." or nothing).
struct TScorePlies {
  int white = 0;
  int black = 0;
};

// True for the states of a result the players record (37 to 42): a resignation, a loss on time,
// a draw agreed or by repetition.
bool IsResultState(std::uint8_t state);

// True when a game file can hold the position as its start: its pieces fit the compact form and
// come back from it as they are.
bool GameFileHolds(const TPosition& start);

class TGameRecord {
 public:
  // The longest game a record holds (the ply counter is a 16-bit number).
  static constexpr int kMaxMoves = 32767;

  // An empty game from the start position, without a file.
  TGameRecord();
  TGameRecord(std::string_view fileName, const TPosition& position);
  virtual ~TGameRecord() = default;
  TGameRecord(const TGameRecord&) = default;
  TGameRecord& operator=(const TGameRecord&) = default;

  // Makes the record an empty game from `position`: no moves, no result, empty game information,
  // default format, unchanged.
  void Init(std::string_view fileName, const TPosition& position);

  int Count() const { return static_cast<int>(moves_.size()); }
  // Move `index` of the game, 0 being the first.
  const TMoveRecord& Move(int index) const { return moves_.at(static_cast<std::size_t>(index)); }
  // The move that led to Current, for editing its note; null at the start.
  TMoveRecord* CurrentMove();
  std::int16_t CurrentPly() const { return currentPly_; }
  // The displayed position; its state byte shows the recorded result at the end of the game.
  const TPosition& Current() const { return current_; }
  const TPosition& StartPos() const { return startPos_; }
  // The displayed position without the result recorded on it (at the end of the game, the
  // position the last move left): where a move entered is read.
  const TPosition& PositionInPlay() const;
  // stNoSide (30) when no result is recorded, otherwise 37 to 42.
  std::uint8_t EndState() const { return endState_; }

  // Plays the stored move at the current ply, replacing the moves after it; false, changing
  // nothing, when the move is not legal in Current (or Current is move kMaxMoves).
  bool PlayMove(const TStoredMove& m);
  void GoToStart();
  void GoToEnd();
  void StepForward();
  void StepBack();
  // Shows the position after `ply` moves (0 to Count; other values change nothing).
  void GoToPly(int ply);
  // Records a result (37 to 42) at the current ply, deleting the moves after it, or clears it
  // (30). Other values are no result and change nothing.
  void SetEndState(std::uint8_t state);
  // Flips the mark of the move that led to Current.
  void ToggleMark();
  // Takes the moves after `ply` (0 to Count) and the recorded result off the game; Current goes
  // back to `ply` when it lay beyond. Takes nothing for another ply.
  TRemovedMoves TakeMovesAfter(int ply);
  // Puts moves taken by TakeMovesAfter back after the last move, with their result; false,
  // changing nothing, unless the game ends at their ply without a result. Current stays at its ply.
  bool PutBackMoves(TRemovedMoves removed);
  // The number of the move that ply `ply` (from 1) belongs to, counted on from the start
  // position's own number when the game came with one (a set-up position of a PGN game).
  int MoveNumber(int ply) const;
  // One numbered line of the game score holding ply `ply` (1..Count), two plies a line when
  // pliesPerLine > 1: "  1. e4        e5        ".
  std::string ScoreLine(int ply, int pliesPerLine) const;
  // The plies that line shows.
  TScorePlies ScorePlies(int ply, int pliesPerLine) const;
  // The text of move `index` in the game's notation, with its note symbol when UserNotes is on.
  std::string MoveText(int index) const;

  bool Changed = false;  // unsaved changes
  TGameInfo Info;
  TFormatInfo Format;
  // What the game's PGN carries beside the record; empty for a game of no PGN file. Deleting
  // moves deletes their annotations.
  TGameAnnotations Annotations;
  std::string FileName;  // path of the game file; empty when the game has none
  // The file under FileName as it was read or last written; unknown for a name not used yet.
  // A save replaces the file only while it is still that one.
  TFileIdentity FileIdentity;

 protected:
  // Shows a position that is no move of the game (the film's photo frames).
  void ShowPosition(const TPosition& position) { current_ = position; }

 private:
  // The position after `ply` moves, with the recorded result on the last one.
  TPosition PositionAt(int ply) const;
  void DeleteMovesAfterCurrent();

  std::vector<TMoveRecord> moves_;
  std::int16_t currentPly_ = 0;
  TPosition current_;
  TPosition startPos_;
  std::uint8_t endState_ = stNoSide;
};
