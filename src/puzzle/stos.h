#pragma once
// Entries of the solver's trail: forced values, try markers and tries.

#include <cstdint>
#include <string>
#include <vector>

#include "plansza.h"

namespace sumora {

struct TWpisStosu {
  enum Rodzaj : std::uint8_t { wniosek, znacznik, proba };
  Rodzaj rodzaj = znacznik;
  std::int8_t cyfra = 0, x = 0, y = 0;
  MaskaCyfr kandydaci = 0;  // of a try: the cell's candidates when it was made

  static TWpisStosu Wniosek(int cyfra, int x, int y) {
    return {wniosek, static_cast<std::int8_t>(cyfra), static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0};
  }
  static TWpisStosu Znacznik() { return {}; }
  static TWpisStosu Proba(int cyfra, int x, int y, MaskaCyfr kandydaci) {
    return {proba, static_cast<std::int8_t>(cyfra), static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), kandydaci};
  }
  bool operator==(const TWpisStosu&) const = default;

  // "7(3,5)", "---try---", "3(4,12) 3689"
  std::string Tekst() const;
};

inline constexpr const char* ZNACZNIK_PROBY = "---try---";

std::vector<std::string> TekstyStosu(const std::vector<TWpisStosu>& stos);

}  // namespace sumora
