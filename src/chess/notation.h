// Move texts in coordinate, algebraic and descriptive notation, and the texts of the game states.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "chess/played_move.h"
#include "chess/position.h"

enum : std::uint16_t { ntCoordinate = 0, ntAlgebraic = 1, ntDescriptive = 2 };

// The text of the move `text` played from `pos` in notation `type` (unknown types are coordinate);
// a position in a final state gives the game's result ("Draw", "0-1", "1-0") instead. Notating a
// move other than castling in algebraic or descriptive pads the caller's text to five characters.
std::string MoveNotation(std::uint16_t type, const TPosition& pos, std::string& text);
// The same for the move `text` that PlayLegalMove played from `pos` into `played`, without
// working out its check and its twins again.
std::string MoveNotation(std::uint16_t type, const TPosition& pos, std::string& text, const TPlayedMove& played);

// The descriptive name of a square seen from one side ("K4" for e4 from White, "K5" from Black);
// a cell outside files a-h gives the rank digit alone, a byte past the grid the empty text.
std::string DescriptiveSquare(std::uint8_t square, bool whiteView);

// What algebraic notation adds to the piece letter of a move from `from` to `to` so that it names
// one piece: nothing when no other piece of the kind (rooks moved or not) has a legal move there,
// else the from-square's file letter when it alone tells them apart, else its rank digit, else
// both ("Nbd2", "R1a2", "N3d2", "Qa1b2").
std::string Disambiguation(const TPosition& pos, std::uint8_t from, std::uint8_t to);

// The text shown for a state byte ("WHITE to move", ...); " " for any value outside 31..42.
std::string StatusText(std::uint8_t state);
// The same text in double quotes, as questions and labels name a result ("\"BLACK resigns\"").
std::string QuotedStatusText(std::uint8_t state);
