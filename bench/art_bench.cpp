// Skin loading and the shadowed play background, on the staged collections.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>

#include "plansza.h"
#include "skorki.h"

namespace {

using namespace sumora;

// The staged program folder beside the benchmark program's folder.
std::filesystem::path FolderProgramu() {
  // canonical() resolves the /proc/self/exe link to the running program, and the two parent_path()
  // steps climb from the program to its folder's parent. For /x/build/bench/art_bench the result
  // is /x/build/stage. This works only where /proc exists.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "stage";
}

// Builds an n x n square. Cell (0,0) is -1 and every other cell is 1. The top row and the left
// column become fixed cells with KodSumy codes: the first argument is 45 when x == 0 and the
// second is 45 when y == 0.
TPlansza PelnaPlansza(int n) {
  TPlansza p;
  WyczyscPlansze(p);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      p.kwadrat[x][y] = (x == 0 && y == 0) ? -1 : 1;
      if (x == 0 || y == 0) {
        p.stale[x][y] = 1;
        p.wartosci[x][y] = KodSumy(x == 0 ? 45 : 0, y == 0 ? 45 : 0);
      }
    }
  // Geometry is set only after every cell is filled, so it sees the finished square.
  UstawGeometrie(p);
  return p;
}

void BM_ZaladujGrafikeSkorki(benchmark::State& state) {
  const auto program = FolderProgramu();
  TGrafika g;
  // The benchmark argument (0, 1 or 2, as registered below) is the third argument of
  // ZaladujGrafikeSkorki. One failed load stops the run with an error.
  for (auto _ : state)
    if (ZaladujGrafikeSkorki(g, program, static_cast<int>(state.range(0))) != GRAFIKA_OK)
      return state.SkipWithError("the staged Dane folder does not load");
}
BENCHMARK(BM_ZaladujGrafikeSkorki)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ZaladujCyferki(benchmark::State& state) {
  const auto program = FolderProgramu();
  TGrafika g;
  for (auto _ : state)
    if (ZaladujCyferki(g, program, skJaponskie, static_cast<int>(state.range(0))) != GRAFIKA_OK)
      return state.SkipWithError("the staged Dane folder does not load");
}
BENCHMARK(BM_ZaladujCyferki)->Arg(12)->Arg(21)->Unit(benchmark::kMillisecond);

// The whole ZrobCien: digits load, shadow, blur, darkening, temp.dxg written and read back.
void BM_ZrobCien(benchmark::State& state, int n) {
  const auto program = FolderProgramu();
  QTemporaryDir uzytkownik;
  const TPlansza p = PelnaPlansza(n);
  TGrafika g;
  // The skin is loaded once, outside the timed loop, so only ZrobCien is measured. The user folder
  // is a fresh temporary one, deleted when the benchmark returns.
  if (ZaladujGrafikeSkorki(g, program, skJaponskie) != GRAFIKA_OK)
    return state.SkipWithError("the staged Dane folder does not load");
  for (auto _ : state)
    if (ZrobCien(g, p, skJaponskie, program, uzytkownik.path().toStdString()) != GRAFIKA_OK)
      return state.SkipWithError("ZrobCien failed");
}
BENCHMARK_CAPTURE(BM_ZrobCien, 21x21, 21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZrobCien, 12x12, 12)->Unit(benchmark::kMillisecond);

}  // namespace
