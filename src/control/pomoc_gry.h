#pragma once
// The player's helpers on the play screen: the next step with its reason, the
// mistake check and the way back to the last correct position. Offered for boards
// with exactly one solution; each first use of a step, each check and each step
// back counts one help in the board's record and in the game.

#include "sesja.h"

namespace sumora {

extern const char* const TEKST_TYLKO_PROBY;
extern const char* const PYTANIE_BLEDY;

// W and F8: the first use shows the step, the second on the same step places its digit.
void NastepnyKrokOkna(TSesja& s);
// F9: marks every placed digit that differs from the solution.
void SprawdzBledy(TSesja& s);
// Shift+F9: undoes back to the latest position whose digits are all right and says
// how many moves went and that Ctrl+Y brings them back.
void WrocDoPoprawnej(TSesja& s);
// "1 ruch", "3 ruchy", "5 ruchów", "22 ruchy", "12 ruchów".
std::string IleRuchow(int n);
// Each frame: a shown step and mistake marks last only while their cells stay as they were.
void OdswiezPomoc(TSesja& s);

// Whether a cell is marked wrong, the target of the shown step, or part of its reason.
bool CzyBlad(const TSesja& s, int x, int y);
bool CzyCelKroku(const TSesja& s, int x, int y);
bool CzyPowodKroku(const TSesja& s, int x, int y);

}  // namespace sumora
