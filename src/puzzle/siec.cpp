/*
 * Numbers the play cells column by column and splits them into runs, across runs first and then
 * down runs. Each run starts at a cell whose predecessor in that direction is not a play cell. A
 * run records its head, the head's sum from wartosci and its cells, and each cell records its two
 * runs.
 */
#include "siec.h"

namespace sumora::plansze {

TSiec ZbudujSiec(const TPlansza& p) {
  TSiec s;
  for (auto& kolumna : s.indeks) kolumna.fill(-1);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(p, x, y)) {
        s.indeks[x][y] = static_cast<std::int16_t>(s.pola.size());
        s.pola.push_back({x, y});
      }
  s.przebiegi_pola.assign(s.pola.size(), {-1, -1});
  for (int kierunek = 0; kierunek < 2; ++kierunek) {
    const int dx = kierunek == 0, dy = kierunek == 1;
    for (int c = 0; c < static_cast<int>(s.pola.size()); ++c) {
      const auto [x, y] = s.pola[c];
      const int hx = x - dx, hy = y - dy;
      // Only a run's first cell starts a run; the walk below reaches the rest.
      if (hx >= 0 && hy >= 0 && CzyPoleGry(p, hx, hy)) continue;
      TPrzebieg r;
      r.kierunek = kierunek;
      if (hx >= 0 && hy >= 0) {
        r.naglowek = {hx, hy};
        if (CzyPoleSumy(p, hx, hy)) r.suma = kierunek == 0 ? SumaPoziom(p.wartosci[hx][hy]) : SumaPion(p.wartosci[hx][hy]);
      }
      for (int cx = x, cy = y; cx < ROZMIAR && cy < ROZMIAR && CzyPoleGry(p, cx, cy); cx += dx, cy += dy) {
        s.przebiegi_pola[s.indeks[cx][cy]][kierunek] = static_cast<int>(s.przebiegi.size());
        r.pola.push_back(s.indeks[cx][cy]);
      }
      s.przebiegi.push_back(std::move(r));
    }
  }
  return s;
}

}  // namespace sumora::plansze
