// Loading a long game from its file: 1000 plies of knight moves, written once to a temporary
// file and read back with LoadGame as the Open command does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "game/game_file.h"

namespace {

TGameRecord KnightShuffle(int plies) {
  static const char* const kShuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  TGameRecord game;
  for (int ply = 0; ply < plies; ++ply) {
    TStoredMove m;
    m.Text = kShuffle[ply % 4];
    game.PlayMove(m);
  }
  return game;
}

void BM_LoadGame(benchmark::State& state) {
  const int plies = static_cast<int>(state.range(0));
  const auto path = std::filesystem::temp_directory_path() / ("vm_load_bench_" + std::to_string(plies) + ".VM5");
  TGameRecord written = KnightShuffle(plies);
  written.FileName = path.string();
  if (!SaveGame(written).Ok()) {
    state.SkipWithError("could not write the game file");
    return;
  }
  for (auto _ : state) {
    TGameRecord game;
    game.FileName = path.string();
    const TFileResult result = LoadGame(game);
    benchmark::DoNotOptimize(result);
    if (game.Count() != plies) state.SkipWithError("the game did not load whole");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_LoadGame)->Arg(1000)->Unit(benchmark::kMillisecond);
