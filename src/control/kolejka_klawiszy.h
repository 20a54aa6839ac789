#pragma once
// Keys of the main window in the order they were typed: the frame takes them one by
// one, so none is lost or merged with another, however fast they come.

#include <deque>
#include <map>
#include <optional>

namespace sumora {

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

struct TZdarzenieKlawisza {
  bool wcisniety = true;  // a press; otherwise a release
  int klawisz = 0;        // TKlawisz
  bool ctrl = false;      // Ctrl with the press (a release carries its press's)
  bool alt = false;
  char32_t znak = 0;      // the character a press typed, 0 none
  bool ctrl_teraz = false;  // Ctrl held once the event has happened
  bool shift = false;       // Shift with the press
};

class TKolejkaKlawiszy {
 public:
  // A press of this window (auto-repeat presses too).
  void Wcisniety(int klawisz, bool ctrl, bool alt, char32_t znak, bool shift = false);
  // A release counts only when its press came to this window; it carries the Ctrl
  // state of that press. ctrl_teraz: Ctrl still held.
  void Puszczony(int klawisz, bool ctrl_teraz);
  // The window lost the keyboard: releases of keys pressed so far belong elsewhere.
  void Zapomnij() { wcisniete_.clear(); }
  // Drops what waits (the window is closing).
  void Wyczysc() { kolejka_.clear(); }
  bool Pusta() const { return kolejka_.empty(); }
  std::optional<TZdarzenieKlawisza> Pobierz();

 private:
  std::deque<TZdarzenieKlawisza> kolejka_;
  std::map<int, bool> wcisniete_;  // key held in this window -> Ctrl with its press
};

}  // namespace sumora
