/*
 * Prints films of up to 32 frames through the report's print entry and compares the bytes sent
 * with a job laid out by hand. Each film test fills a few frames, and a callback given to Rows
 * says what every frame of the expected rows shows, so the tests differ mainly in format flags and
 * in which half of the film is used. An empty film and the shortening of long captions are checked
 * separately.
 */
#include <gtest/gtest.h>

#include "chess/notation.h"
#include "print/film_print.h"
#include "report_fixture.h"

namespace {

class FilmReportTest : public ReportTest {
 protected:
  // Frames 1 to 32 of the film, each row of four a row of diagrams and two caption lines.
  TExpectedJob Rows(int firstRow, int lastRow,
                    const std::function<void(int, TPosition&, std::string&, std::string&)>& frame) {
    TExpectedJob expected = Expect();
    for (int row = firstRow; row <= lastRow; ++row) {
      TFourPositions slots;
      TFourCaptions line1;
      TFourCaptions line2;
      // Frame numbers count from 1 along the rows: row 5, j = 3 gives 4 * 4 + 3 + 1 = 20. Caption
      // lines the callback leaves alone stay empty.
      for (std::size_t j = 0; j < 4; ++j) frame(4 * (row - 1) + static_cast<int>(j) + 1, slots[j], line1[j], line2[j]);
      expected.Row(slots).Caption(line1).Caption(line2);
    }
    return expected;
  }
  TFilm film;
  // Move counts from 0, so this is the position after ply 5, White's third move.
  TPosition photo = GameOf(5).Move(4).Position;  // Black to move
};

TEST_F(FilmReportTest, AllFlagsPrintEmptyBoardsNumbersStatusCaptionsAndTurnedFrames) {
  // The film keeps the format it was created with, which must have all flags on. Frames 2 and 20
  // lie in different halves, so all eight rows print.
  film.SetFrame(2, photo, "New Game", true);
  film.SetFrame(20, StartPosition(), "C:\\GAMES\\TOURNEY\\ROUND04.VM5 - long", false);
  TExpectedJob expected = Rows(1, 8, [&](int f, TPosition& slot, std::string& line1, std::string& line2) {
    slot = EmptyBoard();
    if (f == 2) {
      slot = RotatePosition(photo);
      line1 = "2  " + StatusText(stBlackToMove);
      line2 = "New Game";
    } else if (f == 20) {
      slot = StartPosition();
      line1 = "20  " + StatusText(stWhiteToMove);
      line2 = "ROUND04";
    }
  });
  EXPECT_TRUE(SameJob(Print(&film), expected.End()));
  EXPECT_EQ(progress.lines[1], "Printing Selected Positions...");
  EXPECT_EQ(progress.percent, 100);
}

struct THalfCase {
  const char* name;
  int frame;
  int firstRow, lastRow;
  int percent;  // at the end
};

// Rows 1 to 4 hold frames 1 to 16 and rows 5 to 8 the rest. Frame 20 stands in row 5, so the first
// half is left out.
const THalfCase kHalves[] = {
    {"OnlyFrame20PrintsTheSecondHalfAndEndsAtHalfTheBar", 20, 5, 8, 50},
    {"OnlyFrame3PrintsTheFirstHalf", 3, 1, 4, 100},
};

class FilmHalves : public FilmReportTest, public ::testing::WithParamInterface<THalfCase> {};

TEST_P(FilmHalves, NoFlagsPrintBlankFramesAndTwoBlanksForTheNumber) {
  const THalfCase& c = GetParam();
  film.SetFilmFormat(0);
  // The frame is marked as turned and has a caption, yet without flags it prints unturned and its
  // second line stays empty.
  film.SetFrame(c.frame, photo, "New Game", true);
  TExpectedJob expected = Rows(c.firstRow, c.lastRow, [&](int f, TPosition& slot, std::string& line1, std::string&) {
    slot = f == c.frame ? photo : BlankPosition();
    if (f == c.frame) line1 = "  ";
  });
  EXPECT_TRUE(SameJob(Print(&film), expected.End()));
  EXPECT_EQ(progress.percent, c.percent);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Film, FilmHalves, ::testing::ValuesIn(kHalves),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FilmReportTest, StatusWithoutNumberStartsWithFourBlanks) {
  film.SetFilmFormat(ffPrintMoveStatus);
  film.SetFrame(5, StartPosition(), "New Game", false);
  TExpectedJob expected = Rows(1, 4, [&](int f, TPosition& slot, std::string& line1, std::string&) {
    slot = f == 5 ? StartPosition() : BlankPosition();
    // Two blanks stand for the missing number and two more separate it from the status.
    if (f == 5) line1 = "    WHITE to move";
  });
  EXPECT_TRUE(SameJob(Print(&film), expected.End()));
}

TEST_F(FilmReportTest, AnEmptyFilmStartsTheJobBeforeItsMessage) {
  ExpectStartedBeforeMessage(&film, kNoSnapshotsMessage);
}

// A longer caption loses its folders and extension, and what remains is cut to 8 characters:
// "longer-name" gives "longer-n". The last case has 27 characters, one too many, and no folder or
// dot, so just its first 8 are left.
TEST(FrameFileCaption, WholeUpTo26CharactersElseTheBareFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"New Game", "New Game"},
      {"C:\\VM\\GAMES\\KESSLER1.VM5", "C:\\VM\\GAMES\\KESSLER1.VM5"},  // 24 characters
      {"C:\\VM\\GAMES\\TOURNEY\\KESSLER1.VM5", "KESSLER1"},
      {"/home/player/games/longer-name.vm5", "longer-n"},
      {"C:\\VM\\GAMES\\TOURNEY\\ROUND04.", "ROUND04"},
      {"A caption of thirty letters", "A captio"},
  };
  for (const auto& [caption, printed] : cases) EXPECT_EQ(FrameFileCaption(caption), printed) << caption;
}

}  // namespace
