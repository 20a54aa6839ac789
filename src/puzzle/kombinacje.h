#pragma once
// All sets of distinct digits by clue sum (3..45) and run length (2..9).

#include <span>
#include <string>
#include <vector>

#include "plansza.h"

namespace sumora {

inline constexpr int MAKS_KOMBINACJI = 12;

// Set m (1..12) of sum s and length n as ascending digits ("123"); "" past the group's end.
const std::string& TabelaKombinacji(int s, int n, int m);
// Number of sets of sum s and length n; 0 outside s 3..45 and n 2..9.
int LiczbaKombinacji(int s, int n);
// The same sets as digit masks, in table order.
std::span<const MaskaCyfr> MaskiKombinacji(int s, int n);

// Digits a run of length n and clue s still allows when the digits `wpisane` are
// placed in it: every set holding all of them contributes its other digits.
MaskaCyfr DozwoloneCyfry(int s, int n, MaskaCyfr wpisane);

// The across or down run through a play cell: its clue cell, its cells in order and
// its sum (0 when no clue cell heads it).
struct TOdcinek {
  TPunkt suma_pole;  // (-1, -1) when the run has no clue cell
  int suma = 0;
  std::vector<TPunkt> pola;
  MaskaCyfr wpisane = 0;  // digits placed in its cells
};
TOdcinek OdcinekPola(const TPlansza& p, int x, int y, bool poziomo);

// The sets of a run as the combinations panel lists them: those the placed digits
// rule out are struck; of the others, the digits every one holds and those none holds.
struct TKombinacjeOdcinka {
  int suma = 0, dlugosc = 0;
  std::vector<MaskaCyfr> zestawy;  // table order
  std::vector<bool> skreslone;
  MaskaCyfr we_wszystkich = 0;     // nothing when every set is struck
  MaskaCyfr w_zadnym = WSZYSTKIE_CYFRY;
};
TKombinacjeOdcinka KombinacjeOdcinka(const TOdcinek& o);

}  // namespace sumora
