// The board-choice screen: families, levels, list, slider, draw filters, buttons.
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "malarz.h"
#include "plansza.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

// Converts UTF-8 literals, which carry the Polish letters, into QString.
QString U(const char* s) { return QString::fromUtf8(s); }

// Labels of the player panel, one for each entry of Y_NAPISOW and in the same order.
const char* NAPISY_PANELU[10] = {"Gracz:", "Rodzaj:", "Poziom:", "Plansza nr:", "Próby:",
                                 "Sukcesy:", "Poddania:", "Czas:", "Najlepszy czas:", "Podpowiedzi:"};
const char* NAPISY_FILTROW[4] = {"rozpoczęte", "rozwiązane", "poddane", "zapisane"};

// Family rows are 40 pixels apart and share the size and x of wybor.rodzaj1. Their y is 9 + 40k,
// so row 1 lands on the table's 49 and row 10 on 409.
TMiejsce Rodzaj(int k) {
  TMiejsce m = Miejsce("wybor.rodzaj1");
  m.y = 9 + 40 * k;
  return m;
}

// The outline of each family on an n x n grid.
struct TKsztalt {
  // Side of the square grid the shape is tested on.
  int n;
  // True for cells that belong to the shape. Every shape below also requires x > 0 and y > 0, so
  // row 0 and column 0 stay free for clue cells.
  std::function<bool(int, int)> w_srodku;
};

TKsztalt Ksztalt(int rodzaj) {
  // True when cell x, y lies in the bok x bok square whose top-left cell is x0, y0.
  auto kwadrat = [](int x, int y, int x0, int y0, int bok) {
    return x >= x0 && x < x0 + bok && y >= y0 && y < y0 + bok;
  };
  switch (rodzaj) {
    // An 11 x 11 grid with four 2 x 2 holes, at columns and rows 3-4 and 8-9.
    case 2: return {11, [](int x, int y) { return x > 0 && y > 0 && !(x % 5 >= 3 && y % 5 >= 3 && x < 10 && y < 10); }};
    // A disc of radius 6.3 around the grid centre.
    case 3: return {13, [](int x, int y) { return std::hypot(x - 6.5, y - 6.5) < 6.3 && x > 0 && y > 0; }};
    // A ring: the cells between 3.2 and 7.3 from the centre.
    case 4: return {15, [](int x, int y) { const double r = std::hypot(x - 7.5, y - 7.5); return r < 7.3 && r > 3.2 && x > 0 && y > 0; }};
    // A diamond, measured by the sum of the horizontal and vertical distances from the centre.
    case 5: return {13, [](int x, int y) { return std::abs(x - 6.5) + std::abs(y - 6.5) < 6.6 && x > 0 && y > 0; }};
    case 6: return {15, [](int x, int y) {
      // Scales the grid to roughly -1..1, flips y so that it grows upward and shifts it slightly,
      // then tests the heart curve (x² + y² - 1)³ - x²y³ ≤ 0.
      const double X = (x - 7.5) / 6.2, Y = (7.0 - y) / 6.2 + 0.15;
      const double a = X * X + Y * Y - 1;
      return a * a * a - X * X * Y * Y * Y <= 0 && x > 0 && y > 0; }};
    // Two overlapping squares, of side 8 and 9, set corner to corner.
    case 7: return {15, [=](int x, int y) { return x > 0 && y > 0 && (kwadrat(x, y, 1, 1, 8) || kwadrat(x, y, 6, 6, 9)); }};
    // Three squares stepping down the diagonal, each overlapping the next.
    case 8: return {17, [=](int x, int y) { return x > 0 && y > 0 && (kwadrat(x, y, 1, 1, 7) || kwadrat(x, y, 5, 5, 7) || kwadrat(x, y, 9, 9, 8)); }};
    case 9: return {19, [=](int x, int y) {
      // Four corner squares with a fifth in the middle.
      return x > 0 && y > 0 && (kwadrat(x, y, 1, 1, 7) || kwadrat(x, y, 11, 1, 8) || kwadrat(x, y, 1, 11, 7) ||
                                kwadrat(x, y, 11, 11, 8) || kwadrat(x, y, 6, 6, 7)); }};
    case 10: return {19, [=](int x, int y) {
      // Four squares arranged as a cross around the centre.
      return x > 0 && y > 0 && (kwadrat(x, y, 6, 1, 7) || kwadrat(x, y, 1, 6, 7) || kwadrat(x, y, 11, 6, 8) ||
                                kwadrat(x, y, 6, 11, 8)); }};
    // Family 1, and any unknown number, gets the full square less its first row and column.
    default: return {11, [](int x, int y) { return x > 0 && y > 0; }};
  }
}

// A miniature board of the family: play cells, clue cells heading the runs.
void Miniatura(QPainter& p, const TPaleta& pl, QRectF r, int rodzaj) {
  const TKsztalt k = Ksztalt(rodzaj);
  // A whole-pixel cell size taken from the shorter side keeps the cells sharp. The grid is then
  // centred in r, and the remainder becomes margin.
  const qreal bok = std::floor(std::min(r.width(), r.height()) / k.n);
  const qreal x0 = r.center().x() - bok * k.n / 2, y0 = r.center().y() - bok * k.n / 2;
  auto gra = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= k.n || y >= k.n || !k.w_srodku(x, y)) return false;
    // Some cells inside the shape still become clue cells: for x 1, y 5 the sum 7 + 15 = 22 is
    // divisible by 11.
    return (x * 7 + y * 3) % 11 != 0;  // a few clue cells inside the shape
  };
  // With antialiasing off, the one-pixel cell borders stay crisp on whole-pixel cells.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int x = 0; x < k.n; ++x)
    for (int y = 0; y < k.n; ++y) {
      const QRectF c(x0 + x * bok, y0 + y * bok, bok, bok);
      if (gra(x, y)) {
        p.fillRect(c, pl.pole_ramka);
        p.fillRect(c.adjusted(1, 1, -1, -1), pl.pole);
      } else if (gra(x + 1, y) || gra(x, y + 1)) {
        p.fillRect(c, pl.pole_ramka);
        p.fillRect(c.adjusted(1, 1, -1, -1), pl.suma);
        p.setPen(QPen(pl.suma_linia, 1));
        p.drawLine(c.topLeft() + QPointF(1, 1), c.bottomRight() - QPointF(1, 1));
      }
    }
}

// Opaque, on the screen's bare ground: the hint on the background's own plate must
// not show through the see-through plate or a ring's hole.
// Without the miniature: the plate under the preview of the selected board.
QImage ObrazekRodzaju(const TPaleta& pl, const QImage& podloze, int rodzaj, bool miniatura = true) {
  const TMiejsce& m = Miejsce("wybor.obrazek");
  // The plate starts from the screen's own background under its place, so the picture carries the
  // backdrop texture and lines up with its surroundings.
  QImage o = podloze.copy(m.x, m.y, m.w, m.h).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  Plyta(p, QRectF(0, 0, m.w, m.h), pl, 10);
  Napis(p, QRectF(0, 8, m.w, 34), U(NazwaRodzaju(rodzaj)), pl.tekst, 28);
  Napis(p, QRectF(0, 40, m.w, 18), QString("rodzaj %1 z 10").arg(rodzaj), pl.tekst, 12, Qt::AlignCenter, false);
  // The miniature fills the plate below the two headings, with 16 pixels of margin on each side
  // and at the bottom.
  if (miniatura) Miniatura(p, pl, QRectF(16, 68, m.w - 32, m.h - 84), rodzaj);
  return o;
}

// Cells of the board preview, `bok` pixels: play cell, clue cell, blocked cell, and
// a play cell holding a digit (d 1..9).
QImage KomorkaPodgladu(const TPaleta& pl, int bok, int rodzaj, int d = 0) {
  // Starts transparent; the border fill then covers every pixel.
  QImage o = NowyObraz(bok, bok);
  QPainter p(&o);
  const QRectF c(0, 0, bok, bok);
  p.fillRect(c, pl.pole_ramka);
  if (rodzaj == 0) {
    p.fillRect(c.adjusted(1, 1, -1, -1), pl.pole);
    if (d > 0) {
      p.setRenderHint(QPainter::Antialiasing);
      // The digit is three quarters of the cell, so a 20-pixel cell gets 15-pixel text.
      Napis(p, c, QString::number(d), pl.cyfra, bok * 3 / 4);
    }
  } else if (rodzaj == 1) {
    p.fillRect(c.adjusted(1, 1, -1, -1), pl.suma);
    p.setPen(QPen(pl.suma_linia, 1));
    p.drawLine(c.topLeft() + QPointF(1, 1), c.bottomRight() - QPointF(1, 1));
  } else {
    // Any kind other than 0 or 1 draws a blocked cell.
    p.fillRect(c.adjusted(1, 1, -1, -1), pl.zablokowane);
  }
  return o;
}

QImage RamkaRodzaju(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("wybor.ramka");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  Plyta(p, QRectF(0, 0, m.w, m.h), pl, 10);
  // Headings use the accent colour and body text the skin's text colour.
  Napis(p, QRectF(14, 8, m.w - 28, 24), "Zasady gry", pl.akcent, 17, Qt::AlignLeft | Qt::AlignVCenter);
  Napis(p, QRectF(14, 36, m.w - 28, 150),
        U("Wpisz w białe pola cyfry od 1 do 9 tak, aby cyfry każdego ciągu pól "
          "dawały w sumie liczbę z pola sumy, od którego ciąg się zaczyna "
          "(w prawo – liczba u góry, w dół – liczba u dołu). "
          "W jednym ciągu cyfry nie mogą się powtarzać."),
        pl.tekst, 13, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false);
  Napis(p, QRectF(14, 140, m.w - 28, 20), "Klawisze", pl.akcent, 15, Qt::AlignLeft | Qt::AlignVCenter);
  Napis(p, QRectF(14, 164, m.w - 28, 90),
        U("Strzałki – ruch po planszy\nCtrl + cyfra – notatka\n"
          "Prawy przycisk myszy – wybór cyfry\nCtrl+Z / Ctrl+Y – cofnij / powtórz"),
        pl.tekst, 12, Qt::AlignLeft | Qt::AlignTop, true);
  return o;
}

QImage WierszRodzaju(const TPaleta& pl, int k, bool podswietlony) {
  const TMiejsce m = Rodzaj(k);
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const TStan stan = podswietlony ? TStan::podswietlony : TStan::zwykly;
  // A button with an empty label serves as the row's face. The texts are written on it separately
  // so that each can have its own alignment.
  art::Przycisk(p, QRectF(0, 0, m.w, m.h), pl, stan, "");
  const QColor kolor = KolorNapisu(pl, stan);
  // The row number is right-aligned in a 30-pixel box from x 10, and the name is left-aligned from
  // x 50, both in the colour the button state calls for.
  Napis(p, QRectF(10, 0, 30, m.h), QString("%1.").arg(k), kolor, 14, Qt::AlignRight | Qt::AlignVCenter, false);
  Napis(p, QRectF(50, 0, m.w - 60, m.h), U(NazwaRodzaju(k)), kolor, 16, Qt::AlignLeft | Qt::AlignVCenter);
  return o;
}

// One picture holds all three level buttons, each placed at its offset from wybor.poziomy; the
// easy button lands at 14, 11.
QImage Poziomy(const TPaleta& pl, int wybrany) {
  const TMiejsce& m = Miejsce("wybor.poziomy");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  const char* rect[3] = {"wybor.latwy", "wybor.sredni", "wybor.trudny"};
  for (int i = 0; i < 3; ++i) {
    const TMiejsce& t = Miejsce(rect[i]);
    art::Przycisk(p, QRectF(t.x - m.x, t.y - m.y, t.w, t.h), pl,
                  i == wybrany ? TStan::podswietlony : TStan::zwykly, U(NazwaPoziomu(i)), {}, 14);
  }
  // A negative choice draws no pointer. The triangle's tip is at x 12, on the chosen button's
  // vertical centre, for example 24.5 for the easy one.
  if (wybrany >= 0) {  // a pointer left of the chosen tab
    const TMiejsce& t = Miejsce(rect[wybrany]);
    QPainterPath s;
    const qreal y = t.y - m.y + t.h / 2.0;
    s.moveTo(12, y);
    s.lineTo(4, y - 6);
    s.lineTo(4, y + 6);
    s.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(s, pl.akcent);
  }
  return o;
}

// A small icon: a rounded body in kolor with two rectangles in tlo on top, one across the upper
// middle and a wider one in the lower part.
void Dyskietka(QPainter& p, QRectF r, QColor kolor, QColor tlo) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kolor);
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setBrush(tlo);
  p.drawRect(QRectF(r.x() + r.width() * 0.25, r.y() + 1, r.width() * 0.5, r.height() * 0.32));
  p.drawRect(QRectF(r.x() + r.width() * 0.2, r.y() + r.height() * 0.55, r.width() * 0.6, r.height() * 0.38));
  p.restore();
}

// Paints the screen's fixed background: the parts that do not change with selection or hover.
QImage Tlo(const TPaleta& pl) {
  QImage o = TloEkranu(pl, false);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  // Left: where the family picture and the rules plate go.
  const TMiejsce& ob = Miejsce("wybor.obrazek");
  Plyta(p, QRectF(ob.x, ob.y, ob.w, ob.h), pl, 10);
  Napis(p, QRectF(ob.x, ob.y, ob.w, ob.h), U("Wybierz rodzaj plansz\nz listy po prawej"), pl.tekst, 18);
  // Middle: level, list with slider, draw button and filters.
  Napis(p, QRectF(405, 104, 110, 20), U("Poziom"), pl.tekst, 15, Qt::AlignLeft | Qt::AlignVCenter);
  Napis(p, QRectF(549, 102, 110, 20), U("Plansze"), pl.tekst, 15, Qt::AlignLeft | Qt::AlignVCenter);
  const TMiejsce& l = Miejsce("wybor.lista");
  p.setPen(QPen(pl.plyta_ramka, 1));
  p.setBrush(pl.zegar_tlo);
  // The list frame reaches a little beyond the list place on each side, so the rows sit inside it.
  p.drawRoundedRect(QRectF(l.x - 2.5, l.y - 2.5, l.w + 3, l.h + 4), 4, 4);
  const TMiejsce& s = Miejsce("wybor.suwak");
  p.setBrush(pl.zegar_tlo.lighter(140));
  p.drawRoundedRect(QRectF(s.x + 0.5, s.y + 0.5, s.w - 1, s.h - 1), 4, 4);
  for (const char* n : {"wybor.suwak_gora", "wybor.suwak_dol"}) {
    const TMiejsce& a = Miejsce(n);
    art::Przycisk(p, QRectF(a.x - 1, a.y - 1, a.w + 2, a.h + 2), pl, TStan::zwykly, "");
    QPainterPath t;
    // n[12] is the first letter after "wybor.suwak_". A 'g' flips the triangle to point up; any
    // other letter makes it point down.
    const qreal cx = a.x + a.w / 2.0, cy = a.y + a.h / 2.0, k = n[12] == 'g' ? -1 : 1;
    t.moveTo(cx - 4, cy - 2 * k);
    t.lineTo(cx + 4, cy - 2 * k);
    t.lineTo(cx, cy + 3 * k);
    t.closeSubpath();
    p.fillPath(t, pl.przycisk_tekst);
  }
  const TMiejsce& lo = Miejsce("wybor.losuj");
  art::Przycisk(p, QRectF(lo.x, lo.y, lo.w, lo.h), pl, TStan::zwykly, "Losuj", {}, 15);
  Napis(p, QRectF(405, 326, 140, 18), U("Losuj, pomijając:"), pl.tekst, 13, Qt::AlignLeft | Qt::AlignVCenter);
  const TMiejsce& f = Miejsce("wybor.filtr1");
  for (int i = 0; i < 4; ++i) {
    // Four filter rows, 20 pixels apart from the first filter's y of 347. Each has a box at x
    // 416.5 and a label running to the place's right edge, 80 pixels wide.
    const int y = f.y + 20 * i;
    p.setPen(QPen(pl.przycisk_ramka, 1));
    p.setBrush(pl.pole);
    p.drawRoundedRect(QRectF(416.5, y + 3.5, 13, 13), 2, 2);
    Napis(p, QRectF(434, y, f.Prawo() - 434 + 1, f.h), U(NAPISY_FILTROW[i]), pl.tekst, 12,
          Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Right: families, the player's panel and the buttons.
  for (int k = 1; k <= 10; ++k) {
    const TMiejsce m = Rodzaj(k);
    // Rows are drawn unlit here; the lit rows are separate pictures in the collection.
    p.drawImage(m.x, m.y, WierszRodzaju(pl, k, false));
  }
  const TMiejsce& n = Miejsce("wybor.napisy");
  // The plate reaches x 1016 instead of using the place's own width.
  Plyta(p, QRectF(n.x, n.y, 1016 - n.x, n.h), pl, 8);
  // Attempts, successes and give-ups come in yellow, green and red: a dark strip keeps them legible.
  p.setPen(Qt::NoPen);
  p.setBrush(pl.zegar_tlo);
  // With Y_NAPISOW[4] at 549, the strip spans y 547 to 607, covering the rows at 549, 569 and 589,
  // from x 895 to 1005.
  p.drawRoundedRect(QRectF(X_NAPISOW - 5, Y_NAPISOW[4] - 2, 1010 - X_NAPISOW, 60), 4, 4);
  // Labels are right-aligned to end 8 pixels left of X_NAPISOW, where the values are written.
  for (int i = 0; i < 10; ++i)
    Napis(p, QRectF(n.x, Y_NAPISOW[i] - 1, X_NAPISOW - 8 - n.x, 17), U(NAPISY_PANELU[i]), pl.tekst, 13,
          Qt::AlignRight | Qt::AlignVCenter);
  const TMiejsce& ot = Miejsce("wybor.otworz");
  // The background shows this button disabled; its normal and lit looks are separate collection
  // items.
  art::Przycisk(p, QRectF(ot.x, ot.y, ot.w, ot.h), pl, TStan::wylaczony, U("Otwórz zapis"), {}, 15);
  const TMiejsce& nw = Miejsce("wybor.nowa");
  art::Przycisk(p, QRectF(nw.x, nw.y, nw.w, nw.h), pl, TStan::zwykly, U("Nowa gra"), {}, 16);
  return o;
}

QImage Pasek(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("wybor.pasek");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor c = pl.akcent;
  // Alpha 120 lets whatever lies under the bar show through.
  c.setAlpha(120);
  p.setBrush(c);
  p.setPen(QPen(pl.akcent.lighter(130), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 1, m.h - 1), 3, 3);
  return o;
}

QImage Uchwyt(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("wybor.uchwyt");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(pl.akcent);
  p.setPen(QPen(pl.akcent.darker(150), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 1, m.h - 1), 3, 3);
  p.setPen(QPen(pl.akcent_tekst, 1));
  // The three grip lines sit on half-pixel y so that each covers a single pixel row.
  for (int y : {4, 7, 10}) p.drawLine(QPointF(4, y + 0.5), QPointF(m.w - 4, y + 0.5));
  return o;
}

QImage ZnakZapisuWiersza(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("wybor.zapis_wiersza");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  // A one-pixel margin inside the 14 x 14 place.
  Dyskietka(p, QRectF(1, 1, m.w - 2, m.h - 2), pl.zegar_cyfra, pl.zegar_tlo);
  return o;
}

QImage ZnakZapisu(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("wybor.znak_zapisu");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(pl.zegar_tlo);
  p.drawRoundedRect(QRectF(0, 0, m.w, m.h), 5, 5);
  Dyskietka(p, QRectF(6, 4, 16, 16), pl.zegar_cyfra, pl.zegar_tlo);
  // Fitted from 13 pixels into the place's width less 32, which is 118 pixels.
  Napis(p, QRectF(26, 0, m.w - 30, m.h), U("Masz zapisaną grę"), pl.zegar_cyfra,
        Dopasuj(U("Masz zapisaną grę"), m.w - 32, 13), Qt::AlignLeft | Qt::AlignVCenter);
  return o;
}

QImage Ptaszek(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("wybor.ptaszek");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.akcent, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A tick in the 10 x 10 place; round caps and joins soften the 2.4-pixel stroke.
  p.drawPolyline(QPolygonF({QPointF(1.5, 5), QPointF(4, 8), QPointF(8.8, 1.5)}));
  return o;
}

// Shorthand for ObrazPrzycisku without a second line.
QImage Przycisk(const TPaleta& pl, const char* miejsce, TStan stan, const QString& napis, int px) {
  return ObrazPrzycisku(pl, miejsce, stan, napis, {}, px);
}

}  // namespace

// Builds the board-choice collection for one skin. Items are added in a fixed order, and the
// trailing numbers give each item's position.
TKolekcjaObrazow MalujWyborGry(int skorka) {
  const TPaleta& pl = Paleta(skorka);
  TKolekcjaObrazow k;
  k.Dodaj(Element("tlo", Tlo(pl)));                                                         // 0
  for (int r = 1; r <= 10; ++r) k.Dodaj(Element(QString("rodzaj%1_lit").arg(r), WierszRodzaju(pl, r, true)));
  k.Dodaj(Element("latwy", Poziomy(pl, 0)));                                                // 11
  k.Dodaj(Element("sredni", Poziomy(pl, 1)));                                               // 12
  k.Dodaj(Element("trudny", Poziomy(pl, 2)));                                               // 13
  // Positions 14 to 17 are filled with Nieuzywany pictures so that the family plates start at 18.
  for (int i = 14; i <= 17; ++i) k.Dodaj(Nieuzywany());
  // Rendered once and shared by all twenty family plates below.
  const QImage podloze = TloEkranu(pl, false);
  for (int r = 1; r <= 10; ++r) k.Dodaj(Element(QString("rodzaj%1").arg(r), ObrazekRodzaju(pl, podloze, r)));  // 18..27
  k.Dodaj(Element("pasek", Pasek(pl)));                                                     // 28
  k.Dodaj(Element("uchwyt", Uchwyt(pl)));                                                   // 29
  k.Dodaj(Element("zapis_wiersza", ZnakZapisuWiersza(pl)));                                 // 30
  k.Dodaj(Element("losuj_lit", Przycisk(pl, "wybor.losuj", TStan::podswietlony, "Losuj", 15)));   // 31
  k.Dodaj(Element("nowa_lit", Przycisk(pl, "wybor.nowa", TStan::podswietlony, U("Nowa gra"), 16)));  // 32
  k.Dodaj(Element("znak_zapisu", ZnakZapisu(pl)));                                          // 33
  k.Dodaj(Element("otworz", Przycisk(pl, "wybor.otworz", TStan::zwykly, U("Otwórz zapis"), 15)));        // 34
  k.Dodaj(Element("otworz_lit", Przycisk(pl, "wybor.otworz", TStan::podswietlony, U("Otwórz zapis"), 15)));  // 35
  k.Dodaj(Element("ramka", RamkaRodzaju(pl)));                                              // 36
  // Nine more Nieuzywany pictures keep the tick at position 46.
  for (int i = 37; i <= 45; ++i) k.Dodaj(Nieuzywany());
  k.Dodaj(Element("ptaszek", Ptaszek(pl)));                                                 // 46
  // The preview of the selected board, found by name: the family plates without
  // the miniature, and per size class the cells drawn on them.
  for (int r = 1; r <= 10; ++r)
    k.Dodaj(Element(QString("podglad_rodzaj%1").arg(r), ObrazekRodzaju(pl, podloze, r, false)));
  // Each size in BOK_PODGLADU adds twelve cells: play, clue, blocked and the digits 1 to 9. Their
  // names carry the size, so a size b gives podglad<b>_pole.
  for (const int bok : BOK_PODGLADU) {
    const QString n = QString("podglad%1_").arg(bok);
    k.Dodaj(Element(n + "pole", KomorkaPodgladu(pl, bok, 0)));
    k.Dodaj(Element(n + "suma", KomorkaPodgladu(pl, bok, 1)));
    k.Dodaj(Element(n + "blok", KomorkaPodgladu(pl, bok, 2)));
    for (int d = 1; d <= 9; ++d) k.Dodaj(Element(n + QString("cyfra%1").arg(d), KomorkaPodgladu(pl, bok, 0, d)));
  }
  return k;
}

}  // namespace sumora::art
