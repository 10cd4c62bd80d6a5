/*
 * Supplies the status line's hints by passing each context to HintText.
 */
#include "app/hint_status_line.h"

#include "app/hint_text.h"

std::string THintStatusLine::Hint(std::uint16_t context) { return HintText(context); }
