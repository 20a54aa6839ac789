// The named pictures of the dialogs and the other windows: message and question
// boxes, players, saved games, printing, options, the sum dialog, help, update,
// splash windows, credits and the cover panel.
#include <QPainterPath>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// "kom" + skin + "1": the skin's digit inside a picture name.
QString Nazwa(const char* przedrostek, int skorka, const QString& reszta) {
  return QString(przedrostek) + QString::number(skorka) + reszta;
}

// The skin's palette for the windows: the accent and the button faces set so that every
// text on them reads at 4.5 : 1 (the screens' own pictures keep the skin's palette).
TPaleta PaletaOkien(int skorka) {
  TPaleta pl = Paleta(skorka);
  if (pl.skorka == 0) {
    pl.akcent = QColor(0xA8321F);
  } else if (pl.skorka == 1) {
    pl.akcent = QColor(0xFFE38A);
    pl.przycisk_gora = QColor(0x2A6640);
  } else {
    pl.akcent = QColor(0xFFC46A);
  }
  return pl;
}

// A dialog background: the skin's backdrop, a title strip 25 pixels high, a frame.
QImage Okno(const TPaleta& pl, int w, int h, const QString& tytul) {
  QImage o = NowyObraz(w, h);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  Podloze(p, QRect(0, 0, w, h), pl);
  QLinearGradient g(0, 0, 0, 25);
  g.setColorAt(0, pl.pasek.lighter(130));
  g.setColorAt(1, pl.pasek);
  p.fillRect(0, 0, w, 25, g);
  p.fillRect(0, 24, w, 1, pl.akcent);
  Napis(p, QRectF(10, 0, w - 40, 25), tytul, pl.pasek_tekst, 14, Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(pl.plyta_ramka.darker(130), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  return o;
}

// A button as a strip: the normal look at x 0, the pointer-over look at x w.
QImage Pasek(const TPaleta& pl, int w, int h, const QString& napis, int px = 16) {
  QImage o = NowyObraz(2 * w, h);
  QPainter p(&o);
  Przycisk(p, QRectF(0, 0, w, h), pl, TStan::zwykly, napis, {}, px);
  Przycisk(p, QRectF(w, 0, w, h), pl, TStan::podswietlony, napis, {}, px);
  return o;
}

QImage Przycisk1(const TPaleta& pl, int w, int h, const QString& napis, int px = 16) {
  QImage o = NowyObraz(w, h);
  QPainter p(&o);
  Przycisk(p, QRectF(0, 0, w, h), pl, TStan::zwykly, napis, {}, px);
  return o;
}

// A switch: "a" unmarked, "b" marked; round for a radio group; the label beside the mark
// unless it lies on the window's background.
QImage Przelacznik(const TPaleta& pl, int w, int h, const QString& napis, bool okragly, bool zaznaczony) {
  QImage o = NowyObraz(w, h, QColor(0, 0, 0, 0));
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal d = 12, y = (h - d) / 2;
  const QRectF znak(3, y, d, d);
  p.setPen(QPen(pl.przycisk_ramka, 1.3));
  p.setBrush(pl.pole);
  if (okragly) p.drawEllipse(znak);
  else p.drawRoundedRect(znak, 2.5, 2.5);
  if (zaznaczony) {
    // Dark on the light field: the accent of the paper skin, the deep button face of the others.
    const QColor kolor = pl.skorka == 0 ? pl.akcent : pl.przycisk_dol;
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    if (okragly) {
      p.drawEllipse(znak.center(), 4, 4);
    } else {
      p.setPen(QPen(kolor, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({znak.topLeft() + QPointF(2.5, 6), znak.topLeft() + QPointF(5, 9),
                                znak.topLeft() + QPointF(9.8, 3)}));
    }
  }
  // Regular weight in both states, so a short switch keeps a readable size.
  if (!napis.isEmpty())
    Napis(p, QRectF(d + 6, 0, w - d - 6, h), napis, pl.tekst, Dopasuj(napis, w - int(d) - 7, 14, false),
          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, false);
  return o;
}

QImage Znak(const TPaleta& pl, bool blad) {
  QImage o = NowyObraz(94, 112);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF s(47, 56);
  if (blad) {
    QPainterPath t;
    t.moveTo(s + QPointF(0, -34));
    t.lineTo(s + QPointF(36, 30));
    t.lineTo(s + QPointF(-36, 30));
    t.closeSubpath();
    p.setPen(QPen(pl.konflikt.darker(130), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pl.konflikt);
    p.drawPath(t);
    Napis(p, QRectF(s.x() - 20, s.y() - 18, 40, 46), "!", Qt::white, 40);
  } else {
    p.setPen(QPen(QColor(0x2E7D32).darker(130), 3));
    p.setBrush(QColor(0x43A047));
    p.drawEllipse(s, 34, 34);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({s + QPointF(-16, 1), s + QPointF(-4, 13), s + QPointF(17, -11)}));
  }
  return o;
}

QImage Lista(const TPaleta& pl, int w, int h) {
  QImage o = NowyObraz(w, h);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.plyta_ramka, 1));
  p.setBrush(pl.pole);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
  // The selected row's look and the scroll bar, as the list's template.
  p.fillRect(QRectF(3, 3, w - 22, 20), pl.akcent);
  Napis(p, QRectF(8, 3, w - 30, 20), U("Wybrany wiersz"), pl.akcent_tekst, 15, Qt::AlignLeft | Qt::AlignVCenter);
  Napis(p, QRectF(8, 23, w - 30, 20), U("Zwykły wiersz"), pl.cyfra, 15, Qt::AlignLeft | Qt::AlignVCenter);
  p.fillRect(QRectF(w - 17, 3, 14, h - 6), pl.plyta);
  p.setBrush(pl.przycisk_dol);
  p.drawRoundedRect(QRectF(w - 16, 20, 12, 50), 3, 3);
  return o;
}

QImage Pole(const TPaleta& pl, int w, int h) {
  QImage o = NowyObraz(w, h);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.akcent, 1.5));
  p.setBrush(pl.pole);
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 4, 4);
  return o;
}

void Dodaj(TKolekcjaObrazow& k, const QString& nazwa, const QImage& o) { k.Dodaj(Element(nazwa, o)); }

void KomunikatIPytanie(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  Dodaj(k, Nazwa("kom", s, "1"), Okno(pl, 416, 178, "Sprytne SUMORA"));
  Dodaj(k, Nazwa("kom", s, "2"), Znak(pl, false));
  Dodaj(k, Nazwa("kom", s, "3"), Znak(pl, true));
  Dodaj(k, Nazwa("kom", s, "4"), Pasek(pl, 201, 31, "OK"));
  // The ways on from a solved board.
  Dodaj(k, Nazwa("kom", s, "5"), Pasek(pl, 124, 31, U("Następna plansza")));
  Dodaj(k, Nazwa("kom", s, "6"), Pasek(pl, 124, 31, "Lista"));
  Dodaj(k, Nazwa("kom", s, "7"), Pasek(pl, 124, 31, "Zamknij"));
  Dodaj(k, Nazwa("pyt", s, "1"), Okno(pl, 416, 178, U("Sprytne SUMORA – pytanie")));
  Dodaj(k, Nazwa("pyt", s, "2"), Pasek(pl, 177, 31, "Tak"));
  Dodaj(k, Nazwa("pyt", s, "3"), Pasek(pl, 177, 31, "Anuluj"));
  // The three answers of saving a board being edited, in one row of the same box.
  Dodaj(k, Nazwa("pyt", s, "4"), Pasek(pl, 124, 31, U("Zastąp")));
  Dodaj(k, Nazwa("pyt", s, "5"), Pasek(pl, 124, 31, U("Jako nową")));
  Dodaj(k, Nazwa("pyt", s, "6"), Pasek(pl, 124, 31, "Anuluj"));
  // The creator's board-code choice and the description of a board being saved.
  Dodaj(k, Nazwa("kod", s, "1"), Okno(pl, 416, 178, "Kod planszy"));
  Dodaj(k, Nazwa("kod", s, "2"), Pasek(pl, 124, 31, "Kopiuj kod"));
  Dodaj(k, Nazwa("kod", s, "3"), Pasek(pl, 124, 31, "Wklej kod"));
  Dodaj(k, Nazwa("kod", s, "4"), Pasek(pl, 124, 31, "Anuluj"));
  Dodaj(k, Nazwa("opis", s, "1"), Okno(pl, 416, 178, U("Zapisz planszę")));
  Dodaj(k, Nazwa("opis", s, "2"), Pasek(pl, 177, 31, "Zapisz"));
}

void Gracze(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  // One window: the caption bar on its own picture, each page the rest under it.
  const QImage okno = Okno(pl, 556, 402, "Gracze");
  QImage tlo = okno.copy(0, 25, 556, 377);
  {
    QPainter p(&tlo);
    Napis(p, QRectF(12, 27, 378, 18), U("Lista graczy"), pl.tekst, 13, Qt::AlignLeft | Qt::AlignVCenter);
  }
  Dodaj(k, Nazwa("Dod", s, "1"), tlo);
  const char* przyciski[5] = {"Dodaj", "Popraw", "Usuń", "Wybierz", "Wyjdź"};
  for (int i = 0; i < 5; ++i) Dodaj(k, Nazwa("Dod", s, QString::number(i + 2)), Pasek(pl, 134, 37, U(przyciski[i])));
  Dodaj(k, Nazwa("Dod", s, "7"), Lista(pl, 378, 314));
  auto strona = [&](const char* tytul) {
    QImage o = okno.copy(0, 25, 556, 377);
    QPainter p(&o);
    Napis(p, QRectF(112, 100, 313, 30), U(tytul), pl.akcent, 18, Qt::AlignLeft | Qt::AlignVCenter);
    Napis(p, QRectF(112, 150, 313, 24), U("Imię gracza (najwyżej 30 znaków):"), pl.tekst, 14,
          Qt::AlignLeft | Qt::AlignVCenter);
    return o;
  };
  Dodaj(k, Nazwa("Dod2", s, "1"), strona("Popraw imię gracza"));
  Dodaj(k, Nazwa("Dod2", s, "2"), strona("Nowy gracz"));
  Dodaj(k, Nazwa("Dod2", s, "3"), Pasek(pl, 134, 37, "Dodaj"));
  Dodaj(k, Nazwa("Dod2", s, "4"), Pasek(pl, 134, 37, "Popraw"));
  Dodaj(k, Nazwa("Dod2", s, "5"), Pasek(pl, 134, 37, "Anuluj"));
  Dodaj(k, Nazwa("Dod2", s, "6"), Pole(pl, 313, 31));
  Dodaj(k, QString("DodBelka%1").arg(s + 1), okno.copy(0, 0, 556, 25));
}

void Zapisane(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  // Captions of the six details, right-aligned up to the values the dialog writes at x 585.
  QImage tlo = Okno(pl, 716, 402, "Zapisane gry");
  {
    QPainter p(&tlo);
    Napis(p, QRectF(411, 88, 290, 22), U("Szczegóły planszy"), pl.akcent, 15, Qt::AlignLeft | Qt::AlignVCenter);
    const struct { int y; const char* napis; } podpisy[] = {
        {122, "Autor planszy:"}, {152, "Próby:"}, {172, "Sukcesy:"}, {192, "Poddania:"}, {222, "Czas gry:"},
        {242, "Podpowiedzi:"}};
    for (const auto& n : podpisy)
      Napis(p, QRectF(405, n.y, 172, 20), U(n.napis), pl.tekst, 14, Qt::AlignRight | Qt::AlignVCenter, false);
  }
  Dodaj(k, Nazwa("otr", s, "1"), tlo);
  const struct { int n; const char* napis; } przyciski[] = {{2, "Otwórz"}, {3, "Wyjdź"}, {5, "Nowa gra"}, {6, "Usuń"}, {9, "Edytuj"}};
  for (const auto& b : przyciski) Dodaj(k, Nazwa("otr", s, QString::number(b.n)), Pasek(pl, 134, 37, U(b.napis)));
  Dodaj(k, Nazwa("otr", s, "4"), Lista(pl, 378, 314));
  auto zakladka = [&](int w, const char* napis, bool aktywna) {
    QImage o = NowyObraz(w, 33);
    QPainter p(&o);
    Przycisk(p, QRectF(0, 0, w, 33), pl, aktywna ? TStan::podswietlony : TStan::zwykly, U(napis), {}, 14);
    return o;
  };
  Dodaj(k, Nazwa("otr", s, "7a"), zakladka(150, "Plansze z gry", false));
  Dodaj(k, Nazwa("otr", s, "7b"), zakladka(150, "Plansze z gry", true));
  Dodaj(k, Nazwa("otr", s, "8a"), zakladka(116, "Własne", false));
  Dodaj(k, Nazwa("otr", s, "8b"), zakladka(116, "Własne", true));
}

void Drukowanie(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  Dodaj(k, Nazwa("Druk", s, "1"), Okno(pl, 416, 178, "Drukowanie planszy"));
  Dodaj(k, Nazwa("Druk", s, "2"), Pasek(pl, 177, 31, "Drukuj"));
  Dodaj(k, Nazwa("Druk", s, "3"), Pasek(pl, 177, 31, U("Wyślij e-mailem")));
  Dodaj(k, Nazwa("Druk", s, "4"), Pasek(pl, 177, 31, "Zamknij"));
  // The print dialog writes its choices itself; this mark keeps its place in the store.
  Dodaj(k, Nazwa("Druk", s, "5"), Przelacznik(pl, 194, 23, {}, true, true));
}

// The labels of the options switches lie on the dialog's background, all at one size, so a
// long one ("kasztanowa") may run past its narrow picture without shrinking.
constexpr int ZNACZNIK_PRZELACZNIKA = 18, NAPIS_PRZELACZNIKA = 14;

// Returns the background without the updates group (added last, after every older picture).
QImage Opcje(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  // Switches by their picture number for skin 0: {a, b, place, round, label}.
  const struct { int a, b; QRect r; bool okragly; const char* napis; } przelaczniki[] = {
      {8, 3, {40, 87, 71, 21}, true, "japońska"},
      {6, 7, {40, 117, 71, 21}, true, "zielona"},
      {18, 5, {40, 147, 76, 21}, true, "kasztanowa"},
      {9, 17, {40, 221, 140, 21}, true, "czas tej gry"},
      {11, 10, {40, 251, 140, 21}, true, "czas łączny"},
      {13, 12, {40, 281, 146, 21}, true, "aktualna godzina"},
      {15, 14, {40, 375, 216, 21}, true, "kontynuuj zapisaną grę"},
      {19, 16, {40, 405, 216, 38}, true, "zawsze rozpoczynaj nową grę"},
      {21, 20, {320, 83, 108, 21}, false, "rozpoczęte"},
      {23, 22, {320, 113, 108, 21}, false, "rozwiązane"},
      {25, 24, {320, 143, 108, 21}, false, "poddane"},
      {27, 26, {320, 173, 108, 21}, false, "zapisane"},
      {28, 29, {320, 203, 108, 21}, false, "pełny ekran"},
      {31, 30, {320, 305, 214, 23}, true, "pobieraj nowe wersje"},
      {33, 32, {320, 330, 125, 21}, true, "nie pobieraj"}};
  // The background; a packaged game, which never updates itself, shows it without the
  // updates group.
  const auto w_grupie_aktualizacji = [](int x, int y) { return x >= 320 && y >= 278; };
  auto tlo = [&](bool aktualizacje) {
    QImage o = Okno(pl, 555, 464, "Opcje");
    QPainter p(&o);
    const struct { int x, y; const char* napis; } naglowki[] = {
        {40, 60, "Wygląd gry"}, {40, 194, "Zegar pokazuje"}, {40, 348, "Dwuklik na liście plansz"},
        {320, 56, "Losowanie pomija plansze"}, {320, 278, "Aktualizacje"}};
    for (const auto& n : naglowki)
      if (aktualizacje || !w_grupie_aktualizacji(n.x, n.y))
        Napis(p, QRectF(n.x, n.y, 230, 20), U(n.napis), pl.akcent, 15, Qt::AlignLeft | Qt::AlignVCenter);
    // The full-screen switch is hidden by the dialog: its label stays off the background.
    for (const auto& z : przelaczniki)
      if (z.a != 28 && (aktualizacje || !w_grupie_aktualizacji(z.r.x(), z.r.y()))) {
        const int szer = z.r.x() < 320 ? 270 : 555 - 10 - z.r.x();
        Napis(p, QRectF(z.r.x() + ZNACZNIK_PRZELACZNIKA, z.r.y(), szer - ZNACZNIK_PRZELACZNIKA, z.r.height()),
              U(z.napis), pl.tekst, NAPIS_PRZELACZNIKA, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, false);
      }
    return o;
  };
  std::vector<std::pair<int, QImage>> obrazy;
  obrazy.push_back({1, tlo(true)});
  obrazy.push_back({2, Pasek(pl, 201, 31, "Zapisz")});
  obrazy.push_back({4, Pasek(pl, 201, 31, "Zamknij")});
  for (const auto& z : przelaczniki) {
    obrazy.push_back({z.a, Przelacznik(pl, z.r.width(), z.r.height(), {}, z.okragly, false)});
    obrazy.push_back({z.b, Przelacznik(pl, z.r.width(), z.r.height(), {}, z.okragly, true)});
  }
  std::sort(obrazy.begin(), obrazy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [n, o] : obrazy) Dodaj(k, QString("Image%1").arg(n + 33 * s), o);
  Dodaj(k, QString("Image%1").arg(100 + s), Pasek(pl, 115, 25, U("Sprawdź teraz"), 13));
  return tlo(false);
}

void Sumy(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  QImage tlo = Okno(pl, 277, 178, U("Sumy pola"));
  {
    QPainter p(&tlo);
    p.setRenderHint(QPainter::Antialiasing);
    Napis(p, QRectF(77, 28, 80, 18), U("w prawo →"), pl.tekst, 13, Qt::AlignLeft | Qt::AlignVCenter);
    Napis(p, QRectF(22, 92, 80, 18), U("w dół ↓"), pl.tekst, 13, Qt::AlignLeft | Qt::AlignVCenter);
    // A clue cell between the two fields shows which number goes where.
    const QRectF c(22, 44, 46, 46);
    p.fillRect(c, pl.suma);
    p.setPen(QPen(pl.suma_linia, 1.5));
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawRect(c);
    Napis(p, QRectF(c.center().x(), c.top(), c.width() / 2, c.height() / 2), "A", pl.suma_tekst, 13);
    Napis(p, QRectF(c.left(), c.center().y(), c.width() / 2, c.height() / 2), "B", pl.suma_tekst, 13);
  }
  Dodaj(k, QString("tlo_%1").arg(s), tlo);
  Dodaj(k, QString("imgOk_%1").arg(s), Pasek(pl, 106, 31, "OK"));
  Dodaj(k, QString("imgAnuluj_%1").arg(s), Pasek(pl, 106, 31, "Anuluj"));
}

// Cells of the printout: light grey, black diagonal; printed on white paper.
QImage PoleWydruku(bool poziom, bool pion) {
  QImage o = NowyObraz(100, 100, Qt::white);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(0, 0, 100, 100, QColor(0xD0D0D0));
  // A half without a sum is hatched, as on the screen; a blocked cell wholly.
  auto kreski = [&](const QPainterPath& obszar) {
    p.save();
    p.setClipPath(obszar);
    p.setPen(QPen(QColor(0xA0A0A0), 3));
    for (int d = -100; d < 100; d += 14) p.drawLine(QPointF(d, 100), QPointF(d + 100, 0));
    p.restore();
  };
  QPainterPath gorny, dolny, calosc;
  gorny.addPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
  dolny.addPolygon(QPolygonF({QPointF(0, 0), QPointF(0, 100), QPointF(100, 100)}));
  calosc.addRect(0, 0, 100, 100);
  if (!poziom && !pion) {
    kreski(calosc);
  } else {
    if (!poziom) kreski(gorny);
    if (!pion) kreski(dolny);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(0, 0), QPointF(100, 100));
  }
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, 97, 97));
  return o;
}

// The close mark of the windows with a caption bar (help, news): a white cross on the
// skin's warning colour.
QImage Zamknij(const TPaleta& pl) {
  QImage o = NowyObraz(18, 21);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(pl.konflikt);
  p.drawRoundedRect(QRectF(0, 1.5, 18, 18), 3, 3);
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5, 6.5), QPointF(13, 14.5));
  p.drawLine(QPointF(13, 6.5), QPointF(5, 14.5));
  return o;
}

void Pomoc(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  Dodaj(k, Nazwa("pomoc", s, "_belka"), Okno(pl, 800, 25, U("Sprytne SUMORA – Pomoc")));
  QImage menu = NowyObraz(150, 575);
  {
    QPainter p(&menu);
    Podloze(p, QRect(0, 0, 150, 575), pl);
    Napis(p, QRectF(0, 10, 150, 60), U("Sprytne\nSUMORA"), pl.akcent, 22);
    Napis(p, QRectF(0, 80, 150, 40), U("Spis treści"), pl.tekst, 15);
  }
  Dodaj(k, Nazwa("pomoc", s, "_menu"), menu);
  const struct { const char* nazwa; const char* napis; } wpisy[] = {
      {"_wstep", "Wstęp"},        {"_historia", "Historia gry"},  {"_zasady", "Zasady gry"},
      {"_wybor", "Wybór planszy"}, {"_przebieg", "Przebieg gry"}, {"_ustawienia", "Ustawienia"},
      {"_gracze", "Gracze"},      {"_kreator", "Kreator plansz"}, {"_klawisze", "Klawiszologia"}};
  for (const auto& w : wpisy) Dodaj(k, Nazwa("pomoc", s, w.nazwa), Przycisk1(pl, 145, 22, U(w.napis), 12));
  Dodaj(k, Nazwa("pomoc", s, "_autorzy"), Przycisk1(pl, 145, 65, U("O autorach"), 15));
}

// The news window at the largest the main window allows; the window cuts it to its size
// keeping the right and bottom edges.
void Wiadomosci(TKolekcjaObrazow& k, const TPaleta& pl, int s) {
  Dodaj(k, Nazwa("wiad", s, "1"), Okno(pl, SZER, WYS, U("Sprytne SUMORA – Wiadomości")));
}

QImage Autorzy() {
  const TPaleta pl = PaletaOkien(0);
  QImage o = NowyObraz(SZER, WYS);
  QPainter p(&o);
  Podloze(p, QRect(0, 0, SZER, WYS), pl);
  Napis(p, QRectF(0, 180, SZER, 80), "Sprytne SUMORA", pl.akcent, 64);
  Napis(p, QRectF(0, 280, SZER, 40), U("Łamigłówka liczbowa"), pl.tekst, 26, Qt::AlignCenter, false);
  Napis(p, QRectF(0, 380, SZER, 120),
        U("Projekt, program i grafika: zespół Sprytne SUMORA\n"
          "Plansze: generator sumora-boards\nCzcionki: Liberation Sans, DejaVu Sans"),
        pl.tekst, 20, Qt::AlignCenter, false);
  Napis(p, QRectF(0, 680, SZER, 30), U("Kliknij, aby wrócić do gry."), pl.tekst, 16, Qt::AlignCenter, false);
  return o;
}

QImage Aktualizacja() {
  const TPaleta pl = PaletaOkien(0);
  QImage o = Okno(pl, 500, 200, U("Sprytne SUMORA – aktualizacja"));
  QPainter p(&o);
  Napis(p, QRectF(21, 50, 459, 60), U("Pobieranie nowej wersji programu…\nProszę czekać."), pl.tekst, 16,
        Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(pl.plyta_ramka, 1));
  p.setBrush(pl.pole);
  p.drawRect(QRectF(20.5, 153.5, 460, 27));
  return o;
}

QImage Zamknij17() {
  QImage o = NowyObraz(17, 17);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(PaletaOkien(0).tekst, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(13, 13));
  p.drawLine(QPointF(13, 4), QPointF(4, 13));
  return o;
}

QImage Powitanie(const TPaleta& pl, int w, int h, bool duze) {
  QImage o = NowyObraz(w, h);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  Podloze(p, QRect(0, 0, w, h), pl);
  p.setPen(QPen(pl.akcent, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
  if (duze) {
    // A small board under the title.
    const int bok = 34, x0 = (w - 4 * bok) / 2, y0 = 180;
    // Rows 9 7 8 / 6 5 4 / 3 2 1, some shown: sums across 24, 15, 6 and down 18, 14, 13.
    const int cyfry[3][3] = {{9, 0, 8}, {0, 5, 0}, {3, 0, 1}};
    const int poziom[3] = {24, 15, 6}, pion[3] = {18, 14, 13};
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y) {
        const QRectF c(x0 + x * bok, y0 + y * bok, bok, bok);
        p.fillRect(c, pl.pole_ramka);
        if (x == 0 || y == 0) {
          p.fillRect(c.adjusted(1, 1, -1, -1), x == 0 && y == 0 ? pl.zablokowane : pl.suma);
          if (x + y > 0) {
            p.setPen(QPen(pl.suma_linia, 1));
            p.drawLine(c.topLeft(), c.bottomRight());
            if (x == 0) Napis(p, c.adjusted(bok / 2.0 - 2, 1, -2, -bok / 2.0), QString::number(poziom[y - 1]), pl.suma_tekst, 11, Qt::AlignRight | Qt::AlignTop);
            else Napis(p, c.adjusted(2, bok / 2.0, -bok / 2.0 + 2, -1), QString::number(pion[x - 1]), pl.suma_tekst, 11, Qt::AlignLeft | Qt::AlignBottom);
          }
        } else {
          p.fillRect(c.adjusted(1, 1, -1, -1), pl.pole);
          if (const int d = cyfry[y - 1][x - 1]) Napis(p, c, QString::number(d), pl.cyfra, 20);
        }
      }
    Napis(p, QRectF(0, 40, w, 60), "Sprytne", pl.tekst, 36);
    Napis(p, QRectF(0, 92, w, 70), "SUMORA", pl.akcent, 58);
    Napis(p, QRectF(0, 330, w, 30), U("Wczytywanie…"), pl.tekst, 15, Qt::AlignCenter, false);
  } else {
    Napis(p, QRectF(0, 10, w, 50), "Sprytne SUMORA", pl.akcent, 34);
    Napis(p, QRectF(0, 60, w, 26), U("Przygotowanie gry…"), pl.tekst, 15, Qt::AlignCenter, false);
  }
  return o;
}

QImage CzarnaZaslona() {
  QImage o = NowyObraz(SZER, WYS, Qt::black);
  QPainter p(&o);
  Napis(p, QRectF(0, 360, SZER, 48), U("Przywracanie obrazu gry…"), QColor(0x808080), 22, Qt::AlignCenter, false);
  return o;
}

}  // namespace

TKolekcjaObrazow MalujRysunki() {
  TKolekcjaObrazow k;
  std::vector<QImage> opcje_bez_aktualizacji;
  for (int s = 0; s < 3; ++s) {
    const TPaleta pl = PaletaOkien(s);
    KomunikatIPytanie(k, pl, s);
    Gracze(k, pl, s);
    Zapisane(k, pl, s);
    Drukowanie(k, pl, s);
    opcje_bez_aktualizacji.push_back(Opcje(k, pl, s));
    Sumy(k, pl, s);
    Dodaj(k, QString("splash_mini_%1").arg(s), Powitanie(pl, 400, 100, false));
  }
  Dodaj(k, "imgPoleTlo", PoleWydruku(false, false));
  Dodaj(k, "imgPoleTloPrawo", PoleWydruku(true, false));
  Dodaj(k, "imgPoleTloDol", PoleWydruku(false, true));
  Dodaj(k, "imgPoleTloPrawoDol", PoleWydruku(true, true));
  Dodaj(k, "autorzy", Autorzy());
  Dodaj(k, "aktualizacja", Aktualizacja());
  Dodaj(k, "aktualizacja_zamknij", Zamknij17());
  Dodaj(k, "splash", Powitanie(PaletaOkien(0), 374, 378, true));
  Dodaj(k, "zaslona_czarna", CzarnaZaslona());
  Dodaj(k, "biala", NowyObraz(SZER, WYS, Qt::black));
  for (int s = 0; s < 3; ++s) Dodaj(k, Nazwa("opcje_bez_aktualizacji", s, ""), opcje_bez_aktualizacji[s]);
  for (int s = 0; s < 3; ++s) {
    const TPaleta pl = PaletaOkien(s);
    Pomoc(k, pl, s);
    Wiadomosci(k, pl, s);
    Dodaj(k, Nazwa("zamknij", s, ""), Zamknij(pl));
  }
  return k;
}

}  // namespace sumora::art
