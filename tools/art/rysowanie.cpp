/*
 * Draws the shared building blocks that screen pictures are made from: skin palettes, the chosen
 * font, blank canvases, textured backdrops, panel plates, buttons in four states, top-bar titles
 * and the top bar itself. Higher-level routines call lower ones. ObrazPrzycisku wraps Przycisk,
 * which paints the face and then writes its labels through Napis, sized by Dopasuj. TloEkranu lays
 * Podloze under PasekGorny, which places Tytul pictures by the layout table. Font choice is shared
 * state: WybierzCzcionke must run before drawing for Czcionka to use the family it finds, and
 * Napis also logs each text it writes while zapis_napisow points at a vector.
 */
#include "rysowanie.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

namespace sumora::art {

namespace {

// Three palettes, indexed by skin number. Each entry's first field repeats its index, which
// Podloze and Plyta read to pick texture and opacity. The colours follow the field order of
// TPaleta.
const TPaleta PALETY[3] = {
    // 0: Japanese paper, ink and vermilion.
    {0, QColor(0xF2EADB), QColor(0xE2D5BC), QColor(0x322A21), QColor(0xF2EADB), QColor(0x322A21),
     QColor(0xC8402A), QColor(0xFFF8EC), QColor(0xFBF6EC), QColor(0xEADFC8), QColor(0x8A7459),
     QColor(0x322A21), QColor(0xE6DDCC), QColor(0xA69A88), QColor(0xE9DEC8), QColor(0xA08C6E),
     QColor(0xFFFCF5), QColor(0xF9DCCF), QColor(0x9B8B73), QColor(0xC8402A), QColor(0x2B241C),
     QColor(0x7A1E10), QColor(0xD42F17), QColor(0x3B332B), QColor(0xC9BBA3), QColor(0xFFF8EC),
     QColor(0x6B5E50), QColor(0x2E2821), QColor(0x46392C), QColor(0x5E5244), QColor(0x1F5F8B),
     QColor(0x231D17), QColor(0xFF6A3D), QColor(0x3A2E25), QColor(0xFFFCF5)},
    // 1: green felt with cream and gold.
    {1, QColor(0x2F6E45), QColor(0x1B4A2C), QColor(0x12331E), QColor(0xEDE7B3), QColor(0xEDE7B3),
     QColor(0xE2B93B), QColor(0x1B2E12), QColor(0x3C8454), QColor(0x24603A), QColor(0xA9C98A),
     QColor(0xEDE7B3), QColor(0x3A5A45), QColor(0x8FA293), QColor(0x15402A), QColor(0x6C9A6E),
     QColor(0xF7F4DF), QColor(0xEAF3B8), QColor(0x6D8B66), QColor(0xE2B93B), QColor(0x1D3A25),
     QColor(0x47551C), QColor(0xC4261B), QColor(0x1F5B37), QColor(0x8DB58F), QColor(0xF7F1C2),
     QColor(0x32704A), QColor(0x123520), QColor(0x1C4A2E), QColor(0x59715B), QColor(0x1E62A8),
     QColor(0x0D2416), QColor(0xF0D264), QColor(0x22402C), QColor(0xF7F4DF)},
    // 2: chestnut wood with amber.
    {2, QColor(0x7E3D22), QColor(0x4E2312), QColor(0x2E130A), QColor(0xFFFFFF), QColor(0xFFFFFF),
     QColor(0xF09A30), QColor(0x2E1406), QColor(0xA5562F), QColor(0x6D321A), QColor(0xE0A070),
     QColor(0xFFFFFF), QColor(0x6B4636), QColor(0xB29184), QColor(0x5A2A16), QColor(0xC07B50),
     QColor(0xFFF6EA), QColor(0xFFE3B8), QColor(0xA3785C), QColor(0xF09A30), QColor(0x40200F),
     QColor(0x7B3A10), QColor(0xC81E14), QColor(0x6B2F18), QColor(0xD9A27A), QColor(0xFFFFFF),
     QColor(0x8C5236), QColor(0x3C1A0C), QColor(0x552611), QColor(0x8A6B58), QColor(0x17669E),
     QColor(0x1E0C05), QColor(0xFFB347), QColor(0x3A1E10), QColor(0xFFF6EA)},
};

}  // namespace

// A skin outside 0..2 falls back to the first palette, so Paleta(5) and Paleta(-1) both return
// PALETY[0].
const TPaleta& Paleta(int skorka) { return PALETY[skorka < 0 || skorka > 2 ? 0 : skorka]; }

// Read by Czcionka for every font it builds. It keeps this family unless WybierzCzcionke finds one
// of its candidates installed.
static QString rodzina_czcionki = "Liberation Sans";  // set once at start-up

// Tries the families in order and stops at the first one the font database knows. When neither is
// present, the family stays as initialised and the false result tells the caller.
bool WybierzCzcionke() {
  for (const char* r : {"Liberation Sans", "DejaVu Sans"})
    if (QFontDatabase::hasFamily(r)) {
      rodzina_czcionki = r;
      return true;
    }
  return false;
}

// A pixel size rather than a point size makes text measure the same whatever the screen's
// resolution. Full hinting is requested on every font built here.
QFont Czcionka(int piksele, bool pogrubiona) {
  QFont f(rodzina_czcionki);
  f.setPixelSize(piksele);
  f.setBold(pogrubiona);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QImage NowyObraz(int w, int h, QColor wypelnienie) {
  // Premultiplied ARGB is the format QPainter draws into fastest. The fill defaults to
  // transparent, so pixels left untouched stay clear.
  QImage o(w, h, QImage::Format_ARGB32_Premultiplied);
  o.fill(wypelnienie);
  return o;
}

QImage NowyObraz(const TMiejsce& m, QColor wypelnienie) { return NowyObraz(m.w, m.h, wypelnienie); }

TObraz Element(const QString& nazwa, const QImage& obraz) {
  const bool alfa = obraz.hasAlphaChannel();
  // Pictures are normalised to one of two 32-bit formats so that the scan below can read each
  // pixel as a QRgb.
  QImage zapis = obraz.convertToFormat(alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // Fully opaque pictures are stored without alpha.
  if (alfa) {
    bool pelne = true;
    // The outer condition ends the row loop once a pixel that is not opaque turns up; the break
    // alone only leaves the current row.
    for (int y = 0; y < zapis.height() && pelne; ++y) {
      const auto* w = reinterpret_cast<const QRgb*>(zapis.constScanLine(y));
      for (int x = 0; x < zapis.width(); ++x)
        if (qAlpha(w[x]) != 255) { pelne = false; break; }
    }
    // Every alpha is 255, so the channel carries nothing: the picture is stored as RGB32, and
    // hasAlphaChannel below then reports false.
    if (pelne) zapis = zapis.convertToFormat(QImage::Format_RGB32);
  }
  const bool przezroczysty = zapis.hasAlphaChannel();
  // The flag and the third field follow the final format, not the input: an ARGB picture that
  // proved fully opaque gets false and 0.
  return {nazwa, przezroczysty, przezroczysty ? 0xFF00FFu : 0u, zapis};
}

// A single transparent pixel named "-".
TObraz Nieuzywany() { return Element("-", NowyObraz(1, 1)); }

// Null by default, which turns recording off. While it is set, the vector it points to must
// outlive every Napis call.
std::vector<TZapisanyNapis>* zapis_napisow = nullptr;

void Napis(QPainter& p, const QRectF& r, const QString& tekst, QColor kolor, int piksele,
           int wyrownanie, bool pogrubiona) {
  p.save();
  p.setFont(Czcionka(piksele, pogrubiona));
  // Recording needs both a log and a painter that draws into a QImage, because the before and
  // after pictures are copied straight from that image.
  const QImage* obraz = zapis_napisow && p.device() && p.device()->devType() == QInternal::Image
                           ? static_cast<const QImage*>(p.device())
                           : nullptr;
  QRect miejsce;
  QImage przed;
  if (obraz) {
    // Maps the text rectangle through the painter's current transform into image pixels, rounds it
    // outward and clips it to the image, so neither copy reaches past the image's edges.
    miejsce = p.transform().mapRect(r).toAlignedRect() & obraz->rect();
    przed = obraz->copy(miejsce);
  }
  p.setPen(kolor);
  p.drawText(r, wyrownanie, tekst);
  p.restore();
  // The after picture comes from the same rectangle once the text is drawn, so each logged pair
  // isolates exactly what this call changed.
  if (obraz) zapis_napisow->push_back({tekst, miejsce, kolor, przed, obraz->copy(miejsce)});
}

// Shrinks one pixel at a time, measuring with the same font Napis will use. It stops at 8 even if
// the text still overflows, and a start of 8 or below comes back unchanged. For example, a label
// that first fits at 16 returns 16 from a start of 19 after four measurements.
int Dopasuj(const QString& tekst, int szerokosc, int piksele, bool pogrubiona) {
  while (piksele > 8 && QFontMetrics(Czcionka(piksele, pogrubiona)).horizontalAdvance(tekst) > szerokosc)
    --piksele;
  return piksele;
}

void Podloze(QPainter& p, const QRect& r, const TPaleta& pl) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, pl.tlo_jasne);
  g.setColorAt(1, pl.tlo_ciemne);
  p.fillRect(r, g);
  // A fixed seed keeps every build byte-identical.
  QRandomGenerator los(1234 + pl.skorka);
  p.setRenderHint(QPainter::Antialiasing);
  // One mark per 900 square pixels: the full 1024 x 768 window gets 786432 / 900 = 873 marks, by
  // integer division.
  const int n = r.width() * r.height() / 900;
  for (int i = 0; i < n; ++i) {
    const qreal x = r.x() + los.bounded(r.width()), y = r.y() + los.bounded(r.height());
    // Each mark is at random either a shade darker than the dark end or a shade lighter than the
    // light end, at alpha 28 to 57, so the texture stays faint across the whole gradient.
    QColor c = los.bounded(2) ? pl.tlo_ciemne.darker(115) : pl.tlo_jasne.lighter(108);
    c.setAlpha(28 + los.bounded(30));
    p.setPen(QPen(c, 1));
    if (pl.skorka == 0) {  // paper fibres
      // A random direction, turned into radians, and a length of 4 to 17 pixels.
      const qreal a = los.bounded(360) * M_PI / 180, d = 4 + los.bounded(14);
      p.drawLine(QPointF(x, y), QPointF(x + d * std::cos(a), y + d * std::sin(a)));
    } else if (pl.skorka == 1) {  // felt specks
      // Two adjacent points make each speck two pixels wide.
      p.drawPoint(QPointF(x, y));
      p.drawPoint(QPointF(x + 1, y));
    } else {  // wood grain
      const qreal d = 30 + los.bounded(90);
      // Grain runs 30 to 119 pixels to the right and tilts by at most one pixel up or down.
      p.drawLine(QPointF(x, y), QPointF(x + d, y + los.bounded(3) - 1));
    }
  }
  p.restore();
}

void Plyta(QPainter& p, const QRectF& r, const TPaleta& pl, qreal promien) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QColor c = pl.plyta;
  // Skin 0 gets a more opaque plate (alpha 170) than the other skins (150).
  c.setAlpha(pl.skorka == 0 ? 170 : 150);
  p.setBrush(c);
  p.setPen(QPen(pl.plyta_ramka, 1));
  // Insetting by half a pixel puts the one-pixel border on whole pixels inside r instead of
  // straddling its edge.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), promien, promien);
  p.restore();
}

// Lit and pressed faces share the accent text colour and disabled has its own. The plain state,
// and any other value, uses the normal button text colour.
QColor KolorNapisu(const TPaleta& pl, TStan stan) {
  switch (stan) {
    case TStan::podswietlony:
    case TStan::wcisniety: return pl.akcent_tekst;
    case TStan::wylaczony: return pl.wylaczony_tekst;
    default: return pl.przycisk_tekst;
  }
}

void Przycisk(QPainter& p, const QRectF& r, const TPaleta& pl, TStan stan, const QString& napis,
              const QString& podpis, int piksele) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The 1.5-pixel inset leaves room inside r for the shadow offset and the border pen.
  const QRectF k = r.adjusted(1.5, 1.5, -1.5, -1.5);
  QColor gora = pl.przycisk_gora, dol = pl.przycisk_dol, ramka = pl.przycisk_ramka;
  if (stan == TStan::podswietlony || stan == TStan::wcisniety) {
    // lighter(100) leaves the colour unchanged, so a pressed face has a flatter, darker gradient
    // than a lit one.
    gora = pl.akcent.lighter(stan == TStan::wcisniety ? 100 : 115);
    dol = pl.akcent.darker(stan == TStan::wcisniety ? 125 : 110);
    ramka = pl.akcent.darker(140);
  } else if (stan == TStan::wylaczony) {
    gora = dol = pl.wylaczony;
    ramka = pl.wylaczony.darker(115);
  }
  // Drop shadow, face, inner highlight.
  p.setPen(Qt::NoPen);
  // The shadow sits (1, 1.5) down and right of the face, and is fainter for a disabled button.
  p.setBrush(QColor(0, 0, 0, stan == TStan::wylaczony ? 25 : 55));
  p.drawRoundedRect(k.translated(1, 1.5), 6, 6);
  QLinearGradient g(k.topLeft(), k.bottomLeft());
  g.setColorAt(0, gora);
  g.setColorAt(1, dol);
  p.setBrush(g);
  p.setPen(QPen(ramka, 1.2));
  p.drawRoundedRect(k, 6, 6);
  if (stan != TStan::wylaczony) {
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    // A faint white inner rim, left off disabled buttons so that they look flat.
    p.drawRoundedRect(k.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
  }
  const QColor kolor = KolorNapisu(pl, stan);
  // Labels get the face width less 14 pixels of margin: a 201-wide place gives a 198-wide face and
  // 184 pixels for the label.
  const int w = static_cast<int>(k.width()) - 14;
  if (podpis.isEmpty()) {
    Napis(p, k, napis, kolor, Dopasuj(napis, w, piksele));
  } else {
    const qreal srodek = k.center().y();
    // The main line sits in the upper half, bottom-aligned in a box that ends 4 pixels below the
    // centre. The subtitle starts 5 pixels below the centre, top-aligned, so the two lines meet
    // near the middle.
    Napis(p, QRectF(k.left(), k.top(), k.width(), srodek - k.top() + 4), napis, kolor,
          Dopasuj(napis, w, piksele), Qt::AlignHCenter | Qt::AlignBottom);
    QColor c2 = kolor;
    c2.setAlphaF(stan == TStan::wylaczony ? 0.8 : 0.85);
    // The subtitle is not bold, shrinks from 13 pixels and is drawn slightly see-through.
    Napis(p, QRectF(k.left(), srodek + 5, k.width(), k.bottom() - srodek - 5), podpis, c2,
          Dopasuj(podpis, w, 13, false), Qt::AlignHCenter | Qt::AlignTop, false);
  }
  p.restore();
}

QImage ObrazPrzycisku(const TPaleta& pl, std::string_view miejsce, TStan stan, const QString& napis,
                      const QString& podpis, int piksele) {
  // Looks the place up without a skin number, so the default entry sets the picture size whichever
  // palette is passed.
  const TMiejsce& m = Miejsce(miejsce);
  QImage o = NowyObraz(m);
  QPainter p(&o);
  Przycisk(p, QRectF(0, 0, m.w, m.h), pl, stan, napis, podpis, piksele);
  return o;
}

QImage TloEkranu(const TPaleta& pl, bool kreator) {
  QImage o = NowyObraz(SZER, WYS);
  QPainter p(&o);
  // The backdrop goes first and the top bar over it, so the bar covers the texture along the top
  // edge.
  Podloze(p, QRect(0, 0, SZER, WYS), pl);
  PasekGorny(p, pl, kreator);
  return o;
}

QImage Tytul(const TMiejsce& m, const TPaleta& pl, const QString& tekst, TStan stan) {
  QImage o = NowyObraz(m);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QColor kolor = pl.pasek_tekst;
  // Any state other than plain draws a filled accent tab behind the text and switches to the
  // accent text colour; pressed uses a darker accent.
  if (stan != TStan::zwykly) {
    QColor c = stan == TStan::wcisniety ? pl.akcent.darker(120) : pl.akcent;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(0.5, 0.5, m.w - 1, m.h - 1), 4, 4);
    kolor = pl.akcent_tekst;
  }
  QString t = tekst;
  // A pressed tab gets a marker after its text, and the fitting below counts the marker too.
  if (stan == TStan::wcisniety) t += QString::fromUtf8(" \u25BE");
  Napis(p, QRectF(0, 0, m.w, m.h), t, kolor, Dopasuj(t, m.w - 6, 14));
  return o;
}

void PasekGorny(QPainter& p, const TPaleta& pl, bool kreator) {
  const TMiejsce& m = Miejsce("gora.pasek");
  p.save();
  // The gradient runs from y 0 to the bar's height in window coordinates; it lines up with the bar
  // because the bar starts at the window's top.
  QLinearGradient g(0, 0, 0, m.h);
  g.setColorAt(0, pl.pasek.lighter(125));
  g.setColorAt(1, pl.pasek);
  p.fillRect(m.x, m.y, m.w, m.h, g);
  // A one-pixel accent line on the bar's last row: Dol() of the 0, 0, 1024, 22 bar is 21.
  p.fillRect(m.x, m.Dol(), m.w, 1, pl.akcent);
  struct { const char* miejsce; const char* tekst; } tytuly[] = {
      {"gora.pomoc", "Pomoc"}, {"gora.gra", "Gra"}, {"gora.gracze", "Gracze"},
      {"gora.opcje", "Opcje"}, {"gora.inne", "Inne gry"}};
  struct { const char* miejsce; const char* tekst; } tytuly_kreatora[] = {
      {"gora.pomoc", "Pomoc"}, {"gora.opcje_kreator", "Opcje"}, {"gora.inne_kreator", "Inne gry"}};
  auto rysuj = [&](const char* miejsce, const char* tekst) {
    // Titles look up their place with the skin number, so the chestnut skin's ".2" entries apply;
    // for example, gora.pomoc moves to 1, 1 with height 19.
    const TMiejsce& t = Miejsce(miejsce, pl.skorka);
    p.drawImage(t.x, t.y, Tytul(t, pl, QString::fromUtf8(tekst), TStan::zwykly));
  };
  // The creator's bar has three titles, with its own places for options and other games, while the
  // ordinary bar has five.
  if (kreator)
    for (auto& t : tytuly_kreatora) rysuj(t.miejsce, t.tekst);
  else
    for (auto& t : tytuly) rysuj(t.miejsce, t.tekst);
  p.restore();
}

}  // namespace sumora::art
