#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "nastepny_krok.h"
#include "plik_plansz.h"

namespace sumora {
namespace {

struct TPozycja {
  TPlansza plansza;
  double mikro = 0;
};

// Every position met while walking the hard 21 x 21 boards of the library with the
// helper; the one whose step took longest.
const TPozycja& NajgorszaPozycja21() {
  static const TPozycja w = [] {
    TPozycja najgorsza;
    for (int n = 1; n <= 10; ++n) {
      plansze::TPlikPlansz pp;
      if (!pp.Otworz(std::filesystem::path(SUMORA_BIBLIOTEKA) / ("plansza" + std::to_string(n) + ".xml")).empty())
        continue;
      plansze::TPlanszaPliku b;
      for (const pugi::xml_node s : pp.Plansze()) {
        if (pp.Wczytaj(s, b) || b.trudnosc != 2) continue;
        TPlansza p = b.plansza;
        UstawGeometrie(p);
        if (p.uklad.rozm_planszy != ROZMIAR) continue;
        for (;;) {
          const auto t0 = std::chrono::steady_clock::now();
          const TKrokGracza k = NastepnyKrokGracza(p);
          const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
          if (us > najgorsza.mikro) najgorsza = {p, us};
          if (k.wynik != plansze::TNastepnyKrok::krok) break;
          p.wartosci[k.cel.x][k.cel.y] = k.cyfra;
        }
      }
    }
    return najgorsza;
  }();
  return w;
}

// The slowest next step of any position of a hard 21 x 21 library board.
void BM_NastepnyKrok_21x21_Najgorszy(benchmark::State& state) {
  const TPlansza& p = NajgorszaPozycja21().plansza;
  for (auto _ : state) benchmark::DoNotOptimize(NastepnyKrokGracza(p).cyfra);
}
BENCHMARK(BM_NastepnyKrok_21x21_Najgorszy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumora
