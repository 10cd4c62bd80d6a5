// How the game and film commands print what they read from a file.
#pragma once

#include <string>
#include <string_view>

#include "command.h"
#include "game/file_result.h"

// A record string as one safe line: its characters as they are, a backslash doubled, control
// characters and 0x7F as \xHH.
std::string ShownText(std::string_view bytes);
// "yes" or "no".
std::string_view YesNo(bool value);
// For a load that could not open the file: one line "vmtool NAME: FILE: <error words>" and
// kExitFailure. Otherwise 0, or for a load that stopped early or left out damaged records a
// warning line and 1.
int LoadOutcome(const TCommandCall& call, std::string_view file, const TFileResult& result);
