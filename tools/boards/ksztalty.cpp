/*
 * Builds the cell areas of every board shape and checks boards against them. Each family function
 * sweeps a range of sizes and passes a predicate over area coordinates to Zbuduj, which crops it
 * and shifts it so the area starts at column 1 and row 1. KsztaltyRodziny builds families 1 to 10
 * once into a static array and fills family 11 with copies of the shapes whose board is at most 12
 * cells. KsztaltyPoziomu filters those shapes by size class. NaKsztalcie and SprawdzKsztalt test a
 * loaded board against them.
 */
#include "ksztalty.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace sumora::plansze {

namespace {

using TWarunek = std::function<bool(int i, int j)>;  // i, j from 0 in the area

// Two passes: the first finds the bounding box of the cells the predicate accepts, the second
// copies only that box to start at (1,1). For example, a circle with d = 7 drops its corner (0,0)
// but keeps (0,3), so the box stays 7 x 7.
TKsztalt Zbuduj(int rodzaj, int szer, int wys, const TWarunek& w, TSymetria sym = TSymetria::obrot) {
  TKsztalt k;
  k.rodzaj = rodzaj;
  k.symetria = sym;
  // Min starts above and max below any index, so the first accepted cell sets all four.
  int min_i = ROZMIAR, min_j = ROZMIAR, max_i = -1, max_j = -1;
  for (int i = 0; i < szer; ++i)
    for (int j = 0; j < wys; ++j)
      if (w(i, j)) min_i = std::min(min_i, i), max_i = std::max(max_i, i), min_j = std::min(min_j, j),
                   max_j = std::max(max_j, j);
  for (int i = min_i; i <= max_i; ++i)
    for (int j = min_j; j <= max_j; ++j)
      if (w(i, j)) k.obszar[1 + i - min_i][1 + j - min_j] = true;
  // The stored size is the bounding box, which can be smaller than the swept szer x wys when edge
  // rows or columns of the predicate are empty, as happens with hearts.
  k.szer = max_i - min_i + 1;
  k.wys = max_j - min_j + 1;
  return k;
}

// Half-open on both axes: a square at x0 with side bok covers x0 .. x0+bok-1.
bool WKwadracie(int i, int j, int x0, int y0, int bok) {
  return i >= x0 && i < x0 + bok && j >= y0 && j < y0 + bok;
}

// Sides run from 6 to 20 and differ by at most 3, so 6 x 9 is made but 6 x 10 is not.
void Prostokaty(std::vector<TKsztalt>& w) {
  for (int szer = 6; szer <= 20; ++szer)
    for (int wys = 6; wys <= 20; ++wys)
      if (std::abs(szer - wys) <= 3) w.push_back(Zbuduj(1, szer, wys, [](int, int) { return true; }));
}

void ZOtworami(std::vector<TKsztalt>& w) {
  for (int szer = 8; szer <= 20; ++szer)
    for (int wys = 8; wys <= 20; ++wys) {
      if (std::abs(szer - wys) > 2) continue;
      // The hole side is 4 once the larger side reaches 16, and 3 below that.
      const int h = std::max(szer, wys) >= 16 ? 4 : 3;
      // One hole in the centre.
      if ((szer - h) % 2 == 0 && (wys - h) % 2 == 0)
        w.push_back(Zbuduj(2, szer, wys, [=](int i, int j) {
          return !WKwadracie(i, j, (szer - h) / 2, (wys - h) / 2, h);
        }));
      // Two corner holes with a 2-cell margin on each side and at least one cell between them need
      // 2 + h + 1 + h + 2 cells. With h = 3 that is 11, so smaller areas get only the centre hole.
      if (szer < 2 * h + 5 || wys < 2 * h + 5) continue;
      // Two holes on a diagonal, and four in the corners.
      w.push_back(Zbuduj(2, szer, wys, [=](int i, int j) {
        return !WKwadracie(i, j, 2, 2, h) && !WKwadracie(i, j, szer - h - 2, wys - h - 2, h);
      }));
      w.push_back(Zbuduj(2, szer, wys, [=](int i, int j) {
        return !WKwadracie(i, j, 2, 2, h) && !WKwadracie(i, j, szer - h - 2, wys - h - 2, h) &&
               !WKwadracie(i, j, szer - h - 2, 2, h) && !WKwadracie(i, j, 2, wys - h - 2, h);
      }));
    }
}

// Distance of the cell's centre from the centre of a d x d square, squared, times 4.
int Odleglosc4(int i, int j, int d) {
  // Doubled coordinates keep the centre on an integer. For d = 8 and i = 0, u = -7, which is -3.5
  // cells doubled.
  const int u = 2 * i - (d - 1), v = 2 * j - (d - 1);
  return u * u + v * v;
}

void Kola(std::vector<TKsztalt>& w) {
  // The test u*u + v*v <= d*d is the doubled form of a distance of at most d/2 from the centre.
  for (int d = 7; d <= 20; ++d) w.push_back(Zbuduj(3, d, d, [=](int i, int j) { return Odleglosc4(i, j, d) <= d * d; }));
}

void Pierscienie(std::vector<TKsztalt>& w) {
  for (int d = 9; d <= 20; ++d)
    for (int otwor = 3; otwor <= d / 2 - 1; ++otwor) {
      // An even d - otwor keeps the hole centred. A difference of at least 6 leaves a ring at
      // least 3 cells wide on each side. For d = 9 only otwor = 3 passes.
      if ((d - otwor) % 2 != 0 || d - otwor < 6) continue;
      w.push_back(Zbuduj(4, d, d, [=](int i, int j) {
        const int o = Odleglosc4(i, j, d);
        return o <= d * d && o >= otwor * otwor;
      }));
    }
}

void Romby(std::vector<TKsztalt>& w) {
  for (int szer = 8; szer <= 20; ++szer)
    for (int wys = 8; wys <= 20; ++wys) {
      if (std::abs(szer - wys) > 2) continue;
      // |u| / szer + |v| / wys <= 1/2, u and v doubled offsets from the centre.
      w.push_back(Zbuduj(5, szer, wys, [=](int i, int j) {
        // For example, with szer = wys = 8, cell (0,3) gives u = 7 and v = 1, so 56 + 8 = 64 <= 64
        // and the cell is kept.
        const int u = std::abs(2 * i - (szer - 1)), v = std::abs(2 * j - (wys - 1));
        return u * wys + v * szer <= szer * wys;
      }));
    }
}

// Hearts use the mirror symmetry, and their height is the width or one less.
void Serca(std::vector<TKsztalt>& w) {
  for (int szer = 8; szer <= 20; ++szer)
    for (int wys = szer - 1; wys <= szer; ++wys)
      w.push_back(Zbuduj(
          6, szer, wys,
          [=](int i, int j) {
            const double u = ((2.0 * i + 1) / szer - 1.0) * 1.16;
            const double v = 1.24 - (j + 0.5) / wys * 2.28;
            const double a = u * u + v * v - 1.0;
            // The cell centre, scaled into (u, v), is kept when it lies inside the curve (u² + v²
            // - 1)³ - u²v³ = 0.
            return a * a * a - u * u * v * v * v <= 0.0;
          },
          TSymetria::lustro));
}

void Podwojne(std::vector<TKsztalt>& w) {
  // The offset o runs from half the side, rounded up, to bok - 2, so the overlap is between 2 and
  // bok/2 cells wide. For bok = 6, o is 3 or 4, giving 9 x 9 or 10 x 10 areas.
  for (int bok = 6; bok <= 14; ++bok)
    for (int o = (bok + 1) / 2; o <= bok - 2; ++o)
      if (bok + o <= 20)
        w.push_back(Zbuduj(7, bok + o, bok + o, [=](int i, int j) {
          return WKwadracie(i, j, 0, 0, bok) || WKwadracie(i, j, o, o, bok);
        }));
}

void Potrojne(std::vector<TKsztalt>& w) {
  for (int bok = 5; bok <= 12; ++bok)
    for (int o = (bok + 1) / 2; o <= bok - 2; ++o)
      if (bok + 2 * o <= 20)
        w.push_back(Zbuduj(8, bok + 2 * o, bok + 2 * o, [=](int i, int j) {
          return WKwadracie(i, j, 0, 0, bok) || WKwadracie(i, j, o, o, bok) || WKwadracie(i, j, 2 * o, 2 * o, bok);
        }));
}

// Four corner grids and a centre one. From the medium size on, the gaps between the
// corner grids are at least three cells wide: one column or row of them holds clues
// and the rest stays open, so that the five grids show.
void Samuraje(std::vector<TKsztalt>& w) {
  for (int bok = 4; bok <= 9; ++bok)
    for (int przerwa = 1; przerwa <= 4; ++przerwa) {
      // e is the area side and s is the offset of the centre grid. bok - s is how far the centre
      // grid overlaps each corner grid. For example, bok = 4 and przerwa = 2 give e = 10, s = 3
      // and an overlap of 1.
      const int e = 2 * bok + przerwa, s = (bok + przerwa) / 2;
      if (e > 20 || (bok + przerwa) % 2 != 0 || bok - s < 1) continue;
      // e + 1 is the board size, so this applies from 13 cells up.
      if (e + 1 > 12 && przerwa < 3) continue;
      w.push_back(Zbuduj(9, e, e, [=](int i, int j) {
        return WKwadracie(i, j, 0, 0, bok) || WKwadracie(i, j, e - bok, 0, bok) || WKwadracie(i, j, 0, e - bok, bok) ||
               WKwadracie(i, j, e - bok, e - bok, bok) || WKwadracie(i, j, s, s, bok);
      }));
    }
}

void Soheie(std::vector<TKsztalt>& w) {
  for (int bok = 4; bok <= 8; ++bok)
    for (int zakladka = 1; zakladka <= 2; ++zakladka) {
      // The four grids form a cross around a hollow middle. Neighbouring grids share a zakladka x
      // zakladka corner, and the hollow is bok - 2*zakladka wide, which must be at least 2. For
      // example, bok = 4 and zakladka = 1 give k = 3 and e = 10.
      const int e = 3 * bok - 2 * zakladka, k = bok - zakladka;
      if (e > 20 || bok - 2 * zakladka < 2) continue;
      w.push_back(Zbuduj(10, e, e, [=](int i, int j) {
        return WKwadracie(i, j, k, 0, bok) || WKwadracie(i, j, 0, k, bok) || WKwadracie(i, j, 2 * k, k, bok) ||
               WKwadracie(i, j, k, 2 * k, bok);
      }));
    }
}

std::vector<TKsztalt> Utworz(int rodzaj) {
  std::vector<TKsztalt> w;
  switch (rodzaj) {
    case 1: Prostokaty(w); break;
    case 2: ZOtworami(w); break;
    case 3: Kola(w); break;
    case 4: Pierscienie(w); break;
    case 5: Romby(w); break;
    case 6: Serca(w); break;
    case 7: Podwojne(w); break;
    case 8: Potrojne(w); break;
    case 9: Samuraje(w); break;
    case 10: Soheie(w); break;
    case RODZAJ_WLASNY:
      for (int r = 1; r <= 10; ++r)
        for (const TKsztalt& k : KsztaltyRodziny(r))
          if (k.Rozmiar() <= 12) w.push_back(k);
      break;
    default: break;
  }
  // Only plain and holed rectangles get the full clue frame.
  if (rodzaj == 1 || rodzaj == 2)
    for (TKsztalt& k : w) k.pelna_ramka = true;
  return w;
}

}  // namespace

const std::vector<TKsztalt>& KsztaltyRodziny(int rodzaj) {
  // A function-local static is initialised once, on first use. The own-board family takes copies
  // of the shapes, so clearing pelna_ramka leaves families 1 and 2 unchanged.
  static const std::array<std::vector<TKsztalt>, RODZAJ_WLASNY + 1> wszystkie = [] {
    std::array<std::vector<TKsztalt>, RODZAJ_WLASNY + 1> a;
    for (int r = 1; r <= 10; ++r) a[r] = Utworz(r);
    for (int r = 1; r <= 10; ++r)
      for (const TKsztalt& k : a[r])
        if (k.Rozmiar() <= 12) {
          // Own boards keep the creator's frame: clue cells only.
          a[RODZAJ_WLASNY].push_back(k);
          a[RODZAJ_WLASNY].back().pelna_ramka = false;
        }
    return a;
  }();
  static const std::vector<TKsztalt> zadne;
  // Families outside 1..11 get an empty list rather than an out-of-range index.
  return rodzaj >= 1 && rodzaj <= RODZAJ_WLASNY ? wszystkie[rodzaj] : zadne;
}

// Board sizes up to 12 give class 0, 13 to 16 give class 1, and anything larger gives class 2.
int KlasaRozmiaru(int rozm) { return rozm <= 12 ? 0 : rozm <= 16 ? 1 : 2; }

std::vector<const TKsztalt*> KsztaltyPoziomu(int rodzaj, int poziom) {
  std::vector<const TKsztalt*> w;
  for (const TKsztalt& k : KsztaltyRodziny(rodzaj))
    if (rodzaj == RODZAJ_WLASNY || KlasaRozmiaru(k.Rozmiar()) == poziom) w.push_back(&k);
  return w;
}

const char* NazwaKsztaltu(int rodzaj) {
  static const char* const nazwy[] = {"",       "Prostokąt",    "Prostokąt z otworami", "Koło",
                                      "Pierścień", "Romb",       "Serce",                "Dwie siatki",
                                      "Trzy siatki", "Samuraj", "Sohei"};
  return rodzaj >= 1 && rodzaj <= 10 ? nazwy[rodzaj] : "";
}

// Coordinates are in the area's 1-based frame. For example, with szer = 8, x = 1 maps to x = 8.
TPunkt Obraz(const TKsztalt& k, int x, int y) {
  if (k.symetria == TSymetria::lustro) return {k.szer + 1 - x, y};
  return {k.szer + 1 - x, k.wys + 1 - y};
}

bool NaKsztalcie(const TPlansza& p, const TKsztalt& k) {
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      // A cell of the area or frame must be present on the board. Area cells and non-clue frame
      // cells are then done, while frame clue cells fall through to the run check below.
      if (k.obszar[x][y] || k.WRamce(x, y)) {
        if (p.kwadrat[x][y] == 0) return false;
        if (k.obszar[x][y] || !CzyPoleSumy(p, x, y)) continue;
      }
      if (p.kwadrat[x][y] == 0) continue;
      const bool w_prawo = x + 1 < ROZMIAR && k.obszar[x + 1][y] && CzyPoleGry(p, x + 1, y);
      const bool w_dol = y + 1 < ROZMIAR && k.obszar[x][y + 1] && CzyPoleGry(p, x, y + 1);
      // A present cell outside the area passes only as a clue cell whose right or lower neighbour
      // is an area play cell.
      if (!CzyPoleSumy(p, x, y) || !(w_prawo || w_dol)) return false;
    }
  return true;
}

std::optional<std::string> SprawdzKsztalt(const TPlansza& p, int rodzaj) {
  // Own boards are not matched against shapes. They only have to fit the 12 x 12 grid and keep
  // column 0 and row 0 free of play cells.
  if (rodzaj == RODZAJ_WLASNY) {
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) {
        if (p.kwadrat[x][y] != 0 && (x > 11 || y > 11)) return "cell (" + std::to_string(x) + "," + std::to_string(y) + ") outside the 12 x 12 grid";
        if ((x == 0 || y == 0) && CzyPoleGry(p, x, y)) return "play cell (" + std::to_string(x) + "," + std::to_string(y) + ") in column 0 or row 0";
      }
    return std::nullopt;
  }
  const auto& ksztalty = KsztaltyRodziny(rodzaj);
  if (ksztalty.empty()) return "unknown family " + std::to_string(rodzaj);
  for (const TKsztalt& k : ksztalty)
    if (NaKsztalcie(p, k)) return std::nullopt;
  return std::string("shape is not a ") + NazwaRodzaju(rodzaj) + " shape";
}

}  // namespace sumora::plansze
