/*
 * Measures the game's data store on a made-up family of boards. Each benchmark builds a temporary
 * program folder holding a generated file of 300 boards, then opens the family through Otworz:
 * board file, games file, saved-games file, level choice and list rows. TRodzinaZRekordami goes
 * further before timing starts: it books counters for three players on every board of the level.
 * That is the state used to time a single counter change and a random board draw. The folders are
 * deleted when their owner is destroyed.
 */
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "magazyn.h"

namespace sumora {
namespace {

namespace fs = std::filesystem;

// The level is b % 3, so levels 0, 1 and 2 each get 100 boards.
constexpr int PLANSZ = 300;  // 100 per level

// A board file of 300 full-size boards: 15 x 15 shapes with clue codes and play cells.
std::string PlikPlansz() {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLANSZE>\n";
  for (int b = 0; b < PLANSZ; ++b) {
    // Board numbers run from 1000 to 1299.
    t += "<SUDOKU><DANE><NR_PLANSZY>" + std::to_string(1000 + b) + "</NR_PLANSZY><TRUDNOSC>" +
         std::to_string(b % 3) + "</TRUDNOSC><AUTOR>Autor</AUTOR><OPIS>Plansza " + std::to_string(b) +
         "</OPIS></DANE>";
    for (const char* element : {"PLANSZA", "KWADRAT"}) {
      t += std::string("<") + element + ">";
      for (int x = 0; x < ROZMIAR; ++x) {
        std::array<std::int32_t, ROZMIAR> kol{};
        // Only the 15 x 15 corner is filled; every other cell stays 0. In KWADRAT each filled cell
        // is 1. In PLANSZA a cell gets a sum code when it lies on row or column 0, or when (x + y
        // + b) % 7 == 0, except at (0,0). For example, b = 0, x = 3, y = 4 gives 7 % 7 == 0, so
        // the cell holds KodSumy(4, 5).
        for (int y = 0; y < 15 && x < 15; ++y) {
          const bool suma = x == 0 || y == 0 || (x + y + b) % 7 == 0;
          kol[y] = element[0] == 'K' ? 1 : (suma && x + y > 0 ? KodSumy((x + b) % 45 + 1, (y + b) % 45 + 1) : 0);
        }
        t += "<X_" + std::to_string(x) + ">" + ZapiszWierszLiczb(kol) + "</X_" + std::to_string(x) + ">";
      }
      t += std::string("</") + element + ">";
    }
    t += "</SUDOKU>\n";
  }
  return t + "</PLANSZE>\n";
}

// A program folder with plansza1.xml and an empty user data folder, removed at the end.
struct TFolderyBenchmarku {
  TFolderyBenchmarku() {
    std::string wzor = (fs::temp_directory_path() / "sumora-bench-XXXXXX").string();
    if (!mkdtemp(wzor.data())) throw std::runtime_error("mkdtemp");
    korzen = wzor;
    fs::create_directories(korzen / "program" / "Plansza");
    fs::create_directories(korzen / "uzytkownik");
    std::ofstream(korzen / "program" / "Plansza" / "plansza1.xml") << PlikPlansz();
  }
  ~TFolderyBenchmarku() { fs::remove_all(korzen); }
  // Each call builds a new TMagazyn over the same two folders.
  TMagazyn Magazyn() const { return TMagazyn(korzen / "program", korzen / "uzytkownik"); }
  fs::path korzen;
};

// The steps must run in this order: the board file, then the games and saved-games files (opened
// and repaired), then the level choices, then the list rows. Any failure marks the benchmark as
// skipped.
void Otworz(TMagazyn& m, benchmark::State& state) {
  if (m.OtworzPlikPlansz(1) != plik_otwarty ||
      !m.NaprawPlikGier(1, m.OtworzPlikGier(1)).ok() ||
      !m.NaprawPlikZapisanych(1, m.OtworzPlikZapisanych(1)).ok()) {
    state.SkipWithError("opening the family failed");
    return;
  }
  m.WybierzPlanszePoziomu(false, true, false);
  m.WybierzGryPoziomu(false, true, false);
  m.WybierzZapisanePoziomu(false, true, false);
  m.WyczyscWierszeListy(1000);
  if (!m.WczytajWierszeListy(3, 0).ok()) state.SkipWithError("list rows");
}

// First opening of a family: both files derived, a level selected, 16 rows read.
void BM_OtworzRodzine(benchmark::State& state) {
  TFolderyBenchmarku f;
  TMagazyn m = f.Magazyn();
  for (auto _ : state) {
    // Deleting the Gra folder outside the timed part means every iteration opens the family as if
    // for the first time.
    state.PauseTiming();
    fs::remove_all(f.korzen / "uzytkownik" / "Gra");
    state.ResumeTiming();
    Otworz(m, state);
    benchmark::DoNotOptimize(m.wiersze_listy[15]);
  }
}
BENCHMARK(BM_OtworzRodzine)->Unit(benchmark::kMillisecond);

// A family whose games file has records of three players on every board of the level.
struct TRodzinaZRekordami {
  // Members are built in declaration order, so f exists before m is initialised from f.Magazyn().
  TRodzinaZRekordami(benchmark::State& state) : m(f.Magazyn()) {
    Otworz(m, state);
    // For players 1, 2 and 3, every board of the level gets a record whose il_prob equals the
    // player's number.
    for (int gracz : {1, 2, 3})
      for (int k = 0; k < static_cast<int>(m.gry_poziomu.size()); ++k)
        if (!m.ZmienLiczniki(1, Numer(k), gracz, [gracz](TLiczniki& l) { l.il_prob = gracz; }).ok())
          state.SkipWithError("counters");
  }
  // Reads NR_PLANSZY from record k, falling back to 0. at() throws when k is past the end.
  std::int32_t Numer(int k) const { return CzytajLiczbe(m.gry_poziomu.at(k), "NR_PLANSZY").value_or(0); }
  TFolderyBenchmarku f;
  TMagazyn m;
};

// One booking of a record: the games file read, the record changed, the file written.
void BM_ZmienLiczniki(benchmark::State& state) {
  TRodzinaZRekordami r(state);
  int k = 0;
  for (auto _ : state) {
    if (!r.m.ZmienLiczniki(1, r.Numer(k), 2, [](TLiczniki& l) { l.czas += 1; }).ok()) state.SkipWithError("counters");
    // k cycles through 0 to 99, matching the 100 boards of each level.
    k = (k + 1) % 100;
  }
}
BENCHMARK(BM_ZmienLiczniki)->Unit(benchmark::kMillisecond);

void BM_LosujPlansze(benchmark::State& state) {
  TRodzinaZRekordami r(state);
  const TLosowanie los = LosowanieZZegara();
  const TWarunkiLosowania w{.los_sukcesy = true, .los_poddania = true};
  // The draw source is taken once, before the loop, so every iteration uses the same one.
  for (auto _ : state) benchmark::DoNotOptimize(r.m.LosujPlansze(2, w, false, true, false, 0, los));
}
BENCHMARK(BM_LosujPlansze)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumora
