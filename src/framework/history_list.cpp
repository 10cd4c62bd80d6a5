/*
 * Keeps the entries of every history in one static array of 256 queues, which the 8-bit id indexes
 * directly, so no id needs a range check.
 */
#include "framework/history_list.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>

namespace {

using THistoryEntries = std::deque<std::string>;

std::array<THistoryEntries, 256>& Histories() {
  static std::array<THistoryEntries, 256> histories;
  return histories;
}

}  // namespace

void HistoryAdd(std::uint8_t id, std::string_view text) {
  if (text.empty()) return;
  THistoryEntries& entries = Histories()[id];
  const auto same = std::find(entries.begin(), entries.end(), text);
  // The old copy goes before the new one is added, so a repeat leaves the count unchanged. Adding
  // a to b, a gives a, b.
  if (same != entries.end()) entries.erase(same);
  entries.emplace_front(text);
  if (entries.size() > static_cast<std::size_t>(kHistoryLimit)) entries.pop_back();
}

int HistoryCount(std::uint8_t id) { return static_cast<int>(Histories()[id].size()); }

std::string HistoryStr(std::uint8_t id, int index) {
  const THistoryEntries& entries = Histories()[id];
  if (index < 0 || index >= static_cast<int>(entries.size())) return {};
  return entries[static_cast<std::size_t>(index)];
}

void ClearHistory() {
  for (THistoryEntries& entries : Histories()) entries.clear();
}
