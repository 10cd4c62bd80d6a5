/*
 * Keeps pick entries sorted by key, so that a search can stop at the first key not below its text.
 */
#include "printers/pick_collection.h"

#include <algorithm>

#include "util/text.h"

TPickCollection::TPickCollection(int limit) { items_.reserve(static_cast<std::size_t>(std::max(limit, 0))); }

// An entry whose key is already present goes in front of its equals.
int TPickCollection::Insert(std::string text, std::string key, std::int32_t value, std::string more) {
  // std::string compares its bytes as unsigned characters: CP437 letters sort after ASCII.
  const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                   [](const TPickItem& item, const std::string& k) { return item.key < k; });
  // Taken before the insertion, which can invalidate the iterator.
  const auto index = at - items_.begin();
  items_.insert(at, TPickItem{0, std::move(text), std::move(key), std::move(more), value});
  return static_cast<int>(index);
}

std::string PrinterKey(std::string_view name) { return UpperText(name); }
