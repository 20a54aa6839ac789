#pragma once
// Pointer and keyboard dispatch of the main window: which rectangle, key or
// character triggers which operation. Handlers never paint.

#include "sesja.h"

namespace sumora {

enum TPrzycisk : int { mysz_lewy = 0, mysz_prawy = 1, mysz_srodkowy = 2 };

void DXDrawMouseUp(TSesja& s, int przycisk, int x, int y);
void DXDrawMouseDown(TSesja& s, int przycisk, int x, int y);
void DXDrawMouseMove(TSesja& s, int x, int y, unsigned short shift);
void DXDrawDblClick(TSesja& s);
void FormKeyDown(TSesja& s, int klawisz, bool ctrl, bool alt, bool shift = false);
void FormKeyUp(TSesja& s, int klawisz, bool ctrl);
void FormKeyPress(TSesja& s, char32_t znak);
// The window lost the keyboard (a dialog took it): held keys count as released.
void UtrataFokusu(TSesja& s);

// The news icon's area on the top bar, following the icon that is drawn.
struct TZakres {
  int od = 0, doo = 0;
};
TZakres ObszarWiadomosci(const TSesja& s);
// Family 1..10 of a point of the board-choice screen, 0 none.
int RodzinaPodKursorem(int x, int y);
// List row 0..14 under a point, -1 none (rows beyond the last board count as none).
int WierszPodKursorem(const TSesja& s, int x, int y);

}  // namespace sumora
