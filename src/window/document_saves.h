// What the Chess Window and the Chess Camera share about saving their document files (a game, a
// film): the questions a save asks before it writes (the one about a file another program changed
// is forms/changed_file_question.h), the options it writes with, the notice of a save that is in
// place but not yet sure to last, and the title of a document read only in part.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/changed_file_question.h"
#include "game/file_result.h"
#include "game/game_file.h"

// Of a document file read only in part: the damaged file still stands under the name (a save asks
// first), or it was replaced and is the backup now (later saves leave the backup alone).
enum class TPartRead : std::uint8_t { None, InFile, InBackup };

// What a save does once its questions are answered.
enum class TSaveAnswer : std::uint8_t { Write, SaveUnderNewName, Decline };

// The result of a save the user declined.
TFileResult SaveDeclined();
// Before a save writes `fileName`: a file read only in part (`partReadText`, "18 moves") is replaced
// only when the user says so (the question starts on Cancel, which saves under another name);
// otherwise, with `ask`, "Okay to Save?".
TSaveAnswer AskBeforeSaving(bool ask, std::string_view label, const std::string& fileName, TPartRead partRead,
                            std::string_view partReadText);
// Once a file read only in part was replaced, later saves leave NAME.BAK (the whole damaged file)
// as it is.
TSaveOptions SaveOptionsFor(TPartRead partRead, bool overwriteChange);
// A write refused because another program changed the file: asks, then saves under another name,
// writes over the change, or declines.
TFileResult AnswerChangedFile(std::string_view label, std::string_view fileName,
                              const std::function<TFileResult()>& saveUnderNewName,
                              const std::function<TFileResult()>& overwrite);
// The file has its new content under its name, but the folder could not be synced after the
// rename (`error`, the error table's number): a crash may still bring the old file back.
void ShowFolderNotSynced(std::string_view label, std::string_view fileName, std::int16_t error);
// The window title of a document file: the path shortened to fit `maxSize`, then " (partly
// read)" while the file it was read from only in part is still under its name.
std::string DocumentTitle(const std::string& path, int maxSize, bool partlyRead);
