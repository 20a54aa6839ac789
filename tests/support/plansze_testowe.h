#pragma once
// Boards for tests, drawn as text. Rows top to bottom, cells left to right,
// separated by spaces:
//   "d\a"  clue cell, d = down sum, a = across sum (either may be left out: "\16", "7\")
//   "#"    blocked cell      "-"  outside the board
//   "."    empty play cell   "1".."9" play cell holding that digit
#include <string>
#include <vector>

#include "plansza.h"

namespace sumora::test {

TPlansza Narysuj(const std::vector<std::string>& wiersze);

// The same board: every cell of the same kind, every clue with the same sums.
bool TaSamaPlansza(const TPlansza& a, const TPlansza& b);

struct TPlanszaZewnetrzna {
  int nr = 0;
  TPlansza plansza;
  Siatka<int> rozwiazanie{};  // the solved grid: clue codes and digits
};

// A random board of szer x wys cells (up to 21 x 21) with clue cells in column 0
// and row 0 and no run longer than nine, made from a random filling that is returned in `rozwiazanie`. Runs of
// one cell occur; the board may have more than one solution.
TPlansza LosowaPlansza(unsigned ziarno, int szer, int wys, Siatka<std::int32_t>* rozwiazanie = nullptr);

// The third-party puzzles of the external folder, or nothing when it is absent.
std::vector<TPlanszaZewnetrzna> WczytajJanko();

}  // namespace sumora::test
