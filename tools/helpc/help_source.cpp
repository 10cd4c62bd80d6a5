/*
 * Compiles help sources into topics of laid-out lines with cross-references. CompileHelp feeds one
 * TCompiler line by line: a topic line opens a topic, indented and blank lines are laid out at
 * once, and other lines gather in a paragraph that is filled to the window's width when something
 * ends it. References are kept by name until Finish, when all topics are known. The first failure
 * sets the error text and stops the whole run, so no partial result comes back.
 */
#include "help_source.h"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace {

// A cross-reference whose target is still a name.
struct TPendingRef {
  // An index into the compiler's topics, not a pointer, because that vector still grows while
  // references wait.
  std::size_t topic;
  THelpCrossRef ref;
  std::string target;
  std::string where;
};

// Takes the lines in order through Line and then one call of Finish, which moves the topics out.
// After a failure the object is not to be used further, and the error string must outlive it.
class TCompiler {
 public:
  explicit TCompiler(std::string& error) : error_(error) {}

  bool Line(const std::string& where, std::string_view line) {
    if (line.starts_with("@topic")) return StartTopic(where, line);
    // Only ahead of the first topic are lines starting with '#' skipped as comments; inside a
    // topic they are text.
    if (topics_.empty()) {
      if (line.empty() || line.starts_with('#')) return true;
      return Fail(where, "text before the first @topic");
    }
    return TextLine(where, line);
  }

  std::optional<std::vector<THelpTopic>> Finish() {
    // The last paragraph has no line after it to end it, so it is laid out here, before references
    // are resolved, since laying it out may add more.
    if (!FlushParagraph()) return std::nullopt;
    for (THelpTopic& topic : topics_) {
      while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();
    }
    for (TPendingRef& pending : refs_) {
      // Looking names up this late lets a reference point to a topic that comes further on.
      const auto target = contexts_.find(pending.target);
      if (target == contexts_.end()) {
        Fail(pending.where, "no topic named " + pending.target);
        return std::nullopt;
      }
      pending.ref.target = target->second;
      topics_[pending.topic].crossRefs.push_back(pending.ref);
    }
    return std::move(topics_);
  }

 private:
  bool Fail(const std::string& where, const std::string& message) {
    error_ = where + ": " + message;
    return false;
  }

  bool StartTopic(const std::string& where, std::string_view line) {
    // The open paragraph belongs to the previous topic and must be written before a new one is
    // added, because EmitLine writes to the last topic.
    if (!FlushParagraph()) return false;
    std::istringstream words{std::string(line.substr(6))};
    std::string name;
    std::string number;
    std::string extra;
    words >> name >> number >> extra;
    unsigned context = 0;
    // The whole word must be a number: "12x" stops short of the end, and an empty word or "-1"
    // gives an error. The limit is what the 16-bit context can hold.
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), context);
    if (name.empty() || !extra.empty() || fault != std::errc() || end != number.data() + number.size() ||
        context > 0xFFFF) {
      return Fail(where, "expected @topic NAME CONTEXT");
    }
    if (!contexts_.emplace(name, static_cast<std::uint16_t>(context)).second)
      return Fail(where, "topic " + name + " twice");
    // The map is keyed by name, so a second set is needed to catch two names with one number. It
    // compares values, so 7 and 07 clash.
    if (!usedContexts_.insert(context).second) return Fail(where, "context " + number + " twice");
    topics_.push_back(THelpTopic{static_cast<std::uint16_t>(context), {}, {}});
    return true;
  }

  // A run of a word: plain text, or the shown words of a cross-reference to `target`.
  struct TPiece {
    std::string text;
    std::string target;  // empty for plain text
  };
  using TWord = std::vector<TPiece>;

  // Splits a source line into words; a cross-reference stays within one word.
  bool SplitWords(const std::string& where, std::string_view line, std::vector<TWord>& words) {
    // Starting as if after a blank makes the line's first word a new one, even when the list
    // already holds words from the paragraph's earlier lines.
    bool spaceBefore = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c < ' ' || c > '~') return Fail(where, "only printable ASCII is allowed");
      if (c == '}') return Fail(where, "'}' without '{'");
      if (c == ' ') {
        spaceBefore = true;
        continue;
      }
      if (spaceBefore) words.emplace_back();
      spaceBefore = false;
      TWord& word = words.back();
      if (c != '{') {
        // Plain text right after a reference gets its own piece, so "{Board|BOARD}." is one word
        // of two pieces and the full stop is neither part of the link nor split from it by a line
        // break.
        if (word.empty() || !word.back().target.empty()) word.push_back({});
        word.back().text += c;
        continue;
      }
      const std::size_t bar = line.find('|', i);
      const std::size_t close = line.find('}', i);
      // Both parts must be non-empty, the bar must come before the closing brace, and references
      // do not nest.
      if (bar == std::string_view::npos || close == std::string_view::npos || bar > close || bar == i + 1 ||
          bar + 1 == close || line.substr(i + 1, close - i - 1).find('{') != std::string_view::npos) {
        return Fail(where, "a cross-reference is written {shown words|NAME}");
      }
      word.push_back(
          {std::string(line.substr(i + 1, bar - i - 1)), std::string(line.substr(bar + 1, close - bar - 1))});
      // The loop's own step then passes the closing brace, which would otherwise be reported as
      // unmatched.
      i = close;
    }
    return true;
  }

  // Appends a line built from words, each followed by `gaps[i]` blanks.
  void EmitLine(const std::string& where, const std::vector<TWord>& words, const std::vector<int>& gaps) {
    THelpTopic& topic = topics_.back();
    std::string shown;
    for (std::size_t w = 0; w < words.size(); ++w) {
      for (const TPiece& piece : words[w]) {
        if (!piece.target.empty()) {
          // Recorded before the piece is appended, so the line count and the width so far are its
          // position: in "See {the board|BOARD}" the link starts at column 4 and is 9 long. The
          // target stays 0 until Finish.
          const THelpCrossRef ref{static_cast<int>(topic.lines.size()), static_cast<int>(shown.size()),
                                  static_cast<int>(piece.text.size()), 0};
          refs_.push_back({topics_.size() - 1, ref, piece.target, where});
        }
        shown += piece.text;
      }
      shown.append(static_cast<std::size_t>(gaps[w]), ' ');
    }
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    topic.lines.push_back(std::move(shown));
  }

  static int WordWidth(const TWord& word) {
    // Counts only the shown text, so long target names do not affect the layout.
    int width = 0;
    for (const TPiece& piece : word) width += static_cast<int>(piece.text.size());
    return width;
  }

  // Fills lines of at most kHelpTextWidth columns with the paragraph's words.
  bool FlushParagraph() {
    std::vector<TWord> line;
    int width = 0;
    for (TWord& word : paragraph_) {
      const int wordWidth = WordWidth(word);
      if (wordWidth > kHelpTextWidth) return Fail(paragraphWhere_, "a word wider than the help window");
      // The extra 1 is the blank between words. A word that fills the line exactly still goes on
      // it.
      if (!line.empty() && width + 1 + wordWidth > kHelpTextWidth) {
        EmitLine(paragraphWhere_, line, std::vector<int>(line.size(), 1));
        line.clear();
        width = 0;
      }
      width += (line.empty() ? 0 : 1) + wordWidth;
      line.push_back(std::move(word));
    }
    // An empty paragraph writes nothing, so flushing is harmless when no text is waiting.
    if (!line.empty()) EmitLine(paragraphWhere_, line, std::vector<int>(line.size(), 1));
    paragraph_.clear();
    return true;
  }

  // A line that starts with a blank shows as written; other lines are joined into paragraphs
  // that a blank line ends.
  bool TextLine(const std::string& where, std::string_view line) {
    if (line.empty() || line.front() == ' ') {
      // The paragraph goes out first to keep the source order. An empty line then passes through
      // VerbatimLine and leaves an empty line in the topic.
      if (!FlushParagraph()) return false;
      return VerbatimLine(where, line);
    }
    // Errors found while filling, and unknown names in references, are reported at the paragraph's
    // first line.
    if (paragraph_.empty()) paragraphWhere_ = where;
    return SplitWords(where, line, paragraph_);
  }

  // A word after two or more blanks starts where it starts in the source, so that columns
  // lined up in the source stay lined up however long the cross-references' markup is.
  bool VerbatimLine(const std::string& where, std::string_view line) {
    std::vector<TWord> words;
    std::vector<int> gaps;  // gaps[w]: the blanks after word w
    int shown = 0;          // the width of the line built so far
    for (std::size_t i = 0;;) {
      const std::size_t start = std::min(line.find_first_not_of(' ', i), line.size());
      if (start == line.size()) break;
      std::size_t end = start;
      // Blanks inside braces do not end the word, so shown words such as "the board" stay in one
      // reference.
      for (int depth = 0; end < line.size() && (line[end] != ' ' || depth > 0); ++end) {
        if (line[end] == '{') ++depth;
        if (line[end] == '}') --depth;
      }
      const int column = static_cast<int>(start);
      const int blanks = static_cast<int>(start - i);
      if (words.empty()) {
        // The indent is a word of its own with no gap after it, so EmitLine needs no special case.
        words.push_back({{std::string(start, ' '), ""}});  // the indent
        gaps.push_back(0);
        shown = column;
      } else {
        // With "  {Board|BOARD}  x" the x stands at column 17 but only 7 columns are shown so far,
        // so the gap becomes 10 and x stays at 17. A single blank stays single, and the text
        // closes up.
        gaps.back() = blanks >= 2 ? std::max(1, column - shown) : blanks;
        shown += gaps.back();
      }
      const std::size_t first = words.size();
      if (!SplitWords(where, line.substr(start, end - start), words)) return false;
      // EmitLine reads one gap for each word, so the two lists must grow together.
      for (std::size_t w = first; w < words.size(); ++w) {
        shown += WordWidth(words[w]);
        gaps.push_back(0);
      }
      i = end;
    }
    // Such lines are never wrapped, as that would break their columns. Trailing blanks do not
    // count, because the loop ends before adding them.
    if (shown > kHelpTextWidth) return Fail(where, "line wider than " + std::to_string(kHelpTextWidth) + " characters");
    EmitLine(where, words, gaps);
    return true;
  }

  std::string& error_;
  std::vector<THelpTopic> topics_;
  std::map<std::string, std::uint16_t> contexts_;
  std::set<unsigned> usedContexts_;
  std::vector<TPendingRef> refs_;
  std::vector<TWord> paragraph_;
  std::string paragraphWhere_;
};

}  // namespace

// One compiler takes all the sources, so references may cross files, and topic names and contexts
// must be unique over all of them.
std::optional<std::vector<THelpTopic>> CompileHelp(const std::vector<THelpSource>& sources, std::string& error) {
  TCompiler compiler(error);
  for (const THelpSource& source : sources) {
    std::istringstream lines(source.text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      // With CRLF line ends the '\r' would make a blank line look filled and then be refused as
      // unprintable.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!compiler.Line(source.fileName + ":" + std::to_string(number), line)) return std::nullopt;
    }
  }
  return compiler.Finish();
}
