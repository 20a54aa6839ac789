#pragma once
// Board codes: one line that carries a board from one player to another.
//
//   "SUM1-" + base64url without padding of (payload + CRC-32 of the payload, big-endian)
//   payload: version (1), width, height (1..21 each), then a bit stream, most
//   significant bit first: 2 bits per cell, column by column (0 outside, 1 play cell,
//   2 clue cell with sums, 3 blocked cell), then for every clue cell in that order
//   its across and then its down sum, each only where play cells follow it: the sum
//   less the least sum of a run that long, in as few bits as the run's sums need.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plansza.h"

namespace sumora {

inline constexpr const char* PRZEDROSTEK_KODU = "SUM1-";
inline constexpr int WERSJA_KODU = 1;

std::uint32_t Crc32(const std::uint8_t* dane, std::size_t ile);
std::string Base64Url(const std::vector<std::uint8_t>& dane);
// Nothing when a character lies outside the alphabet; bits short of a byte at the end are dropped.
std::optional<std::vector<std::uint8_t>> ZBase64Url(std::string_view tekst);

// The least and the greatest sum of a run of n distinct digits (n 1..9).
int NajmniejszaSuma(int n);
int NajwiekszaSuma(int n);

struct TWynikKodu {
  std::string kod;
  std::string blad;  // why the board has no code; then kod is empty
};
// The code of the board in wartosci, stale and kwadrat (trial digits are left out).
// A clue that heads no play cells goes as a blocked cell. A board whose runs lack
// their sums, run over nine cells or carry a sum no digits make has no code.
TWynikKodu KodPlanszy(const TPlansza& p);

// The code of a payload as it stands (what KodPlanszy does after building it).
std::string ZlozKod(const std::vector<std::uint8_t>& ladunek);

struct TOdczytKodu {
  bool ok = false;
  std::string blad;  // a Polish sentence for the player
  int szer = 0, wys = 0;
  TPlansza plansza;  // as a board file gives it: wartosci, stale, kwadrat
};
// Reads a code as it is pasted: text before "SUM1-", blanks and line breaks inside
// the code, ">" quote marks at line starts and text after the code's last character
// are ignored. Nothing is guessed: a damaged, shortened or foreign code is refused
// with the reason.
TOdczytKodu CzytajKod(std::string_view kod);

}  // namespace sumora
