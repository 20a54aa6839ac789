#pragma once
// The rule check, the candidates and the game's own solver: a depth-first search
// with forced values that keeps its whole trail in `stos_prob`.

#include <optional>
#include <string>
#include <vector>

#include "plansza.h"
#include "stos.h"

namespace sumora {

enum class TStatusRozwiazania { brak, blad, jedyny };
const char* TekstStatusu(TStatusRozwiazania s);  // "", "error", "unique"

// Main-loop iterations after which the search hands the position to the exact
// solver, whose answer is always right; the game never hangs on a hard board.
inline constexpr int LIMIT_PRACY = 3000;
// Tries of the exact solver after which a position counts as not solvable: only
// boards far looser than any a person could solve come near it (a fraction of a second).
inline constexpr long long LIMIT_GALEZI_DOKLADNEGO = 100'000;

struct TStanRozwiazania {
  std::vector<TWpisStosu> stos_prob;
  TStatusRozwiazania status_rozwiazania = TStatusRozwiazania::brak;
  bool przerwano = false;  // no completion: not solvable
  bool bledna = false;     // the last rule check found a broken rule
  int liczba_poczatkowa = 0;
  int liczba_otwartych = 0;
  std::optional<TWpisStosu> ostatni_zdjety;
  int wniosek_cyfra = 0, wniosek_x = 0, wniosek_y = 0;
  MaskaCyfr proba_kandydaci = 0;
  int proba_x = 0, proba_y = 0;
  int iteracje = 0;             // main-loop iterations of the last solve
  bool rozstrzygnal_dokladny = false;  // the exact solver decided the last solve
};

// konflikty, uzyte and bledna from robocze.
void SprawdzKonflikty(TPlansza& p, TStanRozwiazania& st);
// SprawdzKonflikty, then kandydaci and dozwolone, the run-sum test, status and
// liczba_otwartych (with stop_na_bledzie an error leaves liczba_otwartych as it was).
void PrzeliczKandydatow(TPlansza& p, TStanRozwiazania& st, bool stop_na_bledzie);
// The run-sum test on robocze and the candidates last computed.
bool SprawdzSumy(const TPlansza& p);
void PrzygotujRozwiazywanie(TPlansza& p, TStanRozwiazania& st);
void Rozwiazuj(TPlansza& p, TStanRozwiazania& st, int limit_pracy = LIMIT_PRACY);
// Can the player's position be completed? Afterwards przerwano = not solvable;
// otherwise robocze holds a completion and stos_prob the trail that led to it.
void CzyRozwiazywalna(TPlansza& p, TStanRozwiazania& st, int limit_pracy = LIMIT_PRACY);

// The digits of an empty cell's runs in the order the rule check meets them
// (up, down, left, right), duplicates kept; "" for a filled cell.
std::string TekstUzytych(const TPlansza& p, int x, int y);

}  // namespace sumora
