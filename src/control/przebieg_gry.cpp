#include "przebieg_gry.h"

#include <algorithm>
#include <cmath>

#include "gra_okna.h"
#include "odzysk_gry.h"

namespace sumora {

const char* const PYTANIE_NOWA_GRA = "Gra nie jest zapisana.\r\nCzy mimo to rozpocząć nową grę?";
const char* const PYTANIE_KREATOR = "Plansza w kreatorze nie jest zapisana.\r\nCzy mimo to ją porzucić?";
const char* const PYTANIE_KREATOR_WYJSCIE = "Plansza w kreatorze nie jest zapisana.\r\nCzy mimo to wyjść z programu?";
const char* const PYTANIE_LISTA_GRACZY = "Gra nie jest zapisana.\r\nCzy mimo to zmienić gracza?";
const char* const PYTANIE_WYJSCIE = "Gra nie jest zapisana.\r\nCzy mimo to wyjść z programu?";
const char* const PYTANIE_ZASTAPIC = "Plansza była już wcześniej zapisana.\r\nCzy mimo to zastąpić?";

namespace {


int& PamietanaPozycja(TSesja& s) { return s.Gracz().sud_plansza[s.Rodzina()][s.Poziom()]; }

void CzytajWiersze(TSesja& s) {
  if (s.magazyn.gry_poziomu.empty()) return;
  if (TStatus st = s.magazyn.WczytajWierszeListy(s.stan.nr_gracza, s.stan.pierwszy_wiersz); !st.ok())
    ZglosBlad(s, "Nie można odczytać listy plansz.", st);
}

// Fatal file problems of a family's files: the board file missing or unreadable.
bool SprawdzRodzine(TSesja& s, const TStatus& st) {
  if (st.ok()) return true;
  if (st.kod == TKodStatusu::brak_pliku) KoniecProgramu(s, 135);
  else if (st.kod == TKodStatusu::uszkodzony_plik) KoniecProgramu(s, 147);
  else if (st.kod == TKodStatusu::nieczytelny_plik)
    ZglosBlad(s, "Nie można odczytać pliku gier tej rodziny plansz.\r\nPlik nie został zmieniony; "
                 "jej plansze będą dostępne, gdy da się go odczytać.", st);
  else ZglosBlad(s, "Nie można przygotować plików gry.", st);
  return false;
}

std::string LiczbyPoPrzecinku(const std::vector<std::int32_t>& liczby) {
  std::string tekst;
  for (const std::int32_t n : liczby) tekst += (tekst.empty() ? "" : ", ") + std::to_string(n);
  return tekst;
}

// One message per family and player: the games file and the boards whose records
// hold bad values (read as 0).
void ZglosUszkodzoneRekordy(TSesja& s, int rodz, const std::vector<std::int32_t>& plansze) {
  if (plansze.empty() || !s.zgloszone_uszkodzenia.insert({rodz, s.stan.nr_gracza}).second) return;
  s.dialogi.PokazKomunikat("W pliku " + s.magazyn.PlikGier(rodz).string() +
                               " są uszkodzone zapisy plansz nr " + LiczbyPoPrzecinku(plansze) +
                               ".\r\nBłędne wartości liczą się jako 0, pozostałe dane zostają bez zmian.",
                           znaczek_blad);
}

std::string OpisNaprawy(const TSesja& s, const TNaprawa& n) {
  const std::string p = n.plik.string();
  const bool gracze = n.plik == s.magazyn.PlikGraczy();
  const std::string plik = (gracze ? "Plik graczy " : "Plik ") + p;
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

void ZaslonaIMenu(TSesja& s) {
  ZamknijMenu(s);
  s.stan.wybor_cyfry = false;
  s.stan.zaslona_y = ZASLONA_UKRYTA;
}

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

}  // namespace

int RodzajWlasnej(const TZapisNaLiscie& wiersz) {
  return wiersz.rodzaj_sud == RODZAJ_GRACZY ? RODZAJ_GRACZY : RODZAJ_WLASNY;
}

TStatus ZmienRekordGry(TSesja& s, const std::function<void(TLiczniki&)>& zmien) {
  TStanGry& st = s.stan;
  if (st.rodz_gry <= 0) return TStatus::Ok();
  TLiczniki po;
  const TStatus w = s.magazyn.ZmienLiczniki(st.rodz_gry, st.nr_planszy_gry, st.nr_gracza, zmien, &po);
  if (w.ok() && st.gra_wlasna) PrzepiszLiczniki(po, s.wlasna);
  return w;
}

namespace {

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

void ZglosNaprawy(TSesja& s) {
  std::string tresc;
  for (const TNaprawa& n : s.magazyn.naprawy) tresc += (tresc.empty() ? "" : "\r\n\r\n") + OpisNaprawy(s, n);
  s.magazyn.naprawy.clear();
  if (!tresc.empty()) s.dialogi.PokazKomunikat(tresc, znaczek_blad);
}

bool CzySaZapisaneGry(TSesja& s) {
  const bool sa = s.magazyn.CzySaZapisaneGry(s.stan.nr_gracza);
  ZglosNaprawy(s);
  return sa;
}

bool CzyPozycjaNaLiscie(const TSesja& s, int nr) {
  return nr >= 0 && nr <= s.stan.ost_poz_listy && nr < static_cast<int>(s.magazyn.gry_poziomu.size());
}

void ZamknijMenu(TSesja& s) {
  s.stan.menu_otwarte = false;
  s.stan.menu_gra = false;
}

void ZapamietajPozycje(TSesja& s) { PamietanaPozycja(s) = s.stan.poz_listy; }

void ZaladujPlikZSudoku(TSesja& s) {
  if (s.stan.rodz_sud < 1 || s.stan.rodz_sud > RODZIN) s.stan.rodz_sud = s.Rodzina();
  const int rodz = s.stan.rodz_sud;
  const TStatus naprawa = s.magazyn.NaprawPlikGier(rodz, s.magazyn.OtworzPlikGier(rodz));
  ZglosNaprawy(s);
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
  s.magazyn.WybierzGryPoziomu(l == 0, l == 1, l == 2);
  s.stan.ost_poz_listy = static_cast<int>(s.magazyn.gry_poziomu.size()) - 1;
  s.magazyn.WyczyscWierszeListy(std::max(s.stan.ost_poz_listy, 0));
  UstawNaPozycji(s, PamietanaPozycja(s));
}

void UstawPoziom(TSesja& s, int poziom) {
  s.Gracz().sud_trudnosc[s.Rodzina()] = poziom;
  WczytajListePoziomu(s);
}

void WybierzRodzine(TSesja& s, int rodzaj) {
  s.Gracz().ost_rodz_sud = rodzaj;
  s.stan.rodz_sud = rodzaj;
  ZaladujPlikZSudoku(s);
}

static void Pozycjonuj(TSesja& s, int nr, bool najmniej) {
  TStanGry& st = s.stan;
  nr = std::clamp(nr, 0, std::max(st.ost_poz_listy, 0));
  if (nr < st.pierwszy_wiersz) st.pierwszy_wiersz = nr;
  else if (nr > st.pierwszy_wiersz + WIERSZY_LISTY - 1) st.pierwszy_wiersz = najmniej ? nr - (WIERSZY_LISTY - 1) : nr;
  st.poz_listy = nr;
  PamietanaPozycja(s) = nr;
  if (st.ost_poz_listy < st.pierwszy_wiersz + WIERSZY_LISTY - 1)
    st.pierwszy_wiersz = std::max(st.ost_poz_listy - (WIERSZY_LISTY - 1), 0);
  CzytajWiersze(s);
  UstawSuwak(s);
}

void UstawNaPozycji(TSesja& s, int nr) { Pozycjonuj(s, nr, false); }
void UstawNaPozycjiEx(TSesja& s, int nr) { Pozycjonuj(s, nr, true); }

void ListaGierWDol(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.poz_listy - st.pierwszy_wiersz > WIERSZY_LISTY - 2) {
    if (st.pierwszy_wiersz + WIERSZY_LISTY - 1 < st.ost_poz_listy) {
      ++st.poz_listy;
      ++st.pierwszy_wiersz;
      CzytajWiersze(s);
    }
  } else {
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
  if (st.ost_poz_listy <= 0) {
    st.suwak_y = SUWAK_GORA;
    return;
  }
  const double p = st.poz_listy * 100.0 / st.ost_poz_listy;
  st.suwak_y = static_cast<int>(std::nearbyint(p * 235 / 100)) + SUWAK_GORA;
}

void UstawGreWgSuwaka(TSesja& s) {
  const TStanGry& st = s.stan;
  const double nr = (st.suwak_y - SUWAK_GORA) * 100.0 / 235 * st.ost_poz_listy / 100;
  UstawNaPozycjiEx(s, static_cast<int>(std::nearbyint(nr)));
}

void Losuj(TSesja& s) {
  TStanGry& st = s.stan;
  const int l = s.Poziom();
  const int r = s.magazyn.LosujPlansze(st.nr_gracza, WarunkiLosowania(s.Gracz()), l == 0, l == 1, l == 2,
                                       st.poz_listy, s.los);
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
  st.pierwszy_wiersz = r;
  if (st.ost_poz_listy < r + WIERSZY_LISTY - 1) st.pierwszy_wiersz = std::max(st.ost_poz_listy - (WIERSZY_LISTY - 1), 0);
  CzytajWiersze(s);
  UstawSuwak(s);
}

bool OtworzNowaGre(TSesja& s, int nr) { return OtworzGre(s, nr, false); }

bool OtworzNowaGreKreator(TSesja& s, const TZapisNaLiscie& wiersz) { return OtworzGreKreator(s, wiersz, false); }

bool OtworzZapisanaGreKreator(TSesja& s, const TZapisNaLiscie& wiersz) { return OtworzGreKreator(s, wiersz, true); }

bool OtworzZapisanaGre(TSesja& s, int nr) {
  if (!CzyPozycjaNaLiscie(s, nr) || s.Wiersz(nr).il_zapisow <= 0) return false;
  return OtworzGre(s, nr, true);
}

bool OtworzJakDwuklik(TSesja& s, int nr) {
  if (!CzyPozycjaNaLiscie(s, nr)) return false;
  s.stan.zaslona_y = ZASLONA_UKRYTA;
  if (s.Gracz().dwuklik_listy_gier == 1 || s.Wiersz(nr).il_zapisow <= 0) return OtworzNowaGre(s, nr);
  return OtworzZapisanaGre(s, nr);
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
      return wiersz.il_zapisow > 0 && s.Gracz().dwuklik_listy_gier != 1 ? OtworzZapisanaGreKreator(s, wiersz)
                                                                         : OtworzNowaGreKreator(s, wiersz);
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
  if (wlasna) return okienko_zapisow(s);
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

void ZapiszGre(TSesja& s) {
  TStanGry& st = s.stan;
  if (!SaNiezapisaneRuchy(s)) return;
  ZamknijMenu(s);
  st.poz_menu = 0;
  if (st.rodz_gry <= 0) return;
  TLiczniki teraz;
  if (TStatus w = s.magazyn.CzytajLicznikiPlanszy(st.rodz_gry, st.nr_planszy_gry, st.nr_gracza, teraz); !w.ok())
    return ZglosBlad(s, "Nie udało się zapisać gry.\r\nGra nie została zapisana.", w);
  if (teraz.il_zapisow > 0 && !Zapytaj(s, PYTANIE_ZASTAPIC)) return;
  // The board and its counters in one step; the history goes only when both are written.
  const int czas = st.czas_bazowy + st.sekundy_sesji;
  TLiczniki po;
  if (TStatus w = s.magazyn.ZapiszPlanszeGracza(st.rodz_gry, st.nr_planszy_gry, st.nr_gracza, s.plansza,
                                                s.pomoc.uzyte,
                                                [czas](TLiczniki& l) {
                                                  l.il_zapisow += 1;
                                                  l.czas_ost_zapis = czas;
                                                },
                                                &po);
      !w.ok()) {
    ZglosBlad(s, "Nie udało się zapisać gry.\r\nGra nie została zapisana.", w);
    return;
  }
  if (st.gra_wlasna) PrzepiszLiczniki(po, s.wlasna);
  st.menu_aktywne[2] = true;
  WyczyscHistorie(st);
  st.mozna_cofnac = st.mozna_powtorzyc = false;
  st.gra_zapisana = true;
  s.zapisano_o = s.zegar.Teraz();
  UsunOdzysk(s);
}

bool SaNiezapisaneRuchy(const TSesja& s) { return s.stan.mozna_cofnac || s.gra_odzyskana; }

void ZaliczCzas(const TStanGry& st, TLiczniki& l) {
  if (st.gra_zapisana) l.czas_ost_zapis = st.czas_bazowy + st.sekundy_sesji;
  l.czas += st.sekundy_sesji - st.sekundy_zaliczone;
}

bool RozliczCzasGry(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.rodz_gry <= 0) return true;
  const TStatus z = ZmienRekordGry(s, [&st](TLiczniki& l) { ZaliczCzas(st, l); });
  if (!z.ok()) return ZglosBlad(s, "Nie można zapisać czasu gry.", z), false;
  // The game ends after this: the booked seconds go into its total.
  st.czas_calkowity += st.sekundy_sesji;
  st.sekundy_sesji = st.sekundy_zaliczone = 0;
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

void ZapiszGracza(TSesja& s) {
  if (s.stan.nr_gracza <= 0) return;
  const int aktywny = s.stan.nr_gracza;
  if (TStatus st = s.magazyn.ZapiszGracza(aktywny, s.stan); !st.ok())
    ZglosBlad(s, "Nie można zapisać ustawień gracza.", st);
  s.stan.nr_gracza = aktywny;
}

static void PoOknieGraczy(TSesja& s) {
  TStanGry& st = s.stan;
  if (!s.magazyn.gracze.count(st.nr_gracza) && !s.magazyn.lista_graczy.empty())
    st.nr_gracza = s.magazyn.lista_graczy.front().id_gracza;
  if (!ZaladujSkorkeGracza(s)) return;
  st.rodz_sud = s.Rodzina();
  ZaladujPlikZSudoku(s);
  if (s.koniec_programu) return;
  UstawPoziom(s, s.Poziom());
  st.menu_aktywne = {true, true, CzySaZapisaneGry(s), true, true};
  ZaproponujOdzysk(s);
}

void okienko_graczy(TSesja& s) {
  TStanGry& st = s.stan;
  ZapiszGracza(s);
  // A game in play ends only when another player is to become active, asked then inside
  // the dialog, its time booked for the player who played it.
  const bool w_grze = st.rodz_sud > 0 && st.tryb_ekranu == ekran_gry;
  s.dialogi.przed_zmiana_gracza = [&s] {
    return s.stan.tryb_ekranu != ekran_gry || ZakonczGre(s, PYTANIE_LISTA_GRACZY);
  };
  s.dialogi.OknoGraczy(s.magazyn, st);
  s.dialogi.przed_zmiana_gracza = nullptr;
  if (st.wyjscie_przy_starcie || (w_grze && st.tryb_ekranu == ekran_gry)) return;
  PoOknieGraczy(s);
}

void okienko_zapisow(TSesja& s) { s.dialogi.OknoZapisow(); }

int WypelnijZapisyProducenta(TSesja& s) {
  TMagazyn& m = s.magazyn;
  m.WyczyscListeZapisow(10000);
  int ile = 0;
  for (int rodz = 1; rodz <= RODZIN; ++rodz) {
    if (!m.NaprawPlikZapisow(rodz, m.OtworzPlikZapisow(rodz)).ok()) continue;
    m.WybierzZapisaneGryGracza(s.stan.nr_gracza);
    const int a = static_cast<int>(m.wybrane_zapisy.size());
    if (a == 0) continue;
    std::vector<std::int32_t> uszkodzone;
    if (TStatus w = m.WczytajListeZapisow(s.stan.nr_gracza, rodz, ile, a - 1, &uszkodzone); !w.ok()) {
      ZglosBlad(s, "Nie można odczytać zapisanych gier.", w);
      continue;
    }
    ZglosUszkodzoneRekordy(s, rodz, uszkodzone);
    ile += a;
  }
  ZglosNaprawy(s);
  return ile;
}

int WypelnijZapisyWlasne(TSesja& s) {
  TMagazyn& m = s.magazyn;
  m.WyczyscListeZapisow(10000);
  // The boards we ship, then those the players made.
  int ile = 0;
  for (const int rodz : {RODZAJ_WLASNY, RODZAJ_GRACZY}) {
    const bool otwarty = m.NaprawPlikZapisow(rodz, m.OtworzPlikZapisow(rodz)).ok();
    ZglosNaprawy(s);
    if (!otwarty) continue;
    m.wybrane_zapisy = Dzieci(m.dok_zapisow.Korzen());
    const int a = static_cast<int>(m.wybrane_zapisy.size());
    std::vector<std::int32_t> uszkodzone;
    if (TStatus w = m.WczytajListeZapisow(s.stan.nr_gracza, rodz == RODZAJ_WLASNY ? 0 : rodz, ile, a - 1, &uszkodzone);
        !w.ok()) {
      ZglosBlad(s, "Nie można odczytać plansz własnych.", w);
      continue;
    }
    ZglosUszkodzoneRekordy(s, rodz, uszkodzone);
    ile += a;
  }
  return ile;
}

namespace {

// The choice screen at that family and level, on the board of that number (on the
// remembered one when the level has none). False when the family cannot be loaded.
bool UstawNaPlanszy(TSesja& s, int rodz, int trudnosc, int nr_planszy, bool* znaleziona = nullptr) {
  TStanGry& st = s.stan;
  TMagazyn& m = s.magazyn;
  if (rodz < 1 || rodz > RODZIN) return false;
  st.gra_wlasna = false;
  st.rodz_sud = rodz;
  s.Gracz().ost_rodz_sud = rodz;
  s.Gracz().sud_trudnosc[rodz] = std::clamp(trudnosc, 0, 2);
  ZaladujPlikZSudoku(s);
  if (s.koniec_programu) return false;
  int poz = st.poz_listy;
  bool jest = false;
  for (int k = 0; k < static_cast<int>(m.gry_poziomu.size()) && !jest; ++k)
    if (CzytajLiczbe(m.gry_poziomu[k], "NR_PLANSZY") == nr_planszy) {
      poz = k;
      jest = true;
    }
  if (znaleziona) *znaleziona = jest;
  st.pierwszy_wiersz = poz;
  UstawNaPozycji(s, poz);
  return true;
}

}  // namespace

bool OtworzZListyZapisow(TSesja& s, bool wlasne, int wiersz, bool nowa) {
  TStanGry& st = s.stan;
  TMagazyn& m = s.magazyn;
  if (wiersz < 0 || wiersz >= static_cast<int>(m.lista_zapisow_okna.size())) return false;
  const TZapisNaLiscie r = m.lista_zapisow_okna[wiersz];
  if (st.tryb_ekranu == ekran_gry && !ZakonczGre(s, PYTANIE_NOWA_GRA)) return false;
  if (wlasne) return OtworzZapisanaGreKreator(s, r);
  bool jest = false;
  if (!UstawNaPlanszy(s, r.rodzaj_sud, r.trudnosc, r.nr_planszy, &jest)) return false;
  // Never another board of the list in its place.
  if (!jest)
    return ZglosBlad(s, "Nie można wczytać planszy.",
                     {TKodStatusu::poza_lista, "brak planszy nr " + std::to_string(r.nr_planszy)}),
           false;
  ZapiszGracza(s);
  return nowa ? OtworzNowaGre(s, st.poz_listy) : OtworzZapisanaGre(s, st.poz_listy);
}

std::string PytanieUsunZapis(const TZapisNaLiscie& r) {
  return std::string("Czy na pewno usunąć zapisaną grę?\r\n") + NazwaRodzaju(r.rodzaj_sud) + ", poziom " +
         NazwaPoziomu(r.trudnosc) + ", plansza nr " + std::to_string(r.nr_planszy) +
         "\r\nWyniki planszy zostają.";
}

bool UsunZapisZListy(TSesja& s, int wiersz) {
  TStanGry& st = s.stan;
  const auto& lista = s.magazyn.lista_zapisow_okna;
  if (wiersz < 0 || wiersz >= static_cast<int>(lista.size())) return false;
  const TZapisNaLiscie r = lista[wiersz];
  if (r.rodzaj_sud < 1 || r.rodzaj_sud > RODZIN || r.il_zapisow <= 0) return false;
  if (!Zapytaj(s, PytanieUsunZapis(r))) return false;
  const TStatus w = s.magazyn.UsunZapisGracza(r.rodzaj_sud, r.nr_planszy, st.nr_gracza);
  ZglosNaprawy(s);
  if (!w.ok()) return ZglosBlad(s, "Nie udało się usunąć zapisanej gry.", w), false;
  // The game on screen goes on as a game not saved.
  if (st.tryb_ekranu == ekran_gry && st.rodz_gry == r.rodzaj_sud && st.nr_planszy_gry == r.nr_planszy)
    st.gra_zapisana = false;
  st.menu_aktywne[2] = CzySaZapisaneGry(s);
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

TKreator KreatorSesji(TSesja& s) { return {s.plansza, s.stan, s.rozwiazanie, s.dialogi}; }

void WejdzDoKreatora(TSesja& s) {
  ZamknijMenu(s);
  if (ZaladujCyferki(s.grafika, s.stan.folder_programu, s.Skorka(), 12) != GRAFIKA_OK) return KoniecProgramu(s, 328);
  TKreator k = KreatorSesji(s);
  WejdzDoKreatora(k);
  s.kreator_pusty = s.kreator_zapisany = ObrazSiatki(s.plansza);
}

void ZapamietajSiatke(TSesja& s) { s.kreator_zapisany = ObrazSiatki(s.plansza); }

bool PorzucicSiatke(TSesja& s, const char* pytanie) {
  if (s.stan.tryb_ekranu != ekran_kreatora) return true;
  const std::vector<std::int32_t> teraz = ObrazSiatki(s.plansza);
  if (teraz == s.kreator_zapisany || teraz == s.kreator_pusty) return true;
  return Zapytaj(s, pytanie);
}

void WyjdzZKreatora(TSesja& s) {
  TStanGry& st = s.stan;
  if (!PorzucicSiatke(s, PYTANIE_KREATOR)) return;
  if (st.gra_wlasna) {
    st.rodz_sud_wczytany = 0;
    ZaladujPlikZSudoku(s);
  }
  st.tryb_ekranu = ekran_wyboru;
  st.gra_wlasna = false;
  st.rodz_gry = st.nr_planszy_gry = 0;
}

bool ZaladujSkorkeGracza(TSesja& s) {
  const int k = s.Skorka();
  if (s.skorka_wczytana == k) return true;
  if (ZaladujGrafikeSkorki(s.grafika, s.stan.folder_programu, k) != GRAFIKA_OK ||
      ZaladujCyferki(s.grafika, s.stan.folder_programu, k, 12) != GRAFIKA_OK) {
    KoniecProgramu(s, 328);
    return false;
  }
  s.skorka_wczytana = k;
  return true;
}

bool PoczatkowaIloscGraczy(TSesja& s) {
  TStanGry& st = s.stan;
  st.wynik_otwarcia = s.magazyn.OtworzPlikGraczy();
  const std::string plik = s.magazyn.PlikGraczy().string();
  if (TStatus n = s.magazyn.NaprawPlikGraczy(static_cast<TWynikOtwarcia>(st.wynik_otwarcia)); !n.ok()) {
    // A players file that is there but cannot be read is not replaced: the game ends.
    if (n.kod == TKodStatusu::nieczytelny_plik)
      return ZglosBlad(s, "Nie można odczytać pliku graczy.\r\nPlik nie został zmieniony; gra zostanie zakończona.", n),
             false;
    ZglosBlad(s, "Nie można przygotować pliku graczy.", n);
  }
  ZglosNaprawy(s);
  if (TStatus w = s.magazyn.WczytajGraczy(st); !w.ok()) {
    ZglosBlad(s, "Nie można odczytać pliku graczy.", w);
    return false;
  }
  if (!s.magazyn.bledy_graczy.empty()) {
    std::string co;
    for (const std::string& b : s.magazyn.bledy_graczy) co += "\r\n" + b;
    s.dialogi.PokazKomunikat("Plik graczy " + plik + " zawiera błędne wartości:" + co +
                                 "\r\nBłędne ustawienia przyjęły wartości domyślne; pominięci gracze "
                                 "zostają w pliku bez zmian.",
                             znaczek_blad);
  }
  if (st.ilosc_graczy != 1) {
    st.pierwszy_gracz = st.ilosc_graczy == 0;
    s.dialogi.OknoGraczy(s.magazyn, st);
    if (st.wyjscie_przy_starcie) return false;
  }
  if (!s.magazyn.gracze.count(st.nr_gracza) && !s.magazyn.lista_graczy.empty())
    st.nr_gracza = s.magazyn.lista_graczy.front().id_gracza;
  if (s.magazyn.gracze.empty()) return false;
  return ZaladujSkorkeGracza(s);
}

void UruchomGre(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.wyjscie_przy_starcie) return;
  st.pierwszy_gracz = false;
  st.rodz_sud = s.Rodzina();
  ZaladujPlikZSudoku(s);
  if (s.koniec_programu) return;
  st.menu_aktywne = {true, true, CzySaZapisaneGry(s), true, true};
  WyczyscHistorie(st);
  st.mozna_cofnac = st.mozna_powtorzyc = false;
}

bool FormCloseQuery(TSesja& s) {
  TStanGry& st = s.stan;
  if (s.koniec_programu) return true;
  if (SaNiezapisaneRuchy(s) && st.tryb_ekranu == ekran_gry && st.stan_gry < GRA_ZAKONCZONA &&
      !Zapytaj(s, PYTANIE_WYJSCIE))
    return false;
  if (!PorzucicSiatke(s, PYTANIE_KREATOR_WYJSCIE)) return false;
  // The player ends the game himself: its clock is booked and its recovery copy goes,
  // or stays with the seconds that could not be booked.
  if (st.tryb_ekranu == ekran_gry) {
    if (RozliczCzasGry(s)) UsunOdzysk(s);
    else ZapiszOdzyskGry(s);
  }
  ZapiszGracza(s);
  s.koniec_programu = true;
  return true;
}

}  // namespace sumora
