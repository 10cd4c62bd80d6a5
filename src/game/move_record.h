// One move of a game: as it lies in the game file (TStoredMove) and as the game record keeps it,
// with the position after it and its texts in the three notations (TMoveRecord).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess/position.h"
#include "util/pstring.h"

// Annotation values of a move: 0 none, 1 "!!" ... 6 "??".
inline constexpr std::int16_t kNoteCount = 6;

// The 42-byte record of one move in the game file, also the argument of PlayMove.
struct TStoredMove {
  static constexpr std::size_t kSize = 42;

  TPString<5> Text;  // the move text, e2e4 followed by a blank, e7e8Q, or e1g1 for castling
  std::int16_t Note = 0;
  bool Marked = false;
  TPString<10> Extra1;
  TPString<10> Extra2;
  TPString<10> Extra3;

  void Read(const std::uint8_t* from);
  void Write(std::uint8_t* to) const;
};

struct TMoveRecord {
  TPosition Position;  // after the move, with its state byte (31 to 36)
  std::int16_t Note = 0;
  TPString<10> Extra1;  // texts kept with the move and its file record, never shown
  TPString<10> Extra2;
  TPString<10> Extra3;
  TPString<10> Algebraic;
  TPString<10> Descriptive;
  TPString<5> Coordinate;  // the move text
  bool Marked = false;     // marked for diagram printing

  // The text of the move in a notation (ntCoordinate for any unknown type).
  std::string Text(std::uint16_t notationType) const;
  // The record as it is written to the game file.
  TStoredMove Stored() const;

  friend bool operator==(const TMoveRecord&, const TMoveRecord&) = default;
};

// The two-character symbol of a note: "  " for 0 and any value outside 1 to 6.
std::string NoteSymbol(std::int16_t note);
// The note whose symbol is `symbol` ("!!", "!", "!?", "?!", "?", "??"); 0 for any other text.
std::int16_t NoteOfSymbol(std::string_view symbol);
