/*
 * Writes a game to a byte stream and reads it back, block by block, with the result byte last.
 * WriteGame and ReadGame hold the layout and have to change together; SaveGame, SaveGameInBatch
 * and LoadGame connect them to a file or a batch. Reading replays the moves through PlayMove from
 * the decoded start position, so later positions and notations are worked out again, not loaded.
 * Failure and cancellation come back as a TFileResult, and the save paths look at it before they
 * commit or add anything.
 */
#include "game/game_file.h"

#include <array>
#include <string>

#include "game/record_file.h"

namespace {

// ReadGame asks for this many bytes while WriteGame writes the whole compact array; the two sizes
// have to agree, or the blocks after it would be read from the wrong offset.
constexpr std::size_t kCompactSize = 34;

TFileResult WriteFailed(const TRecordSink& sink) { return TFileResult::Fail(sink.Error()); }

// A short read of the block that began at `blockStart` is a cut file, unless it came from a read
// error.
TFileResult ReadStopped(const TRecordSource& source, std::uint64_t blockStart) {
  if (source.Error() != 0) return TFileResult::Fail(source.Error());
  // The 0 is the number of moves read: ReadGame comes here just for the blocks that precede the
  // first move.
  return TFileResult::StoppedAt(blockStart, 0);
}

// Rounds down, and an empty whole counts as done, which also avoids a division by zero. With ten
// stored moves the first one gives 306 * 100 / 684 = 44.
int Percent(std::uint64_t part, std::uint64_t whole) { return whole == 0 ? 100 : static_cast<int>(part * 100 / whole); }

}  // namespace

TFileResult WriteGame(const TGameRecord& game, TRecordSink& sink, TProgressSink& progress) {
  const TFileResult cancelled{TFileOutcome::Cancelled, 0};

  progress.SetLine(1, "Saving Game Information...");
  const TCompactPosition compact = EncodePosition(game.StartPos());
  if (!sink.Write(compact.data(), compact.size())) return WriteFailed(sink);
  if (progress.Cancelled()) return cancelled;

  std::array<std::uint8_t, TGameInfo::kSize> info{};
  game.Info.Write(info.data());
  if (!sink.Write(info.data(), info.size())) return WriteFailed(sink);
  if (progress.Cancelled()) return cancelled;
  progress.SetLine(1, "Saving Game Information...Done.");

  progress.SetLine(2, "Saving Format Information...");
  std::array<std::uint8_t, TFormatInfo::kSize> format{};
  game.Format.Write(format.data());
  if (!sink.Write(format.data(), format.size())) return WriteFailed(sink);
  if (progress.Cancelled()) return cancelled;
  progress.SetLine(2, "Saving Format Information...Done.");

  progress.SetLine(3, "Saving Moves Played...");
  // The result byte is left out of the total, so the last move brings the progress to exactly 100
  // percent.
  const std::uint64_t total = kGameHeaderSize + TStoredMove::kSize * static_cast<std::uint64_t>(game.Count());
  std::uint64_t written = kGameHeaderSize;
  for (int i = 0; i < game.Count(); ++i) {
    std::array<std::uint8_t, TStoredMove::kSize> move{};
    game.Move(i).Stored().Write(move.data());
    if (!sink.Write(move.data(), move.size())) return WriteFailed(sink);
    written += move.size();
    progress.SetPercent(Percent(written, total));
  }
  // Written for a game without a result too, as stNoSide, so a file with two moves has 264 + 2 *
  // 42 + 1 = 349 bytes.
  const std::uint8_t endState = game.EndState();
  if (!sink.Write(&endState, 1)) return WriteFailed(sink);
  if (progress.Cancelled()) return cancelled;
  progress.SetLine(3, "Saving Moves Played...Done.");
  return {};
}

TFileResult SaveGame(TGameRecord& game, TProgressSink& progress, const TSaveOptions& options) {
  if (game.FileName.empty()) return TFileResult::Fail(ioFileNotAssigned);
  TSafeFileWriter file(game.FileName, options.backup);
  if (!options.overwriteChange) file.ExpectFile(game.FileIdentity);
  if (!file.IsOpen()) return TFileResult::Fail(file.Error());
  TFileResult result = WriteGame(game, file, progress);
  // Leaving before Commit keeps a failed or cancelled write from replacing the previous file.
  if (!result.Ok()) return result;
  if (const std::int16_t error = file.Commit(); error != 0) return TFileResult::Fail(error);
  game.Changed = false;
  game.FileIdentity = file.Written();
  // The new file is already in place here, so a folder sync error travels along in a successful
  // result.
  result.folderSyncError = file.FolderSyncError();
  return result;
}

TFileResult SaveGame(TGameRecord& game) {
  TNoProgress none;
  return SaveGame(game, none);
}

TFileResult SaveGameInBatch(const TGameRecord& game, TFileBatch& batch) {
  if (game.FileName.empty()) return TFileResult::Fail(ioFileNotAssigned);
  TMemorySink bytes;
  TNoProgress none;
  // The bytes are collected in memory first, so a game that fails to write adds nothing to the
  // batch.
  const TFileResult result = WriteGame(game, bytes, none);
  if (!result.Ok()) return result;
  if (const std::int16_t error = batch.Add(game.FileName, bytes.Bytes()); error != 0) return TFileResult::Fail(error);
  return result;
}

TFileResult ReadGame(TGameRecord& game, TRecordSource& source, TProgressSink& progress) {
  const TFileResult cancelled{TFileOutcome::Cancelled, 0};
  const std::string fileName = game.FileName;
  // Clears the old moves at once, so a stop within the start position leaves an empty game and not
  // the previous one; the second Init sets the start position that was read.
  game.Init(fileName, game.StartPos());

  progress.SetLine(1, "Reading Game Information...");
  TCompactPosition compact{};
  if (source.Read(compact.data(), kCompactSize) < kCompactSize) return ReadStopped(source, 0);
  const TPosition start = DecodePosition(compact);
  // A start position that the compact form cannot give back unchanged (more pieces than it holds,
  // or a marked piece where its code would read as "no piece of this kind") is no game of this
  // program: saving it would change it.
  if (!FitsCompactForm(start) || DecodePosition(EncodePosition(start)) != start) {
    return TFileResult::StoppedAt(0, 0);
  }
  game.Init(fileName, start);
  if (progress.Cancelled()) return cancelled;

  // A block cut short keeps the bytes that were read.
  std::array<std::uint8_t, TGameInfo::kSize> info{};
  // The fresh game's defaults fill the buffer, so bytes the file does not supply keep default
  // values. For the same reason Read comes before the test for a short block.
  game.Info.Write(info.data());
  const std::uint64_t infoStart = source.Position();
  const std::size_t infoRead = source.Read(info.data(), info.size());
  game.Info.Read(info.data());
  if (infoRead < info.size()) return ReadStopped(source, infoStart);
  if (progress.Cancelled()) return cancelled;
  progress.SetLine(1, "Reading Game Information...Done.");

  progress.SetLine(2, "Reading Format Information...");
  std::array<std::uint8_t, TFormatInfo::kSize> format{};
  game.Format.Write(format.data());
  const std::uint64_t formatStart = source.Position();
  const std::size_t formatRead = source.Read(format.data(), format.size());
  game.Format.Read(format.data());
  if (formatRead < format.size()) return ReadStopped(source, formatStart);
  if (progress.Cancelled()) return cancelled;
  progress.SetLine(2, "Reading Format Information...Done.");

  progress.SetLine(3, "Reading Moves Played...");
  TFileResult result{TFileOutcome::Incomplete, 0};
  std::uint64_t recordStart = source.Position();
  for (;;) {
    recordStart = source.Position();
    // Tested before cancellation: a file that ends between two records counts as complete, even
    // without a result byte.
    if (source.AtEnd()) {
      result = {};
      break;
    }
    if (progress.Cancelled()) {
      result = cancelled;
      break;
    }
    std::array<std::uint8_t, TStoredMove::kSize> record{};
    const std::size_t got = source.Read(record.data(), record.size());
    if (source.Error() != 0) return TFileResult::Fail(source.Error());
    if (got == record.size()) {
      TStoredMove move;
      move.Read(record.data());
      if (!game.PlayMove(move)) break;
      progress.SetPercent(Percent(source.Position(), source.Size()));
    } else if (got == 1) {
      // A single leftover byte is the result. SetEndState ignores a value that is no known state,
      // and the read still ends as complete.
      game.SetEndState(record[0]);
      result = {};
      break;
    } else {
      // A longer fragment is a cut move record, so the result stays Incomplete.
      break;
    }
  }
  if (result.Ok()) progress.SetLine(3, "Reading Moves Played...Done.");
  // recordStart still holds the start of the record that ended the loop: if the third move is
  // refused, that is 264 + 2 * 42 = 348, with 2 moves read.
  if (result.outcome == TFileOutcome::Incomplete) result = TFileResult::StoppedAt(recordStart, game.Count());
  // Replaying through PlayMove and SetEndState marks the game as changed, which loading must not.
  game.Changed = false;
  return result;
}

TFileResult LoadGame(TGameRecord& game, TProgressSink& progress) {
  TFileSource file(game.FileName);
  if (!file.IsOpen()) return TFileResult::Fail(file.Error());
  const TFileResult result = ReadGame(game, file, progress);
  // Taken for a partly read game too, since SaveGame compares it to notice a change made
  // elsewhere.
  game.FileIdentity = file.Identity();
  return result;
}

TFileResult LoadGame(TGameRecord& game) {
  TNoProgress none;
  return LoadGame(game, none);
}
