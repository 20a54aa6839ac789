#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "dokladny.h"
#include "plansze_testowe.h"

namespace sumora {
namespace {

const std::vector<TPlansza>& PlanszeJanko() {
  static const std::vector<TPlansza> plansze = [] {
    std::vector<TPlansza> w;
    for (test::TPlanszaZewnetrzna& b : test::WczytajJanko()) {
      KopiujDoRoboczych(b.plansza);
      w.push_back(std::move(b.plansza));
    }
    return w;
  }();
  return plansze;
}

// The external board that reaches furthest right and down, most play cells first.
const TPlansza* NajwiekszaPlansza() {
  const TPlansza* najlepsza = nullptr;
  int najlepszy_wynik = -1;
  for (const TPlansza& p : PlanszeJanko()) {
    int zasieg = 0, pola = 0;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (CzyPoleGry(p, x, y)) {
          zasieg = std::max(zasieg, std::min(x, y));
          ++pola;
        }
    if (zasieg * 1000 + pola > najlepszy_wynik) {
      najlepszy_wynik = zasieg * 1000 + pola;
      najlepsza = &p;
    }
  }
  return najlepsza;
}

// Counting to 2 over every external board: the uniqueness check of a whole collection.
void BM_PoliczRozwiazania_Janko(benchmark::State& state) {
  const std::vector<TPlansza>& plansze = PlanszeJanko();
  if (plansze.empty()) {
    state.SkipWithError("external janko boards absent");
    return;
  }
  std::int64_t galezie = 0;
  for (auto _ : state) {
    int jedyne = 0;
    for (const TPlansza& p : plansze) jedyne += PoliczRozwiazania(p, 2).liczba_rozwiazan == 1;
    benchmark::DoNotOptimize(jedyne);
  }
  TRozwiazywaczDokladny r;
  for (const TPlansza& p : plansze) {
    r.Policz(p, 2);
    galezie += r.Galezie();
  }
  state.counters["boards"] = static_cast<double>(plansze.size());
  state.counters["tries"] = static_cast<double>(galezie);
}
BENCHMARK(BM_PoliczRozwiazania_Janko)->Unit(benchmark::kMillisecond);

// The same with one solver object reused for every board.
void BM_PoliczRozwiazania_JankoJedenObiekt(benchmark::State& state) {
  const std::vector<TPlansza>& plansze = PlanszeJanko();
  if (plansze.empty()) {
    state.SkipWithError("external janko boards absent");
    return;
  }
  TRozwiazywaczDokladny r;
  for (auto _ : state) {
    int jedyne = 0;
    for (const TPlansza& p : plansze) jedyne += r.Policz(p, 2).liczba_rozwiazan == 1;
    benchmark::DoNotOptimize(jedyne);
  }
}
BENCHMARK(BM_PoliczRozwiazania_JankoJedenObiekt)->Unit(benchmark::kMillisecond);

void BM_PoliczRozwiazania_21x21(benchmark::State& state) {
  const TPlansza* p = NajwiekszaPlansza();
  if (p == nullptr) {
    state.SkipWithError("external janko boards absent");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(PoliczRozwiazania(*p, 2).liczba_rozwiazan);
}
BENCHMARK(BM_PoliczRozwiazania_21x21)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumora
