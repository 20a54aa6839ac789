// Opening a game (from the list, the own tab, a recovery copy, after BRAWO!), starting it
// again and leaving it.
#include "przebieg_gry.h"

#include "odzysk_gry.h"
#include "przebieg_wewn.h"

namespace sumora {

namespace {

// The new board becomes the game on screen: clock, history, solver, cursor, background.
bool PokazPlansze(TSesja& s, TPlansza&& nowa, int czas_bazowy, int czas_calkowity, bool zapisana, int pomoce) {
  TStanGry& st = s.stan;
  st.sekundy_sesji = st.sekundy_zaliczone = 0;
  st.czas_sekundy = s.zegar.Teraz();
  st.czas_bazowy = czas_bazowy;
  st.czas_calkowity = czas_calkowity;
  st.gra_zapisana = zapisana;
  st.pauza = false;
  WyczyscHistorie(st);
  st.mozna_cofnac = st.mozna_powtorzyc = false;
  st.stan_gry = 0;
  s.pomoc = {};
  s.pomoc.uzyte = pomoce;  // a saved or recovered game counts on from its helps
  s.plansza = std::move(nowa);
  KopiujDoRoboczych(s.plansza);
  PrzygotujRozwiazywanie(s.plansza, s.rozwiazanie);
  const TPunkt k = PierwszePoleGry(s.plansza);
  st.kursor_x = k.x;
  st.kursor_y = k.y;
  UstawGeometrie(s.plansza);
  if (ZrobCien(s.grafika, s.plansza, s.Skorka(), st.folder_programu, st.folder_uzytkownika) == GRAFIKA_BRAK_PLIKOW)
    return KoniecProgramu(s, 328), false;
  ZaslonaIMenu(s);
  st.tryb_ekranu = ekran_gry;
  return true;
}

// Lays the entries and notes of a recovery copy over the loaded board.
bool PolozOdzysk(TSesja& s, const TOdzysk& o, TPlansza& p) {
  if (const auto blad = WczytajWierszeZapisu(p, o.plansza, o.notatki))
    return ZglosBlad(s, "Nie można wczytać kopii niezakończonej gry.", {TKodStatusu::bledne_dane, blad->Opis()}),
           false;
  return true;
}

// Books the opening of a game on its board: one more try, and the time a crash kept
// from the record; the record as it stands after.
TLiczniki ZaliczOtwarcie(TSesja& s, int rodz, std::int32_t nr, const TOdzysk* odzysk) {
  TLiczniki po;
  const TStatus w = s.magazyn.ZmienLiczniki(rodz, nr, s.stan.nr_gracza, [&](TLiczniki& l) {
    l.il_prob += 1;
    if (odzysk) l.czas += odzysk->nierozliczone;
  }, &po);
  if (!w.ok()) {
    ZglosBlad(s, "Nie można zapisać statystyki planszy.", w);
    s.magazyn.CzytajLicznikiPlanszy(rodz, nr, s.stan.nr_gracza, po);
  }
  return po;
}

// The board read, with the player's save or the recovery copy laid over it, becomes
// the game on screen attached to its board. A saved game (zapisana) goes on from the
// clock of its save; its digits are laid when `z_zapisem`.
bool PokazGre(TSesja& s, int rodz, std::int32_t nr, bool zapisana, const TOdzysk* odzysk, bool z_zapisem) {
  TStanGry& st = s.stan;
  TMagazyn& m = s.magazyn;
  // The board is read into a spare model first: a damaged board leaves the game as it was.
  TPlansza nowa;
  WyczyscPlansze(nowa);
  if (TStatus w = m.WczytajPlanszeNr(nr, nowa); !w.ok()) return ZglosBlad(s, "Nie można wczytać planszy.", w), false;
  int pomoce = 0;
  if (odzysk) {
    if (!PolozOdzysk(s, *odzysk, nowa)) return false;
    pomoce = odzysk->pomoce;
  } else if (zapisana && z_zapisem) {
    if (TStatus w = m.WczytajZapisanaPlansze(nr, st.nr_gracza, nowa, &pomoce); !w.ok())
      return ZglosBlad(s, "Nie można wczytać zapisanej gry.", w), false;
  }
  const TLiczniki l = ZaliczOtwarcie(s, rodz, nr, odzysk);
  if (rodz >= RODZAJ_WLASNY) PrzepiszLiczniki(l, s.wlasna);
  const int bazowy = odzysk ? odzysk->czas : zapisana ? l.czas_ost_zapis : 0;
  if (!PokazPlansze(s, std::move(nowa), bazowy, l.czas, odzysk ? odzysk->zapisana : zapisana, pomoce)) return false;
  st.gra_wlasna = rodz >= RODZAJ_WLASNY;
  st.rodz_gry = rodz;
  st.nr_planszy_gry = nr;
  UsunOdzysk(s);
  return true;
}

// A saved game opens with its save; a recovery copy (odzysk) with its entries, its
// clock and its own saved-or-not.
bool OtworzGre(TSesja& s, int nr, bool zapisana, const TOdzysk* odzysk = nullptr) {
  TStanGry& st = s.stan;
  if (!CzyPozycjaNaLiscie(s, nr)) return false;
  const int rodz = st.rodz_sud;
  const int l = s.Poziom();
  // The list row names the board; everything after follows its number.
  const auto nr_planszy = CzytajLiczbe(s.magazyn.gry_poziomu[nr], "NR_PLANSZY");
  if (!nr_planszy)
    return ZglosBlad(s, "Nie można wczytać planszy.", {TKodStatusu::bledne_dane, "błędny numer planszy w pliku gier"}),
           false;
  if (st.rodz_sud_wczytany != rodz) {
    const TWynikOtwarcia w = s.magazyn.OtworzPlikPlansz(rodz);
    if (w == plik_brak) return KoniecProgramu(s, 135), false;
    if (w != plik_otwarty) return KoniecProgramu(s, 147), false;
  }
  const TStatus z = s.magazyn.NaprawPlikZapisanych(rodz, s.magazyn.OtworzPlikZapisanych(rodz));
  ZglosNaprawy(s);
  if (!z.ok()) return ZglosBlad(s, "Nie można otworzyć pliku zapisanych gier.", z), false;
  st.rodz_sud_wczytany = rodz;
  s.magazyn.WybierzPlanszePoziomu(l == 0, l == 1, l == 2);
  s.magazyn.WybierzZapisanePoziomu(l == 0, l == 1, l == 2);
  st.poz_listy = nr;
  PamietanaPozycja(s) = nr;
  return PokazGre(s, rodz, *nr_planszy, zapisana, odzysk, true);
}

// An own board (family 11, or 12 for one the players made) found by its number.
bool OtworzGreKreator(TSesja& s, const TZapisNaLiscie& wiersz, bool zapisana, const TOdzysk* odzysk = nullptr) {
  TStanGry& st = s.stan;
  TMagazyn& m = s.magazyn;
  const int rodz = RodzajWlasnej(wiersz);
  if (rodz == RODZAJ_WLASNY) {
    const TWynikOtwarcia w = m.OtworzPlikPlansz(rodz);
    if (w == plik_brak) return KoniecProgramu(s, 135), false;
    if (w != plik_otwarty) return KoniecProgramu(s, 147), false;
  }
  st.rodz_sud_wczytany = rodz;
  const TStatus z = m.NaprawPlikZapisanych(rodz, m.OtworzPlikZapisanych(rodz));
  ZglosNaprawy(s);
  if (!z.ok()) return ZglosBlad(s, "Nie można otworzyć pliku zapisanych gier.", z), false;
  const TStatus g = m.NaprawPlikGier(rodz, m.OtworzPlikGier(rodz));
  ZglosNaprawy(s);
  if (!g.ok()) return ZglosBlad(s, "Nie można przygotować plików gry.", g), false;
  // The players' board file is repaired with its games files, so it is read after them.
  if (rodz == RODZAJ_GRACZY && m.OtworzPlikPlansz(rodz) != plik_otwarty)
    return ZglosBlad(s, "Nie można wczytać planszy.", {TKodStatusu::brak_pliku, m.PlikPlansz(rodz).string()}), false;
  m.plansze_poziomu = Dzieci(m.dok_plansz.Korzen());
  m.WybierzZapisanePoziomu(true, true, true);
  s.wlasna = wiersz;
  s.wlasna.nr_gracza = st.nr_gracza;
  // Every own board of the tab goes on as a saved game; the player's digits are laid
  // when he has a record of it.
  return PokazGre(s, rodz, wiersz.nr_planszy, zapisana, odzysk, wiersz.nr_gracza != 0);
}

}  // namespace

int RodzajWlasnej(const TZapisNaLiscie& wiersz) {
  return wiersz.rodzaj_sud == RODZAJ_GRACZY ? RODZAJ_GRACZY : RODZAJ_WLASNY;
}

bool OtworzNowaGre(TSesja& s, int nr) { return OtworzGre(s, nr, false); }

bool OtworzNowaGreKreator(TSesja& s, const TZapisNaLiscie& wiersz) { return OtworzGreKreator(s, wiersz, false); }

bool OtworzZapisanaGreKreator(TSesja& s, const TZapisNaLiscie& wiersz) { return OtworzGreKreator(s, wiersz, true); }

bool OtworzZapisanaGre(TSesja& s, int nr) {
  if (!CzyPozycjaNaLiscie(s, nr) || s.Wiersz(nr).il_zapisow <= 0) return false;
  return OtworzGre(s, nr, true);
}

// A board with a save opens the save unless the player prefers a new game.
static bool OtworzycZapis(TSesja& s, int il_zapisow) { return il_zapisow > 0 && s.Gracz().dwuklik_listy_gier != 1; }

bool OtworzJakDwuklik(TSesja& s, int nr) {
  if (!CzyPozycjaNaLiscie(s, nr)) return false;
  s.stan.zaslona_y = ZASLONA_UKRYTA;
  return OtworzycZapis(s, s.Wiersz(nr).il_zapisow) ? OtworzZapisanaGre(s, nr) : OtworzNowaGre(s, nr);
}

bool OtworzNastepnaPlansze(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.tryb_ekranu != ekran_gry || st.stan_gry < GRA_ZAKONCZONA) return false;
  const bool wlasna = st.gra_wlasna;
  const int rodz = st.rodz_gry, nr_planszy = st.nr_planszy_gry;
  if (!ZakonczGre(s, "")) return false;
  const char* const wszystkie = "Wszystkie plansze tej listy są już rozwiązane.";
  if (wlasna) {
    // The own boards in the saved-games dialog's order, found by family and number.
    const int ile = WypelnijZapisyWlasne(s);
    const auto& w = s.magazyn.lista_zapisow_okna;
    int od = -1;
    for (int k = 0; k < ile && k < static_cast<int>(w.size()); ++k)
      if (RodzajWlasnej(w[k]) == rodz && w[k].nr_planszy == nr_planszy) od = k;
    for (int i = 1; i <= ile && i <= static_cast<int>(w.size()); ++i) {
      const int k = (od + i + ile) % ile;
      if (k == od || w[k].il_sukcesow > 0) continue;
      const TZapisNaLiscie wiersz = w[k];
      return OtworzycZapis(s, wiersz.il_zapisow) ? OtworzZapisanaGreKreator(s, wiersz) : OtworzNowaGreKreator(s, wiersz);
    }
    s.dialogi.PokazKomunikat(wszystkie, znaczek_ok);
    return false;
  }
  // The family's rows read afresh: the board just solved counts as solved.
  ZaladujPlikZSudoku(s);
  const int ile = st.ost_poz_listy + 1, od = st.poz_listy;
  for (int i = 1; i <= ile; ++i) {
    const int k = (od + i) % ile;
    s.magazyn.DoczytajWiersz(st.nr_gracza, k);
    const TWierszListy& r = s.Wiersz(k);
    if (r.nr_planszy == nr_planszy || r.il_sukcesow > 0) continue;
    UstawNaPozycji(s, k);
    UstawSuwak(s);
    return OtworzJakDwuklik(s, k);
  }
  s.dialogi.PokazKomunikat(wszystkie, znaczek_ok);
  return false;
}

void WrocDoListy(TSesja& s) {
  const bool wlasna = s.stan.gra_wlasna;
  if (s.stan.tryb_ekranu != ekran_gry || !ZakonczGre(s, "")) return;
  if (wlasna) {
    s.zapisy_od_wlasnych = true;
    okienko_zapisow(s);
    s.zapisy_od_wlasnych = false;
    return;
  }
  ZaladujPlikZSudoku(s);
  UstawSuwak(s);
}

bool WczytajPlanszeOdNowa(TSesja& s) {
  TStanGry& st = s.stan;
  TPlansza nowa;
  WyczyscPlansze(nowa);
  if (TStatus w = s.magazyn.WczytajPlanszeNr(st.nr_planszy_gry, nowa); !w.ok())
    return ZglosBlad(s, "Nie można wczytać planszy.", w), false;
  s.plansza = std::move(nowa);
  s.pomoc.krok_pokazany = false;
  s.pomoc.bledy.clear();
  WyczyscHistorie(st);
  st.mozna_cofnac = st.mozna_powtorzyc = false;
  KopiujDoRoboczych(s.plansza);
  PrzygotujRozwiazywanie(s.plansza, s.rozwiazanie);
  UstawGeometrie(s.plansza);
  if (ZrobCien(s.grafika, s.plansza, s.Skorka(), st.folder_programu, st.folder_uzytkownika) == GRAFIKA_BRAK_PLIKOW)
    return KoniecProgramu(s, 328), false;
  return true;
}

void ZacznijOdNowa(TSesja& s) {
  TStanGry& st = s.stan;
  if (SaNiezapisaneRuchy(s) && st.stan_gry < GRA_ZAKONCZONA && !Zapytaj(s, PYTANIE_NOWA_GRA)) return;
  RozliczCzasGry(s);
  if (st.gra_wlasna) {
    OtworzNowaGreKreator(s, s.wlasna);
    return;
  }
  PokazGre(s, st.rodz_gry, st.nr_planszy_gry, false, nullptr, false);
}

bool ZakonczGre(TSesja& s, const std::string& pytanie) {
  TStanGry& st = s.stan;
  if (SaNiezapisaneRuchy(s) && st.stan_gry < GRA_ZAKONCZONA && !Zapytaj(s, pytanie)) return false;
  // The recovery copy keeps the seconds that could not be booked.
  if (RozliczCzasGry(s)) UsunOdzysk(s);
  else ZapiszOdzyskGry(s);
  if (st.gra_wlasna) {
    st.rodz_sud_wczytany = 0;
    ZaladujPlikZSudoku(s);
  }
  st.gra_wlasna = false;
  st.rodz_gry = st.nr_planszy_gry = 0;
  st.pauza = false;
  ZaslonaIMenu(s);
  st.tryb_ekranu = ekran_wyboru;
  return true;
}

bool PrzywrocGre(TSesja& s, const TOdzysk& o) {
  TStanGry& st = s.stan;
  if (o.rodzaj < RODZAJ_WLASNY) {
    bool jest = false;
    if (!UstawNaPlanszy(s, o.rodzaj, o.trudnosc, o.nr_planszy, &jest) || !jest) return false;
    return OtworzGre(s, st.poz_listy, o.zapisana, &o);
  }
  const int ile = WypelnijZapisyWlasne(s);
  const auto& lista = s.magazyn.lista_zapisow_okna;
  // The board of the copy's number in its family: the players' numbers are never reused.
  const int rodzaj_wiersza = o.rodzaj == RODZAJ_GRACZY ? RODZAJ_GRACZY : 0;
  for (int k = 0; k < ile; ++k)
    if (lista[k].rodzaj_sud == rodzaj_wiersza && lista[k].nr_planszy == o.nr_planszy)
      return OtworzGreKreator(s, lista[k], o.zapisana, &o);
  return false;
}

}  // namespace sumora
