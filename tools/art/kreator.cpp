// The creator screen: empty grid, panel buttons, tools and the cursor frame.
#include <QPainterPath>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

// Converts UTF-8 literals, so the Polish letters in the captions and tool names come out right.
QString U(const char* s) { return QString::fromUtf8(s); }

// One key hint: napis is the text on the keycap and podpis is the caption drawn under it.
struct TKlawisz {
  const char* napis;  // the key on its keycap
  const char* podpis;
};
// For action entries, napis and podpis are the button's text and subtext and klawisze stays
// zeroed. For key-hint entries both texts are empty and only klawisze is used.
struct TPrzyciskKreatora {
  bool dziala;  // acts on a click; the others are key hints that light up
  const char* napis;
  const char* podpis;
  TKlawisz klawisze[2];  // the key hints: one or two keys side by side
};
// Entry i is drawn at Y_PRZYCISKOW_KREATORA[i] and is stored as "przycisk{i+1}_lit". The first two
// entries are key hints with two keys each; the other five are action buttons.
const TPrzyciskKreatora PRZYCISKI[7] = {
    {false, "", "", {{"Spacja", "pole gry"}, {"Insert / Enter", "sumy"}}},
    {false, "", "", {{"Delete", "usuń pole"}, {"0 … 9", "cyfra próbna"}}},
    {true, "Wyczyść planszę", "", {}},
    {true, "Zapisz planszę", "Ctrl+S", {}},
    {true, "Kod planszy", "Ctrl+C  /  Ctrl+V", {}},
    {true, "Sprawdź planszę", "czy da się rozwiązać", {}},
    {true, "Wróć", "do wyboru plansz", {}}};
// The index is the tool number n, which selects the place "kreator.narzedzie{n}" and the icon that
// Ikona draws.
const char* NARZEDZIA[3] = {"Gumka", "Suma", "Pole gry"};

// A key drawn as a keycap over its caption, centred in the width w from x.
void Klawisz(QPainter& p, const TPaleta& pl, qreal x, qreal w, const TKlawisz& k) {
  const QString klawisz = U(k.napis);
  // The font size comes from Dopasuj for the width minus 20, with 14 as the requested size. The
  // keycap is then the text's advance plus 14 pixels of padding, so it shrinks to fit short keys.
  const int px = Dopasuj(klawisz, static_cast<int>(w) - 20, 14);
  const int szer = QFontMetrics(Czcionka(px)).horizontalAdvance(klawisz) + 14;
  // A 22-pixel-high keycap at y 8, centred at x + w/2 in its share of the plate.
  const QRectF kl(x + w / 2.0 - szer / 2.0, 8, szer, 22);
  p.setBrush(pl.pole);
  p.setPen(QPen(pl.pole_ramka, 1));
  p.drawRoundedRect(kl, 4, 4);
  Napis(p, kl, klawisz, pl.cyfra, px);
  const QString podpis = U(k.podpis);
  // The caption goes in the band from y 34 to 54 across the whole share, with its size fitted to
  // the width minus 6.
  Napis(p, QRectF(x, 34, w, 20), podpis, pl.tekst, Dopasuj(podpis, static_cast<int>(w) - 6, 13, false),
        Qt::AlignCenter, false);
}

// Every button, action or hint, is painted at the size of place "kreator.przycisk1", so all seven
// pictures fit the same slot. Action entries go through the shared Przycisk painter and return
// early.
QImage PrzyciskKreatora(const TPaleta& pl, int i, bool podswietlony) {
  const TMiejsce& wzor = Miejsce("kreator.przycisk1");
  QImage o = NowyObraz(wzor);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const TPrzyciskKreatora& b = PRZYCISKI[i];
  if (b.dziala) {
    art::Przycisk(p, QRectF(0, 0, wzor.w, wzor.h), pl, podswietlony ? TStan::podswietlony : TStan::zwykly,
                  U(b.napis), U(b.podpis));
    return o;
  }
  // A key hint: a plate with the keys drawn as keycaps.
  QColor tlo = pl.plyta;
  // A lit hint plate is nearly opaque with a 2-pixel accent frame. An unlit one is translucent
  // with a thin plate frame.
  tlo.setAlpha(podswietlony ? 235 : 150);
  p.setBrush(tlo);
  p.setPen(QPen(podswietlony ? pl.akcent : pl.plyta_ramka, podswietlony ? 2 : 1));
  p.drawRoundedRect(QRectF(1.5, 1.5, wzor.w - 3, wzor.h - 3), 6, 6);
  // The second key counts only when its napis pointer is non-null. Both hint entries fill both
  // keys, so ile is 2 for each of them.
  const int ile = b.klawisze[1].napis ? 2 : 1;
  // The plate is split evenly inside a 2-pixel margin. For example, a 200-wide place gives two
  // shares of 98, starting at x 2 and 100.
  const qreal w = (wzor.w - 4) / static_cast<qreal>(ile);
  for (int k = 0; k < ile; ++k) Klawisz(p, pl, 2 + k * w, w, b.klawisze[k]);
  if (ile == 2) {
    QColor kreska = pl.plyta_ramka;
    kreska.setAlpha(160);
    p.setPen(QPen(kreska, 1));
    // The divider sits on the boundary between the two shares, inset 10 pixels from the top and
    // bottom.
    p.drawLine(QPointF(2 + w, 10), QPointF(2 + w, wzor.h - 10));
  }
  return o;
}

// First fills r with the frame colour, then paints the 1-pixel-inset inside. Tool 1 is a clue cell
// split by a diagonal with 16 and 7. Tool 2 is a play cell showing 5. Any other value draws the
// eraser's cross, inset 9 pixels from the corners.
void Ikona(QPainter& p, const TPaleta& pl, QRectF r, int narzedzie) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(r, pl.pole_ramka);
  const QRectF w = r.adjusted(1, 1, -1, -1);
  if (narzedzie == 1) {
    p.fillRect(w, pl.suma);
    p.setPen(QPen(pl.suma_linia, 1.3));
    p.drawLine(w.topLeft(), w.bottomRight());
    Napis(p, QRectF(w.center().x(), w.top(), w.width() / 2, w.height() / 2), "16", pl.suma_tekst, 11);
    Napis(p, QRectF(w.left(), w.center().y(), w.width() / 2, w.height() / 2), "7", pl.suma_tekst, 11);
  } else {
    p.fillRect(w, pl.pole);
    if (narzedzie == 2) {
      Napis(p, w, "5", pl.cyfra, 24);
    } else {
      p.setPen(QPen(pl.konflikt, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(w.topLeft() + QPointF(9, 9), w.bottomRight() - QPointF(9, 9));
      p.drawLine(w.topRight() + QPointF(-9, 9), w.bottomLeft() + QPointF(9, -9));
    }
  }
  p.restore();
}

// Paints a tool button: a 40x40 icon centred at y 14 and the name at y 62. The extra "wybrane"
// line is drawn only when the tool is selected.
QImage Narzedzie(const TPaleta& pl, int n, bool wybrane) {
  const TMiejsce& m = Miejsce(QString("kreator.narzedzie%1").arg(n).toStdString());
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  art::Przycisk(p, QRectF(0, 0, m.w, m.h), pl, wybrane ? TStan::podswietlony : TStan::zwykly, "");
  Ikona(p, pl, QRectF(m.w / 2.0 - 20, 14, 40, 40), n);
  Napis(p, QRectF(0, 62, m.w, 22), U(NARZEDZIA[n]), KolorNapisu(pl, wybrane ? TStan::podswietlony : TStan::zwykly),
        Dopasuj(U(NARZEDZIA[n]), m.w - 8, 13));
  if (wybrane) Napis(p, QRectF(0, 82, m.w, 16), U("wybrane"), pl.akcent_tekst, 11, Qt::AlignCenter, false);
  return o;
}

// The screen background has every button unlit and every tool unselected painted in. The lit and
// selected variants are stored as separate items by MalujKreator.
QImage Tlo(const TPaleta& pl) {
  QImage o = TloEkranu(pl, true);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  // The 12 x 12 grid; column 0 and row 0 take clue cells only, so they are tinted.
  const TMiejsce& s = Miejsce("kreator.siatka");
  // Integer cell side. For example, a 720-wide place gives 60. Any remainder beyond 12 cells is
  // left unpainted.
  const int bok = s.w / 12;
  QColor pole = pl.pole;
  pole.setAlpha(90);
  QColor brzeg = pl.suma;
  brzeg.setAlpha(70);
  // Antialiasing is off here so the cell fills and the 1-pixel dashed lines land on whole pixels.
  // It is turned back on for the panel.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 12; ++y)
      p.fillRect(s.x + x * bok, s.y + y * bok, bok, bok, x == 0 || y == 0 ? brzeg : pole);
  QColor linia = pl.tekst;
  linia.setAlpha(110);
  QPen kreska(linia, 1, Qt::DashLine);
  p.setPen(kreska);
  for (int i = 0; i <= 12; ++i) {
    // 13 lines in each direction frame the 12 cells.
    p.drawLine(s.x + i * bok, s.y, s.x + i * bok, s.Dol());
    p.drawLine(s.x, s.y + i * bok, s.Prawo(), s.y + i * bok);
  }
  p.setRenderHint(QPainter::Antialiasing);
  Plyta(p, QRectF(800, 28, 220, 734), pl, 10);
  Napis(p, QRectF(812, 32, 201, 30), U("Kreator plansz"), pl.akcent, 20);
  for (int i = 0; i < 7; ++i) p.drawImage(812, Y_PRZYCISKOW_KREATORA[i], PrzyciskKreatora(pl, i, false));
  Napis(p, QRectF(806, 547, 211, 22), U("Narzędzie myszy"), pl.tekst, 14);
  for (int n = 0; n < 3; ++n) {
    const TMiejsce& m = Miejsce(QString("kreator.narzedzie%1").arg(n).toStdString());
    p.drawImage(m.x, m.y, Narzedzie(pl, n, false));
  }
  return o;
}

// A cell where two solutions differ: hatched in the conflict colour with a frame.
QImage Rozne(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("kreator.kursor");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor wypelnienie = pl.konflikt;
  wypelnienie.setAlpha(60);
  p.fillRect(QRectF(1, 1, m.w - 2, m.h - 2), wypelnienie);
  QColor kreska = pl.konflikt;
  kreska.setAlpha(120);
  p.setPen(QPen(kreska, 2));
  p.setClipRect(QRectF(1, 1, m.w - 2, m.h - 2));
  for (int d = -m.h; d < m.w; d += 12) p.drawLine(QPointF(d, m.h), QPointF(d + m.h, 0));
  p.setClipping(false);
  p.setPen(QPen(pl.konflikt, 3, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
  // The 2.5 inset centres the 3-pixel dashed pen inside the picture's edge.
  p.drawRect(QRectF(2.5, 2.5, m.w - 5, m.h - 5));
  return o;
}

// Uses the same place size as Rozne. A 4-pixel accent frame is drawn with a darker 1-pixel line
// inside it at a half-pixel offset, so that line stays sharp.
QImage Kursor(const TPaleta& pl) {
  const TMiejsce& m = Miejsce("kreator.kursor");
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pl.akcent, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(2, 2, m.w - 4, m.h - 4));
  p.setPen(QPen(pl.akcent.darker(160), 1));
  p.drawRect(QRectF(4.5, 4.5, m.w - 9, m.h - 9));
  return o;
}

}  // namespace

// The order of Dodaj fixes the indices: 0 background, 1–2 placeholders, 3–5 selected tools, 6–12
// lit buttons 1–7, 13 cursor, 14 difference cell. The mock creator screen reads items 4, 11 and 13
// by number, so inserting an item shifts those indices.
TKolekcjaObrazow MalujKreator(int skorka) {
  const TPaleta& pl = Paleta(skorka);
  TKolekcjaObrazow k;
  k.Dodaj(Element("tlo", Tlo(pl)));
  k.Dodaj(Nieuzywany());
  k.Dodaj(Nieuzywany());
  for (int n = 0; n < 3; ++n) k.Dodaj(Element(QString("narzedzie%1").arg(n), Narzedzie(pl, n, true)));
  for (int i = 0; i < 7; ++i) k.Dodaj(Element(QString("przycisk%1_lit").arg(i + 1), PrzyciskKreatora(pl, i, true)));
  k.Dodaj(Element("kursor", Kursor(pl)));
  k.Dodaj(Element("rozne", Rozne(pl)));
  return k;
}

}  // namespace sumora::art
