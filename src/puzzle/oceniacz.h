#pragma once
// The grader: solves a board as a person would, always with the simplest technique
// that still makes progress, and rates the board by the hardest one it needed.
//
// The ladder of techniques:
//   1. Digit sets of the run: a cell keeps the digits of the sets of its across run
//      and of its down run that hold the digits already placed there (the automatic
//      candidates of the game); a single candidate and the last cell of a run follow.
//   2. Sets against the candidates: a set survives only when each of its missing
//      digits fits some empty cell and each empty cell can take one of them; a
//      digit that every surviving set needs and only one cell can take goes there.
//   3. Subsets inside a run: k cells sharing k candidates keep them to themselves;
//      k needed digits that only k cells can take drive out the others there.
//   4. Whole fillings of a run: a candidate stays only when a complete filling of
//      the run's empty cells (distinct digits, the clue's sum) uses it.
//   5. Short trials: a candidate of a cell with at most three is tried; when rungs
//      1 to 4 then meet a contradiction, it goes.
// Levels: easy boards need rungs 1 and 2 only; medium boards need rung 3 at most
// twice; hard boards need rung 3 more often, rung 4 or a trial.

#include <array>
#include <memory>
#include <vector>

#include "plansza.h"
#include "siec.h"

namespace sumora::plansze {

inline constexpr int STOPNIE = 5;
inline constexpr int KROKI_SREDNIEJ = 2;  // most rung-3 steps of a medium board

struct TOcena {
  bool rozwiazana = false;   // every cell has one digit left
  bool sprzeczna = false;    // a contradiction: the board has no solution
  int najwyzszy_stopien = 0;
  std::array<int, STOPNIE + 1> kroki{};  // steps made with each rung
  int wynik = 0;                         // score: the steps weighted by rung
  std::vector<MaskaCyfr> kandydaci;      // per cell of the network, when the grader stopped
  int Poziom() const;                    // 0, 1, 2; -1 when unsolved
};

// Grades the board with rungs 1 .. maks_stopien. The sums are those of `s`.
TOcena Ocen(const TSiec& s, int maks_stopien = STOPNIE);

class TRozwiazujacy;

// Where the grader with rungs 1 .. maks_stopien (at most 4) gets stuck, without its
// steps: each run is taken up again only when one of its cells lost a candidate.
// Quick enough to try many sums of one board; keeps `s` by reference.
class TUstalanie {
 public:
  explicit TUstalanie(const TSiec& s);
  ~TUstalanie();
  bool Ustal(int maks_stopien);                     // false on a contradiction
  const std::vector<MaskaCyfr>& Kandydaci() const;  // per cell of the network

 private:
  std::unique_ptr<TRozwiazujacy> r_;
};

// The hardest rung a board of the level may need.
int MaksStopien(int poziom);

}  // namespace sumora::plansze
