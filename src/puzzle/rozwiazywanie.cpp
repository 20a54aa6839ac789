/*
 * Checks a position against the rules, computes its candidates and solves it, each time through a
 * fresh TSilnik built from robocze. Rozwiazuj runs a depth-first search in TPrzeszukiwanie. The
 * search fills forced single-candidate cells and branches on the first cell with the fewest
 * candidates. Every placed digit, and a marker before each try, goes onto stos_prob so that a
 * backtrack can undo them. When the work bound runs out, the start position is restored and the
 * exact solver decides. PrzygotujRozwiazywanie must come before Rozwiazuj, since it clears the
 * trail and sets liczba_poczatkowa.
 */
#include "rozwiazywanie.h"

#include <bit>

#include "dokladny.h"
#include "silnik.h"

namespace sumora {

const char* TekstStatusu(TStatusRozwiazania s) {
  switch (s) {
    case TStatusRozwiazania::blad: return "error";
    case TStatusRozwiazania::jedyny: return "unique";
    default: return "";
  }
}

namespace {

// Bit d stands for digit d, so the lowest set bit is the smallest digit: {3,7} gives 3, and an
// empty set gives 0.
int NajmniejszaCyfra(MaskaCyfr m) { return m ? std::countr_zero(static_cast<unsigned>(m)) : 0; }

// Status becomes blad when some empty cell has no candidate or some run can no longer reach its
// sum. liczba_otwartych counts the empty cells that still have candidates.
void Przelicz(TSilnik& s, TStanRozwiazania& st, bool stop_na_bledzie) {
  st.status_rozwiazania = TStatusRozwiazania::brak;
  if (s.BrakKandydata()) {
    st.status_rozwiazania = TStatusRozwiazania::blad;
    if (stop_na_bledzie) return;
  }
  if (!s.SumyPoprawne()) {
    st.status_rozwiazania = TStatusRozwiazania::blad;
    if (stop_na_bledzie) return;
  }
  st.liczba_otwartych = s.Otwarte();
}

// One solve of the search from the position in robocze.
class TPrzeszukiwanie {
 public:
  TPrzeszukiwanie(TPlansza& p, TStanRozwiazania& st) : p_(p), st_(st), s_(p) {}

  // Returns false when the work bound ran out before an answer.
  bool Szukaj(int limit_pracy) {
    while (!st_.przerwano && st_.liczba_otwartych > 0) {
      if (st_.iteracje >= limit_pracy) return false;
      // cofnieto lets the branch step run after a backtrack even though status still reads blad.
      // Rozgaleziaj recomputes the status, whereas Wycofaj with a marker on top pops nothing, so
      // without this the loop would only spin to the bound.
      bool cofnieto = false;
      if (st_.status_rozwiazania == TStatusRozwiazania::blad) {
        Wycofaj();
        cofnieto = true;
        if (st_.przerwano) break;
      }
      // Wnioskuj does nothing while the trail is empty or a marker is on top, so the first
      // iteration and each one right after a backtrack go straight to branching.
      Wnioskuj();
      // After a backtrack the next candidate of the try below is taken at once.
      if ((cofnieto || st_.status_rozwiazania != TStatusRozwiazania::blad) && st_.liczba_otwartych > 0)
        Rozgaleziaj();
      ++st_.iteracje;
    }
    return true;
  }

  void Eksportuj() { s_.Eksportuj(st_, true); }

 private:
  bool NaSzczycieZnacznik() const {
    return !st_.stos_prob.empty() && st_.stos_prob.back().rodzaj == TWpisStosu::znacznik;
  }

  // Recomputes the status and stops on a contradiction or when no empty cell has exactly one
  // candidate. Otherwise it pushes the forced digit as an inference entry, so that a backtrack
  // empties that cell again.
  bool KrokWnioskowania() {
    Przelicz(s_, st_, true);
    if (st_.status_rozwiazania == TStatusRozwiazania::blad) return false;
    // A run with one empty cell leaves that cell a single candidate, so the scan
    // for single candidates also finds every last cell of a run.
    const int k = s_.PierwszeZLiczba(1);
    if (k < 0) return false;
    const TPunkt c = s_.Pole(k);
    st_.wniosek_cyfra = NajmniejszaCyfra(s_.Kandydaci(k));
    st_.wniosek_x = c.x;
    st_.wniosek_y = c.y;
    st_.status_rozwiazania = TStatusRozwiazania::jedyny;
    st_.stos_prob.push_back(TWpisStosu::Wniosek(st_.wniosek_cyfra, c.x, c.y));
    s_.Ustaw(k, st_.wniosek_cyfra);
    return true;
  }

  void Wnioskuj() {
    if (st_.stos_prob.empty() || NaSzczycieZnacznik()) return;
    while (KrokWnioskowania()) {
    }
  }

  bool WybierzPoleProby() {
    for (int n = 1; n <= 9; ++n)
      if (const int k = s_.PierwszeZLiczba(n); k >= 0) {
        st_.proba_kandydaci = s_.Kandydaci(k);
        st_.proba_x = s_.Pole(k).x;
        st_.proba_y = s_.Pole(k).y;
        return true;
      }
    return false;
  }

  void PolozProbe(int cyfra) {
    st_.stos_prob.push_back(TWpisStosu::Proba(cyfra, st_.proba_x, st_.proba_y, st_.proba_kandydaci));
    s_.Ustaw(s_.Indeks(st_.proba_x, st_.proba_y), cyfra);
  }

  // With a marker already on top, the position has been rolled back to that try, so
  // WybierzPoleProby picked the try's cell again, and ostatni_zdjety holds the try entry just
  // popped.
  void WykonajProbe() {
    if (!NaSzczycieZnacznik()) {
      st_.stos_prob.push_back(TWpisStosu::Znacznik());
      PolozProbe(NajmniejszaCyfra(st_.proba_kandydaci));
      return;
    }
    // Back at a try: the candidate after the one tried last.
    const int byla = st_.ostatni_zdjety ? st_.ostatni_zdjety->cyfra : 0;
    MaskaCyfr dalej = st_.proba_kandydaci;
    // Clears the tried digit and every digit below it: for {2,5,7} after 5, (Bit(5) << 1) - 1 = 63
    // covers bits 0..5, leaving {7}.
    if (byla >= 1 && byla <= 9 && (dalej & Bit(byla))) dalej &= static_cast<MaskaCyfr>(~((Bit(byla) << 1) - 1));
    if (dalej) {
      PolozProbe(NajmniejszaCyfra(dalej));
      return;
    }
    st_.stos_prob.pop_back();
    if (st_.stos_prob.empty()) st_.przerwano = true;
    st_.ostatni_zdjety.reset();
    Wycofaj();
  }

  void Rozgaleziaj() {
    Przelicz(s_, st_, true);
    if (st_.status_rozwiazania == TStatusRozwiazania::blad) return;
    if (WybierzPoleProby()) WykonajProbe();
  }

  // Empties every entry above the nearest marker and keeps the marker, so the try can go on with
  // its next candidate. ostatni_zdjety ends as the lowest popped entry, which is the try itself.
  void Wycofaj() {
    while (!st_.stos_prob.empty() && st_.stos_prob.back().rodzaj != TWpisStosu::znacznik) {
      const TWpisStosu w = st_.stos_prob.back();
      st_.ostatni_zdjety = w;
      if (w.rodzaj == TWpisStosu::proba) {
        st_.proba_kandydaci = w.kandydaci;
        st_.proba_x = w.x;
        st_.proba_y = w.y;
      }
      s_.Ustaw(s_.Indeks(w.x, w.y), 0);
      st_.stos_prob.pop_back();
    }
    if (st_.stos_prob.empty()) st_.przerwano = true;  // no try left to change
  }

  TPlansza& p_;
  TStanRozwiazania& st_;
  TSilnik s_;
};

}  // namespace

void SprawdzKonflikty(TPlansza& p, TStanRozwiazania& st) { TSilnik(p).Eksportuj(st, false); }

void PrzeliczKandydatow(TPlansza& p, TStanRozwiazania& st, bool stop_na_bledzie) {
  TSilnik s(p);
  s.Eksportuj(st, true);
  Przelicz(s, st, stop_na_bledzie);
}

// Runs down runs first (kier 0 steps y), then across runs, reading p.kandydaci, which must already
// be computed. A full run must hit its sum exactly. A run with one empty cell needs the missing
// value as a candidate there: clue 15 over 4, 3 and an empty cell needs 8.
bool SprawdzSumy(const TPlansza& p) {
  for (int kier = 0; kier < 2; ++kier)
    for (int i = 0; i < ROZMIAR; ++i)
      for (int j = 0; j < ROZMIAR; ++j) {
        const int x = kier == 0 ? i : j, y = kier == 0 ? j : i;
        if (!CzyPoleSumy(p, x, y)) continue;
        const int c = kier == 0 ? SumaPion(p.robocze[x][y]) : SumaPoziom(p.robocze[x][y]);
        if (c == 0) continue;
        int suma = 0, puste = 0;
        TPunkt pusty;
        for (int cx = x + kier, cy = y + 1 - kier; cx < ROZMIAR && cy < ROZMIAR && CzyPoleGry(p, cx, cy);
             cx += kier, cy += 1 - kier) {
          if (p.robocze[cx][cy] == 0) {
            ++puste;
            pusty = {cx, cy};
          }
          suma += p.robocze[cx][cy];
        }
        const int brak = c - suma;
        if (puste == 0 && brak != 0) return false;
        if (puste == 1 && !(brak >= 1 && brak <= 9 && (p.kandydaci[pusty.x][pusty.y] & Bit(brak)))) return false;
      }
  return true;
}

void PrzygotujRozwiazywanie(TPlansza& p, TStanRozwiazania& st) {
  st.stos_prob.clear();
  st.przerwano = false;
  st.status_rozwiazania = TStatusRozwiazania::brak;
  PrzeliczKandydatow(p, st, true);
  st.liczba_poczatkowa = st.liczba_otwartych;
}

void Rozwiazuj(TPlansza& p, TStanRozwiazania& st, int limit_pracy) {
  st.iteracje = 0;
  st.rozstrzygnal_dokladny = false;
  if (st.liczba_poczatkowa <= 0) {
    // A position whose open cells all lack candidates cannot be completed.
    if (st.status_rozwiazania == TStatusRozwiazania::blad) st.przerwano = true;
    return;
  }
  // The exact solver must start from this position, not from the search's partial fills.
  const Siatka<std::int32_t> start = p.robocze;
  {
    TPrzeszukiwanie szukanie(p, st);
    if (szukanie.Szukaj(limit_pracy)) {
      szukanie.Eksportuj();
      return;
    }
  }
  // Too much work for the search: the exact solver decides.
  p.robocze = start;
  TRozwiazywaczDokladny dokladny;
  dokladny.UstawLimitGalezi(LIMIT_GALEZI_DOKLADNEGO);
  const TWynikDokladny w = dokladny.Policz(p, 1);
  st.rozstrzygnal_dokladny = true;
  st.przerwano = w.liczba_rozwiazan == 0;  // also when even the exact solver gave up
  if (st.przerwano) {
    st.stos_prob.clear();
  } else {
    p.robocze = w.rozwiazanie;
    st.stos_prob = w.slad;
  }
  TSilnik(p).Eksportuj(st, true);
}

void CzyRozwiazywalna(TPlansza& p, TStanRozwiazania& st, int limit_pracy) {
  KopiujDoRoboczych(p);
  PrzeliczKandydatow(p, st, false);
  st.przerwano = st.bledna;
  if (st.bledna) return;
  KopiujDoRoboczych(p);
  PrzygotujRozwiazywanie(p, st);
  Rozwiazuj(p, st, limit_pracy);
}

// Each walk stops at the grid edge or the first cell that is not a play cell. With 3 above, 5
// below and 3 to the left, the result is "353".
std::string TekstUzytych(const TPlansza& p, int x, int y) {
  std::string s;
  if (!CzyPoleGry(p, x, y) || p.robocze[x][y] != 0) return s;
  const int kroki[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const auto& k : kroki)
    for (int cx = x + k[0], cy = y + k[1];
         cx >= 0 && cy >= 0 && cx < ROZMIAR && cy < ROZMIAR && CzyPoleGry(p, cx, cy); cx += k[0], cy += k[1])
      if (p.robocze[cx][cy] != 0) s += std::to_string(p.robocze[cx][cy]);
  return s;
}

}  // namespace sumora
