// The choice screen's list and its family files, and how the game tells of what its files needed.
#include "przebieg_gry.h"

#include <algorithm>

#include "przebieg_wewn.h"

namespace sumora {

namespace {

// Rereads the visible rows of the list from pierwszy_wiersz for the active player. On an empty
// level list nothing is read; a failed read is reported but the list state is left as it is.
void CzytajWiersze(TSesja& s) {
  if (s.magazyn.gry_poziomu.empty()) return;
  if (TStatus st = s.magazyn.WczytajWierszeListy(s.stan.nr_gracza, s.stan.pierwszy_wiersz); !st.ok())
    ZglosBlad(s, "Nie można odczytać listy plansz.", st);
}

// Fatal file problems of a family's files: the board file missing or unreadable.
bool SprawdzRodzine(TSesja& s, const TStatus& st) {
  if (st.ok()) return true;
  // Only a missing file (#135) and a damaged one (#147) end the program. An unreadable file and
  // any other failure are reported and the program goes on, but every failure returns false, so
  // the caller empties the list.
  if (st.kod == TKodStatusu::brak_pliku) KoniecProgramu(s, 135);
  else if (st.kod == TKodStatusu::uszkodzony_plik) KoniecProgramu(s, 147);
  else if (st.kod == TKodStatusu::nieczytelny_plik)
    ZglosBlad(s, "Nie można odczytać pliku gier tej rodziny plansz.\r\nPlik nie został zmieniony; "
                 "jej plansze będą dostępne, gdy da się go odczytać.", st);
  else ZglosBlad(s, "Nie można przygotować plików gry.", st);
  return false;
}

// Joins the numbers with ", " and puts the separator only after the first one: {3, 17, 40} gives
// "3, 17, 40", and an empty vector gives "".
std::string LiczbyPoPrzecinku(const std::vector<std::int32_t>& liczby) {
  std::string tekst;
  for (const std::int32_t n : liczby) tekst += (tekst.empty() ? "" : ", ") + std::to_string(n);
  return tekst;
}

// Builds the text for one repair. The players file is named as such. A kind the switch does not
// handle falls through to just "Plik <path>".
std::string OpisNaprawy(const TSesja& s, const TNaprawa& n) {
  const std::string p = n.plik.string();
  const bool gracze = n.plik == s.magazyn.PlikGraczy();
  const std::string plik = (gracze ? "Plik graczy " : "Plik ") + p;
  // When the repair did not record where the bad copy went, the text names the path with
  // ".damaged" appended.
  const std::string kopia = n.kopia.empty() ? p + ".damaged" : n.kopia.string();
  switch (n.rodzaj) {
    case TNaprawa::z_kopii:
      return plik + " był uszkodzony.\r\nPrzywrócono jego ostatnią dobrą kopię z pliku " + p +
             ".bak; przepadła najwyżej ostatnia zmiana.\r\nUszkodzony plik zachowano jako " + kopia + ".";
    case TNaprawa::brak_z_kopii:
    case TNaprawa::nie_plik_z_kopii:
      return plik + (n.rodzaj == TNaprawa::brak_z_kopii ? " zniknął z dysku."
                                                          : " nie był plikiem (w jego miejscu był folder lub urządzenie; "
                                                            "odłożono je jako " + kopia + ").") +
             "\r\nPrzywrócono jego ostatnią dobrą kopię" + (n.data_kopii.empty() ? "" : " z " + n.data_kopii) +
             " z pliku " + p + ".bak; przepadły najwyżej zmiany zapisane po niej.";
    case TNaprawa::od_nowa:
      if (gracze) return plik + " był uszkodzony.\r\nJego kopia leży w pliku " + kopia + ".\r\nGra zaczyna z nową listą graczy.";
      // A prefix test on the file name: a name starting with "gra_tl" says only the saved games
      // were lost, and any other family file says its counters were lost too.
      return plik + " był uszkodzony i nie ma jego dobrej kopii.\r\nPlik utworzono od nowa: " +
             (n.plik.filename().string().rfind("gra_tl", 0) == 0 ? "zapisane gry" : "liczniki i zapisane gry") +
             " tej rodziny przepadły.\r\nUszkodzone dane zachowano w plikach z końcówką .damaged.";
    case TNaprawa::wyzerowane_zapisy:
      return "W pliku " + p + " plansze nr " + LiczbyPoPrzecinku(n.plansze) +
             " miały zapisaną grę, której nie ma w pliku zapisanych gier.\r\nIch licznik zapisów wyzerowano.";
    case TNaprawa::odlozone_rekordy:
      return "W pliku " + p + " są zapisy plansz" + (n.plansze.empty() ? "" : " nr " + LiczbyPoPrzecinku(n.plansze)) +
             ", których nie ma w pliku plansz.\r\nUsunięto je z pliku; całą jego poprzednią treść zachowano jako " +
             kopia + ".";
    case TNaprawa::poprawiony_poziom:
      return "W pliku " + p + " plansze nr " + LiczbyPoPrzecinku(n.plansze) +
             " miały błędny poziom trudności.\r\nPrzyjęto poziom z pliku plansz.";
  }
  return plik;
}

// Clamps nr to 0..ost_poz_listy and scrolls the 15-row window only when nr falls outside it. Above
// the window, nr becomes the top row. Below it, nr becomes the bottom row with najmniej and the
// top row without. Example: ost 100, pierwszy 0, nr 30 gives pierwszy 16 with najmniej and 30
// without.
void Pozycjonuj(TSesja& s, int nr, bool najmniej) {
  TStanGry& st = s.stan;
  // The max with 0 keeps the clamp range valid on an empty list, where ost_poz_listy is -1.
  nr = std::clamp(nr, 0, std::max(st.ost_poz_listy, 0));
  if (nr < st.pierwszy_wiersz) st.pierwszy_wiersz = nr;
  else if (nr > st.pierwszy_wiersz + WIERSZY_LISTY - 1) st.pierwszy_wiersz = najmniej ? nr - (WIERSZY_LISTY - 1) : nr;
  st.poz_listy = nr;
  PamietanaPozycja(s) = nr;
  // Pulls the window back so it never runs past the last row. Example: ost 20 and pierwszy 18 give
  // 20 < 32, so pierwszy becomes max(20-14, 0) = 6.
  if (st.ost_poz_listy < st.pierwszy_wiersz + WIERSZY_LISTY - 1)
    st.pierwszy_wiersz = std::max(st.ost_poz_listy - (WIERSZY_LISTY - 1), 0);
  CzytajWiersze(s);
  UstawSuwak(s);
}

}  // namespace

const char* const PYTANIE_NOWA_GRA = "Gra nie jest zapisana.\r\nCzy mimo to rozpocząć nową grę?";

const char* const PYTANIE_KREATOR = "Plansza w kreatorze nie jest zapisana.\r\nCzy mimo to ją porzucić?";

const char* const PYTANIE_KREATOR_WYJSCIE = "Plansza w kreatorze nie jest zapisana.\r\nCzy mimo to wyjść z programu?";

const char* const PYTANIE_LISTA_GRACZY = "Gra nie jest zapisana.\r\nCzy mimo to zmienić gracza?";

const char* const PYTANIE_WYJSCIE = "Gra nie jest zapisana.\r\nCzy mimo to wyjść z programu?";

const char* const PYTANIE_ZASTAPIC = "Plansza była już wcześniej zapisana.\r\nCzy mimo to zastąpić?";

// The place is kept per family and level in the player's record. With no player, it refers to the
// blank record, which Gracz() resets on every call.
int& PamietanaPozycja(TSesja& s) { return s.Gracz().sud_plansza[s.Rodzina()][s.Poziom()]; }

// One message per family and player: the games file and the boards whose records
// hold bad values (read as 0).
void ZglosUszkodzoneRekordy(TSesja& s, int rodz, const std::vector<std::int32_t>& plansze) {
  // insert reports false when the pair is already in the set, so each family and player is told at
  // most once a run. An empty list neither shows a message nor records the pair.
  if (plansze.empty() || !s.zgloszone_uszkodzenia.insert({rodz, s.stan.nr_gracza}).second) return;
  s.dialogi.PokazKomunikat("W pliku " + s.magazyn.PlikGier(rodz).string() +
                               " są uszkodzone zapisy plansz nr " + LiczbyPoPrzecinku(plansze) +
                               ".\r\nBłędne wartości liczą się jako 0, pozostałe dane zostają bez zmian.",
                           znaczek_blad);
}

void ZaslonaIMenu(TSesja& s) {
  ZamknijMenu(s);
  s.stan.wybor_cyfry = false;
  s.stan.zaslona_y = ZASLONA_UKRYTA;
}

// The flag is set before the window is asked to close, so anything the close runs already sees the
// program as ending.
void KoniecProgramu(TSesja& s, int numer) {
  s.dialogi.PokazKomunikat("Nie można odnaleźć niezbędnych plików (#" + std::to_string(numer) +
                               ").\n\rProszę ponownie zainstalować grę.",
                           znaczek_blad);
  s.koniec_programu = true;
  if (s.okno) s.okno->ZamknijOkno();
}

void ZglosBlad(TSesja& s, const std::string& co, const TStatus& st) {
  s.dialogi.PokazKomunikat(co + "\r\n" + st.opis, znaczek_blad);
}

// Puts all pending repairs into one message with a blank line between them. The list is cleared
// before the message is shown, so no repair is told twice, and nothing is shown when there were
// none.
void ZglosNaprawy(TSesja& s) {
  std::string tresc;
  for (const TNaprawa& n : s.magazyn.naprawy) tresc += (tresc.empty() ? "" : "\r\n\r\n") + OpisNaprawy(s, n);
  s.magazyn.naprawy.clear();
  if (!tresc.empty()) s.dialogi.PokazKomunikat(tresc, znaczek_blad);
}

bool CzySaZapisaneGry(TSesja& s) {
  // The store is asked first so that ZglosNaprawy then reports whatever repairs it noted during
  // that check.
  const bool sa = s.magazyn.CzySaZapisaneGry(s.stan.nr_gracza);
  ZglosNaprawy(s);
  return sa;
}

bool CzyPozycjaNaLiscie(const TSesja& s, int nr) {
  // A position must be within both the list's last index and the games loaded. On an empty list
  // ost_poz_listy is -1, so every nr fails.
  return nr >= 0 && nr <= s.stan.ost_poz_listy && nr < static_cast<int>(s.magazyn.gry_poziomu.size());
}

void ZamknijMenu(TSesja& s) {
  s.stan.menu_otwarte = false;
  s.stan.menu_gra = false;
}

void ZapamietajPozycje(TSesja& s) { PamietanaPozycja(s) = s.stan.poz_listy; }

void ZaladujPlikZSudoku(TSesja& s) {
  // An out-of-range rodz_sud falls back to the player's family, which Rodzina() itself keeps
  // within 1..RODZIN.
  if (s.stan.rodz_sud < 1 || s.stan.rodz_sud > RODZIN) s.stan.rodz_sud = s.Rodzina();
  const int rodz = s.stan.rodz_sud;
  const TStatus naprawa = s.magazyn.NaprawPlikGier(rodz, s.magazyn.OtworzPlikGier(rodz));
  // Repairs are reported before the status is checked, so they are told even when the family then
  // cannot be used.
  ZglosNaprawy(s);
  // On failure the level is left empty: no games, last index -1 and both positions at 0, so the
  // list code sees no rows.
  if (!SprawdzRodzine(s, naprawa)) {
    s.magazyn.gry_poziomu.clear();
    s.stan.ost_poz_listy = -1;
    s.stan.poz_listy = s.stan.pierwszy_wiersz = 0;
    return;
  }
  ZglosUszkodzoneRekordy(s, rodz, s.magazyn.UszkodzoneRekordy(s.stan.nr_gracza));
  WczytajListePoziomu(s);
}

void WczytajListePoziomu(TSesja& s) {
  const int l = s.Poziom();
  // Poziom() returns only 0..2, so exactly one of the three flags is true.
  s.magazyn.WybierzGryPoziomu(l == 0, l == 1, l == 2);
  s.stan.ost_poz_listy = static_cast<int>(s.magazyn.gry_poziomu.size()) - 1;
  s.magazyn.WyczyscWierszeListy(std::max(s.stan.ost_poz_listy, 0));
  // Goes through Pozycjonuj, which clamps the remembered place to the new list and reads the
  // visible rows.
  UstawNaPozycji(s, PamietanaPozycja(s));
}

void UstawPoziom(TSesja& s, int poziom) {
  // The level is stored per family in the player's record and is not checked here; Poziom() reads
  // an out-of-range value as 0.
  s.Gracz().sud_trudnosc[s.Rodzina()] = poziom;
  WczytajListePoziomu(s);
}

void WybierzRodzine(TSesja& s, int rodzaj) {
  // Both the player's last family and rodz_sud are set, so ZaladujPlikZSudoku loads this family.
  s.Gracz().ost_rodz_sud = rodzaj;
  s.stan.rodz_sud = rodzaj;
  ZaladujPlikZSudoku(s);
}

// The two differ only for a target below the window: here it becomes the top row, in the Ex form
// the bottom row.
void UstawNaPozycji(TSesja& s, int nr) { Pozycjonuj(s, nr, false); }

void UstawNaPozycjiEx(TSesja& s, int nr) { Pozycjonuj(s, nr, true); }

void ListaGierWDol(TSesja& s) {
  TStanGry& st = s.stan;
  // The cursor is on the last visible row when poz - pierwszy exceeds 13. Then window and cursor
  // move together, but only while rows remain below. Example: pierwszy 10, poz 24, ost 30 gives
  // poz 25, pierwszy 11; with ost 24 nothing moves.
  if (st.poz_listy - st.pierwszy_wiersz > WIERSZY_LISTY - 2) {
    if (st.pierwszy_wiersz + WIERSZY_LISTY - 1 < st.ost_poz_listy) {
      ++st.poz_listy;
      ++st.pierwszy_wiersz;
      CzytajWiersze(s);
    }
  } else {
    // The max with 0 keeps the cursor at 0 on an empty list, where ost_poz_listy is -1.
    st.poz_listy = std::max(std::min(st.poz_listy + 1, st.ost_poz_listy), 0);
  }
  ZapamietajPozycje(s);
  UstawSuwak(s);
}

void ListaGierWGore(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.poz_listy > st.pierwszy_wiersz) {
    --st.poz_listy;
  } else if (st.poz_listy > 0) {
    --st.poz_listy;
    --st.pierwszy_wiersz;
  }
  CzytajWiersze(s);
  ZapamietajPozycje(s);
  UstawSuwak(s);
}

void UstawSuwak(TSesja& s) {
  TStanGry& st = s.stan;
  // One row or none puts the slider at the top, which also avoids dividing by zero.
  if (st.ost_poz_listy <= 0) {
    st.suwak_y = SUWAK_GORA;
    return;
  }
  // Maps poz 0..ost onto the 235-pixel track from 135 down to 370. Example: poz 50 of ost 100
  // gives 117.5, nearbyint rounds it to 118, so suwak_y is 253.
  const double p = st.poz_listy * 100.0 / st.ost_poz_listy;
  st.suwak_y = static_cast<int>(std::nearbyint(p * 235 / 100)) + SUWAK_GORA;
}

void UstawGreWgSuwaka(TSesja& s) {
  const TStanGry& st = s.stan;
  // The inverse of UstawSuwak. Example: suwak_y 253 with ost 100 gives 118*100/235 = 50.2, so row
  // 50. The Ex form shows a row below the window at its bottom.
  const double nr = (st.suwak_y - SUWAK_GORA) * 100.0 / 235 * st.ost_poz_listy / 100;
  UstawNaPozycjiEx(s, static_cast<int>(std::nearbyint(nr)));
}

void Losuj(TSesja& s) {
  TStanGry& st = s.stan;
  const int l = s.Poziom();
  const int r = s.magazyn.LosujPlansze(st.nr_gracza, WarunkiLosowania(s.Gracz()), l == 0, l == 1, l == 2,
                                       st.poz_listy, s.los);
  // A drawn index the list does not have counts as no match. The r >= 0 guard keeps the special
  // negative codes for the tests that follow.
  if (r == LOS_BRAK || (r >= 0 && !CzyPozycjaNaLiscie(s, r))) {
    s.dialogi.PokazKomunikat("Brak planszy spelniajacej warunki losowania.", znaczek_brak);
    return;
  }
  if (r == LOS_TYLKO_BIEZACA) {
    s.dialogi.PokazKomunikat("To jest jedyna plansza spelniajaca warunki losowania.", znaczek_brak);
    return;
  }
  if (r < 0) {
    ZglosBlad(s, "Nie można losować planszy.", {TKodStatusu::bledne_dane, "błędny numer planszy w pliku gier"});
    return;
  }
  st.poz_listy = r;
  PamietanaPozycja(s) = r;
  // The drawn board becomes the top row, pulled back near the end. Example: ost 20, r 18 gives
  // pierwszy 6.
  st.pierwszy_wiersz = r;
  if (st.ost_poz_listy < r + WIERSZY_LISTY - 1) st.pierwszy_wiersz = std::max(st.ost_poz_listy - (WIERSZY_LISTY - 1), 0);
  CzytajWiersze(s);
  UstawSuwak(s);
}

}  // namespace sumora
