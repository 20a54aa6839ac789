// Top bar titles, the corner picture, the news icon and the two Gra menus.
#include <QPainterPath>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

// Converts UTF-8 literals, so the Polish letters in the entries come out right.
QString U(const char* s) { return QString::fromUtf8(s); }

// miejsce is a place name such as "menu.gra1". The text after its five-character "menu." prefix
// becomes the item's name.
struct TPozycja {
  const char* miejsce;
  const char* napis;
  const char* klawisz;
};
// The last four, under their own separator, are the player's helpers.
const TPozycja POZYCJE_GRY[9] = {{"menu.gra1", "Zacznij od nowa", "N"},
                                 {"menu.gra2", "Nowa gra…", "Ctrl+N"},
                                 {"menu.gra3", "Zapisane gry…", "Ctrl+O"},
                                 {"menu.gra4", "Zapisz grę", "Ctrl+S"},
                                 {"menu.gra5", "Drukuj planszę…", ""},
                                 {"menu.gra6", "Kombinacje", "K"},
                                 {"menu.gra7", "Następny krok", "W"},
                                 {"menu.gra8", "Sprawdź błędy", "F9"},
                                 {"menu.gra9", "Wróć do ostatniej poprawnej", "Shift+F9"}};
const TPozycja POZYCJE_WYBORU[4] = {{"menu.wybor1", "Nowa gra", "Enter"},
                                    {"menu.wybor2", "Otwórz zapisaną grę", ""},
                                    {"menu.wybor3", "Zapisane gry…", "Ctrl+O"},
                                    {"menu.wybor4", "Kreator plansz", ""}};

// Skin 0 uses the top button colour. Other skins use the plate colour forced opaque, so entries
// never show through.
QColor TloMenu(const TPaleta& pl) {
  QColor c = pl.plyta;
  c.setAlpha(255);
  return pl.skorka == 0 ? pl.przycisk_gora : c;
}

// The entry text goes 10 pixels from the left at size 14 and the shortcut right-aligned 10 pixels
// from the right at size 12. An empty shortcut draws nothing visible.
void TekstPozycji(QPainter& p, QRectF r, const TPozycja& e, QColor kolor) {
  Napis(p, r.adjusted(10, 0, 0, 0), U(e.napis), kolor, 14, Qt::AlignLeft | Qt::AlignVCenter);
  Napis(p, r.adjusted(0, 0, -10, 0), U(e.klawisz), kolor, 12, Qt::AlignRight | Qt::AlignVCenter, false);
}

// Each entry fills its own place with the menu background. When highlighted it adds an accent
// rounded bar and switches to the accent text colour.
QImage Pozycja(const TPaleta& pl, const TPozycja& e, bool podswietlona) {
  const TMiejsce& m = Miejsce(e.miejsce);
  QImage o = NowyObraz(m, TloMenu(pl));
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor kolor = pl.skorka == 0 ? pl.tekst : pl.przycisk_tekst;
  if (podswietlona) {
    p.setPen(Qt::NoPen);
    p.setBrush(pl.akcent);
    p.drawRoundedRect(QRectF(1, 0.5, m.w - 2, m.h - 1), 3, 3);
    kolor = pl.akcent_tekst;
  }
  TekstPozycji(p, QRectF(0, 0, m.w, m.h), e, kolor);
  return o;
}

// The drop-down: a panel with every entry greyed; the frame draws the live ones on top.
QImage Lista(const TPaleta& pl, const char* miejsce, const TPozycja* pozycje, int ile) {
  const TMiejsce& m = Miejsce(miejsce);
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(3, 3, m.w - 3, m.h - 3), 5, 5);
  p.setBrush(TloMenu(pl));
  p.setPen(QPen(pl.akcent, 1.2));
  p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 4, m.h - 4), 5, 5);
  int poprzedni_dol = -1;
  for (int i = 0; i < ile; ++i) {
    const TMiejsce& e = Miejsce(pozycje[i].miejsce);
    const QRectF r(e.x - m.x, e.y - m.y, e.w, e.h);
    // For example, a previous bottom of 100 and a next top of 110 leave a gap of 10, which is at
    // least 6, so a separator is drawn at y 105.
    if (poprzedni_dol >= 0 && r.top() - poprzedni_dol >= 6) {  // a gap holds a separator
      const qreal y = (r.top() + poprzedni_dol) / 2.0;
      p.setPen(QPen(pl.wylaczony_tekst, 1));
      p.drawLine(QPointF(12, y), QPointF(m.w - 16, y));
    }
    poprzedni_dol = static_cast<int>(r.bottom());
    TekstPozycji(p, r, pozycje[i], pl.wylaczony_tekst);
  }
  return o;
}

// The windowed corner shows the seal and SUMORA. The full-screen corner instead shows a red close
// button, taken from place "gora.zamknij" and shifted into the corner's coordinates, labelled F10.
QImage Naroznik(const TPaleta& pl, bool pelny_ekran) {
  const TMiejsce& m = Miejsce("gora.naroznik");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.akcent, 1));
  p.setBrush(pl.pasek);
  p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 1, m.h - 1), 5, 5);
  // A seal with the letter S.
  p.setPen(Qt::NoPen);
  p.setBrush(pl.akcent);
  p.drawRoundedRect(QRectF(5, 4, 22, 22), 3, 3);
  Napis(p, QRectF(5, 4, 22, 22), "S", pl.akcent_tekst, 17);
  if (pelny_ekran) {
    const TMiejsce& z = Miejsce("gora.zamknij");
    const QRectF r(z.x - m.x, z.y - m.y, z.w, z.h);
    p.setBrush(pl.konflikt);
    p.setPen(QPen(pl.pasek_tekst, 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(QColor(Qt::white), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft() + QPointF(6, 6), r.bottomRight() - QPointF(6, 6));
    p.drawLine(r.topRight() + QPointF(-6, 6), r.bottomLeft() + QPointF(6, -6));
    Napis(p, QRectF(28, 4, 24, 22), "F10", pl.pasek_tekst, 10, Qt::AlignCenter, false);
  } else {
    Napis(p, QRectF(29, 4, m.w - 31, 22), "SUMORA", pl.pasek_tekst, Dopasuj("SUMORA", m.w - 34, 11));
  }
  return o;
}

// The places are looked up per skin. The envelope's left edge x0 is m.w-6-szer-24: the 17-pixel
// envelope plus a 7-pixel gap sits right before the right-aligned text. For example, w 150 and
// szer 80 put the envelope at 40..57 and the text from 64.
QImage Wiadomosci(const TPaleta& pl, bool nowa, bool podswietlona) {
  const TMiejsce& m = Miejsce(nowa ? "gora.wiadomosc_nowa" : "gora.wiadomosci", pl.skorka);
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor kolor = nowa ? pl.akcent : pl.pasek_tekst;
  if (podswietlona) {
    p.setPen(Qt::NoPen);
    p.setBrush(pl.akcent);
    p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 1, m.h - 1), 4, 4);
    kolor = pl.akcent_tekst;
  }
  const QString napis = nowa ? U("Nowa wiadomość!") : U("Wiadomości");
  const int px = Dopasuj(napis, m.w - 34, 14);
  const int szer = QFontMetrics(Czcionka(px)).horizontalAdvance(napis);
  // Envelope right before the text, the pair right-aligned.
  const qreal x0 = m.w - 6 - szer - 24, y0 = m.h / 2.0 - 5.5;
  p.setPen(QPen(kolor, 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x0, y0, 17, 11));
  p.drawLine(QPointF(x0, y0), QPointF(x0 + 8.5, y0 + 6));
  p.drawLine(QPointF(x0 + 8.5, y0 + 6), QPointF(x0 + 17, y0));
  if (nowa) {
    p.setPen(Qt::NoPen);
    p.setBrush(podswietlona ? pl.akcent_tekst : pl.konflikt);
    // The dot sits on the envelope's top-right corner. When highlighted it takes the accent text
    // colour so it stands out on the accent background.
    p.drawEllipse(QPointF(x0 + 17, y0), 3.5, 3.5);
  }
  Napis(p, QRectF(0, 0, m.w - 6, m.h), napis, kolor, px, Qt::AlignRight | Qt::AlignVCenter);
  return o;
}

}  // namespace

// The order of Dodaj fixes the indices noted on the right, and the mock screens read items such as
// 1, 23, 35 and 39 by number. Placeholders keep later items at their indices. Each entry adds its
// lit picture and then its plain one, so POZYCJE_GRY[i] for i below 5 is lit at 3+2i.
TKolekcjaObrazow MalujMenu(int skorka) {
  const TPaleta& pl = Paleta(skorka);
  TKolekcjaObrazow k;
  auto tytul = [&](const char* nazwa, const char* miejsce, const char* tekst, TStan stan) {
    k.Dodaj(Element(U(nazwa), Tytul(Miejsce(miejsce, skorka), pl, U(tekst), stan)));
  };
  tytul("gra_lit", "gora.gra", "Gra", TStan::podswietlony);  // 0
  tytul("gra_otwarte", "gora.gra", "Gra", TStan::wcisniety);  // 1
  k.Dodaj(Nieuzywany());                                      // 2
  auto pozycja = [&](const TPozycja& e) {
    const QString n = QString(e.miejsce).mid(5);
    k.Dodaj(Element(n + "_lit", Pozycja(pl, e, true)));
    k.Dodaj(Element(n, Pozycja(pl, e, false)));
  };
  for (int i = 0; i < 5; ++i) pozycja(POZYCJE_GRY[i]);  // 3..12
  // Six placeholders for indices 13 to 18, so the Pomoc title lands at 19.
  for (int i = 13; i <= 18; ++i) k.Dodaj(Nieuzywany());
  tytul("pomoc_lit", "gora.pomoc", "Pomoc", TStan::podswietlony);    // 19
  tytul("gracze_lit", "gora.gracze", "Gracze", TStan::podswietlony); // 20
  tytul("opcje_lit", "gora.opcje", "Opcje", TStan::podswietlony);    // 21
  tytul("inne_lit", "gora.inne", "Inne gry", TStan::podswietlony);   // 22
  k.Dodaj(Element("naroznik_okno", Naroznik(pl, false)));             // 23
  k.Dodaj(Element("naroznik_pelny", Naroznik(pl, true)));             // 24
  k.Dodaj(Element("lista_wyboru", Lista(pl, "menu.lista_wyboru", POZYCJE_WYBORU, 4)));  // 25
  for (const TPozycja& e : POZYCJE_WYBORU) pozycja(e);               // 26..33
  k.Dodaj(Nieuzywany());                                              // 34
  k.Dodaj(Element("wiadomosci", Wiadomosci(pl, false, false)));       // 35
  k.Dodaj(Element("wiadomosci_lit", Wiadomosci(pl, false, true)));    // 36
  k.Dodaj(Element("wiadomosc_nowa", Wiadomosci(pl, true, false)));    // 37
  k.Dodaj(Element("wiadomosc_nowa_lit", Wiadomosci(pl, true, true))); // 38
  k.Dodaj(Element("lista_gry", Lista(pl, "menu.lista_gry", POZYCJE_GRY, 9)));  // 39
  // The four helper entries come last, so gra6_lit is item 40.
  for (int i = 5; i < 9; ++i) pozycja(POZYCJE_GRY[i]);  // 40..47
  return k;
}

}  // namespace sumora::art
