/*
 * Prints the four slots of a desktop as one report and compares the bytes with a job laid out
 * through TExpectedJob. A slot holds a game or null and keeps its column through the header, the
 * row of diagrams and the captions. Below the status line the score follows in pairs of plies, one
 * line at a time, until the longest game ends.
 */
#include <gtest/gtest.h>

#include "chess/notation.h"
#include "report_fixture.h"

namespace {

TEST_F(ReportTest, DesktopGamesStandSideBySideUnderTheirLastPositions) {
  TGameRecord first = GameOf(10);
  first.Info.White = "Kessler";
  first.Info.Black = "Ortmann";
  first.Info.Tournament = "Open";
  TGameRecord third = GameOf(3);
  third.Info.Black = "Lind";
  third.SetEndState(stWhiteResigns);
  const TDesktopGames games{&first, nullptr, &third, nullptr};

  TExpectedJob expected = Expect();
  expected.Header({"1 : Kessler - Ortmann   Open", "2 : ", "3 :  - Lind", "4 : ", ""})
      .Row({After(first, 10), BlankPosition(), After(third, 3), BlankPosition()})
      .Caption({StatusText(After(first, 10).State()), "", StatusText(stWhiteResigns), ""})
      .Blank(kStyle17Cpi6Lpi)
      .Caption({first.ScoreLine(1, 2), "", third.ScoreLine(1, 2), ""})
      .Caption({first.ScoreLine(3, 2), "", third.ScoreLine(3, 2), ""});
  // The ten plies of the first game need five lines, starting at 1, 3, 5, 7 and 9; the three plies
  // of the third end after two.
  for (int k = 5; k <= 9; k += 2) expected.Caption({first.ScoreLine(k, 2), "", "", ""});
  EXPECT_TRUE(SameJob(Print(games), expected.End()));
  EXPECT_EQ(progress.lines[1], "Printing Selected Games...");
  EXPECT_EQ(progress.percent, 100);
}

TEST_F(ReportTest, ADesktopGameWithoutMovesShowsItsStartPosition) {
  TGameRecord empty;
  const TDesktopGames games{nullptr, nullptr, nullptr, &empty};
  TExpectedJob expected = Expect();
  expected.Header({"1 : ", "2 : ", "3 : ", "4 : ", ""})
      .Row({BlankPosition(), BlankPosition(), BlankPosition(), StartPosition()})
      .Caption({"", "", "", StatusText(stWhiteToMove)})
      .Blank(kStyle17Cpi6Lpi);
  EXPECT_TRUE(SameJob(Print(games), expected.End()));
}

TEST_F(ReportTest, AnEmptyDesktopStartsTheJobBeforeItsMessage) {
  ExpectStartedBeforeMessage(TDesktopGames{}, kNoGamesMessage);
}

}  // namespace
