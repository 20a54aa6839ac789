#pragma once
// The recovery copy of a game in progress: "Gra/odzysk<NR_GRACZA>.xml" in the user
// folder, one per player. It holds the board (family, number, level), the entries and notes as a saved game keeps
// them, the clock and the helps used; no history.

#include <cstdint>
#include <filesystem>

#include "status.h"
#include "wiersz.h"

namespace sumora {

struct TOdzysk {
  std::int32_t nr_gracza = 0;
  std::int32_t rodzaj = 0;      // family 1..10, 11 for an own board, 12 for one the players made
  std::int32_t nr_planszy = 0;  // NR_PLANSZY of the board
  std::int32_t trudnosc = 0;    // its level 0..2
  bool zapisana = false;        // the game had a save: leaving books CZAS_OST_ZAPIS too
  std::int32_t czas = 0;        // the clock's seconds
  std::int32_t nierozliczone = 0;  // of them, not yet booked into the record's CZAS
  TWiersze plansza;             // entries, as PLANSZA of a saved game
  TWiersze notatki;             // notes, as NOTATKI
  std::int32_t pomoce = 0;      // helps used in the game so far
  bool operator==(const TOdzysk&) const = default;
};

std::filesystem::path PlikOdzysku(const std::filesystem::path& folder_uzytkownika, int nr_gracza);
// Written atomically; the "Gra" folder is created when missing.
TStatus ZapiszOdzysk(const std::filesystem::path& plik, const TOdzysk& o);
// brak_pliku when there is none; uszkodzony_plik or bledne_dane when it cannot be taken.
TStatus CzytajOdzysk(const std::filesystem::path& plik, TOdzysk& o);

}  // namespace sumora
