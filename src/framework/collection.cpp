#include "framework/collection.h"

int TStringCollection::Compare(const std::string& a, const std::string& b) const {
  // std::char_traits<char> compares as unsigned bytes, so CP437 codes above 127 sort last.
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
