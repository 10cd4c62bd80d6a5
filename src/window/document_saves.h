// What the Chess Window and the Chess Camera share about saving their document files (a game, a
// film): the question a save asks before it replaces a file read only in part (the one about a file
// another program changed is forms/changed_file_question.h), the notice of a save that is in place
// but not yet sure to last, and the title of a document read only in part.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/changed_file_question.h"

// The file was read only in part (`partRead`, "18 moves"): true to replace the whole file with
// the part read, false (Cancel, where the focus starts) to save under another name instead.
bool AskToReplaceWithPartRead(std::string_view label, std::string_view fileName, std::string_view partRead);
// The file has its new content under its name, but the folder could not be synced after the
// rename (`error`, the error table's number): a crash may still bring the old file back.
void ShowFolderNotSynced(std::string_view label, std::string_view fileName, std::int16_t error);
// The window title of a document file: the path shortened to fit `maxSize`, then " (partly
// read)" while the file it was read from only in part is still under its name.
std::string DocumentTitle(const std::string& path, int maxSize, bool partlyRead);
