// Any bytes as a PGN file read as a stream: cut into game texts in blocks of any size (the first
// byte chooses it), each text holds one game at most, and the games of the texts, their lines
// too, are those of the whole decoded file; a file refused as not text is refused by both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_bytes.h"
#include "pgn/pgn_game_stream.h"
#include "pgn/pgn_reader.h"

namespace {

// What the cut could get wrong of a game: where it starts, its moves, its result and its counts.
std::string Shown(const TPgnGame& game) {
  std::string out = std::to_string(game.line) + ":" + std::to_string(game.tags.size()) + ":";
  for (const TLineMove& move : game.moves) out += move.text + " ";
  return out + game.result + ":" + std::to_string(game.comments) + ":" + std::to_string(game.variations) + ":" +
         std::to_string(game.problems.size() + static_cast<std::size_t>(game.moreProblems));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t blockSize = data[0] % 64 + 1;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const TPgnText whole = DecodePgnBytes(bytes);
  std::vector<std::string> expected;
  TPgnReader reader(whole.text);
  for (TPgnGame game; reader.Next(game);) expected.push_back(Shown(game));

  std::istringstream in(bytes);
  TPgnGameStream stream(in, blockSize);
  std::vector<std::string> streamed;
  TPgnGameText text;
  TPgnStreamStatus status;
  while ((status = stream.Next(text)) == TPgnStreamStatus::Game) {
    TPgnReader part(text.text);
    int inText = 0;
    for (TPgnGame game; part.Next(game); ++inText) {
      if (inText > 0) std::abort();
      game.line += text.firstLine - 1;
      streamed.push_back(Shown(game));
    }
  }
  if ((status == TPgnStreamStatus::NotText) != !whole.Ok()) std::abort();
  if (status == TPgnStreamStatus::End && streamed != expected) std::abort();
  if (stream.Encoding() != whole.encoding) std::abort();
  return 0;
}
