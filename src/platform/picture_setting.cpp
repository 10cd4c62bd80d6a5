#include "platform/picture_setting.h"

namespace platform {

TPictureSetting PictureSetting(const char* pictures, const char* tmux, const char* sty, const char* term) {
  const std::string_view chosen = pictures != nullptr ? pictures : "";
  if (chosen == "text") return TPictureSetting::Text;
  if (chosen == "sixel") return TPictureSetting::Sixel;
  const bool multiplexer = (tmux != nullptr && *tmux != '\0') || (sty != nullptr && *sty != '\0') ||
                           (term != nullptr && (std::string_view(term).starts_with("screen") ||
                                                std::string_view(term).starts_with("tmux")));
  return multiplexer ? TPictureSetting::Text : TPictureSetting::Ask;
}

bool UseSixel(TPictureSetting setting, const TImageAnswers& answers) {
  return setting == TPictureSetting::Sixel || (setting == TPictureSetting::Ask && answers.sixel);
}

}  // namespace platform
