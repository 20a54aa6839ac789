#pragma once
// Quick reading of a board file laid out as TekstPlikuPlansz writes it: no document,
// the file read in chunks, rows decoded straight into the board.

#include <cstdio>
#include <filesystem>
#include <functional>

#include "plik_plansz.h"

namespace sumora::plansze {

// Passes every board of the file to `f` in file order (wartosci, stale and kwadrat set
// as TPlikPlansz::Wczytaj sets them; the other arrays are left alone). False, possibly
// after some boards, when the file is missing or holds anything else than that layout
// with blanks between elements: a comment, an attribute, other elements or another
// order, an entity, a field that is not a good number, a board over 32 kB. The general
// reader then gives the same boards or says what is wrong.
bool CzytajPlanszeSzybko(const std::filesystem::path& plik, const std::function<void(TPlanszaPliku&)>& f);
// The same from an open stream, read from where it stands.
bool CzytajPlanszeSzybko(std::FILE* plik, const std::function<void(TPlanszaPliku&)>& f);

}  // namespace sumora::plansze
