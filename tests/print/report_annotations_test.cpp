// The comments and variations of a game in its printed score: lines of text under the score line
// of their move.
#include <gtest/gtest.h>

#include "chess/notation.h"
#include "game/move_notes.h"
#include "report_fixture.h"
#include "util/text.h"

namespace {

TGameComment Said(std::string text) { return {std::move(text), false}; }

// The test printer's diagrams leave a margin of 27 characters at 17 cpi; the text of an
// annotation starts 7 further on, under the first move of the score line, and runs to the 136th.
constexpr std::size_t kIndent = 34;
std::string Under(std::string_view text) { return std::string(kIndent, ' ') + std::string(text); }

TEST_F(ReportTest, AnnotationsStandUnderTheScoreLineOfTheirMoveInCodePage437) {
  TGameRecord game = GameOf(10);
  std::string comment = "Müller";
  for (int k = 0; k < 10; ++k) comment += " x123456789";
  game.Annotations.StartComments = {Said("[#] Opening words.")};
  game.Annotations.Ply(2).after = {Said(comment)};
  game.Annotations.Ply(3).variations = {{{"Nc3", {}}, {"Nf6", {}}}};
  game.Annotations.Ply(9).after = {Said("[#]")};  // a marker alone prints nothing
  auto s = [&](int ply) { return game.ScoreLine(ply, 1); };

  // The first line holds exactly the 102 characters there is room for.
  const std::string first =
      "1... e5 M\x81ller x123456789 x123456789 x123456789 x123456789 x123456789 x123456789 x123456789 x123456789";
  ASSERT_EQ(first.size(), 136 - kIndent);
  TExpectedJob expected = Expect();
  expected.Blank(kStyle17Cpi6Lpi)
      .Text(Under("Opening words."))
      .Row({After(game, 1), After(game, 2), After(game, 3), After(game, 4)})
      .Caption({s(1), s(2), s(3), s(4)})
      .Text(Under(first))
      .Text(Under("x123456789 x123456789"))
      .Text(Under("2. Nf3 (2. Nc3 Nf6)"))
      .Row({After(game, 5), After(game, 6), After(game, 7), After(game, 8)})
      .Caption({s(5), s(6), s(7), s(8)})
      .Row({After(game, 9), After(game, 10), BlankPosition(), BlankPosition()})
      .Caption({s(9), s(10), "", ""});
  const std::string job = Print(&game);
  EXPECT_TRUE(SameJob(job, expected.End()));
  // The indent is where the first move of the score line stands.
  const std::size_t caption = job.find("1. e4");
  ASSERT_NE(caption, std::string::npos);
  EXPECT_EQ(caption + 3 - job.rfind('\r', caption) - 1, kIndent);
  EXPECT_EQ(progress.percents, (std::vector<int>{50, 90, 100}));
}

TEST_F(ReportTest, MarkedDiagramsGiveTheAnnotationsWithTheWholeScoreOnly) {
  TGameRecord game = GameOf(10, {2});
  SetFormat(game, 0, 1, 999);
  game.Annotations.StartComments = {Said("Start.")};
  game.Annotations.Ply(2).after = {Said("Marked here.")};
  TExpectedJob expected = Expect();
  expected.Row({After(game, 2), BlankPosition(), BlankPosition(), BlankPosition()})
      .Caption({game.ScoreLine(2, 1), "", "", ""})
      .Blank(kStyle17Cpi6Lpi)
      .Text(Under("Start."))
      .Caption({game.ScoreLine(1, 10), game.ScoreLine(3, 8), game.ScoreLine(5, 6), game.ScoreLine(7, 4)})
      .Text(Under("1... e5 Marked here."))
      .Caption({game.ScoreLine(9, 2), "", "", ""})
      .Caption({StatusText(After(game, 10).State()), "", "", ""});
  EXPECT_TRUE(SameJob(Print(&game), expected.End()));
}

TEST_F(ReportTest, AMoveOnTwoScoreLinesHasItsAnnotationAfterTheFirst) {
  // Diagrams from ply 4, two plies apart: 2. Nf3 ends the lead-in, and the first line under the
  // row, which starts with Black's 2... Nc6, shows it again.
  TGameRecord game = GameOf(12);
  SetFormat(game, 2, 4, 999);
  game.Annotations.Ply(3).after = {Said("Once.")};
  const std::string job = Print(&game);
  const std::size_t leadIn = job.find("2. Nf3");
  const std::size_t underRow = job.find("2. Nf3       Nc6");
  const std::string line = Under("2. Nf3 Once.");
  const std::size_t annotation = job.find(line);
  EXPECT_LT(leadIn, annotation);
  EXPECT_LT(annotation, underRow);
  EXPECT_NE(underRow, std::string::npos);
  EXPECT_EQ(job.find("Once.", annotation + line.size()), std::string::npos);
}

TEST_F(ReportTest, AnnotationLinesFillThePageAsScoreLinesDo) {
  TGameRecord game = GameOf(16);
  game.Info.White = "Kessler";
  for (int ply = 1; ply <= 16; ++ply) {
    game.Annotations.Ply(ply).after = {Said(std::string(150, static_cast<char>('a' + ply)))};
  }
  TExpectedJob expected = Expect();
  expected.Header({"     WHITE : Kessler", ""}).Blank(kStyle17Cpi6Lpi);
  for (int first = 1; first <= 13; first += 4) {
    TFourPositions row;
    TFourCaptions line;
    for (int k = 0; k < 4; ++k) {
      row[static_cast<std::size_t>(k)] = After(game, first + k);
      line[static_cast<std::size_t>(k)] = game.ScoreLine(first + k, 1);
    }
    expected.Row(row).Caption(line);
    // Each paragraph: the move, then its word of 150 letters cut into 102 and 48.
    for (int ply = first; ply < first + 4; ++ply) {
      const char letter = static_cast<char>('a' + ply);
      expected.Text(Under(MoveNumberText(ply - 1, 1, false) + " " + Trim(game.MoveText(ply - 1))))
          .Text(Under(std::string(102, letter)))
          .Text(Under(std::string(48, letter)));
    }
  }
  const std::string job = Print(&game);
  EXPECT_TRUE(SameJob(job, expected.End()));
  // Four rows and 48 lines of annotations need a second page, with the header at its top.
  EXPECT_NE(job.find("WHITE : Kessler", job.find("WHITE : Kessler") + 1), std::string::npos);
}

TEST_F(ReportTest, FourGamesPrintNoAnnotations) {
  TGameRecord plain = GameOf(6);
  TGameRecord annotated = plain;
  annotated.Annotations.StartComments = {Said("Start.")};
  annotated.Annotations.Ply(1).after = {Said("Best by test.")};
  annotated.Annotations.Ply(2).variations = {{{"c5", {}}}};
  const std::string plainJob = Print(TDesktopGames{&plain, nullptr, nullptr, nullptr});
  EXPECT_EQ(Print(TDesktopGames{&annotated, nullptr, nullptr, nullptr}), plainJob);
}

}  // namespace
