// The application's commands for games: New Game, Open Game, and the quit guard that lets no
// game with unsaved changes go without a question.
#pragma once

#include <cstdint>

// Asks each Chess Window in number order to close (which may ask to save it); false as soon as
// one stays open, leaving it and the later ones as they are.
bool CloseChessWindows();
// False, after telling the user, when the desktop has no room for another Chess Window.
bool RoomForAWindow();
// A Chess Window with a new game, or the full-desktop message when four exist.
void NewGame();
// Asks for a game file and opens it in a new Chess Window; a PGN file opens one of its games
// (app/pgn_open.h).
void OpenGame();
