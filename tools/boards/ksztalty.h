#pragma once
// Board shapes of the ten families: the area of play and black cells, placed with
// its first column and row at 1 so that column 0 and row 0 carry the outer clues.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plansza.h"

namespace sumora::plansze {

using TObszar = Siatka<bool>;  // [x][y]

enum class TSymetria { obrot, lustro };  // half-turn about the centre, left-right mirror

struct TKsztalt {
  int rodzaj = 0;
  TObszar obszar{};
  int szer = 0, wys = 0;  // of the area; the board is one column and one row larger
  TSymetria symetria = TSymetria::obrot;
  // A rectangle: its clue column and row belong to the board from corner to corner
  // (blocked where they head no run), never to the outside.
  bool pelna_ramka = false;
  bool WRamce(int x, int y) const { return pelna_ramka && (x == 0 || y == 0) && x <= szer && y <= wys; }
  int Rozmiar() const { return std::max(szer, wys) + 1; }  // rozm_planszy of the board
};

// Every shape a family is made of, all sizes. Family 11 (own boards) takes the
// shapes of the other families that fit the creator's 12 x 12 grid.
const std::vector<TKsztalt>& KsztaltyRodziny(int rodzaj);
// Shapes of the family whose board size falls in the level's cell-size class:
// up to 12 cells for easy boards, 13..16 for medium, 17..21 for hard.
std::vector<const TKsztalt*> KsztaltyPoziomu(int rodzaj, int poziom);
int KlasaRozmiaru(int rozm_planszy);

// Polish name of a shape for the board description ("Serce", "Koło", ...).
const char* NazwaKsztaltu(int rodzaj);

// The cell that the symmetry maps (x, y) of the area to.
TPunkt Obraz(const TKsztalt& k, int x, int y);

// Is the board made on this shape: every cell of the area (and of a rectangle's
// frame) is on the board and every other board cell heads a run into the area from
// its left or from above?
bool NaKsztalcie(const TPlansza& p, const TKsztalt& k);
// Why the board is not of the family, or nothing when it is.
std::optional<std::string> SprawdzKsztalt(const TPlansza& p, int rodzaj);

}  // namespace sumora::plansze
