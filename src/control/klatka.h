#pragma once
// What one frame does besides painting: the game clock, the latched keys, the
// pause cover, the digit picker's place and the numbers the clock shows.

#include <cstdint>
#include <string>

#include "sesja.h"

namespace sumora {

// Counts whole seconds of elapsed time while a game is neither paused nor over and
// no modal window is up; the fraction carries over to the next second.
void KrokZegara(TSesja& s);
// A modal window opens (jest) or the last one closes: the time up to now is booked
// as it ran, the time under the window is not.
void OknoModalne(TSesja& s, bool jest);
// Play screen: menu marks, cursor keys and the latched digit (Ctrl: pencil mark).
void KlawiszeGry(TSesja& s);
// Board-choice screen: arrow and paging keys.
void KlawiszeWyboru(TSesja& s);
// Cover position from the pause, and the digit picker kept on screen.
void UstawZaslone(TSesja& s);
void UstawWyborCyfry(TSesja& s);
// The latched keys of the screen shown act, then the one-frame latches are cleared.
void KrokKlawiszy(TSesja& s);
// Every key waiting in the queue, one by one in the order typed: its handler, then
// the latches it set act.
void ObsluzKlawisze(TSesja& s);
// The frame's work in its order, without the painting; then the one-frame latches
// are cleared. Without input (a window opened by the frame is up) the clock, the
// cover and the picker move on and no key acts. The game's recovery copy is kept;
// the choice screen's preview follows the selected board.
void KrokKlatki(TSesja& s, bool wejscie = true);
bool ZaslonaPokazana(const TStanGry& st);
// The game is paused: from the moment P is handled no move and no helper acts, whether
// or not the cover has come down yet (the frame moves it later).
inline bool Wstrzymana(const TStanGry& st) { return st.pauza; }

// How long the frame says "Zapisano" after a save, in seconds.
inline constexpr double CZAS_NAPISU_ZAPISANO = 2.0;
// The play screen says "Zapisano": a save succeeded less than two seconds ago.
bool NapisZapisano(const TSesja& s);
// What is played, for the line over the board: "1. STANDARD · łatwy · plansza 37", or
// an own board's description; "" off the play screen.
std::string TytulGry(const TSesja& s);

struct TWyswietlaczZegara {
  int tryb = 0;        // the player's wyswietl_czas, 0..2
  int prawa = 0;       // right pair: seconds, or minutes of the time of day
  int lewa = 0;        // left pair: minutes, or hours of the time of day
  int godziny = 0;     // the small hour number (0: not shown)
  bool dwukropek = false;
  bool operator==(const TWyswietlaczZegara&) const = default;
};
TWyswietlaczZegara ZegarGry(const TSesja& s);

// Text colour (0xRRGGBB) of a row of the board list.
std::uint32_t UstawKolorGry(const TWierszListy& w);

}  // namespace sumora
