/*
 * Writes a film to its file and reads it back, as two format bytes followed by the frame records
 * in order. WriteFilm and ReadFilm work on plain streams and report progress; SaveFilm and
 * LoadFilm wrap them with the real file, its identity and the Changed mark. Saving takes effect
 * only at Commit, while reading fills the film frame by frame and keeps what it could use from a
 * cut or damaged file.
 */
#include "camera/film_file.h"

#include <array>

#include "game/game_info.h"
#include "game/record_file.h"
#include "util/byte_order.h"
#include "util/io_error.h"

namespace {

// Rounds down, and counts an empty whole as done instead of dividing by zero. After the first
// frame of a save, 361 of 11490 bytes give 3.
int Percent(std::uint64_t part, std::uint64_t whole) { return whole == 0 ? 100 : static_cast<int>(part * 100 / whole); }

// True for a position this program can have photographed: length 101, the standard frame, a
// piece code or nothing on every square, and a known state. Anything else in a film file is
// damage, and showing or printing it is not safe.
bool IsPhotoPosition(const TPosition& pos) {
  const TPosition& empty = EmptyBoard();
  if (pos.cell[0] != kPositionLength || pos.State() < stNoSide || pos.State() > stBlackLostOnTime) {
    return false;
  }
  for (int c = 1; c <= 100; ++c) {
    const auto cell = static_cast<std::uint8_t>(c);
    const std::uint8_t code = pos.cell[cell];
    // Codes are unsigned, so one upper bound is enough for the squares; the cells around them must
    // match the empty board exactly.
    if (IsBoardSquare(cell) ? code > pcBlackKingUnmoved : code != empty.cell[cell]) return false;
  }
  return true;
}

}  // namespace

TFileResult WriteFilm(const TFilm& film, TRecordSink& sink, TProgressSink& progress) {
  const TFileResult cancelled{TFileOutcome::Cancelled, 0};

  progress.SetLine(1, "Saving Format Information...");
  std::array<std::uint8_t, 2> format{};
  WriteLe16(format.data(), film.FilmFormat());
  if (!sink.Write(format.data(), format.size())) return TFileResult::Fail(sink.Error());
  if (progress.Cancelled()) return cancelled;
  progress.SetLine(1, "Saving Format Information...Done.");

  progress.SetLine(2, "Saving Photo Frames...");
  std::uint64_t written = format.size();
  // Empty frames are written too, so each record has a fixed place: frame n starts at byte 2 + (n
  // - 1) * 359, frame 2 at 361.
  for (int n = 1; n <= kFilmFrames; ++n) {
    std::array<std::uint8_t, TPhotoFrame::kSize> record{};
    film.Frame(n).Write(record.data());
    if (!sink.Write(record.data(), record.size())) return TFileResult::Fail(sink.Error());
    written += record.size();
    progress.SetPercent(Percent(written, kFilmFileSize));
  }
  // Cancelling is noticed here only after the last frame, still in time: SaveFilm then returns
  // before Commit.
  if (progress.Cancelled()) return cancelled;
  progress.SetLine(2, "Saving Photo Frames...Done.");
  return {};
}

TFileResult SaveFilm(TFilm& film, TProgressSink& progress, const TSaveOptions& options) {
  if (film.FileName.empty()) return TFileResult::Fail(ioFileNotAssigned);
  TSafeFileWriter file(film.FileName, options.backup);
  if (!options.overwriteChange) file.ExpectFile(film.FileIdentity);
  if (!file.IsOpen()) return TFileResult::Fail(file.Error());
  TFileResult result = WriteFilm(film, file, progress);
  if (!result.Ok()) return result;
  if (const std::int16_t error = file.Commit(); error != 0) return TFileResult::Fail(error);
  film.Changed = false;
  // The next save expects the file just written; with the old identity it would take this save for
  // another program's change.
  film.FileIdentity = file.Written();
  result.folderSyncError = file.FolderSyncError();
  return result;
}

TFileResult SaveFilm(TFilm& film) {
  TNoProgress none;
  return SaveFilm(film, none);
}

TFileResult ReadFilm(TFilm& film, TRecordSource& source, TProgressSink& progress) {
  // Done first, so that frames the file does not reach count as empty although their contents
  // stay.
  film.snapshots_.reset();

  progress.SetLine(1, "Reading Format Information...");
  std::array<std::uint8_t, 2> format{};
  if (source.Read(format.data(), format.size()) < format.size()) {
    return source.Error() != 0 ? TFileResult::Fail(source.Error()) : TFileResult::StoppedAt(0, 0);
  }
  film.SetFilmFormat(ReadLe16(format.data()));
  if (progress.Cancelled()) return {TFileOutcome::Cancelled, 0};
  progress.SetLine(1, "Reading Format Information...Done.");

  progress.SetLine(2, "Reading Photo Frames...");
  bool cut = false;
  int damaged = 0;
  int read = 0;
  std::uint64_t recordStart = source.Position();
  for (int n = 1; n <= kFilmFrames && !source.AtEnd(); ++n) {
    std::array<std::uint8_t, TPhotoFrame::kSize> record{};
    // Marks where the current record begins, so a cut is reported there. In a file of 1000 bytes
    // two records end at 720 and the third gets only 280 bytes: the stop is at 720, with 2 frames
    // read.
    recordStart = source.Position();
    const std::size_t got = source.Read(record.data(), record.size());
    if (source.Error() != 0) return TFileResult::Fail(source.Error());
    if (got < record.size()) {
      cut = true;
      break;
    }
    TPhotoFrame frame;
    frame.Read(record.data());
    // A frame without a valid position is lost on its own: its slot stays empty, and the frames
    // after it are read as usual.
    if (!IsPhotoPosition(frame.Position)) {
      frame = TPhotoFrame{};
      ++damaged;
    }
    film.FrameRef(n) = frame;
    // Damaged records count as read too; the intact ones are this number less unreadRecords.
    ++read;
    recordStart = source.Position();
    // Bits go by frame number from 1, not by array index. A damaged frame was reset to EmptyBoard
    // above and so sets none.
    if (frame.Position != EmptyBoard()) film.snapshots_.set(static_cast<std::size_t>(n));
    progress.SetPercent(Percent(source.Position(), source.Size()));
  }
  // Bytes left over after frame 32 make the result Incomplete as well.
  if (!source.AtEnd()) cut = true;
  TFileResult result{};
  if (cut) result = TFileResult::StoppedAt(recordStart, read);
  if (cut || damaged > 0) {
    result.outcome = TFileOutcome::Incomplete;
    result.unreadRecords = damaged;
  }
  if (result.Ok()) progress.SetLine(2, "Reading Photo Frames...Done.");
  film.Changed = false;
  // Comes after the frames are stored, so that the position shown is the one just read.
  film.SelectFrame(1);
  return result;
}

TFileResult LoadFilm(TFilm& film, TProgressSink& progress) {
  TFileSource file(film.FileName);
  if (!file.IsOpen()) return TFileResult::Fail(file.Error());
  const TFileResult result = ReadFilm(film, file, progress);
  film.FileIdentity = file.Identity();
  return result;
}

TFileResult LoadFilm(TFilm& film) {
  TNoProgress none;
  return LoadFilm(film, none);
}
