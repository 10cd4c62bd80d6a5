/*
 * Turns a recorded game into PGN text: tags, a blank line, then the moves wrapped into lines.
 * MoveTokens follows the game with the position before each move, which SAN depends on. FinalState
 * supplies both the Result tag and the closing token, so the two agree.
 */
#include "pgn/pgn_export.h"

#include <vector>

#include "chess/fen.h"
#include "pgn/pgn_notes.h"
#include "pgn/pgn_tags.h"
#include "pgn/san.h"

namespace {

constexpr std::size_t kLineWidth = 79;

std::string Escaped(std::string_view value) {
  std::string out;
  for (const char c : value) {
    // An unescaped quote would end the tag value early.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

TMove MoveOfText(std::string_view text) {
  // The fifth character is the promotion piece, as in e7e8Q, or a blank. The text needs at least
  // two characters, since substr throws beyond the end.
  return TMove{SquareOf(text.substr(0, 2)), SquareOf(text.substr(2, 2)), text.size() > 4 ? text[4] : ' '};
}

// The result of the game: the recorded one, else what the final position shows.
std::uint8_t FinalState(const TGameRecord& game) {
  if (game.EndState() != stNoSide) return game.EndState();
  return game.Count() == 0 ? game.StartPos().State() : game.Move(game.Count() - 1).Position.State();
}

std::vector<std::string> MoveTokens(const TGameRecord& game) {
  std::vector<std::string> tokens;
  TPosition pos = game.StartPos();
  const bool blackFirst = pos.State() == stBlackToMove;
  bool numberDue = true;  // a Black move needs its number after a comment and at the start
  for (int ply = 0; ply < game.Count(); ++ply) {
    const TMoveRecord& record = game.Move(ply);
    const bool white = pos.State() == stWhiteToMove;
    if (white || numberDue) tokens.push_back(MoveNumberText(ply, 1, blackFirst));
    tokens.push_back(SanText(pos, MoveOfText(record.Coordinate.View())));
    if (const int nag = NagOfNote(record.Note); nag != 0) tokens.push_back("$" + std::to_string(nag));
    // The comment added below separates the moves, so a Black move after it repeats the number.
    numberDue = record.Marked;
    if (record.Marked) tokens.emplace_back("{[#]}");
    pos = record.Position;
  }
  tokens.push_back(ResultOfState(FinalState(game)));
  return tokens;
}

}  // namespace

std::string ExportPgnGame(const TGameRecord& game) {
  std::vector<TPgnTag> tags = GameInfoToTags(game.Info);
  const std::uint8_t final = FinalState(game);
  // Result goes seventh, as in PGN's tag roster; the list must already hold six tags.
  tags.insert(tags.begin() + 6, {"Result", ResultOfState(final)});
  if (game.StartPos() != StartPosition()) {
    tags.push_back({"SetUp", "1"});
    tags.push_back({"FEN", PositionToFen(game.StartPos())});
  }
  if (final == stWhiteLostOnTime || final == stBlackLostOnTime) tags.push_back({"Termination", "time forfeit"});

  std::string text;
  for (const TPgnTag& tag : tags) text += "[" + tag.name + " \"" + Escaped(tag.value) + "\"]\n";
  text += '\n';
  std::string line;
  for (const std::string& token : MoveTokens(game)) {
    // The 1 counts the joining blank: a line of 75 takes a token of 3 (79) but not of 4. An empty
    // line takes a token of any length.
    if (!line.empty() && line.size() + 1 + token.size() > kLineWidth) {
      text += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + token;
  }
  // The loop leaves the last line unwritten, so it is added here, with a blank line to end the
  // game.
  return text + line + "\n\n";
}
