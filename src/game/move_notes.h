// How the note and the mark of a record's move stand among the notes its PGN carries: the NAGs
// $1 to $6 are the notes, $220 or a comment "[#]" the mark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_annotations.h"
#include "game/move_record.h"

// The NAG that marks a move for a diagram, as the comment "[#]" does.
inline constexpr int kDiagramNag = 220;

// The note (1 to 6) of the NAGs $1 to $6, 0 for any other NAG; and the NAG of a note (0 for none).
int NoteOfNag(int nag);
int NagOfNote(int note);

// The record's note for the move's NAGs: the first of $1 to $6; the others are counted as dropped
// from the record (they stay in the annotations).
std::int16_t NoteOfNags(const std::vector<int>& nags, int& dropped);
// True when the move's notes mark it for a diagram ($220, or a comment holding "[#]").
bool MarksDiagram(const TMoveNotes& notes);

// The NAGs written for a move: the kept ones with the record's note in the place of the first of
// $1 to $6 (in front when there was none), $220 only while the move is marked.
std::vector<int> WrittenNags(const TMoveNotes& notes, const TMoveRecord& move);
// The comments after a move without their diagram markers, for a move that is not marked.
std::vector<TGameComment> WithoutMarkers(std::vector<TGameComment> comments);

// "12." before a White move and "12..." before a Black one, for the ply (0 = first) of a game whose
// first move has number `firstNumber` and is Black's when `blackFirst`.
std::string MoveNumberText(int ply, int firstNumber, bool blackFirst);
