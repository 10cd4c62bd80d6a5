#include "pgn/pgn_export.h"

#include <algorithm>
#include <vector>

#include "chess/fen.h"
#include "chess/san.h"
#include "game/move_notes.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_tags.h"

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::string_view kRoster[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};

std::string Escaped(std::string_view value) {
  std::string out;
  for (const char c : value) {
    // An unescaped quote would end the tag value early.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The result of the game: the recorded one, else what the final position shows.
std::uint8_t FinalState(const TGameRecord& game) {
  if (game.EndState() != stNoSide) return game.EndState();
  return game.Count() == 0 ? game.StartPos().State() : game.Move(game.Count() - 1).Position.State();
}

// True while the record ends as it did when the game was read: what it had written stands.
bool EndsAsRead(const TGameRecord& game) {
  return !game.Annotations.ResultWhenRead.empty() && game.Annotations.ResultWhenRead == ResultOfState(FinalState(game));
}

// The termination marker: the record's, or the one the game had while the record ends as read.
std::string ResultMarker(const TGameRecord& game) {
  const TGameAnnotations& notes = game.Annotations;
  if (!EndsAsRead(game)) return ResultOfState(FinalState(game));
  if (!notes.Termination.empty()) return notes.Termination;
  const std::string* tag = notes.Tag("Result");
  const bool marker = tag != nullptr && (*tag == "*" || StateOfResult(*tag, false) != stNoSide);
  return marker ? *tag : ResultOfState(FinalState(game));
}

// The movetext as words, each comment split at its blanks so that lines can break there; a line
// comment ends its line.
class TMoveWords {
 public:
  TMoveWords(int firstNumber, bool blackFirst) : firstNumber_(firstNumber), blackFirst_(blackFirst) {}

  void Add(std::string word) { words_.push_back({std::move(word)}); }
  void Comment(const TGameComment& comment) {
    if (comment.line) {
      words_.push_back({";" + comment.text, TWord::kNone, true});
      return;
    }
    // A break replaces one blank of a run, so that the comment reads back as it was written.
    std::string word = "{";
    bool split = false;  // a word of the comment was given out: `word` is no longer its opening brace
    for (std::size_t i = 0; i < comment.text.size(); ++i) {
      const char c = comment.text[i];
      const bool braceAlone = !split && word == "{";
      if (c == ' ' && !word.empty() && word.back() != ' ' && !braceAlone && !InsideCommand(comment.text, i)) {
        words_.push_back({std::move(word)});
        word.clear();
        split = true;
      } else {
        word += c;
      }
    }
    words_.push_back({word + "}"});
  }
  void Comments(const std::vector<TGameComment>& comments) {
    for (const TGameComment& comment : comments) Comment(comment);
  }
  void Nags(const std::vector<int>& nags) {
    for (const int nag : nags) words_.push_back({"$" + std::to_string(nag)});
  }
  // The move number before a move at `ply` (0 = the game's first), when White's or when due.
  void Number(int ply, bool white, bool due) {
    if (white || due) words_.push_back({MoveNumberText(ply, firstNumber_, blackFirst_)});
  }
  // A line of the annotations whose first move is at `ply`; `due` when a Black move there needs
  // its number.
  void Line(const TMoveLine& line, int ply, bool due = true) {
    for (const TLineMove& move : line) {
      Comments(move.notes.before);
      Number(ply, WhiteAt(ply), due || !move.notes.before.empty());
      words_.push_back({move.text});
      Nags(move.notes.nags);
      Comments(move.notes.after);
      Variations(move.notes.variations, ply);
      due = !move.notes.after.empty() || !move.notes.variations.empty();
      ++ply;
    }
  }
  void Variations(const std::vector<TMoveLine>& variations, int ply) {
    for (const TMoveLine& variation : variations) {
      words_.push_back({"(", TWord::kOpen});
      Line(variation, ply);
      words_.push_back({")", TWord::kClose});
    }
  }

  // The words in lines of at most kLineWidth characters, without a blank inside parentheses.
  std::string Text() const {
    std::string text;
    std::size_t column = 0;
    bool lineStart = true;  // at the start of a line this writer began (not one inside a comment)
    bool open = false;      // after "("
    for (const auto& [word, paren, endsLine] : words_) {
      const std::size_t firstLine = std::min(word.find('\n'), word.size());
      // A '%' at the start of a line would make the line an escape, which readers skip.
      const bool mayStartLine = !word.starts_with('%');
      if (!lineStart && column > 0 && column + 1 + firstLine > kLineWidth && mayStartLine) {
        text += '\n';
        column = 0;
      } else if (!lineStart && !open && paren != TWord::kClose) {
        text += ' ';
        ++column;
      }
      lineStart = false;
      text += word;
      const std::size_t lastBreak = word.rfind('\n');
      column = lastBreak == std::string::npos ? column + word.size() : word.size() - lastBreak - 1;
      open = paren == TWord::kOpen;
      if (endsLine) {
        text += '\n';
        column = 0;
        lineStart = true;
      }
    }
    return text;
  }

 private:
  bool WhiteAt(int ply) const { return (ply + (blackFirst_ ? 1 : 0)) % 2 == 0; }
  // True inside a "[%...]" command of a comment, which stays on one line.
  static bool InsideCommand(std::string_view text, std::size_t at) {
    const std::size_t open = text.rfind("[%", at);
    return open != std::string_view::npos && text.find(']', open) > at;
  }

  // A word of the movetext; the parentheses of a variation stand without a blank inside them.
  struct TWord {
    enum TParen { kNone, kOpen, kClose };
    std::string text;
    TParen paren = kNone;
    bool endsLine = false;  // a line comment
  };

  int firstNumber_;
  bool blackFirst_;
  std::vector<TWord> words_;
};

std::string MoveText(const TGameRecord& game, const std::string& result) {
  const TGameAnnotations& kept = game.Annotations;
  TPosition pos = game.StartPos();
  const bool blackFirst = pos.State() == stBlackToMove;
  TMoveWords words(kept.FirstMoveNumber, blackFirst);
  words.Comments(kept.StartComments);
  const TMoveNotes none;
  bool due = true;  // a Black move needs its number at the start and after a comment or variation
  for (int ply = 0; ply < game.Count(); ++ply) {
    const TMoveRecord& record = game.Move(ply);
    const TMoveNotes* found = kept.FindPly(ply + 1);
    const TMoveNotes& notes = found != nullptr ? *found : none;
    words.Comments(notes.before);
    words.Number(ply, pos.State() == stWhiteToMove, due || !notes.before.empty());
    words.Add(SanText(pos, MoveOfText(record.Coordinate.View())));
    const std::vector<int> nags = WrittenNags(notes, record);
    words.Nags(nags);
    const bool markerKept = std::find(nags.begin(), nags.end(), kDiagramNag) != nags.end() || MarksDiagram(notes);
    if (record.Marked && !markerKept) words.Add("{" + std::string(kDiagramMarker) + "}");
    words.Comments(record.Marked ? notes.after : WithoutMarkers(notes.after));
    words.Variations(notes.variations, ply);
    due = record.Marked || !notes.after.empty() || !notes.variations.empty();
    pos = record.Position;
  }
  words.Line(kept.Unread, game.Count(), due);
  words.Add(result);
  return words.Text();
}

std::vector<TPgnTag> Tags(const TGameRecord& game, const std::string& result) {
  const TGameAnnotations& kept = game.Annotations;
  std::vector<TPgnTag> tags = kept.Tags.empty() ? GameInfoToTags(game.Info) : MergedTags(kept.Tags, game.Info);
  // The kept Result tag while the game ends as it did, else the game's result.
  const std::string* keptResult = kept.Tag("Result");
  SetTag(tags, "Result", keptResult != nullptr && EndsAsRead(game) ? *keptResult : result);

  const std::string* fen = kept.Tag("FEN");
  const bool fenHolds = fen != nullptr && ParseFen(*fen).Ok() && ParseFen(*fen).position == game.StartPos();
  if (!fenHolds && (fen != nullptr || game.StartPos() != StartPosition())) {
    SetTag(tags, "FEN", PositionToFen(game.StartPos(), kept.HalfmoveClock, kept.FirstMoveNumber));
  }
  if (FindTag(tags, "FEN") != nullptr && FindTag(tags, "SetUp") == nullptr) {
    const auto at = std::find_if(tags.begin(), tags.end(), [](const TPgnTag& t) { return t.name == "FEN"; });
    tags.insert(at, {"SetUp", "1"});
  }
  const std::uint8_t final = FinalState(game);
  if ((final == stWhiteLostOnTime || final == stBlackLostOnTime) && FindTag(tags, "Termination") == nullptr) {
    tags.push_back({"Termination", "time forfeit"});
  }

  // The roster first, in its order; "?" for those missing.
  std::vector<TPgnTag> ordered;
  for (const std::string_view name : kRoster) {
    const std::string* value = FindTag(tags, name);
    ordered.push_back({std::string(name), value != nullptr ? *value : name == "Date" ? "????.??.??" : "?"});
  }
  for (const TPgnTag& tag : tags) {
    if (std::find(std::begin(kRoster), std::end(kRoster), tag.name) == std::end(kRoster)) ordered.push_back(tag);
  }
  return ordered;
}

}  // namespace

std::string ExportPgnGame(const TGameRecord& game) {
  const std::string result = ResultMarker(game);
  std::string text;
  for (const TPgnTag& tag : Tags(game, result)) text += "[" + tag.name + " \"" + Escaped(tag.value) + "\"]\n";
  return text + '\n' + MoveText(game, result) + "\n\n";
}
