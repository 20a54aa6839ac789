#pragma once
// Board row texts: one column of 21 fields separated by ".", as the XML files carry them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plansza.h"

namespace sumora {

using TPolaWiersza = std::array<std::string_view, ROZMIAR>;
using TWiersze = std::array<std::string, ROZMIAR>;  // row texts X_0 .. X_20

// Fields 0..19 end at the next "."; once no "." is left the further fields up to
// 19 are empty and field 20 takes the rest (extra separators included).
TPolaWiersza RozbijWiersz(std::string_view tekst);

// A number field: empty = 0, otherwise an optional "-" and decimal digits that fit 32 bits.
std::optional<std::int32_t> CzytajPoleLiczby(std::string_view pole);

std::string ZapiszWierszLiczb(const std::array<std::int32_t, ROZMIAR>& kolumna);
// The same text appended to `w`.
void DopiszWierszLiczb(std::string& w, const std::array<std::int32_t, ROZMIAR>& kolumna);
std::string ZapiszWierszNotatek(const std::array<std::string, ROZMIAR>& kolumna);

// Why a board or a saved game could not be read: which element, row and field.
struct TBladOdczytu {
  std::string element;  // "PLANSZA", "KWADRAT" or "NOTATKI"
  int wiersz = -1;      // x of the row element X_<x>
  int pole = -1;        // y of the field
  std::string powod;
  std::string Opis() const;
};

// Decodes a board of the library into `p` (after WyczyscPlansze). Clue codes must
// hold sums of 0..45. Nothing of `p` changes when an error is returned.
std::optional<TBladOdczytu> WczytajWierszePlanszy(TPlansza& p, const TWiersze& plansza,
                                                   const TWiersze& kwadrat);

// Lays a saved game over the loaded board: play cells take digits 0..9 (clue cells
// keep the board's value), every cell takes its notes ("1".."9", each at most once).
// Nothing of `p` changes when an error is returned.
std::optional<TBladOdczytu> WczytajWierszeZapisu(TPlansza& p, const TWiersze& plansza,
                                                  const TWiersze& notatki);

bool CzyPoprawneNotatki(std::string_view notatki);

}  // namespace sumora
