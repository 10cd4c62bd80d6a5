// Speed of the chess rules: generation, execution with and without the final-state test, perft.
#include <benchmark/benchmark.h>

#include "chess/fen.h"
#include "chess/moves.h"
#include "chess/notation.h"
#include "chess/perft.h"

namespace {

// The FEN is parsed on the first call only and kept as a function-local static, so the loops time
// the chess rules and not the reading of the position.
const TPosition& Kiwipete() {
  static const TPosition pos =
      ParseFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1").position;
  return pos;
}

void BM_GenerateMoveList(benchmark::State& state) {
  TMoveList list;
  for (auto _ : state) benchmark::DoNotOptimize(GenerateMoveList(Kiwipete(), 0, list));
}
BENCHMARK(BM_GenerateMoveList);

void BM_GenerateMovesAsTexts(benchmark::State& state) {
  TMoveTable table;
  for (auto _ : state) benchmark::DoNotOptimize(GenerateMoves(Kiwipete(), 0, table));
}
BENCHMARK(BM_GenerateMovesAsTexts);

void BM_MakeMove(benchmark::State& state) {
  // Arg(1) times the quick form, Arg(0) the full one.
  const bool quick = state.range(0) != 0;
  TMoveList list;
  const int count = GenerateMoveList(Kiwipete(), 0, list);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeMove(Kiwipete(), list.move[static_cast<std::size_t>(n)], quick));
    // Steps round the whole list, so the figure is an average over different kinds of move. The
    // remainder needs at least one generated move.
    n = (n + 1) % count;
  }
}
BENCHMARK(BM_MakeMove)->Arg(1)->Arg(0);

void BM_MoveNotation(benchmark::State& state) {
  std::string text = "e2a6 ";
  for (auto _ : state) benchmark::DoNotOptimize(MoveNotation(ntAlgebraic, Kiwipete(), text));
}
BENCHMARK(BM_MoveNotation);

void BM_PerftStart(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Perft(StartPosition(), static_cast<int>(state.range(0))));
}
// Depth 5 visits about 25 times as many positions as depth 4, 4,865,609 against 197,281, hence the
// milliseconds.
BENCHMARK(BM_PerftStart)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
