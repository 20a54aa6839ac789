#include <benchmark/benchmark.h>

#include "dokladny.h"
#include "generator.h"
#include "oceniacz.h"
#include "siec.h"

namespace sumora::plansze {
namespace {

// One board per family and level; each seed makes another board.
void BM_GenerujPlansze(benchmark::State& state) {
  const int rodzaj = static_cast<int>(state.range(0)), poziom = static_cast<int>(state.range(1));
  std::uint64_t ziarno = 1;
  for (auto _ : state) benchmark::DoNotOptimize(GenerujPlansze(rodzaj, poziom, ziarno++));
}
BENCHMARK(BM_GenerujPlansze)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 11, 1), {0, 1, 2}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

const TPlanszaPliku& TrudnaPlansza() {
  static const TPlanszaPliku p = GenerujPlansze(9, 2, 1)->plansza;  // a 21 x 21 class board
  return p;
}

void BM_PoliczRozwiazania_Trudna(benchmark::State& state) {
  TPlansza p = TrudnaPlansza().plansza;
  KopiujDoRoboczych(p);
  TRozwiazywaczDokladny r;
  for (auto _ : state) benchmark::DoNotOptimize(r.Policz(p, 2).liczba_rozwiazan);
}
BENCHMARK(BM_PoliczRozwiazania_Trudna)->Unit(benchmark::kMicrosecond);

void BM_Ocen_Trudna(benchmark::State& state) {
  const TSiec s = ZbudujSiec(TrudnaPlansza().plansza);
  for (auto _ : state) benchmark::DoNotOptimize(Ocen(s).wynik);
}
BENCHMARK(BM_Ocen_Trudna)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumora::plansze
