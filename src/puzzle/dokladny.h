#pragma once
// Exact solver: counts the solutions of a position and returns the first one
// together with the trail of the search that reached it.

#include <array>
#include <cstdint>
#include <vector>

#include "plansza.h"
#include "stos.h"

namespace sumora {

struct TWynikDokladny {
  int liczba_rozwiazan = 0;            // 0, 1, ... capped at the limit asked for
  Siatka<std::int32_t> rozwiazanie{};  // robocze with every play cell filled (when liczba_rozwiazan > 0)
  std::vector<TWpisStosu> slad;        // forced values and tries that led to that solution
  bool przerwano = false;              // the bound on tries was hit: the count is only a lower bound
};

// Counts the solutions of the position in p.robocze (clue codes in clue cells,
// digits 0..9 in play cells, 0 = empty) up to `limit` (at least 1).
TWynikDokladny PoliczRozwiazania(const TPlansza& p, int limit);

// The same search as an object that keeps its memory between calls and counts
// its tries. About 20 kB: keep it off small stacks.
class TRozwiazywaczDokladny {
 public:
  TWynikDokladny Policz(const TPlansza& p, int limit);
  std::int64_t Galezie() const { return galezie_; }  // tries made by the last call
  // Stops later calls after this many tries (negative: no bound). Dense boards with
  // long runs can need millions of tries; a caller that only filters candidates bounds them.
  void UstawLimitGalezi(std::int64_t limit) { limit_galezi_ = limit; }

 private:
  static constexpr int MAKS_POL = ROZMIAR * ROZMIAR;
  static constexpr int MAKS_LINII = 2 * MAKS_POL;

  struct TPole {
    std::int8_t x, y;
    std::int16_t linia[2];  // across and down run; -1 = none to watch
  };
  struct TLinia {
    std::int16_t poczatek;     // first cell in pola_linii_
    std::int16_t dlugosc;
    std::int16_t zbiory;       // first digit set in the set table; -1 = no sum, digits distinct only
    std::int16_t ile_zbiorow;
  };
  // Runs waiting to be propagated, each at most once.
  struct TKolejka {
    std::array<std::int16_t, MAKS_LINII> linie;
    std::array<std::uint8_t, MAKS_LINII> jest;
    int glowa = 0, ile = 0, pojemnosc = 0;
    void Zacznij(int n);
    void Dodaj(int linia);
    int Zdejmij();
    void Oproznij();
  };

  bool Zbuduj(const TPlansza& p);
  void DodajLinie(int kierunek, int suma, const std::int16_t* komorki, int n);
  bool Ustaw(int pole, MaskaCyfr nowa, bool zapisz_wniosek = true);
  void UstawZywe(int linia, std::uint16_t nowe);
  void Cofnij(std::size_t znak);
  bool Propaguj();
  bool PropagujLinie(int linia, bool pelna);
  bool UstalPozostale(const std::int16_t* wolne, int k, MaskaCyfr wymagane);
  bool WsparcieLinii(int linia, const std::int16_t* wolne, int k, MaskaCyfr wpisane, MaskaCyfr wolne_cyfry,
                     std::uint16_t zywe);
  bool Szukaj();
  void ZapiszRozwiazanie();

  const TPlansza* plansza_ = nullptr;
  int limit_ = 1;
  std::int64_t galezie_ = 0, limit_galezi_ = -1;
  bool sprzecznosc_ = false;
  int biezaca_ = -1;  // the run being propagated
  bool biezaca_pelna_ = false, nowa_pojedyncza_ = false;
  TWynikDokladny wynik_;

  int ile_pol_ = 0, ile_linii_ = 0, ile_pol_linii_ = 0;
  std::array<TPole, MAKS_POL> pola_;
  std::array<TLinia, MAKS_LINII> linie_;
  std::array<std::int16_t, MAKS_LINII> pola_linii_;
  // Search state: candidates of each cell, then the still feasible digit sets of each run.
  std::array<std::uint16_t, MAKS_POL + MAKS_LINII> stan_;
  std::vector<std::uint32_t> cofanie_;  // index << 16 | old value
  bool cofaj_ = false;                  // from the first try on: what comes before it is never undone
  std::vector<std::uint32_t> sciezka_;  // cells fixed on the current path: cell | candidates << 16 for a try
  TKolejka tania_, pelna_;              // quick checks first, exact supports once those rest
};

}  // namespace sumora
