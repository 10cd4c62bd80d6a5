#include "window/comment_edit.h"

#include <optional>

#include "forms/text_box.h"
#include "framework/message_box.h"
#include "util/system_names.h"
#include "util/text.h"

namespace {

// Converts each line on its own, so that the line breaks stay as they are.
template <class Convert>
std::string ByLines(std::string_view text, Convert convert) {
  std::string out;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    out += convert(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    if (end == std::string_view::npos) return out;
    out += '\n';
    from = end + 1;
  }
}

}  // namespace

std::string ScreenText(std::string_view utf8) { return ByLines(utf8, NameFromSystem); }

void EditCurrentComment(TGameRecord& game, TEditHistory& history) {
  const int ply = game.CurrentPly();
  const std::string shown = ScreenText(game.Annotations.CommentText(ply));
  const std::string title = ply == 0 ? "Opening Comment" : "Comment on " + Trim(game.MoveText(ply - 1));
  std::string text = shown;
  for (;;) {
    const std::optional<std::string> edited = TextBox(
        text, title, "Tab: the buttons.  An empty text removes the comment.", hcEditComment);
    if (!edited || *edited == shown) return;
    if (edited->find('}') == std::string::npos) {
      // Blanks and empty lines at the end are no part of it: a text of nothing else is empty.
      text = edited->substr(0, edited->find_last_not_of(" \n") + 1);
      break;
    }
    MessageBox("A comment cannot hold the character }.", mfError | mfOKButton);
    text = *edited;
  }
  history.Do(game, TSetComment{ply, ByLines(text, NameToSystem), {}});
}
