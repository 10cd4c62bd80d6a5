// The FEN letters of the piece codes.
#pragma once

#include <cstdint>

namespace chess_detail {

// The FEN letter of a piece code (upper case for White); character 0 for a byte that is no piece.
inline char FenLetter(std::uint8_t code) {
  static constexpr char kLetters[] = "\0PPppNnBbRRrrQqKKkk";
  return code >= 1 && code <= 18 ? kLetters[code] : '\0';
}

// The plain piece code of a FEN letter; 0 for any other character.
inline std::uint8_t CodeOfFenLetter(char letter) {
  switch (letter) {
    case 'P': return 1;
    case 'p': return 3;
    case 'N': return 5;
    case 'n': return 6;
    case 'B': return 7;
    case 'b': return 8;
    case 'R': return 9;
    case 'r': return 11;
    case 'Q': return 13;
    case 'q': return 14;
    case 'K': return 15;
    case 'k': return 17;
    default: return 0;
  }
}

}  // namespace chess_detail
