// The error box of a film file that could not be written or read in full: it names the file and
// the error in the words of the error table ("Disk Write Error", "File Not Found", ...).
#pragma once

#include <string>
#include <string_view>

#include "game/file_result.h"

enum class TFilmFileAction { Load, Save };

// The box's text: "Film : NAME", a line break, and what failed and why (or that a cut or damaged
// file was read only in part, and how many damaged frames were left out).
std::string FilmFileErrorText(std::string_view fileName, const TFileResult& result, TFilmFileAction action);
// Shows that text in the framework's error box with an OK button.
void ShowFilmFileError(std::string_view fileName, const TFileResult& result, TFilmFileAction action);
