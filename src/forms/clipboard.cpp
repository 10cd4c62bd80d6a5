/*
 * Replaces both shared clipboards together, so neither keeps an older value.
 */
#include "forms/clipboard.h"

#include "forms/number_text.h"

void SetClipboards(std::string_view text) {
  Clipboard = text;
  NumberClipboard = ParseNumberText(text).value_or(0);
}
