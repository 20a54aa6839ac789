// Board cells at one cell size: entries, clue cells, sums, notes and blocked cells.
#include <QFontMetricsF>
#include <QPainterPath>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

enum class TWariant { zwykly, zaznaczony };

// Paints the background shared by every entry picture: the whole square in the frame colour, then
// the inner square, inset by one pixel, with a vertical gradient from slightly lighter to slightly
// darker than the fill. A selected cell also gets an inner border.
void TloPola(QPainter& p, const TPaleta& pl, int s, bool zaznaczone) {
  p.fillRect(0, 0, s, s, pl.pole_ramka);
  QLinearGradient g(0, 0, 0, s);
  const QColor c = zaznaczone ? pl.pole_zazn : pl.pole;
  g.setColorAt(0, c.lighter(103));
  g.setColorAt(1, c.darker(104));
  p.fillRect(1, 1, s - 2, s - 2, g);
  if (zaznaczone) {
    // The border is 3 pixels wide at cell size 45 and above, and 2 below, so s=60 gives 3 and s=34
    // gives 2.
    const int t = s >= 45 ? 3 : 2;
    p.setPen(QPen(pl.pole_ramka_zazn, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the pen width because the stroke is centred on the path. For
    // s=45 and t=3 the rectangle starts at 2.5 with side 40, so the ink covers pixels 1 to 44 and
    // stays inside the one-pixel frame.
    p.drawRect(QRectF(1 + t / 2.0, 1 + t / 2.0, s - 2 - t, s - 2 - t));
  }
}

// Draws `tekst` so that its ink box has its top-left (or top-right) corner at `punkt`.
void Cyfry(QPainter& p, const QString& tekst, const QFont& f, QColor kolor, QPointF punkt,
           Qt::Alignment wyrownanie) {
  const QFontMetricsF m(f);
  // The tight box is measured from the text's drawing origin on the baseline, so subtracting its
  // left and top edges moves the ink corner onto the point. The centre flags are checked last and
  // override the others: a box from x 1 to 9 has centre 5, so x becomes punkt.x − 5.
  const QRectF b = m.tightBoundingRect(tekst);
  qreal x = punkt.x() - b.left();
  if (wyrownanie & Qt::AlignRight) x = punkt.x() - b.right();
  if (wyrownanie & Qt::AlignHCenter) x = punkt.x() - b.center().x();
  qreal y = punkt.y() - b.top();
  if (wyrownanie & Qt::AlignVCenter) y = punkt.y() - b.center().y();
  p.setFont(f);
  p.setPen(kolor);
  p.drawText(QPointF(x, y), tekst);
}

QImage Wpis(const TPaleta& pl, int s, int cyfra, bool konflikt, bool zaznaczone) {
  QImage o = NowyObraz(s, s);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  TloPola(p, pl, s, zaznaczone);
  // A digit of 0 yields only the background; it is used for the empty "pole" and "pole_zazn"
  // pictures.
  if (cyfra == 0) return o;
  QColor kolor = zaznaczone ? pl.cyfra_zazn : pl.cyfra;
  if (konflikt) {
    // A conflict shows as a ring and a corner notch as well as by colour.
    kolor = pl.konflikt;
    const qreal r = s * 0.40;
    p.setPen(QPen(pl.konflikt, s >= 45 ? 2.5 : 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s / 2.0, s / 2.0), r, r);
    QPainterPath rog;
    // The notch is a right triangle in the top-right corner with legs of 0.26 s, for example about
    // 11.7 pixels at s=45.
    const qreal k = s * 0.26;
    rog.moveTo(s - 1, 1);
    rog.lineTo(s - 1 - k, 1);
    rog.lineTo(s - 1, 1 + k);
    rog.closeSubpath();
    p.fillPath(rog, pl.konflikt);
  }
  // A conflict digit is drawn smaller, at 0.56 s instead of 0.64 s, so at s=60 the font size is 34
  // instead of 38.
  Cyfry(p, QString::number(cyfra), Czcionka(qRound(s * (konflikt ? 0.56 : 0.64))), kolor,
        QPointF(s / 2.0, s / 2.0), Qt::AlignHCenter | Qt::AlignVCenter);
  return o;
}

// Clue cell: 38 down only, 39 across only, 40 both.
QImage Suma(const TPaleta& pl, int s, bool poziom, bool pion) {
  QImage o = NowyObraz(s, s);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(0, 0, s, s, pl.pole_ramka);
  p.fillRect(1, 1, s - 2, s - 2, pl.suma);
  // The upper half is the triangle (1,1), (s−1,1), (s−1,s−1), lying above the diagonal; the lower
  // half mirrors it below the diagonal.
  auto trojkat = [&](bool gorny) {
    QPainterPath t;
    t.moveTo(1, 1);
    t.lineTo(gorny ? s - 1 : 1, gorny ? 1 : s - 1);
    t.lineTo(s - 1, s - 1);
    t.closeSubpath();
    return t;
  };
  // A half without a sum is lighter and hatched.
  for (bool gorny : {true, false}) {
    // The upper half belongs to the across sum and the lower half to the down sum. A half is
    // hatched only when its sum is absent.
    if (gorny ? poziom : pion) continue;
    const QPainterPath t = trojkat(gorny);
    p.fillPath(t, pl.suma_pusta);
    p.save();
    p.setClipPath(t);
    p.setPen(QPen(pl.suma, 1));
    // Each line rises to the right; stepping d from −s to s covers the whole square, and the clip
    // keeps only the part inside the triangle.
    for (int d = -s; d < s; d += 5) p.drawLine(QPointF(d, s), QPointF(d + s, 0));
    // Restoring drops the clip, so the diagonal drawn next spans the whole cell.
    p.restore();
  }
  p.setPen(QPen(pl.suma_linia, s >= 45 ? 1.6 : 1.2));
  p.drawLine(QPointF(1.5, 1.5), QPointF(s - 1.5, s - 1.5));
  return o;
}

QImage NumerSumy(const TPaleta& pl, const TPrzesuniecia& u, int liczba, bool poziom) {
  const int s = u.bok;
  QImage o = NowyObraz(s, s);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The font is a third of the cell size: 20 at s=60, 15 at s=45 and 11 at s=34.
  const QFont f = Czcionka(qRound(s * 0.33));
  const qreal m = s >= 45 ? 4 : 2.5;
  // Ink corner in cell coordinates, then moved by the offset the frame adds.
  if (poziom)
    Cyfry(p, QString::number(liczba), f, pl.suma_tekst,
          QPointF(s - m - u.poziom_dx, m - u.poziom_dy + (s >= 45 ? 0 : 0.5)), Qt::AlignRight);
  else {
    const QFontMetricsF fm(f);
    // Cyfry places the top of the ink, so the point is raised by the ink height of "0". This puts
    // the digit's bottom at s − m − pion_dy.
    const qreal wys = fm.tightBoundingRect("0").height();
    Cyfry(p, QString::number(liczba), f, pl.suma_tekst,
          QPointF(m - u.pion_dx, s - m - wys - u.pion_dy), Qt::AlignLeft);
  }
  return o;
}

QImage Notatka(int s, int cyfra, QColor kolor) {
  QImage o = NowyObraz(s, s);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The cell minus a 2-pixel margin is split into a 3×3 grid, with 1 at top-left and 9 at
  // bottom-right. For digit 6 at s=60: k=2, w=1, t≈18.67, centre ≈ (48.7, 30). The font never goes
  // below 10, so s=34 gives 10 rather than 9.
  const qreal t = (s - 4) / 3.0;
  const int k = (cyfra - 1) % 3, w = (cyfra - 1) / 3;
  Cyfry(p, QString::number(cyfra), Czcionka(qMax(10, qRound(s * 0.27))), kolor,
        QPointF(2 + t * (k + 0.5), 2 + t * (w + 0.5)), Qt::AlignHCenter | Qt::AlignVCenter);
  return o;
}

QImage Zablokowane(const TPaleta& pl, int s) {
  QImage o = NowyObraz(s, s);
  QPainter p(&o);
  p.fillRect(0, 0, s, s, pl.pole_ramka);
  p.fillRect(1, 1, s - 2, s - 2, pl.zablokowane);
  p.setRenderHint(QPainter::Antialiasing);
  // The clip keeps the hatching, spaced 7 pixels apart, off the one-pixel frame.
  p.setClipRect(1, 1, s - 2, s - 2);
  p.setPen(QPen(pl.zablokowane_wzor, 2));
  for (int d = -s; d < s; d += 7) p.drawLine(QPointF(d, s), QPointF(d + s, 0));
  return o;
}

// Marks laid over a cell: the target of the next step, a cell of its reason, and a
// placed digit the mistake check found wrong.
QImage Nakladka(const TPaleta& pl, int s, int rodzaj) {
  QImage o = NowyObraz(s, s);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  // The border grows with the cell: 3.5 pixels from size 45, 3 from size 34, 2.5 below that.
  const qreal t = s >= 45 ? 3.5 : s >= 34 ? 3 : 2.5;
  // Only kinds 0 and 1 use the tint, and for both it is the accent.
  QColor tint = rodzaj == 2 ? pl.konflikt : pl.akcent;
  if (rodzaj == 0) {
    tint.setAlpha(90);
    p.fillRect(QRectF(1, 1, s - 2, s - 2), tint);
    p.setPen(QPen(pl.akcent, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(t / 2 + 0.5, t / 2 + 0.5, s - t - 1, s - t - 1));
    // A question mark says "this cell next" without a digit.
    QColor znak = pl.akcent;
    znak.setAlpha(210);
    Cyfry(p, "?", Czcionka(qRound(s * 0.5)), znak, QPointF(s / 2.0, s / 2.0), Qt::AlignHCenter | Qt::AlignVCenter);
  } else if (rodzaj == 1) {
    tint.setAlpha(55);
    p.fillRect(QRectF(1, 1, s - 2, s - 2), tint);
    QColor ramka = pl.akcent;
    ramka.setAlpha(190);
    p.setPen(QPen(ramka, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, s - 3, s - 3));
  } else {
    p.setPen(QPen(pl.konflikt, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(t / 2 + 0.5, t / 2 + 0.5, s - t - 1, s - t - 1));
    QPainterPath rog;
    const qreal k = s * 0.30;
    rog.moveTo(1, s - 1);
    rog.lineTo(1 + k, s - 1);
    rog.lineTo(1, s - 1 - k);
    rog.closeSubpath();
    p.fillPath(rog, pl.konflikt);
    QColor kreska = pl.konflikt;
    kreska.setAlpha(150);
    p.setPen(QPen(kreska, t * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.28, s * 0.72), QPointF(s * 0.72, s * 0.28));
  }
  return o;
}

}  // namespace

// Any class other than 16 or 21, including an unknown one, falls through to the last set.
TPrzesuniecia PrzesunieciaKlasy(int klasa) {
  if (klasa == 16) return {45, 20, 5, 2, 26};
  if (klasa == 21) return {34, 15, 2, 1, 19};
  return {60, 26, 5, 3, 30};
}

// Builds every board-cell picture for one skin and one class at a single cell side, 171 in all. It
// adds plain and selected entries, clue cells, clue numbers, notes, candidates, the blocked cell
// and the step and mistake marks.
TKolekcjaObrazow MalujCyferki(int skorka, int klasa) {
  const TPaleta& pl = Paleta(skorka);
  const TPrzesuniecia u = PrzesunieciaKlasy(klasa);
  const int s = u.bok;
  TKolekcjaObrazow k;
  k.Dodaj(Element("pole", Wpis(pl, s, 0, false, false)));
  for (int d = 1; d <= 9; ++d) k.Dodaj(Element(QString("cyfra%1").arg(d), Wpis(pl, s, d, false, false)));
  for (int d = 1; d <= 9; ++d) k.Dodaj(Element(QString("konflikt%1").arg(d), Wpis(pl, s, d, true, false)));
  k.Dodaj(Element("pole_zazn", Wpis(pl, s, 0, false, true)));
  for (int d = 1; d <= 9; ++d) k.Dodaj(Element(QString("cyfra%1_zazn").arg(d), Wpis(pl, s, d, false, true)));
  for (int d = 1; d <= 9; ++d) k.Dodaj(Element(QString("konflikt%1_zazn").arg(d), Wpis(pl, s, d, true, true)));
  k.Dodaj(Element("suma_pion", Suma(pl, s, false, true)));
  k.Dodaj(Element("suma_poziom", Suma(pl, s, true, false)));
  k.Dodaj(Element("suma_obie", Suma(pl, s, true, true)));
  // Sums run from 1 to 45, the total of the digits 1 to 9, in both directions.
  for (int n = 1; n <= 45; ++n) k.Dodaj(Element(QString("poziom%1").arg(n), NumerSumy(pl, u, n, true)));
  for (int n = 1; n <= 45; ++n) k.Dodaj(Element(QString("pion%1").arg(n), NumerSumy(pl, u, n, false)));
  for (int d = 1; d <= 9; ++d) k.Dodaj(Element(QString("notatka%1").arg(d), Notatka(s, d, pl.notatka)));
  for (int d = 1; d <= 9; ++d)
    k.Dodaj(Element(QString("notatka%1_zazn").arg(d), Notatka(s, d, pl.cyfra_zazn)));
  for (int d = 1; d <= 9; ++d) k.Dodaj(Element(QString("kandydat%1").arg(d), Notatka(s, d, pl.kandydat)));
  // Selected candidates use the candidate colour darkened by darker(130) rather than a separate
  // palette colour.
  for (int d = 1; d <= 9; ++d)
    k.Dodaj(Element(QString("kandydat%1_zazn").arg(d), Notatka(s, d, pl.kandydat.darker(130))));
  k.Dodaj(Element("zablokowane", Zablokowane(pl, s)));
  k.Dodaj(Element("krok_cel", Nakladka(pl, s, 0)));    // 168
  k.Dodaj(Element("krok_powod", Nakladka(pl, s, 1)));  // 169
  k.Dodaj(Element("blad", Nakladka(pl, s, 2)));        // 170
  return k;
}

}  // namespace sumora::art
