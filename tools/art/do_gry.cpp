// The play screen: background, side buttons, clock, pause cover, digit picker.
#include <QPainterPath>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

// Literals here hold Polish letters in UTF-8, so they go through fromUtf8 before reaching Qt.
QString U(const char* s) { return QString::fromUtf8(s); }

// Seven segments a..g of the digits 0..9.
constexpr unsigned char SEGMENTY[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Fills the segments of one seven-segment digit inside r. Bit i of maska lights seg[i]; a clear
// bit leaves that segment unpainted, so whatever lies below shows through. Bars are t = 4 thick
// and pointed at both ends.
void Segmenty(QPainter& p, QRectF r, unsigned char maska, QColor kolor) {
  const qreal t = 4, w = r.width(), h = r.height(), x = r.x(), y = r.y();
  const qreal sr = y + h / 2;
  // A horizontal bar centred on yy, drawn as a hexagon pointed at both ends and kept 1 px in from
  // the corners, so neighbouring segments leave a gap. For w = 20 its tips lie at x + 3 and x +
  // 17, and its flat edges run from x + 5 to x + 15.
  auto poziomy = [&](qreal yy) {
    QPainterPath s;
    s.moveTo(x + t / 2 + 1, yy);
    s.lineTo(x + t + 1, yy - t / 2);
    s.lineTo(x + w - t - 1, yy - t / 2);
    s.lineTo(x + w - t / 2 - 1, yy);
    s.lineTo(x + w - t - 1, yy + t / 2);
    s.lineTo(x + t + 1, yy + t / 2);
    s.closeSubpath();
    return s;
  };
  // A vertical bar centred on xx from y0 to y1, pointed at both ends and pulled 1 px in from each
  // end so it does not touch the horizontal bars.
  auto pionowy = [&](qreal xx, qreal y0, qreal y1) {
    QPainterPath s;
    s.moveTo(xx, y0 + 1);
    s.lineTo(xx + t / 2, y0 + t / 2 + 1);
    s.lineTo(xx + t / 2, y1 - t / 2 - 1);
    s.lineTo(xx, y1 - 1);
    s.lineTo(xx - t / 2, y1 - t / 2 - 1);
    s.lineTo(xx - t / 2, y0 + t / 2 + 1);
    s.closeSubpath();
    return s;
  };
  // The array order fixes what each bit means: bit 0 is the top bar, 1 upper right, 2 lower right,
  // 3 bottom, 4 lower left, 5 upper left and 6 the middle. Reordering the array would change every
  // digit drawn from SEGMENTY.
  const QPainterPath seg[7] = {poziomy(y + t / 2),          pionowy(x + w - t / 2, y + t / 2, sr),
                               pionowy(x + w - t / 2, sr, y + h - t / 2), poziomy(y + h - t / 2),
                               pionowy(x + t / 2, sr, y + h - t / 2),     pionowy(x + t / 2, y + t / 2, sr),
                               poziomy(sr)};
  p.setPen(Qt::NoPen);
  // Only the low seven bits are tested. The pen is off, so the paths are filled without an
  // outline.
  for (int i = 0; i < 7; ++i)
    if (maska >> i & 1) p.fillPath(seg[i], kolor);
}

// Draws the digit twice. First comes a faint copy at alpha 70, shifted right by half a pixel as a
// glow, then the full-colour digit on top; save/restore keeps the shift from reaching the second
// pass. The rectangle is 3 px narrower than the place, which leaves room for the shifted copy.
// cyfra must be 0..9 because it indexes SEGMENTY.
QImage CyfraZegara(const TPaleta& pl, int cyfra) {
  const TMiejsce& m = Miejsce("gra.cyfra_zegara");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor poswiata = pl.zegar_cyfra;
  poswiata.setAlpha(70);
  p.save();
  p.translate(0.5, 0);
  Segmenty(p, QRectF(1, 1, m.w - 3, m.h - 2), SEGMENTY[cyfra], poswiata);
  p.restore();
  Segmenty(p, QRectF(1, 1, m.w - 3, m.h - 2), SEGMENTY[cyfra], pl.zegar_cyfra);
  return o;
}

// Two dots of radius 2.75 (half of 4.5, plus 0.5) on the vertical centre line, at 30% and 72% of
// the height. The same routine draws the lit colon and the unlit one in the background, so the two
// coincide.
void Kropki(QPainter& p, QRectF r, QColor kolor) {
  p.setPen(Qt::NoPen);
  p.setBrush(kolor);
  const qreal d = 4.5;
  p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.3), d / 2 + 0.5, d / 2 + 0.5);
  p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.72), d / 2 + 0.5, d / 2 + 0.5);
}

QImage Dwukropek(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("gra.dwukropek");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  Kropki(p, QRectF(0, 0, m.w, m.h), pl.zegar_cyfra);
  return o;
}

// Indexed by the mode number 0..2, the same number that names the places gra.tryb0..gra.tryb2.
const char* NAPISY_TRYBOW[3] = {"ta gra", "łącznie", "godzina"};

QImage ZnakTrybu(const TPaleta& pl, int tryb, bool wybrany) {
  // The place is looked up per skin as well, so each skin may put the mode labels elsewhere.
  const TMiejsce& m = Miejsce(QString("gra.tryb%1").arg(tryb).toStdString(), pl.skorka);
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor kolor = pl.tekst;
  // A selected mode gets a filled accent plate with text in the accent text colour. Otherwise only
  // a 1 px outline in the plate frame colour is drawn, with ordinary text. The 0.5 offsets put the
  // 1 px line on pixel centres.
  if (wybrany) {
    p.setPen(Qt::NoPen);
    p.setBrush(pl.akcent);
    p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 1, m.h - 1), 7, 7);
    kolor = pl.akcent_tekst;
  } else {
    p.setPen(QPen(pl.plyta_ramka, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 1, m.h - 1), 7, 7);
  }
  Napis(p, QRectF(0, 0, m.w, m.h), U(NAPISY_TRYBOW[tryb]), kolor, 12);
  return o;
}

// Bakes the unchanging parts into one image: the panel plate, the three modes unselected, the
// clock window, and every clock segment and the colon in the unlit colour. Lit digits, the colon
// and selected modes are kept as separate images in MalujDoGry.
QImage Tlo(const TPaleta& pl) {
  QImage o = TloEkranu(pl, false);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const TMiejsce& panel = Miejsce("gra.panel");
  // The plate is 6 px smaller than its place in both directions.
  Plyta(p, QRectF(panel.x, panel.y, panel.w - 6, panel.h - 6), pl, 10);
  // Clock: mode labels, dark window with unlit segments.
  for (int t = 0; t < 3; ++t) {
    const TMiejsce& m = Miejsce(QString("gra.tryb%1").arg(t).toStdString(), pl.skorka);
    p.drawImage(m.x, m.y, ZnakTrybu(pl, t, false));
  }
  const TMiejsce& z = Miejsce("gra.zegar");
  p.setPen(QPen(pl.plyta_ramka, 1));
  p.setBrush(pl.zegar_tlo);
  p.drawRoundedRect(QRectF(z.x + 0.5, z.y + 0.5, z.w - 1, z.h - 1), 6, 6);
  const TMiejsce& c = Miejsce("gra.cyfra_zegara");
  // 0x7F sets all seven tested bits, so every segment shows unlit. The +1 inset and the w − 3 by h
  // − 2 size match CyfraZegara, so the unlit pattern has the same geometry as a lit digit.
  for (int x : X_CYFR_ZEGARA) Segmenty(p, QRectF(x + 1, Y_CYFR_ZEGARA + 1, c.w - 3, c.h - 2), 0x7F, pl.zegar_zgaszona);
  const TMiejsce& d = Miejsce("gra.dwukropek");
  Kropki(p, QRectF(d.x, d.y, d.w, d.h), pl.zegar_zgaszona);
  return o;
}

// Fills a triangle whose tip lies r from srodek in the chosen direction. Its base lies 0.6 r
// behind the centre and is 2 r tall. For r = 6 pointing left, the tip is 6 px left of the centre
// and the base 3.6 px right of it.
void Strzalka(QPainter& p, QPointF srodek, qreal r, bool w_lewo, QColor kolor) {
  QPainterPath s;
  const qreal k = w_lewo ? -1 : 1;
  s.moveTo(srodek.x() + k * r, srodek.y());
  s.lineTo(srodek.x() - k * r * 0.6, srodek.y() - r);
  s.lineTo(srodek.x() - k * r * 0.6, srodek.y() + r);
  s.closeSubpath();
  p.fillPath(s, kolor);
}

// Converts the UTF-8 caption and subtitle for ObrazPrzycisku; the subtitle may stay empty.
QImage Przycisk(const TPaleta& pl, const char* miejsce, TStan stan, const char* napis,
                const char* podpis = "") {
  return ObrazPrzycisku(pl, miejsce, stan, U(napis), U(podpis));
}

// A switch is a button whose subtitle reads on or off, with a lamp 22 px from its left edge and
// vertically centred. Only the plain and lit states are drawn; a disabled switch is never made.
QImage Przelacznik(const TPaleta& pl, const char* miejsce, const char* napis, bool wlaczony,
                   bool podswietlony) {
  const TStan stan = podswietlony ? TStan::podswietlony : TStan::zwykly;
  QImage o = Przycisk(pl, miejsce, stan, napis, wlaczony ? "włączone" : "wyłączone");
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  // The lamp: filled when on, an empty ring when off.
  const QPointF s(22, o.height() / 2.0);
  const QColor kolor = KolorNapisu(pl, stan);
  p.setPen(QPen(kolor, 2));
  p.setBrush(wlaczony ? QBrush(kolor) : Qt::NoBrush);
  p.drawEllipse(s, 7, 7);
  if (wlaczony) {
    // The tick is drawn over the filled lamp, in the accent colour when lit and in the button's
    // top colour otherwise.
    p.setPen(QPen(podswietlony ? pl.akcent : pl.przycisk_gora, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s + QPointF(-3.5, 0), s + QPointF(-1, 3));
    p.drawLine(s + QPointF(-1, 3), s + QPointF(4, -3.5));
  }
  return o;
}

// Undo and redo share one layout, mirrored. The arrow sits 16 px in from the outer side, and the
// text fills the rest, leaving 28 px of the width. The empty caption leaves the button body bare
// for this drawing.
QImage CofnijPowtorz(const TPaleta& pl, bool cofnij, TStan stan) {
  const TMiejsce& m = Miejsce(cofnij ? "gra.cofnij" : "gra.powtorz");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  // Qualified so that the painter-taking button from the enclosing namespace is called, not the
  // image-returning Przycisk above.
  art::Przycisk(p, QRectF(0, 0, m.w, m.h), pl, stan, "");
  const QColor kolor = KolorNapisu(pl, stan);
  const QString napis = cofnij ? U("Cofnij") : U("Powtórz");
  if (cofnij) {
    Strzalka(p, QPointF(16, m.h / 2.0), 6, true, kolor);
    Napis(p, QRectF(24, 0, m.w - 28, m.h), napis, kolor, Dopasuj(napis, m.w - 32, 16));
  } else {
    Strzalka(p, QPointF(m.w - 16, m.h / 2.0), 6, false, kolor);
    Napis(p, QRectF(4, 0, m.w - 28, m.h), napis, kolor, Dopasuj(napis, m.w - 32, 16));
  }
  return o;
}

// A helper of the panel's head row: its key over what it does; with Shift, the key's
// outlined arrow before it.
QImage Pomocnik(const TPaleta& pl, const QString& klawisz, bool shift, const QString& slowo, TStan stan) {
  // The key takes the upper band from y = 2 to 17, and the word the band from 15 to 28.
  const TMiejsce& m = Miejsce("gra.pomocnik");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  art::Przycisk(p, QRectF(0, 0, m.w, m.h), pl, stan, "");
  const QColor kolor = KolorNapisu(pl, stan);
  // With Shift, the outlined arrow is 9 px wide and 10 tall at (11, 4), and the key text starts
  // left-aligned 11 px after it. Without Shift the key is centred across the whole width.
  if (shift) {
    const qreal x = 11, y = 4;
    QPainterPath a;
    a.moveTo(x + 4.5, y);
    a.lineTo(x + 9, y + 5.5);
    a.lineTo(x + 6.5, y + 5.5);
    a.lineTo(x + 6.5, y + 10);
    a.lineTo(x + 2.5, y + 10);
    a.lineTo(x + 2.5, y + 5.5);
    a.lineTo(x, y + 5.5);
    a.closeSubpath();
    p.setPen(QPen(kolor, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    Napis(p, QRectF(x + 11, 2, m.w - x - 13, 15), klawisz, kolor, 13, Qt::AlignLeft | Qt::AlignVCenter);
  } else {
    Napis(p, QRectF(0, 2, m.w, 15), klawisz, kolor, Dopasuj(klawisz, m.w - 8, 13));
  }
  Napis(p, QRectF(0, 15, m.w, 13), slowo, kolor, Dopasuj(slowo, m.w - 6, 10, false), Qt::AlignCenter, false);
  return o;
}

QImage KoniecGry(const TPaleta& pl) {
  // Sized by the pause button's place: only the caption, in the accent colour, on an otherwise
  // empty image.
  const TMiejsce& m = Miejsce("gra.pauza");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  Napis(p, QRectF(0, 0, m.w, m.h), U("Gra zakończona"), pl.akcent, 17);
  return o;
}

// Paints the screen's ground into a separate image and copies it through a rounded clip. It then
// frames the shape and adds the pause disc and three lines of text.
QImage Zaslona(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("gra.zaslona");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QImage tlo = NowyObraz(m);
  {
    // The inner scope ends q's painting on tlo before tlo is drawn onto o.
    QPainter q(&tlo);
    Podloze(q, QRect(0, 0, m.w, m.h), pl);
  }
  // The top rows stay clear so the titles of the top bar show above the cover.
  const qreal gora = Miejsce("gora.pasek").Dol() + 2 - m.y;
  QPainterPath ksztalt;
  ksztalt.addRoundedRect(QRectF(1, gora, m.w - 2, m.h - 1 - gora), 14, 14);
  p.setClipPath(ksztalt);
  p.drawImage(0, 0, tlo);
  // Clipping is switched off before framing so the 2 px stroke is not cut in half along the clip
  // edge.
  p.setClipping(false);
  p.setPen(QPen(pl.plyta_ramka, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ksztalt);
  // Two pause bars and the caption.
  const QPointF s(m.w / 2.0, m.h / 2.0 - 60);
  p.setPen(Qt::NoPen);
  p.setBrush(pl.akcent);
  p.drawEllipse(s, 62, 62);
  p.setBrush(pl.akcent_tekst);
  p.drawRoundedRect(QRectF(s.x() - 24, s.y() - 30, 16, 60), 3, 3);
  p.drawRoundedRect(QRectF(s.x() + 8, s.y() - 30, 16, 60), 3, 3);
  Napis(p, QRectF(0, s.y() + 80, m.w, 60), "PAUZA", pl.tekst, 48);
  Napis(p, QRectF(0, s.y() + 140, m.w, 30), U("Plansza jest zasłonięta, zegar stoi."), pl.tekst, 18, Qt::AlignCenter, false);
  Napis(p, QRectF(0, s.y() + 170, m.w, 30), U("Kliknij „Wznów grę” albo naciśnij P."), pl.tekst, 18, Qt::AlignCenter, false);
  return o;
}

// The common body of both pickers: a gradient plate over w × h with the title in a strip at (8,
// 3), 150 × 18.
void PanelWyboru(QPainter& p, const TPaleta& pl, int w, int h, const QString& tytul) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.przycisk_ramka, 1.2));
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, pl.przycisk_gora);
  g.setColorAt(1, pl.przycisk_dol);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
  Napis(p, QRectF(8, 3, 150, 18), tytul, pl.przycisk_tekst, 13, Qt::AlignLeft | Qt::AlignVCenter);
}

// One picker cell, inset 1.5 px inside r. Callers pass an empty text when they draw their own
// content in the cell.
void KratkaWyboru(QPainter& p, const TPaleta& pl, QRectF r, const QString& tekst, int piksele) {
  p.setPen(QPen(pl.przycisk_ramka, 1));
  p.setBrush(pl.pole);
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
  Napis(p, r, tekst, pl.cyfra, piksele);
}

// Value panel: digits 1..9 and erase in 5 x 2 cells of 41 x 41 from (7, 22); close mark.
QImage WyborWartosci(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("gra.wybor_wartosci");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  PanelWyboru(p, pl, m.w, m.h, U("Wpisz cyfrę"));
  // Close mark at 199..216 x 4..21.
  p.setPen(QPen(pl.przycisk_tekst, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(203, 8), QPointF(212, 17));
  p.drawLine(QPointF(212, 8), QPointF(203, 17));
  // Cell i sits at column i % 5, row i / 5. For example, i = 7 gives column 2, row 1, so its cell
  // starts at (89, 63). Indices 0..8 carry the digits 1..9, and index 9 is erase.
  for (int i = 0; i < 10; ++i) {
    const QRectF r(7 + 41 * (i % 5), 22 + 41 * (i / 5), 41, 41);
    if (i < 9) {
      KratkaWyboru(p, pl, r, QString::number(i + 1), 24);
    } else {
      // The erase cell has its word at the top and a red cross in the lower half, from centre + 1
      // to centre + 13.
      KratkaWyboru(p, pl, r, "", 10);
      Napis(p, r.adjusted(0, 4, 0, 0), U("usuń"), pl.konflikt, 12, Qt::AlignHCenter | Qt::AlignTop);
      p.setPen(QPen(pl.konflikt, 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(r.center() + QPointF(-6, 1), r.center() + QPointF(6, 13));
      p.drawLine(r.center() + QPointF(6, 1), r.center() + QPointF(-6, 13));
    }
  }
  return o;
}

// Notes panel: marks 1..9 and "clear all" in the same grid.
QImage WyborNotatek(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("gra.wybor_notatek");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  PanelWyboru(p, pl, m.w, m.h, U("Notatki (Ctrl + cyfra)"));
  // Same grid and index order as the value picker, so a cell index means the same digit in both
  // panels.
  for (int i = 0; i < 10; ++i) {
    const QRectF r(7 + 41 * (i % 5), 22 + 41 * (i / 5), 41, 41);
    if (i < 9) {
      KratkaWyboru(p, pl, r, "", 10);
      // Note digits use the note colour at 17 px, smaller than the 24 px value digits.
      Napis(p, r, QString::number(i + 1), pl.notatka, 17, Qt::AlignCenter, false);
    } else {
      KratkaWyboru(p, pl, r, "", 10);
      Napis(p, r.adjusted(0, 4, 0, 0), U("usuń"), pl.konflikt, 12, Qt::AlignHCenter | Qt::AlignTop);
      Napis(p, r.adjusted(0, 18, 0, 0), U("wszystkie"), pl.konflikt, Dopasuj(U("wszystkie"), 36, 10, false),
            Qt::AlignHCenter | Qt::AlignTop, false);
    }
  }
  return o;
}

// A rounded plate filling a place, `wciecie` in from its edges, with its frame.
QImage Plytka(const TMiejsce& m, QColor ramka, qreal grubosc, QColor wypelnienie, qreal wciecie, qreal promien) {
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ramka, grubosc));
  p.setBrush(wypelnienie);
  // When grubosc equals wciecie, the stroke, which straddles the path, stays inside the image.
  // With 1.5 and 1.5, the stroke's outer edge lies 0.75 px in from the image edge.
  p.drawRoundedRect(QRectF(wciecie, wciecie, m.w - 2 * wciecie, m.h - 2 * wciecie), promien, promien);
  return o;
}

QImage ZnacznikNotatki(const TPaleta& pl, int cyfra) {
  const TMiejsce& m = Miejsce("gra.znacznik_notatki");
  // The frame colour is darker(130) of the accent fill.
  QImage o = Plytka(m, pl.akcent.darker(130), 1.5, pl.akcent, 1.5, 4);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  Napis(p, QRectF(0, 0, m.w, m.h), QString::number(cyfra), pl.akcent_tekst, 19);
  return o;
}

// The combinations panel in one of its shapes: an opaque plate with its title and a
// rule over each part; the frame writes the clue lines and draws the sets from the
// digits below.
QImage PanelKombinacji(const TPaleta& pl, const TKsztaltKombinacji& k) {
  const TMiejsce& m = Miejsce(k.miejsce);
  QImage o = Plytka(m, pl.plyta_ramka.darker(120), 2, pl.plyta, 1, 9);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.plyta_ramka, 1));
  // The titled shape gets a rule under the title at 27.5 and one 5.5 px above the second part's y.
  // The untitled shape gets only a vertical rule 10.5 px left of its second column. The half
  // pixels put the 1 px lines on pixel centres. The key hint is written only when the panel is at
  // least 200 px wide.
  if (k.tytul) {
    p.drawLine(QPointF(8, 27.5), QPointF(m.w - 8, 27.5));
    p.drawLine(QPointF(8, k.y[1] - 5.5), QPointF(m.w - 8, k.y[1] - 5.5));
    Napis(p, QRectF(k.x[0], 4, 150, 22), "Kombinacje", pl.akcent, 16, Qt::AlignLeft | Qt::AlignVCenter);
    if (m.w >= 200) Napis(p, QRectF(m.w - 110, 4, 100, 22), "K / F7", pl.tekst, 11, Qt::AlignRight | Qt::AlignVCenter, false);
  } else {
    p.drawLine(QPointF(k.x[1] - 10.5, 8), QPointF(k.x[1] - 10.5, m.h - 8));
  }
  return o;
}

// A digit of a set: plain, emphasised (held by every set left) or dimmed (by none).
enum TStylCyfry { cyfra_zwykla, cyfra_wazna, cyfra_blada };

QImage CyfraKombinacji(const TPaleta& pl, int cyfra, TStylCyfry styl) {
  const TMiejsce& m = Miejsce("gra.kombinacje_cyfra");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor kolor = pl.tekst;
  // Emphasised digits sit on an accent plate; dimmed ones use the text colour at alpha 85.
  if (styl == cyfra_wazna) {
    p.setPen(Qt::NoPen);
    p.setBrush(pl.akcent);
    p.drawRoundedRect(QRectF(1, 0.5, m.w - 2, m.h - 1), 3, 3);
    kolor = pl.akcent_tekst;
  } else if (styl == cyfra_blada) {
    kolor.setAlpha(85);
  }
  Napis(p, QRectF(0, 0, m.w, m.h), QString::number(cyfra), kolor, 14, Qt::AlignCenter, styl != cyfra_blada);
  return o;
}

// The line through a struck set of n digits.
QImage Skreslenie(const TPaleta& pl, int n) {
  const TMiejsce& c = Miejsce("gra.kombinacje_cyfra");
  // The image is n digit cells wide, so the line spans exactly the set. For n = 3 and cells 20 px
  // wide, the image is 60 px and the line runs from 1.5 to 58.5.
  QImage o = NowyObraz(c.w * n, c.h);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.konflikt, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1.5, c.h / 2.0), QPointF(o.width() - 1.5, c.h / 2.0));
  return o;
}

}  // namespace

// Builds one skin's image collection for the play screen. Images are appended in a fixed order,
// and the groups up to slot 63 are known by position. Nieuzywany entries hold slots that carry
// nothing, and adding or removing an entry before slot 63 shifts every later numbered image. The
// groups after that are found by name.
TKolekcjaObrazow MalujDoGry(int skorka) {
  const TPaleta& pl = Paleta(skorka);
  TKolekcjaObrazow k;
  auto dodaj = [&](const char* nazwa, const QImage& o) { k.Dodaj(Element(U(nazwa), o)); };
  dodaj("tlo", Tlo(pl));
  // 1..12: the two switches (off plain, -, off lit, on plain, -, on lit).
  for (const auto& [miejsce, napis] : {std::pair{"gra.podpowiedzi", "Podpowiedzi"},
                                       std::pair{"gra.konflikty", "Konflikty"}}) {
    // mid(4) drops the "gra." prefix, so gra.podpowiedzi becomes podpowiedzi.
    const QString n = QString(miejsce).mid(4);
    k.Dodaj(Element(n + "_wyl", Przelacznik(pl, miejsce, napis, false, false)));
    k.Dodaj(Nieuzywany());
    k.Dodaj(Element(n + "_wyl_lit", Przelacznik(pl, miejsce, napis, false, true)));
    k.Dodaj(Element(n + "_wl", Przelacznik(pl, miejsce, napis, true, false)));
    k.Dodaj(Nieuzywany());
    k.Dodaj(Element(n + "_wl_lit", Przelacznik(pl, miejsce, napis, true, true)));
  }
  // 13..24: plain, disabled, lit.
  const struct { const char* miejsce; const char* napis; const char* podpis; } boczne[] = {
      {"gra.sprawdz", "Sprawdź", "czy da się rozwiązać"},
      {"gra.losowe", "Podpowiedź", "w losowym polu"},
      {"gra.zaznaczone", "Podpowiedź", "w zaznaczonym polu"},
      {"gra.poddaj", "Poddaję się", "pokaż rozwiązanie"}};
  // Four buttons in three states each fill slots 13..24.
  for (const auto& b : boczne) {
    const QString n = QString(b.miejsce).mid(4);
    k.Dodaj(Element(n, Przycisk(pl, b.miejsce, TStan::zwykly, b.napis, b.podpis)));
    k.Dodaj(Element(n + "_wylaczony", Przycisk(pl, b.miejsce, TStan::wylaczony, b.napis, b.podpis)));
    k.Dodaj(Element(n + "_lit", Przycisk(pl, b.miejsce, TStan::podswietlony, b.napis, b.podpis)));
  }
  // Undo and redo fill slots 25..30 in the same plain, disabled, lit order.
  for (bool cofnij : {true, false}) {
    const QString n = cofnij ? "cofnij" : "powtorz";
    k.Dodaj(Element(n, CofnijPowtorz(pl, cofnij, TStan::zwykly)));
    k.Dodaj(Element(n + "_wylaczony", CofnijPowtorz(pl, cofnij, TStan::wylaczony)));
    k.Dodaj(Element(n + "_lit", CofnijPowtorz(pl, cofnij, TStan::podswietlony)));
  }
  dodaj("pauza", Przycisk(pl, "gra.pauza", TStan::zwykly, "Pauza"));               // 31
  dodaj("koniec_napis", KoniecGry(pl));                                              // 32
  dodaj("pauza_lit", Przycisk(pl, "gra.pauza", TStan::podswietlony, "Pauza"));      // 33
  dodaj("wznow", Przycisk(pl, "gra.pauza", TStan::wcisniety, "Wznów grę"));         // 34
  // The disabled pause place carries no caption.
  dodaj("koniec", Przycisk(pl, "gra.pauza", TStan::wylaczony, ""));                 // 35
  dodaj("wznow_lit", Przycisk(pl, "gra.pauza", TStan::podswietlony, "Wznów grę")); // 36
  for (int t = 0; t < 3; ++t) k.Dodaj(Element(QString("tryb%1").arg(t), ZnakTrybu(pl, t, true)));                // 37..39
  dodaj("dwukropek", Dwukropek(pl));                                                 // 40
  // Clock digits 0..9 fill slots 41..50.
  for (int c = 0; c <= 9; ++c) k.Dodaj(Element(QString("zegar%1").arg(c), CyfraZegara(pl, c)));
  dodaj("zaslona", Zaslona(pl));                                                     // 51
  k.Dodaj(Nieuzywany());                                                             // 52
  dodaj("wybor_wartosci", WyborWartosci(pl));                                        // 53
  dodaj("wybor_notatek", WyborNotatek(pl));                                          // 54
  // Note markers 1..9 fill slots 55..63.
  for (int c = 1; c <= 9; ++c) k.Dodaj(Element(QString("notatka%1").arg(c), ZnacznikNotatki(pl, c)));
  // The combinations panel, found by name: its plate, digits in three styles, strikes
  // through 2..9 digits.
  dodaj("kombinacje", PanelKombinacji(pl, KSZTALTY_KOMBINACJI[0]));
  // 27 digit images, one per style for each digit 1..9, named like kombinacje_wazna5.
  for (const auto& [styl, nazwa] : {std::pair{cyfra_zwykla, "kombinacje_cyfra"}, std::pair{cyfra_wazna, "kombinacje_wazna"},
                                    std::pair{cyfra_blada, "kombinacje_blada"}})
    for (int c = 1; c <= 9; ++c) k.Dodaj(Element(QString("%1%2").arg(nazwa).arg(c), CyfraKombinacji(pl, c, styl)));
  for (int n = 2; n <= 9; ++n) k.Dodaj(Element(QString("kombinacje_skreslenie%1").arg(n), Skreslenie(pl, n)));
  // The panel's narrow and low shapes, for the margins beside and below small boards.
  for (int i = 1; i < 3; ++i) {
    // Shapes 1 and 2 are named by their obrazek field. It is copied with an explicit length
    // because a string_view need not be zero-terminated.
    const std::string_view n = KSZTALTY_KOMBINACJI[i].obrazek;
    k.Dodaj(Element(QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())), PanelKombinacji(pl, KSZTALTY_KOMBINACJI[i])));
  }
  // The helpers' row, found by name: plain, lit, disabled.
  const struct { const char* nazwa; const char* klawisz; bool shift; const char* slowo; } pomocnicy[] = {
      {"pomocnik_krok", "W", false, "krok"}, {"pomocnik_bledy", "F9", false, "błędy"},
      {"pomocnik_wstecz", "F9", true, "wstecz"}, {"pomocnik_sumy", "K", false, "zestawy"}};
  // Four helpers in three states give twelve images, named with the suffixes "", _lit and
  // _wylaczony.
  for (const auto& h : pomocnicy)
    for (const auto& [stan, dopisek] : {std::pair{TStan::zwykly, ""}, std::pair{TStan::podswietlony, "_lit"},
                                        std::pair{TStan::wylaczony, "_wylaczony"}})
      k.Dodaj(Element(U(h.nazwa) + dopisek, Pomocnik(pl, U(h.klawisz), h.shift, U(h.slowo), stan)));
  return k;
}

}  // namespace sumora::art
