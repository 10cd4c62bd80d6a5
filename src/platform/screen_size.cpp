/*
 * Keeps the program's grid at a minimum size and builds the text for a real terminal that is
 * smaller. The notice states both sizes, adds advice chosen by the quit state, and is wrapped to
 * the real width, not the reported one. Lengths are counted in bytes, which equal characters in
 * the notice's ASCII text.
 */
#include "platform/screen_size.h"

#include <algorithm>
#include <sstream>

#include "platform/key_codes.h"

namespace platform {

TScreenSize ReportedSize(TScreenSize real) {
  // Each side is raised on its own: 100 x 20 is reported as 100 x 25.
  return {std::max(real.columns, kMinimumScreen.columns), std::max(real.rows, kMinimumScreen.rows)};
}

bool TooSmall(TScreenSize real) { return real.columns < kMinimumScreen.columns || real.rows < kMinimumScreen.rows; }

std::vector<std::string> SmallScreenNotice(TScreenSize real, TQuitState quit) {
  std::ostringstream sizes;
  sizes << "Velmarch needs a terminal of at least " << kMinimumScreen.columns << " x " << kMinimumScreen.rows
        << "; this one is " << real.columns << " x " << real.rows << ".";
  const char* then = "";
  switch (quit) {
    case TQuitState::MayQuit: then = "Enlarge it to go on, or press Alt-X or Ctrl-C to quit."; break;
    case TQuitState::UnsavedWork:
      then = "A game or the film has unsaved changes: enlarge the terminal to save them. Nothing is lost.";
      break;
    case TQuitState::DialogOpen: then = "Enlarge it to go on with the open dialog."; break;
  }
  std::vector<std::string> lines = WrapText(sizes.str(), real.columns);
  for (std::string& line : WrapText(then, real.columns)) lines.push_back(std::move(line));
  return lines;
}

// Looks only at the input; whether the current TQuitState allows quitting is for the caller to
// decide.
bool IsNoticeQuitKey(const TInput& input) {
  return input.kind == TInputKind::Key && (input.keyCode == kbAltX || input.keyCode == kbCtrlC);
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  // At least 1: with a limit of 0 the cutting loop below would never shorten the word and never
  // end.
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    // Cuts a word longer than a line: at width 4, abcdefghij gives abcd and efgh, and ij goes on
    // as an ordinary word.
    while (word.size() > limit) {
      if (!line.empty()) lines.push_back(std::move(line));
      // A moved-from string has no certain content, so it is emptied before it is tested again.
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
