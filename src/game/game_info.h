// The game information (players, ratings, event) and the format information (diagram plies,
// notation, notes, orientation) of a game, with their byte layouts in the game file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "chess/notation.h"
#include "util/pstring.h"
#include "util/real48.h"

struct TGameInfo {
  static constexpr std::size_t kSize = 208;

  TPString<30> White;
  TPString<30> Black;
  TPString<10> WhiteRating;
  TPString<10> BlackRating;
  TPString<50> Opening;
  TPString<50> Tournament;
  TPString<5> RoundNum;
  TPString<8> TournDate;                        // the date field's value, e.g. 03/15/94
  std::array<std::uint8_t, 7> TournDateRest{};  // the 7 bytes after it, kept as read

  void Read(const std::uint8_t* from);
  void Write(std::uint8_t* to) const;

  // Records are equal when their texts are (the bytes after a string's length carry nothing, and
  // a file from elsewhere may hold anything there) and the bytes kept after the date are.
  friend bool operator==(const TGameInfo& a, const TGameInfo& b);
};

struct TFormatInfo {
  static constexpr std::size_t kSize = 22;

  TReal48 PlyPerDiagram = DoubleToReal48(1);  // plies between two printed diagrams
  TReal48 StartAtPly = DoubleToReal48(1);     // first ply for which diagrams are printed
  TReal48 EndAtPly = DoubleToReal48(999);     // last ply for which diagrams are printed
  std::uint16_t NotationType = ntAlgebraic;   // ntCoordinate, ntAlgebraic or ntDescriptive
  bool UserNotes = true;                      // print note symbols after the moves
  bool InvertDiagrams = false;                // show and print the board from Black's side

  void Read(const std::uint8_t* from);
  void Write(std::uint8_t* to) const;
};
