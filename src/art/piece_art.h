// The readable piece pictures: text art, '#' the piece, '+' a line inside it, '.' empty. A kind
// may have pictures drawn pixel for pixel for one cell size each.
#pragma once

#include <map>
#include <string>
#include <vector>

enum class TArt : char { Empty = '.', Body = '#', Line = '+' };

struct TPicture {
  int width = 0;
  int height = 0;
  std::vector<std::vector<TArt>> rows;  // height rows of width pixels, top first
};

// The pictures of each kind ("pawn" ...) from the text of the file: "picture NAME WxH" starts a
// picture of that size; lines starting with "//" and blank lines are skipped. Throws
// std::runtime_error naming the line of a fault.
std::map<std::string, std::vector<TPicture>> ParsePictures(const std::string& text);
