#pragma once
// Boards for the printout tests: clue cells along the top row and the left column, a
// blocked corner, play cells inside.
#include <QRectF>

#include "plansza.h"

namespace sumora::test {

// kolumny x wiersze cells; down sums 10 + x along the top row, across sums 30 + y down
// the left column (two digits each, the widest a sum gets).
inline TPlansza PlanszaProstokatna(int kolumny, int wiersze) {
  TPlansza p;
  for (int x = 0; x < kolumny; ++x)
    for (int y = 0; y < wiersze; ++y) {
      p.kwadrat[x][y] = 1;
      if (x == 0 && y == 0) {
        p.kwadrat[x][y] = -1;
      } else if (y == 0) {
        p.stale[x][y] = 1;
        p.wartosci[x][y] = KodSumy(0, 10 + x);
      } else if (x == 0) {
        p.stale[x][y] = 1;
        p.wartosci[x][y] = KodSumy(30 + y, 0);
      }
    }
  return p;
}

// 12 x 12 with down sums 11..21, across sums 31..41, the digits 8 at (3, 4) and 9 at
// (5, 5), pencil marks "357" at (2, 2) and "91" at (6, 6).
inline TPlansza PlanszaDwanascie() {
  TPlansza p = PlanszaProstokatna(12, 12);
  p.wartosci[3][4] = 8;
  p.wartosci[5][5] = 9;
  p.notatki[2][2] = "357";
  p.notatki[6][6] = "91";
  return p;
}

// Where pencil mark d sits, as on a keypad: a ninth of the cell less a twentieth at
// each edge.
inline QRectF Dziewiata(const QRectF& pole, int d) {
  const double F = pole.width(), t = 0.3 * F;
  return QRectF(pole.left() + F / 20 + (d - 1) % 3 * t, pole.top() + F / 20 + (d - 1) / 3 * t, t, t);
}

}  // namespace sumora::test
