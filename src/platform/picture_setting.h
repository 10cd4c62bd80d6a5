// Whether the board's pictures may be images: VELMARCH_PICTURES=text never, =sixel always;
// otherwise when the terminal says it draws sixel graphics, but never inside tmux or screen,
// which pass no images on to the terminal they run in.
#pragma once

#include <string_view>

#include "platform/image_answers.h"

namespace platform {

enum class TPictureSetting : unsigned char { Text, Ask, Sixel };

// From the environment variables' values (nullptr where unset).
TPictureSetting PictureSetting(const char* pictures, const char* tmux, const char* sty, const char* term);
bool UseSixel(TPictureSetting setting, const TImageAnswers& answers);

}  // namespace platform
