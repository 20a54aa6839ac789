/*
 * Performs a frame's work besides painting. KrokKlatki advances the clock and drains the key queue
 * through the form handlers. It lets the latched keys of the shown screen act, then places the
 * pause cover and digit picker, splits the game time and refreshes help on the play screen. The
 * recovery copy is watched every frame. Handlers set latches in TStanGry, and KrokKlawiszy clears
 * them after they act, so each acts once. Also derives the title line, the clock readout and the
 * board-list row colours.
 */
#include "klatka.h"

#include <algorithm>
#include <cmath>

#include "gra_okna.h"
#include "odzysk_gry.h"
#include "pomoc_gry.h"
#include "przebieg_gry.h"
#include "wejscie.h"

namespace sumora {

// The cover counts as shown once zaslona_y is at least one step past its hidden position.
bool ZaslonaPokazana(const TStanGry& st) { return st.zaslona_y >= ZASLONA_UKRYTA + 1; }

bool NapisZapisano(const TSesja& s) {
  const double minelo = s.zegar.Teraz() - s.zapisano_o;
  // A negative difference, a save time later than now, shows nothing.
  return s.stan.tryb_ekranu == ekran_gry && minelo >= 0 && minelo < CZAS_NAPISU_ZAPISANO;
}

std::string TytulGry(const TSesja& s) {
  const TStanGry& st = s.stan;
  if (st.tryb_ekranu != ekran_gry) return {};
  const char* const kropka = " · ";
  if (st.gra_wlasna) {
    const TZapisNaLiscie& w = s.wlasna;
    const std::string opis = w.opis.empty() ? "nr " + std::to_string(w.nr_planszy) : "„" + w.opis + "”";
    return std::string(st.rodz_gry == RODZAJ_GRACZY ? "Plansza gracza: " : "Plansza własna: ") + opis;
  }
  // A game kind outside 1..RODZIN gives an empty title.
  const int r = st.rodz_gry >= 1 && st.rodz_gry <= RODZIN ? st.rodz_gry : 0;
  if (r == 0) return {};
  return std::to_string(r) + ". " + NazwaRodzaju(r) + kropka + PoziomWZdaniu(s.Gracz().sud_trudnosc[r]) +
         kropka + "plansza " + std::to_string(st.nr_planszy_gry);
}

// Only whole seconds move. Example: czas_sekundy 10.0 and now 12.7 give cale 2, so czas_sekundy
// becomes 12.0 and 0.7 carries over. czas_sekundy moves even when the game is not counting, so
// paused or modal time is dropped rather than booked later.
void KrokZegara(TSesja& s) {
  TStanGry& st = s.stan;
  const double teraz = s.zegar.Teraz();
  const double d = teraz - st.czas_sekundy;
  if (d < 1) return;
  const double cale = std::floor(d);
  if (!st.pauza && !s.okno_modalne && st.stan_gry < GRA_ZAKONCZONA && st.tryb_ekranu == ekran_gry)
    st.sekundy_sesji += static_cast<int>(cale);
  st.czas_sekundy += cale;
}

void OknoModalne(TSesja& s, bool jest) {
  if (s.okno_modalne == jest) return;
  // The seconds up to now are booked under the old flag before it flips.
  KrokZegara(s);
  s.okno_modalne = jest;
}

void KlawiszeGry(TSesja& s) {
  TStanGry& st = s.stan;
  // Marks 3 and 4 go off while the cover is shown. Mark 3 comes on only with a history position
  // above 0.
  if (ZaslonaPokazana(st)) {
    st.menu_aktywne[3] = st.menu_aktywne[4] = false;
  } else if (st.stan_gry < GRA_ZAKONCZONA) {
    if (st.poz_historii > 0) st.menu_aktywne[3] = true;
    st.menu_aktywne[4] = true;
  }
  if (st.menu_otwarte || Wstrzymana(st)) return;
  const TPlansza& p = s.plansza;
  auto rusz = [&](TPunkt (*f)(const TPlansza&, int, int)) {
    const TPunkt k = f(p, st.kursor_x, st.kursor_y);
    st.kursor_x = k.x;
    st.kursor_y = k.y;
  };
  if (st.klaw_ruch[1]) rusz(PoprzedniePoleGry);
  if (st.klaw_ruch[0]) rusz(NastepnePoleGry);
  if (st.klaw_ruch[3]) rusz(PoleGryPonizej);
  if (st.klaw_ruch[2]) rusz(PoleGryPowyzej);

  if (st.kursor_x < 0 || st.kursor_y < 0 || !CzyPoleGry(p, st.kursor_x, st.kursor_y)) return;
  int d = -1;
  // The highest latched digit wins: 3 and 7 latched together enter 7.
  for (int i = 9; i >= 0 && d < 0; --i)
    if (st.klaw_cyfra[i]) d = i;
  if (d < 0) return;
  // Entries need a game not over. Ctrl with 0 clears the cell's pencil marks; with another digit
  // it toggles that mark.
  if (!st.klaw_ctrl) {
    if (st.stan_gry < GRA_ZAKONCZONA) WpiszCyfreOkna(s, d);
    return;
  }
  TGra g = s.Gra();
  if (d == 0) WyczyscNotatki(g);
  else PrzelaczNotatke(g, d);
}

void KlawiszeWyboru(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.klaw_ruch[3]) ListaGierWDol(s);
  if (st.klaw_ruch[2]) ListaGierWGore(s);
  st.klaw_ruch[3] = st.klaw_ruch[2] = 0;
  if (st.klaw_pgdn) UstawNaPozycji(s, st.poz_listy + WIERSZY_LISTY);
  if (st.klaw_pgup) UstawNaPozycji(s, st.poz_listy - WIERSZY_LISTY);
  if (st.klaw_home) UstawNaPozycji(s, 0);
  if (st.klaw_end) UstawNaPozycji(s, st.ost_poz_listy);
  st.klaw_pgdn = st.klaw_pgup = st.klaw_home = st.klaw_end = 0;
}

void UstawZaslone(TSesja& s) {
  TStanGry& st = s.stan;
  // A pause pushes the cover at least to shown. Unpausing snaps it straight back to hidden.
  if (st.pauza) st.zaslona_y = std::max(st.zaslona_y, ZASLONA_POKAZANA);
  else if (ZaslonaPokazana(st)) st.zaslona_y = ZASLONA_UKRYTA;
  st.zaslona_y = std::clamp(st.zaslona_y, ZASLONA_UKRYTA, ZASLONA_POKAZANA);
}

void UstawWyborCyfry(TSesja& s) {
  TStanGry& st = s.stan;
  if (!st.wybor_cyfry) return;
  const int x = st.kursor_x, y = st.kursor_y;
  if (x < 0 || y < 0 || x >= ROZMIAR || y >= ROZMIAR) return;
  const TPozycjaPola& pole = s.plansza.pola[x][y];
  // The picker sits higher over an empty cell when hints are off. Either way the final clamp keeps
  // it within 20..657.
  if (s.plansza.wartosci[x][y] != 0 || s.Gracz().pokaz_podpowiedzi) {
    st.wybor_y = pole.y + pole.bok / 2 - 55;
  } else {
    st.wybor_y = pole.y + pole.bok / 2 - 109;
    if (st.wybor_y > 550) st.wybor_y = 550;
  }
  st.wybor_y = std::clamp(st.wybor_y, 20, 657);
}

TWyswietlaczZegara ZegarGry(const TSesja& s) {
  const TStanGry& st = s.stan;
  TWyswietlaczZegara z;
  z.tryb = std::clamp(s.Gracz().wyswietl_czas, 0, 2);
  // Mode 2 shows the time of day, with the colon on even seconds.
  if (z.tryb == 2) {
    const TCzasDnia t = s.zegar.CzasDnia();
    z.prawa = t.min;
    z.lewa = t.godz;
    z.dwukropek = t.sek % 2 == 0;
    return z;
  }
  // Mode 0 adds the base time, mode 1 the total. Example: 3725 s gives prawa 5, lewa 2, godziny 1.
  // The colon needs nonzero minutes, so 3600 s shows none.
  const int suma = st.sekundy_sesji + (z.tryb == 0 ? st.czas_bazowy : st.czas_calkowity);
  z.prawa = suma % 60;
  z.lewa = suma % 3600 / 60;
  z.godziny = suma / 3600;
  z.dwukropek = z.lewa > 0;
  return z;
}

void KrokKlawiszy(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.tryb_ekranu == ekran_kreatora) RuchKursoraKreatora(st);
  if (st.tryb_ekranu == ekran_wyboru) KlawiszeWyboru(s);
  if (st.tryb_ekranu == ekran_gry) KlawiszeGry(s);
  st.klaw_ruch = {};
  st.klaw_cyfra = {};
}

void ObsluzKlawisze(TSesja& s) {
  while (!s.koniec_programu) {
    const auto z = s.klawisze.Pobierz();
    if (!z) return;
    if (z->wcisniety) {
      FormKeyDown(s, z->klawisz, z->ctrl, z->alt, z->shift);
      // The character goes to FormKeyPress only after its key-down, and not once the program has
      // ended.
      if (z->znak != 0 && !s.koniec_programu) FormKeyPress(s, z->znak);
    } else {
      FormKeyUp(s, z->klawisz, z->ctrl);
    }
    KrokKlawiszy(s);
    // Ctrl is taken as held after the event, for the next one.
    s.stan.klaw_ctrl = z->ctrl_teraz;
  }
}

void KrokKlatki(TSesja& s, bool wejscie) {
  TStanGry& st = s.stan;
  KrokZegara(s);
  if (wejscie) {
    ObsluzKlawisze(s);
    // Runs even when the queue was empty, so latches still act every frame.
    KrokKlawiszy(s);
  }
  if (st.tryb_ekranu == ekran_gry) {
    UstawZaslone(s);
    UstawWyborCyfry(s);
    PodzielCzasGry(st);
    OdswiezPomoc(s);
  }
  if (st.tryb_ekranu == ekran_wyboru) s.podglad.Ustaw(s);
  PilnujOdzysku(s);
  st.czas_klatki = s.zegar.Teraz();
}

std::uint32_t UstawKolorGry(const TWierszListy& w) {
  // A success outranks a give-up, which outranks an attempt. Untried rows keep the default.
  std::uint32_t k = w.il_prob > 0 ? 0xFFFF00 : 0xC1D2BF;
  if (w.il_poddan > 0) k = 0xFF0000;
  if (w.il_sukcesow > 0) k = 0x00FF00;
  return k;
}

}  // namespace sumora
