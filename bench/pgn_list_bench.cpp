// Listing the games of a large PGN file, as Open Game does before it shows the pick list: 10,000
// games of 40 moves each, read for their tags; and taking out the last of them, as choosing it
// does.
#include <benchmark/benchmark.h>

#include <string>

#include "pgn/pgn_listing.h"

namespace {

std::string LargePgnFile(int games) {
  const std::string moves =
      "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 Nb8 "
      "10. d4 Nbd7 11. Nbd2 Bb7 12. Bc2 Re8 13. Nf1 Bf8 14. Ng3 g6 15. a4 c5 16. d5 c4 17. Bg5 h6 "
      "18. Be3 Nc5 19. Qd2 h5 20. Bg5 Be7 21. Nh2 Nh7 22. Bxe7 Qxe7 23. Nf3 Nf6 24. axb5 axb5 ";
  std::string text;
  for (int n = 1; n <= games; ++n) {
    text += "[Event \"Club Championship\"]\n[Site \"Somewhere\"]\n[Date \"1999.05.11\"]\n[Round \"" +
            std::to_string(n) + "\"]\n[White \"Player " + std::to_string(n % 97) + ", A\"]\n[Black \"Player " +
            std::to_string(n % 89) + ", B\"]\n[Result \"1/2-1/2\"]\n\n" + moves + "1/2-1/2\n\n";
  }
  return text;
}

void BM_ListPgnGames(benchmark::State& state) {
  const std::string text = LargePgnFile(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ListPgnGames(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ListPgnGames)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TakeOutTheLastGame(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  const std::string text = LargePgnFile(games);
  for (auto _ : state) benchmark::DoNotOptimize(PgnGameNumber(text, games));
}
BENCHMARK(BM_TakeOutTheLastGame)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
