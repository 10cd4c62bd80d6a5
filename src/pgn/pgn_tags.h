// The game information as PGN tag pairs and back, and the game result as a termination marker.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_info.h"
#include "pgn/pgn_reader.h"
#include "util/dates.h"

// Fills the game information from the tags (UTF-8 values): White, Black, WhiteElo and BlackElo as ratings, Event
// as tournament, Round, Date as MM/DD/YY (empty unless year, month and day are all known), and
// Opening (with ", " and Variation when there is one) or else ECO as opening. Unknown values ("?",
// "-") leave a field empty; longer texts are cut to the field, characters CP437 lacks become
// stand-ins. Returns what was known and left out
// all the same: a whole date the date field cannot give back ("date 1858.11.02 dropped: ...").
std::vector<std::string> TagsToGameInfo(const std::vector<TGameTag>& tags, TGameInfo& info);

// The tags of the game information after the seven-tag roster's first four and players: Event,
// Site, Date, Round, White, Black (unknown values "?"), then WhiteElo, BlackElo and Opening (ECO
// when the opening is an ECO code) when they are known, in UTF-8. Result and the set-up tags are
// the writer's.
std::vector<TPgnTag> GameInfoToTags(const TGameInfo& info);

// The kept tags of a game with each tag whose record field was changed since (the field no longer
// reads as TagsToGameInfo gives it from the tags) written from the record.
std::vector<TPgnTag> MergedTags(std::vector<TPgnTag> kept, const TGameInfo& info);
// Gives the first tag named `name` the value, or adds the tag at the end.
void SetTag(std::vector<TPgnTag>& tags, std::string_view name, std::string value);

// A game file's two-digit year stands for the years 1950 to 2049: 50-99 and 00-49.
inline constexpr int kFirstGameYear = 1950;

// Year, month and day of a PGN date ("1994.03.15", also with '-' or '/'), when all three are known
// and make a day of the calendar.
std::optional<TDate> CompletePgnDate(std::string_view date);
// True for the years a game file's date gives back unchanged, 1950 to 2049.
bool YearFitsGameDate(int year);
// A PGN date as MM/DD/YY, or "" when it is incomplete, no date, or of a year outside 1950-2049
// (which would come back a century off).
std::string PgnDateToGameDate(std::string_view date);
// A MM/DD/YY date as a PGN date, years 00-49 taken as 2000-2049; "????.MM.DD" for a month and day
// without a year, "????.??.??" for any other text that is no date.
std::string GameDateToPgnDate(std::string_view date);

// The termination marker of a position's state or recorded result: "1-0", "0-1", "1/2-1/2", or
// "*" while a side is to move.
std::string ResultOfState(std::uint8_t state);
// The result to record for a termination marker at the end of a game that is not mate or
// stalemate: resignation (or loss on time) of the loser, an agreed draw; stNoSide for "*".
std::uint8_t StateOfResult(std::string_view result, bool timeForfeit);
