/*
 * Recomputes solver state for a board using plain strings: conflict marks, the digits each run
 * allows, per-cell candidates, a sum check, and a backtracking search whose trail is a vector of
 * text entries. Everything reads p.robocze. CzyRozwiazywalna copies the player's digits into it,
 * and PrzeliczKandydatow runs SprawdzKonflikty, then a down pass and an across pass. The search
 * deduces forced cells, picks a try cell, and on failure backs up to the last marker. Members such
 * as kandydaci, uzyte, cyfry_dozwolone and proba_* carry state between these calls, so their order
 * matters.
 */
#include "wyrocznia.h"

#include <cstdio>

#include "kombinacje.h"

namespace sumora::test {

namespace {
// A play cell lies on the board with kwadrat positive and stale 0; Suma treats kwadrat positive
// with stale nonzero as a clue cell.
bool Gra(const TPlansza& p, int x, int y) {
  return x >= 0 && y >= 0 && x < ROZMIAR && y < ROZMIAR && p.kwadrat[x][y] > 0 && p.stale[x][y] == 0;
}
bool Suma(const TPlansza& p, int x, int y) { return p.kwadrat[x][y] > 0 && p.stale[x][y] != 0; }
// Pushed before each try; the entries above it, up to the next marker, belong to that try.
const std::string ZNACZNIK = "---try---";
}  // namespace

// Walks the cells after a clue, rightwards unless pion, while they are play cells: l counts them,
// e counts the empty ones, s sums the placed digits, and cyfry lists those digits in order.
TWyrocznia::Bieg TWyrocznia::Skanuj(const TPlansza& p, int x, int y, bool pion) const {
  Bieg b;
  for (int cx = x + !pion, cy = y + pion; Gra(p, cx, cy); cx += !pion, cy += pion) {
    ++b.l;
    const int d = p.robocze[cx][cy];
    if (d == 0) {
      ++b.e;
    } else {
      b.s += d;
      b.cyfry += std::to_string(d);
    }
  }
  return b;
}

void TWyrocznia::SprawdzKonflikty(TPlansza& p) {
  bledna = false;
  for (auto& k : konflikty) k.fill(0);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (!Suma(p, x, y)) continue;
      for (bool pion : {true, false}) {
        // The down sum sits in the last two decimal digits of the code and the across sum above
        // them; 0 means no run in that direction.
        const int c = pion ? p.robocze[x][y] % 100 : p.robocze[x][y] / 100;
        if (c == 0) continue;
        const Bieg b = Skanuj(p, x, y, pion);
        // A run breaks its rule when its placed digits already exceed the clue, or when it is full
        // and falls short; for clue 10 with 8, 3, empty, 1, s is 12.
        if (b.s > c || (b.e == 0 && b.s < c)) {
          bledna = true;
          // Marking stops at the first empty cell, so in that example (1,1) and (2,1) are marked
          // but not the 1 after the gap.
          for (int cx = x + !pion, cy = y + pion; Gra(p, cx, cy) && p.robocze[cx][cy] != 0; cx += !pion, cy += pion)
            konflikty[cx][cy] = 1;
        }
      }
    }
  const int kroki[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (!Gra(p, x, y)) continue;
      // uzyte is rebuilt only for play cells; for an empty cell it collects every digit in its row
      // and column runs, looking up, down, left and then right, with repeats kept.
      uzyte[x][y] = "";
      for (const auto& k : kroki)
        for (int cx = x + k[0], cy = y + k[1]; Gra(p, cx, cy); cx += k[0], cy += k[1]) {
          const int d = p.robocze[cx][cy];
          if (d == 0) continue;
          if (p.robocze[x][y] == 0) uzyte[x][y] += std::to_string(d);
          // A filled cell that meets its own digit in either of its runs is marked, so both copies
          // of a repeat get marks.
          if (p.robocze[x][y] == d) {
            konflikty[x][y] = 1;
            bledna = true;
          }
        }
    }
}

// Scans down columns when pion and across rows otherwise; cyfry_dozwolone is refilled only at a
// clue cell with a nonzero sum for this direction, and the play cells after it in scan order reuse
// it.
void TWyrocznia::Przebieg(TPlansza& p, bool pion) {
  for (int i = 0; i < ROZMIAR && !stop_; ++i)
    for (int j = 0; j < ROZMIAR && !stop_; ++j) {
      const int x = pion ? i : j, y = pion ? j : i;
      // The down pass runs first and clears both strings, so the across pass appends to what it
      // left.
      if (pion) {
        dozwolone[x][y] = "";
        kandydaci[x][y] = "";
      }
      const int c = Suma(p, x, y) ? (pion ? p.robocze[x][y] % 100 : p.robocze[x][y] / 100) : 0;
      if (c != 0) {
        const Bieg b = Skanuj(p, x, y, pion);
        for (bool& f : cyfry_dozwolone) f = false;
        // With one empty cell, only the missing amount is allowed, and only if it is a digit: clue
        // 12 with 9 placed allows only 3.
        if (b.e == 1) {
          if (c - b.s >= 1 && c - b.s <= 9) cyfry_dozwolone[c - b.s] = true;
        } else if (b.e >= 2) {
          // With two or more empty cells, each combination of l distinct digits summing to c that
          // contains all the placed digits contributes its unplaced digits.
          for (int m = 1; m <= LiczbaKombinacji(c, b.l); ++m) {
            const std::string& zb = TabelaKombinacji(c, b.l, m);
            bool pasuje = true;
            for (char d : b.cyfry) pasuje = pasuje && zb.find(d) != std::string::npos;
            if (!pasuje) continue;
            for (char d : zb)
              if (b.cyfry.find(d) == std::string::npos) cyfry_dozwolone[d - '0'] = true;
          }
        }
      }
      if (!Gra(p, x, y) || p.robocze[x][y] != 0) continue;
      for (int d = 1; d <= 9; ++d)
        if (cyfry_dozwolone[d]) dozwolone[x][y] += std::to_string(d);
      if (pion) continue;
      // dozwolone holds the down digits and then the across digits, each at most once per pass, so
      // a digit counted twice is allowed by both runs; it becomes a candidate unless uzyte already
      // has it.
      for (int k = 1; k <= 9; ++k) {
        const char ch = static_cast<char>('0' + k);
        int ile = 0;
        for (char d : dozwolone[x][y]) ile += d == ch;
        if (ile == 2 && uzyte[x][y].find(ch) == std::string::npos) kandydaci[x][y] += ch;
      }
      if (kandydaci[x][y].empty()) {
        status_rozwiazania = "error";
        stop_ = stop_na_bledzie_;  // the pass ends at once
      }
    }
}

void TWyrocznia::PrzeliczKandydatow(TPlansza& p, bool stop_na_bledzie) {
  status_rozwiazania = "";
  SprawdzKonflikty(p);
  stop_ = false;
  stop_na_bledzie_ = stop_na_bledzie;
  Przebieg(p, true);
  Przebieg(p, false);
  // When stopping on an error, the open-cell count keeps its value from the previous call.
  if (status_rozwiazania == "error" && stop_na_bledzie) return;
  int ile = 0;
  for (const auto& kol : kandydaci)
    for (const auto& k : kol) ile += !k.empty();
  if (!SprawdzSumy(p)) {
    status_rozwiazania = "error";
    if (!stop_na_bledzie) liczba_otwartych = ile;
  } else {
    liczba_otwartych = ile;
  }
}

// Uses the kandydaci from the passes, so it must follow them. A full run must hit its clue
// exactly; a run with one empty cell needs a missing amount of at most 9 that is among that cell's
// candidates, so clue 12 with 1 and 1 placed needs 10 and fails.
bool TWyrocznia::SprawdzSumy(const TPlansza& p) {
  for (bool pion : {true, false})
    for (int i = 0; i < ROZMIAR; ++i)
      for (int j = 0; j < ROZMIAR; ++j) {
        const int x = pion ? i : j, y = pion ? j : i;
        if (!Suma(p, x, y)) continue;
        const int c = pion ? p.robocze[x][y] % 100 : p.robocze[x][y] / 100;
        if (c == 0) continue;
        const Bieg b = Skanuj(p, x, y, pion);
        if (b.e == 0 && b.s != c) return false;
        if (b.e == 1) {
          const int n = c - b.s;
          if (n > 9) return false;
          int px = x, py = y;
          for (int cx = x + !pion, cy = y + pion; Gra(p, cx, cy); cx += !pion, cy += pion)
            if (p.robocze[cx][cy] == 0) px = cx, py = cy;
          if (kandydaci[px][py].find(std::to_string(n)) == std::string::npos) return false;
        }
      }
  return true;
}

// Places one forced digit and records it as "d(x,y)" with no candidate list.
bool TWyrocznia::KrokWnioskowania(TPlansza& p) {
  status_rozwiazania = "";
  PrzeliczKandydatow(p, true);
  if (status_rozwiazania == "error") return false;
  int wx = -1, wy = -1;
  std::string cyfra;
  for (int x = 0; x < ROZMIAR && wx < 0; ++x)
    for (int y = 0; y < ROZMIAR && wx < 0; ++y)
      if (kandydaci[x][y].size() == 1) wx = x, wy = y, cyfra = kandydaci[x][y];
  // With no single-candidate cell, it takes the empty cell of a run that has just one; the sum
  // check inside PrzeliczKandydatow has already required that cell's missing digit to be one of
  // its candidates.
  if (wx < 0) {
    PrzeliczKandydatow(p, true);
    if (status_rozwiazania == "error") return false;
    for (bool pion : {true, false})
      for (int i = 0; i < ROZMIAR && wx < 0; ++i)
        for (int j = 0; j < ROZMIAR && wx < 0; ++j) {
          const int x = pion ? i : j, y = pion ? j : i;
          if (!Suma(p, x, y)) continue;
          const int c = pion ? p.robocze[x][y] % 100 : p.robocze[x][y] / 100;
          if (c == 0) continue;
          const Bieg b = Skanuj(p, x, y, pion);
          if (b.e != 1) continue;
          for (int cx = x + !pion, cy = y + pion; Gra(p, cx, cy); cx += !pion, cy += pion)
            if (p.robocze[cx][cy] == 0) wx = cx, wy = cy;
          cyfra = std::to_string(c - b.s);
        }
    if (wx < 0) return false;
  }
  status_rozwiazania = "unique";
  stos_prob.push_back(cyfra + "(" + std::to_string(wx) + "," + std::to_string(wy) + ")");
  p.robocze[wx][wy] = std::stoi(cyfra);
  return true;
}

// Makes no deductions on an empty trail or just after a marker, so the search opens with a try
// and, after backing up, goes straight to the next digit of the same try.
void TWyrocznia::Wnioskuj(TPlansza& p) {
  if (stos_prob.empty() || stos_prob.back() == ZNACZNIK) return;
  while (KrokWnioskowania(p) && status_rozwiazania == "unique") {
  }
}

// Takes the first cell, scanning by columns, with the fewest candidates; 10 is above any count of
// the digits 1-9. With no candidates anywhere, the previous choice stays.
void TWyrocznia::WybierzPoleProby() {
  std::size_t najmniej = 10;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (!kandydaci[x][y].empty() && kandydaci[x][y].size() < najmniej) {
        najmniej = kandydaci[x][y].size();
        proba_kandydaci = kandydaci[x][y];
        proba_x = x;
        proba_y = y;
      }
}

void TWyrocznia::WykonajProbe(TPlansza& p) {
  auto poloz = [&](char d) {
    stos_prob.push_back(std::string(1, d) + "(" + std::to_string(proba_x) + "," + std::to_string(proba_y) +
                        ") " + proba_kandydaci);
    p.robocze[proba_x][proba_y] = d - '0';
  };
  // A marker on top means the last digit of this try failed, so the candidate after ostatni_zdjety
  // is placed: after "1(2,1) 18" comes 8. With none left, the marker is dropped and the enclosing
  // try is undone, so that its next digit comes next.
  if (!stos_prob.empty() && stos_prob.back() == ZNACZNIK) {
    const std::size_t poz = ostatni_zdjety.empty() ? std::string::npos : proba_kandydaci.find(ostatni_zdjety[0]);
    const std::size_t nastepny = poz == std::string::npos ? 0 : poz + 1;
    if (nastepny < proba_kandydaci.size()) {
      poloz(proba_kandydaci[nastepny]);
    } else {
      stos_prob.pop_back();
      if (stos_prob.empty()) przerwano = true;
      ostatni_zdjety = "";
      Wycofaj(p);
    }
  } else {
    stos_prob.push_back(ZNACZNIK);
    poloz(proba_kandydaci[0]);
  }
}

void TWyrocznia::Rozgaleziaj(TPlansza& p) {
  status_rozwiazania = "";
  PrzeliczKandydatow(p, true);
  if (status_rozwiazania == "error") return;
  WybierzPoleProby();
  WykonajProbe(p);
}

// Reads the cell after the one-character digit; an entry longer than 8 characters is taken as a
// try and restores its cell and its candidate list.
void TWyrocznia::ZdejmijWpis(TPlansza& p) {
  ostatni_zdjety = stos_prob.back();
  int x = 0, y = 0;
  std::sscanf(ostatni_zdjety.c_str() + 1, "(%d,%d)", &x, &y);
  if (ostatni_zdjety.size() > 8) {
    proba_kandydaci = ostatni_zdjety.substr(ostatni_zdjety.find(' ') + 1);
    proba_x = x;
    proba_y = y;
  }
  p.robocze[x][y] = 0;
  stos_prob.pop_back();
}

// Undoes entries down to the nearest marker, leaving the marker on top and ostatni_zdjety at the
// try entry just above it; if no marker is left, no try remains.
void TWyrocznia::Wycofaj(TPlansza& p) {
  while (!stos_prob.empty() && stos_prob.back() != ZNACZNIK) ZdejmijWpis(p);
  if (stos_prob.empty()) przerwano = true;
}

void TWyrocznia::PrzygotujRozwiazywanie(TPlansza& p) {
  stos_prob.clear();
  przerwano = false;
  status_rozwiazania = "";
  PrzeliczKandydatow(p, true);
  liczba_poczatkowa = liczba_otwartych;
}

void TWyrocznia::Rozwiazuj(TPlansza& p, int limit_iteracji) {
  limit_osiagniety = false;
  // With no open cell at the start, the board is either already complete or, if the start failed,
  // unsolvable.
  if (liczba_poczatkowa <= 0) {
    if (status_rozwiazania == "error") przerwano = true;
    return;
  }
  int i = 0;
  while (!przerwano && liczba_otwartych > 0) {
    // After a backtrack the status is still "error" and a marker is on top, so cofnieto is what
    // lets Rozgaleziaj place the next candidate.
    bool cofnieto = false;
    if (status_rozwiazania == "error") {
      Wycofaj(p);
      cofnieto = true;
      if (przerwano) break;
    }
    Wnioskuj(p);
    if ((cofnieto || status_rozwiazania != "error") && liczba_otwartych > 0) Rozgaleziaj(p);
    // limit_iteracji counts loop rounds; reaching it stops with limit_osiagniety set and the
    // answer undecided.
    if (++i >= limit_iteracji) {
      limit_osiagniety = true;
      return;
    }
  }
}

// A broken rule in the player's digits ends at once with przerwano set; otherwise the search
// starts from those digits.
void TWyrocznia::CzyRozwiazywalna(TPlansza& p, int limit_iteracji) {
  p.robocze = p.wartosci;
  PrzeliczKandydatow(p, false);
  przerwano = bledna;
  if (bledna) return;
  p.robocze = p.wartosci;
  PrzygotujRozwiazywanie(p);
  Rozwiazuj(p, limit_iteracji);
}

}  // namespace sumora::test
