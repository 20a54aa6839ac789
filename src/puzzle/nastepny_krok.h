#pragma once
// The next step for the player: the easiest placement the grader's ladder finds
// from the digits placed on the board (pencil marks play no part), the cells and
// runs its reason rests on, and one sentence naming the hardest technique used.

#include <string>
#include <vector>

#include "oceniacz.h"
#include "plansza.h"
#include "siec.h"

namespace sumora {

// Candidates per cell of the network: the placed digit alone, or every digit.
std::vector<MaskaCyfr> KandydaciWpisow(const plansze::TSiec& s, const TPlansza& p);

struct TKrokGracza {
  plansze::TNastepnyKrok::TWynik wynik = plansze::TNastepnyKrok::utknal;
  TPunkt cel{-1, -1};
  int cyfra = 0;
  int najtrudniejszy = 0;
  std::vector<TPunkt> powod;  // cells and clue heads of the runs the chain reads, the target left out
  std::string zdanie;         // the hardest technique in one plain sentence; the digit is not named
};

TKrokGracza NastepnyKrokGracza(const TPlansza& p);

// The short name of a rung for the board tools ("zbiory", ..., "proby").
const char* NazwaStopnia(int stopien);
// The sentence that names the hardest technique of the chain.
std::string ZdanieKroku(const plansze::TSiec& s, const plansze::TNastepnyKrok& k);

}  // namespace sumora
