#pragma once
// A board as the grader and the checks see it: its play cells and its runs.

#include <array>
#include <cstdint>
#include <vector>

#include "plansza.h"

namespace sumora::plansze {

struct TPrzebieg {
  int kierunek = 0;        // 0 across, 1 down
  TPunkt naglowek;         // the cell before the first one: (-1, -1) at the edge of the grid
  int suma = 0;            // the head's sum in this direction; 0 when the head has none
  std::vector<int> pola;   // play cells, in order
};

struct TSiec {
  std::vector<TPunkt> pola;                  // play cells, column by column
  std::vector<std::array<int, 2>> przebiegi_pola;  // across and down run of each cell
  std::vector<TPrzebieg> przebiegi;
  Siatka<std::int16_t> indeks{};             // cell number of a play cell, -1 elsewhere
};

// Runs of the board as its clue codes in `wartosci` and its shape give them; every
// play cell lies in one across and one down run, even a run of one cell.
TSiec ZbudujSiec(const TPlansza& p);

}  // namespace sumora::plansze
