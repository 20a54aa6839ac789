#pragma once
// The combinations panel of the play screen: switched per player, it lists the
// sets of digits of the selected cell's two runs where it hides the fewest play
// cells and leaves the cell, its runs and their clue cells in sight. The player
// may drag it; the place he leaves it at is his.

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

struct TMiejsceKombinacji {
  int ksztalt = 0;  // in uklad::KSZTALTY_KOMBINACJI
  TProstokat miejsce;
};
// Of every shape and place in the panel's area, the one that covers none of those
// squares and the fewest play cells, then the fewest board cells; the top, then the
// right, first among equals.
TMiejsceKombinacji MiejscePanelu(const TPlansza& p, int x, int y);
// The dragged shape with its corner at (x, y), moved inside the panel's area.
TProstokat PrzesunietyPanel(int x, int y);

struct TPanelKombinacji {
  bool widoczny = false;
  int ksztalt = 0;
  TProstokat miejsce;
  std::array<TKombinacjeOdcinka, 2> odcinki;  // across, down
};
// Shown in play while the player has it on, the cursor is on a play cell and the
// board is not covered; at the player's place while held, or while that place
// leaves the cell, its runs and their clues in sight.
TPanelKombinacji PanelKombinacji(const TSesja& s);

// The left button pressed on the shown panel takes it (true); moves carry it; the
// release leaves it there and writes the player's place. A release that ends a drag
// does nothing else (true).
bool ChwycKombinacje(TSesja& s, int x, int y);
bool PrzesunKombinacje(TSesja& s, int x, int y);
bool PuscKombinacje(TSesja& s);

// Columns of a part's grid for sets of n digits in a part of that width.
int KolumnyZestawow(int n, int szer);

}  // namespace sumora
