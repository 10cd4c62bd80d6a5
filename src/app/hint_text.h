// The one-line hints the status line shows for each help context.
#pragma once

#include <cstdint>
#include <string>

// The hint of a help context; empty for contexts without one.
std::string HintText(std::uint16_t helpCtx);
