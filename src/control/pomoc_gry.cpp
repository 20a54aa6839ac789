/*
 * The play screen's helps. JedynoRozwiazanie runs the exact solver once per game, on a copy with
 * the working entries cleared, and keeps in s.pomoc whether the board has exactly one solution and
 * what it is. The next step, the check and the step back all need that solution. A shown step
 * keeps a snapshot of the board's values, and each mistake mark keeps its digit. OdswiezPomoc
 * drops them once the board differs, and the drawing asks CzyBlad, CzyCelKroku and CzyPowodKroku
 * per cell. Helps are counted through PoliczPomoc.
 */
#include "pomoc_gry.h"

#include <algorithm>
#include <memory>

#include "dokladny.h"
#include "gra_okna.h"
#include "nastepny_krok.h"

namespace sumora {

const char* const TEKST_TYLKO_PROBY =
    "Następnej cyfry nie da się teraz ustalić rozumowaniem, tylko próbami.\r\n"
    "Możesz skorzystać z podpowiedzi w losowym lub zaznaczonym polu.";
const char* const PYTANIE_BLEDY =
    "Wpisane cyfry nie zgadzają się z rozwiązaniem planszy.\r\nCzy sprawdzić błędy?";

namespace {

const char* const TEKST_WIELE_ROZWIAZAN = "Ta pomoc działa tylko na planszach, które mają dokładnie jedno rozwiązanie.";
const char* const TEKST_BEZ_CYFR = "Na planszy nie ma jeszcze wpisanych cyfr.\r\nNie ma czego sprawdzać.";

// Whether the player has typed a digit anywhere on the board.
bool SaWpisaneCyfry(const TPlansza& p) {
  // Only play cells count; clue and blocked cells are skipped.
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(p, x, y) && p.wartosci[x][y] != 0) return true;
  return false;
}

// F9 and Shift+F9 need typed digits; without them the player is told and nothing counts.
bool MaCyfryDoSprawdzenia(TSesja& s) {
  if (SaWpisaneCyfry(s.plansza)) return true;
  s.dialogi.PokazKomunikat(TEKST_BEZ_CYFR, znaczek_brak);
  return false;
}

// The board's unique solution, found once a game; false (told to the player) when
// the board has none or more than one.
bool JedynoRozwiazanie(TSesja& s) {
  TStanPomocy& p = s.pomoc;
  if (!p.rozwiazanie_znane) {
    TPlansza q = s.plansza;
    KopiujDoRoboczych(q);
    WyczyscWpisyRobocze(q);
    // A limit of two solutions is enough to tell one from many. An interrupted search counts as
    // not unique.
    const TWynikDokladny w = std::make_unique<TRozwiazywaczDokladny>()->Policz(q, 2);
    // Marked known even when not unique, so the solver is not run again; the message is shown on
    // every call.
    p.rozwiazanie_znane = true;
    p.jedno_rozwiazanie = w.liczba_rozwiazan == 1 && !w.przerwano;
    p.rozwiazanie = w.rozwiazanie;
  }
  if (!p.jedno_rozwiazanie) s.dialogi.PokazKomunikat(TEKST_WIELE_ROZWIAZAN, znaczek_blad);
  return p.jedno_rozwiazanie;
}

bool Zawiera(const std::vector<TPunkt>& v, int x, int y) {
  return std::find(v.begin(), v.end(), TPunkt{x, y}) != v.end();
}

// Marks the wrong digits; counted as a help unless the asking has counted already.
void Sprawdz(TSesja& s, bool licz) {
  const std::vector<TPunkt> zle = BledneWpisy(s.plansza, s.pomoc.rozwiazanie);
  if (licz) PoliczPomoc(s);
  s.pomoc.bledy.clear();
  // Each mark keeps the digit it was made for, so changing that digit clears the mark.
  for (TPunkt p : zle) s.pomoc.bledy.push_back({p, s.plansza.wartosci[p.x][p.y]});
  if (zle.empty()) {
    s.dialogi.PokazKomunikat("Wszystkie wpisane cyfry są poprawne.", znaczek_ok);
    return;
  }
  s.dialogi.PokazKomunikat("Błędnych cyfr na planszy: " + std::to_string(zle.size()) +
                               ".\r\nSą zaznaczone, dopóki ich nie zmienisz.",
                           znaczek_blad);
}

}  // namespace

void NastepnyKrokOkna(TSesja& s) {
  if (!JedynoRozwiazanie(s)) return;
  TStanPomocy& p = s.pomoc;
  // Any wrong digit stops the step: one help is counted here, and the check offered after it is
  // passed false so it does not count again.
  if (!BledneWpisy(s.plansza, p.rozwiazanie).empty()) {
    // Being told that a digit is wrong is the help; the check it offers counts no more.
    p.krok_pokazany = false;
    PoliczPomoc(s);
    if (Zapytaj(s, PYTANIE_BLEDY)) Sprawdz(s, false);
    return;
  }
  // A second press with the board exactly as when the step was shown moves the cursor to the
  // target and types its digit. No help is counted for it.
  if (p.krok_pokazany && p.pozycja_kroku == s.plansza.wartosci) {
    p.krok_pokazany = false;
    s.stan.kursor_x = p.cel.x;
    s.stan.kursor_y = p.cel.y;
    WpiszCyfreOkna(s, p.cyfra);
    return;
  }
  const TKrokGracza k = NastepnyKrokGracza(s.plansza);
  p.krok_pokazany = false;
  using TWynik = plansze::TNastepnyKrok::TWynik;
  if (k.wynik == TWynik::rozwiazana || k.wynik == TWynik::sprzecznosc) {
    s.dialogi.PokazKomunikat(k.zdanie, k.wynik == TWynik::rozwiazana ? znaczek_ok : znaczek_blad);
    return;
  }
  // The solver stuck, or the hardest technique at or past STOPNIE, means only trying remains;
  // nothing is counted.
  if (k.wynik == TWynik::utknal || k.najtrudniejszy >= plansze::STOPNIE) {
    s.dialogi.PokazKomunikat(TEKST_TYLKO_PROBY, znaczek_brak);
    return;
  }
  p.krok_pokazany = true;
  // The whole grid is copied so that any later change, anywhere, hides the step.
  p.pozycja_kroku = s.plansza.wartosci;
  p.cel = k.cel;
  p.cyfra = k.cyfra;
  p.powod = k.powod;
  PoliczPomoc(s);
  s.dialogi.PokazKomunikat(k.zdanie, znaczek_brak);
}

void SprawdzBledy(TSesja& s) {
  if (MaCyfryDoSprawdzenia(s) && JedynoRozwiazanie(s)) Sprawdz(s, true);
}

void WrocDoPoprawnej(TSesja& s) {
  if (!MaCyfryDoSprawdzenia(s) || !JedynoRozwiazanie(s)) return;
  const int k = CofnieciaDoPoprawnej(s.plansza, s.stan, s.pomoc.rozwiazanie);
  // Counted even when k is 0 (all correct) or negative (no correct position within the history).
  PoliczPomoc(s);  // whatever it finds
  if (k == 0) {
    s.dialogi.PokazKomunikat("Wszystkie wpisane cyfry są poprawne.", znaczek_ok);
    return;
  }
  if (k < 0) {
    s.dialogi.PokazKomunikat(
        "W zasięgu historii ruchów nie ma pozycji, w której wszystkie cyfry są poprawne.", znaczek_blad);
    return;
  }
  const int przed = s.stan.poz_historii;
  CofnijOkna(s, k);
  // The count reported is how far poz_historii actually moved, not k.
  s.dialogi.PokazKomunikat("Cofnięto " + IleRuchow(przed - s.stan.poz_historii) + " — Ctrl+Y przywraca", znaczek_ok);
}

std::string IleRuchow(int n) {
  const int j = n % 10, d = n % 100;
  // The last digit 2 to 4 takes "ruchy" unless the last two are 12 to 14: 21 gives "ruchów", 104
  // gives "ruchy", 113 gives "ruchów".
  const char* forma = n == 1 ? "ruch" : j >= 2 && j <= 4 && (d < 12 || d > 14) ? "ruchy" : "ruchów";
  return std::to_string(n) + " " + forma;
}

void OdswiezPomoc(TSesja& s) {
  TStanPomocy& p = s.pomoc;
  if (p.krok_pokazany && p.pozycja_kroku != s.plansza.wartosci) p.krok_pokazany = false;
  std::erase_if(p.bledy, [&](const TStanPomocy::TBlad& b) {
    return s.plansza.wartosci[b.pole.x][b.pole.y] != b.cyfra;
  });
}

bool CzyBlad(const TSesja& s, int x, int y) {
  return std::any_of(s.pomoc.bledy.begin(), s.pomoc.bledy.end(), [&](const TStanPomocy::TBlad& b) {
    // The digit is compared again, so a changed cell stops showing as wrong even before
    // OdswiezPomoc removes its mark.
    return b.pole == TPunkt{x, y} && s.plansza.wartosci[x][y] == b.cyfra;
  });
}

bool CzyCelKroku(const TSesja& s, int x, int y) { return s.pomoc.krok_pokazany && s.pomoc.cel == TPunkt{x, y}; }

bool CzyPowodKroku(const TSesja& s, int x, int y) { return s.pomoc.krok_pokazany && Zawiera(s.pomoc.powod, x, y); }

}  // namespace sumora
