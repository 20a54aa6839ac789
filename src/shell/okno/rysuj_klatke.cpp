/*
 * Draws the game, board-choice and creator screens through TRysownik. Klatka emits backgrounds,
 * pictures and texts in numbered groups, and the same calls either paint at once (TMalarz, used by
 * RysujKlatke) or are recorded (TZapisujacy) into a TZapisKlatki. TKlatki::Rysuj records each
 * frame and matches its groups by id with the previous frame's through gdzie_. It repaints only
 * the areas of groups that changed, appeared or vanished: it clips to them, copies the cached
 * background baza_ and replays every group touching them in recorded order. Later groups paint
 * over earlier ones, so the order of drawing calls is the stacking order.
 */
#include "rysuj_klatke.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <map>

#include "klatka.h"
#include "kombinacje_okna.h"
#include "pomoc_gry.h"
#include "przebieg_gry.h"
#include "uklad_ekranow.h"
#include "zasady.h"

namespace sumora {

// Declared ahead: these cell painters live outside the anonymous namespace but are used by the
// screens inside it.
void RysujPole(TRysownik& p, const TSesja& s, int x, int y);
void RysujKrok(TRysownik& p, const TSesja& s, int x, int y);
void RysujPoleKreator(TRysownik& p, const TSesja& s, int x, int y);

namespace {

using uklad::Miejsce;

// Groups of a frame: cells by x * 21 + y, the rest after them.
enum : int {
  // Ids must be unique within a frame and stable from frame to frame, since TKlatki matches groups
  // only by id. Cell groups use x * ROZMIAR + y, so these start at 1000, and each range reserves
  // as many ids as its comment counts.
  gr_reszta = 1000, gr_naroznik, gr_gorny_pasek, gr_menu, gr_zegar, gr_zaslona, gr_wybor_cyfry,
  gr_przycisk,                     // + 0..8
  gr_kreator = gr_przycisk + 9,    // + 0..6 buttons lit, 7 tool, 8 cursor
  gr_wybor = gr_kreator + 9,       // board-choice pictures + 0..15
  gr_lista = gr_wybor + 16,        // + 0..14 list numbers
  gr_panel = gr_lista + 15,        // + 0..8 panel texts
  gr_kombinacje = gr_panel + 9,    // + 0 plate, 1 across, 2 down
  gr_zapisano = gr_kombinacje + 3,
  gr_tytul,
  gr_pomocnicy,                    // + 0..3
};

QFont Czcionka(int punkty) {
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setBold(true);
  // Points to pixels at 96 per inch, rounded to nearest: 8 pt gives (768 + 36) / 72 = 11 px, and
  // 10 pt gives 996 / 72 = 13 px.
  f.setPixelSize((punkty * 96 + 36) / 72);
  return f;
}

const QFontMetrics& Metryka(int punkty) {
  // One metrics object per size for the program's life. std::map does not move its nodes on
  // insertion, so references handed out earlier stay valid.
  static std::map<int, QFontMetrics> m;
  auto i = m.find(punkty);
  if (i == m.end()) i = m.emplace(punkty, QFontMetrics(Czcionka(punkty))).first;
  return i->second;
}

bool W(int v, int a, int b) { return a <= v && v <= b; }

// Width of a board number in the list's font, measured once per number.
int SzerokoscNumeru(int nr) {
  // Keyed by the number itself, so the map grows by one entry for each distinct board number
  // shown.
  static std::map<int, int> szer;
  auto i = szer.find(nr);
  if (i == szer.end()) i = szer.emplace(nr, Metryka(11).horizontalAdvance(QString::number(nr))).first;
  return i->second;
}

QRgb KolorSkorki(int skorka) {
  switch (skorka) {
    case 1: return 0xEDE7B3;
    case 2: return 0xFFFFFF;
    default: return 0x322A21;
  }
}

void GornyPasek(TRysownik& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TKolekcjaObrazow& m = s.grafika.il_menu;
  const int k = s.Skorka();
  const bool kreator = st.tryb_ekranu == ekran_kreatora;
  p.Grupa(gr_gorny_pasek);
  // Each highlight is drawn only while the mouse is over its menu; skin 2 places the first and
  // last at other heights.
  if (st.nad_menu[0]) p.Rysuj(m, 19, 1, k == 2 ? 1 : 2);
  // The creator has only menus 0, 3 and 4, placed further left than on the other screens.
  if (kreator) {
    if (st.nad_menu[3]) p.Rysuj(m, 21, 109, 2);
    if (st.nad_menu[4]) p.Rysuj(m, 22, 251, k == 2 ? 0 : 2);
  } else {
    if (st.nad_menu[1]) p.Rysuj(m, 0, 109, 2);
    if (st.nad_menu[2]) p.Rysuj(m, 20, 189, 2);
    if (st.nad_menu[3]) p.Rysuj(m, 21, 289, 2);
    if (st.nad_menu[4]) p.Rysuj(m, 22, 431, k == 2 ? 0 : 2);
  }
  const bool nowa = s.NowaWiadomosc();
  const auto& miejsce = Miejsce(nowa ? "gora.wiadomosc_nowa" : "gora.wiadomosci", k);
  // Pictures 35 and 36 are the plain and hovered icon, and 37 and 38 the same with a new message.
  // The two kinds sit at different places, looked up by name for the skin.
  const int ikona = nowa ? (st.nad_menu[5] ? 38 : 37) : (st.nad_menu[5] ? 36 : 35);
  p.Rysuj(m, ikona, miejsce.x, miejsce.y);
}

void MenuGra(TRysownik& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  // Drawn only while the game menu is open. An item neither hovered nor active gets no picture, so
  // the plate shows beneath it.
  if (!st.menu_otwarte || !st.menu_gra) return;
  p.Grupa(gr_menu);
  const TKolekcjaObrazow& m = s.grafika.il_menu;
  p.Rysuj(m, 1, 109, 2);
  if (st.tryb_ekranu == ekran_gry) {
    p.Rysuj(m, 39, 109, 20);
    const int y[5] = {28, 58, 78, 98, 128};
    for (int e = 0; e < 5; ++e) {
      // Item e is hovered when poz_menu is e + 1 and then takes picture 3 + 2e, else 4 + 2e when
      // active. Hovering the third item (poz_menu 3) draws picture 7 at y 78.
      if (st.poz_menu == e + 1) p.Rysuj(m, 3 + 2 * e, 114, y[e]);
      else if (st.menu_aktywne[e]) p.Rysuj(m, 4 + 2 * e, 114, y[e]);
    }
    // The helpers: combinations always, the other three while the game runs.
    const bool czynna = st.stan_gry < GRA_ZAKONCZONA && !ZaslonaPokazana(st);
    for (int e = 0; e < 4; ++e) {
      // The four helper items follow at poz_menu 6 to 9, 20 px apart from y 158.
      if (st.poz_menu == e + 6) p.Rysuj(m, 40 + 2 * e, 114, 158 + 20 * e);
      else if (e == 0 || czynna) p.Rysuj(m, 41 + 2 * e, 114, 158 + 20 * e);
    }
    return;
  }
  p.Rysuj(m, 25, 109, 20);
  const int y[4] = {28, 48, 78, 108};
  // The second item needs a row chosen on the list with at least one save; it is worked out here,
  // not read from menu_aktywne.
  const bool czynne[4] = {true, CzyPozycjaNaLiscie(s, st.poz_listy) && s.WybranyWiersz().il_zapisow > 0,
                          st.menu_aktywne[2], true};
  for (int e = 0; e < 4; ++e) {
    if (st.poz_menu == e + 1) p.Rysuj(m, 26 + 2 * e, 114, y[e]);
    else if (czynne[e]) p.Rysuj(m, 27 + 2 * e, 114, y[e]);
  }
}

void CyfraZegara(TRysownik& p, const TSesja& s, int x, int y, int n) {
  // Digits 0 to 9 are pictures 41 to 50, drawn one pixel above the given y; clamping keeps any
  // value in that range.
  p.Rysuj(s.grafika.il_do_gry, 41 + std::clamp(n, 0, 9), x, y - 1);
}

void Zegar(TRysownik& p, const TSesja& s) {
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  const int k = s.Skorka();
  const TWyswietlaczZegara z = ZegarGry(s);
  p.Grupa(gr_zegar);
  const char* znak[3] = {"gra.tryb0", "gra.tryb1", "gra.tryb2"};
  // znak is indexed by z.tryb, so the display mode must be 0, 1 or 2.
  const auto& m = Miejsce(znak[z.tryb], k);
  p.Rysuj(d, 37 + z.tryb, m.x, m.y);
  // Only the last two digits of each half are shown. Example with lewa 5 and prawa 7: 7 at x 946,
  // a padding 0 at 921 because the left half shows, and 5 at 880, giving 5 07. With lewa 0 the
  // left half and the padding are left out.
  const int r = z.prawa % 100, l = z.lewa % 100;
  CyfraZegara(p, s, 946, 686, r % 10);
  if (r > 9) CyfraZegara(p, s, 921, 686, r / 10);
  if (l > 0) {
    if (r < 10) CyfraZegara(p, s, 921, 686, 0);
    CyfraZegara(p, s, 880, 686, l % 10);
    if (l > 9) CyfraZegara(p, s, 855, 686, l / 10);
  }
  if (z.dwukropek) p.Rysuj(d, 40, 907, 692);
  // Hours appear as text only in modes 0 and 1, and only when above zero.
  if (z.tryb < 2 && z.godziny > 0) p.Napis(QString::number(z.godziny), 836, 700, 8, 0xFFFFFF);
}

void WyborCyfry(TRysownik& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  // Needs an open chooser and a cursor on the board, since the value and notes are read at the
  // cursor's cell.
  if (!st.wybor_cyfry || st.kursor_x < 0 || st.kursor_y < 0) return;
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  const int x = st.wybor_x, y = st.wybor_y;
  p.Grupa(gr_wybor_cyfry);
  p.Rysuj(d, 53, x, y);
  // The notes part below is left out for a filled cell, and while hints are shown.
  if (s.plansza.wartosci[st.kursor_x][st.kursor_y] != 0 || s.Gracz().pokaz_podpowiedzi) return;
  p.Rysuj(d, 54, x, y + 110);
  // Note offsets: digits 1 to 5 in the first row, 6 to 9 in the second, 41 px apart.
  static const int ox[9] = {7, 48, 89, 130, 171, 7, 48, 89, 130};
  static const int oy[9] = {132, 132, 132, 132, 132, 173, 173, 173, 173};
  for (char c : s.plansza.notatki[st.kursor_x][st.kursor_y])
    if (c >= '1' && c <= '9') p.Rysuj(d, 54 + (c - '0'), x + ox[c - '1'], y + oy[c - '1']);
}

// "23 w 3 polach", with the direction before it.
QString NapisOdcinka(const TKombinacjeOdcinka& o, bool poziomo) {
  // Example: sum 23 over 3 cells across gives "Poziomo: 23 w 3 polach", and length 1 takes "polu".
  // A sum of zero or less gives "bez sumy".
  const QString kierunek = poziomo ? "Poziomo: " : "Pionowo: ";
  if (o.suma <= 0) return kierunek + QString::fromUtf8("bez sumy");
  return kierunek + QString("%1 w %2 ").arg(o.suma).arg(o.dlugosc) + (o.dlugosc == 1 ? "polu" : "polach");
}

void Kombinacje(TRysownik& p, const TSesja& s) {
  const TPanelKombinacji k = PanelKombinacji(s);
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  // Without the plate or the shape's picture nothing is drawn and no group opens, so TKlatki
  // clears the old panel as a vanished group.
  const int plyta = k.widoczny ? d.Indeks("kombinacje") : -1;
  const uklad::TKsztaltKombinacji& ks = uklad::KSZTALTY_KOMBINACJI[k.ksztalt];
  const int obrazek = d.Indeks(QString::fromUtf8(ks.obrazek.data(), static_cast<qsizetype>(ks.obrazek.size())));
  if (plyta < 0 || obrazek < 0) return;
  // After the plate: digits 1..9 plain, emphasised, dimmed; strikes through 2..9.
  const int zwykla = plyta, wazna = plyta + 9, blada = plyta + 18, skreslenie = plyta + 26;
  const int bok = uklad::Miejsce("gra.kombinacje_cyfra").w;
  const QRgb kolor = KolorSkorki(s.Skorka());
  p.Grupa(gr_kombinacje);
  p.Rysuj(d, obrazek, k.miejsce.x, k.miejsce.y);
  for (int i = 0; i < 2; ++i) {
    const TKombinacjeOdcinka& o = k.odcinki[i];
    const int x0 = k.miejsce.x + ks.x[i], y0 = k.miejsce.y + ks.y[i];
    p.Grupa(gr_kombinacje + 1 + i);
    p.Napis(NapisOdcinka(o, i == 0), x0, y0, ks.szer < 200 ? 8 : 9, kolor);
    if (o.zestawy.empty() && o.suma > 0) p.Napis(QString::fromUtf8("żaden zestaw cyfr nie pasuje"), x0, y0 + uklad::Y_ZESTAWOW, 8, kolor);
    const int kolumny = KolumnyZestawow(o.dlugosc, ks.szer);
    const int szer = o.dlugosc * bok + uklad::ODSTEP_ZESTAWOW;
    for (std::size_t z = 0; z < o.zestawy.size(); ++z) {
      // Sets fill rows of kolumny each: with 2 columns, set 5 lands in column 1 of row 2.
      const int kol = static_cast<int>(z) % kolumny, wiersz = static_cast<int>(z) / kolumny;
      const int x = x0 + kol * szer, y = y0 + uklad::Y_ZESTAWOW + wiersz * uklad::WIERSZ_ZESTAWOW;
      // A struck set keeps no emphasis: its line would run over it.
      const bool skreslony = o.skreslone[z];
      int n = 0;
      for (int c = 1; c <= 9; ++c) {
        if (!(o.zestawy[z] & Bit(c))) continue;
        // A digit bit in w_zadnym takes the dimmed style. A bit in we_wszystkich takes the
        // emphasised one unless the set is struck. Any other digit is plain.
        const int styl = o.w_zadnym & Bit(c) ? blada : !skreslony && o.we_wszystkich & Bit(c) ? wazna : zwykla;
        p.Rysuj(d, styl + c, x + n++ * bok, y);
      }
      // n counts the digits drawn, and picks the strike picture of matching length.
      if (skreslony && n >= 2 && n <= 9) p.Rysuj(d, skreslenie + n, x, y);
    }
  }
}

// "Zapisano" for a while after a save, in the top bar's free stretch between the menus
// and the news icon: it covers no click area and no cell of any board. The bar is dark
// in every skin, so the text is light as its menu labels are.
void Zapisano(TRysownik& p, const TSesja& s) {
  // The group is opened before the check, so when the text goes away the group is left empty and
  // its old area is repainted.
  p.Grupa(gr_zapisano);
  if (!NapisZapisano(s)) return;
  const auto& m = uklad::Miejsce("gra.zapisano");
  p.Napis(QString::fromUtf8("Zapisano"), m.x, m.y, 9, 0xFFF6E0);
}

// The line naming the board in play, centred over the board's area; cut with an
// ellipsis when it would not fit.
void Tytul(TRysownik& p, const TSesja& s) {
  p.Grupa(gr_tytul);
  const QString t = QString::fromStdString(TytulGry(s));
  if (t.isEmpty()) return;
  const auto& m = uklad::Miejsce("gra.tytul");
  // Measured once per text: it changes only when another board is opened.
  static QString tekst, napis;
  static int x = 0;
  if (t != tekst) {
    const QFontMetrics& f = Metryka(8);
    tekst = t;
    napis = f.elidedText(t, Qt::ElideRight, m.w);
    // Centred in the area: a 300 px area holding a 180 px text starts at m.x + 60.
    x = m.x + (m.w - f.horizontalAdvance(napis)) / 2;
  }
  p.Napis(napis, x, m.y, 8, KolorSkorki(s.Skorka()));
}

// The helpers' row: next step, mistake check and step back while the game runs, the
// combinations always; each lit under the mouse.
void Pomocnicy(TRysownik& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  const bool czynna = st.stan_gry < GRA_ZAKONCZONA && !ZaslonaPokazana(st);
  const auto& m = uklad::Miejsce("gra.pomocnicy");
  // From the first: each helper plain, lit and disabled.
  const int pierwszy = d.Indeks("pomocnik_krok");
  for (int i = 0; i < 4; ++i) {
    p.Grupa(gr_pomocnicy + i);
    // Groups are opened even without the pictures, so the ids stay the same from frame to frame.
    if (pierwszy < 0) continue;
    // Helper 3 is never disabled. Example: helper 1 hovered while the game runs draws picture
    // pierwszy + 4.
    const int stan = !(i == 3 || czynna) ? 2 : st.nad_pomocnikiem[i] ? 1 : 0;
    p.Rysuj(d, pierwszy + 3 * i + stan, uklad::X_POMOCNIKOW[i], m.y);
  }
}

void EkranGry(TRysownik& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TGracz& g = s.Gracz();
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  // In every skin but 0, the buttons sit one pixel lower and further right.
  const int sk = s.Skorka() == 0 ? 0 : 1;
  const bool czynna = st.stan_gry < GRA_ZAKONCZONA && !ZaslonaPokazana(st);
  int nr = 0;
  // Each call takes the next group id. A button is drawn disabled when ok is false, otherwise lit
  // when hovered.
  auto przycisk = [&](int jasny, int zwykly, int nieczynny, int x, int y, bool ok, bool nad) {
    p.Grupa(gr_przycisk + nr++);
    p.Rysuj(d, !ok ? nieczynny : nad ? jasny : zwykly, x + sk, y + sk);
  };
  const auto& np = st.nad_przyciskiem;
  p.Grupa(gr_przycisk + nr++);
  // The two toggles also show their state: hints on take 4 (lit 6) and off take 1 (lit 3);
  // conflicts likewise take 10, 12, 7 and 9.
  p.Rysuj(d, g.pokaz_podpowiedzi ? (np[1] ? 6 : 4) : (np[1] ? 3 : 1), 812 + sk, 67 + sk);
  p.Grupa(gr_przycisk + nr++);
  p.Rysuj(d, g.pokaz_konflikty ? (np[0] ? 12 : 10) : (np[0] ? 9 : 7), 812 + sk, 147 + sk);
  przycisk(15, 13, 14, 812, 227, czynna, np[2]);
  przycisk(18, 16, 17, 812, 307, czynna, np[3]);
  przycisk(21, 19, 20, 812, 387, czynna, np[4]);
  przycisk(24, 22, 23, 812, 467, czynna, np[5]);
  przycisk(27, 25, 26, 812, 547, czynna && st.mozna_cofnac, np[6]);
  przycisk(30, 28, 29, 917, 547, czynna && st.mozna_powtorzyc, np[7]);
  // The ninth button takes the last id without incrementing; stan_gry above 2 shows picture 32 in
  // place of pause or resume.
  p.Grupa(gr_przycisk + nr);
  if (st.stan_gry > 2) {
    p.Rysuj(d, 32, 812 + sk, 604 + sk);
  } else if (st.pauza) {
    p.Rysuj(d, np[8] ? 36 : 34, 812 + sk, 604 + sk);
  } else {
    p.Rysuj(d, np[8] ? 33 : 31, 812 + sk, 604 + sk);
  }
  // Cells come before the panel, curtain, chooser, bar and menu, so those replay over them where
  // areas overlap.
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      p.Grupa(x * ROZMIAR + y);
      RysujPole(p, s, x, y);
      RysujKrok(p, s, x, y);
    }
  Kombinacje(p, s);
  p.Grupa(gr_zaslona);
  if (ZaslonaPokazana(st)) p.Rysuj(d, 51, 33, 13);
  WyborCyfry(p, s);
  GornyPasek(p, s);
  MenuGra(p, s);
  Zegar(p, s);
  Zapisano(p, s);
  Tytul(p, s);
  Pomocnicy(p, s);
}

void EkranKreatora(TRysownik& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TKolekcjaObrazow& k = s.grafika.il_kreator;
  const int d = s.Skorka() == 0 ? 0 : 1;
  const int gora[7] = {67, 147, 227, 307, 387, 467, 693};
  for (int i = 0; i < 7; ++i) {
    p.Grupa(gr_kreator + i);
    if (st.nad_kreatorem[i]) p.Rysuj(k, 6 + i, 812 + d, gora[i] + d);
  }
  // Tools 0 to 2 take pictures 3 to 5, 70 px apart; clamping keeps any other value to the nearest
  // tool.
  const int narzedzie = std::clamp(st.narzedzie_kreatora, 0, 2);
  p.Grupa(gr_kreator + 7);
  p.Rysuj(k, 3 + narzedzie, 806 + 70 * narzedzie + d, 571 + d);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      p.Grupa(x * ROZMIAR + y);
      RysujPoleKreator(p, s, x, y);
    }
  p.Grupa(gr_kreator + 8);
  // Cells where two solutions of the checked board differ.
  for (int x = 0; x < static_cast<int>(st.rozne_pola.size()); ++x)
    for (int y = 0; y < static_cast<int>(st.rozne_pola[x].size()); ++y)
      if (st.rozne_pola[x][y]) p.Rysuj(k, 14, s.plansza.pola[x][y].x, s.plansza.pola[x][y].y);
  // The cursor frame is drawn only when both coordinates lie on the board.
  if (W(st.kursor_x, 0, ROZMIAR - 1) && W(st.kursor_y, 0, ROZMIAR - 1)) {
    const TPozycjaPola& pole = s.plansza.pola[st.kursor_x][st.kursor_y];
    p.Rysuj(k, 13, pole.x, pole.y);
  }
  GornyPasek(p, s);
}

void EkranWyboru(TRysownik& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TGracz& g = s.Gracz();
  const TKolekcjaObrazow& w = s.grafika.il_wybor_gry;
  const int rodz = st.rodz_sud;
  // Families are numbered 1 to RODZIN; any other value draws no family picture or name.
  const bool rodzina = W(rodz, 1, RODZIN);
  int nr = 0;
  p.Grupa(gr_wybor + nr++);
  if (W(st.nad_rodzajem, 1, RODZIN)) p.Rysuj(w, st.nad_rodzajem, 703, 9 + 40 * st.nad_rodzajem);
  p.Grupa(gr_wybor + nr++);
  if (rodzina) {
    // The selected board on its family's plate; the family picture without one.
    const TKolekcjaObrazow* podglad = s.podglad.Obraz();
    // The preview needs a loaded preview and the family's plate picture; otherwise picture 17 +
    // rodz is drawn instead.
    const int plyta = podglad ? w.Indeks(QString("podglad_rodzaj%1").arg(rodz)) : -1;
    if (plyta >= 0) {
      const auto& m = uklad::Miejsce("wybor.podglad");
      const QSize r = podglad->Obraz(0).size();
      p.Rysuj(w, plyta, 39, 50);
      // The preview is centred in the named place, offset by half the spare width and height.
      p.Rysuj(*podglad, 0, m.x + (m.w - r.width()) / 2, m.y + (m.h - r.height()) / 2);
    } else {
      p.Rysuj(w, 17 + rodz, 39, 50);
    }
    p.Rysuj(w, 36, 39, 476);
  }
  const int poziom = s.Poziom();
  p.Grupa(gr_wybor + nr++);
  p.Rysuj(w, 11 + poziom, 405, 128);
  const bool lista = CzyPozycjaNaLiscie(s, st.poz_listy);
  p.Grupa(gr_wybor + nr++);
  // The row offset is clamped to 0..14, at 18 px per row: offset 3 puts the highlight at y 178.
  if (lista) p.Rysuj(w, 28, 551, 124 + 18 * std::clamp(st.poz_listy - st.pierwszy_wiersz, 0, 14));
  p.Grupa(gr_wybor + nr++);
  p.Rysuj(w, 29, 636, std::clamp(st.suwak_y, SUWAK_GORA, SUWAK_DOL));
  p.Grupa(gr_wybor + nr++);
  // Row k shows a save mark only if its position holds a list entry with saves.
  for (int k = 0; k < WIERSZY_LISTY; ++k)
    if (CzyPozycjaNaLiscie(s, st.pierwszy_wiersz + k) &&
        s.magazyn.wiersze_listy[st.pierwszy_wiersz + k].il_zapisow > 0)
      p.Rysuj(w, 30, 553, 126 + 18 * k);
  const bool zapis = lista && s.WybranyWiersz().il_zapisow > 0;
  p.Grupa(gr_wybor + nr++);
  if (zapis) {
    const auto& m = uklad::Miejsce("wybor.znak_zapisu");
    p.Rysuj(w, 33, m.x, m.y);
  }
  p.Grupa(gr_wybor + nr++);
  if (st.nad_wyborem[0]) p.Rysuj(w, 31, 549, 402);
  p.Grupa(gr_wybor + nr++);
  if (st.nad_wyborem[1]) p.Rysuj(w, 32, 853, 719);
  p.Grupa(gr_wybor + nr++);
  if (zapis) p.Rysuj(w, st.nad_wyborem[2] ? 35 : 34, 694, 715);
  const bool filtry[4] = {g.los_proby, g.los_sukcesy, g.los_poddania, g.los_zapisy};
  p.Grupa(gr_wybor + nr++);
  for (int i = 0; i < 4; ++i)
    if (filtry[i]) p.Rysuj(w, 46, 418, 352 + 20 * i);

  GornyPasek(p, s);
  MenuGra(p, s);

  for (int k = 0; k < WIERSZY_LISTY; ++k) {
    const int nr = st.pierwszy_wiersz + k;
    // Stops at the first position not on the list.
    if (!CzyPozycjaNaLiscie(s, nr)) break;
    const TWierszListy& r = s.magazyn.wiersze_listy[nr];
    const QString t = QString::number(r.nr_planszy);
    p.Grupa(gr_lista + k);
    // Centred on x 590 by subtracting half the number's measured width.
    p.Napis(t, 590 - SzerokoscNumeru(r.nr_planszy) / 2, 124 + 18 * k, 11, UstawKolorGry(r));
  }
  const QRgb kolor = KolorSkorki(s.Skorka());
  const int x = uklad::X_NAPISOW;
  const auto& y = uklad::Y_NAPISOW;
  p.Grupa(gr_panel);
  p.Napis(QString::fromStdString(g.nazwa), x, y[0], 10, kolor);
  if (rodzina) p.Napis(QString::fromUtf8(NazwaRodzaju(rodz)), x, y[1], 10, kolor);
  p.Napis(QString::fromUtf8(NazwaPoziomu(poziom)), x, y[2], 10, kolor);
  // Without a chosen row the statistics lines are left out.
  if (!lista) return;
  const TWierszListy& r = s.WybranyWiersz();
  p.Napis(QString::number(r.nr_planszy), x, y[3], 10, kolor);
  p.Napis(QString::number(r.il_prob), x, y[4], 10, 0xFFFF00);
  p.Napis(QString::number(r.il_sukcesow), x, y[5], 10, 0x00FF00);
  p.Napis(QString::number(r.il_poddan), x, y[6], 10, 0xFF0000);
  p.Napis(QString::fromStdString(TekstCzasu(r.czas)), x, y[7], 10, kolor);
  p.Napis(QString::fromStdString(TekstCzasu(r.najlepszy_czas)), x, y[8], 10, kolor);
  p.Napis(QString::number(r.il_podpowiedzi), x, y[9], 10, kolor);
}

}  // namespace

void RysujPole(TRysownik& p, const TSesja& s, int x, int y) {
  const TPlansza& b = s.plansza;
  const TKolekcjaObrazow& c = s.grafika.il_cyferki;
  const TGracz& g = s.Gracz();
  const int A = b.wartosci[x][y], B = b.stale[x][y], D = b.kwadrat[x][y];
  const TPozycjaPola& pole = b.pola[x][y];
  const int l = pole.x, t = pole.y;
  const bool wybrane = x == s.stan.kursor_x && y == s.stan.kursor_y;
  // D below zero draws picture 167 alone, and zero draws nothing; B above zero marks a clue cell.
  if (D < 0) {
    p.Rysuj(c, 167, l, t);
    return;
  }
  if (D == 0) return;
  if (B > 0) {
    // A clue holds both sums: A = 2317 gives pion 17 and poziom 23. That draws background 40,
    // poziom picture 40 + 23 = 63 and pion picture 85 + 17 = 102. Sums outside 1..45 get no
    // picture.
    const int pion = A % 100, poziom = A / 100;
    if (pion > 0 && poziom > 0) p.Rysuj(c, 40, l, t);
    else if (pion > 0) p.Rysuj(c, 38, l, t);
    else if (poziom > 0) p.Rysuj(c, 39, l, t);
    const TUkladPlanszy& u = b.uklad;
    if (W(poziom, 1, 45)) p.Rysuj(c, 40 + poziom, l + u.suma_poziom_dx, t + u.suma_poziom_dy);
    if (W(pion, 1, 45)) p.Rysuj(c, 85 + pion, l + u.suma_pion_dx, t + u.suma_pion_dy);
    return;
  }
  if (A == 0) {
    // An empty cell draws background 0, or 19 under the cursor. When hints are shown, candidate
    // marks follow (149..157, selected 158..166); otherwise its notes (131..139, selected
    // 140..148).
    p.Rysuj(c, wybrane ? 19 : 0, l, t);
    if (g.pokaz_podpowiedzi) {
      for (int d = 1; d <= 9; ++d)
        if (b.kandydaci[x][y] & Bit(d)) p.Rysuj(c, (wybrane ? 157 : 148) + d, l, t);
    } else {
      for (char z : b.notatki[x][y])
        if (z >= '1' && z <= '9') p.Rysuj(c, (wybrane ? 139 : 130) + (z - '0'), l, t);
    }
    return;
  }
  if (!W(A, 1, 9)) return;
  const bool konflikt = b.konflikty[x][y] != 0 && g.pokaz_konflikty;
  // Digit pictures are plain 1..9, selected 20..28, in conflict 10..18, and in conflict and
  // selected 29..37, so a selected 5 in conflict is 33. Conflicts count only while the player
  // shows them.
  p.Rysuj(c, A + (konflikt ? (wybrane ? 28 : 9) : (wybrane ? 19 : 0)), l, t);
  if (CzyBlad(s, x, y)) p.Rysuj(c, 170, l, t);
}

// The next step's marks over a cell: its target, or a cell of its reason.
void RysujKrok(TRysownik& p, const TSesja& s, int x, int y) {
  const TPozycjaPola& pole = s.plansza.pola[x][y];
  // The target mark wins; the reason mark is drawn only on a cell that is not the target.
  if (CzyCelKroku(s, x, y)) p.Rysuj(s.grafika.il_cyferki, 168, pole.x, pole.y);
  else if (CzyPowodKroku(s, x, y)) p.Rysuj(s.grafika.il_cyferki, 169, pole.x, pole.y);
}

void RysujPoleKreator(TRysownik& p, const TSesja& s, int x, int y) {
  const TPlansza& b = s.plansza;
  const TKolekcjaObrazow& c = s.grafika.il_cyferki;
  const int A = b.wartosci[x][y], D = b.kwadrat[x][y];
  const TPozycjaPola& pole = b.pola[x][y];
  const int l = pole.x, t = pole.y;
  if (D < 0) {
    p.Rysuj(c, 167, l, t);
  } else if (D > 0 && b.stale[x][y]) {
    const int pion = SumaPion(A), poziom = SumaPoziom(A);
    p.Rysuj(c, pion > 0 && poziom > 0 ? 40 : pion > 0 ? 38 : 39, l, t);
    const TUkladPlanszy& u = b.uklad;
    if (poziom > 0) p.Rysuj(c, 40 + poziom, l + u.suma_poziom_dx, t + u.suma_poziom_dy);
    if (pion > 0) p.Rysuj(c, 85 + pion, l + u.suma_pion_dx, t + u.suma_pion_dy);
  } else if (D > 0) {
    // Empty cells draw background 0. Filled ones draw their digit, 9 higher when in conflict,
    // whatever the player's conflict setting.
    p.Rysuj(c, A <= 0 ? 0 : b.konflikty[x][y] ? A + 9 : A, l, t);
  }
}

namespace {

void Klatka(TRysownik& p, const TSesja& s, bool pelny_ekran) {
  const TStanGry& st = s.stan;
  // Picture 1 of aaa underlies every screen, and each screen's own background goes over it. A mode
  // other than the three draws nothing more.
  p.Tlo(s.grafika.aaa, 1);
  // The corner picture is 24 in full screen and 23 in a window.
  const int naroznik = pelny_ekran ? 24 : 23;
  if (st.tryb_ekranu == ekran_gry) {
    p.Tlo(s.grafika.aaa, 0);
    p.Grupa(gr_naroznik);
    p.Rysuj(s.grafika.il_menu, naroznik, 946, 1);
    EkranGry(p, s);
  } else if (st.tryb_ekranu == ekran_wyboru) {
    p.Tlo(s.grafika.il_wybor_gry, 0);
    p.Grupa(gr_naroznik);
    p.Rysuj(s.grafika.il_menu, naroznik, 946, 1);
    EkranWyboru(p, s);
  } else if (st.tryb_ekranu == ekran_kreatora) {
    p.Tlo(s.grafika.il_kreator, 0);
    p.Grupa(gr_naroznik);
    p.Rysuj(s.grafika.il_menu, naroznik, 946, 1);
    EkranKreatora(p, s);
  }
}

void NapiszNa(QPainter& p, const QString& t, int x, int y, int punkty, QRgb kolor) {
  p.setFont(Czcionka(punkty));
  p.setPen(QColor::fromRgb(kolor));
  // drawText takes the baseline, so the ascent is added to make y the top of the text.
  p.drawText(x, y + Metryka(punkty).ascent(), t);
}

class TMalarz : public TRysownik {
 public:
  explicit TMalarz(QPainter& p) : p_(p) {}
  void Rysuj(const TKolekcjaObrazow& k, int nr, int x, int y) override { k.Rysuj(p_, nr, x, y); }
  void Napis(const QString& t, int x, int y, int punkty, QRgb kolor) override { NapiszNa(p_, t, x, y, punkty, kolor); }

 private:
  QPainter& p_;
};

class TZapisujacy : public TRysownik {
 public:
  // A gr_reszta group is opened first because Dodaj extends the last group and needs one to exist.
  explicit TZapisujacy(TKlatki::TZapisKlatki& z) : z_(z) { Grupa(gr_reszta); }
  void Tlo(const TKolekcjaObrazow& k, int nr) override {
    // Backgrounds are kept as pointers to the collection's pictures; out-of-range indexes are
    // dropped, as in Rysuj.
    if (nr >= 0 && nr < k.Ilosc()) z_.tlo.push_back(&k.Obraz(nr));
  }
  void Rysuj(const TKolekcjaObrazow& k, int nr, int x, int y) override {
    if (nr < 0 || nr >= k.Ilosc()) return;
    // The picture's cacheKey is kept with the element for the frame comparison.
    Dodaj({&k, nr, x, y, k.Obraz(nr).cacheKey(), {}, 0, 0});
  }
  void Napis(const QString& t, int x, int y, int punkty, QRgb kolor) override {
    Dodaj({nullptr, 0, x, y, 0, t, punkty, kolor});
  }
  // A new group starts as an empty range at the current end of the elements.
  void Grupa(int g) override { z_.grupy.push_back({g, z_.elementy.size(), z_.elementy.size(), {}}); }

 private:
  void Dodaj(TKlatki::TElement e) {
    z_.elementy.push_back(std::move(e));
    z_.grupy.back().doo = z_.elementy.size();
  }
  TKlatki::TZapisKlatki& z_;
};

void Odtworz(QPainter& p, const TKlatki::TElement& e) {
  if (e.k) e.k->Rysuj(p, e.nr, e.x, e.y);
  else NapiszNa(p, e.tekst, e.x, e.y, e.punkty, e.kolor);
}

bool TeSame(const TKlatki::TZapisKlatki& a, const TKlatki::TGrupa& ga, const TKlatki::TZapisKlatki& b,
            const TKlatki::TGrupa& gb) {
  // Groups match only with the same number of elements, each equal to its counterpart in order.
  return ga.doo - ga.od == gb.doo - gb.od &&
         std::equal(a.elementy.begin() + ga.od, a.elementy.begin() + ga.doo, b.elementy.begin() + gb.od);
}

}  // namespace

void RysujKlatke(QImage& bufor, const TSesja& s, bool pelny_ekran) {
  QPainter p(&bufor);
  TMalarz m(p);
  Klatka(m, s, pelny_ekran);
}

const QRect& TKlatki::Obszar(const TZapisKlatki& z, TGrupa& g) {
  // Bounds are measured once per group and cached in g.r. An empty group keeps a null rectangle,
  // which adds nothing to a region.
  if (!g.zmierzona) {
    for (std::size_t i = g.od; i < g.doo; ++i) {
      const TElement& e = z.elementy[i];
      if (e.k) {
        g.r |= QRect(QPoint(e.x, e.y), e.k->Obraz(e.nr).size());
      } else {
        const QFontMetrics& fm = Metryka(e.punkty);
        // Text bounds are widened by a few pixels on each side so the edges of the glyphs are
        // covered.
        g.r |= QRect(e.x - 2, e.y - 2, fm.horizontalAdvance(e.tekst) + 5, fm.height() + 4);
      }
    }
    g.zmierzona = true;
  }
  return g.r;
}

QRegion TKlatki::Rysuj(QImage& bufor, const TSesja& s, bool pelny_ekran) {
  TZapisKlatki& nowa = nowa_;
  nowa.tlo.clear();
  nowa.elementy.clear();
  nowa.grupy.clear();
  TZapisujacy z(nowa);
  Klatka(z, s, pelny_ekran);
  // A picture collection loaded anew, or another background: everything is new.
  std::vector<qint64>& klucz = klucz_nowy_;
  klucz.clear();
  for (const QImage* t : nowa.tlo) klucz.push_back(t->cacheKey());
  const TGrafika& g = s.grafika;
  for (const TKolekcjaObrazow* k : {&g.il_do_gry, &g.il_menu, &g.il_wybor_gry, &g.il_kreator, &g.il_cyferki, &g.aaa})
    klucz.push_back(k->Ilosc() > 0 ? k->Obraz(0).cacheKey() : 0);
  QRegion zmiany;
  // A full redraw also follows a forced one (wszystko_) or a buffer of another size. baza_ is
  // rebuilt as black under the backgrounds in order, and the whole buffer counts as changed.
  if (wszystko_ || klucz != klucz_ || baza_.size() != bufor.size()) {
    std::swap(klucz_, klucz);
    baza_ = QImage(bufor.size(), bufor.format());
    baza_.fill(Qt::black);
    QPainter b(&baza_);
    for (const QImage* t : nowa.tlo) b.drawImage(0, 0, *t);
    zmiany = QRect(QPoint(0, 0), bufor.size());
    wszystko_ = false;
  } else {
    std::vector<bool> byla(stara_.grupy.size(), false);
    for (TGrupa& n : nowa.grupy) {
      // gdzie_ maps a group id to its index in the previous frame, or -1 when that frame had none.
      const int i = n.id >= 0 && n.id < static_cast<int>(gdzie_.size()) ? gdzie_[n.id] : -1;
      if (i < 0) {
        zmiany += Obszar(nowa, n);
        continue;
      }
      TGrupa& st = stara_.grupy[i];
      byla[i] = true;
      // A changed group repaints both where it is and where it was, so a moved item leaves no
      // trace.
      if (!TeSame(nowa, n, stara_, st)) zmiany += Obszar(nowa, n).united(Obszar(stara_, st));
    }
    // Groups of the previous frame that are absent now are repainted from the base, which erases
    // them.
    for (std::size_t i = 0; i < byla.size(); ++i)
      if (!byla[i]) zmiany += Obszar(stara_, stara_.grupy[i]);
  }
  if (!zmiany.isEmpty()) {
    QPainter p(&bufor);
    // Clipped to the changes, the base covers them first. Then every group touching them is
    // replayed in order, unchanged overlapping groups included.
    p.setClipRegion(zmiany);
    p.drawImage(0, 0, baza_);
    for (TGrupa& n : nowa.grupy)
      if (zmiany.intersects(Obszar(nowa, n)))
        for (std::size_t e = n.od; e < n.doo; ++e) Odtworz(p, nowa.elementy[e]);
  }
  // The old frame's gdzie_ entries are cleared before the swap, so ids absent from the new frame
  // map to -1. With duplicate ids in a frame, the later group wins.
  for (const TGrupa& n : stara_.grupy)
    if (n.id >= 0 && n.id < static_cast<int>(gdzie_.size())) gdzie_[n.id] = -1;
  // After the swap nowa_ holds the old record, whose vectors are cleared and reused on the next
  // call.
  std::swap(stara_, nowa_);
  for (std::size_t i = 0; i < stara_.grupy.size(); ++i) {
    const int id = stara_.grupy[i].id;
    if (id < 0) continue;
    if (id >= static_cast<int>(gdzie_.size())) gdzie_.resize(id + 1, -1);
    gdzie_[id] = static_cast<int>(i);
  }
  return zmiany;
}

}  // namespace sumora
