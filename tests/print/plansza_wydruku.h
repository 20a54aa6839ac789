#pragma once
// A 12 x 12 board for the printout tests: clue cells along the top row and the left
// column, blocked corner, play cells inside, a few digits and pencil marks.
#include "plansza.h"

namespace sumora::test {

inline TPlansza PlanszaDwanascie() {
  TPlansza p;
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 12; ++y) {
      p.kwadrat[x][y] = 1;
      if (x == 0 && y == 0) {
        p.kwadrat[x][y] = -1;
      } else if (y == 0) {
        p.stale[x][y] = 1;
        p.wartosci[x][y] = KodSumy(0, 10 + x);  // down sums 11..21
      } else if (x == 0) {
        p.stale[x][y] = 1;
        p.wartosci[x][y] = KodSumy(30 + y, 0);  // across sums 31..41
      }
    }
  p.wartosci[3][4] = 8;
  p.wartosci[5][5] = 9;
  p.notatki[2][2] = "357";
  p.notatki[6][6] = "91";
  return p;
}

}  // namespace sumora::test
