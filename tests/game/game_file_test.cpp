/*
 * Checks how a game record is written to and read from its binary file, both in memory and on
 * disk. Written and Read send a game through a memory sink or source, which lets tests cut or
 * alter bytes at known offsets; SaveGame and LoadGame are used where names, backups or open errors
 * matter. The offsets rest on one layout: 34 bytes of start position, 208 of game information, 22
 * of format, 42 for a move and one closing result byte. Damaged, cut and cancelled input is
 * checked for what remains in the record afterwards.
 */
#include "game/game_file.h"

#include <gtest/gtest.h>

#include <array>

#include "chess/fen.h"
#include "fixture_game.h"
#include "test_support.h"
#include "util/io_error.h"

namespace {

using test_support::FixtureGame;
using test_support::PlayAll;
using test_support::ReadBytes;
using test_support::Stored;
using test_support::TRecordingProgress;
using test_support::TTempDir;
using test_support::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// VM_TEST_DATA_DIR is a string literal that the build must define as a macro.
const std::string kFixtureFile = std::string(VM_TEST_DATA_DIR) + "/fixture.VM5";

// Uses EXPECT_TRUE because an ASSERT cannot be used in a function that returns a value. On a
// failed write the bytes gathered so far are still returned.
Bytes Written(const TGameRecord& game) {
  TMemorySink sink;
  TNoProgress none;
  EXPECT_TRUE(WriteGame(game, sink, none).Ok());
  return sink.Bytes();
}

// Hands the result back unchecked, since many callers expect something other than success.
TFileResult Read(TGameRecord& game, const Bytes& bytes) {
  TMemorySource source(bytes);
  TNoProgress none;
  return ReadGame(game, source, none);
}

// The moves of a game as texts in coordinate notation.
std::vector<std::string> MoveTexts(const TGameRecord& game) {
  std::vector<std::string> texts;
  for (int i = 0; i < game.Count(); ++i) texts.push_back(game.Move(i).Coordinate.Str());
  return texts;
}

TEST(GameFile, ANewGameIsTheStartPositionTheBlocksAndNoResult) {
  TTempDir dir;
  TGameRecord game(dir / "NEW.VM5", StartPosition());
  game.Changed = true;
  ASSERT_TRUE(SaveGame(game).Ok());
  EXPECT_FALSE(game.Changed);
  const Bytes bytes = ReadBytes(game.FileName);
  // 34 + 208 + 22 bytes of blocks and the result byte make 265. Without moves the result follows
  // the blocks directly, at offset 264.
  ASSERT_EQ(bytes.size(), 265u);
  const Bytes start = {33,   0x88, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0xB0, 0x31, 0x32,
                       0x33, 0x34, 0x35, 0x36, 0x37, 0x81, 0x06, 0xB9, 0x3E, 0x82, 0x05, 0xBA,
                       0x3D, 0xC0, 0x47, 0xF8, 0x7F, 0x83, 0xBB, 0xC4, 0xFC, 0x1F};
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 34), start);
  // The information block is all zero in a new game, so stray bytes in unused text space would
  // show up here.
  EXPECT_EQ(Bytes(bytes.begin() + 34, bytes.begin() + 242), Bytes(208, 0));
  const Bytes format = {0x81, 0, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0, 0x8A, 0, 0, 0, 0xC0, 0x79, 1, 0, 1, 0};
  EXPECT_EQ(Bytes(bytes.begin() + 242, bytes.begin() + 264), format);
  EXPECT_EQ(bytes[264], stNoSide);
}

TEST(GameFile, AResignationEndsTheFileAndShowsAfterLoading) {
  TTempDir dir;
  // After five plies Black is to move, after six White. The extra g8f6 makes the side that resigns
  // the side to move in both rounds.
  for (const std::uint8_t result : {stWhiteResigns, stBlackResigns}) {
    TGameRecord game(dir / "RESIGN.VM5", StartPosition());
    PlayAll(game, {"d2d4", "d7d5", "c2c4", "e7e6", "b1c3"});
    if (result == stWhiteResigns) PlayAll(game, {"g8f6"});
    game.SetEndState(result);
    ASSERT_TRUE(SaveGame(game).Ok());
    const Bytes bytes = ReadBytes(game.FileName);
    // Five plies give 265 + 210 = 475 bytes and six give 517.
    EXPECT_EQ(bytes.size(), 265u + 42u * static_cast<unsigned>(game.Count()));
    EXPECT_EQ(bytes.back(), result);

    // Begins from an empty board and a set Changed flag, so the start position and the cleared
    // flag seen afterwards must come from loading.
    TGameRecord loaded(game.FileName, EmptyBoard());
    loaded.Changed = true;
    EXPECT_TRUE(LoadGame(loaded).Ok());
    EXPECT_EQ(MoveTexts(loaded), MoveTexts(game));
    EXPECT_EQ(loaded.CurrentPly(), loaded.Count());
    EXPECT_EQ(loaded.EndState(), result);
    EXPECT_EQ(loaded.Current().State(), result);
    EXPECT_FALSE(loaded.Changed);
  }
}

TEST(GameFile, EverySaveMakesThePreviousVersionTheBackup) {
  TTempDir dir;
  TGameRecord game(dir / "TWICE.VM5", StartPosition());
  ASSERT_TRUE(SaveGame(game).Ok());
  const Bytes first = ReadBytes(game.FileName);
  PlayAll(game, {"e2e4"});
  ASSERT_TRUE(SaveGame(game).Ok());
  const Bytes second = ReadBytes(game.FileName);
  EXPECT_EQ(second.size(), 265u + 42u);
  // The backup is compared byte for byte with the file before the save, and the third save must
  // replace the first backup instead of adding another.
  EXPECT_EQ(ReadBytes(dir / "TWICE.BAK"), first);
  PlayAll(game, {"e7e5"});
  ASSERT_TRUE(SaveGame(game).Ok());
  EXPECT_EQ(ReadBytes(dir / "TWICE.BAK"), second);
  // The exact list of names also shows that saving leaves no working file behind.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TWICE.BAK", "TWICE.VM5"}));
}

TEST(GameFile, TheFixtureGameSurvivesSavingAndLoadingByteForByte) {
  TTempDir dir;
  TGameRecord game = FixtureGame(dir / "FIXTURE.VM5");
  ASSERT_EQ(game.Count(), 22);
  ASSERT_TRUE(SaveGame(game).Ok());
  const Bytes saved = ReadBytes(game.FileName);
  // Compares with a file kept in the test data, not with one written in the same run. A change
  // made alike to the writer and the reader would pass a round trip but fail here.
  EXPECT_EQ(saved, ReadBytes(kFixtureFile)) << "the game file layout changed";

  TGameRecord loaded(game.FileName, EmptyBoard());
  ASSERT_TRUE(LoadGame(loaded).Ok());
  EXPECT_EQ(loaded.Current().State(), stWhiteCheckmated);
  EXPECT_EQ(loaded.StartPos(), StartPosition());
  for (int i = 0; i < game.Count(); ++i) {
    const TMoveRecord& a = game.Move(i);
    const TMoveRecord& b = loaded.Move(i);
    EXPECT_EQ(a.Position, b.Position) << i;
    EXPECT_EQ(a.Algebraic.Str(), b.Algebraic.Str()) << i;
    EXPECT_EQ(a.Descriptive.Str(), b.Descriptive.Str()) << i;
    EXPECT_EQ(a.Note, b.Note) << i;
    EXPECT_EQ(a.Marked, b.Marked) << i;
    EXPECT_EQ(a.Extra1.Str(), b.Extra1.Str()) << i;
  }
  // Writing the loaded game again covers bytes the field checks cannot see, such as the rest of
  // "Irregular" that stays behind the shorter text "Irr".
  EXPECT_EQ(Written(loaded), saved);
  loaded.FileName = dir / "AGAIN.VM5";
  ASSERT_TRUE(SaveGame(loaded).Ok());
  // The same bytes under another name show that the file name is not part of the contents.
  EXPECT_EQ(ReadBytes(loaded.FileName), saved);
}

TEST(GameFile, AGameFromAnotherPositionKeepsItsStart) {
  const TFenResult fen = ParseFen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1");
  ASSERT_TRUE(fen.Ok()) << fen.error;
  TGameRecord game("", fen.position);
  // Black is to move in this position, so Black castles first. It checks that reading plays the
  // moves from the stored start and not from the usual one.
  PlayAll(game, {"e8c8", "e1g1"});
  game.Format.NotationType = ntDescriptive;
  game.Format.InvertDiagrams = true;
  const Bytes bytes = Written(game);
  TGameRecord loaded;
  ASSERT_TRUE(Read(loaded, bytes).Ok());
  EXPECT_EQ(loaded.StartPos(), fen.position);
  // Castling texts are expected without the trailing blank that ordinary moves such as "e2e4 "
  // carry.
  EXPECT_EQ(MoveTexts(loaded), (std::vector<std::string>{"e8c8", "e1g1"}));
  EXPECT_EQ(Written(loaded), bytes);
}

TEST(GameFile, AnIllegalMoveEndsTheReadingSilently) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4"});
  Bytes bytes = Written(game);
  // Three records precede this one, so it starts at 264 + 126 = 390. Its first byte is the length
  // of the text, which puts the two characters of the origin square at 391 and 392. The rook on a8
  // cannot reach c6.
  bytes[264 + 3 * 42 + 1] = 'a';  // the fourth move, b8c6, becomes a8c6
  bytes[264 + 3 * 42 + 2] = '8';
  TGameRecord loaded;
  EXPECT_EQ(Read(loaded, bytes).outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(MoveTexts(loaded), (std::vector<std::string>{"e2e4 ", "e7e5 ", "g1f3 "}));
  // The game is shown after the last move accepted, and the shortened game still counts as
  // unchanged.
  EXPECT_EQ(loaded.CurrentPly(), 3);
  EXPECT_FALSE(loaded.Changed);
}

TEST(GameFile, ACutLastRecordLeavesTheCompleteMovesAndNoResult) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3"});
  game.SetEndState(stBlackResigns);
  Bytes bytes = Written(game);
  // Keeps 368 bytes: the blocks, two whole records and 20 of the 42 bytes of the third. The result
  // byte is cut off too, so the resignation cannot be read.
  bytes.resize(264 + 2 * 42 + 20);
  TGameRecord loaded;
  EXPECT_EQ(Read(loaded, bytes).outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.EndState(), stNoSide);
  EXPECT_EQ(loaded.Current(), loaded.Move(1).Position);
}

TEST(GameFile, AShortFileKeepsTheBlocksAndBytesRead) {
  TGameRecord source;
  source.Info.White = "Whitfield";
  PlayAll(source, {"e2e4"});
  // Recording a result at the start removes e2e4, which leaves the 265 bytes of a game without
  // moves.
  source.GoToStart();
  source.SetEndState(stDrawAgreed);  // a result on the start position: a game without moves
  const Bytes full = Written(source);
  ASSERT_EQ(full.size(), 265u);

  TGameRecord loaded;
  // 34 bytes of start position leave six for the information block.
  ASSERT_EQ(Read(loaded, Bytes(full.begin(), full.begin() + 40)).outcome, TFileOutcome::Incomplete);
  // Six of its bytes were read: the length 9 and "Whitf"; the rest are the empty game's.
  EXPECT_EQ(loaded.Info.White.Str(), std::string("Whitf\0\0\0\0", 9));
  // The information block ends at 242, so White is complete this time, while only 8 of the 22
  // format bytes are there.
  ASSERT_EQ(Read(loaded, Bytes(full.begin(), full.begin() + 250)).outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(loaded.Info.White.Str(), "Whitfield");
  EXPECT_EQ(loaded.Format.NotationType, ntAlgebraic);
  EXPECT_EQ(loaded.Current().State(), stWhiteToMove);
  ASSERT_TRUE(Read(loaded, full).Ok());
  EXPECT_EQ(loaded.Current().State(), stDrawAgreed);

  loaded.Info.White = "Someone";
  // 20 bytes end inside the start position. "Someone" must still be gone, so clearing happens
  // whether or not the information block is reached.
  EXPECT_EQ(Read(loaded, Bytes(full.begin(), full.begin() + 20)).outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(loaded.Info.White.length, 0) << "a load starts from an empty game";
  EXPECT_EQ(Read(loaded, Bytes{}).outcome, TFileOutcome::Incomplete);
}

TEST(GameFile, DamagedBlocksLoadWithoutHarm) {
  TGameRecord game;
  PlayAll(game, {"e2e4"});
  Bytes bytes = Written(game);
  bytes.back() = 31;  // a result byte that is no result
  TGameRecord loaded;
  // An unknown result byte does not make the file incomplete: the move is kept, no result is
  // recorded, and the state is that of the position after e4.
  EXPECT_TRUE(Read(loaded, bytes).Ok());
  EXPECT_EQ(loaded.EndState(), stNoSide);
  EXPECT_EQ(loaded.Current().State(), stBlackToMove);

  // More pieces than the compact form can hold again: no game of this program.
  Bytes crowded = bytes;
  crowded[1] = 0x80;
  for (int i = 2; i <= 32; ++i) crowded[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  // A refused start position ends the reading at once. The record falls back to the usual start
  // without moves, so e2e4 from the intact rest of the file is not played.
  EXPECT_EQ(Read(loaded, crowded).outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(loaded.StartPos(), StartPosition());
  EXPECT_EQ(loaded.Count(), 0);

  // An unmoved rook on g8 as the first rook would be written as 0xFE, "no rook": refused too.
  Bytes g8 = bytes;
  const Bytes pieces = {0xFE,      0xFE, 0xFE, 0xFE, 0xFE,     0xFE,     0x80 | 63,
                        0x40 | 62, 0xFE, 0xFE, 0xFE, 0x80 | 4, 0x80 | 60};
  // Sets the 32 piece entries after the first byte to 0xFE; the copy then overwrites the first 13
  // of them.
  std::fill(g8.begin() + 1, g8.begin() + 33, 0xFE);
  std::copy(pieces.begin(), pieces.end(), g8.begin() + 1);
  EXPECT_EQ(Read(loaded, g8).outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(loaded.StartPos(), StartPosition());
}

TEST(GameFile, SavingReportsItsStepsAndReachesAHundredPercent) {
  TTempDir dir;
  TGameRecord game(dir / "STEPS.VM5", StartPosition());
  PlayAll(game, {"e2e4", "e7e5", "g1f3"});
  TRecordingProgress progress;
  ASSERT_TRUE(SaveGame(game, progress).Ok());
  EXPECT_EQ(progress.lines,
            (std::vector<std::string>{"1:Saving Game Information...", "1:Saving Game Information...Done.",
                                      "2:Saving Format Information...", "2:Saving Format Information...Done.",
                                      "3:Saving Moves Played...", "3:Saving Moves Played...Done."}));
  // Percentages are taken of 264 + 3 * 42 = 390, which leaves out the result byte. Integer
  // division gives 306 * 100 / 390 = 78, then 89 and 100, one value for a move.
  EXPECT_EQ(progress.percents, (std::vector<int>{(264 + 42) * 100 / 390, (264 + 84) * 100 / 390, 100}));

  TGameRecord loaded(game.FileName, StartPosition());
  TRecordingProgress reading;
  ASSERT_TRUE(LoadGame(loaded, reading).Ok());
  EXPECT_EQ(reading.lines.back(), "3:Reading Moves Played...Done.");
  EXPECT_EQ(reading.percents.size(), 3u);
}

TEST(GameFile, ACancelledSaveLeavesTheFilesAsTheyWere) {
  TTempDir dir;
  TGameRecord game(dir / "CANCEL.VM5", StartPosition());
  ASSERT_TRUE(SaveGame(game).Ok());
  PlayAll(game, {"e2e4"});
  ASSERT_TRUE(SaveGame(game).Ok());
  // The file holds e2e4 and the backup no move, so the two differ and a swap or an early overwrite
  // would be noticed.
  const Bytes file = ReadBytes(game.FileName);
  const Bytes backup = ReadBytes(dir / "CANCEL.BAK");
  PlayAll(game, {"e7e5"});
  // Cancels at four successive points. Whichever is hit, file, backup and directory must be
  // untouched, and Changed stays set because e7e5 is still unsaved.
  for (int cancelAt = 1; cancelAt <= 4; ++cancelAt) {
    TRecordingProgress progress(cancelAt);
    EXPECT_EQ(SaveGame(game, progress).outcome, TFileOutcome::Cancelled) << cancelAt;
    EXPECT_TRUE(game.Changed);
    EXPECT_EQ(ReadBytes(game.FileName), file);
    EXPECT_EQ(ReadBytes(dir / "CANCEL.BAK"), backup);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"CANCEL.BAK", "CANCEL.VM5"}));
  }
}

TEST(GameFile, ACancelledLoadKeepsWhatWasRead) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5"});
  const Bytes bytes = Written(game);
  TGameRecord loaded;
  TMemorySource source(bytes);
  TRecordingProgress progress(5);  // after the three blocks and the first move
  EXPECT_EQ(ReadGame(loaded, source, progress).outcome, TFileOutcome::Cancelled);
  // Unlike a cancelled save, which leaves the files alone, a cancelled load does not restore the
  // record: the first move stays and the second is missing.
  EXPECT_EQ(loaded.Count(), 1);
  EXPECT_FALSE(loaded.Changed);
}

TEST(GameFile, AFileThatCannotBeOpenedChangesNothing) {
  TTempDir dir;
  struct Case {
    std::string name;
    std::int16_t error;
  };
  const Case cases[] = {{dir / "MISSING.VM5", ioFileNotFound},
                        {dir / "NO/SUCH/DIR/G.VM5", ioPathNotFound},
                        {dir.Path(), ioAccessDenied},
                        {"", ioFileNotAssigned}};
  for (const Case& c : cases) {
    // The record has a move and a set flag beforehand, so clearing it before the file is open
    // would show. This differs from an empty file, which opens and gives Incomplete.
    TGameRecord game(c.name, StartPosition());
    PlayAll(game, {"e2e4"});
    const TFileResult result = LoadGame(game);
    EXPECT_EQ(result.outcome, TFileOutcome::Failed) << c.name;
    EXPECT_EQ(result.error, c.error) << c.name;
    EXPECT_EQ(game.Count(), 1) << c.name;
    EXPECT_TRUE(game.Changed) << c.name;
  }
}

}  // namespace
