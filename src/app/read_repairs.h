// The message that a game or position read from a PGN file or a FEN was repaired on the way in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Nothing for no repairs; else an information box: `heading`, then one line per repair.
void ShowReadRepairs(std::string_view heading, const std::vector<std::string>& repairs);
