#pragma once
// XPath selection texts of the data store. Only integers formatted here enter them.

#include <optional>
#include <string>

namespace sumora {

struct TWarunkiLosowania {
  bool los_proby = false;     // skip boards the player has opened
  bool los_sukcesy = false;   // ... solved
  bool los_poddania = false;  // ... given up
  bool los_zapisy = false;    // ... saved
};

// "//SUDOKU[(DANE/TRUDNOSC=k)or...]" for the set levels; empty when none is set.
std::string TekstPoziomu(bool latwy, bool sredni, bool trudny);

// The boards of the levels that the player may draw; with `wyklucz` the board of
// that number is left out.
std::string TekstLosowania(int gracz, const TWarunkiLosowania& w, bool latwy, bool sredni,
                           bool trudny, std::optional<int> wyklucz = std::nullopt);

// The boards on which the player has a saved game.
std::string TekstZapisanychGier(int gracz);

// The games-file records that carry a player number.
inline constexpr const char* TEKST_NUMEROW_GRACZY = "//GRACZ[not(NR_GRACZA=0)]";

}  // namespace sumora
