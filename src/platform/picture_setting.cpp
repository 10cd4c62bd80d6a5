/*
 * Chooses the image protocol in two steps: the environment gives a setting, and the terminal's
 * answers count only when that setting is Ask.
 */
#include "platform/picture_setting.h"

namespace platform {

TPictureSetting PictureSetting(const char* pictures, const char* tmux, const char* sty, const char* term) {
  const std::string_view chosen = pictures != nullptr ? pictures : "";
  // Explicit choices are tested before the multiplexer check, so "kitty" holds even inside tmux.
  // Unset, empty or unknown values match none and go on to the checks below.
  if (chosen == "text") return TPictureSetting::Text;
  if (chosen == "sixel") return TPictureSetting::Sixel;
  if (chosen == "kitty") return TPictureSetting::Kitty;
  const std::string_view type = term != nullptr ? term : "";
  // An empty TMUX or STY counts as unset.
  const bool multiplexer = (tmux != nullptr && *tmux != '\0') || (sty != nullptr && *sty != '\0') ||
                           type.starts_with("screen") || type.starts_with("tmux");
  return multiplexer || type.starts_with("linux") ? TPictureSetting::Text : TPictureSetting::Ask;
}

TImageProtocol ImageProtocol(TPictureSetting setting, const TImageAnswers& answers) {
  switch (setting) {
    case TPictureSetting::Text:
      return TImageProtocol::None;
    case TPictureSetting::Sixel:
      return TImageProtocol::Sixel;
    case TPictureSetting::Kitty:
      return TImageProtocol::Kitty;
    case TPictureSetting::Ask:
      break;
  }
  // A terminal that reports both protocols gets kitty.
  if (answers.kitty) return TImageProtocol::Kitty;
  return answers.sixel ? TImageProtocol::Sixel : TImageProtocol::None;
}

}  // namespace platform
