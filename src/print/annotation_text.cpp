#include "print/annotation_text.h"

#include <algorithm>

#include "game/move_notes.h"
#include "util/text.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The comment without its commands: "[%...]" up to its bracket, and the diagram marker.
std::string WithoutCommands(std::string text) {
  for (std::size_t at; (at = text.find("[%")) != std::string::npos;) {
    const std::size_t close = text.find(']', at);
    text.erase(at, close == std::string::npos ? std::string::npos : close - at + 1);
  }
  for (std::size_t at; (at = text.find(kDiagramMarker)) != std::string::npos;) text.erase(at, kDiagramMarker.size());
  return text;
}

// The readable words of a comment.
std::vector<std::string> CommentWords(const TGameComment& comment) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : WithoutCommands(comment.text) + ' ') {
    if (!IsSpace(c)) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  return words;
}

bool HasWords(const std::vector<TGameComment>& comments) {
  return std::any_of(comments.begin(), comments.end(), [](const TGameComment& c) { return !CommentWords(c).empty(); });
}

bool HasVariation(const std::vector<TMoveLine>& variations) {
  return std::any_of(variations.begin(), variations.end(), [](const TMoveLine& line) { return !line.empty(); });
}

// One paragraph, built word by word; no blank stands inside parentheses.
class TParagraph {
 public:
  explicit TParagraph(const TGameRecord& game)
      : firstNumber_(game.Annotations.FirstMoveNumber),
        blackFirst_(!IsWhiteSideState(game.StartPos().State())),
        notes_(game.Format.UserNotes) {}

  void Word(std::string_view word) {
    if (word.empty()) return;
    if (!text_.empty() && text_.back() != '(') text_ += ' ';
    text_ += word;
  }
  // The words of the comments; true when there were any.
  bool Comments(const std::vector<TGameComment>& comments) {
    bool said = false;
    for (const TGameComment& comment : comments) {
      for (const std::string& word : CommentWords(comment)) {
        Word(word);
        said = true;
      }
    }
    return said;
  }
  // The number of a move at `ply` (0 = the game's first).
  void Number(int ply) { Word(MoveNumberText(ply, firstNumber_, blackFirst_)); }
  // Variations of the move at `ply`, each from the position before it.
  void Variations(const std::vector<TMoveLine>& variations, int ply) {
    for (const TMoveLine& line : variations) {
      if (line.empty()) continue;
      Word("(");
      Line(line, ply);
      text_ += ')';
    }
  }
  std::string Text() && { return std::move(text_); }

 private:
  // A line whose first move is at `ply`: White's moves are numbered, and so is Black's at the
  // start of the line and after a comment or variation.
  void Line(const TMoveLine& line, int ply) {
    bool due = true;
    for (const TLineMove& move : line) {
      const bool before = Comments(move.notes.before);
      if (WhiteAt(ply) || due || before) Number(ply);
      Word(move.text + NoteSymbols(move.notes.nags));
      const bool after = Comments(move.notes.after);
      Variations(move.notes.variations, ply);
      due = after || HasVariation(move.notes.variations);
      ++ply;
    }
  }
  bool WhiteAt(int ply) const { return (ply + (blackFirst_ ? 1 : 0)) % 2 == 0; }
  // The six notes among the NAGs ("!", "?!" ...), when the format prints notes.
  std::string NoteSymbols(const std::vector<int>& nags) const {
    std::string symbols;
    if (!notes_) return symbols;
    for (const int nag : nags) {
      if (const int note = NoteOfNag(nag); note != 0) symbols += Trim(NoteSymbol(static_cast<std::int16_t>(note)));
    }
    return symbols;
  }

  int firstNumber_;
  bool blackFirst_;
  bool notes_;
  std::string text_;
};

}  // namespace

std::string PlyAnnotation(const TGameRecord& game, int ply) {
  const TMoveNotes* notes = ply >= 1 && ply <= game.Count() ? game.Annotations.FindPly(ply) : nullptr;
  if (notes == nullptr || (!HasWords(notes->before) && !HasWords(notes->after) && !HasVariation(notes->variations))) {
    return "";
  }
  TParagraph paragraph(game);
  paragraph.Comments(notes->before);
  paragraph.Number(ply - 1);
  paragraph.Word(Trim(game.MoveText(ply - 1)));
  paragraph.Comments(notes->after);
  paragraph.Variations(notes->variations, ply - 1);
  return std::move(paragraph).Text();
}

std::string StartAnnotation(const TGameRecord& game) {
  TParagraph paragraph(game);
  paragraph.Comments(game.Annotations.StartComments);
  return std::move(paragraph).Text();
}

std::vector<std::string> WrappedLines(std::string_view text, std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  std::vector<std::string> lines;
  std::string line;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string_view::npos) to = text.size();
    std::string_view word = text.substr(from, to - from);
    from = to + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    // A word longer than a line fills lines of its own.
    while (line.size() + word.size() > width) {
      const std::size_t room = width - line.size();
      lines.push_back(line + std::string(word.substr(0, room)));
      line.clear();
      word.remove_prefix(room);
    }
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}
