/*
 * Turns trail entries into text. A marker gives ZNACZNIK_PROBY, and any other entry gives
 * "digit(x,y)", with a try's candidates appended: "3(4,7) 36".
 */
#include "stos.h"

namespace sumora {

std::string TWpisStosu::Tekst() const {
  if (rodzaj == znacznik) return ZNACZNIK_PROBY;
  std::string s = std::to_string(cyfra) + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  if (rodzaj == proba) s += " " + TekstCyfr(kandydaci);
  return s;
}

std::vector<std::string> TekstyStosu(const std::vector<TWpisStosu>& stos) {
  std::vector<std::string> t;
  t.reserve(stos.size());
  for (const TWpisStosu& w : stos) t.push_back(w.Tekst());
  return t;
}

}  // namespace sumora
