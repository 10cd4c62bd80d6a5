// The game file (*.VM5): the start position in compact form, the game information, the format
// information, one 42-byte record per move and the recorded result, integers little-endian.
#pragma once

#include <cstdint>

#include "game/file_result.h"
#include "game/game_record.h"
#include "game/record_io.h"
#include "util/file_batch.h"
#include "util/progress.h"
#include "util/replacing_file.h"

// Bytes before the first move: compact start position (34), game (208) and format (22) blocks.
inline constexpr std::uint64_t kGameHeaderSize = 264;

// How a save treats the file it replaces.
struct TSaveOptions {
  // None leaves NAME.BAK as it is: it holds the whole damaged file a partly read game came from.
  TBackup backup = TBackup::Keep;
  // Replace the file even when another program changed it since it was read or last written
  // (the user chose to overwrite that change).
  bool overwriteChange = false;
};

// Writes the game to FileName. The previous file becomes NAME.BAK once the new one is complete;
// a failed or cancelled save leaves the files as they were and Changed set. A file that is no
// longer the one of FileIdentity (another program changed it) is left alone unless the options
// say to overwrite it: the save fails with ioChangedElsewhere. Clears Changed and takes the new
// FileIdentity when the file is in place, even when the folder could not be synced after it
// (folderSyncError tells). An empty FileName writes nothing and reports "File Not Assigned".
TFileResult SaveGame(TGameRecord& game, TProgressSink& progress, const TSaveOptions& options = {});
TFileResult SaveGame(TGameRecord& game);
// Writes the game as a new file of the batch, which puts it at FileName when committed
// (util/file_batch.h); for imports of many games, which need no backup and one sync for all.
TFileResult SaveGameInBatch(const TGameRecord& game, TFileBatch& batch);
// Reads FileName into the game, which is made anew first (keeping FileName), and takes the
// file's FileIdentity. A file that cannot be opened changes nothing and reports why. Reading
// stops at a cut block or at a move that is not legal in its position (Incomplete, with the moves
// read and the byte where the block that stopped it began); the moves before it stay. Clears
// Changed.
TFileResult LoadGame(TGameRecord& game, TProgressSink& progress);
TFileResult LoadGame(TGameRecord& game);

// The same on byte streams: the file operations use these, tests and fuzzing call them directly.
TFileResult WriteGame(const TGameRecord& game, TRecordSink& sink, TProgressSink& progress);
TFileResult ReadGame(TGameRecord& game, TRecordSource& source, TProgressSink& progress);
