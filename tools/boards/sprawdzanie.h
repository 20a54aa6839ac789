#pragma once
// The checks every board of the library must pass.

#include <string>
#include <vector>

#include "dokladny.h"
#include "plik_plansz.h"

namespace sumora::plansze {

// Runs, clues and sums: what is wrong with the board's structure.
std::vector<std::string> BledyBudowy(const TPlansza& p);

// Every check of one board that was read without a form error: structure, exactly
// one solution, the game's own solver, the grader's level and, for a family 1..11,
// the shape. Reasons, empty when the board is good.
std::vector<std::string> SprawdzPlansze(const TPlanszaPliku& b, int rodzaj, TRozwiazywaczDokladny& dokladny);

}  // namespace sumora::plansze
