/*
 * Turns the main window's mouse and keyboard events into actions on the session. Each handler
 * checks which screen is up (game, choice or creator) and whether a menu, the digit picker or the
 * list slider is active. It then hits named layout areas through uklad and calls the game-flow,
 * helper and creator functions. Mouse moves only update hover flags and the hand pointer; clicks
 * act on release, while a press only grabs the combinations panel or the slider. Key down and key
 * up set held-key flags in the state for the frame to read, and key press handles typed
 * characters.
 */
#include "wejscie.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "gra_okna.h"
#include "klatka.h"
#include "kombinacje_okna.h"
#include "pomoc_gry.h"
#include "przebieg_gry.h"
#include "uklad_ekranow.h"

namespace sumora {

namespace {

// Inclusive range test: W(5, 5, 10) is true.
bool W(int v, int a, int b) { return a <= v && v <= b; }
bool W(std::string_view obszar, int x, int y) { return uklad::Obszar(obszar).Zawiera(x, y); }
using uklad::ObszarPod;

bool Gra(const TSesja& s) { return s.stan.tryb_ekranu == ekran_gry; }
bool Wybor(const TSesja& s) { return s.stan.tryb_ekranu == ekran_wyboru; }
bool Kreator(const TSesja& s) { return s.stan.tryb_ekranu == ekran_kreatora; }
// Game actions are offered while the game runs and is not paused.
bool Czynna(const TSesja& s) { return s.stan.stan_gry < GRA_ZAKONCZONA && !Wstrzymana(s.stan); }
// The helpers act on the play screen with no menu open.
bool Pomoc(const TSesja& s) { return Gra(s) && Czynna(s) && !s.stan.menu_otwarte; }
// True only when the selected place is on the list and its row has at least one save.
bool MaZapis(const TSesja& s) { return CzyPozycjaNaLiscie(s, s.stan.poz_listy) && s.WybranyWiersz().il_zapisow > 0; }

// The combinations panel switched, and the player's setting written at once.
void KombinacjeGracza(TSesja& s) {
  PrzelaczKombinacje(s);
  ZapiszGracza(s);
}

// Closes the menu and also clears the highlighted entry.
void Menu0(TSesja& s) {
  ZamknijMenu(s);
  s.stan.poz_menu = 0;
}

// Column 1..5 of the digit picker, 0 none.
int KolumnaWyboru(int dx) {
  // Five columns 41 pixels apart, each 7..47 past its left edge: dx 50 gives column 2, and dx
  // below 7 or above 211 gives 0.
  for (int k = 0; k < 5; ++k)
    if (W(dx, 7 + 41 * k, 47 + 41 * k)) return k + 1;
  return 0;
}

void PrzelaczTrybEkranu(TSesja& s) {
  // Switches only when the window differs from the player's setting.
  if (s.okno && s.okno->CzyPelnyEkran() != s.Gracz().pelny_ekran) s.okno->UstawPelnyEkran(s.Gracz().pelny_ekran);
}

void Opcje(TSesja& s) {
  Menu0(s);
  s.dialogi.OknoOpcji();
  // When the player's skin cannot be loaded, nothing more is done, so the screen mode is left as
  // it is.
  if (!ZaladujSkorkeGracza(s)) return;
  PrzelaczTrybEkranu(s);
}

void ZapiszZGry(TSesja& s) { ZapiszGre(s); }

void OtworzZListy(TSesja& s, bool nowa) {
  // The player is written first and the pause cover hidden; the board opened is the selected list
  // place.
  ZapiszGracza(s);
  s.stan.zaslona_y = ZASLONA_UKRYTA;
  if (nowa) OtworzNowaGre(s, s.stan.poz_listy);
  else OtworzZapisanaGre(s, s.stan.poz_listy);
}


void OknoZapisowGdyJest(TSesja& s) {
  // Opens the dialog only when there are saves or own boards, and reports any repairs the check
  // made.
  if (CzySaZapisaneGry(s)) okienko_zapisow(s);
}

// Picker; true when the click ends there.
bool KliknijWyborCyfry(TSesja& s, int x, int y) {
  // The picker is 218 pixels wide, with its close box at 199..216 by 4..21. It is short (110
  // pixels) when the cell is off the board, already has a value, or hints are shown; otherwise it
  // is 217 pixels and adds the notes rows.
  TStanGry& st = s.stan;
  const int L = st.wybor_x, T = st.wybor_y;
  if (W(x, L + 199, L + 216) && W(y, T + 4, T + 21)) {
    st.wybor_cyfry = false;
    return true;
  }
  // A click left of, right of or above the picker, or below its height, closes it and returns
  // false so the click acts on what lies beneath.
  if (x < L || x > L + 218 || y < T) {
    st.wybor_cyfry = false;
    return false;
  }
  const bool na_planszy = CzyPoleGry(s.plansza, st.kursor_x, st.kursor_y);
  const bool maly = !na_planszy || s.plansza.wartosci[st.kursor_x][st.kursor_y] != 0 || s.Gracz().pokaz_podpowiedzi;
  if (y > T + (maly ? 110 : 217)) {
    st.wybor_cyfry = false;
    return false;
  }
  const int k = KolumnaWyboru(x - L);
  if (k == 0 || !na_planszy || !Czynna(s)) return true;
  // Rows 22..62 enter 1..5 and rows 63..103 enter 6..9 in columns 1..4; column 5 of that row
  // clears the cell and leaves the picker open. Example: x L+100, y T+70 is column 3, so it enters
  // 8.
  if (W(y, T + 22, T + 62) || (W(y, T + 63, T + 103) && k < 5)) {
    WpiszCyfreOkna(s, W(y, T + 22, T + 62) ? k : 5 + k);
    st.wybor_cyfry = false;
  } else if (W(y, T + 63, T + 103)) {
    WpiszCyfreOkna(s, 0);
  } else if (!maly) {
    // The notes rows toggle notes 1..5 and 6..9 the same way, and column 5 of the lower row clears
    // all notes.
    TGra g = s.Gra();
    if (W(y, T + 132, T + 172)) PrzelaczNotatke(g, k);
    else if (W(y, T + 173, T + 213) && k < 5) PrzelaczNotatke(g, 5 + k);
    else if (W(y, T + 173, T + 213)) WyczyscNotatki(g);
  }
  return true;
}

// Top bar; true when a title was hit.
bool KliknijGorneMenu(TSesja& s, int x, int y) {
  // ZamknijMenu here does not return, so the same click can still hit a title.
  if (W("pasek.zamknij_menu", x, y)) ZamknijMenu(s);  // the click goes on below
  const std::string_view o = ObszarPod(Kreator(s) ? "gora_kreatora" : "gora", x, y);
  if (o == "pomoc") {
    Menu0(s);
    s.dialogi.OknoPomocy();
    return true;
  }
  if (o == "gracze") {
    Menu0(s);
    okienko_graczy(s);
    return true;
  }
  if (o == "opcje") {
    Opcje(s);
    return true;
  }
  if (o == "inne") {
    Menu0(s);
    s.dialogi.OknoTajemnic();
    return true;
  }
  // The messages title's width depends on whether an unseen message waits; its rows are 2..19.
  const TZakres w = ObszarWiadomosci(s);
  if (W(y, 2, 19) && W(x, w.od, w.doo)) {
    Menu0(s);
    s.dialogi.OknoWiadomosci();
    return true;
  }
  return false;
}

void KliknijPanelGry(TSesja& s, int przycisk, int x, int y) {
  TStanGry& st = s.stan;
  const std::string_view o = ObszarPod("gra", x, y);
  // At most one button acts per click, and most of them only while the game runs unpaused. Pause
  // needs only an unfinished game, so it can also lift a pause.
  if (o == "podpowiedzi") PrzelaczPodpowiedzi(s);
  else if (o == "konflikty") PrzelaczKonflikty(s);
  else if (o == "sprawdz" && Czynna(s)) CzySudokuJestDoRozwiazania(s);
  else if (o == "losowe" && Czynna(s)) PokazWLosowymPolu(s);
  else if (o == "zaznaczone" && Czynna(s)) PokazWZaznaczonymPolu(s);
  else if (o == "poddaj" && Czynna(s)) PoddajeSie(s);
  else if (o == "cofnij" && st.mozna_cofnac && Czynna(s)) CofnijOkna(s);
  else if (o == "powtorz" && st.mozna_powtorzyc && Czynna(s)) PowtorzOkna(s);
  else if (o == "pauza" && st.stan_gry < GRA_ZAKONCZONA) st.pauza = !st.pauza;
  else if (o == "krok" && Czynna(s)) NastepnyKrokOkna(s);
  else if (o == "bledy" && Czynna(s)) SprawdzBledy(s);
  else if (o == "wstecz" && Czynna(s)) WrocDoPoprawnej(s);
  else if (o == "sumy") KombinacjeGracza(s);
  if (!Gra(s)) return;  // an action above may have left the game
  // A left click outside a pause also moves the cursor to the board cell under the pointer.
  if (przycisk == mysz_lewy && !Wstrzymana(st)) {
    const TPunkt p = PolePodKursorem(s.plansza, x, y);
    if (p.x >= 0 && p.y >= 0 && CzyPoleGry(s.plansza, p.x, p.y)) {
      st.kursor_x = p.x;
      st.kursor_y = p.y;
    }
  }
  TGracz& g = s.Gracz();
  if (o == "zegar0") g.wyswietl_czas = 0;
  else if (o == "zegar1") g.wyswietl_czas = 1;
  else if (o == "zegar2") g.wyswietl_czas = 2;
}

void KliknijMenuGra(TSesja& s, int x, int y) {
  TStanGry& st = s.stan;
  const bool tytul = W("gora.gra", x, y);
  // With the menu closed, only a click on its title opens it.
  if (!st.menu_otwarte) {
    if (tytul) st.menu_otwarte = st.menu_gra = true;
    return;
  }
  const bool gra = Gra(s);
  const std::string_view menu = gra ? "menu_gry" : "menu_wyboru";
  const uklad::TObszar& lista = uklad::Obszar(gra ? "menu.gry" : "menu.wyboru");
  // A click on the title, outside the entries' box, or in the top 19 pixel rows from x 189 on
  // closes the menu.
  if (tytul || x < lista.x1 || x > lista.x2 || y > lista.y2 || (x >= 189 && y < 19)) {
    ZamknijMenu(s);
    return;
  }
  // Entries that share a line both act, the upper first.
  auto wpis = [&](char n) { return W(std::string(menu) + '.' + n, x, y); };
  if (gra) {
    if (wpis('1')) { Menu0(s); ZacznijOdNowa(s); }
    if (wpis('2')) { Menu0(s); ZakonczGre(s, PYTANIE_NOWA_GRA); }
    if (wpis('3') && st.menu_aktywne[2]) { Menu0(s); OknoZapisowGdyJest(s); }
    // The screen is checked again because an upper entry on the same line may already have left
    // the game.
    if (wpis('4') && st.tryb_ekranu == ekran_gry && Czynna(s)) ZapiszZGry(s);
    if (wpis('5') && st.tryb_ekranu == ekran_gry && Czynna(s)) { Menu0(s); s.dialogi.OknoDrukowania(1); }
    if (wpis('6')) { Menu0(s); KombinacjeGracza(s); }
    if (wpis('7') && Czynna(s)) { Menu0(s); NastepnyKrokOkna(s); }
    if (wpis('8') && Czynna(s)) { Menu0(s); SprawdzBledy(s); }
    if (wpis('9') && Czynna(s)) { Menu0(s); WrocDoPoprawnej(s); }
    return;
  }
  if (wpis('1')) { Menu0(s); OtworzZListy(s, true); }
  // Opening the saved game needs the choice screen and a selected board with a save.
  if (wpis('2') && st.tryb_ekranu == ekran_wyboru && MaZapis(s)) { Menu0(s); OtworzZListy(s, false); }
  if (wpis('3') && st.menu_aktywne[2]) { Menu0(s); OknoZapisowGdyJest(s); }
  if (wpis('4')) {
    Menu0(s);
    WejdzDoKreatora(s);
  }
}

void KliknijKreator(TSesja& s, int x, int y) {
  TStanGry& st = s.stan;
  // The tool picked by this click is already in effect for the cell test just below.
  const std::string_view o = ObszarPod("kreator", x, y);
  if (o == "gumka") st.narzedzie_kreatora = narz_gumka;
  else if (o == "suma") st.narzedzie_kreatora = narz_suma;
  else if (o == "pole") st.narzedzie_kreatora = narz_pole;
  TKreator k = KreatorSesji(s);
  if (const TPunkt p = PoleKreatoraPodKursorem(s.plansza, x, y); p.x >= 0) ZastosujNarzedzie(k, p.x, p.y);
  // Of the buttons, at most one acts per click.
  if (W("kreator.wyczysc", x, y)) WyczyscPlanszeKreatora(k);
  else if (W("kreator.zapisz", x, y)) ZapiszPlanszeKreatora(s);
  else if (W("kreator.kod", x, y)) KodPlanszyOkna(k);
  else if (W("kreator.sprawdz", x, y)) SprawdzPlanszeOkna(k);
  else if (W("kreator.wyjdz", x, y)) WyjdzZKreatora(s);
}

// Creator keys act on release; with Ctrl: S saves, C copies the board's code, V pastes one.
void KlawiszKreatoraOkna(TSesja& s, int kl, bool ctrl) {
  TKreator k = KreatorSesji(s);
  // With Ctrl, the key does nothing else, so S, C and V are not also passed on as plain keys.
  if (ctrl) {
    if (kl == 'S') ZapiszPlanszeKreatora(s);
    else if (kl == 'C') KopiujKodPlanszy(k);
    else if (kl == 'V') WklejKodPlanszy(k);
    return;
  }
  if (kl == kl_delete) KlawiszKreatora(k, kk_usun);
  else if (kl == kl_insert) KlawiszKreatora(k, kk_wstaw);
  else if (kl == kl_spacja) KlawiszKreatora(k, kk_spacja);
  else if (kl == kl_enter) KlawiszKreatora(k, kk_enter);
  else if (kl >= '0' && kl <= '9') KlawiszKreatora(k, kk_cyfra, kl - '0');
}

void KliknijWybor(TSesja& s, int x, int y) {
  TStanGry& st = s.stan;
  TGracz& g = s.Gracz();
  const std::string_view o = ObszarPod("wybor", x, y);
  // The draw-condition switches flip even at the end of a slider drag.
  if (o == "los_proby") g.los_proby = !g.los_proby;
  else if (o == "los_sukcesy") g.los_sukcesy = !g.los_sukcesy;
  else if (o == "los_poddania") g.los_poddania = !g.los_poddania;
  else if (o == "los_zapisy") g.los_zapisy = !g.los_zapisy;
  // A release that ends a slider drag does nothing more.
  if (st.suwak_chwyt > 0) return;
  // A family is loaded only when it is not already the shown one.
  if (const int n = RodzinaPodKursorem(x, y); n > 0 && n != st.rodz_sud) {
    WybierzRodzine(s, n);
    return;
  }
  if (o == "latwy") return UstawPoziomLatwy(s);
  if (o == "sredni") return UstawPoziomSredni(s);
  if (o == "trudny") return ustawPoziomTrudny(s);
  if (const int k = WierszPodKursorem(s, x, y); k >= 0) {
    // Selects the row under the pointer without rereading rows, since the window does not move.
    st.poz_listy = st.pierwszy_wiersz + k;
    ZapamietajPozycje(s);
    UstawSuwak(s);
    return;
  }
  if (o == "lista_gora") return ListaGierWGore(s);
  if (o == "lista_dol") return ListaGierWDol(s);
  if (o == "losuj") return Losuj(s);
  if (o == "nowa") return OtworzZListy(s, true);
  if (o == "otworz" && MaZapis(s)) return OtworzZListy(s, false);
}

void Najazd(TSesja& s, int x, int y) {
  TStanGry& st = s.stan;
  // Every hover flag is cleared and recomputed on each move.
  st.nad_przyciskiem = {};
  st.nad_pomocnikiem = {};
  st.nad_rodzajem = 0;
  st.nad_wyborem = {};
  st.nad_menu = {};
  st.nad_kreatorem = {};
  bool reka = false;
  const bool kr = Kreator(s);
  if (const std::string_view o = ObszarPod(kr ? "gora_kreatora" : "gora", x, y); !o.empty()) {
    // Entries 0..4 are the top-bar titles and entry 5 the messages title.
    st.nad_menu[0] = o == "pomoc";
    st.nad_menu[1] = o == "gra";
    st.nad_menu[2] = o == "gracze";
    st.nad_menu[3] = o == "opcje";
    st.nad_menu[4] = o == "inne";
  }
  const TZakres w = ObszarWiadomosci(s);
  st.nad_menu[5] = W(y, 2, 19) && W(x, w.od, w.doo);
  for (bool b : st.nad_menu) reka = reka || b;
  // With the Gra menu open, only its entries count. poz_menu highlights an entry under mostly the
  // same conditions a click on it needs.
  if (st.menu_otwarte && st.menu_gra) {
    st.poz_menu = 0;
    if (Gra(s)) {
      const bool czynna = Czynna(s);
      const std::string_view o = ObszarPod("menu_gry", x, y);
      if (o == "1") st.poz_menu = 1;
      else if (o == "2") st.poz_menu = 2;
      else if (W("menu_gry.3", x, y) && st.menu_aktywne[2]) st.poz_menu = 3;
      else if (W("menu_gry.4", x, y) && st.mozna_cofnac && czynna) st.poz_menu = 4;
      else if (o == "5" && czynna) st.poz_menu = 5;
      else if (o == "6") st.poz_menu = 6;
      else if ((o == "7" || o == "8" || o == "9") && czynna) st.poz_menu = o[0] - '0';
    } else {
      const std::string_view o = ObszarPod("menu_wyboru", x, y);
      if (o == "1") st.poz_menu = 1;
      else if (W("menu_wyboru.2", x, y) && MaZapis(s)) st.poz_menu = 2;
      else if (o == "3" && st.menu_aktywne[2]) st.poz_menu = 3;
      else if (o == "4") st.poz_menu = 4;
    }
    s.reka = reka || st.poz_menu > 0;
    return;
  }
  if (Gra(s)) {
    if (st.wybor_cyfry) {
      const int L = st.wybor_x, T = st.wybor_y;
      if (W(x, L, L + 218) && W(y, T, T + 217)) {
        // The max with 0 keeps the index in range while the cursor is -1.
        const bool maly = s.plansza.wartosci[std::max(st.kursor_x, 0)][std::max(st.kursor_y, 0)] != 0 ||
                          s.Gracz().pokaz_podpowiedzi;
        const int k = KolumnaWyboru(x - L);
        const bool zamknij = W(x, L + 199, L + 216) && W(y, T + 4, T + 21);
        const bool wartosc = k > 0 && W(y, T + 22, T + 103);
        const bool notatka = !maly && k > 0 && W(y, T + 132, T + 213);
        // With the short picker, a pointer below T+110 falls through to the game panel beneath.
        if (!maly || y <= T + 110) {
          s.reka = zamknij || ((wartosc || notatka) && Czynna(s));
          return;
        }
      }
    }
    const bool czynna = Czynna(s);
    const std::string_view o = ObszarPod("gra", x, y);
    st.nad_przyciskiem[1] = o == "podpowiedzi";
    st.nad_przyciskiem[0] = o == "konflikty";
    st.nad_przyciskiem[2] = o == "sprawdz" && czynna;
    st.nad_przyciskiem[3] = o == "losowe" && czynna;
    st.nad_przyciskiem[4] = o == "zaznaczone" && czynna;
    st.nad_przyciskiem[5] = o == "poddaj" && czynna;
    st.nad_przyciskiem[6] = o == "cofnij" && st.mozna_cofnac && czynna;
    st.nad_przyciskiem[7] = o == "powtorz" && st.mozna_powtorzyc && czynna;
    st.nad_przyciskiem[8] = o == "pauza" && st.stan_gry < GRA_ZAKONCZONA;
    // In order: next step, mistakes, back to the last correct position, and the combinations
    // panel.
    st.nad_pomocnikiem = {o == "krok" && czynna, o == "bledy" && czynna, o == "wstecz" && czynna, o == "sumy"};
    for (bool b : st.nad_przyciskiem) reka = reka || b;
    for (bool b : st.nad_pomocnikiem) reka = reka || b;
    reka = reka || o == "zegar0" || o == "zegar1" || o == "zegar2";
  } else if (kr && !st.menu_otwarte) {
    // The creator's seven bright areas are named 1..7.
    for (int k = 0; k < 7; ++k) st.nad_kreatorem[k] = W("kreator_jasny." + std::to_string(k + 1), x, y);
    for (bool b : st.nad_kreatorem) reka = reka || b;
    const std::string_view o = ObszarPod("kreator", x, y);
    reka = reka || o == "gumka" || o == "suma" || o == "pole";
  } else if (Wybor(s) && !st.menu_otwarte) {
    const std::string_view o = ObszarPod("wybor", x, y);
    st.nad_rodzajem = RodzinaPodKursorem(x, y);
    st.nad_wyborem[0] = o == "losuj";
    st.nad_wyborem[1] = o == "nowa";
    st.nad_wyborem[2] = o == "otworz" && MaZapis(s);
    // Every named area of the screen is active, the saved-game button only with a saved game.
    reka = reka || (!o.empty() && o != "otworz") || st.nad_wyborem[2] || WierszPodKursorem(s, x, y) >= 0 ||
           (W(x, 636, 650) && W(y, st.suwak_y, st.suwak_y + 13));
  }
  s.reka = reka;
}

}  // namespace

TZakres ObszarWiadomosci(const TSesja& s) {
  // Only the x span is returned; callers test the rows 2..19 themselves.
  const uklad::TObszar& o = uklad::Obszar(s.NowaWiadomosc() ? "pasek.wiadomosc_nowa" : "pasek.wiadomosci");
  return {o.x1, o.x2};
}

int RodzinaPodKursorem(int x, int y) {
  const std::string_view o = ObszarPod("wybor", x, y);
  // Area names "rodzajN" give N, so "rodzaj10" gives 10, and any other area gives 0. Every area
  // named this way must end in a number, as std::stoi throws otherwise.
  if (o.substr(0, 6) != "rodzaj") return 0;
  return std::stoi(std::string(o.substr(6)));
}

int WierszPodKursorem(const TSesja& s, int x, int y) {
  // Fifteen rows 18 pixels high from y 124, in x 551..632: y 160 gives row 2. The result is the
  // row within the window, or -1 past the list's end.
  if (!W(x, 551, 632)) return -1;
  for (int k = 0; k < 15; ++k)
    if (W(y, 124 + 18 * k, 141 + 18 * k))
      return CzyPozycjaNaLiscie(s, s.stan.pierwszy_wiersz + k) ? k : -1;
  return -1;
}

void DXDrawMouseUp(TSesja& s, int przycisk, int x, int y) {
  TStanGry& st = s.stan;
  // The right button opens the digit picker beside a board cell, or moves the creator's cursor. It
  // never acts like a left click.
  if (przycisk == mysz_prawy) {
    if (Gra(s) && !st.menu_otwarte && !Wstrzymana(st)) {
      const TPunkt p = PolePodKursorem(s.plansza, x, y);
      if (p.x >= 0 && p.y >= 0 && CzyPoleGry(s.plansza, p.x, p.y)) {
        st.kursor_x = p.x;
        st.kursor_y = p.y;
        const TPozycjaPola& pole = s.plansza.pola[p.x][p.y];
        st.wybor_cyfry = true;
        st.wybor_x = pole.x + pole.bok;
        // Places the picker right of the cell. The 55 and 109 are about half the short and long
        // picker heights, for a cell with and without a value.
        st.wybor_y = pole.y + pole.bok / 2 - (s.plansza.wartosci[p.x][p.y] != 0 ? 55 : 109);
      }
    }
    if (Kreator(s) && !st.menu_otwarte) {
      if (const TPunkt p = PoleKreatoraPodKursorem(s.plansza, x, y); p.x >= 0) {
        st.kursor_x = p.x;
        st.kursor_y = p.y;
      }
    }
    return;
  }
  // Letting go of the combinations panel takes the whole click.
  if (PuscKombinacje(s)) return;
  if (W("pasek.zamknij", x, y) && s.okno && s.okno->CzyPelnyEkran()) s.okno->ZamknijOkno();
  if (s.koniec_programu) return;
  if (Gra(s) && st.wybor_cyfry && KliknijWyborCyfry(s, x, y)) return;
  // The screen is noted before any action, so a click that changes the screen is not handled again
  // by the next screen's handler.
  const int ekran = st.tryb_ekranu;
  if (KliknijGorneMenu(s, x, y)) return;
  if (ekran == ekran_gry && !st.menu_otwarte) KliknijPanelGry(s, przycisk, x, y);
  if (ekran == ekran_gry || ekran == ekran_wyboru) {
    const bool bylo_otwarte = st.menu_otwarte;
    if (st.tryb_ekranu == ekran) KliknijMenuGra(s, x, y);
    // When a menu was open or has just opened, the click ends here.
    if (bylo_otwarte || st.menu_otwarte) {
      st.suwak_chwyt = 0;
      return;
    }
  }
  if (ekran == ekran_wyboru && Wybor(s)) KliknijWybor(s, x, y);
  if (ekran == ekran_kreatora && Kreator(s) && !st.menu_otwarte) KliknijKreator(s, x, y);
  // Each release lets go of the slider.
  st.suwak_chwyt = 0;
}

void DXDrawMouseDown(TSesja& s, int przycisk, int x, int y) {
  TStanGry& st = s.stan;
  const bool nad_wyborem = st.wybor_cyfry && W(x, st.wybor_x, st.wybor_x + 218) && W(y, st.wybor_y, st.wybor_y + 217);
  // The combinations panel is not grabbed through the open digit picker.
  if (Gra(s) && przycisk == mysz_lewy && !st.menu_otwarte && !nad_wyborem && ChwycKombinacje(s, x, y)) return;
  if (Wybor(s) && !st.menu_otwarte && st.suwak_chwyt <= 0 && W(x, 636, 650) && W(y, st.suwak_y, st.suwak_y + 13))
    st.suwak_chwyt = y - st.suwak_y;
}

void DXDrawMouseMove(TSesja& s, int x, int y, unsigned short shift) {
  TStanGry& st = s.stan;
  // The pointer is kept for DXDrawDblClick, which receives no coordinates.
  st.mysz_x = x;
  st.mysz_y = y;
  st.mysz_shift = shift;
  if (PrzesunKombinacje(s, x, y)) {
    s.reka = true;
    return;
  }
  if (Wybor(s) && st.suwak_chwyt > 0) {
    // The thumb follows the pointer less the grab offset, kept within 135..370, and the list
    // follows the thumb.
    st.suwak_y = std::clamp(y - st.suwak_chwyt, 135, 370);
    UstawGreWgSuwaka(s);
    s.reka = true;
    return;
  }
  Najazd(s, x, y);
}

void DXDrawDblClick(TSesja& s) {
  TStanGry& st = s.stan;
  if (!Wybor(s) || st.menu_otwarte || st.suwak_chwyt > 0) return;
  // Uses the last mouse-move position; the row is selected before it is opened.
  const int k = WierszPodKursorem(s, st.mysz_x, st.mysz_y);
  if (k < 0) return;
  st.poz_listy = st.pierwszy_wiersz + k;
  ZapamietajPozycje(s);
  UstawSuwak(s);
  OtworzJakDwuklik(s, s.stan.poz_listy);
}

void FormKeyDown(TSesja& s, int kl, bool ctrl, bool alt, bool shift) {
  TStanGry& st = s.stan;
  // Ctrl counts as held when it is the key itself or a modifier of it.
  st.klaw_ctrl = ctrl || kl == kl_ctrl;
  switch (kl) {
    // Held keys only set flags here, for the frame to act on.
    case kl_prawo: st.klaw_ruch[0] = 1; return;
    case kl_lewo: st.klaw_ruch[1] = 1; return;
    case kl_gora: st.klaw_ruch[2] = 1; return;
    case kl_dol: st.klaw_ruch[3] = 1; return;
    case kl_pgdn: st.klaw_pgdn = 1; return;
    case kl_pgup: st.klaw_pgup = 1; return;
    case kl_home: st.klaw_home = 1; return;
    case kl_end: st.klaw_end = 1; return;
    case 'Z': st.klaw_z = true; return;
    case 'Y': st.klaw_y = true; return;
    case 'S': st.klaw_s = true; return;
    case 'P': st.klaw_p = true; return;
    case kl_esc:
      if (st.menu_otwarte) Menu0(s);
      return;
    case 'N':
      if (!Gra(s)) return;
      Menu0(s);
      // Ctrl+N leaves the game after a question; plain N restarts the board.
      if (ctrl) ZakonczGre(s, PYTANIE_NOWA_GRA);
      else ZacznijOdNowa(s);
      return;
    case 'O':  // both screens' Gra menus name it
      if (ctrl && (Gra(s) || Wybor(s))) {
        Menu0(s);
        OknoZapisowGdyJest(s);
      }
      return;
    case kl_f1: Menu0(s); s.dialogi.OknoPomocy(); return;
    case kl_f2:
      if (Gra(s) || Wybor(s)) st.menu_otwarte = st.menu_gra = true;
      return;
    case kl_f3: Menu0(s); okienko_graczy(s); return;
    case kl_f4:
      // Alt+F4 is left to the window.
      if (!alt) Opcje(s);
      return;
    case kl_f5: Menu0(s); s.dialogi.OknoTajemnic(); return;
    case kl_f6: Menu0(s); s.dialogi.OknoWiadomosci(); return;
    case 'K':
      if (Gra(s) && !ctrl) KombinacjeGracza(s);
      return;
    case kl_f7:
      if (Gra(s)) KombinacjeGracza(s);
      return;
    case kl_f10:
      if (s.okno) s.okno->ZamknijOkno();
      return;
    case 'W':
    case kl_f8:
      if (Pomoc(s)) NastepnyKrokOkna(s);
      return;
    case kl_f9:
      if (!Pomoc(s)) return;
      // Shift+F9 goes back to the last correct position; plain F9 checks for mistakes.
      if (shift) WrocDoPoprawnej(s);
      else SprawdzBledy(s);
      return;
    default: return;
  }
}

void FormKeyUp(TSesja& s, int kl, bool ctrl) {
  TStanGry& st = s.stan;
  st.klaw_ctrl = kl == kl_ctrl ? false : ctrl;
  // The creator gets every key on release, before the held flags are cleared.
  if (Kreator(s)) KlawiszKreatoraOkna(s, kl, st.klaw_ctrl);
  switch (kl) {
    case 'Z': st.klaw_z = false; return;
    case 'Y': st.klaw_y = false; return;
    case 'S': st.klaw_s = false; return;
    case 'P': st.klaw_p = false; return;
    case kl_pgdn: st.klaw_pgdn = 0; return;
    case kl_pgup: st.klaw_pgup = 0; return;
    case kl_home: st.klaw_home = 0; return;
    case kl_end: st.klaw_end = 0; return;
    case kl_delete:
    case kl_backspace:
    // Delete, Backspace and Space count as digit 0, clearing the cell.
    case kl_spacja: st.klaw_cyfra[0] = true; return;
    default: break;
  }
  // With rodz_znakow 1, letters A..I stand for digits 1..9: C marks klaw_cyfra[3].
  if (const int d = CyfraKlawisza(kl); d >= 0) st.klaw_cyfra[d] = true;
  else if (kl >= 'A' && kl <= 'I' && s.Gracz().rodz_znakow == 1) st.klaw_cyfra[kl - 'A' + 1] = true;
}

void FormKeyPress(TSesja& s, char32_t znak) {
  TStanGry& st = s.stan;
  TGracz& g = s.Gracz();
  // UruchomGre may change the screen, so each test below looks at the screen afresh.
  if ((znak == U'z' || znak == U'Z') && Wybor(s)) UruchomGre(s);
  if (s.koniec_programu) return;
  const bool dalej = znak == U'.' || znak == U'>';
  const bool wstecz = znak == U',' || znak == U'<';
  if (Gra(s) && (dalej || wstecz)) {
    // Adding 2 mod 3 steps back: 0 goes to 2, then 1. The same rule steps the level on the choice
    // screen.
    g.rodz_znakow = (g.rodz_znakow + (dalej ? 1 : 2)) % 3;
    ZapiszGracza(s);
  }
  if (Wybor(s) && (dalej || wstecz)) UstawPoziom(s, (s.Poziom() + (dalej ? 1 : 2)) % 3);
  if (Wybor(s) && (znak == U'\r' || znak == U'\n')) OtworzJakDwuklik(s, s.stan.poz_listy);
  if (Wybor(s) && !st.menu_otwarte && znak >= U'0' && znak <= U'9') {
    // The 0 key picks family 10.
    const int n = znak == U'0' ? 10 : static_cast<int>(znak - U'0');  // as the labels 1 .. 10
    WybierzRodzine(s, n);
  }
  if (!Gra(s)) return;
  // Ctrl+Z, Y and S rely on the held flags set in FormKeyDown, since the character itself arrives
  // here without them.
  if (st.klaw_ctrl && !st.menu_otwarte && Czynna(s)) {
    if (st.klaw_z && st.mozna_cofnac) CofnijOkna(s);
    if (st.klaw_y && st.mozna_powtorzyc) PowtorzOkna(s);
    if (st.klaw_s) ZapiszZGry(s);
  }
  if (st.klaw_p && !st.menu_otwarte && st.stan_gry < GRA_ZAKONCZONA) st.pauza = !st.pauza;
}

void UtrataFokusu(TSesja& s) {
  TStanGry& st = s.stan;
  // Clears the held flags, since a key let go while the window lacked focus sends no key-up here.
  st.klaw_ctrl = false;
  st.klaw_z = st.klaw_y = st.klaw_s = st.klaw_p = false;
  st.klaw_pgdn = st.klaw_pgup = st.klaw_home = st.klaw_end = 0;
}

}  // namespace sumora
