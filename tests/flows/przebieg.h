#pragma once
// Sequences of steps: drawn from a seed as the model goes, replayed from scratch in
// fresh folders, and shrunk to the fewest steps that still end in the same kind of
// difference.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kroki.h"
#include "pliki.h"

namespace sumora::przeplywy {

struct TWynik {
  std::vector<TKrok> kroki;  // the steps run, the failing one last
  std::optional<TBlad> blad;
};

// The steps in a fresh world, each compared; it stops at the first difference.
TWynik Odtworz(const std::vector<TKrok>& kroki);
// `dlugosc` steps drawn from the seed, each suiting the state the model is in.
TWynik Losowy(std::uint64_t ziarno, int dlugosc);

struct TSkrocenie {
  std::vector<TKrok> kroki;
  std::optional<TBlad> blad;  // the difference the shortest sequence ends in
  int proby = 0;              // sequences replayed
};
// Removes steps while the rest still ends in a difference of that kind, within
// `sekundy` of replaying.
TSkrocenie Skroc(const TWynik& w, double sekundy);

std::string Raport(std::uint64_t ziarno, const TWynik& w, const TSkrocenie& s);

}  // namespace sumora::przeplywy
