// The game's icon: the corner of a cross-sum board on a vermilion seal.
#include <QLinearGradient>
#include <QPainterPath>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

// A 3 x 3 corner: the blocked cell, two down clues, two across clues, four digits.
// Rows 1 3 and 8 9 give the sums 4 and 17 across, 9 and 12 down.
struct TKomorka {
  // poziom is the across clue, pion the down clue and cyfra the digit. poziom = −1 marks the
  // blocked cell; any other clue makes a clue cell; a cell with neither is a digit cell.
  int poziom, pion, cyfra;
};
const TKomorka ROG[3][3] = {{{-1, -1, 0}, {0, 9, 0}, {0, 12, 0}},
                            {{4, 0, 0}, {0, 0, 1}, {0, 0, 3}},
                            {{17, 0, 0}, {0, 0, 8}, {0, 0, 9}}};

// Hatches k with 45° lines rising to the right, odstep apart. d starts at −height so that lines
// beginning left of k still cover its lower-left corner. The clip keeps the lines inside k, and
// save/restore drops the clip and pen afterwards.
void Kreskowanie(QPainter& p, const QRectF& k, const QColor& kolor, qreal odstep, qreal grubosc) {
  p.save();
  p.setClipRect(k);
  p.setPen(QPen(kolor, grubosc));
  for (qreal d = -k.height(); d < k.width(); d += odstep)
    p.drawLine(QPointF(k.left() + d, k.bottom()), QPointF(k.left() + d + k.height(), k.top()));
  p.restore();
}

}  // namespace

QImage MalujIkone(int bok) {
  const TPaleta& pl = Paleta(0);
  // f scales a 256-unit design to bok pixels; for bok = 64, f = 0.25 and the seal is 59 px wide.
  // The max(1.0, …) widths keep strokes at least one pixel wide at small sizes.
  const qreal f = bok / 256.0;
  QImage o = NowyObraz(bok, bok);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // The seal with a soft shadow below it.
  const QRectF pieczec(10 * f, 8 * f, 236 * f, 236 * f);
  p.setPen(Qt::NoPen);
  // Four shadow layers at alpha 18, each wider and lower than the next, are drawn before the seal
  // so it covers their middle.
  for (int i = 4; i > 0; --i) {
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawRoundedRect(pieczec.adjusted(-i * f * 0.5, i * f, i * f * 0.5, i * f * 1.5), 44 * f, 44 * f);
  }
  QLinearGradient czerwien(pieczec.topLeft(), pieczec.bottomRight());
  czerwien.setColorAt(0, pl.akcent.lighter(118));
  czerwien.setColorAt(1, pl.akcent.darker(135));
  p.setBrush(czerwien);
  p.setPen(QPen(pl.akcent.darker(170), std::max(1.0, 3 * f)));
  p.drawRoundedRect(pieczec, 44 * f, 44 * f);

  // The board corner on the paper of the Japanese skin.
  const qreal komorka = 58 * f, szczelina = std::max(1.0, 3 * f);
  // Three cells each way, centred on (128, 126) in design units.
  const QRectF plansza(128 * f - 1.5 * komorka, 126 * f - 1.5 * komorka, 3 * komorka, 3 * komorka);
  p.setPen(Qt::NoPen);
  p.setBrush(pl.pole_ramka);
  p.drawRoundedRect(plansza.adjusted(-szczelina, -szczelina, szczelina, szczelina), 6 * f, 6 * f);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      const TKomorka& c = ROG[y][x];
      const QRectF k = QRectF(plansza.left() + x * komorka, plansza.top() + y * komorka, komorka, komorka)
                           .adjusted(szczelina / 2, szczelina / 2, -szczelina / 2, -szczelina / 2);
      if (c.poziom < 0) {
        p.fillRect(k, pl.zablokowane);
        Kreskowanie(p, k, pl.zablokowane_wzor, 9 * f, std::max(1.0, 2.5 * f));
        continue;
      }
      if (c.poziom || c.pion) {
        p.fillRect(k, pl.suma);
        QPainterPath pusta;
        // Only the half with no clue is hatched: the upper-right triangle when there is no across
        // clue, the lower-left one when there is no down clue.
        if (!c.poziom) pusta.addPolygon(QPolygonF({k.topLeft(), k.topRight(), k.bottomRight()}));
        if (!c.pion) pusta.addPolygon(QPolygonF({k.topLeft(), k.bottomLeft(), k.bottomRight()}));
        p.save();
        p.setClipPath(pusta);
        Kreskowanie(p, k, pl.suma_pusta, 9 * f, std::max(1.0, 2 * f));
        p.restore();
        p.setPen(QPen(pl.suma_linia, std::max(1.0, 2 * f)));
        p.drawLine(k.topLeft(), k.bottomRight());
        // Clue text has a floor of 6 px and digits one of 7 px, so they stay legible at small icon
        // sizes.
        const int px = std::max(6, int(25 * f));
        if (c.poziom)
          Napis(p, QRectF(k.center().x() - 4 * f, k.top() + 2 * f, k.width() / 2, k.height() / 2), QString::number(c.poziom),
                pl.suma_tekst, px, Qt::AlignRight | Qt::AlignTop);
        if (c.pion)
          Napis(p, QRectF(k.left() + 4 * f, k.center().y() - 2 * f, k.width() / 2, k.height() / 2), QString::number(c.pion),
                pl.suma_tekst, px, Qt::AlignLeft | Qt::AlignBottom);
        continue;
      }
      // The last digit stands in the selected cell, as the cursor shows it in play.
      const bool wybrana = x == 2 && y == 2;
      p.fillRect(k, wybrana ? pl.pole_zazn : pl.pole);
      if (wybrana) {
        p.setPen(QPen(pl.pole_ramka_zazn, std::max(1.0, 4 * f)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(k.adjusted(2 * f, 2 * f, -2 * f, -2 * f));
      }
      Napis(p, k, QString::number(c.cyfra), wybrana ? pl.cyfra_zazn : pl.cyfra, std::max(7, int(40 * f)));
    }
  return o;
}

}  // namespace sumora::art
