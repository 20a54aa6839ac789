/*
 * Keeps a position's bookkeeping current while single cells change. The play cells are indexed
 * column by column and grouped into strips, the maximal straight lines of play cells. Each strip
 * links to the run of the clue directly before it and to the run whose allowed digits its cells
 * take. Ustaw recomputes only the two strips of the changed cell, their runs, the candidates in
 * those strips and in the strips those runs feed, and the verdicts of the runs touched. Ten bucket
 * bitsets, one per candidate count, answer PierwszeZLiczba and Otwarte without a scan.
 */
#include "silnik.h"

#include <bit>

#include "kombinacje.h"
#include "rozwiazywanie.h"

namespace sumora {

TSilnik::TSilnik(TPlansza& p) : p_(p) { Zbuduj(); }

bool TSilnik::Pusty(const Zbior& z) {
  for (std::uint64_t w : z)
    if (w) return false;
  return true;
}

// Cell numbers follow column-major order, so the lowest set bit is the first such cell: bit 3 of
// word 1 is cell 67.
int TSilnik::PierwszeZLiczba(int n) const {
  const Zbior& z = kubly_[n];
  for (int i = 0; i < SLOWA; ++i)
    if (z[i]) return i * 64 + std::countr_zero(z[i]);
  return -1;
}

void TSilnik::Zbuduj() {
  constexpr int N = ROZMIAR * ROZMIAR;
  pola_.reserve(N);
  pasy_.reserve(N);
  komorki_.reserve(2 * N);
  biegi_.reserve(2 * N);
  for (auto& kol : indeks_) kol.fill(-1);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(p_, x, y)) {
        indeks_[x][y] = static_cast<int>(pola_.size());
        pola_.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), {-1, -1},
                         static_cast<std::int8_t>(p_.robocze[x][y]), -1, 0});
      }

  // Down runs in column order, then across runs in row order.
  Siatka<int> bieg_pion, bieg_poziom;
  for (int kier = 0; kier < 2; ++kier) {
    Siatka<int>& b = kier == 0 ? bieg_pion : bieg_poziom;
    for (int i = 0; i < ROZMIAR; ++i)
      for (int j = 0; j < ROZMIAR; ++j) {
        const int x = kier == 0 ? i : j, y = kier == 0 ? j : i;
        b[x][y] = -1;
        if (!CzyPoleSumy(p_, x, y)) continue;
        // Sums come from the clue codes in robocze; a direction with sum 0 gets no run and stays
        // -1.
        const int suma = kier == 0 ? SumaPion(p_.robocze[x][y]) : SumaPoziom(p_.robocze[x][y]);
        if (suma == 0) continue;
        b[x][y] = static_cast<int>(biegi_.size());
        biegi_.push_back({suma, -1});
      }
  }

  // Strips. A strip's cells take the allowed digits of the last run met before it in
  // the scan of its direction: for a strip under a clue that is the clue's own run.
  for (int kier = 0; kier < 2; ++kier) {
    const Siatka<int>& b = kier == 0 ? bieg_pion : bieg_poziom;
    const int dx = kier == 0 ? 0 : 1, dy = kier == 0 ? 1 : 0;
    int ostatni = -1;
    for (int i = 0; i < ROZMIAR; ++i)
      for (int j = 0; j < ROZMIAR; ++j) {
        const int x = kier == 0 ? i : j, y = kier == 0 ? j : i;
        // ostatni is not reset between columns or rows, so a strip with no clue before it takes
        // the run met last, even one from an earlier line.
        if (b[x][y] >= 0) ostatni = b[x][y];
        if (indeks_[x][y] < 0) continue;
        const int px = x - dx, py = y - dy;
        if (px >= 0 && py >= 0 && indeks_[px][py] >= 0) continue;  // not the strip's first cell
        const int s = static_cast<int>(pasy_.size());
        Pas pas{static_cast<int>(komorki_.size()), 0, -1, ostatni};
        for (int cx = x, cy = y; cx < ROZMIAR && cy < ROZMIAR && indeks_[cx][cy] >= 0; cx += dx, cy += dy) {
          komorki_.push_back(indeks_[cx][cy]);
          pola_[indeks_[cx][cy]].pas[kier] = static_cast<std::int16_t>(s);
          ++pas.dlugosc;
        }
        if (px >= 0 && py >= 0 && b[px][py] >= 0) {
          pas.bieg = b[px][py];
          biegi_[pas.bieg].pas = s;
        }
        if (ostatni >= 0) ++biegi_[ostatni].odbiorcy_ile;
        pasy_.push_back(pas);
      }
  }
  // Prefix sums turn counts into start offsets: counts 2, 0, 3 give offsets 0, 2, 2 and five
  // slots. odbiorcy_ile is then refilled as the slots are used.
  int od = 0;
  for (Bieg& b : biegi_) {
    b.odbiorcy_od = od;
    od += b.odbiorcy_ile;
    b.odbiorcy_ile = 0;
  }
  odbiorcy_.resize(od);
  for (int s = 0; s < static_cast<int>(pasy_.size()); ++s)
    if (Bieg* b = pasy_[s].zrodlo >= 0 ? &biegi_[pasy_[s].zrodlo] : nullptr) odbiorcy_[b->odbiorcy_od + b->odbiorcy_ile++] = s;

  // The order matters. Allowed digits need the strip totals, candidates need the allowed digits,
  // and OcenBieg reads the candidate of a run's single empty cell.
  for (const Komorka& q : pola_) puste_ += q.wart == 0;
  for (int s = 0; s < static_cast<int>(pasy_.size()); ++s) PrzeliczPas(s);
  for (int b = 0; b < static_cast<int>(biegi_.size()); ++b) PrzeliczBieg(b);
  for (int k = 0; k < LiczbaPol(); ++k) OdswiezPole(k);
  for (int b = 0; b < static_cast<int>(biegi_.size()); ++b) OcenBieg(b);
}

void TSilnik::PrzeliczPas(int s) {
  Pas& pas = pasy_[s];
  pas.wpisane = pas.podwojne = 0;
  pas.suma = pas.puste = 0;
  for (int i = pas.od; i < pas.od + pas.dlugosc; ++i) {
    const int d = pola_[komorki_[i]].wart;
    if (d == 0) {
      ++pas.puste;
      continue;
    }
    pas.suma += d;
    if (pas.wpisane & Bit(d)) pas.podwojne |= Bit(d);
    pas.wpisane |= Bit(d);
  }
}

void TSilnik::PrzeliczBieg(int b) {
  Bieg& bieg = biegi_[b];
  bieg.dozwolone = 0;
  if (bieg.pas < 0) return;
  const Pas& pas = pasy_[bieg.pas];
  // One empty cell can take only the missing amount: clue 12 over 4 allows just 8. A missing
  // amount outside 1..9 allows nothing, as does a full strip.
  if (pas.puste == 1) {
    const int brak = bieg.suma - pas.suma;
    if (brak >= 1 && brak <= 9) bieg.dozwolone = Bit(brak);
  } else if (pas.puste >= 2) {
    bieg.dozwolone = DozwoloneCyfry(bieg.suma, pas.dlugosc, pas.wpisane);
  }
}

void TSilnik::OcenBieg(int b) {
  Bieg& bieg = biegi_[b];
  bool zly = true;  // a clue with no cell after it can never be met
  if (bieg.pas >= 0) {
    const Pas& pas = pasy_[bieg.pas];
    if (pas.puste == 0) {
      zly = pas.suma != bieg.suma;
    } else if (pas.puste == 1) {
      const int brak = bieg.suma - pas.suma;
      int puste = -1;
      for (int i = pas.od; puste < 0; ++i)
        if (pola_[komorki_[i]].wart == 0) puste = komorki_[i];
      zly = !(brak >= 1 && brak <= 9 && (pola_[puste].kand & Bit(brak)));
    } else {
      zly = false;
    }
  }
  // zle_biegi_ changes only when a run's verdict flips, so SumyPoprawne needs no scan.
  if (zly != bieg.zly) zle_biegi_ += zly ? 1 : -1;
  bieg.zly = zly;
}

void TSilnik::OdswiezPole(int k) {
  Komorka& q = pola_[k];
  const Pas& a = pasy_[q.pas[0]];
  const Pas& b = pasy_[q.pas[1]];
  const int stary = q.kubel;
  if (q.wart != 0) {
    q.kand = 0;
    q.kubel = -1;
  } else {
    // A strip with no feeding run allows nothing, which puts its empty cells in bucket 0.
    q.kand = static_cast<MaskaCyfr>(DozwolonePasa(q.pas[0]) & DozwolonePasa(q.pas[1]) &
                                    ~(a.wpisane | b.wpisane) & WSZYSTKIE_CYFRY);
    q.kubel = static_cast<std::int8_t>(LiczbaCyfr(q.kand));
  }
  // Only a change of count moves the cell between buckets; cell k is bit k % 64 of word k / 64.
  if (stary == q.kubel) return;
  const std::uint64_t bit = std::uint64_t{1} << (k % 64);
  if (stary >= 0) {
    kubly_[stary][k / 64] &= ~bit;
    --liczba_w_kublach_[stary];
  }
  if (q.kubel >= 0) {
    kubly_[q.kubel][k / 64] |= bit;
    ++liczba_w_kublach_[q.kubel];
  }
}

void TSilnik::Ustaw(int k, int d) {
  Komorka& q = pola_[k];
  if (q.wart == d) return;
  // Filling an empty cell subtracts one, emptying a filled cell adds one, and swapping one digit
  // for another adds nothing.
  puste_ += (d == 0) - (q.wart == 0);
  q.wart = static_cast<std::int8_t>(d);
  p_.robocze[q.x][q.y] = d;
  const int s[2] = {q.pas[0], q.pas[1]};
  int b[2];
  for (int i = 0; i < 2; ++i) {
    PrzeliczPas(s[i]);
    b[i] = pasy_[s[i]].bieg;
    if (b[i] >= 0) PrzeliczBieg(b[i]);
  }
  // Each cell's two runs are re-evaluated too, since a run with one empty cell depends on that
  // cell's candidates.
  auto odswiez = [&](int pas) {
    const Pas& p = pasy_[pas];
    for (int i = p.od; i < p.od + p.dlugosc; ++i) {
      const int c = komorki_[i];
      OdswiezPole(c);
      for (int kier = 0; kier < 2; ++kier)
        if (const int cb = pasy_[pola_[c].pas[kier]].bieg; cb >= 0) OcenBieg(cb);
    }
  };
  odswiez(s[0]);
  odswiez(s[1]);
  // The changed runs also feed strips elsewhere, whose candidates need redoing; the two strips
  // already refreshed are skipped.
  for (int i = 0; i < 2; ++i) {
    if (b[i] < 0) continue;
    const Bieg& bieg = biegi_[b[i]];
    for (int j = bieg.odbiorcy_od; j < bieg.odbiorcy_od + bieg.odbiorcy_ile; ++j)
      if (odbiorcy_[j] != s[0] && odbiorcy_[j] != s[1]) odswiez(odbiorcy_[j]);
  }
  for (int i = 0; i < 2; ++i)
    if (b[i] >= 0) OcenBieg(b[i]);
}

void TSilnik::Eksportuj(TStanRozwiazania& st, bool kandydaci) const {
  TPlansza& p = p_;
  st.bledna = false;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      p.konflikty[x][y] = 0;
      if (kandydaci) p.kandydaci[x][y] = p.dozwolone_pion[x][y] = p.dozwolone_poziom[x][y] = 0;
      if (p.kwadrat[x][y] > 0 && p.stale[x][y] == 0) p.uzyte[x][y] = 0;
    }
  for (const Bieg& bieg : biegi_) {
    if (bieg.pas < 0) {
      st.bledna = true;
      continue;
    }
    const Pas& pas = pasy_[bieg.pas];
    // A strip over the sum, or full and under it, breaks the clue. Only the filled cells before
    // the first empty one are marked: clue 10 over 6, 7 and an empty cell marks 6 and 7.
    if (pas.suma > bieg.suma || (pas.puste == 0 && pas.suma < bieg.suma)) {
      st.bledna = true;
      for (int i = pas.od; i < pas.od + pas.dlugosc && pola_[komorki_[i]].wart != 0; ++i)
        p.konflikty[pola_[komorki_[i]].x][pola_[komorki_[i]].y] = 1;
    }
  }
  for (const Komorka& q : pola_) {
    const Pas& a = pasy_[q.pas[0]];
    const Pas& b = pasy_[q.pas[1]];
    if (q.wart != 0) {
      if ((a.podwojne | b.podwojne) & Bit(q.wart)) {
        p.konflikty[q.x][q.y] = 1;
        st.bledna = true;
      }
      continue;
    }
    p.uzyte[q.x][q.y] = a.wpisane | b.wpisane;
    if (!kandydaci) continue;
    p.kandydaci[q.x][q.y] = q.kand;
    p.dozwolone_pion[q.x][q.y] = DozwolonePasa(q.pas[0]);
    p.dozwolone_poziom[q.x][q.y] = DozwolonePasa(q.pas[1]);
  }
}

}  // namespace sumora
