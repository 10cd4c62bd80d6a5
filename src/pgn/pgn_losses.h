// What a game file cannot keep of a game read from PGN, with counts: for the question before such
// a game is saved as a game file, and for vmtool pgn-import.
#pragma once

#include <string>
#include <vector>

#include "game/game_record.h"

struct TGameFileLosses {
  std::vector<std::string> tags;  // names of the tags a game file has no place for
  std::vector<std::string> cut;   // names of the tags whose texts the record's fields hold in part
  std::string date;               // a date the record does not hold, as the tag has it; "" for none
  int comments = 0;
  int variations = 0;       // nested ones included
  int nags = 0;             // NAGs besides the notes and the diagram marks
  int firstMoveNumber = 1;  // the set-up position's own, when not 1 (or its clock not 0)
  int unread = 0;           // moves after one the record could not take
  std::string unreadReason;

  // One line per kind of loss ("3 tags: Site, Annotator, PlyCount", "the date 1965.??.??",
  // "12 comments", ...); empty when the game file keeps everything.
  std::vector<std::string> Lines() const;
  // The lines of the tags, texts, date and move numbers only.
  std::vector<std::string> TagLines() const;
};

TGameFileLosses GameFileLosses(const TGameRecord& game);
