// The level of a board on the technique ladder of the board library's grader.
#include "kreator.h"
#include "oceniacz.h"
#include "siec.h"

namespace sumora {

int TrudnoscPlanszy(const TPlansza& p, bool& wymaga_prob) {
  using namespace plansze;
  const TSiec s = ZbudujSiec(p);
  // Rungs 1 to 4 are techniques; rung 5 and what lies beyond are trials.
  const TOcena bez_prob = Ocen(s, STOPNIE - 1);
  wymaga_prob = !bez_prob.rozwiazana;
  return wymaga_prob ? 2 : bez_prob.Poziom();
}

}  // namespace sumora
