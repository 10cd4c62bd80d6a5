/*
 * Turns moves of a game record into annotation lines and plays such lines back. LineOf builds a
 * line from removed moves through LineMoveOf, and PlayLine matches the SAN of a line against the
 * game's position as it goes. The two agree on where note and mark live, in the NAGs and comments,
 * so a move can go out and come back with both. VariationGame works on a copy, so the game passed
 * in stays as it is.
 */
#include "game/move_lines.h"

#include <algorithm>

#include "chess/san.h"
#include "game/move_notes.h"
#include "util/text.h"

// The record's Note and Marked win over what the notes say: afterwards MarksDiagram holds for the
// result exactly when the move is marked, which is what PlayLine reads back.
TLineMove LineMoveOf(const TPosition& before, const TMoveRecord& record, const TMoveNotes& notes) {
  TLineMove move{SanText(before, MoveOfText(record.Coordinate.View())), notes};
  move.notes.nags = WrittenNags(notes, record);
  if (!record.Marked) {
    move.notes.after = WithoutMarkers(notes.after);
  } else if (!MarksDiagram(move.notes)) {
    // A mark already given by $220 or a comment is left alone, so a second marker is not added.
    move.notes.after.insert(move.notes.after.begin(), TGameComment{std::string(kDiagramMarker)});
  }
  return move;
}

TMoveLine LineOf(const TRemovedMoves& removed, TPosition from) {
  TMoveLine line;
  const std::vector<TMoveNotes>& plies = removed.annotations.plies;
  for (std::size_t i = 0; i < removed.moves.size(); ++i) {
    // The annotations may cover fewer plies than there are moves; the rest get empty notes.
    const TMoveNotes notes = i < plies.size() ? plies[i] : TMoveNotes{};
    line.push_back(LineMoveOf(from, removed.moves[i], notes));
    // SAN depends on the position before the move, so `from` advances with the line.
    from = removed.moves[i].Position;
  }
  line.insert(line.end(), removed.annotations.unread.begin(), removed.annotations.unread.end());
  return line;
}

bool StartsIn(const TMoveLine& line, const TPosition& pos) {
  TMove move{};
  return !line.empty() && MatchMove(pos, line.front().text, move) == TSanMatch::Found;
}

void PlayLine(TGameRecord& game, const TMoveLine& line) {
  game.GoToEnd();
  for (std::size_t i = 0; i < line.size(); ++i) {
    const TLineMove& step = line[i];
    TMove move{};
    TStoredMove stored;
    int dropped = 0;
    // Matched against Current, which PlayMove moves on; hence the GoToEnd before the loop.
    const bool legal = MatchMove(game.Current(), step.text, move) == TSanMatch::Found;
    stored.Text = move.Text();
    stored.Note = NoteOfNags(step.notes.nags, dropped);
    stored.Marked = MarksDiagram(step.notes);
    if (!legal || game.Count() >= TGameRecord::kMaxMoves || !game.PlayMove(stored)) {
      TGameAnnotations& notes = game.Annotations;
      // The refused move goes along as the first unread one, so nothing of the line is lost.
      notes.Unread.assign(line.begin() + static_cast<std::ptrdiff_t>(i), line.end());
      notes.UnreadReason = "move " + step.text;
      return;
    }
    // Count already includes the move just played, so it is that move's ply.
    game.Annotations.Ply(game.Count()) = step.notes;
  }
}

std::string LineText(const TGameRecord& game, int ply, const TMoveLine& line, std::size_t moves) {
  // Move counts from 0 and plies from 1: for ply 3 the position before it is that of Move(1), left
  // by ply 2.
  const TPosition& before = ply <= 1 ? game.StartPos() : game.Move(ply - 2).Position;
  bool white = IsWhiteSideState(before.State());
  int number = game.MoveNumber(std::max(ply, 1));
  std::string text;
  for (std::size_t i = 0; i < line.size() && i < moves; ++i) {
    if (i > 0) text += ' ';
    if (white)
      text += IntText(number) + ". ";
    else if (i == 0)
      text += IntText(number) + "... ";
    text += line[i].text;
    if (!white) ++number;
    white = !white;
  }
  if (line.size() > moves) text += " ...";
  return text;
}

TGameRecord VariationGame(const TGameRecord& game, int ply, std::size_t index) {
  TGameRecord shown = game;
  const TMoveNotes* notes = game.Annotations.FindPly(ply);
  if (ply < 1 || ply > game.Count() || notes == nullptr || index >= notes->variations.size()) {
    shown.Init(game.FileName, game.StartPos());
    return shown;
  }
  // The variation replaces the move at `ply`, so it starts from the position before it.
  shown.TakeMovesAfter(ply - 1);
  PlayLine(shown, notes->variations[index]);
  // If not even the first move could be played, the game has no such ply and stays at ply - 1.
  shown.GoToPly(ply);
  return shown;
}
