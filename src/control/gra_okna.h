#pragma once
// The window's operations on the game in progress: the end of a game, the
// solvability check, both hints, giving up and the two display switches.

#include "sesja.h"

namespace sumora {

// Ends the game with "BRAWO!" when nr is 2 and counts the success.
void GraZakonczona(TSesja& s, int nr);
// A digit (0 erases) into the selected cell, then the end of game when solved.
void WpiszCyfreOkna(TSesja& s, int d);
void CzySudokuJestDoRozwiazania(TSesja& s);
void PokazWLosowymPolu(TSesja& s);
void PokazWZaznaczonymPolu(TSesja& s);
void PoddajeSie(TSesja& s);
void PrzelaczPodpowiedzi(TSesja& s);
void PrzelaczKonflikty(TSesja& s);
void CofnijOkna(TSesja& s, int ile = 1);
void PowtorzOkna(TSesja& s);

// One help more, in the game in progress and in the board's record.
void PoliczPomoc(TSesja& s);

// The game time split by the clock: sekundy_sesji + czas_bazowy into zegar_*.
void PodzielCzasGry(TStanGry& st);

}  // namespace sumora
