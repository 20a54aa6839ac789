#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <utility>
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

int LiczbaPolGry(const TPlansza& p) {
  int n = 0;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) n += CzyPoleGry(p, x, y);
  return n;
}

// Width and height of a board: one past its last column and row.
std::pair<int, int> Zasieg(const TPlansza& p) {
  int szer = 0, wys = 0;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.kwadrat[x][y] > 0) szer = std::max(szer, x + 1), wys = std::max(wys, y + 1);
  return {szer, wys};
}

// The external board with the most play cells.
const TPlansza* NajwiekszaPlansza() {
  const TPlansza* najlepsza = nullptr;
  for (const TPlansza& p : PlanszeJanko())
    if (!najlepsza || LiczbaPolGry(p) > LiczbaPolGry(*najlepsza)) najlepsza = &p;
  return najlepsza;
}

// A full 21 x 21 board: the largest external boards that fit the four quarters (10 or 11
// cells a side), side by side. Runs end at the next board's clue column and row, so the
// quarters are independent and the whole has one solution.
const TPlansza* PlanszaPelna() {
  static const std::optional<TPlansza> pelna = []() -> std::optional<TPlansza> {
    TPlansza w;
    WyczyscPlansze(w);
    std::vector<const TPlansza*> uzyte;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 10}}) {
      const TPlansza* wybrana = nullptr;
      for (const TPlansza& p : PlanszeJanko()) {
        const auto [szer, wys] = Zasieg(p);
        if (szer > (dx == 0 ? 10 : ROZMIAR - dx) || wys > (dy == 0 ? 10 : ROZMIAR - dy)) continue;
        if (std::find(uzyte.begin(), uzyte.end(), &p) != uzyte.end()) continue;
        if (!wybrana || LiczbaPolGry(p) > LiczbaPolGry(*wybrana)) wybrana = &p;
      }
      if (!wybrana) return std::nullopt;
      uzyte.push_back(wybrana);
      for (int x = 0; x + dx < ROZMIAR; ++x)
        for (int y = 0; y + dy < ROZMIAR; ++y) {
          if (wybrana->kwadrat[x][y] == 0) continue;
          w.kwadrat[x + dx][y + dy] = wybrana->kwadrat[x][y];
          w.stale[x + dx][y + dy] = wybrana->stale[x][y];
          w.wartosci[x + dx][y + dy] = wybrana->wartosci[x][y];
        }
    }
    KopiujDoRoboczych(w);
    return w;
  }();
  return pelna ? &*pelna : nullptr;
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

// Counting to 2 on one board, its play cells and solution count alongside.
void JednaPlansza(benchmark::State& state, const TPlansza* p) {
  if (p == nullptr) {
    state.SkipWithError("external janko boards absent");
    return;
  }
  int rozwiazan = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rozwiazan = PoliczRozwiazania(*p, 2).liczba_rozwiazan);
  state.counters["cells"] = LiczbaPolGry(*p);
  state.counters["solutions"] = rozwiazan;
}

void BM_PoliczRozwiazania_NajwiekszaJanko(benchmark::State& state) { JednaPlansza(state, NajwiekszaPlansza()); }
BENCHMARK(BM_PoliczRozwiazania_NajwiekszaJanko)->Unit(benchmark::kMicrosecond);

void BM_PoliczRozwiazania_21x21(benchmark::State& state) { JednaPlansza(state, PlanszaPelna()); }
BENCHMARK(BM_PoliczRozwiazania_21x21)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumora
