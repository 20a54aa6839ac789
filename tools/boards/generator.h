#pragma once
// The board generator: a symmetric pattern of play cells on a family shape, a
// random filling, then the filling is changed where the grader gets stuck until
// the grader solves the board at the level asked for.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "oceniacz.h"
#include "plik_plansz.h"

namespace sumora::plansze {

inline constexpr const char* AUTOR_PLANSZ = "Zespół Sprytnych SUMORA";

struct TWygenerowana {
  TPlanszaPliku plansza;  // number 0; level, author and description filled
  TOcena ocena;
  int proby = 0;          // patterns tried
};

// One board of the family (1..11) and level (0..2), the same for the same seed.
// Nothing when no pattern led to a board.
std::optional<TWygenerowana> GenerujPlansze(int rodzaj, int poziom, std::uint64_t ziarno);

// A whole file: `na_poziom` boards of each level, easy ones first, numbered from 1.
// `postep` hears of every board made.
std::vector<TPlanszaPliku> GenerujRodzine(int rodzaj, std::uint64_t ziarno, int na_poziom,
                                         const std::function<void(int poziom, int nr)>& postep = {});

const char* OpisPoziomu(int poziom);  // "łatwa", "średnia", "trudna"

}  // namespace sumora::plansze
