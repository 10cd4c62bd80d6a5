// The readable piece pictures: text art, '#' the piece, '+' a line inside it, '.' empty. A kind
// has one picture of 32 x 32, scaled to cells it has no picture of its own for, and may have
// pictures drawn pixel for pixel for one cell size each.
#pragma once

#include <map>
#include <string>
#include <vector>

inline constexpr int kArtSize = 32;

enum class TArt : char { Empty = '.', Body = '#', Line = '+' };

struct TPicture {
  int width = kArtSize;
  int height = kArtSize;
  std::vector<std::vector<TArt>> rows;  // height rows of width pixels, top first
};

// The pictures of each kind ("pawn" ...) from the text of the file: "picture NAME" starts a
// 32 x 32 picture, "picture NAME WxH" one of that size; lines starting with "//" and blank lines
// are skipped. Throws std::runtime_error naming the line of a fault.
std::map<std::string, std::vector<TPicture>> ParsePictures(const std::string& text);
