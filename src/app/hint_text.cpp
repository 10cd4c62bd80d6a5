/*
 * Searches the help context table from its start; a number without a row gives an empty text.
 */
#include "app/hint_text.h"

#include <algorithm>

#include "app/help_contexts.h"

std::string HintText(std::uint16_t helpCtx) {
  const std::span<const THelpContext> contexts = HelpContexts();
  const auto entry = std::ranges::find(contexts, helpCtx, &THelpContext::context);
  return entry != contexts.end() ? std::string(entry->hint) : "";
}
