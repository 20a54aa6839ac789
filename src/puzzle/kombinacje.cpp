#include "kombinacje.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sumora {

namespace {

struct Tabela {
  std::array<std::array<std::vector<MaskaCyfr>, 10>, 46> maski;
  std::array<std::array<std::vector<std::string>, 10>, 46> teksty;

  Tabela() {
    // Masks in ascending order of their digit strings: enumerate subsets, sort by text.
    std::vector<std::pair<std::string, MaskaCyfr>> wszystkie;
    for (unsigned m = 1; m < 512; ++m) {
      const MaskaCyfr maska = static_cast<MaskaCyfr>(m << 1);
      wszystkie.emplace_back(TekstCyfr(maska), maska);
    }
    std::sort(wszystkie.begin(), wszystkie.end());
    for (const auto& [tekst, maska] : wszystkie) {
      int s = 0;
      for (char c : tekst) s += c - '0';
      const int n = static_cast<int>(tekst.size());
      if (n < 2 || s < 3) continue;
      maski[s][n].push_back(maska);
      teksty[s][n].push_back(tekst);
    }
  }
};

const Tabela& T() {
  static const Tabela t;
  return t;
}

bool WZakresie(int s, int n) { return s >= 3 && s <= 45 && n >= 2 && n <= 9; }

}  // namespace

const std::string& TabelaKombinacji(int s, int n, int m) {
  static const std::string pusty;
  if (!WZakresie(s, n) || m < 1) return pusty;
  const auto& g = T().teksty[s][n];
  return m <= static_cast<int>(g.size()) ? g[m - 1] : pusty;
}

int LiczbaKombinacji(int s, int n) {
  return WZakresie(s, n) ? static_cast<int>(T().maski[s][n].size()) : 0;
}

std::span<const MaskaCyfr> MaskiKombinacji(int s, int n) {
  if (!WZakresie(s, n)) return {};
  return T().maski[s][n];
}

MaskaCyfr DozwoloneCyfry(int s, int n, MaskaCyfr wpisane) {
  MaskaCyfr wynik = 0;
  for (MaskaCyfr m : MaskiKombinacji(s, n))
    if ((wpisane & ~m) == 0) wynik |= m;
  return static_cast<MaskaCyfr>(wynik & ~wpisane);
}

}  // namespace sumora
