// The game file (*.VM5): the start position in compact form, the game information, the format
// information, one 42-byte record per move and the recorded result, integers little-endian.
#pragma once

#include <cstdint>

#include "game/file_result.h"
#include "game/game_record.h"
#include "util/progress.h"
#include "game/record_io.h"
#include "util/file_batch.h"

// Bytes before the first move: compact start position (34), game (208) and format (22) blocks.
inline constexpr std::uint64_t kGameHeaderSize = 264;

// Writes the game to FileName. The previous file becomes NAME.BAK once the new one is complete;
// a failed or cancelled save leaves the files as they were and Changed set. Clears Changed when
// the whole file was written. An empty FileName writes nothing and reports "File Not Assigned".
TFileResult SaveGame(TGameRecord& game, TProgressSink& progress);
TFileResult SaveGame(TGameRecord& game);
// Writes the game as a new file of the batch, which puts it at FileName when committed
// (util/file_batch.h); for imports of many games, which need no backup and one sync for all.
TFileResult SaveGameInBatch(const TGameRecord& game, TFileBatch& batch);
// Reads FileName into the game, which is made anew first (keeping FileName). A file that cannot
// be opened changes nothing and reports why. Reading stops silently at a cut block or at a move
// that is not legal in its position (Incomplete); the moves before it stay. Clears Changed.
TFileResult LoadGame(TGameRecord& game, TProgressSink& progress);
TFileResult LoadGame(TGameRecord& game);

// The same on byte streams: the file operations use these, tests and fuzzing call them directly.
TFileResult WriteGame(const TGameRecord& game, TRecordSink& sink, TProgressSink& progress);
TFileResult ReadGame(TGameRecord& game, TRecordSource& source, TProgressSink& progress);
