// The game information as PGN tag pairs and back, and the game result as a termination marker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_info.h"
#include "pgn/pgn_reader.h"

// Fills the game information from the tags: White, Black, WhiteElo and BlackElo as ratings, Event
// as tournament, Round, Date as MM/DD/YY (empty unless year, month and day are all known), and
// Opening (with ", " and Variation when there is one) or else ECO as opening. Unknown values ("?",
// "-") leave a field empty; longer texts are cut to the field.
void TagsToGameInfo(const TPgnGame& pgn, TGameInfo& info);

// The tags of the game information after the seven-tag roster's first four and players: Event,
// Site, Date, Round, White, Black (unknown values "?"), then WhiteElo, BlackElo and Opening (ECO
// when the opening is an ECO code) when they are known. Result and the set-up tags are the
// writer's.
std::vector<TPgnTag> GameInfoToTags(const TGameInfo& info);

// A PGN date ("1994.03.15") as MM/DD/YY, or "" when it is incomplete or no date.
std::string PgnDateToGameDate(std::string_view date);
// A MM/DD/YY date as a PGN date, years 00-49 taken as 2000-2049; "????.??.??" when it is no date.
std::string GameDateToPgnDate(std::string_view date);

// The termination marker of a position's state or recorded result: "1-0", "0-1", "1/2-1/2", or
// "*" while a side is to move.
std::string ResultOfState(std::uint8_t state);
// The result to record for a termination marker at the end of a game that is not mate or
// stalemate: resignation (or loss on time) of the loser, an agreed draw; stNoSide for "*".
std::uint8_t StateOfResult(std::string_view result, bool timeForfeit);
