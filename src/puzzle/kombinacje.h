#pragma once
// All sets of distinct digits by clue sum (3..45) and run length (2..9).

#include <span>
#include <string>

#include "plansza.h"

namespace sumora {

inline constexpr int MAKS_KOMBINACJI = 12;

// Set m (1..12) of sum s and length n as ascending digits ("123"); "" past the group's end.
const std::string& TabelaKombinacji(int s, int n, int m);
// Number of sets of sum s and length n; 0 outside s 3..45 and n 2..9.
int LiczbaKombinacji(int s, int n);
// The same sets as digit masks, in table order.
std::span<const MaskaCyfr> MaskiKombinacji(int s, int n);

// Digits a run of length n and clue s still allows when the digits `wpisane` are
// placed in it: every set holding all of them contributes its other digits.
MaskaCyfr DozwoloneCyfry(int s, int n, MaskaCyfr wpisane);

}  // namespace sumora
