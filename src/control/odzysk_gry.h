#pragma once
// The recovery copy of the game in progress: written a few seconds after each change
// and when the session ends, removed when the player ends the game himself, offered
// at the next start. A crash or a kill leaves it as it was last written.

#include "sesja.h"

namespace sumora {

inline constexpr double ODSTEP_ODZYSKU = 3;          // seconds between writes of moves
inline constexpr double ODSTEP_ODZYSKU_ZEGARA = 30;  // and of the clock alone
extern const char* const PYTANIE_ODZYSK;
// The question that offers the copy, naming its board: "…\r\nSTANDARD, łatwy, plansza
// 101, 4:31 gry".
std::string PytanieOdzysku(const TOdzysk& o);

// The game on screen as its copy keeps it.
TOdzysk ObrazGry(const TSesja& s);
// Writes the copy of the game on screen now.
void ZapiszOdzyskGry(TSesja& s);
// Each frame: writes the copy when the board changed (or the clock alone, less often)
// and the last write is old enough; removes it once the game is solved or given up.
void PilnujOdzysku(TSesja& s);
// The player ended the game (or a game was opened or saved): the copy goes, and
// changes count from the game as it stands.
void UsunOdzysk(TSesja& s);
// Once per player and run, on the board-choice screen: offers the player's copy;
// yes opens it as a saved game opens, no removes it.
void ZaproponujOdzysk(TSesja& s);
// The system or the desktop session ends the program: as the close box does, without
// asking: the copy of the game in progress, its clock, the player. Nothing is asked
// or written after it.
void ZakonczBezPytania(TSesja& s);

}  // namespace sumora
