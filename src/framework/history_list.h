// The program-wide input histories: for each history id, the texts entered in the input lines
// that carry that id, most recent first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Most texts one history keeps; the oldest goes when a new one comes.
inline constexpr int kHistoryLimit = 20;

// Records `text` as the most recent entry of history `id`. An empty text is not recorded; an
// entry equal to it moves to the front instead of being repeated.
void HistoryAdd(std::uint8_t id, std::string_view text);
// The number of entries of history `id`.
int HistoryCount(std::uint8_t id);
// Entry `index` of history `id` (0 is the most recent); empty outside the history.
std::string HistoryStr(std::uint8_t id, int index);
// Forgets every history (at start-up and shut-down).
void ClearHistory();
