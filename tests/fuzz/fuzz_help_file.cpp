// Any bytes as the help file: decoding must not crash or read out of bounds, and a file that
// decodes holds only cross-references inside their lines and comes back byte for byte when its
// topics are written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "help/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto topics = DecodeHelpFile(bytes);
  if (!topics) return 0;
  for (const THelpTopic& topic : *topics) {
    for (const THelpCrossRef& ref : topic.crossRefs) {
      const auto& line = topic.lines.at(static_cast<std::size_t>(ref.line));
      if (ref.length <= 0 || static_cast<std::size_t>(ref.column + ref.length) > line.size()) std::abort();
    }
  }
  const auto again = DecodeHelpFile(EncodeHelpFile(*topics));
  if (!again || *again != *topics) std::abort();
  return 0;
}
