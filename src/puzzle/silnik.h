#pragma once
// Incremental bookkeeping of a position for the rule check and the solver: the
// strips and runs of the board, what is placed in each, the digits each run still
// allows, every empty cell's candidates (kept in buckets by their number) and the
// runs whose sum can no longer come out. Setting one cell updates only what it touches.

#include <array>
#include <cstdint>
#include <vector>

#include "plansza.h"

namespace sumora {

struct TStanRozwiazania;

class TSilnik {
 public:
  // Reads the board's shape and clues and the position from p.robocze.
  explicit TSilnik(TPlansza& p);

  int LiczbaPol() const { return static_cast<int>(pola_.size()); }
  TPunkt Pole(int k) const { return {pola_[k].x, pola_[k].y}; }
  int Indeks(int x, int y) const { return indeks_[x][y]; }
  int Wartosc(int k) const { return pola_[k].wart; }
  MaskaCyfr Kandydaci(int k) const { return pola_[k].kand; }

  // Puts d (0 empties) into play cell k and into p.robocze.
  void Ustaw(int k, int d);

  bool BrakKandydata() const { return !Pusty(kubly_[0]); }
  bool SumyPoprawne() const { return zle_biegi_ == 0; }
  bool Blad() const { return BrakKandydata() || !SumyPoprawne(); }
  int Puste() const { return puste_; }
  int Otwarte() const { return puste_ - liczba_w_kublach_[0]; }
  // First empty cell (in column-major order) with exactly n candidates, or -1.
  int PierwszeZLiczba(int n) const;

  // Writes konflikty and uzyte into the board and sets bledna; with `kandydaci`
  // also kandydaci and dozwolone.
  void Eksportuj(TStanRozwiazania& st, bool kandydaci) const;

 private:
  static constexpr int SLOWA = (ROZMIAR * ROZMIAR + 63) / 64;
  using Zbior = std::array<std::uint64_t, SLOWA>;
  static bool Pusty(const Zbior& z);

  struct Komorka {
    std::int8_t x, y;
    std::int16_t pas[2];  // vertical, horizontal strip
    std::int8_t wart;
    std::int8_t kubel;    // number of candidates while empty, -1 when filled
    MaskaCyfr kand;
  };
  struct Pas {  // a maximal straight strip of play cells
    int od, dlugosc;      // its cells in komorki_
    int bieg;             // the run it forms with the clue before it, or -1
    int zrodlo;           // the run whose allowed digits its cells take, or -1
    MaskaCyfr wpisane = 0, podwojne = 0;
    int suma = 0, puste = 0;
  };
  struct Bieg {  // a clue with a sum in one direction
    int suma;
    int pas;               // -1: no cell follows the clue
    int odbiorcy_od = 0, odbiorcy_ile = 0;  // strips that take its allowed digits, in odbiorcy_
    MaskaCyfr dozwolone = 0;
    bool zly = false;      // its sum can no longer come out
  };

  void Zbuduj();
  void PrzeliczPas(int s);
  void PrzeliczBieg(int b);
  void OcenBieg(int b);
  void OdswiezPole(int k);
  MaskaCyfr DozwolonePasa(int s) const { return pasy_[s].zrodlo < 0 ? 0 : biegi_[pasy_[s].zrodlo].dozwolone; }

  TPlansza& p_;
  Siatka<int> indeks_;
  std::vector<Komorka> pola_;
  std::vector<Pas> pasy_;
  std::vector<int> komorki_;
  std::vector<Bieg> biegi_;
  std::vector<int> odbiorcy_;
  std::array<Zbior, 10> kubly_{};
  std::array<int, 10> liczba_w_kublach_{};
  int puste_ = 0;
  int zle_biegi_ = 0;
};

}  // namespace sumora
