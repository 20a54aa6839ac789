/*
 * Edits boards in the creator's fixed N by N grid and checks them before they are saved or shared.
 * Cells change through UstawNic, UstawPoleGry and UstawSumy on kwadrat, stale and wartosci; each
 * edit calls ZmianaKreatora, which drops the checked flag and the marked cells, and
 * OdswiezPodpowiedziKreatora then recomputes candidates. SprawdzPlanszeKreatora runs eight
 * structural tests in a fixed order and returns the first failure, which SprawdzPlanszeOkna shows;
 * a sound board is then solved and OcenPlansze counts up to two solutions to judge uniqueness and
 * difficulty. Codes are copied from a cleaned copy and pasted back through PolozWKreatorze.
 */
#include "kreator.h"

#include <algorithm>
#include <array>
#include <memory>

#include "dokladny.h"
#include "kod_planszy.h"
#include "kombinacje.h"

namespace sumora {

const char* const PYTANIE_WYCZYSC_KREATOR = "Czy na pewno chcesz wyczyścić całą planszę?";
const char* const PYTANIE_NIEPOTRZEBNE_SUMY = "Na planszy występują niepotrzebne sumy.\r\nCzy chcesz je teraz usunąć?";
const char* const KOMUNIKAT_NIE_DO_ROZWIAZANIA = "Ta plansza sumora\r\njest nie do rozwiązania.";
const char* const PYTANIE_PRZYKLADOWE_ROZWIAZANIE =
    "Plansza ułożona jest poprawnie.\r\nCzy pokazać Ci przykładowe rozwiązanie?";
const char* const KOMUNIKAT_NAJPIERW_SPRAWDZ =
    "Zapisać można planszę, która przeszła sprawdzenie i ma dokładnie jedno rozwiązanie.\r\n"
    "Najpierw sprawdź planszę.";
const char* const KOMUNIKAT_KOD_SKOPIOWANY = "Kod planszy skopiowano do schowka.";
const char* const PYTANIE_ZASTAPIC_PLANSZE = "Plansza z kodu zastąpi planszę w kreatorze.\r\nCzy wkleić?";

namespace {

constexpr int N = SIATKA_KREATORA;

// Both ends inclusive.
bool W(int v, int a, int b) { return a <= v && v <= b; }

// A play field inside the grid; the border beyond it is never one.
bool Gra(const TPlansza& p, int x, int y) { return W(x, 0, N - 1) && W(y, 0, N - 1) && CzyPoleGry(p, x, y); }

// A default TKodKreatora is the no-error value; callers test kod != 0.
TKodKreatora Kod(int kod, int x, int y, int dlugosc = 0, int suma = 0) { return {kod, x, y, dlugosc, suma}; }

// Calls f(x, y) on every cell of 1..11 in scan order until it returns a code.
template <class F>
TKodKreatora KazdePoleGry(const TPlansza& p, F f) {
  // Starts at 1: row and column 0 are the border, checked separately by CzyBrzegBezPolGry.
  for (int x = 1; x < N; ++x)
    for (int y = 1; y < N; ++y)
      if (Gra(p, x, y))
        if (TKodKreatora k = f(x, y); k.kod != 0) return k;
  return {};
}

// Sums of clue cells against the runs after them: (dx, dy) is (0, 1) down, (1, 0) across.
TKodKreatora SumyMozliwe(const TPlansza& p, int dx, int dy, int kod) {
  // n counts the play fields straight after the clue in the given direction. A clue with no run (n
  // 0) is skipped here and left to the unneeded-sums check; a run whose sum LiczbaKombinacji finds
  // no way to form yields the code with its length and sum.
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      if (!CzyPoleSumy(p, x, y)) continue;
      int n = 0;
      while (Gra(p, x + dx * (n + 1), y + dy * (n + 1))) ++n;
      const int suma = dy ? SumaPion(p.wartosci[x][y]) : SumaPoziom(p.wartosci[x][y]);
      if (n > 0 && LiczbaKombinacji(suma, n) == 0) return Kod(kod, x, y, n, suma);
    }
  return {};
}

}  // namespace

// Sets the grid size to N and pixel positions for all ROZMIAR cells. Cell (2, 3) sits at x 58 + 2
// * BOK_KREATORA, y 34 + 3 * BOK_KREATORA.
void UstawGeometrieKreatora(TPlansza& p) {
  TUkladPlanszy& u = p.uklad;
  u.siatka_kreatora = N;
  u.szer_planszy = u.wys_planszy = N;
  u.rozm_planszy = N;
  u.suma_poziom_dx = 26;
  u.suma_poziom_dy = 5;
  u.suma_pion_dx = 3;
  u.suma_pion_dy = 30;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) p.pola[x][y] = {x * BOK_KREATORA + 58, y * BOK_KREATORA + 34, BOK_KREATORA};
}

// Edges are inclusive, so a point on a shared edge goes to the earlier cell in scan order; no hit
// gives a default TPunkt.
TPunkt PoleKreatoraPodKursorem(const TPlansza& p, int px, int py) {
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      const TPozycjaPola& f = p.pola[x][y];
      if (W(px, f.x, f.x + f.bok) && W(py, f.y, f.y + f.bok)) return {x, y};
    }
  return {};
}

void UstawNic(TPlansza& p, int x, int y) { p.kwadrat[x][y] = p.stale[x][y] = p.wartosci[x][y] = 0; }

void UstawPoleGry(TPlansza& p, int x, int y, int cyfra) {
  p.kwadrat[x][y] = 1;
  p.stale[x][y] = 0;
  p.wartosci[x][y] = cyfra;
}

// stale 1 marks a clue cell; with both sums zero it gets kwadrat -1, as an empty clue.
void UstawSumy(TPlansza& p, int x, int y, int poziom, int pion) {
  p.stale[x][y] = 1;
  p.wartosci[x][y] = KodSumy(poziom, pion);
  p.kwadrat[x][y] = p.wartosci[x][y] == 0 ? -1 : 1;
}

// Code 1 when column 0 or row 0 holds a play field.
TKodKreatora CzyBrzegBezPolGry(const TPlansza& p) {
  for (int y = 0; y < N; ++y)
    if (Gra(p, 0, y)) return Kod(1, 0, y);
  for (int x = 0; x < N; ++x)
    if (Gra(p, x, 0)) return Kod(1, x, 0);
  return {};
}

// Inverted search: code 2 is reported only when no play field exists, at (-1, -1), so callers
// leave the cursor alone.
TKodKreatora CzySaPolaGry(const TPlansza& p) {
  const TKodKreatora k = KazdePoleGry(p, [](int x, int y) { return Kod(2, x, y); });
  return k.kod ? TKodKreatora{} : Kod(2, -1, -1);
}

// Code 3 for a field with no play neighbour across or none down, i.e. part of a one-cell run.
TKodKreatora CzyCiagiDwuPolowe(const TPlansza& p) {
  return KazdePoleGry(p, [&](int x, int y) {
    const bool poziom = Gra(p, x - 1, y) || Gra(p, x + 1, y);
    const bool pion = Gra(p, x, y - 1) || Gra(p, x, y + 1);
    return poziom && pion ? TKodKreatora{} : Kod(3, x, y);
  });
}

// The cell above must be a square, and if it is a clue it must carry a down sum; a play field
// above passes, continuing the run upward. The error points at that upper cell. y is at least 1,
// so g never falls below 0.
TKodKreatora CzyPolaOpisanePion(const TPlansza& p) {
  return KazdePoleGry(p, [&](int x, int y) {
    const int g = y - 1;
    const bool ok = p.kwadrat[x][g] == 1 && !(p.stale[x][g] && SumaPion(p.wartosci[x][g]) == 0);
    return ok ? TKodKreatora{} : Kod(4, x, g);
  });
}

TKodKreatora CzyPolaOpisanePoziom(const TPlansza& p) {
  return KazdePoleGry(p, [&](int x, int y) {
    const int l = x - 1;
    const bool ok = p.kwadrat[l][y] == 1 && !(p.stale[l][y] && SumaPoziom(p.wartosci[l][y]) == 0);
    return ok ? TKodKreatora{} : Kod(5, l, y);
  });
}

namespace {
using TOdwiedzone = std::array<std::array<bool, N>, N>;

// Recursive four-way flood fill; recursion depth can reach the number of play fields.
void ZaznaczPolaczone(const TPlansza& p, TOdwiedzone& o, int x, int y) {
  if (!Gra(p, x, y) || o[x][y]) return;
  o[x][y] = true;
  ZaznaczPolaczone(p, o, x, y - 1);
  ZaznaczPolaczone(p, o, x, y + 1);
  ZaznaczPolaczone(p, o, x - 1, y);
  ZaznaczPolaczone(p, o, x + 1, y);
}
}  // namespace

// Seeds from the first play field in scan order; any field the fill did not reach gives code 6.
TKodKreatora CzyPolaPolaczone(const TPlansza& p) {
  TOdwiedzone o{};
  bool start = false;
  for (int x = 0; x < N && !start; ++x)
    for (int y = 0; y < N && !start; ++y)
      if (Gra(p, x, y)) {
        ZaznaczPolaczone(p, o, x, y);
        start = true;
      }
  return KazdePoleGry(p, [&](int x, int y) { return o[x][y] ? TKodKreatora{} : Kod(6, x, y); });
}

TKodKreatora CzySumyMozliwePion(const TPlansza& p) { return SumyMozliwe(p, 0, 1, 7); }
TKodKreatora CzySumyMozliwePoziom(const TPlansza& p) { return SumyMozliwe(p, 1, 0, 8); }

TKodKreatora SprawdzPlanszeKreatora(const TPlansza& p) {
  // Order matters: the first failing test wins, so a border field reports code 1 before
  // connectivity, and the sum tests run only on boards whose runs are at least two long and
  // described.
  for (auto test : {CzyBrzegBezPolGry, CzySaPolaGry, CzyCiagiDwuPolowe, CzyPolaOpisanePion, CzyPolaOpisanePoziom,
                    CzyPolaPolaczone, CzySumyMozliwePion, CzySumyMozliwePoziom})
    if (TKodKreatora k = test(p); k.kod != 0) return k;
  return {};
}

// Message for each code; 0 or unknown codes give an empty string.
std::string TekstKodu(const TKodKreatora& k) {
  auto nie_da_sie = [&](const char* kierunek) {
    return "Nie da się ułożyć " + std::to_string(k.suma) + " na " + std::to_string(k.dlugosc) + " polach (" +
           kierunek + ").";
  };
  switch (k.kod) {
    case 1: return "pierwszy pion i poziom planszy zawiera pole usera.";
    case 2: return "Brak pól gry.";
    case 3: return "Sumy muszą składać się z co najmniej dwóch pól gry.";
    case 4: return "Wszystkie pola gry muszą być opisane polem sumy (pion).";
    case 5: return "Wszystkie pola gry muszą być opisane polem sumy (poziom).";
    case 6: return "Wszystkie pola gry muszą być połączone ze sobą.";
    case 7: return nie_da_sie("pion");
    case 8: return nie_da_sie("poziom");
    default: return "";
  }
}

namespace {
// A sum is unneeded when no play field follows it in its own direction.
bool ZbednyPoziom(const TPlansza& p, int x, int y) {
  return SumaPoziom(p.wartosci[x][y]) != 0 && !Gra(p, x + 1, y);
}
bool ZbednyPion(const TPlansza& p, int x, int y) { return SumaPion(p.wartosci[x][y]) != 0 && !Gra(p, x, y + 1); }
}  // namespace

bool CzyBrakNiepotrzebnychSum(const TPlansza& p) {
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y)
      if (CzyPoleSumy(p, x, y) && (ZbednyPoziom(p, x, y) || ZbednyPion(p, x, y))) return false;
  return true;
}

// Drops unneeded halves: an unneeded across sum keeps only the down part, an unneeded down sum
// keeps only the across part, and the second test reads the already changed value. When both go, w
// is 0 and the cell becomes an empty clue.
void UsunNiepotrzebneSumy(TPlansza& p) {
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      if (!CzyPoleSumy(p, x, y)) continue;
      int& w = p.wartosci[x][y];
      if (ZbednyPoziom(p, x, y)) w = SumaPion(w);
      if (ZbednyPion(p, x, y)) w = SumaPoziom(w) * 100;
      if (w == 0) p.kwadrat[x][y] = -1;
    }
}

// Geometry is set before clearing; edytowana_plansza -1 marks the board as new, not an edited
// saved one.
void WejdzDoKreatora(TKreator& k) {
  UstawGeometrieKreatora(k.plansza);
  WyczyscPlansze(k.plansza);
  k.stan.kursor_x = k.stan.kursor_y = 0;
  k.stan.nad_kreatorem = {};
  k.stan.tryb_ekranu = ekran_kreatora;
  k.stan.edytowana_plansza = -1;
  k.stan.opis_kreatora.clear();
  ZmianaKreatora(k);
}

void OdswiezPodpowiedziKreatora(TKreator& k) {
  KopiujDoRoboczych(k.plansza);
  PrzeliczKandydatow(k.plansza, k.rozwiazanie, false);
}

// Existing sums are offered only when the cursor cell is a clue; a cancelled dialog changes
// nothing.
void OknoSumKreatora(TKreator& k) {
  const int x = k.stan.kursor_x, y = k.stan.kursor_y;
  if (!W(x, 0, N - 1) || !W(y, 0, N - 1)) return;
  const int kod = k.plansza.stale[x][y] == 1 ? k.plansza.wartosci[x][y] : 0;
  int poziom = SumaPoziom(kod), pion = SumaPion(kod);
  if (!k.dialogi.OknoSumKreatora(poziom, pion)) return;
  UstawSumy(k.plansza, x, y, poziom, pion);
  ZmianaKreatora(k);
}

void ZmianaKreatora(TKreator& k) {
  k.stan.plansza_sprawdzona = false;
  k.stan.rozne_pola = {};
}

// The cursor moves to the cell even for an unknown tool, which returns before the refresh.
void ZastosujNarzedzie(TKreator& k, int x, int y) {
  k.stan.kursor_x = x;
  k.stan.kursor_y = y;
  switch (k.stan.narzedzie_kreatora) {
    case narz_gumka: UstawNic(k.plansza, x, y); ZmianaKreatora(k); break;
    case narz_suma: OknoSumKreatora(k); break;
    case narz_pole: UstawPoleGry(k.plansza, x, y, 0); ZmianaKreatora(k); break;
    default: return;
  }
  OdswiezPodpowiedziKreatora(k);
}

void WyczyscPlanszeKreatora(TKreator& k) {
  k.stan.wynik_pytania = k.dialogi.PytanieTakAnuluj(PYTANIE_WYCZYSC_KREATOR);
  // 1 is the yes answer; anything else keeps the board.
  if (k.stan.wynik_pytania != 1) return;
  WyczyscPlansze(k.plansza);
  // A new board: the one edited before stays as it was saved.
  k.stan.edytowana_plansza = -1;
  k.stan.opis_kreatora.clear();
  ZmianaKreatora(k);
}

// Returns the failing test's code, or 0 once the structure passed. Code 2 has no cell, so the
// cursor stays. Codes 7 and 8 open the sum dialog on the offending clue. A sound board may first
// lose unneeded sums, then goes to CzyRozwiazywalna; if that stops, the board is unsolvable.
// Otherwise the differing cells are marked, the board counts as checked only with exactly one
// solution, and on yes an example solution is worked out on the working copy and copied back.
int SprawdzPlanszeOkna(TKreator& k) {
  TPlansza& p = k.plansza;
  ZmianaKreatora(k);
  const TKodKreatora kod = SprawdzPlanszeKreatora(p);
  if (kod.kod != 0) {
    if (kod.kod != 2) {
      k.stan.kursor_x = kod.x;
      k.stan.kursor_y = kod.y;
    }
    k.dialogi.PokazKomunikat(TekstKodu(kod), znaczek_blad);
    if (kod.kod == 7 || kod.kod == 8) {
      OknoSumKreatora(k);
      OdswiezPodpowiedziKreatora(k);
    }
    return kod.kod;
  }
  if (!CzyBrakNiepotrzebnychSum(p)) {
    k.stan.wynik_pytania = k.dialogi.PytanieTakAnuluj(PYTANIE_NIEPOTRZEBNE_SUMY);
    if (k.stan.wynik_pytania == 1) UsunNiepotrzebneSumy(p);
  }
  CzyRozwiazywalna(p, k.rozwiazanie);
  if (k.rozwiazanie.przerwano) {
    k.dialogi.PokazKomunikat(KOMUNIKAT_NIE_DO_ROZWIAZANIA, znaczek_blad);
  } else {
    const TWerdykt w = OcenPlansze(p);
    for (const TPunkt& r : w.rozne) k.stan.rozne_pola[r.x][r.y] = true;
    k.stan.plansza_sprawdzona = w.rozwiazan == 1;
    k.stan.trudnosc_kreatora = w.trudnosc;
    k.stan.wynik_pytania =
        k.dialogi.PytanieTakAnuluj(std::string(PYTANIE_PRZYKLADOWE_ROZWIAZANIE) + "\r\n\r\n" + TekstWerdyktu(w));
    if (k.stan.wynik_pytania == 1) {
      KopiujDoRoboczych(p);
      WyczyscWpisyRobocze(p);
      PrzygotujRozwiazywanie(p, k.rozwiazanie);
      Rozwiazuj(p, k.rozwiazanie);
      KopiujZRoboczych(p);
    }
  }
  OdswiezPodpowiedziKreatora(k);
  return 0;
}

void KlawiszKreatora(TKreator& k, TKlawiszKreatora klawisz, int cyfra) {
  const int x = k.stan.kursor_x, y = k.stan.kursor_y;
  if (!W(x, 0, N - 1) || !W(y, 0, N - 1)) return;
  switch (klawisz) {
    case kk_usun: UstawNic(k.plansza, x, y); ZmianaKreatora(k); break;
    case kk_wstaw: OknoSumKreatora(k); break;
    case kk_spacja: UstawPoleGry(k.plansza, x, y, 0); ZmianaKreatora(k); break;
    case kk_cyfra: UstawPoleGry(k.plansza, x, y, cyfra); ZmianaKreatora(k); break;
    case kk_enter:
      // Enter opens the sum dialog only on a clue cell.
      if (k.plansza.stale[x][y] == 1) OknoSumKreatora(k);
      break;
  }
  OdswiezPodpowiedziKreatora(k);
}

// Works on a heap copy with empty working entries and asks the exact solver for at most 2
// solutions. For one solution it also rates difficulty. For two or more it fixes, cell by cell,
// each digit other than the first solution's and asks for one solution; the first that succeeds
// gives a second solution, and every cell where the two differ is listed in rozne.
TWerdykt OcenPlansze(const TPlansza& p) {
  TWerdykt w;
  auto b = std::make_unique<TPlansza>(p);
  KopiujDoRoboczych(*b);
  WyczyscWpisyRobocze(*b);
  auto r = std::make_unique<TRozwiazywaczDokladny>();
  const TWynikDokladny a = r->Policz(*b, 2);
  w.rozwiazan = std::min(a.liczba_rozwiazan, 2);
  if (w.rozwiazan == 1) w.trudnosc = TrudnoscPlanszy(p, w.wymaga_prob);
  if (w.rozwiazan < 2) return w;
  // A second solution: the first one that puts another digit in some cell.
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      if (!Gra(p, x, y)) continue;
      for (int d = 1; d <= 9; ++d) {
        if (d == a.rozwiazanie[x][y]) continue;
        b->robocze[x][y] = d;
        const TWynikDokladny c = r->Policz(*b, 1);
        // The tried digit is cleared again so later tries start from the same working board.
        b->robocze[x][y] = 0;
        if (c.liczba_rozwiazan == 0) continue;
        for (int i = 0; i < N; ++i)
          for (int j = 0; j < N; ++j)
            if (Gra(p, i, j) && a.rozwiazanie[i][j] != c.rozwiazanie[i][j]) w.rozne.push_back({i, j});
        return w;
      }
    }
  return w;
}

// wymaga_prob overrides the level; trudnosc is clamped, so 3 reads "trudna".
std::string TekstWerdyktu(const TWerdykt& w) {
  if (w.rozwiazan >= 2)
    return "Plansza ma więcej niż jedno rozwiązanie: zaznaczone pola różnią się w dwóch z nich. "
           "Uczciwa plansza potrzebuje tam więcej sum albo mniej pól gry.";
  if (w.rozwiazan == 0) return "Bez cyfr próbnych plansza nie ma rozwiązania.";
  const char* poziomy[3] = {"łatwa", "średnia", "trudna"};
  return std::string("Plansza ma dokładnie jedno rozwiązanie: to uczciwa łamigłówka.\r\nTrudność: ") +
         (w.wymaga_prob ? "trudna (wymaga prób)" : poziomy[std::clamp(w.trudnosc, 0, 2)]) + ".";
}

// Play digits and all notes are cleared and unneeded sums removed, leaving only the board's
// structure and clues.
TPlansza PlanszaDoZapisu(const TPlansza& p) {
  TPlansza z = p;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (CzyPoleGry(z, x, y)) z.wartosci[x][y] = 0;
      z.notatki[x][y].clear();
    }
  UsunNiepotrzebneSumy(z);
  return z;
}

// Two numbers per cell: its kind (-1 empty clue, 0 nothing, 1 play field, 2 clue with kwadrat 1
// and stale 1) and its value, which is always 0 for play fields.
std::vector<std::int32_t> ObrazSiatki(const TPlansza& p) {
  std::vector<std::int32_t> o;
  o.reserve(2 * ROZMIAR * ROZMIAR);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      o.push_back(p.kwadrat[x][y] < 0 ? -1 : p.kwadrat[x][y] > 0 ? 1 + p.stale[x][y] : 0);
      o.push_back(CzyPoleGry(p, x, y) ? 0 : p.wartosci[x][y]);
    }
  return o;
}

// Only a board that passes the structural check is turned into a code.
void KopiujKodPlanszy(TKreator& k) {
  const TKodKreatora kod = SprawdzPlanszeKreatora(k.plansza);
  if (kod.kod != 0) {
    if (kod.kod != 2) {
      k.stan.kursor_x = kod.x;
      k.stan.kursor_y = kod.y;
    }
    k.dialogi.PokazKomunikat("Kod planszy powstaje z poprawnej planszy.\r\n" + TekstKodu(kod), znaczek_blad);
    return;
  }
  const TWynikKodu c = KodPlanszy(PlanszaDoZapisu(k.plansza));
  // An empty code means failure, explained in c.blad.
  if (c.kod.empty()) return k.dialogi.PokazKomunikat(c.blad, znaczek_blad);
  k.dialogi.DoSchowka(c.kod);
  k.dialogi.PokazKomunikat(KOMUNIKAT_KOD_SKOPIOWANY, znaczek_ok);
}

// Rebuilds through the setters so kwadrat, stale and wartosci stay consistent; a decoded cell with
// kwadrat < 0 becomes an empty clue.
void PolozWKreatorze(TKreator& k, const TPlansza& z) {
  TPlansza& p = k.plansza;
  WyczyscPlansze(p);
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      if (z.kwadrat[x][y] < 0) UstawSumy(p, x, y, 0, 0);
      else if (CzyPoleSumy(z, x, y)) UstawSumy(p, x, y, SumaPoziom(z.wartosci[x][y]), SumaPion(z.wartosci[x][y]));
      else if (CzyPoleGry(z, x, y)) UstawPoleGry(p, x, y, 0);
    }
  k.stan.kursor_x = k.stan.kursor_y = 0;
  ZmianaKreatora(k);
  OdswiezPodpowiedziKreatora(k);
}

bool WklejKodPlanszy(TKreator& k) {
  const TOdczytKodu o = CzytajKod(k.dialogi.Schowek());
  if (!o.ok) {
    k.dialogi.PokazKomunikat("Nie można wkleić planszy.\r\n" + o.blad, znaczek_blad);
    return false;
  }
  // Codes larger than N in either direction are refused before the board is touched.
  if (o.szer > N || o.wys > N) {
    k.dialogi.PokazKomunikat("Plansza z kodu ma " + std::to_string(o.szer) + " x " + std::to_string(o.wys) +
                                 " pól, a kreator mieści najwyżej 12 x 12.",
                             znaczek_blad);
    return false;
  }
  // The replace question is asked only when the current board has content.
  if (RozmiarPlanszy(k.plansza).x > 0) {
    k.stan.wynik_pytania = k.dialogi.PytanieTakAnuluj(PYTANIE_ZASTAPIC_PLANSZE);
    if (k.stan.wynik_pytania != 1) return false;
  }
  PolozWKreatorze(k, o.plansza);
  k.stan.edytowana_plansza = -1;
  k.stan.opis_kreatora.clear();
  SprawdzPlanszeOkna(k);
  return true;
}

void KodPlanszyOkna(TKreator& k) {
  switch (k.dialogi.OknoKoduPlanszy()) {
    case 1: KopiujKodPlanszy(k); break;
    case 2: WklejKodPlanszy(k); break;
    default: break;
  }
}

// klaw_ruch holds right (0), left (1), up (2) and down (3); each step keeps the cursor within
// 0..N-1, e.g. at x N-1 right does nothing.
void RuchKursoraKreatora(TStanGry& st) {
  if (st.klaw_ruch[1] && st.kursor_x > 0) --st.kursor_x;
  if (st.klaw_ruch[0] && st.kursor_x <= N - 2) ++st.kursor_x;
  if (st.klaw_ruch[3] && st.kursor_y <= N - 2) ++st.kursor_y;
  if (st.klaw_ruch[2] && st.kursor_y > 0) --st.kursor_y;
}

}  // namespace sumora
