// The dialogs that edit what a game holds besides its moves: Edit Game Info (players, ratings,
// event), Edit Format Info (diagram plies, orientation, notes, notation) and Edit Move Note (the
// annotation of one move). Each is a form window run modally on the desktop. The information
// dialogs edit a copy and write it back only when it differs, so that Changed follows real changes.
#pragma once

#include <cstdint>

#include "forms/form_window.h"
#include "game/edit_history.h"
#include "game/game_info.h"
#include "game/game_record.h"
#include "game/move_record.h"

inline constexpr std::uint16_t hcEditGameInfo = 20023;
inline constexpr std::uint16_t hcEditFormatInfo = 20024;
inline constexpr std::uint16_t hcEditMoveNote = 20041;

// 51 x 15: the players with their ratings, opening, tournament, date and round.
class TGameInfoDialog : public TFormWindow {
 public:
  // Edits `info`, which must outlive the dialog.
  explicit TGameInfoDialog(TGameInfo& info);
};

// 38 x 16: diagram plies, orientation, note symbols and notation type.
class TFormatInfoDialog : public TFormWindow {
 public:
  explicit TFormatInfoDialog(TFormatInfo& format);
};

// 41 x 12: one radio button per note, "  " (none) to "??".
class TMoveNoteDialog : public TFormWindow {
 public:
  explicit TMoveNoteDialog(std::uint16_t& note);
};

// Edits the game's Info; a confirmed text that differs is stored as an edit of `history`.
void EditGameInfo(TGameRecord& game, TEditHistory& history);
// Edits the game's Format, normalised as NormaliseFormat does; one that differs is stored as an
// edit of `history`.
void EditFormatInfo(TGameRecord& game, TEditHistory& history);
// Edits the note of the move that led to Current (nothing at the start of the game): another
// note is stored as an edit of `history`; the same note confirmed still sets Changed.
void EditCurrentNote(TGameRecord& game, TEditHistory& history);
// Edits a note; true unless the dialog was cancelled.
bool EditMoveNote(std::int16_t& note);

// Diagram intervals above two plies are even, and with more than one ply per diagram the first
// diagram ply is a White move (odd when White moves first in `startPos`, even when Black does).
void NormaliseFormat(TFormatInfo& format, const TPosition& startPos);
