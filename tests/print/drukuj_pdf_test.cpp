// The printout as a PDF file, read back with poppler's pdftotext, and painted as pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "drukuj_plansze.h"
#include "plansza_wydruku.h"
#include "magazyn.h"

namespace sumora {
namespace {

struct TSlowo {
  QString tekst;
  QRectF ramka;  // points from the page's top-left corner
};

std::vector<TSlowo> SlowaPdf(const TDrukujPlansze& d, const QString& folder) {
  const QString plik = folder + "/plansza.pdf";
  {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(plik);
    UstawArkuszA4(drukarka);
    d.Drukuj(drukarka);
  }
  QProcess p;
  p.start(SUMORA_PDFTOTEXT, {"-bbox", plik, "-"});
  EXPECT_TRUE(p.waitForFinished(20000));
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(html.contains("<page width=\"595.")) << "not one A4 page";
  std::vector<TSlowo> slowa;
  static const QRegularExpression wz(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto m = wz.globalMatch(html); m.hasNext();) {
    const auto g = m.next();
    const QPointF a(g.captured(1).toDouble(), g.captured(2).toDouble());
    const QPointF b(g.captured(3).toDouble(), g.captured(4).toDouble());
    slowa.push_back({g.captured(5), QRectF(a, b)});
  }
  return slowa;
}

// The square of board cell (x, y) of a 12 x 12 board, in points.
QRectF Pole(int x, int y) {
  const double F = 680.3 / 12, m = 10 * JEDNOSTEK_NA_MM, pt = 72.0 / 96;
  return QRectF((m + 18.9 + F * x) * pt, (m + 41.6 + 26.2 + F * y) * pt, F * pt, F * pt);
}

// A text line's height in parts of its font size (Liberation Sans, Arial's metrics).
constexpr double WYSOKOSC_WIERSZA = 0.905 + 0.212;

std::vector<TSlowo> W(const std::vector<TSlowo>& slowa, const QRectF& obszar) {
  std::vector<TSlowo> w;
  for (const TSlowo& s : slowa)
    if (obszar.contains(s.ramka.center())) w.push_back(s);
  return w;
}

class DrukPdf : public ::testing::Test {
 protected:
  QTemporaryDir folder_;
};

TEST_F(DrukPdf, FilledSheetShowsHeaderCluesDigitsAndEveryMark) {
  TDrukujPlansze d({});
  d.PrzygotujSumora(test::PlanszaDwanascie(), {9, 1, 314, false}, false, true);
  const auto slowa = SlowaPdf(d, folder_.path());
  QStringList wszystkie;
  for (const auto& s : slowa) wszystkie << s.tekst;
  const QString tekst = wszystkie.join(' ');
  for (const char* s : {"Sprytne SUMORA", "SUMORA SAMURAI", "ŚREDNI", "314", "poziom", "nr planszy"})
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s;
  // Clue numbers in their cells.
  for (int x = 1; x < 12; ++x) {
    const auto w = W(slowa, Pole(x, 0));
    ASSERT_EQ(w.size(), 1u) << x;
    EXPECT_EQ(w[0].tekst, QString::number(10 + x));
  }
  for (int y = 1; y < 12; ++y) {
    const auto w = W(slowa, Pole(0, y));
    ASSERT_EQ(w.size(), 1u) << y;
    EXPECT_EQ(w[0].tekst, QString::number(30 + y));
  }
  // Digits big, in the middle of their cells.
  const auto osiem = W(slowa, Pole(3, 4));
  ASSERT_EQ(osiem.size(), 1u);
  EXPECT_EQ(osiem[0].tekst, "8");
  EXPECT_NEAR(osiem[0].ramka.center().x(), Pole(3, 4).center().x(), 3);
  // Marks 3, 5, 7: each in its keypad ninth, top right, middle, bottom left.
  const QRectF p = Pole(2, 2);
  const auto notatki = W(slowa, p);
  ASSERT_EQ(notatki.size(), 3u);
  for (const TSlowo& s : notatki) {
    const int d = s.tekst.toInt();
    ASSERT_TRUE(d == 3 || d == 5 || d == 7) << s.tekst.toStdString();
    EXPECT_TRUE(test::Dziewiata(p, d).contains(s.ramka.center())) << d;
  }
  // Font heights follow 12.75 (17 units), 28 and F / 5 = 11.3 points.
  const double clue = W(slowa, Pole(5, 0))[0].ramka.height();
  EXPECT_NEAR(osiem[0].ramka.height() / clue, 28.0 / 12.75, 0.3);
  EXPECT_NEAR(notatki[0].ramka.height() / clue, 680.3 / 12 / 5 / 12.75, 0.1);
  EXPECT_NEAR(clue, 12.75 * WYSOKOSC_WIERSZA, 12.75 * 0.1);
}

TEST_F(DrukPdf, EmptySheetHasNoDigitsOrMarks) {
  TDrukujPlansze d({});
  d.PrzygotujSumora(test::PlanszaDwanascie(), {1, 0, 2, false}, true, true);
  const auto slowa = SlowaPdf(d, folder_.path());
  for (int x = 1; x < 12; ++x)
    for (int y = 1; y < 12; ++y) EXPECT_TRUE(W(slowa, Pole(x, y)).empty()) << x << "," << y;
  EXPECT_EQ(W(slowa, Pole(6, 0)).size(), 1u);
}

// A framed field of the summary strip under the board, in points.
QRectF PoleStopki(double lewo) {
  const double m = 10 * JEDNOSTEK_NA_MM, pt = 72.0 / 96;
  return QRectF((m + lewo) * pt, (m + 41.6 + 737.0 + 22.7) * pt, 113.4 * pt, 34.0 * pt);
}

// A shipped own board printed during its game, after the saved-games dialog refilled its
// rows with a maker's save: the header is the board's own level and number, and the
// level fits its frame.
TEST_F(DrukPdf, OwnBoardHeaderShowsItsLevelAndNumber) {
  TMagazyn m(SUMORA_DANE, folder_.path().toStdString());
  ASSERT_EQ(m.OtworzPlikPlansz(RODZAJ_WLASNY), plik_otwarty);
  m.plansze_poziomu = Dzieci(m.dok_plansz.Korzen());
  ASSERT_GT(m.plansze_poziomu.size(), 3u);
  const pugi::xml_node dane = m.plansze_poziomu[3];
  ASSERT_EQ(CzytajTekst(dane, "OPIS"), "Prostokąt z otworami 10 x 10, łatwa");
  TPlansza plansza;
  ASSERT_TRUE(m.WczytajPlansze(3, plansza).ok());
  TZapisNaLiscie wlasna;
  wlasna.nr_planszy = *CzytajLiczbe(dane, "NR_PLANSZY");
  wlasna.trudnosc = *CzytajLiczbe(dane, "TRUDNOSC");
  wlasna.opis = CzytajTekst(dane, "OPIS");
  TStanGry st;
  st.gra_wlasna = true;
  m.lista_zapisow_okna.assign(5, TZapisNaLiscie{});
  m.lista_zapisow_okna[3].nr_planszy = 117;  // a maker's save the dialog listed
  m.lista_zapisow_okna[3].trudnosc = 2;
  m.lista_zapisow_okna[3].opis = "inna";

  TDrukujPlansze d({});
  d.PrzygotujSumora(plansza, NaglowekWydruku(st, m, wlasna), true, true);
  const auto slowa = SlowaPdf(d, folder_.path());
  const auto poziom = W(slowa, PoleStopki(18.9));
  ASSERT_EQ(poziom.size(), 1u);
  EXPECT_EQ(poziom[0].tekst, QString::fromUtf8("ŁATWY"));
  EXPECT_TRUE(PoleStopki(18.9).contains(poziom[0].ramka));
  const auto nr = W(slowa, PoleStopki(585.8));
  ASSERT_EQ(nr.size(), 1u);
  EXPECT_EQ(nr[0].tekst, QString::number(wlasna.nr_planszy));
  for (const TSlowo& s : slowa) {
    EXPECT_FALSE(s.tekst.contains(QString::fromUtf8("otworami"))) << "the description is not printed";
    EXPECT_NE(s.tekst, "117");
  }
  QStringList wszystkie;
  for (const auto& s : slowa) wszystkie << s.tekst;
  EXPECT_TRUE(wszystkie.join(' ').contains(QString::fromUtf8("SUMORA WŁASNA")));
}


// A board's cells on the page, in units from the page's top-left corner: F wide, centred
// across the 680.3 units of the board area under the vendor line.
struct TUlozenie {
  int kolumny, wiersze;
  double F;
  QRectF Komorka(int x, int y) const {
    const double m = 10 * JEDNOSTEK_NA_MM;
    const double lewo = m + 18.9 + (680.3 - kolumny * F) / 2, gora = m + 41.6 + 26.2;
    return QRectF(lewo + F * x, gora + F * y, F, F);
  }
  QRectF Plansza() const { return Komorka(0, 0).united(Komorka(kolumny - 1, wiersze - 1)); }
};

constexpr double PT = 72.0 / JEDNOSTEK_NA_CAL;  // points per unit
QRectF WPunktach(const QRectF& r) { return QRectF(r.topLeft() * PT, r.size() * PT); }

// The page painted at 200 dpi with white pictures, so that the dark pixels are the
// frames and the texts only.
constexpr int DPI = 200;
constexpr double PX = DPI / JEDNOSTEK_NA_CAL;  // pixels per unit
QImage ObrazStrony(const TRaport& raport) {
  QImage o(qRound(210 / 25.4 * DPI), qRound(297 / 25.4 * DPI), QImage::Format_RGB32);
  o.setDotsPerMeterX(qRound(DPI / 0.0254));
  o.setDotsPerMeterY(qRound(DPI / 0.0254));
  o.fill(Qt::white);
  QPainter p(&o);
  RysujStrone(p, raport, [](const QString&) {
    QImage bialy(4, 4, QImage::Format_RGB32);
    bialy.fill(Qt::white);
    return bialy;
  });
  return o;
}

// The dark pixels inside a cell, 3 pixels in from its edges (its frame), as points in
// units from the cell's top-left corner.
std::vector<QPointF> Tusz(const QImage& o, const QRectF& pole) {
  std::vector<QPointF> w;
  const QRect r = QRectF(pole.topLeft() * PX, pole.size() * PX).toAlignedRect().adjusted(3, 3, -3, -3);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(o.pixel(x, y)) < 128) w.push_back(QPointF(x + 0.5, y + 0.5) / PX - pole.topLeft());
  return w;
}

// The room from a clue's ink to the borders of its triangle, in units: the down sum's
// triangle under the diagonal, the across sum's over it.
struct TTrojkat {
  double odstep = 1e9;  // the least room of any dark pixel
  QRectF tusz;          // the dark pixels' extent
  int ile = 0;
};
TTrojkat Trojkat(const std::vector<QPointF>& tusz, double F, bool dolny) {
  TTrojkat t;
  for (const QPointF& p : tusz) {
    if ((p.y() > p.x()) != dolny) continue;
    const double do_przekatnej = std::abs(p.y() - p.x()) / std::sqrt(2.0);
    const double do_brzegow = dolny ? std::min(p.x(), F - p.y()) : std::min(F - p.x(), p.y());
    t.odstep = std::min({t.odstep, do_przekatnej, do_brzegow});
    t.tusz = t.tusz.isNull() ? QRectF(p, QSizeF(1 / PX, 1 / PX)) : t.tusz.united(QRectF(p, QSizeF(1 / PX, 1 / PX)));
    ++t.ile;
  }
  return t;
}

// Wide, tall and small boards, printed filled with and without the pencil marks: the
// board centred across, a tall one stretched down to the summary strip, the clue
// numbers at 0.3 F inside their triangles, every mark in its keypad ninth or none.
TEST_F(DrukPdf, BoardShapesCluesAndMarksOnThePage) {
  const double wolne = 297 * JEDNOSTEK_NA_MM - 2 * 10 * JEDNOSTEK_NA_MM - 49.1 - (41.6 + 737.0 + 60.5);
  const TUlozenie przypadki[] = {
      {14, 8, 680.3 / 14},             // wide: fills the width
      {8, 14, (680.3 + wolne) / 14},   // tall: down to the footer
      {4, 3, 680.3 / 4},               // small: big cells
  };
  const double stopka = (297 - 10) * JEDNOSTEK_NA_MM - 49.1;  // the footer's top
  for (const TUlozenie& u : przypadki) {
    SCOPED_TRACE(std::to_string(u.kolumny) + " x " + std::to_string(u.wiersze));
    TPlansza plansza = test::PlanszaProstokatna(u.kolumny, u.wiersze);
    const int kx = u.kolumny - 1, ky = u.wiersze - 1;
    plansza.stale[kx][ky] = 1;
    plansza.wartosci[kx][ky] = KodSumy(45, 38);  // both sums in one cell
    plansza.notatki[1][1] = "987654321";
    plansza.notatki[2][1] = "82";
    plansza.wartosci[1][2] = 4;
    const std::map<std::pair<int, int>, QString> notatki = {{{1, 1}, "123456789"}, {{2, 1}, "28"}};
    for (const bool z_notatkami : {true, false}) {
      SCOPED_TRACE(z_notatkami ? "with marks" : "without marks");
      TDrukujPlansze d({});
      d.PrzygotujSumora(plansza, {1, 0, 5, false}, false, z_notatkami);
      const auto slowa = SlowaPdf(d, folder_.path());
      const QImage obraz = ObrazStrony(d.Raport());
      const double S = std::floor(0.3 * u.F);

      // Clue numbers: the right text in the right triangle, at the size asked for, with
      // a tenth of the cell between the ink and the triangle's borders.
      auto suma = [&](int x, int y, bool dolny, int wartosc) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + (dolny ? " down" : " across"));
        const QRectF pole = u.Komorka(x, y);
        std::vector<TSlowo> w;
        for (const TSlowo& s : W(slowa, WPunktach(pole))) {
          const QPointF c = s.ramka.center() / PT - pole.topLeft();
          if ((c.y() > c.x()) == dolny) w.push_back(s);
        }
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].tekst, QString::number(wartosc));
        EXPECT_NEAR(w[0].ramka.height(), S * PT * WYSOKOSC_WIERSZA, S * PT * 0.1);
        const TTrojkat t = Trojkat(Tusz(obraz, pole), u.F, dolny);
        ASSERT_GT(t.ile, 0);
        EXPECT_GE(t.odstep, u.F / 10 - 1 / PX);
        EXPECT_NEAR(t.tusz.height(), 0.716 * S, 0.06 * S + 1 / PX);
      };
      for (int x = 1; x < u.kolumny; ++x) {
        suma(x, 0, true, 10 + x);
        EXPECT_EQ(Trojkat(Tusz(obraz, u.Komorka(x, 0)), u.F, false).ile, 0) << "no across sum at " << x;
      }
      for (int y = 1; y < u.wiersze; ++y) {
        suma(0, y, false, 30 + y);
        EXPECT_EQ(Trojkat(Tusz(obraz, u.Komorka(0, y)), u.F, true).ile, 0) << "no down sum at " << y;
      }
      suma(kx, ky, true, 38);
      suma(kx, ky, false, 45);

      // Pencil marks: each in its keypad ninth, in words and in ink, or none at all.
      for (const auto& [xy, znaki] : notatki) {
        SCOPED_TRACE(znaki.toStdString());
        const QRectF pole = u.Komorka(xy.first, xy.second);
        const auto w = W(slowa, WPunktach(pole));
        EXPECT_EQ(w.size(), z_notatkami ? size_t(znaki.size()) : 0u);
        for (const TSlowo& s : w) {
          const int cyfra = s.tekst.toInt();
          EXPECT_TRUE(znaki.contains(s.tekst)) << cyfra;
          EXPECT_TRUE(WPunktach(test::Dziewiata(pole, cyfra)).contains(s.ramka.center())) << cyfra;
        }
        int w_dziewiatej[10] = {};
        for (const QPointF& p : Tusz(obraz, pole))
          ++w_dziewiatej[1 + std::min(2, int(3 * p.x() / u.F)) + 3 * std::min(2, int(3 * p.y() / u.F))];
        for (int cyfra = 1; cyfra <= 9; ++cyfra) {
          if (z_notatkami && znaki.contains(QString::number(cyfra))) {
            EXPECT_GT(w_dziewiatej[cyfra], 5) << cyfra;
          } else {
            EXPECT_EQ(w_dziewiatej[cyfra], 0) << cyfra;
          }
        }
      }
      EXPECT_EQ(W(slowa, WPunktach(u.Komorka(1, 2))).size(), 1u) << "the digit stays";

      // The board's ink: centred across the area, as wide and as tall as its cells.
      const QRectF plansza_px(u.Plansza().topLeft() * PX, u.Plansza().size() * PX);
      const int y_wiersza = qRound(u.Komorka(0, 1).center().y() * PX);
      int lewa = -1, prawa = -1;
      for (int x = 0; x < obraz.width(); ++x)
        if (qGray(obraz.pixel(x, y_wiersza)) < 128) {
          if (lewa < 0) lewa = x;
          prawa = x;
        }
      const double obszar_lewo = (10 * JEDNOSTEK_NA_MM + 18.9) * PX, obszar_prawo = obszar_lewo + 680.3 * PX;
      EXPECT_NEAR(lewa - obszar_lewo, obszar_prawo - (prawa + 1), 3);
      EXPECT_NEAR(lewa, plansza_px.left(), 2);
      EXPECT_NEAR(prawa + 1, plansza_px.right(), 2);

      // Under the board the vendor line, then the summary strip, above the footer.
      const TSlowo* sprzedawca = nullptr;
      const TSlowo* podpis = nullptr;
      for (const TSlowo& s : slowa) {
        if (s.tekst == QString::fromUtf8("Więcej")) sprzedawca = &s;
        if (s.tekst == "poziom") podpis = &s;
      }
      ASSERT_TRUE(sprzedawca && podpis);
      const int x_kolumny = qRound(u.Komorka(0, 0).center().x() * PX);
      int dol = -1;
      for (int y = qRound(plansza_px.top()); y < sprzedawca->ramka.top() / PT * PX; ++y)
        if (qGray(obraz.pixel(x_kolumny, y)) < 128) dol = y;
      EXPECT_NEAR(dol + 1, plansza_px.bottom(), 2);
      EXPECT_GE(podpis->ramka.top(), sprzedawca->ramka.bottom());
      for (const TSlowo& s : slowa) EXPECT_LE(s.ramka.bottom(), stopka * PT) << s.tekst.toStdString();
      const QString tytul = QString::fromUtf8("Sprytne");
      EXPECT_TRUE(std::any_of(slowa.begin(), slowa.end(), [&](const TSlowo& s) {
        return s.tekst == tytul && s.ramka.bottom() < plansza_px.top() / PX * PT;
      }));
      if (u.wiersze > u.kolumny) {  // down where the summary strip used to be
        EXPECT_GT(u.Plansza().bottom(), 10 * JEDNOSTEK_NA_MM + 41.6 + 737.0 + 60.5);
      }
    }
  }
}

}  // namespace
}  // namespace sumora
