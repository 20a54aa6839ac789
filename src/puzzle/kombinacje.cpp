/*
 * Tabulates every set of two or more distinct digits by sum and size once, on first use, and
 * answers the combination queries from that table. Tabela holds each group twice, as digit masks
 * and as digit strings, in the same order. TabelaKombinacji, LiczbaKombinacji and MaskiKombinacji
 * index it after a range check. DozwoloneCyfry, OdcinekPola and KombinacjeOdcinka combine the
 * masks with the digits placed on a board.
 */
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
      // Shifted left by one, so bits 1..9 rather than 0..8 carry digits; the loop covers all 511
      // non-empty subsets.
      const MaskaCyfr maska = static_cast<MaskaCyfr>(m << 1);
      wszystkie.emplace_back(TekstCyfr(maska), maska);
    }
    // Sorting the strings orders sets as text, e.g. "12" before "123" before "13".
    std::sort(wszystkie.begin(), wszystkie.end());
    for (const auto& [tekst, maska] : wszystkie) {
      int s = 0;
      for (char c : tekst) s += c - '0';
      const int n = static_cast<int>(tekst.size());
      // Single digits are left out; [s][n] stays inside 46 x 10 because s is at most 45 and n at
      // most 9.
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
  // m counts from 1; out of range gives the shared empty string.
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

TOdcinek OdcinekPola(const TPlansza& p, int x, int y, bool poziomo) {
  TOdcinek o;
  if (x < 0 || y < 0 || x >= ROZMIAR || y >= ROZMIAR || !CzyPoleGry(p, x, y)) return o;
  const int dx = poziomo ? 1 : 0, dy = poziomo ? 0 : 1;
  auto w = [](int v) { return v >= 0 && v < ROZMIAR; };
  while (w(x - dx) && w(y - dy) && CzyPoleGry(p, x - dx, y - dy)) x -= dx, y -= dy;
  if (w(x - dx) && w(y - dy) && CzyPoleSumy(p, x - dx, y - dy)) {
    o.suma_pole = {x - dx, y - dy};
    const int kod = p.wartosci[x - dx][y - dy];
    o.suma = poziomo ? SumaPoziom(kod) : SumaPion(kod);
  }
  for (; w(x) && w(y) && CzyPoleGry(p, x, y); x += dx, y += dy) {
    o.pola.push_back({x, y});
    if (const int d = p.wartosci[x][y]; d >= 1 && d <= 9) o.wpisane |= Bit(d);
  }
  return o;
}

TKombinacjeOdcinka KombinacjeOdcinka(const TOdcinek& o) {
  TKombinacjeOdcinka k;
  k.suma = o.suma;
  k.dlugosc = static_cast<int>(o.pola.size());
  MaskaCyfr wszystkie = WSZYSTKIE_CYFRY, ktorekolwiek = 0;
  bool jest = false;
  for (MaskaCyfr m : MaskiKombinacji(k.suma, k.dlugosc)) {
    // Struck when a placed digit is missing from the set; struck sets stay in the lists, marked.
    const bool skreslony = (o.wpisane & ~m) != 0;
    k.zestawy.push_back(m);
    k.skreslone.push_back(skreslony);
    if (skreslony) continue;
    jest = true;
    wszystkie &= m;
    ktorekolwiek |= m;
  }
  // With no surviving set, the intersection would still be every digit, so it is zeroed instead.
  k.we_wszystkich = jest ? wszystkie : 0;
  k.w_zadnym = static_cast<MaskaCyfr>(WSZYSTKIE_CYFRY & ~ktorekolwiek);
  return k;
}

}  // namespace sumora
