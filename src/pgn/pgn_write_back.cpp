/*
 * Locates a game's stored bytes in the current file text, then rebuilds the text around them by
 * offset and length. FindGameInFile has to succeed first, since WithGameReplaced uses the source's
 * offset as it stands.
 */
#include "pgn/pgn_write_back.h"

#include <algorithm>

bool FindGameInFile(std::string_view fileText, TGameSource& source) {
  if (source.text.empty()) return false;
  if (source.offset <= fileText.size() && fileText.substr(source.offset).starts_with(source.text)) return true;
  const std::size_t found = fileText.find(source.text);
  // Searching on from found + 1 also catches an overlapping second copy; two matches leave the
  // place undecided.
  if (found == std::string_view::npos || fileText.find(source.text, found + 1) != std::string_view::npos) return false;
  source.offset = found;
  return true;
}

std::string WithGameReplaced(std::string_view fileText, const TGameSource& source, std::string_view gameText) {
  const std::size_t end = std::min(fileText.size(), source.offset + source.length);
  return std::string(fileText.substr(0, source.offset)) + std::string(gameText) + std::string(fileText.substr(end));
}

std::string WithGameAppended(std::string_view fileText, std::string_view gameText) {
  std::string text(fileText);
  if (!text.empty() && !text.ends_with("\n\n")) text += text.ends_with('\n') ? "\n" : "\n\n";
  return text + std::string(gameText);
}
