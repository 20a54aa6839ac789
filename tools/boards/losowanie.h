#pragma once
// A small pseudo-random generator with the same sequence on every platform, so
// that a seed always gives the same boards.

#include <cstdint>

namespace sumora::plansze {

class TLosowe {
 public:
  explicit TLosowe(std::uint64_t ziarno) : stan_(ziarno) {}
  std::uint64_t Nastepna() {
    std::uint64_t z = (stan_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 (n > 0)
  int Zakres(int n) { return static_cast<int>((Nastepna() >> 11) % static_cast<std::uint64_t>(n)); }
  // true with probability procent / 100
  bool Szansa(int procent) { return Zakres(100) < procent; }

 private:
  std::uint64_t stan_;
};

// Seed of one board from the seed of the file and the board's place in it.
inline std::uint64_t ZiarnoPlanszy(std::uint64_t ziarno, int rodzaj, int poziom, int nr) {
  TLosowe l(ziarno * 1000003ull + static_cast<std::uint64_t>(rodzaj) * 7919ull +
            static_cast<std::uint64_t>(poziom) * 104729ull + static_cast<std::uint64_t>(nr) * 15485863ull);
  return l.Nastepna();
}

}  // namespace sumora::plansze
