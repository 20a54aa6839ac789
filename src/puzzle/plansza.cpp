/*
 * Helpers on the board record: digit masks as text and as counts, display names for board kinds
 * and levels, clearing, on-screen geometry, copying between final and working values, hit-testing
 * and cyclic movement among play cells. The geometry reads kwadrat, so cells must be marked before
 * UstawGeometrie runs, and the cursor test reads the positions that UstawGeometrie writes.
 */
#include "plansza.h"

#include <algorithm>

namespace sumora {

std::string TekstCyfr(MaskaCyfr m) {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (m & Bit(d)) s.push_back(static_cast<char>('0' + d));
  return s;
}

int LiczbaCyfr(MaskaCyfr m) {
  // A table: without a popcount instruction in the target, std::popcount is a library call.
  static constexpr auto tabela = [] {
    std::array<std::uint8_t, 1024> t{};
    for (unsigned i = 1; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(t[i >> 1] + (i & 1));
    return t;
  }();
  // Masking with WSZYSTKIE_CYFRY keeps bits outside the digit set from being counted.
  return tabela[m & WSZYSTKIE_CYFRY];
}

const char* NazwaRodzaju(int rodzaj) {
  static const char* const nazwy[] = {"STANDARD", "HOLEY",  "ROUND",  "ROUND EX", "DIAMOND",
                                      "HEART",    "DOUBLE", "TRIO",   "SAMURAI",  "SOHEI"};
  // Kinds count from 1, and anything outside 1 to 10 gets an empty name.
  return rodzaj >= 1 && rodzaj <= 10 ? nazwy[rodzaj - 1] : "";
}

const char* NazwaPoziomu(int poziom) {
  static const char* const nazwy[] = {"ŁATWY", "ŚREDNI", "TRUDNY"};
  return poziom >= 0 && poziom <= 2 ? nazwy[poziom] : "";
}

const char* PoziomWZdaniu(int poziom) {
  static const char* const nazwy[] = {"łatwy", "średni", "trudny"};
  // Clamped, so an out-of-range level reads as the nearest one, for example -1 as "łatwy".
  return nazwy[std::clamp(poziom, 0, 2)];
}

void WyczyscPlansze(TPlansza& p) {
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      // Covers the whole ROZMIAR square and leaves the layout and cell positions as they are.
      p.wartosci[x][y] = p.stale[x][y] = p.robocze[x][y] = p.kwadrat[x][y] = p.konflikty[x][y] = 0;
      p.uzyte[x][y] = p.kandydaci[x][y] = p.dozwolone_pion[x][y] = p.dozwolone_poziom[x][y] = 0;
      p.notatki[x][y].clear();
    }
}

TPunkt RozmiarPlanszy(const TPlansza& p) {
  TPunkt r{0, 0};
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.kwadrat[x][y] != 0) {
        // The extent runs from the origin to the far edge of the last used cell, so a board with
        // no used cell measures 0 by 0.
        r.x = std::max(r.x, x + 1);
        r.y = std::max(r.y, y + 1);
      }
  return r;
}

void UstawGeometrie(TPlansza& p) {
  TUkladPlanszy& u = p.uklad;
  const TPunkt r = RozmiarPlanszy(p);
  u.szer_planszy = r.x;
  u.wys_planszy = r.y;
  u.rozm_planszy = std::max(u.szer_planszy, u.wys_planszy);
  int bok;
  if (u.rozm_planszy <= 12) {
    bok = 60;
    u.suma_poziom_dx = 26, u.suma_poziom_dy = 5, u.suma_pion_dx = 3, u.suma_pion_dy = 30;
  } else if (u.rozm_planszy <= 16) {
    bok = 45;
    u.suma_poziom_dx = 20, u.suma_poziom_dy = 5, u.suma_pion_dx = 2, u.suma_pion_dy = 26;
  } else {
    bok = 34;
    u.suma_poziom_dx = 15, u.suma_poziom_dy = 2, u.suma_pion_dx = 1, u.suma_pion_dy = 19;
  }
  // Centres the board in an 812 by 746 area, shifted 22 down, with the frame reaching 20 past it.
  // For a 10 by 8 board with side 60 this gives left 106, top 155, right 726 and bottom 655.
  u.ramka_lewo = (812 - u.szer_planszy * bok) / 2;
  u.ramka_gora = (746 - u.wys_planszy * bok) / 2 + 22;
  u.ramka_prawo = u.ramka_lewo + u.szer_planszy * bok + 20;
  u.ramka_dol = u.ramka_gora + u.wys_planszy * bok + 20;
  // Only cells inside the measured extent get positions.
  for (int x = 0; x < u.szer_planszy; ++x)
    for (int y = 0; y < u.wys_planszy; ++y)
      p.pola[x][y] = {u.ramka_lewo + x * bok, u.ramka_gora + y * bok, bok};
}

void KopiujDoRoboczych(TPlansza& p) { p.robocze = p.wartosci; }
void KopiujZRoboczych(TPlansza& p) { p.wartosci = p.robocze; }

void WyczyscWpisyRobocze(TPlansza& p) {
  // Cells with a nonzero stale entry keep their working value.
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.stale[x][y] == 0) p.robocze[x][y] = 0;
}

TPunkt PolePodKursorem(const TPlansza& p, int px, int py) {
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      const TPozycjaPola& q = p.pola[x][y];
      // Edges are inclusive, so a point on a shared border picks the cell met first, the one with
      // the lower x.
      if (p.kwadrat[x][y] > 0 && q.x <= px && px <= q.x + q.bok && q.y <= py && py <= q.y + q.bok)
        return {x, y};
    }
  return {};
}

namespace {

constexpr int POL = ROZMIAR * ROZMIAR;

// Walks the 441 cells cyclically from the one after `start` (or before it, for
// krok = -1) and returns the first play cell; the start cell itself comes last.
// `wierszami` orders the cells in reading order (rows), otherwise by columns.
TPunkt Szukaj(const TPlansza& p, int x, int y, bool wierszami, int krok) {
  const int start = wierszami ? y * ROZMIAR + x : x * ROZMIAR + y;
  for (int i = 1; i <= POL; ++i) {
    // The second modulo wraps negative indices: going back from index 0, (-1 % 441 + 441) % 441 =
    // 440, the last cell.
    const int k = ((start + krok * i) % POL + POL) % POL;
    const int cx = wierszami ? k % ROZMIAR : k / ROZMIAR;
    const int cy = wierszami ? k / ROZMIAR : k % ROZMIAR;
    if (CzyPoleGry(p, cx, cy)) return {cx, cy};
  }
  // When no cell anywhere is a play cell, the start is returned.
  return {x, y};
}

}  // namespace

TPunkt NastepnePoleGry(const TPlansza& p, int x, int y) { return Szukaj(p, x, y, true, 1); }
TPunkt PoprzedniePoleGry(const TPlansza& p, int x, int y) { return Szukaj(p, x, y, true, -1); }
TPunkt PoleGryPonizej(const TPlansza& p, int x, int y) { return Szukaj(p, x, y, false, 1); }
TPunkt PoleGryPowyzej(const TPlansza& p, int x, int y) { return Szukaj(p, x, y, false, -1); }

TPunkt PierwszePoleGry(const TPlansza& p) {
  // Szukaj tests its start cell last, so the corner is checked first here.
  return CzyPoleGry(p, 0, 0) ? TPunkt{0, 0} : NastepnePoleGry(p, 0, 0);
}

}  // namespace sumora
