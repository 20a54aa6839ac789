#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "plansze_testowe.h"
#include "rozwiazywanie.h"

namespace sumora {
namespace {

// External boards by size class (rozm_planszy up to 12, 16, 21), the hardest one
// for the search, and one with a wrong digit the search must refute.
const std::vector<test::TPlanszaZewnetrzna>& Janko() {
  static const auto plansze = test::WczytajJanko();
  return plansze;
}

TPlansza Wybrana(int rodzaj) {
  const auto& plansze = Janko();
  if (rodzaj <= 2) {
    const int od = rodzaj == 0 ? 0 : rodzaj == 1 ? 13 : 17, dol = rodzaj == 0 ? 12 : rodzaj == 1 ? 16 : 21;
    const test::TPlanszaZewnetrzna* naj = nullptr;
    for (const auto& b : plansze)
      if (b.plansza.uklad.rozm_planszy >= od && b.plansza.uklad.rozm_planszy <= dol &&
          (!naj || b.plansza.uklad.rozm_planszy > naj->plansza.uklad.rozm_planszy))
        naj = &b;
    return naj->plansza;
  }
  // The hardest: the most iterations, then the longest solve (boards past the work
  // bound all stop at it and go to the exact solver).
  std::pair<int, double> najwiecej{-1, 0};
  TPlansza wynik;
  for (const auto& b : plansze) {
    TPlansza p = b.plansza;
    TStanRozwiazania st;
    const auto t0 = std::chrono::steady_clock::now();
    CzyRozwiazywalna(p, st);
    const std::pair<int, double> miara{st.iteracje, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()};
    if (miara > najwiecej) najwiecej = miara, wynik = b.plansza;
  }
  if (rodzaj == 4) {
    const TPunkt q = PierwszePoleGry(wynik);
    const auto& b = *std::find_if(plansze.begin(), plansze.end(), [&](const auto& b) {
      return b.plansza.wartosci == wynik.wartosci;
    });
    wynik.wartosci[q.x][q.y] = b.rozwiazanie[q.x][q.y] % 9 + 1;
  }
  return wynik;
}

void BM_CzyRozwiazywalna(benchmark::State& state) {
  if (Janko().empty()) {
    state.SkipWithError("external puzzles absent");
    return;
  }
  TPlansza p = Wybrana(static_cast<int>(state.range(0)));
  TStanRozwiazania st;
  for (auto _ : state) {
    CzyRozwiazywalna(p, st);
    benchmark::DoNotOptimize(st.przerwano);
  }
  state.counters["rozm"] = p.uklad.rozm_planszy;
  state.counters["rozwiazywalna"] = !st.przerwano;
  state.counters["iteracje"] = st.iteracje;
  state.counters["dokladny"] = st.rozstrzygnal_dokladny;
}
// 0..2: the largest board of the classes 12, 16, 21; 3: the hardest; 4: the hardest with a wrong digit
BENCHMARK(BM_CzyRozwiazywalna)->ArgName("plansza")->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Every external board from empty: median and worst single solve.
void BM_CzyRozwiazywalna_janko(benchmark::State& state) {
  auto plansze = test::WczytajJanko();
  if (plansze.empty()) {
    state.SkipWithError("external puzzles absent");
    return;
  }
  std::vector<double> czasy(plansze.size());
  int dokladny = 0;
  for (auto _ : state) {
    dokladny = 0;
    for (std::size_t i = 0; i < plansze.size(); ++i) {
      TStanRozwiazania st;
      const auto t0 = std::chrono::steady_clock::now();
      CzyRozwiazywalna(plansze[i].plansza, st);
      czasy[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      dokladny += st.rozstrzygnal_dokladny;
    }
  }
  std::sort(czasy.begin(), czasy.end());
  state.counters["mediana_us"] = czasy[czasy.size() / 2];
  state.counters["p99_us"] = czasy[czasy.size() * 99 / 100];
  state.counters["max_us"] = czasy.back();
  state.counters["dokladny"] = dokladny;
}
BENCHMARK(BM_CzyRozwiazywalna_janko)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrzeliczKandydatow(benchmark::State& state) {
  Siatka<std::int32_t> roz;
  TPlansza p = test::LosowaPlansza(21, 21, 21, &roz);  // a 21 x 21 grid, dense
  // About a third of the cells filled, as in a game under way.
  int i = 0;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(p, x, y) && i++ % 3 == 0) p.wartosci[x][y] = roz[x][y];
  KopiujDoRoboczych(p);
  TStanRozwiazania st;
  for (auto _ : state) {
    PrzeliczKandydatow(p, st, false);
    benchmark::DoNotOptimize(p.kandydaci);
  }
}
BENCHMARK(BM_PrzeliczKandydatow)->Name("BM_PrzeliczKandydatow/21x21")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumora
