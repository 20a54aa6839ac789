/*
 * Paints the installer's artwork offscreen and writes each picture as a PNG file into a given
 * folder. MalujInstalator starts a Qt GUI application (offscreen unless a platform is already
 * set), checks that one of two font families is present, and creates the folder. It then walks a
 * table of file names and painter functions, painting and saving each image in turn, and returns 1
 * at the first failure. The painters share four colours, a canvas helper and the font helpers.
 * Buttons and panels come in pairs, and the B variant is the pointer-over look. The icon comes
 * from MalujIkone at 256 pixels.
 */
#include "instalator.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <functional>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

const QColor CZERWONY(0xDD, 0x37, 0x36);
const QColor CIEMNY_CZERWONY(0x8E, 0x1C, 0x1E);
const QColor GRAFIT(0x30, 0x30, 0x30);
const QColor KREMOWY(0xFC, 0xEF, 0xD4);

// Returns the first of the two families that is installed, or an empty name when neither is;
// MalujInstalator treats the empty name as fatal.
QString RodzinaInstalatora() {
  for (const char* r : {"Liberation Sans", "DejaVu Sans"})
    if (QFontDatabase::hasFamily(r)) return r;
  return {};
}

QFont CzcionkaInstalatora(int piksele, bool pogrubiona) {
  QFont f(RodzinaInstalatora());
  f.setPixelSize(piksele);
  f.setBold(pogrubiona);
  return f;
}

// A transparent premultiplied canvas that most drawings here start from.
QImage Obraz(int w, int h) {
  QImage o(w, h, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  return o;
}

// A soft shadow: stacked rounded rectangles of growing size and falling strength.
void Cien(QPainter& p, const QRectF& r, qreal promien, int zasieg) {
  p.setPen(Qt::NoPen);
  for (int i = zasieg; i > 0; --i) {
    p.setBrush(QColor(0, 0, 0, 7));
    p.drawRoundedRect(r.adjusted(-i, -i + 4, i, i + 4), promien + i, promien + i);
  }
}

// A cross-sum board sketch: a true solution, its clues worked out from it, some digits still open.
void Plansza(QPainter& p, const QRectF& obszar) {
  // Solution rows, with '#' for a cell without a digit. Every clue is summed from these digits, so
  // changing a digit changes the clues drawn.
  const char* const rozwiazanie[] = {"#######", "#24##92", "#683#21", "##35279", "#16283#", "#85#782", "#27##45"};
  const int n = 7;
  // Cells past the right or bottom edge count as '#', which ends each run.
  const auto cyfra = [&](int x, int y) { return x < n && y < n ? rozwiazanie[y][x] : '#'; };
  // Sums the run that starts one step from (x, y) in direction (dx, dy). For example, going down
  // from (1, 0) it adds 2 and 6, stops at the '#' in row 3 and gives 8.
  const auto suma = [&](int x, int y, int dx, int dy) {
    int s = 0;
    for (x += dx, y += dy; cyfra(x, y) != '#'; x += dx, y += dy) s += cyfra(x, y) - '0';
    return s;
  };
  // Cells are square, sized by the shorter side of obszar.
  const qreal bok = std::min(obszar.width(), obszar.height()) / n;
  p.setRenderHint(QPainter::Antialiasing);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const QRectF k(obszar.left() + x * bok, obszar.top() + y * bok, bok, bok);
      const bool gra = cyfra(x, y) != '#';
      const int poziomo = gra ? 0 : suma(x, y, 1, 0), pionowo = gra ? 0 : suma(x, y, 0, 1);
      p.setPen(QPen(QColor(255, 255, 255, 90), 1));
      // Digit cells are nearly opaque white, clue cells a faint white, and empty '#' cells fainter
      // still.
      p.setBrush(gra ? QColor(255, 255, 255, 235) : QColor(255, 255, 255, poziomo || pionowo ? 40 : 18));
      p.drawRect(k.adjusted(1.5, 1.5, -1.5, -1.5));
      if (poziomo || pionowo) {
        p.setPen(QPen(QColor(255, 255, 255, 140), 1));
        p.drawLine(k.topLeft() + QPointF(2, 2), k.bottomRight() - QPointF(2, 2));
        p.setFont(CzcionkaInstalatora(int(bok * 0.26), true));
        p.setPen(QColor(255, 255, 255, 230));
        // The across sum goes in the upper-right half and the down sum in the lower-left, on
        // either side of the diagonal.
        if (poziomo)
          p.drawText(k.adjusted(bok * 0.45, bok * 0.08, -bok * 0.1, -bok * 0.5), Qt::AlignCenter, QString::number(poziomo));
        if (pionowo)
          p.drawText(k.adjusted(bok * 0.08, bok * 0.5, -bok * 0.5, -bok * 0.08), Qt::AlignCenter, QString::number(pionowo));
      }
      // Some digits stay blank so the board looks half solved. (1, 1) gives 8, which is divisible
      // by 4, so that cell stays empty. (2, 1) gives 11, so its digit shows, in graphite because
      // (2 + 1) % 3 is 0.
      if (gra && (x * 3 + y * 5) % 4 != 0) {
        p.setFont(CzcionkaInstalatora(int(bok * 0.52), true));
        p.setPen((x + y) % 3 ? CIEMNY_CZERWONY : GRAFIT);
        p.drawText(k, Qt::AlignCenter, QString(QChar(cyfra(x, y))));
      }
    }
}

// The 900 × 700 background: a light card with a shadow, a red left column holding the board sketch
// and its texts, and on the right the title, the page-panel frame and the navigation strip.
QImage Tlo() {
  QImage o = Obraz(900, 700);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF karta(30, 24, 842, 660);
  Cien(p, karta, 18, 16);
  QLinearGradient jasne(0, karta.top(), 0, karta.bottom());
  jasne.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  jasne.setColorAt(1, QColor(0xEF, 0xEC, 0xE6));
  p.setBrush(jasne);
  p.setPen(QPen(QColor(0xC8, 0xC2, 0xB8), 1));
  p.drawRoundedRect(karta, 18, 18);

  // The red column on the left with the board sketch.
  QPainterPath kolumna;
  // Intersecting the card's rounded outline with a 420 px rectangle gives the column the card's
  // rounded left corners and a straight right edge.
  kolumna.addRoundedRect(karta, 18, 18);
  QPainterPath lewa;
  lewa.addRect(QRectF(karta.left(), karta.top(), 420, karta.height()));
  QLinearGradient czerwien(0, karta.top(), 420, karta.bottom());
  czerwien.setColorAt(0, QColor(0xE2, 0x4A, 0x46));
  czerwien.setColorAt(1, CIEMNY_CZERWONY);
  p.setPen(Qt::NoPen);
  p.setBrush(czerwien);
  p.drawPath(kolumna.intersected(lewa));
  // A white glow near the column's top-left corner, fading to nothing at radius 320, painted
  // through the same shape.
  QRadialGradient blask(QPointF(150, 120), 320);
  blask.setColorAt(0, QColor(255, 255, 255, 60));
  blask.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(blask);
  p.drawPath(kolumna.intersected(lewa));
  Plansza(p, QRectF(97, 62, 286, 286));
  p.setPen(QColor(255, 255, 255, 235));
  p.setFont(CzcionkaInstalatora(22, true));
  p.drawText(QRectF(60, 390, 360, 34), Qt::AlignHCenter | Qt::AlignVCenter, "Łamigłówki z sumami");
  p.setFont(CzcionkaInstalatora(15, false));
  p.setPen(QColor(255, 255, 255, 210));
  p.drawText(QRectF(70, 430, 340, 90), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
             "Dziesięć rodzin plansz, trzy poziomy trudności, własne plansze i podpowiedzi.");
  // Above the four series panels, and the free-game note beside the vendor's button.
  const QString seria = "Inne łamigłówki z serii Sprytne";
  const QFont f_seria = CzcionkaInstalatora(12, true);
  // pol is half the caption's width plus 8 px. The two rules stop that far either side of 240, the
  // middle of 60..420, so they leave a gap around the caption whatever the font.
  const qreal pol = QFontMetricsF(f_seria).horizontalAdvance(seria) / 2 + 8;
  p.setPen(QPen(QColor(255, 255, 255, 80), 1));
  p.drawLine(QPointF(60, 542.5), QPointF(240 - pol, 542.5));
  p.drawLine(QPointF(240 + pol, 542.5), QPointF(420, 542.5));
  p.setFont(f_seria);
  p.setPen(QColor(255, 255, 255, 210));
  p.drawText(QRectF(60, 530, 360, 24), Qt::AlignHCenter | Qt::AlignVCenter, seria);
  p.setFont(CzcionkaInstalatora(12, false));
  p.setPen(QColor(255, 255, 255, 170));
  p.drawText(QRectF(60, 638, 150, 34), Qt::AlignLeft | Qt::AlignVCenter, "Gra bezpłatna");

  // The title above the page panel.
  p.setPen(CZERWONY);
  p.setFont(CzcionkaInstalatora(30, true));
  p.drawText(QRectF(480, 120, 360, 40), Qt::AlignLeft | Qt::AlignVCenter, "Sprytne");
  p.setPen(GRAFIT);
  p.setFont(CzcionkaInstalatora(54, true));
  p.drawText(QRectF(478, 158, 380, 66), Qt::AlignLeft | Qt::AlignVCenter, "SUMORA");
  p.setPen(QColor(0x70, 0x6A, 0x62));
  p.setFont(CzcionkaInstalatora(16, false));
  p.drawText(QRectF(482, 228, 360, 24), Qt::AlignLeft | Qt::AlignVCenter, "Instalator gry");
  p.setPen(QPen(QColor(0xDD, 0x37, 0x36, 160), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(484, 266), QPointF(560, 266));

  // The frame around the page panel and the strip of the navigation buttons.
  p.setPen(QPen(QColor(0xD4, 0xCE, 0xC4), 1));
  p.setBrush(QColor(0xF7, 0xF7, 0xF7));
  p.drawRoundedRect(QRectF(482.5, 367.5, 335, 223), 6, 6);
  p.setPen(QPen(QColor(0xD4, 0xCE, 0xC4), 1));
  p.drawLine(QPointF(466, 620.5), QPointF(850, 620.5));
  p.setFont(CzcionkaInstalatora(11, false));
  p.setPen(QColor(0x80, 0x7A, 0x72));
  p.drawText(QRectF(700, 604, 98, 18), Qt::AlignRight | Qt::AlignVCenter, "krok");
  return o;
}

QImage Panel() {
  // An opaque flat fill in the same colour as the inner fill of the page-panel frame drawn in Tlo.
  QImage o(320, 208, QImage::Format_ARGB32_Premultiplied);
  o.fill(QColor(0xF7, 0xF7, 0xF7));
  return o;
}

// A navigation button: light at rest, red under the pointer.
QImage Przycisk(const QString& napis, bool b) {
  // b selects the pointer-over look. The 0.5 offsets put the 1 px outline on pixel centres.
  QImage o = Obraz(83, 30);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 30);
  g.setColorAt(0, b ? QColor(0xE8, 0x55, 0x52) : QColor(0xFF, 0xFF, 0xFF));
  g.setColorAt(1, b ? QColor(0xC2, 0x2C, 0x2A) : QColor(0xE6, 0xE3, 0xDE));
  p.setBrush(g);
  p.setPen(QPen(b ? CIEMNY_CZERWONY : QColor(0xA8, 0xA2, 0x98), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 82, 29), 6, 6);
  p.setPen(b ? QColor(Qt::white) : GRAFIT);
  p.setFont(CzcionkaInstalatora(13, true));
  p.drawText(QRectF(0, 0, 83, 29), Qt::AlignCenter, napis);
  return o;
}

// A window-corner button that shows a cross when zamknij is set and otherwise a single bar near
// the bottom.
QImage Okienko(bool zamknij, bool b) {
  QImage o = Obraz(18, 18);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(b ? CZERWONY : QColor(0xF4, 0xF2, 0xEE));
  p.setPen(QPen(b ? CIEMNY_CZERWONY : QColor(0xA8, 0xA2, 0x98), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 4, 4);
  p.setPen(QPen(b ? QColor(Qt::white) : GRAFIT, 2, Qt::SolidLine, Qt::RoundCap));
  if (zamknij) {
    p.drawLine(QPointF(5.5, 5.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 5.5), QPointF(5.5, 12.5));
  } else {
    p.drawLine(QPointF(5, 12), QPointF(13, 12));
  }
  return o;
}

// A series panel of the left column: a frame on the red at rest, white under the pointer.
const char* const SERIE[] = {"SUDOKU", "KRZYŻÓWKI", "LOGIKA", "SŁÓWKA"};

// One size for the four series names: the largest at which the longest fits its panel.
int RozmiarSerii() {
  // Shrinks from 14 px until every name measures at most 76 px in bold. It stops at 9 px even if
  // the longest name still does not fit.
  int px = 14;
  const auto miesci = [&px] {
    for (const char* s : SERIE)
      if (QFontMetricsF(CzcionkaInstalatora(px, true)).horizontalAdvance(QString::fromUtf8(s)) > 76) return false;
    return true;
  };
  while (px > 9 && !miesci()) --px;
  return px;
}

// A frame over the whole picture on the red column: see-through at rest, white under the pointer.
void RamkaNaCzerwieni(QPainter& p, qreal grubosc, qreal promien, int wypelnienie, int ramka, bool b) {
  const QPaintDevice* d = p.device();
  // The frame covers the whole paint device, inset by half the pen width so the stroke is not cut
  // at the edges. wypelnienie and ramka are the alpha values of the fill and the frame at rest.
  const QRectF r(grubosc / 2, grubosc / 2, d->width() - grubosc, d->height() - grubosc);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(b ? QColor(Qt::white) : QColor(255, 255, 255, wypelnienie));
  p.setPen(QPen(QColor(255, 255, 255, b ? 255 : ramka), grubosc));
  p.drawRoundedRect(r, promien, promien);
}

// nr indexes SERIE (0..3). The name uses the shared size so that all four panels match.
QImage Reklama(int nr, bool b) {
  QImage o = Obraz(84, 56);
  QPainter p(&o);
  RamkaNaCzerwieni(p, 1, 6, 30, 120, b);
  p.setFont(CzcionkaInstalatora(11, false));
  p.setPen(b ? CIEMNY_CZERWONY : QColor(255, 255, 255, 200));
  p.drawText(QRectF(0, 8, 84, 16), Qt::AlignCenter, "Sprytne");
  p.setFont(CzcionkaInstalatora(RozmiarSerii(), true));
  p.setPen(b ? CZERWONY : QColor(Qt::white));
  p.drawText(QRectF(0, 24, 84, 22), Qt::AlignCenter, QString::fromUtf8(SERIE[nr]));
  return o;
}

// The vendor's button below the panels.
QImage PrzyciskProducenta(bool b) {
  QImage o = Obraz(194, 34);
  QPainter p(&o);
  // With zero fill alpha, the resting button shows only its frame.
  RamkaNaCzerwieni(p, 1.5, 16, 0, 190, b);
  p.setFont(CzcionkaInstalatora(13, true));
  p.setPen(b ? CZERWONY : QColor(Qt::white));
  p.drawText(QRectF(0, 0, 194, 33), Qt::AlignCenter, "Poznaj nasze programy  ›");
  return o;
}

QImage Paginacja() {
  QImage o = Obraz(13, 13);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(CZERWONY);
  p.drawEllipse(QRectF(0, 0, 13, 13));
  return o;
}

}  // namespace

int MalujInstalator(int argc, char** argv, const char* folder) {
  // The platform is read when QGuiApplication is built, so offscreen has to be set before it; a
  // platform set beforehand is left alone.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The font checks run after the application exists, because font database queries need it.
  if (RodzinaInstalatora().isEmpty() || !WybierzCzcionke()) {
    std::fputs("sumora-art: neither Liberation Sans nor DejaVu Sans is installed\n", stderr);
    return 1;
  }
  const QDir cel(QString::fromLocal8Bit(folder));
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(cel.path())) {
    std::fprintf(stderr, "sumora-art: cannot create %s\n", folder);
    return 1;
  }
  // Pairs of file name and painter. Each painter runs only when its turn comes, and QImage::save
  // picks the PNG format from the suffix. Names ending in B hold the pointer-over variant.
  const std::pair<const char*, std::function<QImage()>> obrazy[] = {
      {"tlo.png", Tlo},
      {"panel.png", Panel},
      {"prz_anuluj.png", [] { return Przycisk("Anuluj", false); }},
      {"prz_anulujB.png", [] { return Przycisk("Anuluj", true); }},
      {"prz_wstecz.png", [] { return Przycisk("‹  Wstecz", false); }},
      {"prz_wsteczB.png", [] { return Przycisk("‹  Wstecz", true); }},
      {"prz_dalej.png", [] { return Przycisk("Dalej  ›", false); }},
      {"prz_dalejB.png", [] { return Przycisk("Dalej  ›", true); }},
      {"prz_zakoncz.png", [] { return Przycisk("Zakończ", false); }},
      {"prz_zakonczB.png", [] { return Przycisk("Zakończ", true); }},
      {"prz_minimize.png", [] { return Okienko(false, false); }},
      {"prz_minimizeB.png", [] { return Okienko(false, true); }},
      {"prz_close.png", [] { return Okienko(true, false); }},
      {"prz_closeB.png", [] { return Okienko(true, true); }},
      {"paginacja.png", Paginacja},
      {"reklama1.png", [] { return Reklama(0, false); }},
      {"reklama1B.png", [] { return Reklama(0, true); }},
      {"reklama2.png", [] { return Reklama(1, false); }},
      {"reklama2B.png", [] { return Reklama(1, true); }},
      {"reklama3.png", [] { return Reklama(2, false); }},
      {"reklama3B.png", [] { return Reklama(2, true); }},
      {"reklama4.png", [] { return Reklama(3, false); }},
      {"reklama4B.png", [] { return Reklama(3, true); }},
      {"prz_reklama.png", [] { return PrzyciskProducenta(false); }},
      {"prz_reklamaB.png", [] { return PrzyciskProducenta(true); }},
      {"ikona.png", [] { return MalujIkone(256); }},
  };
  // Stops at the first image that cannot be written; files already saved stay in place.
  for (const auto& [nazwa, maluj] : obrazy)
    if (!maluj().save(cel.filePath(nazwa))) {
      std::fprintf(stderr, "sumora-art: cannot write %s\n", qPrintable(cel.filePath(nazwa)));
      return 1;
    }
  return 0;
}

}  // namespace sumora::art
