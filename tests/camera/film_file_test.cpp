/*
 * Checks the film file format byte by byte, and what loading makes of cut, overlong or damaged
 * files. A file is two bytes of format information and 32 frames of 359 bytes each, 11490 in all,
 * and the offsets in the tests are built from these numbers. Written and Read work in memory for
 * the damage tests, while SaveFilm and LoadFilm go through files in a temporary directory to check
 * backups, cancelling and errors. Frames count from 1 in a film but from 0 in the offsets.
 */
#include "camera/film_file.h"

#include <gtest/gtest.h>

#include "../game/test_support.h"
#include "chess/moves.h"
#include "fixture_film.h"
#include "util/files.h"
#include "util/io_error.h"

namespace {

using test_support::ReadBytes;
using test_support::TRecordingProgress;
using test_support::TTempDir;
using Bytes = std::vector<std::uint8_t>;

using test_support::FixtureFilm;

const std::string kFixtureFilm = std::string(VM_TEST_DATA_DIR) + "/fixture.CAM";

Bytes Written(const TFilm& film) {
  TMemorySink sink;
  TNoProgress none;
  EXPECT_TRUE(WriteFilm(film, sink, none).Ok());
  return sink.Bytes();
}

// The film is not cleared first, so a test can fill it beforehand and see what reading overwrites.
TFileResult Read(TFilm& film, const Bytes& bytes) {
  TMemorySource source(bytes);
  TNoProgress none;
  return ReadFilm(film, source, none);
}

TEST(FilmFile, AnEmptyFilmIs11490BytesOfEmptyFrames) {
  TTempDir dir;
  TFilm film;
  film.FileName = dir / "EMPTY.CAM";
  film.Changed = true;
  ASSERT_TRUE(SaveFilm(film).Ok());
  EXPECT_FALSE(film.Changed);
  const Bytes bytes = ReadBytes(film.FileName);
  ASSERT_EQ(bytes.size(), 11490u);
  EXPECT_EQ(bytes[0], 0x1F);
  EXPECT_EQ(bytes[1], 0x00);
  for (int n = 0; n < kFilmFrames; ++n) {
    // Within a frame the board cells come first, then the state at 101, the caption length at 102
    // with 255 bytes for the text, and the inverted flag in the last byte, 358.
    const auto frame = bytes.begin() + 2 + n * 359;
    EXPECT_TRUE(std::equal(EmptyBoard().cell.begin(), EmptyBoard().cell.end(), frame)) << n;
    EXPECT_EQ(frame[101], stNoSide);
    EXPECT_EQ(frame[102], 0) << "caption length";
    EXPECT_EQ(frame[358], 0) << "inverted";
  }

  TFilm loaded;
  loaded.FileName = film.FileName;
  // Frame 5 is filled beforehand, so finding it empty shows that loading replaces old photos.
  loaded.SetFrame(5, StartPosition(), "old", false);
  ASSERT_TRUE(LoadFilm(loaded).Ok());
  EXPECT_EQ(loaded.PhotoCount(), 0);
  EXPECT_EQ(loaded.CurrentFrame(), 1);
  EXPECT_EQ(loaded.Frame(5).Position, EmptyBoard());
  EXPECT_FALSE(loaded.Changed);
}

TEST(FilmFile, TheFixtureFilmSurvivesSavingAndLoadingByteForByte) {
  TTempDir dir;
  TFilm film = FixtureFilm(dir / "FIXTURE.CAM");
  ASSERT_TRUE(SaveFilm(film).Ok());
  const Bytes saved = ReadBytes(film.FileName);
  // The comparison is with a stored file, because a layout changed in both writing and reading
  // would still pass a round trip.
  EXPECT_EQ(saved, ReadBytes(kFixtureFilm)) << "the film file layout changed";

  TFilm loaded;
  loaded.FileName = film.FileName;
  ASSERT_TRUE(LoadFilm(loaded).Ok());
  EXPECT_EQ(loaded.FilmFormat(), ffPrintFrameNumbers | ffPrintMoveStatus);
  EXPECT_EQ(loaded.PhotoCount(), 3);
  for (const int n : {1, 2, 32}) {
    EXPECT_TRUE(loaded.HasPhoto(n));
    EXPECT_EQ(loaded.Frame(n).Position, film.Frame(n).Position);
    EXPECT_EQ(loaded.Frame(n).Caption.Str(), film.Frame(n).Caption.Str());
    EXPECT_EQ(loaded.Frame(n).Inverted, film.Frame(n).Inverted);
  }
  EXPECT_EQ(loaded.Current(), StartPosition());
  EXPECT_EQ(Written(loaded), saved);
  ASSERT_TRUE(SaveFilm(loaded).Ok());
  EXPECT_EQ(ReadBytes(film.FileName), saved);
  // The second save finds a file in place and keeps it as the backup, so both files now have the
  // same bytes.
  EXPECT_EQ(ReadBytes(BackupName(film.FileName)), saved);
}

TEST(FilmFile, ACutFileFillsTheFirstFramesAndCountsTheRestAsEmpty) {
  const Bytes bytes = Written(FixtureFilm(""));
  TFilm film;
  film.SetFrame(32, StartPosition(), "kept", false);
  // Frame 1 complete, frame 2 cut: frame 2 keeps what it held and frame 32 is no photo.
  EXPECT_EQ(Read(film, Bytes(bytes.begin(), bytes.begin() + 2 + 359 + 100)).outcome, TFileOutcome::Incomplete);
  EXPECT_TRUE(film.HasPhoto(1));
  EXPECT_FALSE(film.HasPhoto(2));
  EXPECT_FALSE(film.HasPhoto(32));
  EXPECT_EQ(film.Frame(32).Caption.Str(), "kept");
  EXPECT_FALSE(film.Changed);

  // A file that ends exactly after a frame is accepted, here 2 + 718 bytes with two photos. One
  // byte alone is less than the format information, and one byte too many is reported as well,
  // although all three photos are read.
  EXPECT_TRUE(Read(film, Bytes(bytes.begin(), bytes.begin() + 2 + 2 * 359)).Ok());
  EXPECT_EQ(film.PhotoCount(), 2);
  EXPECT_EQ(Read(film, Bytes(bytes.begin(), bytes.begin() + 1)).outcome, TFileOutcome::Incomplete);
  Bytes longer = bytes;
  longer.push_back(0);
  EXPECT_EQ(Read(film, longer).outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(film.PhotoCount(), 3);
}

TEST(FilmFile, AFrameWithoutAValidPositionIsLeftEmptyAndTheOthersAreRead) {
  const Bytes good = Written(FixtureFilm(""));
  // Each case changes one byte of the second frame, three times in the board cells and twice in
  // the state at 101.
  struct Damage {
    std::size_t offset;  // within frame 2
    std::uint8_t value;
  };
  for (const Damage d : {Damage{0, 100}, Damage{46, 19}, Damage{1, 0}, Damage{101, 29}, Damage{101, 43}}) {
    Bytes bytes = good;
    bytes[2 + 359 + d.offset] = d.value;
    TFilm film;
    // Unlike a frame that is cut off, which keeps what it held, a damaged one must be emptied. The
    // old photo set here would show if it were not.
    film.SetFrame(2, StartPosition(), "before", true);
    const TFileResult result = Read(film, bytes);
    EXPECT_EQ(result.outcome, TFileOutcome::Incomplete) << d.offset;
    // Just the damaged frame is counted; the frames before and after it are read as usual.
    EXPECT_EQ(result.unreadRecords, 1) << d.offset;
    EXPECT_TRUE(film.HasPhoto(1));
    EXPECT_FALSE(film.HasPhoto(2));
    EXPECT_EQ(film.Frame(2).Position, EmptyBoard());
    EXPECT_EQ(film.Frame(2).Caption.Str(), "");
    EXPECT_FALSE(film.Frame(2).Inverted);
    EXPECT_TRUE(film.HasPhoto(32));
    EXPECT_EQ(film.Frame(32).Caption.Str(), "/games/.../OPEN.VM5");
  }
}

TEST(FilmFile, OneBadPieceCodeInAFullFilmLosesOnlyThatFrame) {
  TFilm full;
  for (int n = 1; n <= kFilmFrames; ++n) full.SetFrame(n, StartPosition(), "Game " + std::to_string(n), false);
  Bytes bytes = Written(full);
  bytes[2 + SquareOf("e1")] = pcBlackKingUnmoved + 1;  // frame 1: no piece has that code

  TFilm film;
  const TFileResult result = Read(film, bytes);
  EXPECT_EQ(result.outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(result.unreadRecords, 1);
  EXPECT_EQ(film.PhotoCount(), 31);
  EXPECT_FALSE(film.HasPhoto(1));
  EXPECT_EQ(film.Frame(2).Caption.Str(), "Game 2");
  EXPECT_EQ(film.Frame(32).Caption.Str(), "Game 32");

  // A cut file with a damaged frame before the cut counts that frame as well.
  bytes.resize(2 + 3 * 359 + 10);
  // Three whole frames and 10 bytes are left. Frame 1 is damaged, and 2 and 3 give the two photos.
  // The cut fourth frame makes the result incomplete but is not counted among the unread records.
  const TFileResult cut = Read(film, bytes);
  EXPECT_EQ(cut.outcome, TFileOutcome::Incomplete);
  EXPECT_EQ(cut.unreadRecords, 1);
  EXPECT_EQ(film.PhotoCount(), 2);
}

TEST(FilmFile, SavingReportsItsStepsAndACancelKeepsTheFiles) {
  TTempDir dir;
  TFilm film = FixtureFilm(dir / "STEPS.CAM");
  TRecordingProgress progress;
  ASSERT_TRUE(SaveFilm(film, progress).Ok());
  EXPECT_EQ(progress.lines,
            (std::vector<std::string>{"1:Saving Format Information...", "1:Saving Format Information...Done.",
                                      "2:Saving Photo Frames...", "2:Saving Photo Frames...Done."}));
  // One report comes for each frame. The first stands at 361 of 11490 bytes, which whole-number
  // division makes 3 percent.
  ASSERT_EQ(progress.percents.size(), 32u);
  EXPECT_EQ(progress.percents.front(), (2 + 359) * 100 / 11490);
  EXPECT_EQ(progress.percents.back(), 100);

  const Bytes before = ReadBytes(film.FileName);
  film.ClearFrame(1);
  // Cancels at the first step and then at the second. Both times the old file must keep its bytes,
  // with no partial file or backup beside it, and the film stays changed so that it can be saved
  // again.
  for (int cancelAt = 1; cancelAt <= 2; ++cancelAt) {
    TRecordingProgress cancelling(cancelAt);
    EXPECT_EQ(SaveFilm(film, cancelling).outcome, TFileOutcome::Cancelled);
    EXPECT_TRUE(film.Changed);
    EXPECT_EQ(ReadBytes(film.FileName), before);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"STEPS.CAM"}));
  }

  TFilm loaded;
  loaded.FileName = film.FileName;
  TRecordingProgress reading;
  ASSERT_TRUE(LoadFilm(loaded, reading).Ok());
  EXPECT_EQ(reading.lines.back(), "2:Reading Photo Frames...Done.");
}

TEST(FilmFile, ErrorsAreReportedAndKeepTheFilm) {
  TTempDir dir;
  TFilm film = FixtureFilm(dir / "DIR.CAM");
  // Makes a directory under the film's own name, with something in it so that no file can simply
  // take its place. Saving and loading must both fail, and the film in memory keeps its three
  // photos.
  std::filesystem::create_directories(film.FileName + "/inside");
  const TFileResult saved = SaveFilm(film);
  EXPECT_EQ(saved.outcome, TFileOutcome::Failed);
  EXPECT_EQ(saved.error, ioAccessDenied);
  EXPECT_TRUE(film.Changed);

  const TFileResult loaded = LoadFilm(film);
  EXPECT_EQ(loaded.error, ioAccessDenied);
  EXPECT_EQ(film.PhotoCount(), 3);
  film.FileName = dir / "MISSING.CAM";
  EXPECT_EQ(LoadFilm(film).error, ioFileNotFound);
  film.FileName.clear();
  EXPECT_EQ(SaveFilm(film).error, ioFileNotAssigned);
  EXPECT_EQ(film.PhotoCount(), 3);
}

}  // namespace
