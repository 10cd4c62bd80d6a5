/*
 * Turns environment values and the terminal's answers into the way pictures are drawn. An explicit
 * choice comes first; the multiplexer and the terminal type count only when the function knows no
 * such choice. The terminal's answers matter only under the setting Ask.
 */
#include "platform/picture_setting.h"

namespace platform {
namespace {

bool InMultiplexer(const char* tmux, const char* sty, std::string_view term) {
  // An empty variable counts as unset. The prefix test on TERM also catches names such as
  // screen-256color.
  return (tmux != nullptr && *tmux != '\0') || (sty != nullptr && *sty != '\0') || term.starts_with("screen") ||
         term.starts_with("tmux");
}

}  // namespace

TPictureSetting PictureSetting(const char* pictures, const char* tmux, const char* sty, const char* term) {
  // A string_view must not be built from a null pointer, so an unset variable becomes an empty
  // one.
  const std::string_view chosen = pictures != nullptr ? pictures : "";
  if (chosen == "text" || chosen == "quadrants" || chosen == "sextants" || chosen == "braille")
    return TPictureSetting::Text;
  if (chosen == "sixel") return TPictureSetting::Sixel;
  if (chosen == "kitty") return TPictureSetting::Kitty;
  const std::string_view type = term != nullptr ? term : "";
  // Values not matched above, such as SIXEL in capitals, end here like an unset variable.
  return InMultiplexer(tmux, sty, type) || type.starts_with("linux") ? TPictureSetting::Text : TPictureSetting::Ask;
}

TTextPictures TextPictures(const char* pictures, const char* tmux, const char* sty, const char* term,
                           const char* termProgram) {
  const std::string_view chosen = pictures != nullptr ? pictures : "";
  if (chosen == "quadrants") return {false, false};
  if (chosen == "sextants") return {true, false};
  if (chosen == "braille") return {false, true};
  const std::string_view type = term != nullptr ? term : "";
  const std::string_view program = termProgram != nullptr ? termProgram : "";
  const bool drawsSextants = type == "xterm-kitty" || type.starts_with("foot") || program == "WezTerm";
  // TERM=xterm-kitty with TMUX set therefore gives quadrants. The value "text" also gets here, as
  // it names no kind of text picture.
  return {drawsSextants && !InMultiplexer(tmux, sty, type), false};
}

TImageProtocol ImageProtocol(TPictureSetting setting, const TImageAnswers& answers) {
  switch (setting) {
    case TPictureSetting::Text: return TImageProtocol::None;
    case TPictureSetting::Sixel: return TImageProtocol::Sixel;
    case TPictureSetting::Kitty: return TImageProtocol::Kitty;
    case TPictureSetting::Ask: break;
  }
  if (answers.kitty) return TImageProtocol::Kitty;
  return answers.sixel ? TImageProtocol::Sixel : TImageProtocol::None;
}

}  // namespace platform
