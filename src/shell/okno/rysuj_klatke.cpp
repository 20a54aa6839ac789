#include "rysuj_klatke.h"

#include <QPainter>
#include <algorithm>

#include "klatka.h"
#include "przebieg_gry.h"
#include "uklad_ekranow.h"

namespace sumora {

namespace {

using art::Miejsce;

QFont Czcionka(int punkty) {
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setBold(true);
  f.setPixelSize((punkty * 96 + 36) / 72);
  return f;
}

// Text with its top-left corner at (x, y).
void Napis(QPainter& p, const QString& t, int x, int y, int punkty, QRgb kolor) {
  p.setFont(Czcionka(punkty));
  p.setPen(QColor::fromRgb(kolor));
  p.drawText(x, y + p.fontMetrics().ascent(), t);
}

bool W(int v, int a, int b) { return a <= v && v <= b; }

QRgb KolorSkorki(int skorka) {
  switch (skorka) {
    case 1: return 0xEDE7B3;
    case 2: return 0xFFFFFF;
    default: return 0x322A21;
  }
}

void GornyPasek(QPainter& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TKolekcjaObrazow& m = s.grafika.il_menu;
  const int k = s.Skorka();
  const bool kreator = st.tryb_ekranu == ekran_kreatora;
  if (st.nad_menu[0]) m.Rysuj(p, 19, 1, k == 2 ? 1 : 2);
  if (kreator) {
    if (st.nad_menu[3]) m.Rysuj(p, 21, 109, 2);
    if (st.nad_menu[4]) m.Rysuj(p, 22, 251, k == 2 ? 0 : 2);
  } else {
    if (st.nad_menu[1]) m.Rysuj(p, 0, 109, 2);
    if (st.nad_menu[2]) m.Rysuj(p, 20, 189, 2);
    if (st.nad_menu[3]) m.Rysuj(p, 21, 289, 2);
    if (st.nad_menu[4]) m.Rysuj(p, 22, 431, k == 2 ? 0 : 2);
  }
  const bool nowa = s.NowaWiadomosc();
  const auto& miejsce = Miejsce(nowa ? "gora.wiadomosc_nowa" : "gora.wiadomosci", k);
  const int ikona = nowa ? (st.nad_menu[5] ? 38 : 37) : (st.nad_menu[5] ? 36 : 35);
  m.Rysuj(p, ikona, miejsce.x, miejsce.y);
}

void MenuGra(QPainter& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  if (!st.menu_otwarte || !st.menu_gra) return;
  const TKolekcjaObrazow& m = s.grafika.il_menu;
  m.Rysuj(p, 1, 109, 2);
  if (st.tryb_ekranu == ekran_gry) {
    m.Rysuj(p, 39, 109, 20);
    const int y[5] = {28, 58, 78, 98, 128};
    for (int e = 0; e < 5; ++e) {
      if (st.poz_menu == e + 1) m.Rysuj(p, 3 + 2 * e, 114, y[e]);
      else if (st.menu_aktywne[e]) m.Rysuj(p, 4 + 2 * e, 114, y[e]);
    }
    return;
  }
  m.Rysuj(p, 25, 109, 20);
  const int y[4] = {28, 48, 78, 108};
  const bool czynne[4] = {true, CzyPozycjaNaLiscie(s, st.poz_listy) && s.WybranyWiersz().il_zapisow > 0,
                          st.menu_aktywne[2], true};
  for (int e = 0; e < 4; ++e) {
    if (st.poz_menu == e + 1) m.Rysuj(p, 26 + 2 * e, 114, y[e]);
    else if (czynne[e]) m.Rysuj(p, 27 + 2 * e, 114, y[e]);
  }
}

void CyfraZegara(QPainter& p, const TSesja& s, int x, int y, int n) {
  s.grafika.il_do_gry.Rysuj(p, 41 + std::clamp(n, 0, 9), x, y - 1);
}

void Zegar(QPainter& p, const TSesja& s) {
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  const int k = s.Skorka();
  const TWyswietlaczZegara z = ZegarGry(s);
  const char* znak[3] = {"gra.tryb0", "gra.tryb1", "gra.tryb2"};
  const auto& m = Miejsce(znak[z.tryb], k);
  d.Rysuj(p, 37 + z.tryb, m.x, m.y);
  const int r = z.prawa % 100, l = z.lewa % 100;
  CyfraZegara(p, s, 946, 686, r % 10);
  if (r > 9) CyfraZegara(p, s, 921, 686, r / 10);
  if (l > 0) {
    if (r < 10) CyfraZegara(p, s, 921, 686, 0);
    CyfraZegara(p, s, 880, 686, l % 10);
    if (l > 9) CyfraZegara(p, s, 855, 686, l / 10);
  }
  if (z.dwukropek) d.Rysuj(p, 40, 907, 692);
  if (z.tryb < 2 && z.godziny > 0) Napis(p, QString::number(z.godziny), 836, 700, 8, 0xFFFFFF);
}

void WyborCyfry(QPainter& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  if (!st.wybor_cyfry || st.kursor_x < 0 || st.kursor_y < 0) return;
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  const int x = st.wybor_x, y = st.wybor_y;
  d.Rysuj(p, 53, x, y);
  if (s.plansza.wartosci[st.kursor_x][st.kursor_y] != 0 || s.Gracz().pokaz_podpowiedzi) return;
  d.Rysuj(p, 54, x, y + 110);
  static const int ox[9] = {7, 48, 89, 130, 171, 7, 48, 89, 130};
  static const int oy[9] = {132, 132, 132, 132, 132, 173, 173, 173, 173};
  for (char c : s.plansza.notatki[st.kursor_x][st.kursor_y])
    if (c >= '1' && c <= '9') d.Rysuj(p, 54 + (c - '0'), x + ox[c - '1'], y + oy[c - '1']);
}

void EkranGry(QPainter& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TGracz& g = s.Gracz();
  const TKolekcjaObrazow& d = s.grafika.il_do_gry;
  const int sk = s.Skorka() == 0 ? 0 : 1;
  const bool czynna = st.stan_gry < GRA_ZAKONCZONA && !ZaslonaPokazana(st);
  auto przycisk = [&](int jasny, int zwykly, int nieczynny, int x, int y, bool ok, bool nad) {
    d.Rysuj(p, !ok ? nieczynny : nad ? jasny : zwykly, x + sk, y + sk);
  };
  const auto& np = st.nad_przyciskiem;
  d.Rysuj(p, g.pokaz_podpowiedzi ? (np[1] ? 6 : 4) : (np[1] ? 3 : 1), 812 + sk, 67 + sk);
  d.Rysuj(p, g.pokaz_konflikty ? (np[0] ? 12 : 10) : (np[0] ? 9 : 7), 812 + sk, 147 + sk);
  przycisk(15, 13, 14, 812, 227, czynna, np[2]);
  przycisk(18, 16, 17, 812, 307, czynna, np[3]);
  przycisk(21, 19, 20, 812, 387, czynna, np[4]);
  przycisk(24, 22, 23, 812, 467, czynna, np[5]);
  przycisk(27, 25, 26, 812, 547, czynna && st.mozna_cofnac, np[6]);
  przycisk(30, 28, 29, 917, 547, czynna && st.mozna_powtorzyc, np[7]);
  if (st.stan_gry > 2) {
    d.Rysuj(p, 35, 812 + sk, 604 + sk);
    d.Rysuj(p, 32, 812 + sk, 604 + sk);
  } else if (st.pauza) {
    d.Rysuj(p, np[8] ? 36 : 34, 812 + sk, 604 + sk);
  } else {
    d.Rysuj(p, np[8] ? 33 : 31, 812 + sk, 604 + sk);
  }
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) RysujPole(p, s, x, y);
  if (ZaslonaPokazana(st)) d.Rysuj(p, 51, 33, 13);
  WyborCyfry(p, s);
  GornyPasek(p, s);
  MenuGra(p, s);
  Zegar(p, s);
}

void EkranKreatora(QPainter& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TKolekcjaObrazow& k = s.grafika.il_kreator;
  const int d = s.Skorka() == 0 ? 0 : 1;
  const int gora[7] = {67, 147, 227, 307, 387, 467, 693};
  for (int i = 0; i < 7; ++i)
    if (st.nad_kreatorem[i]) k.Rysuj(p, 6 + i, 812 + d, gora[i] + d);
  const int narzedzie = std::clamp(st.narzedzie_kreatora, 0, 2);
  k.Rysuj(p, 3 + narzedzie, 806 + 70 * narzedzie + d, 571 + d);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) RysujPoleKreator(p, s, x, y);
  if (W(st.kursor_x, 0, ROZMIAR - 1) && W(st.kursor_y, 0, ROZMIAR - 1)) {
    const TPozycjaPola& pole = s.plansza.pola[st.kursor_x][st.kursor_y];
    k.Rysuj(p, 13, pole.x, pole.y);
  }
  GornyPasek(p, s);
}

void EkranWyboru(QPainter& p, const TSesja& s) {
  const TStanGry& st = s.stan;
  const TGracz& g = s.Gracz();
  const TKolekcjaObrazow& w = s.grafika.il_wybor_gry;
  const int rodz = st.rodz_sud;
  const bool rodzina = W(rodz, 1, RODZIN);
  if (W(st.nad_rodzajem, 1, RODZIN)) w.Rysuj(p, st.nad_rodzajem, 703, 9 + 40 * st.nad_rodzajem);
  if (rodzina) {
    w.Rysuj(p, 17 + rodz, 39, 50);
    w.Rysuj(p, 36, 39, 476);
  }
  const int poziom = s.Poziom();
  w.Rysuj(p, 11 + poziom, 405, 128);
  const bool lista = CzyPozycjaNaLiscie(s, st.poz_listy);
  if (lista) w.Rysuj(p, 28, 551, 124 + 18 * std::clamp(st.poz_listy - st.pierwszy_wiersz, 0, 14));
  w.Rysuj(p, 29, 636, std::clamp(st.suwak_y, SUWAK_GORA, SUWAK_DOL));
  for (int k = 0; k < WIERSZY_LISTY; ++k)
    if (CzyPozycjaNaLiscie(s, st.pierwszy_wiersz + k) &&
        s.magazyn.wiersze_listy[st.pierwszy_wiersz + k].il_zapisow > 0)
      w.Rysuj(p, 30, 553, 126 + 18 * k);
  const bool zapis = lista && s.WybranyWiersz().il_zapisow > 0;
  if (zapis) w.Rysuj(p, 33, 735, 667);
  if (st.nad_wyborem[0]) w.Rysuj(p, 31, 549, 402);
  if (st.nad_wyborem[1]) w.Rysuj(p, 32, 853, 719);
  if (zapis) w.Rysuj(p, st.nad_wyborem[2] ? 35 : 34, 694, 715);
  const bool filtry[4] = {g.los_proby, g.los_sukcesy, g.los_poddania, g.los_zapisy};
  for (int i = 0; i < 4; ++i)
    if (filtry[i]) w.Rysuj(p, 46, 418, 352 + 20 * i);

  GornyPasek(p, s);
  MenuGra(p, s);

  p.setFont(Czcionka(11));
  const QFontMetrics fm = p.fontMetrics();
  for (int k = 0; k < WIERSZY_LISTY; ++k) {
    const int nr = st.pierwszy_wiersz + k;
    if (!CzyPozycjaNaLiscie(s, nr)) break;
    const TWierszListy& r = s.magazyn.wiersze_listy[nr];
    const QString t = QString::number(r.nr_planszy);
    Napis(p, t, 590 - fm.horizontalAdvance(t) / 2, 124 + 18 * k, 11, UstawKolorGry(r));
  }
  const QRgb kolor = KolorSkorki(s.Skorka());
  const int x = art::X_NAPISOW;
  const auto& y = art::Y_NAPISOW;
  Napis(p, QString::fromStdString(g.nazwa), x, y[0], 10, kolor);
  if (rodzina) Napis(p, QString::fromUtf8(NazwaRodzaju(rodz)), x, y[1], 10, kolor);
  Napis(p, QString::fromUtf8(NazwaPoziomu(poziom)), x, y[2], 10, kolor);
  if (!lista) return;
  const TWierszListy& r = s.WybranyWiersz();
  Napis(p, QString::number(r.nr_planszy), x, y[3], 10, kolor);
  Napis(p, QString::number(r.il_prob), x, y[4], 10, 0xFFFF00);
  Napis(p, QString::number(r.il_sukcesow), x, y[5], 10, 0x00FF00);
  Napis(p, QString::number(r.il_poddan), x, y[6], 10, 0xFF0000);
  Napis(p, QString::fromStdString(TekstCzasu(r.czas)), x, y[7], 10, kolor);
  Napis(p, QString::fromStdString(TekstCzasu(r.najlepszy_czas)), x, y[8], 10, kolor);
  Napis(p, QString::number(r.il_podpowiedzi), x, y[9], 10, kolor);
}

}  // namespace

void RysujPole(QPainter& p, const TSesja& s, int x, int y) {
  const TPlansza& b = s.plansza;
  const TKolekcjaObrazow& c = s.grafika.il_cyferki;
  const TGracz& g = s.Gracz();
  const int A = b.wartosci[x][y], B = b.stale[x][y], D = b.kwadrat[x][y];
  const TPozycjaPola& pole = b.pola[x][y];
  const int l = pole.x, t = pole.y;
  const bool wybrane = x == s.stan.kursor_x && y == s.stan.kursor_y;
  if (D < 0) {
    c.Rysuj(p, 167, l, t);
    return;
  }
  if (D == 0) return;
  if (B > 0) {
    const int pion = A % 100, poziom = A / 100;
    if (pion > 0 && poziom > 0) c.Rysuj(p, 40, l, t);
    else if (pion > 0) c.Rysuj(p, 38, l, t);
    else if (poziom > 0) c.Rysuj(p, 39, l, t);
    const TUkladPlanszy& u = b.uklad;
    if (W(poziom, 1, 45)) c.Rysuj(p, 40 + poziom, l + u.suma_poziom_dx, t + u.suma_poziom_dy);
    if (W(pion, 1, 45)) c.Rysuj(p, 85 + pion, l + u.suma_pion_dx, t + u.suma_pion_dy);
    return;
  }
  if (A == 0) {
    c.Rysuj(p, wybrane ? 19 : 0, l, t);
    if (g.pokaz_podpowiedzi) {
      for (int d = 1; d <= 9; ++d)
        if (b.kandydaci[x][y] & Bit(d)) c.Rysuj(p, (wybrane ? 157 : 148) + d, l, t);
    } else {
      for (char z : b.notatki[x][y])
        if (z >= '1' && z <= '9') c.Rysuj(p, (wybrane ? 139 : 130) + (z - '0'), l, t);
    }
    return;
  }
  if (!W(A, 1, 9)) return;
  const bool konflikt = b.konflikty[x][y] != 0 && g.pokaz_konflikty;
  c.Rysuj(p, A + (konflikt ? (wybrane ? 28 : 9) : (wybrane ? 19 : 0)), l, t);
}

void RysujPoleKreator(QPainter& p, const TSesja& s, int x, int y) {
  const TPlansza& b = s.plansza;
  const TKolekcjaObrazow& c = s.grafika.il_cyferki;
  const int A = b.wartosci[x][y], D = b.kwadrat[x][y];
  const TPozycjaPola& pole = b.pola[x][y];
  const int l = pole.x, t = pole.y;
  if (D < 0) {
    c.Rysuj(p, 167, l, t);
  } else if (D > 0 && b.stale[x][y]) {
    const int pion = SumaPion(A), poziom = SumaPoziom(A);
    c.Rysuj(p, pion > 0 && poziom > 0 ? 40 : pion > 0 ? 38 : 39, l, t);
    const TUkladPlanszy& u = b.uklad;
    if (poziom > 0) c.Rysuj(p, 40 + poziom, l + u.suma_poziom_dx, t + u.suma_poziom_dy);
    if (pion > 0) c.Rysuj(p, 85 + pion, l + u.suma_pion_dx, t + u.suma_pion_dy);
  } else if (D > 0) {
    c.Rysuj(p, A <= 0 ? 0 : b.konflikty[x][y] ? A + 9 : A, l, t);
  }
}

void RysujKlatke(QImage& bufor, const TSesja& s, bool pelny_ekran) {
  QPainter p(&bufor);
  const TStanGry& st = s.stan;
  s.grafika.aaa.Rysuj(p, 1, 0, 0);
  const int naroznik = pelny_ekran ? 24 : 23;
  if (st.tryb_ekranu == ekran_gry) {
    s.grafika.aaa.Rysuj(p, 0, 0, 0);
    s.grafika.il_menu.Rysuj(p, naroznik, 946, 1);
    EkranGry(p, s);
  } else if (st.tryb_ekranu == ekran_wyboru) {
    s.grafika.il_wybor_gry.Rysuj(p, 0, 0, 0);
    s.grafika.il_menu.Rysuj(p, naroznik, 946, 1);
    EkranWyboru(p, s);
  } else if (st.tryb_ekranu == ekran_kreatora) {
    s.grafika.il_kreator.Rysuj(p, 0, 0, 0);
    s.grafika.il_menu.Rysuj(p, naroznik, 946, 1);
    EkranKreatora(p, s);
  }
}

}  // namespace sumora
