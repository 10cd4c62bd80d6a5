// The Game menu's commands that take games and positions in from other programs and hand them
// out: Export as PGN, New Game from FEN, Copy PGN and Copy FEN.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t cmExportPgn = 10020;
inline constexpr std::uint16_t cmNewGameFromFen = 10021;
inline constexpr std::uint16_t cmCopyPgn = 10022;
inline constexpr std::uint16_t cmCopyFen = 10023;

// Export as PGN: asks for a PGN file and writes the game in front to it; an existing file gets
// the game at its end or is replaced, as the user answers.
void ExportPgn();
// Asks for a FEN and opens a new Chess Window from that position; a FEN that cannot be read gets
// a message box saying what is wrong, a repaired one says what was repaired.
void NewGameFromFen();
// Puts the game in front as PGN (Copy PGN) or its displayed position as FEN (Copy FEN) on the
// terminal's clipboard, and says so on the status line.
void CopyPgn();
void CopyFen();

// Runs one of the commands above; false for any other command.
bool HandleInterchangeCommand(std::uint16_t command);
