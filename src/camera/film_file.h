// The film file (*.CAM): the two bytes of the print flags, then 32 frame records of 359 bytes
// (position, caption, inverted flag), 11490 bytes in all, integers little-endian.
#pragma once

#include <cstdint>

#include "camera/film.h"
#include "game/file_result.h"
#include "game/game_file.h"
#include "game/record_io.h"
#include "util/progress.h"

inline constexpr std::uint64_t kFilmFileSize = 2 + kFilmFrames * TPhotoFrame::kSize;

// Writes the film to FileName as SaveGame writes a game (game/game_file.h): the previous file
// becomes NAME.BAK once the new one is complete (unless the options say otherwise), a file that
// another program changed since it was read or written is left alone unless the options say to
// overwrite it, and a failed or cancelled save leaves the files as they were and Changed set. An
// empty FileName writes nothing and reports "File Not Assigned".
TFileResult SaveFilm(TFilm& film, TProgressSink& progress, const TSaveOptions& options = {});
TFileResult SaveFilm(TFilm& film);
// Reads FileName into the film. The frames read replace the first frames; a cut file leaves the
// later frames with their contents but counts them as empty. A frame record that holds no valid
// position is left out on its own: its frame is emptied and counted in unreadRecords, and the
// frames after it are read (Incomplete). A cut file is Incomplete with the frames read and the
// byte where reading stopped. Takes the file's FileIdentity, shows frame 1 and clears Changed.
// A file that cannot be opened changes nothing and reports why.
TFileResult LoadFilm(TFilm& film, TProgressSink& progress);
TFileResult LoadFilm(TFilm& film);

// The same on byte streams: the file operations use these, tests and fuzzing call them directly.
TFileResult WriteFilm(const TFilm& film, TRecordSink& sink, TProgressSink& progress);
TFileResult ReadFilm(TFilm& film, TRecordSource& source, TProgressSink& progress);
