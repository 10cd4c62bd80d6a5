// The film printout: the 32 photo frames of the camera, four to a row as in the camera, each
// diagram with two caption lines as the film's print flags say. The film prints by halves (frames
// 1 to 16, 17 to 32); a half without a photo is left out.
#pragma once

#include <string>
#include <string_view>

#include "camera/film.h"
#include "print/report_job.h"

inline constexpr std::string_view kNoSnapshotsMessage = "Print job cancelled... No snapshots in this film.";

// The report, for a job whose images are loaded and layout set.
void PrintFilm(TReportJob& job, const TFilm& film);

// Caption line 2 of a frame: the caption when it has at most 26 characters, otherwise its bare
// file name (after the last path separator, without the extension and a trailing full stop, at
// most 8 characters).
std::string FrameFileCaption(std::string_view caption);
