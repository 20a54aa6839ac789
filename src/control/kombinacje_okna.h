#pragma once
// The combinations panel of the play screen: switched per player, it lists the
// sets of digits of the selected cell's two runs, over a corner of the board
// that leaves the cell, its runs and their clue cells in sight.

#include <array>

#include "kombinacje.h"
#include "sesja.h"

namespace sumora {

// K, F7 and the Gra menu: the active player's panel on or off.
void PrzelaczKombinacje(TSesja& s);

struct TProstokat {
  int x = 0, y = 0, w = 0, h = 0;
  bool Przecina(const TProstokat& r) const { return x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h; }
  bool operator==(const TProstokat&) const = default;
};

// The squares of the cell (x, y), its two runs and their clue cells.
std::vector<TProstokat> PolaOdcinkow(const TPlansza& p, int x, int y);
// The first of the panel's four places that covers none of them.
TProstokat MiejscePanelu(const TPlansza& p, int x, int y);

struct TPanelKombinacji {
  bool widoczny = false;
  TProstokat miejsce;
  std::array<TKombinacjeOdcinka, 2> odcinki;  // across, down
};
// Shown in play while the player has it on, the cursor is on a play cell and the
// board is not covered.
TPanelKombinacji PanelKombinacji(const TSesja& s);

// Columns of a part's grid for sets of n digits.
int KolumnyZestawow(int n);

}  // namespace sumora
