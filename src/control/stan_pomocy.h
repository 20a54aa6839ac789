#pragma once
// What the player's helpers keep for the game on screen: the board's unique
// solution, the next step shown, the digits marked wrong and the helps used.

#include <cstdint>
#include <string>
#include <vector>

#include "plansza.h"

namespace sumora {

struct TStanPomocy {
  // The solution, found on the first use of a helper in this game.
  bool rozwiazanie_znane = false;
  bool jedno_rozwiazanie = false;
  Siatka<std::int32_t> rozwiazanie{};

  // The next step shown: valid while the digits on the board are those it was found for.
  bool krok_pokazany = false;
  Siatka<std::int32_t> pozycja_kroku{};
  TPunkt cel;
  int cyfra = 0;
  std::vector<TPunkt> powod;

  // Cells marked wrong by the mistake check, with the digit marked.
  struct TBlad {
    TPunkt pole;
    int cyfra = 0;
  };
  std::vector<TBlad> bledy;

  int uzyte = 0;  // helps used in the game in progress
};

}  // namespace sumora
