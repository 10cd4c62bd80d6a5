/*
 * Keeps a game as a start position and a list of moves, each stored with the position after it,
 * plus the ply whose position is shown. PlayMove extends the list from the shown ply, the stepping
 * methods move along it, and TakeMovesAfter and PutBackMoves cut off and restore its tail. The
 * shown ply and position, the result and the annotations have to stay in step with that list. A
 * result belongs to the last ply and is laid over the shown position, not written into the stored
 * ones.
 */
#include "game/game_record.h"

#include <iterator>

#include "chess/moves.h"
#include "chess/notation.h"
#include "chess/played_move.h"
#include "util/text.h"

// Relies on the result states being consecutive (37 to 42).
bool IsResultState(std::uint8_t state) { return state >= stDrawAgreed && state <= stBlackLostOnTime; }

bool GameFileHolds(const TPosition& start) {
  return FitsCompactForm(start) && DecodePosition(EncodePosition(start)) == start;
}

TGameRecord::TGameRecord() : TGameRecord("", StartPosition()) {}

TGameRecord::TGameRecord(std::string_view fileName, const TPosition& position) { Init(fileName, position); }

void TGameRecord::Init(std::string_view fileName, const TPosition& position) {
  moves_.clear();
  moves_.reserve(50);
  currentPly_ = 0;
  Changed = false;
  current_ = position;
  startPos_ = position;
  endState_ = stNoSide;
  Info = TGameInfo{};
  Format = TFormatInfo{};
  Annotations = TGameAnnotations{};
  // The argument may view this record's own FileName: nothing above changes it, and the copy is
  // made before the assignment.
  FileName = std::string(fileName);
}

// The pointer leads into moves_, so it must not be kept across a call that adds or removes moves.
TMoveRecord* TGameRecord::CurrentMove() {
  return currentPly_ > 0 ? &moves_[static_cast<std::size_t>(currentPly_ - 1)] : nullptr;
}

// With a result on show, current_ carries the result as its state; the stored position still has
// the state from before it was recorded.
const TPosition& TGameRecord::PositionInPlay() const {
  if (endState_ == stNoSide || currentPly_ != Count()) return current_;
  return currentPly_ == 0 ? startPos_ : moves_.back().Position;
}

// The caller must keep ply within 0 to Count(), as it is not checked here.
TPosition TGameRecord::PositionAt(int ply) const {
  TPosition pos = ply == 0 ? startPos_ : moves_[static_cast<std::size_t>(ply - 1)].Position;
  if (endState_ != stNoSide && ply == Count()) pos.SetState(endState_);
  return pos;
}

void TGameRecord::DeleteMovesAfterCurrent() {
  moves_.resize(static_cast<std::size_t>(currentPly_));
  // The annotations after the shown ply are taken and dropped, so none is left for a move that is
  // gone.
  static_cast<void>(Annotations.TakeAfter(currentPly_));
}

bool TGameRecord::PlayMove(const TStoredMove& m) {
  // A damaged length byte, or a result text that names no squares, is no move.
  if (m.Text.length > m.Text.Capacity() || currentPly_ >= kMaxMoves) return false;
  std::string text = m.Text.Str();
  TMove move{};
  TPlayedMove played;
  if (text == "0-1" || text == "1-0" || !ReadMoveText(text, move) || !PlayLegalMove(current_, move, played)) {
    return false;
  }

  // Deleting waits until the move has proved legal, so a refused move costs none of the later
  // ones.
  DeleteMovesAfterCurrent();
  TMoveRecord record;
  record.Position = played.after;
  std::string coordinate = Trim(text);
  // Both notations are built from the position before the move, so this has to come before
  // current_ is replaced below.
  record.Algebraic = MoveNotation(ntAlgebraic, current_, coordinate, played);  // pads all but castling
  record.Descriptive = MoveNotation(ntDescriptive, current_, coordinate, played);
  record.Coordinate = m.Text;  // keeps the bytes after the text as the stored move had them
  record.Coordinate = coordinate;
  record.Note = m.Note;
  record.Marked = m.Marked;
  record.Extra1 = m.Extra1;
  record.Extra2 = m.Extra2;
  record.Extra3 = m.Extra3;

  Changed = true;
  current_ = record.Position;
  moves_.push_back(record);
  endState_ = stNoSide;
  ++currentPly_;
  return true;
}

void TGameRecord::GoToStart() {
  if (currentPly_ == 0) return;
  currentPly_ = 0;
  current_ = startPos_;
}

void TGameRecord::GoToEnd() {
  if (currentPly_ >= Count()) return;
  currentPly_ = static_cast<std::int16_t>(Count());
  current_ = PositionAt(currentPly_);
}

void TGameRecord::StepForward() {
  if (currentPly_ >= Count()) return;
  ++currentPly_;
  current_ = PositionAt(currentPly_);
}

void TGameRecord::GoToPly(int ply) {
  if (ply < 0 || ply > Count()) return;
  currentPly_ = static_cast<std::int16_t>(ply);
  current_ = PositionAt(ply);
}

void TGameRecord::StepBack() {
  if (currentPly_ == 0) return;
  --currentPly_;
  current_ = PositionAt(currentPly_);
}

void TGameRecord::SetEndState(std::uint8_t state) {
  if (state == endState_ || (state != stNoSide && !IsResultState(state))) return;
  endState_ = state;
  if (state == stNoSide) {
    // endState_ is already cleared, so PositionAt gives the plain position without the old result.
    current_ = PositionAt(currentPly_);
  } else {
    // A result ends the game at the shown ply: recorded at ply 30 of 40, it drops moves 31 to 40.
    DeleteMovesAfterCurrent();
    current_.SetState(state);
  }
  Changed = true;
}

void TGameRecord::ToggleMark() {
  TMoveRecord* move = CurrentMove();
  if (move == nullptr) return;
  move->Marked = !move->Marked;
  Changed = true;
}

TRemovedMoves TGameRecord::TakeMovesAfter(int ply) {
  TRemovedMoves removed;
  removed.ply = ply;
  if (ply < 0 || ply > Count()) return removed;
  const auto first = moves_.begin() + ply;
  removed.moves.assign(std::make_move_iterator(first), std::make_move_iterator(moves_.end()));
  moves_.erase(first, moves_.end());
  removed.endState = endState_;
  endState_ = stNoSide;
  removed.annotations = Annotations.TakeAfter(ply);
  if (removed.Empty()) return removed;
  // A shown ply before the cut stays where it is. The position is fetched again in either case,
  // because the result laid over it may be gone.
  if (currentPly_ > ply) currentPly_ = static_cast<std::int16_t>(ply);
  current_ = PositionAt(currentPly_);
  Changed = true;
  return removed;
}

bool TGameRecord::PutBackMoves(TRemovedMoves removed) {
  // The tail fits only where it was cut: moves taken after ply 20 go back when the game has
  // exactly 20 plies and no result. Otherwise nothing changes.
  if (removed.ply != Count() || endState_ != stNoSide ||
      removed.moves.size() > static_cast<std::size_t>(kMaxMoves - Count())) {
    return false;
  }
  Annotations.PutBack(std::move(removed.annotations));
  if (removed.Empty()) return true;
  moves_.insert(moves_.end(), std::make_move_iterator(removed.moves.begin()),
                std::make_move_iterator(removed.moves.end()));
  endState_ = removed.endState;
  // The shown ply does not move, but a result put back without moves has to appear on it.
  current_ = PositionAt(currentPly_);
  Changed = true;
  return true;
}

std::string TGameRecord::MoveText(int index) const {
  const TMoveRecord& move = Move(index);
  std::string text = move.Text(Format.NotationType);
  if (Format.UserNotes) text += NoteSymbol(move.Note);
  return text;
}

int TGameRecord::MoveNumber(int ply) const {
  const int blackStart = IsWhiteSideState(startPos_.State()) ? 0 : 1;
  // Integer division pairs the plies. Counting from 1 with White to start, plies 1, 2 and 3 give
  // 1, 1 and 2; with Black to start, ply 1 gives 1 and ply 2 already gives 2.
  return Annotations.FirstMoveNumber + (blackStart + ply - 1) / 2;
}

std::string TGameRecord::ScoreLine(int ply, int pliesPerLine) const {
  if (ply < 1 || ply > Count()) return "";
  std::string line = Justify(">" + IntText(MoveNumber(ply)), 3) + ". ";
  const TScorePlies plies = ScorePlies(ply, pliesPerLine);
  const std::string black = plies.black != 0 ? MoveText(plies.black - 1) : "";
  // A line without a White move shows dots in that column, while a missing Black move adds
  // nothing.
  line += Justify(plies.white != 0 ? MoveText(plies.white - 1) : "...", 10);
  if (!black.empty()) line += Justify(black, 10);
  return line;
}

TScorePlies TGameRecord::ScorePlies(int ply, int pliesPerLine) const {
  if (ply < 1 || ply > Count()) return {};
  // The stored position is the one after the move, so a White-side state there means Black made
  // it. With two plies per line, plies 3 and 4 both give {3, 4} when White started; 0 stands for
  // an empty side.
  const bool blackMove = IsWhiteSideState(Move(ply - 1).Position.State());
  if (blackMove) return {pliesPerLine <= 1 || ply <= 1 ? 0 : ply - 1, ply};
  return {ply, ply < Count() && pliesPerLine > 1 ? ply + 1 : 0};
}
