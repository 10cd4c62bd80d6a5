#include "pgn/pgn_import.h"

#include <algorithm>

#include "chess/fen.h"
#include "chess/played_move.h"
#include "chess/san.h"
#include "game/move_notes.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_tags.h"

namespace {

constexpr std::string_view kNullMove = "--";

// A move text fit for a message line: printable ASCII, anything else as '?'.
std::string Shown(std::string_view text) {
  std::string out;
  for (const char c : text) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  return out;
}

std::string MatchError(TSanMatch match) {
  switch (match) {
    case TSanMatch::NoMove: return "illegal move ";
    case TSanMatch::Ambiguous: return "ambiguous move ";
    default: return "unreadable move ";
  }
}

bool StartFromTags(const TPgnGame& pgn, TPosition& start, TGameAnnotations& notes, TPgnImport& result) {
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
  notes.FirstMoveNumber = read.fullmoveNumber;
  notes.HalfmoveClock = read.halfmoveClock;
  for (std::string& repair : read.repairs) result.repairs.push_back("FEN tag " + std::move(repair));
  return true;
}

std::vector<TGameComment> Utf8Comments(const std::vector<TGameComment>& comments) {
  std::vector<TGameComment> out = comments;
  for (TGameComment& comment : out) comment.text = PgnTextToUtf8(comment.text);
  return out;
}

TMoveLine CheckedLine(const TMoveLine& line, TPosition pos, bool check, TPgnImport& result);

// The notes of a move in UTF-8, their variations checked from `before`, the position before the
// move (while `check`).
TMoveNotes CheckedNotes(const TMoveNotes& notes, const TPosition& before, bool check, TPgnImport& result) {
  TMoveNotes out;
  out.before = Utf8Comments(notes.before);
  out.nags = notes.nags;
  out.after = Utf8Comments(notes.after);
  for (const TMoveLine& variation : notes.variations)
    out.variations.push_back(CheckedLine(variation, before, check, result));
  return out;
}

// A line of moves from `pos`, each move matched against the legal ones and written in our SAN, until
// one cannot be (a null move among them): from there on the moves stay as written.
TMoveLine CheckedLine(const TMoveLine& line, TPosition pos, bool check, TPgnImport& result) {
  TMoveLine out;
  for (const TLineMove& step : line) {
    TLineMove move;
    move.text = step.text;
    const TPosition before = pos;
    const bool known = check;  // the position before the move, where its variations start
    TMove matched{};
    TPlayedMove played;
    if (check && step.text != kNullMove && MatchMove(pos, step.text, matched) == TSanMatch::Found &&
        PlayLegalMove(pos, matched, played)) {
      move.text = SanText(pos, matched);
      pos = played.after;
    } else {
      if (step.text != kNullMove && check) ++result.uncheckedVariationMoves;
      check = false;
    }
    move.notes = CheckedNotes(step.notes, before, known, result);
    out.push_back(std::move(move));
  }
  return out;
}

}  // namespace

TPgnImport ImportPgnGame(const TPgnGame& pgn, TGameRecord& game) {
  TPgnImport result;
  TPosition start = StartPosition();
  const std::string fileName = game.FileName;
  TGameAnnotations notes;
  if (!StartFromTags(pgn, start, notes, result)) {
    game.Init(fileName, StartPosition());
    return result;
  }
  game.Init(fileName, start);
  for (const TPgnTag& tag : pgn.tags) notes.Tags.push_back({tag.name, PgnTextToUtf8(tag.value)});
  notes.StartComments = Utf8Comments(pgn.startComments);
  notes.Termination = pgn.result;
  result.droppedTags = TagsToGameInfo(notes.Tags, game.Info);
  const bool blackFirst = start.State() == stBlackToMove;

  std::vector<TMoveNotes> plies;
  std::size_t ply = 0;
  for (; ply < pgn.moves.size(); ++ply) {
    const TLineMove& step = pgn.moves[ply];
    const std::string label = MoveNumberText(static_cast<int>(ply), notes.FirstMoveNumber, blackFirst) + " " +
                              Shown(step.text);
    if (step.text == kNullMove) {
      result.partial = "null move " + label;
      break;
    }
    TMove move{};
    const TSanMatch match = MatchMove(game.Current(), step.text, move);
    if (match != TSanMatch::Found) {
      result.partial = MatchError(match) + label;
      break;
    }
    TStoredMove stored;
    stored.Text = move.Text();
    stored.Marked = MarksDiagram(step.notes);
    stored.Note = NoteOfNags(step.notes.nags, result.droppedNags);
    const TPosition before = game.Current();
    if (!game.PlayMove(stored)) {
      result.partial = "too many moves for a game file at " + label;
      break;
    }
    plies.push_back(CheckedNotes(step.notes, before, true, result));
  }
  // The variations of the first move not taken start from the record's last position.
  TMoveLine unread;
  for (bool first = true; ply < pgn.moves.size(); ++ply, first = false) {
    TLineMove move = pgn.moves[ply];
    move.notes = CheckedNotes(move.notes, game.Current(), first, result);
    unread.push_back(std::move(move));
  }

  if (result.partial.empty()) {
    std::string_view marker = pgn.result;
    const auto tag = pgn.Tag("Result");
    if (marker.empty()) marker = tag ? *tag : "*";
    const std::uint8_t shown = game.Current().State();
    if (shown == stWhiteToMove || shown == stBlackToMove) {
      const auto termination = pgn.Tag("Termination");
      const std::uint8_t end = StateOfResult(marker, termination && *termination == "time forfeit");
      if (end != stNoSide) game.SetEndState(end);
    }
  }
  // A game with marks prints the marked positions only.
  for (int i = 0; i < game.Count(); ++i) {
    if (game.Move(i).Marked) game.Format.PlyPerDiagram = DoubleToReal48(0);
  }
  // After the moves and the result, which take away what stands after them.
  for (std::size_t i = 0; i < plies.size(); ++i) notes.Ply(static_cast<int>(i) + 1) = std::move(plies[i]);
  notes.Unread = std::move(unread);
  notes.ResultWhenRead = ResultOfState(game.EndState() != stNoSide ? game.EndState() : game.Current().State());
  notes.UnreadReason = result.partial;
  game.Annotations = std::move(notes);
  game.Changed = false;
  return result;
}
