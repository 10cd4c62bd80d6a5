// The readable piece pictures: 32 x 32 text art, '#' the piece, '+' a line inside it, '.' empty.
#pragma once

#include <array>
#include <map>
#include <string>

inline constexpr int kArtSize = 32;

enum class TArt : char { Empty = '.', Body = '#', Line = '+' };

using TPicture = std::array<std::array<TArt, kArtSize>, kArtSize>;

// The pictures by name ("pawn" ...) from the text of the file; lines starting with "//" and blank
// lines are skipped. Throws std::runtime_error naming the line of a fault.
std::map<std::string, TPicture> ParsePictures(const std::string& text);
