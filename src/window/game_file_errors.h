// The error box of a game file that could not be written or read: it names the file and the
// error in the words of the error table ("Disk Write Error", "File Access Denied", ...).
#pragma once

#include <string>
#include <string_view>

#include "game/file_result.h"

enum class TGameFileAction { Load, Save };

// "LABEL : NAME", a line break, and what failed and why ("Not saved: Disk Write Error"), or that a
// cut or damaged file was read only in part ("Only part of the DOCUMENT could be read"), with the
// records read and where reading stopped when it stopped early ("18 moves; reading stopped at
// byte 1020" for the record name "move"): the text of every document's file error box.
std::string FileErrorText(std::string_view label, std::string_view fileName, const TFileResult& result, bool saving,
                          std::string_view document, std::string_view recordName = {});
// "18 moves", "1 frame".
std::string CountText(int count, std::string_view recordName);

// The box's text: "Game File : NAME", a line break, and what failed and why (or that the file was
// read only in part).
std::string GameFileErrorText(std::string_view fileName, const TFileResult& result, TGameFileAction action);
// Shows that text in the framework's error box with an OK button.
void ShowGameFileError(std::string_view fileName, const TFileResult& result, TGameFileAction action);
// For a name that holds something other than a regular file (a device, a FIFO, a socket, a
// folder): shows that in an error box and gives true. False for a regular file or a free name.
bool RefuseNoRegularFile(std::string_view name);
