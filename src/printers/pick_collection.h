// The entries of a pick list: named values kept in the order of their keys, which the printer
// database fills and the pick-list dialog shows, marks and searches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TPickItem {
  static constexpr std::uint8_t kMarked = 0x80;

  std::uint8_t flags = 0;  // kMarked, or 0
  std::string text;        // shown in the list
  std::string key;         // sort and search key
  std::string more;        // text the F9 search looks at besides `text`; never shown
  std::int32_t value = 0;  // returned when the entry is chosen

  bool Marked() const { return (flags & kMarked) != 0; }
  void SetMarked(bool marked) { flags = marked ? kMarked : 0; }
};

// Entries ordered by key, compared as byte strings (a shorter prefix first). Equal keys are
// allowed; a new entry goes before the entries whose key equals its own.
class TPickCollection {
 public:
  // `limit` entries fit before the collection first grows.
  explicit TPickCollection(int limit = 10);

  // Puts a new entry in its place by key and returns its index. An entry whose key is the largest
  // goes in at the end at once, so that a long list given in key order fills quickly.
  int Insert(std::string text, std::string key, std::int32_t value, std::string more = {});
  // Removes every entry; the marking flag and the chosen index stay.
  void Clear() { items_.clear(); }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // The entry at an index from 0 to Count() - 1.
  const TPickItem& At(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  TPickItem& At(int index) { return items_.at(static_cast<std::size_t>(index)); }

  // True when the user may mark several entries (it is when the collection is created).
  bool MarkingAllowed = true;
  // The list index of the entry chosen when a pick list ended with OK; -1 before.
  std::int32_t ChosenIndex = -1;

 private:
  std::vector<TPickItem> items_;
};

// The key under which a printer is listed: its name with the letters a to z upper-cased.
std::string PrinterKey(std::string_view name);
