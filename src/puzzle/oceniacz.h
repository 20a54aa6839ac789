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
#include <utility>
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

// How a deduction of rungs 2 and 3 went: rung 2 cuts the cells to the digits of
// the sets that survive, or puts a needed digit in its one place; rung 3 finds k
// cells sharing k digits, or k needed digits that only k cells can take.
enum TWariant { przyciecie = 0, jedno_miejsce = 1, wspolne_cyfry = 0, potrzebne_cyfry = 1 };

// One deduction of the ladder: one mechanism of a rung in one run, or a trial in
// one cell, what it rested on and the candidates it removed.
struct TWniosek {
  int stopien = 0;   // 1 .. STOPNIE
  int przebieg = -1; // the run of rungs 1 to 4, -1 for a trial
  int pole = -1;     // the cell of a trial
  int wariant = 0;   // TWariant for rungs 2 and 3
  std::vector<MaskaCyfr> zestawy;  // whole digit sets of the run that survive (rungs 1, 2, 4; 3 for needed digits)
  MaskaCyfr cyfry = 0;             // rung 2: the needed digit; 3: the k digits; trial: the digit tried
  std::vector<int> pola;           // rung 2: the needed digit's place; 3: the k cells
  std::vector<std::pair<int, MaskaCyfr>> usuniete;  // cell of the network, digits removed
};

struct TNastepnyKrok {
  enum TWynik { krok, utknal, sprzecznosc, rozwiazana };
  TWynik wynik = utknal;
  int pole = -1, cyfra = 0;      // the placement (krok); a trial's emptied cell (sprzecznosc)
  int przebieg = -1;             // the run that cannot be completed (sprzecznosc)
  int najtrudniejszy = 0;        // the hardest rung of the chain
  std::vector<TWniosek> lancuch; // the deductions the placement rests on, in order
};

// The easiest placement from the candidates per cell of the network (a placed digit
// alone in its cell, every digit in an open one): the first open cell the ladder
// leaves with one digit, climbing as the grader does, and whose digit both its runs
// still allow. `rozwiazana` when no cell is open and the digits keep every rule,
// `sprzecznosc` when a rule is broken or a run cannot be completed.
TNastepnyKrok NastepnyKrok(const TSiec& s, const std::vector<MaskaCyfr>& kandydaci);

// The hardest rung a board of the level may need.
int MaksStopien(int poziom);

}  // namespace sumora::plansze
