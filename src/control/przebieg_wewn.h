#pragma once
// What the parts of the game flow share among themselves and show no one else.

#include <cstdint>
#include <vector>

#include "sesja.h"

namespace sumora {

// The remembered list place of the player's family and level.
int& PamietanaPozycja(TSesja& s);
// One message per family and player: the games file and the boards whose records
// hold bad values (read as 0).
void ZglosUszkodzoneRekordy(TSesja& s, int rodz, const std::vector<std::int32_t>& plansze);
// Menus, the digit picker and the pause cover put away.
void ZaslonaIMenu(TSesja& s);
// The choice screen at that family and level, on the board of that number (on the
// remembered one when the level has none). False when the family cannot be loaded.
bool UstawNaPlanszy(TSesja& s, int rodz, int trudnosc, int nr_planszy, bool* znaleziona = nullptr);

}  // namespace sumora
