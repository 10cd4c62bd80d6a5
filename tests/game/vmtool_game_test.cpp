/*
 * Runs the built vmtool as a child process and checks its printed lines, error text and exit
 * status. The game files are a fixture, whole or cut copies of it in a scratch directory, and a
 * game saved by the test itself; one test also imports a PGN file. The game command is expected to
 * end with 0 for a whole file, 1 when only part could be read, and 2 when there is nothing to
 * show.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_file.h"
#include "test_support.h"

namespace {

using test_support::ReadBytes;
using test_support::RunVmtool;
using test_support::TTempDir;
using test_support::WriteBytes;

const std::string kFixtureFile = std::string(VM_TEST_DATA_DIR) + "/fixture.VM5";

TEST(VmtoolGame, PrintsTheFixtureGameLineByLine) {
  const auto run = RunVmtool("game " + kFixtureFile);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Sixteen lines of fields come first, then one line per pair of plies: 22 plies make 11 lines.
  // The moves stand in ScoreLine's columns but without blanks at the end. Odd marked plies are
  // White's, so 5 is exf6 and 9 is gxh8=N, while 22 is Black's last move.
  const std::vector<std::string> expected = {
      "File: " + kFixtureFile,
      "White: Whitfield, Ann",
      "Black: Blackwood, Ben",
      "White rating: 2105",
      "Black rating: 1980",
      "Opening: Irr",
      "Tournament: Club Championship",
      "Round: 3",
      "Date: 03/15/94",
      "Plies per diagram: 1",
      "Start at ply: 1",
      "End at ply: 999",
      "Notation: algebraic",
      "User notes: yes",
      "Invert diagrams: no",
      "Moves: 22",
      "  1. e4        d5",
      "  2. e5        f5",
      "  3. exf6 ep!! Nc6",
      "  4. fxg7      Be6",
      "  5. gxh8=N!?  Qd7",
      "  6. Qh5+?     Bf7",
      "  7. Qd1       O-O-O",
      "  8. Nf3       Be6",
      "  9. Be2       Bh3",
      " 10. O-O       Qg4",
      " 11. a3??      Qxg2+!!",
      "Marked plies: 5 9 22",
      "Status: WHITE is Checkmated",
  };
  // Must stop the test on a mismatch, because the loop indexes the output by the expected size.
  ASSERT_EQ(run.out.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(run.out[i], expected[i]) << "line " << i + 1;
}

TEST(VmtoolGame, ShowsTheRecordedResultAndEscapesOddBytes) {
  TTempDir dir;
  TGameRecord game(dir / "ODD.VM5", StartPosition());
  game.Info.White = "M\x81ller\\\x1B[2J";
  game.Format.NotationType = ntDescriptive;
  game.Format.UserNotes = false;
  test_support::PlayAll(game, {"e2e4", "e7e5", "g1f3"});
  game.SetEndState(stBlackResigns);
  ASSERT_TRUE(SaveGame(game).Ok());
  const auto run = RunVmtool("game " + game.FileName);
  EXPECT_EQ(run.status, 0);
  // Sixteen field lines, two lines for the three plies, the marked plies and the status make 20.
  ASSERT_EQ(run.out.size(), 20u);
  // Byte 0x81 is "ü" in CP437 and comes out as UTF-8. The backslash is doubled, so it can't be
  // mistaken for the start of an escape, and the control byte 0x1B is printed as text and never
  // reaches the terminal as a command.
  EXPECT_EQ(run.out[1], "White: Müller\\\\\\x1B[2J");
  EXPECT_EQ(run.out[12], "Notation: descriptive");
  // Descriptive notation counts ranks from each player's own side, so e4 and e5 are both P-K4.
  EXPECT_EQ(run.out[16], "  1. P-K4      P-K4");
  EXPECT_EQ(run.out[17], "  2. N-KB3");
  EXPECT_EQ(run.out[18], "Marked plies: none");
  EXPECT_EQ(run.out[19], "Status: BLACK resigns");
}

TEST(VmtoolGame, FileNamesGoInAndComeOutAsTheUserWroteThem) {
  TTempDir dir;
  std::filesystem::create_directory(dir / "Schäfer");
  // "ł" and "ż" have no CP437 code; "\xFF" is no UTF-8 at all.
  for (const std::string name : {"Schäfer/Müller.VM5", "Schäfer/Jerzy Żuławski.VM5", "bad\xFF.VM5"}) {
    WriteBytes(dir / name, ReadBytes(kFixtureFile));
    // The command goes through a shell, and one of the names holds a blank, so the path needs
    // quotes.
    const auto run = RunVmtool("game '" + dir / name + "'");
    EXPECT_EQ(run.status, 0) << name;
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out[0], "File: " + dir / name);
  }
  const auto missing = RunVmtool("game '" + dir / "Schäfer/Łódź.VM5" + "'");
  EXPECT_EQ(missing.err, "vmtool game: " + dir / "Schäfer/Łódź.VM5" + ": File Not Found\n");

  // PGN import names its games from the players (the letters CP437 has), in UTF-8 on the disk.
  const std::string pgn = "[White \"Müller, Jürgen\"]\n[Black \"Łukasz\"]\n[Round \"1\"]\n\n1. e4 e5 *\n";
  WriteBytes(dir / "Schäfer/Partie.pgn", std::vector<std::uint8_t>(pgn.begin(), pgn.end()));
  const auto imported = RunVmtool("pgn-import '" + dir / "Schäfer/Partie.pgn" + "' -o '" + dir / "Schäfer" + "'");
  EXPECT_EQ(imported.status, 0) << imported.err;
  // The file name takes the part of each name before the comma, then the round. "Ł" has no CP437
  // code and is dropped, which turns "Łukasz" into "ukasz".
  EXPECT_TRUE(std::filesystem::exists(dir / "Schäfer/Müller-ukasz-R1.VM5"));
  ASSERT_FALSE(imported.out.empty());
  EXPECT_EQ(imported.out[0], dir / "Schäfer/Müller-ukasz-R1.VM5: 2 plies");
}

TEST(VmtoolGame, ACutFileShowsWhatWasReadAndWarns) {
  TTempDir dir;
  std::vector<std::uint8_t> bytes = ReadBytes(kFixtureFile);
  // Leaves 264 + 126 + 10 = 400 bytes: three whole moves and the first ten bytes of a fourth. The
  // partial move is not counted, so the game stops at ply 3 with Black to move.
  bytes.resize(264 + 3 * 42 + 10);
  WriteBytes(dir / "CUT.VM5", bytes);
  const auto run = RunVmtool("game " + dir / "CUT.VM5");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cut short or damaged"), std::string::npos) << run.err;
  ASSERT_GE(run.out.size(), 19u);
  EXPECT_EQ(run.out[15], "Moves: 3");
  EXPECT_EQ(run.out.back(), "Status: BLACK to move");
}

TEST(VmtoolGame, AFileThatCannotBeReadIsOneLineAndStatusTwo) {
  TTempDir dir;
  // A missing file and a directory given as a file fail with different messages, but both end with
  // status 2 and print nothing on stdout.
  const std::pair<std::string, std::string> cases[] = {
      {dir / "MISSING.VM5", "vmtool game: " + dir / "MISSING.VM5" + ": File Not Found\n"},
      {dir.Path(), "vmtool game: " + dir.Path() + ": File Access Denied\n"},
  };
  for (const auto& [file, message] : cases) {
    const auto run = RunVmtool("game " + file);
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_EQ(run.err, message);
    EXPECT_TRUE(run.out.empty()) << file;
  }
  // Leaving out the file name gives the same status as a file that cannot be read.
  EXPECT_EQ(RunVmtool("game").status, 2);
}

}  // namespace
