#pragma once
// The painters of every collection of a skin and of the dialog picture store.

#include <vector>

#include "kolekcja_obrazow.h"

namespace sumora::art {

struct TPrzesuniecia {
  int bok, poziom_dx, poziom_dy, pion_dx, pion_dy;
};
// Cell side and clue-number offsets of a digits size class (12, 16, 21).
TPrzesuniecia PrzesunieciaKlasy(int klasa);

TKolekcjaObrazow MalujCyferki(int skorka, int klasa);
TKolekcjaObrazow MalujDoGry(int skorka);
TKolekcjaObrazow MalujMenu(int skorka);
TKolekcjaObrazow MalujWyborGry(int skorka);
TKolekcjaObrazow MalujKreator(int skorka);
// Named pictures of the dialogs, splash windows and other windows, all skins.
TKolekcjaObrazow MalujRysunki();
// The game's icon, bok x bok pixels, transparent around its rounded seal.
QImage MalujIkone(int bok);
inline constexpr const char* PLIK_IKONY = "sumora.png";

// A contact sheet: every item with its index and name, in pages of a
// reviewable height.
std::vector<QImage> Arkusz(const TKolekcjaObrazow& k, const QString& tytul);

}  // namespace sumora::art
