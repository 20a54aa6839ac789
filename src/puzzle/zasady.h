#pragma once
// What the player's actions do to the game in progress: digits, pencil marks, the
// undo and redo history, candidates and conflict marks, completion, hints and the
// solution shown on giving up. Messages, questions and the records of the games
// file belong to the window: these operations return what the window needs.

#include <functional>
#include <string>
#include <vector>

#include "plansza.h"
#include "rozwiazywanie.h"
#include "stan_gry.h"

namespace sumora {

inline constexpr int MAKS_HISTORII = 1000;
inline constexpr int GRA_ZAKONCZONA = 3;  // stan_gry of a solved or given-up game

enum TRodzajWpisu { wpis_cyfra = 1, wpis_notatki = 2 };

// A uniform draw from 0 .. n-1.
using TLosowanie = std::function<int(int n)>;

// The game in progress: the board, the state record, the solver's state and the
// active player's two display options.
struct TGra {
  TPlansza& plansza;
  TStanGry& stan;
  TStanRozwiazania& rozwiazanie;
  const bool& pokaz_podpowiedzi;
  const bool& pokaz_konflikty;
};

void DodajDoHistorii(TStanGry& s, int rodzaj, int x, int y, const std::string& stare, const std::string& nowe);
bool CofnijWpis(TGra& g);
bool PowtorzWpis(TGra& g);
void WyczyscHistorie(TStanGry& s);
void Cofnij(TGra& g, int ile = 1);  // undo (ile entries) with the enable flags and one refresh
void Powtorz(TGra& g);  // redo likewise

void OdswiezPodpowiedzi(TGra& g);
void WyczyscKonflikty(TPlansza& p);

// Puts d (0 erases) into the selected play cell. Returns CzyUkonczona when the game
// is still in progress (the window ends the game on 2), otherwise 0.
int WpiszCyfre(TGra& g, int d);
void PrzelaczNotatke(TGra& g, int d);
void WyczyscNotatki(TGra& g);

// 0 open cells left, 1 every cell filled but a rule broken, 2 solved.
int CzyUkonczona(TGra& g);

// After CzyRozwiazywalna: the solver's digit in (x, y), or in a random cell of its
// trail when x or y is -1. Cells where the solver branched are drawn twice as often.
void Podpowiedz(TGra& g, int x, int y, const TLosowanie& losuj);

// Solves the board from empty and shows the solver's completion in place of the
// player's entries; the game is over (the window counts the surrender).
void PokazRozwiazanie(TGra& g);

// Placed digits of play cells that differ from `rozwiazanie` (a solved grid).
std::vector<TPunkt> BledneWpisy(const TPlansza& p, const Siatka<std::int32_t>& rozwiazanie);
// Undo steps back to the latest position of the history in which every placed digit
// agrees with `rozwiazanie`: 0 when the position on the board does, -1 when no
// position within the history's reach does.
int CofnieciaDoPoprawnej(const TPlansza& p, const TStanGry& s, const Siatka<std::int32_t>& rozwiazanie);

// A duration as the player reads it everywhere: 0:50, 2:59, 1:00:00.
std::string TekstCzasu(int sekundy);
// "BRAWO!\r\nPlanszę rozwiązano w czasie 2:59." with the game time.
std::string TekstBrawo(int sekundy);

}  // namespace sumora
