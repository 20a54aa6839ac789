#pragma once
// Pointer and keyboard dispatch of the main window: which rectangle, key or
// character triggers which operation. Handlers never paint.

#include "sesja.h"

namespace sumora {

enum TPrzycisk : int { mysz_lewy = 0, mysz_prawy = 1, mysz_srodkowy = 2 };

// Keys: letters 'A'..'Z' and the main keyboard's digits '0'..'9' by their
// upper-case character, the numeric pad's digits as kl_num0 + d, the others below.
enum TKlawisz : int {
  kl_inny = 0,
  kl_prawo = 0x1000, kl_lewo, kl_gora, kl_dol,
  kl_pgdn, kl_pgup, kl_home, kl_end,
  kl_ctrl, kl_esc, kl_delete, kl_backspace, kl_spacja, kl_insert, kl_enter,
  kl_f1, kl_f2, kl_f3, kl_f4, kl_f5, kl_f6, kl_f7, kl_f8, kl_f9, kl_f10,
  kl_num0,  // .. kl_num0 + 9
};
// The digit of a main-keyboard or numeric-pad digit key, -1 for other keys.
constexpr int CyfraKlawisza(int kl) {
  if (kl >= '0' && kl <= '9') return kl - '0';
  if (kl >= kl_num0 && kl <= kl_num0 + 9) return kl - kl_num0;
  return -1;
}

void DXDrawMouseUp(TSesja& s, int przycisk, int x, int y);
void DXDrawMouseDown(TSesja& s, int przycisk, int x, int y);
void DXDrawMouseMove(TSesja& s, int x, int y, unsigned short shift);
void DXDrawDblClick(TSesja& s);
void FormKeyDown(TSesja& s, int klawisz, bool ctrl, bool alt);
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
