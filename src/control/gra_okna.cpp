/*
 * Game-window actions on a TSesja: entering digits, hints, the solvability check, giving up, the
 * two display switches, and undo and redo. Per-board counters are changed through ZmienRekordGry
 * or the store, and write errors go to ZglosBlad. A finished board passes through GraZakonczona,
 * which marks the game over, books the success, drops the save and then asks the player what comes
 * next.
 */
#include "gra_okna.h"

#include "przebieg_gry.h"

namespace sumora {

namespace {

// Changes the record of the board in play and writes it; false when that failed.
bool ZmienRekord(TSesja& s, const std::function<void(TLiczniki&)>& zmien) {
  const TStatus w = ZmienRekordGry(s, zmien);
  if (!w.ok()) ZglosBlad(s, "Nie można zapisać statystyki planszy.", w);
  return w.ok();
}

// The solution shown and one give-up counted; with the clock booked too when asked.
void Poddanie(TSesja& s, bool z_czasem = false) {
  TGra g = s.Gra();
  PokazRozwiazanie(g);
  // Entries 3 and 4 of menu_aktywne are switched off, as in GraZakonczona.
  s.stan.menu_aktywne[3] = s.stan.menu_aktywne[4] = false;
  TStanGry& st = s.stan;
  const bool zapisane = ZmienRekord(s, [&](TLiczniki& r) {
    r.il_poddan += 1;
    if (z_czasem) ZaliczCzas(st, r);
  });
  // The session seconds are marked as booked only when the time was added and the write succeeded.
  if (zapisane && z_czasem) st.sekundy_zaliczone = st.sekundy_sesji;
}

bool Rozwiazywalna(TSesja& s) {
  CzyRozwiazywalna(s.plansza, s.rozwiazanie);
  // CzyRozwiazywalna leaves its verdict in s.rozwiazanie; a set przerwano flag counts as not
  // solvable.
  return !s.rozwiazanie.przerwano;
}

void Wskazowka(TSesja& s, bool losowe) {
  if (!Rozwiazywalna(s)) {
    s.dialogi.PokazKomunikat(
        "Z wpisanymi cyframi planszy nie da się rozwiązać,\r\nwięc podpowiedź nic tu nie pomoże.\r\n"
        "F9 pokaże błędne cyfry, a Shift+F9 wróci do ostatniej poprawnej pozycji.",
        znaczek_blad);
    return;
  }
  TGra g = s.Gra();
  // A snapshot to tell afterwards whether the hint changed a cell.
  const auto przed = s.plansza.wartosci;
  if (losowe) Podpowiedz(g, -1, -1, s.los);
  else Podpowiedz(g, s.stan.kursor_x, s.stan.kursor_y, s.los);
  if (s.plansza.wartosci != przed) PoliczPomoc(s);  // a hint counts when it changed a cell
  // A hint may complete the board; GraZakonczona is called only while the game is not already
  // finished.
  if (s.stan.stan_gry < GRA_ZAKONCZONA) GraZakonczona(s, CzyUkonczona(g));
  if (s.Gracz().pokaz_podpowiedzi) OdswiezPodpowiedzi(g);
}

}  // namespace

void PoliczPomoc(TSesja& s) {
  s.pomoc.uzyte += 1;
  ZmienRekord(s, [](TLiczniki& r) { r.il_podpowiedzi += 1; });
}

void PodzielCzasGry(TStanGry& st) {
  // For example, 3725 seconds in all give 1 h, 2 min, 5 s.
  int sek = st.sekundy_sesji + st.czas_bazowy;
  st.zegar_godz = sek / 3600;
  st.zegar_min = sek % 3600 / 60;
  st.zegar_sek = sek % 60;
}

void GraZakonczona(TSesja& s, int nr) {
  // Any result other than 2 leaves the game running.
  if (nr != 2) return;
  TStanGry& st = s.stan;
  st.stan_gry = GRA_ZAKONCZONA;
  PodzielCzasGry(st);
  st.menu_aktywne[3] = st.menu_aktywne[4] = false;
  // The best time is this game's time when none is kept yet or it is shorter.
  const int czas = st.czas_bazowy + st.sekundy_sesji;
  // A solved board keeps no saved game: the success and the save's removal in one step.
  TLiczniki po;
  bool byl_zapis = false;
  // For rodz_gry ≤ 0 no record is touched and the status is Ok. Otherwise the lambda runs on the
  // stored counters: one more success, the best time replaced when 0 (none kept) or longer, and
  // byl_zapis set from the save count. po receives the counters after the change.
  const TStatus w = st.rodz_gry <= 0 ? TStatus::Ok()
                    : s.magazyn.UsunZapisGracza(st.rodz_gry, st.nr_planszy_gry, st.nr_gracza,
                                                [czas, &byl_zapis](TLiczniki& r) {
                                                  r.il_sukcesow += 1;
                                                  if (r.najlepszy_czas == 0 || r.najlepszy_czas > czas)
                                                    r.najlepszy_czas = czas;
                                                  byl_zapis = r.il_zapisow > 0;
                                                },
                                                &po);
  if (!w.ok()) {
    ZglosBlad(s, "Nie można zapisać statystyki planszy.", w);
  } else if (st.rodz_gry > 0) {
    if (st.gra_wlasna) PrzepiszLiczniki(po, s.wlasna);
    st.gra_zapisana = false;
    // Menu entry 2 is recomputed only when there was a save to remove.
    if (byl_zapis) st.menu_aktywne[2] = CzySaZapisaneGry(s);
  }
  std::string brawo = TekstBrawo(czas);
  if (s.pomoc.uzyte > 0) brawo += "\r\nUżyte podpowiedzi: " + std::to_string(s.pomoc.uzyte);
  // Next board or back to the list; any other answer keeps the window as it is.
  switch (s.dialogi.PytanieBrawo(brawo)) {
    case TUslugiDialogow::brawo_nastepna: OtworzNastepnaPlansze(s); break;
    case TUslugiDialogow::brawo_lista: WrocDoListy(s); break;
    default: break;
  }
}

void WpiszCyfreOkna(TSesja& s, int d) {
  const TStanGry& st = s.stan;
  // A negative cursor means no cell is selected; the digit goes only into a game cell.
  if (st.kursor_x < 0 || st.kursor_y < 0 || !CzyPoleGry(s.plansza, st.kursor_x, st.kursor_y)) return;
  TGra g = s.Gra();
  GraZakonczona(s, WpiszCyfre(g, d));
}

void CzySudokuJestDoRozwiazania(TSesja& s) {
  const bool tak = Rozwiazywalna(s);
  if (s.Gracz().pokaz_podpowiedzi) {
    TGra g = s.Gra();
    OdswiezPodpowiedzi(g);
  }
  if (tak) s.dialogi.PokazKomunikat("Z wpisanymi cyframi\r\nplanszę da się rozwiązać.", znaczek_ok);
  else s.dialogi.PokazKomunikat("Z wpisanymi cyframi\r\nplanszy nie da się rozwiązać.\r\nF9 pokaże błędne cyfry.", znaczek_blad);
}

void PokazWLosowymPolu(TSesja& s) { Wskazowka(s, true); }
void PokazWZaznaczonymPolu(TSesja& s) {
  if (!CzyPoleGry(s.plansza, s.stan.kursor_x, s.stan.kursor_y)) return;
  Wskazowka(s, false);
}

void PoddajeSie(TSesja& s) {
  if (!Zapytaj(s, "Czy na pewno chcesz się poddać\r\ni zobaczyć poprawne rozwiązanie?")) return;
  if (Rozwiazywalna(s)) {
    Poddanie(s);
    return;
  }
  if (!Zapytaj(s, "Ta plansza sumora jest nie do rozwiązania.\r\nCzy podać prawidłowe rozwiązanie?")) return;
  // An unsolvable board is reloaded from the start and then given up with its time booked; a
  // failed reload ends here.
  if (!WczytajPlanszeOdNowa(s)) return;
  Poddanie(s, true);
}

void PrzelaczPodpowiedzi(TSesja& s) {
  TGracz& g = s.Gracz();
  g.pokaz_podpowiedzi = !g.pokaz_podpowiedzi;
  if (g.pokaz_podpowiedzi) {
    TGra gra = s.Gra();
    OdswiezPodpowiedzi(gra);
  }
  ZapiszGracza(s);  // a switch lasts from the moment it changes
}

void PrzelaczKonflikty(TSesja& s) {
  TGracz& g = s.Gracz();
  g.pokaz_konflikty = !g.pokaz_konflikty;
  if (g.pokaz_konflikty) {
    TGra gra = s.Gra();
    OdswiezPodpowiedzi(gra);
  } else {
    // Switched off, the conflict marks are cleared; switched on, they are refreshed through
    // OdswiezPodpowiedzi.
    WyczyscKonflikty(s.plansza);
  }
  ZapiszGracza(s);
}

void CofnijOkna(TSesja& s, int ile) {
  TGra g = s.Gra();
  Cofnij(g, ile);
}

void PowtorzOkna(TSesja& s) {
  TGra g = s.Gra();
  Powtorz(g);
}

}  // namespace sumora
