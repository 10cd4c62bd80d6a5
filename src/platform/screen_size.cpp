#include "platform/screen_size.h"

#include <algorithm>
#include <sstream>

namespace platform {

TScreenSize ReportedSize(TScreenSize real) {
  return {std::max(real.columns, kMinimumScreen.columns), std::max(real.rows, kMinimumScreen.rows)};
}

bool TooSmall(TScreenSize real) {
  return real.columns < kMinimumScreen.columns || real.rows < kMinimumScreen.rows;
}

std::vector<std::string> SmallScreenNotice(TScreenSize real) {
  std::ostringstream text;
  text << "Velmarch needs a terminal of at least " << kMinimumScreen.columns << " x " << kMinimumScreen.rows
       << "; this one is " << real.columns << " x " << real.rows << ".";
  return WrapText(text.str(), real.columns);
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    while (word.size() > limit) {
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      lines.push_back(word.substr(0, limit));
      word.erase(0, limit);
    }
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= limit) {
      line += ' ' + word;
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace platform
