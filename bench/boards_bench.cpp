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

// The first hard STANDARD board that fills the whole 21 x 21 grid.
const TPlanszaPliku& Plansza21() {
  static const TPlanszaPliku p = [] {
    for (std::uint64_t ziarno = 1;; ++ziarno)
      if (auto g = GenerujPlansze(1, 2, ziarno)) {
        TPlansza q = g->plansza.plansza;
        UstawGeometrie(q);
        if (q.uklad.rozm_planszy == ROZMIAR) return g->plansza;
      }
  }();
  return p;
}

void BM_PoliczRozwiazania_Wygenerowana21x21(benchmark::State& state) {
  TPlansza p = Plansza21().plansza;
  KopiujDoRoboczych(p);
  TRozwiazywaczDokladny r;
  for (auto _ : state) benchmark::DoNotOptimize(r.Policz(p, 2).liczba_rozwiazan);
}
BENCHMARK(BM_PoliczRozwiazania_Wygenerowana21x21)->Unit(benchmark::kMicrosecond);

void BM_Ocen_21x21(benchmark::State& state) {
  const TSiec s = ZbudujSiec(Plansza21().plansza);
  for (auto _ : state) benchmark::DoNotOptimize(Ocen(s).wynik);
}
BENCHMARK(BM_Ocen_21x21)->Unit(benchmark::kMicrosecond);

// The end point the generator's climb asks for at every step of a hard board.
void BM_Ustal_21x21(benchmark::State& state) {
  const TSiec s = ZbudujSiec(Plansza21().plansza);
  TUstalanie u(s);
  for (auto _ : state) benchmark::DoNotOptimize(u.Ustal(4));
}
BENCHMARK(BM_Ustal_21x21)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumora::plansze
