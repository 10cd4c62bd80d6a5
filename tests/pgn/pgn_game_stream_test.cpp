// A PGN file cut into the texts of its games, read in blocks of every size: reading the texts one
// by one gives the games (their lines too) that reading the whole file gives, whatever stands in
// comments, tag strings, escaped lines and variations.
#include "pgn/pgn_game_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pgn/pgn_reader.h"

namespace {

void Show(const std::vector<TGameComment>& comments, std::string& out) {
  for (const TGameComment& comment : comments) out += (comment.line ? " ;" : " {") + comment.text + "}";
}
void Show(const TMoveLine& line, std::string& out) {
  for (const TLineMove& move : line) {
    Show(move.notes.before, out);
    out += " " + move.text;
    for (const int nag : move.notes.nags) out += " $" + std::to_string(nag);
    Show(move.notes.after, out);
    for (const TMoveLine& variation : move.notes.variations) {
      out += " (";
      Show(variation, out);
      out += ")";
    }
  }
}

// Everything the reader gives of a game but its place in the text, as one text.
std::string Shown(const TPgnGame& game) {
  std::string out = "line " + std::to_string(game.line) + ":";
  for (const TPgnTag& tag : game.tags) out += " [" + tag.name + "=" + tag.value + "]";
  Show(game.startComments, out);
  Show(game.moves, out);
  out += " " + game.result + " c" + std::to_string(game.comments) + " v" + std::to_string(game.variations);
  for (const std::string& problem : game.problems) out += " (" + problem + ")";
  return out + " +" + std::to_string(game.moreProblems);
}

std::vector<std::string> ReadWhole(std::string_view text) {
  std::vector<std::string> games;
  TPgnReader reader(text);
  TPgnGame game;
  while (reader.Next(game)) games.push_back(Shown(game));
  return games;
}

// The games of the texts the stream gives; each text must hold one game at most.
std::vector<std::string> ReadStreamed(const std::string& bytes, std::size_t blockSize, TPgnStreamStatus& status,
                                      int& texts) {
  std::istringstream in(bytes);
  TPgnGameStream stream(in, blockSize);
  std::vector<std::string> games;
  TPgnGameText text;
  texts = 0;
  while ((status = stream.Next(text)) == TPgnStreamStatus::Game) {
    ++texts;
    TPgnReader reader(text.text);
    TPgnGame game;
    for (int inText = 0; reader.Next(game); ++inText) {
      EXPECT_EQ(inText, 0) << "a second game in the text at line " << text.firstLine;
      game.line += text.firstLine - 1;
      games.push_back(Shown(game));
    }
  }
  return games;
}

std::string FileText(const std::string& name) {
  std::ifstream in(std::string(VM_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PgnGameStream, GivesTheGamesOfTheWholeFileInBlocksOfEverySize) {
  const std::vector<std::string> fixtures = {
      // Brackets inside comments, a comment between games, a line comment with a tag in it.
      "[Event \"A\"]\n{a [comment] with\n[Event \"x\"] in it}\n1. e4 ; [Event \"y\"\n e5 1-0 {after [it]}\n"
      "[Event \"B\"]\n1. d4 *",
      // Escaped lines, and a '%' that escapes nothing because it does not start a line.
      "% [Event \"no\"]\n[Event \"A\"]\n1. e4 e5\n%not [Event\n[Event \"B\"] 1. d4 1-0%x\n1/2-1/2 %y\n"
      "1. e4 %x 1-0 {c}\n[Event \"D\"] 1. d4 *",
      // Tag strings with brackets and escapes; tags that cannot be read: cut by the line's end, a
      // blank inside the name, a name too long; each with a bracket and a result after it.
      "[Event \"a ] [ \\\" ] 1-0 \\\\\"]\n[Site \"x\n1-0 {c}\n[Round \"2\"] [Ev ent \"x]\" 1-0 ]\n{c}\n[" +
          std::string(70, 'N') +
          " \"a]b\" 1-0 ]\n{c}\n[ \"no name\"] [Black\"B\"  ]\n1. e4 0-1\n[White \"\\\\\"]1. c4 *",
      // Variations with a bracket, comments and a result inside, and one never closed.
      "1. e4 (1. d4 [not a tag) {x)} ;)\n (2. c4)) e5 *\n1. e4 (1. d4 {c} 1-0) e5 *\n"
      "1. c4 (1. Nf3 (1... d5\n[Event \"C\"]\n1. g3 *",
      // Escaped lines inside variations, a variation before any move, results after move numbers.
      "1. e4 (1. d4\n% ) 1-0 (\n d5) e5 5.1-0 {c}\n[Event \"E\"]\n(1. d4\n%)\n) 1. c4 *\n"
      "1. d4 (1. c4 (1... e5\n[Event \"F\"]\n1. e4 ( * 1-0 ) 1/2-1/2",
      // Games without results back to back, NAGs, stray characters, results inside words.
      "[Event \"A\"]\n1. e4 $12 e5 $ ) ] \" 2. Nf3\n[Event \"B\"]\n1. d4 d5 e41-0 1-0x 0-1\n\n\n",
      // Only blanks and comments after the last game; an unclosed comment to the end.
      "1. e4 *\n\n{just a comment}\n; and a line\n",
      "[Event \"E\"]\n1. e4 {never closed [Event \"F\"]\n1. d4 *",
      FileText("games.pgn"),
      FileText("eco_sample.pgn"),
  };
  for (std::size_t f = 0; f < fixtures.size(); ++f) {
    SCOPED_TRACE("fixture " + std::to_string(f));
    // The encoding is settled on the file's first 4,096 bytes before any text comes out: an
    // escaped line that long first lets the blocks cut the games themselves.
    const std::string file = "%" + std::string(TPgnDecoder::kSniffSize, '-') + "\n" + fixtures[f];
    const std::vector<std::string> whole = ReadWhole(file);
    ASSERT_FALSE(whole.empty());
    for (const std::size_t blockSize : {1, 2, 3, 5, 13, 64, 4096, 65536}) {
      SCOPED_TRACE("blocks of " + std::to_string(blockSize));
      TPgnStreamStatus status{};
      int texts = 0;
      EXPECT_EQ(ReadStreamed(file, blockSize, status, texts), whole);
      EXPECT_EQ(status, TPgnStreamStatus::End);
    }
  }
}

TEST(PgnGameStream, HandsOneGameATextAndCountsLinesInTheWholeFile) {
  std::string file;
  for (int i = 0; i < 300; ++i) file += "[Event \"G" + std::to_string(i) + "\"]\n{a\ncomment}\n1. e4 e5 *\n\n";
  TPgnStreamStatus status{};
  int texts = 0;
  const std::vector<std::string> games = ReadStreamed(file, 100, status, texts);
  ASSERT_EQ(games.size(), 300u);
  EXPECT_EQ(texts, 301);  // the blanks after the last game are a text of their own
  EXPECT_EQ(games[299].substr(0, 10), "line 1496:");
  EXPECT_EQ(games, ReadWhole(file));

  // A game longer than many blocks (a comment never closed to the next one's end).
  const std::string longGame = "1. e4 *\n[Event \"L\"]\n1. e4 {" + std::string(1'000'000, 'x') + "} e5 *\n1. d4 *";
  EXPECT_EQ(ReadStreamed(longGame, TPgnGameStream::kBlockSize, status, texts), ReadWhole(longGame));
  EXPECT_EQ(texts, 3);
}

TEST(PgnGameStream, ReadsUtf16AsItsUtf8AndRefusesAFileThatIsNoText) {
  const std::string utf8 = "[White \"M\xC3\xBC\"]\n1. e4 {c [x]} e5 1-0\n[White \"B\"]\n1. d4 *\n";
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("[White \"M\xFC\"]\n1. e4 {c [x]} e5 1-0\n[White \"B\"]\n1. d4 *\n")) {
    utf16 += std::string{c, '\0'};
  }
  TPgnStreamStatus status{};
  int texts = 0;
  EXPECT_EQ(ReadStreamed(utf16, 7, status, texts), ReadWhole(utf8));
  EXPECT_EQ(status, TPgnStreamStatus::End);

  EXPECT_TRUE(ReadStreamed(std::string("\x7F"
                                       "ELF\x02\x01\x01\0\0\0[Event \"x\"]\n1. e4 *",
                                       21),
                           64, status, texts)
                  .empty());
  EXPECT_EQ(status, TPgnStreamStatus::NotText);
}

// A stream buffer that fails after its first bytes, as a disk that cannot be read on.
class TFailingBuffer : public std::streambuf {
 public:
  explicit TFailingBuffer(std::string start) : start_(std::move(start)) {
    setg(start_.data(), start_.data(), start_.data() + start_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("unreadable"); }

 private:
  std::string start_;
};

TEST(PgnGameStream, AReadFailureEndsTheGamesAfterThoseReadWhole) {
  TFailingBuffer buffer("1. e4 *\n1. d4 *\n1. c4");
  std::istream in(&buffer);
  TPgnGameStream stream(in, 4);
  TPgnGameText text;
  ASSERT_EQ(stream.Next(text), TPgnStreamStatus::Game);
  EXPECT_EQ(text.text, "1. e4 *");
  ASSERT_EQ(stream.Next(text), TPgnStreamStatus::Game);
  EXPECT_EQ(text.text, " \n1. d4 *");  // a blank for the character before it on its line
  EXPECT_EQ(text.firstLine, 1);
  EXPECT_EQ(stream.Next(text), TPgnStreamStatus::ReadFailed);
  EXPECT_EQ(stream.Next(text), TPgnStreamStatus::ReadFailed);
}

}  // namespace
