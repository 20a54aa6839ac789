#pragma once
// The next step for the player: the easiest placement the grader's ladder finds
// from the digits placed on the board (pencil marks play no part), the deductions
// it rests on, the cells they speak of, and one sentence made from them.

#include <string>
#include <vector>

#include "oceniacz.h"
#include "plansza.h"
#include "siec.h"

namespace sumora {

// Candidates per cell of the network: the placed digit alone, or every digit.
std::vector<MaskaCyfr> KandydaciWpisow(const plansze::TSiec& s, const TPlansza& p);

struct TPrzebiegKroku {
  TPunkt naglowek;     // the clue cell
  int kierunek = 0;    // 0 across, 1 down
  int suma = 0;
  int dlugosc = 0;     // 0: no run (a trial)
  std::vector<TPunkt> pola;
};

// One deduction of the chain as the sentence names it.
struct TCzescPowodu {
  int stopien = 0;                 // rung; 0 for the run a contradiction breaks
  int wariant = 0;                 // plansze::TWariant for rungs 2 and 3
  TPrzebiegKroku przebieg;
  std::vector<MaskaCyfr> zestawy;  // whole digit sets of the run that survive
  MaskaCyfr cyfry = 0;             // the needed digit(s) or shared digits; a trial's digit
  std::vector<TPunkt> pola;        // the needed digit's place, the k cells, a trial's cell
  MaskaCyfr usuniete = 0;          // every digit the deduction removed, over its cells
};

// Why the step: the hardest rung of the chain, its last deduction of that rung and
// the deduction that left the target with one digit (both runs of the target when
// rung 1 alone places it).
struct TUzasadnienie {
  plansze::TNastepnyKrok::TWynik wynik = plansze::TNastepnyKrok::utknal;
  int technika = 0;
  TPunkt cel{-1, -1};
  std::vector<TCzescPowodu> czesci;
};

struct TKrokGracza {
  plansze::TNastepnyKrok::TWynik wynik = plansze::TNastepnyKrok::utknal;
  TPunkt cel{-1, -1};
  int cyfra = 0;
  int najtrudniejszy = 0;
  TUzasadnienie uzasadnienie;
  std::vector<TPunkt> powod;  // the cells and clue cells the sentence speaks of, the target left out
  std::string zdanie;         // made from the reason; the digit to place is not named
};

TKrokGracza NastepnyKrokGracza(const TPlansza& p);
// The player's step from the ladder's answer on the network of the board.
TKrokGracza KrokGracza(const plansze::TSiec& s, const plansze::TNastepnyKrok& k);

// The short name of a rung for the board tools ("zbiory", ..., "proby").
const char* NazwaStopnia(int stopien);
// The sentence of a reason: the runs by sum and length, the sets that survive, the
// digits removed; for no step, whether the board is solved, stuck or broken.
std::string ZdanieKroku(const TUzasadnienie& u);

}  // namespace sumora
