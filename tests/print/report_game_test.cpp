/*
 * Prints games of known length through the report fixture and compares the whole job sent with an
 * expected one built from rows of four positions, captions and blank lines. The table cases each
 * pair a game length and diagram settings with a function that appends the expected calls in
 * printing order, and one parameterized test runs them. The tests after it cover default captions,
 * page headers, marked diagrams, a recorded result and a game without moves. Order matters
 * throughout, since a job matches as one sequence rather than piece by piece.
 */
#include <gtest/gtest.h>

#include "chess/notation.h"
#include "report_fixture.h"

namespace {

TPosition Blank() { return BlankPosition(); }

// Overlapping matches count too, as the search resumes one character after each hit: "aa" occurs
// twice in "aaa".
std::size_t CountOf(const std::string& text, std::string_view piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. A start above the number of plies is allowed and means that no diagram is due.
struct TGameCase {
  const char* name;
  int plies;
  double perDiagram, start, end;
  // The job the game's report must send, laid out in the device calls it is made of.
  std::function<void(const TGameRecord&, TExpectedJob&)> layout;
};

// The result line: the state after the last move, no result being recorded.
TFourCaptions ResultLine(const TGameRecord& game) {
  return {StatusText(After(game, game.Count()).State()), "", "", ""};
}

const TGameCase kGameCases[] = {
    {"DefaultsOnTenPliesGiveEachMoveUnderItsDiagram", 10, 1, 1, 999,
     [](const TGameRecord& g, TExpectedJob& x) {
       auto s = [&](int ply) { return g.ScoreLine(ply, 1); };
       // One ply a diagram shows each position after its move. Ten plies fill two rows and half of
       // a third, whose free slots still need blank positions and empty captions.
       x.Blank(kStyle17Cpi6Lpi)
           .Row({After(g, 1), After(g, 2), After(g, 3), After(g, 4)})
           .Caption({s(1), s(2), s(3), s(4)})
           .Row({After(g, 5), After(g, 6), After(g, 7), After(g, 8)})
           .Caption({s(5), s(6), s(7), s(8)})
           .Row({After(g, 9), After(g, 10), Blank(), Blank()})
           .Caption({s(9), s(10), "", ""});
     }},
    {"SixPliesPerDiagramShowPositionsBeforeTheirPliesAndThreePairLinesUnderThem", 40, 6, 1, 999,
     [](const TGameRecord& g, TExpectedJob& x) {
       // The guard serves the last row: its third diagram starts at ply 37, so its third line
       // would ask for ply 41 of a 40-ply game.
       auto s = [&](int ply) { return ply <= 40 ? g.ScoreLine(ply, 2) : ""; };
       x.Blank(kStyle17Cpi6Lpi).Row({g.StartPos(), After(g, 6), After(g, 12), After(g, 18)});
       // Each pass is one printed line across the four diagrams, not one diagram's moves. With
       // first = 3 it holds the pairs from plies 3, 9, 15 and 21.
       for (int first : {1, 3, 5}) x.Caption({s(first), s(first + 6), s(first + 12), s(first + 18)});
       x.Row({After(g, 24), After(g, 30), After(g, 36), Blank()});
       for (int first : {25, 27, 29}) x.Caption({s(first), s(first + 6), s(first + 12), ""});
     }},
    // The last row's moves end with the game: no empty lines for the plies 27 to 30 it lacks.
    {"SixPliesPerDiagramEndTheLinesUnderTheLastRowWithTheGame", 26, 6, 1, 999,
     [](const TGameRecord& g, TExpectedJob& x) {
       auto s = [&](int ply) { return g.ScoreLine(ply, 2); };
       x.Blank(kStyle17Cpi6Lpi).Row({g.StartPos(), After(g, 6), After(g, 12), After(g, 18)});
       for (int first : {1, 3, 5}) x.Caption({s(first), s(first + 6), s(first + 12), s(first + 18)});
       // After 24 plies only 25 and 26 remain, which make one pair and therefore a single caption
       // line.
       x.Row({After(g, 24), Blank(), Blank(), Blank()}).Caption({s(25), "", "", ""});
     }},
    {"StartAtElevenLeadsInWithTenPliesFourPairsALine", 20, 1, 11, 999,
     [](const TGameRecord& g, TExpectedJob& x) {
       auto s = [&](int ply) { return g.ScoreLine(ply, 1); };
       // The second argument counts the plies left in the lead-in: 10 from ply 1, 8 from ply 3,
       // down to 2 from ply 9. The fifth pair wraps to a second line, and no blank line precedes
       // the lead-in.
       x.Caption({g.ScoreLine(1, 10), g.ScoreLine(3, 8), g.ScoreLine(5, 6), g.ScoreLine(7, 4)})
           .Caption({g.ScoreLine(9, 2), "", "", ""})
           .Row({After(g, 11), After(g, 12), After(g, 13), After(g, 14)})
           .Caption({s(11), s(12), s(13), s(14)})
           .Row({After(g, 15), After(g, 16), After(g, 17), After(g, 18)})
           .Caption({s(15), s(16), s(17), s(18)})
           .Row({After(g, 19), After(g, 20), Blank(), Blank()})
           .Caption({s(19), s(20), "", ""});
     }},
    {"EndAtNineteenTrailsWithBlacksReplyThenPairsAndTheResult", 30, 1, 1, 19,
     [](const TGameRecord& g, TExpectedJob& x) {
       auto s = [&](int ply) { return g.ScoreLine(ply, 1); };
       x.Blank(kStyle17Cpi6Lpi);
       for (int first = 1; first <= 13; first += 4) {
         x.Row({After(g, first), After(g, first + 1), After(g, first + 2), After(g, first + 3)})
             .Caption({s(first), s(first + 1), s(first + 2), s(first + 3)});
       }
       // The loop covered plies 1 to 16, so this row has three diagrams. Ply 20 is Black's and
       // stands alone, which lets the pairs after it start on White's plies 21 to 29.
       x.Row({After(g, 17), After(g, 18), After(g, 19), Blank()})
           .Caption({s(17), s(18), s(19), ""})
           .Blank(kStyle17Cpi8Lpi)
           .Caption({g.ScoreLine(20, 1), g.ScoreLine(21, 10), g.ScoreLine(23, 8), g.ScoreLine(25, 6)})
           .Caption({g.ScoreLine(27, 4), g.ScoreLine(29, 2), "", ""})
           .Caption(ResultLine(g));
     }},
    // Ply 29 is the last with a diagram, so a row starts at it; ply 30 alone trails.
    {"EndAtTwentyNineGivesPly29ItsDiagramAndTrailsWithPly30", 30, 1, 1, 29,
     [](const TGameRecord& g, TExpectedJob& x) {
       auto s = [&](int ply) { return g.ScoreLine(ply, 1); };
       x.Blank(kStyle17Cpi6Lpi);
       // Seven rows, starting at plies 1, 5 and so on to 25, take the game to ply 28.
       for (int first = 1; first <= 25; first += 4) {
         x.Row({After(g, first), After(g, first + 1), After(g, first + 2), After(g, first + 3)})
             .Caption({s(first), s(first + 1), s(first + 2), s(first + 3)});
       }
       x.Row({After(g, 29), Blank(), Blank(), Blank()})
           .Caption({s(29), "", "", ""})
           .Blank(kStyle17Cpi8Lpi)
           .Caption({g.ScoreLine(30, 1), "", "", ""})
           .Caption(ResultLine(g));
     }},
    {"StartBeyondTheGamePrintsOnlyTheLeadIn", 6, 1, 9, 999,
     [](const TGameRecord& g, TExpectedJob& x) {
       // The counts run to the ply before the start, 9 - 1 = 8, although the game ends at ply 6.
       // The fourth slot would begin at ply 7 and stays empty; neither diagrams nor a result line
       // follow.
       x.Caption({g.ScoreLine(1, 8), g.ScoreLine(3, 6), g.ScoreLine(5, 4), ""});
     }},
};

class SelectedDiagrams : public ReportTest, public ::testing::WithParamInterface<TGameCase> {};

TEST_P(SelectedDiagrams, WholeJob) {
  const TGameCase& c = GetParam();
  TGameRecord game = GameOf(c.plies);
  SetFormat(game, c.perDiagram, c.start, c.end);
  TExpectedJob expected = Expect();
  c.layout(game, expected);
  EXPECT_TRUE(SameJob(Print(&game), expected.End()));
  // The case that starts at ply 9 of 6 prints no diagrams, so this progress line is not asked of
  // it.
  if (c.start <= c.plies) {
    EXPECT_EQ(progress.lines[1], "Printing Selected Diagrams...Done.");
  }
  EXPECT_TRUE(answers.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Report, SelectedDiagrams, ::testing::ValuesIn(kGameCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ReportTest, DefaultCaptionsAreTheSingleMovesAndTheProgressEndsFull) {
  // SetFormat is left out on purpose here, so the record's own default format is what gets
  // printed.
  TGameRecord game = GameOf(10);
  const std::string job = Print(&game);
  EXPECT_NE(job.find("  1. e4        "), std::string::npos);
  EXPECT_NE(job.find("  1. ...       e5"), std::string::npos);
  EXPECT_EQ(progress.lines[0], "Test printer");
  // Under each row the count reaches the ply where the next row starts (plies 5 and 9 of 10).
  EXPECT_EQ(progress.percents, (std::vector<int>{50, 90, 100}));
}

TEST_F(ReportTest, HeaderLinesCarryTheGameInformationOnEveryPage) {
  TGameRecord game = GameOf(80);
  SetFormat(game, 2, 1, 999);
  game.Info.White = "Kessler";
  // Only White gets a rating, so the expected header has parentheses after Kessler and none after
  // Ortmann.
  game.Info.WhiteRating = "2410";
  game.Info.Black = "Ortmann";
  game.Info.Tournament = "Open";
  game.Info.TournDate = "03/15/94";
  game.Info.RoundNum = "4";
  game.Info.Opening = "Spanish";
  game.Format.InvertDiagrams = true;
  TExpectedJob expected = Expect();
  expected
      .Header(
          {"     WHITE : Kessler (2410)", "     BLACK : Ortmann", "     Open  03/15/94  Round 4", "     Spanish", ""})
      .Blank(kStyle17Cpi6Lpi);
  // Two plies a diagram, turned: rows before plies 1, 3, 5, 7, then 9, 11 ... with one pair each.
  for (int first = 1; first <= 73; first += 8) {
    TFourPositions row;
    TFourCaptions line;
    for (int k = 0; k < 4; ++k) {
      const int ply = first + 2 * k;
      // The diagram stands before its pair, so it shows the position after ply - 1. Ply 1 has no
      // ply before it and takes the start position.
      row[static_cast<std::size_t>(k)] = RotatePosition(ply == 1 ? game.StartPos() : After(game, ply - 1));
      line[static_cast<std::size_t>(k)] = game.ScoreLine(ply, 2);
    }
    expected.Row(row).Caption(line);
  }
  const std::string job = Print(&game);
  EXPECT_TRUE(SameJob(job, expected.End()));
  // Ten rows need two pages: the header stands at the top of each.
  EXPECT_EQ(CountOf(job, "WHITE : Kessler"), 2u);
}

TEST_F(ReportTest, FiveMarkedMovesGiveAFullRowThenOneWithThreeBlankSlotsThenTheScore) {
  TGameRecord game = GameOf(10, {1, 3, 5, 7, 9});
  // Zero plies per diagram selects the marked moves instead of a regular interval.
  SetFormat(game, 0, 1, 999);
  game.Format.InvertDiagrams = true;  // marked diagrams are never turned
  auto s = [&](int ply) { return game.ScoreLine(ply, 1); };
  TExpectedJob expected = Expect();
  // Marked diagrams show the position after the marked ply. The score that follows begins again at
  // ply 1 and covers the whole game, the marked moves included.
  expected.Row({After(game, 1), After(game, 3), After(game, 5), After(game, 7)})
      .Caption({s(1), s(3), s(5), s(7)})
      .Row({After(game, 9), Blank(), Blank(), Blank()})
      .Caption({s(9), "", "", ""})
      .Blank(kStyle17Cpi6Lpi)
      .Caption({game.ScoreLine(1, 10), game.ScoreLine(3, 8), game.ScoreLine(5, 6), game.ScoreLine(7, 4)})
      .Caption({game.ScoreLine(9, 2), "", "", ""})
      .Caption(ResultLine(game));
  EXPECT_TRUE(SameJob(Print(&game), expected.End()));
  EXPECT_EQ(progress.lines[1], "Printing Marked Diagrams...Done.");
}

TEST_F(ReportTest, NoMarkedMoveGivesTheScoreAndARecordedResult) {
  TGameRecord game = GameOf(4);
  SetFormat(game, 0, 1, 999);
  // A recorded end state replaces the state of the final position in the result line.
  game.SetEndState(stDrawAgreed);
  TExpectedJob expected = Expect();
  expected.Blank(kStyle17Cpi6Lpi)
      .Caption({game.ScoreLine(1, 4), game.ScoreLine(3, 2), "", ""})
      .Caption({StatusText(stDrawAgreed), "", "", ""});
  EXPECT_TRUE(SameJob(Print(&game), expected.End()));
}

TEST_F(ReportTest, AGameWithoutMovesSendsNothing) {
  TGameRecord game;
  // Both modes, regular and marked, must stop before the stream is opened, and each call informs
  // the user once, which gives the two messages expected below.
  for (double perDiagram : {1.0, 0.0}) {
    SetFormat(game, perDiagram, 1, 999);
    EXPECT_EQ(Print(&game), "");
  }
  EXPECT_EQ(stream.opens, 0);
  EXPECT_EQ(answers.informed, (std::vector<std::string>(2, std::string(kNoMovesMessage))));
}

}  // namespace
