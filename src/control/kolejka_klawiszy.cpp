/*
 * Queues presses with their Ctrl state and remembers each held key in wcisniete_. A release is
 * queued only for a remembered key and carries its press's Ctrl. Pobierz hands events out oldest
 * first.
 */
#include "kolejka_klawiszy.h"

namespace sumora {

void TKolejkaKlawiszy::Wcisniety(int klawisz, bool ctrl, bool alt, char32_t znak, bool shift) {
  ctrl = ctrl || klawisz == kl_ctrl;
  wcisniete_[klawisz] = ctrl;
  kolejka_.push_back({true, klawisz, ctrl, alt, znak, ctrl, shift});
}

void TKolejkaKlawiszy::Puszczony(int klawisz, bool ctrl_teraz) {
  const auto w = wcisniete_.find(klawisz);
  if (w == wcisniete_.end()) return;
  const bool ctrl = w->second;
  wcisniete_.erase(w);
  kolejka_.push_back({false, klawisz, ctrl, false, 0, klawisz == kl_ctrl ? false : ctrl_teraz});
}

std::optional<TZdarzenieKlawisza> TKolejkaKlawiszy::Pobierz() {
  if (kolejka_.empty()) return std::nullopt;
  TZdarzenieKlawisza z = kolejka_.front();
  kolejka_.pop_front();
  return z;
}

}  // namespace sumora
