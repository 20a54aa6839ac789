#pragma once
// A saved game of the first family's first easy board, one digit typed: a row for the
// saved-games list.
#include "gra_okna.h"
#include "przebieg_gry.h"

namespace sumora::test {

inline bool ZapiszJednaGre(TSesja& s) {
  WybierzRodzine(s, 1);
  if (!OtworzNowaGre(s, 0)) return false;
  WpiszCyfreOkna(s, 1);
  ZapiszGre(s);
  return true;
}

}  // namespace sumora::test
