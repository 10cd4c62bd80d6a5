/*
 * Builds a game record from a parsed PGN game in one pass. The start position comes from the FEN
 * tag or the standard set-up, the record is initialised from it, and each move text is matched
 * against the position the record has reached before it is played, so every step depends on the
 * ones before it. The first failure ends the import with a message in the result. The recorded end
 * comes last, because it depends on the final position.
 */
#include "pgn/pgn_import.h"

#include "chess/fen.h"
#include "pgn/pgn_notes.h"
#include "pgn/pgn_tags.h"
#include "pgn/san.h"

namespace {

// A move text fit for a message line: printable ASCII, anything else as '?'.
std::string Shown(std::string_view text) {
  std::string out;
  for (const char c : text) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  return out;
}

std::string MatchError(TSanMatch match) {
  switch (match) {
    case TSanMatch::NoMove:
      return "illegal move ";
    case TSanMatch::Ambiguous:
      return "ambiguous move ";
    default:
      return "unreadable move ";
  }
}

// Without a FEN tag this returns true and leaves start and firstNumber as the caller set them;
// false means result.error is set. The record is not touched here, so a refused FEN leaves it as
// it was.
bool StartFromTags(const TPgnGame& pgn, TPosition& start, int& firstNumber, TPgnImport& result) {
  const auto fen = pgn.Tag("FEN");
  if (!fen) return true;
  TFenResult read = ParseFen(*fen);
  if (!read.Ok()) {
    result.error = "bad FEN tag: " + read.error;
    return false;
  }
  if (!GameFileHolds(read.position)) {
    result.error = "the FEN position has more pieces of a kind than a game file holds";
    return false;
  }
  start = read.position;
  firstNumber = read.fullmoveNumber;
  for (std::string& repair : read.repairs) result.repairs.push_back("FEN tag " + std::move(repair));
  return true;
}

}  // namespace

TPgnImport ImportPgnGame(const TPgnGame& pgn, TGameRecord& game) {
  TPgnImport result;
  TPosition start = StartPosition();
  int firstNumber = 1;
  const std::string fileName = game.FileName;
  if (!StartFromTags(pgn, start, firstNumber, result)) return result;
  game.Init(fileName, start);
  result.droppedTags = TagsToGameInfo(pgn, game.Info);
  const bool blackFirst = start.State() == stBlackToMove;

  for (std::size_t ply = 0; ply < pgn.moves.size(); ++ply) {
    const TPgnMove& step = pgn.moves[ply];
    const std::string label = MoveNumberText(static_cast<int>(ply), firstNumber, blackFirst) + " " + Shown(step.text);
    TMove move{};
    const TSanMatch match = MatchMove(game.Current(), step.text, move);
    if (match != TSanMatch::Found) {
      result.error = MatchError(match) + label;
      return result;
    }
    TStoredMove stored;
    stored.Text = move.Text();
    stored.Marked = step.diagram;
    // The first NAG that has a note wins: nags 14, 1, 3 store note 2 (from $1) and count the other
    // two as dropped.
    for (const int nag : step.nags) {
      const int note = NoteOfNag(nag);
      if (note != 0 && stored.Note == 0) {
        stored.Note = static_cast<std::int16_t>(note);
      } else {
        ++result.droppedNags;
      }
    }
    if (!game.PlayMove(stored)) {
      result.error = "too many moves for a game file at " + label;
      return result;
    }
  }

  std::string_view marker = pgn.result;
  const auto tag = pgn.Tag("Result");
  if (marker.empty()) marker = tag ? *tag : "*";
  const std::uint8_t shown = game.Current().State();
  // An end that the final position shows itself outranks the marker, which is then ignored.
  if (shown == stWhiteToMove || shown == stBlackToMove) {
    const auto termination = pgn.Tag("Termination");
    const std::uint8_t end = StateOfResult(marker, termination && *termination == "time forfeit");
    if (end != stNoSide) game.SetEndState(end);
  }
  game.Changed = false;
  return result;
}
