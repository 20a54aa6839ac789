// The printout as a PDF file, read back with poppler's pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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

TEST_F(DrukPdf, FilledSheetShowsHeaderCluesDigitsAndTheHighestMark) {
  TDrukujPlansze d({});
  d.PrzygotujSumora(test::PlanszaDwanascie(), {9, 1, 314, false}, false);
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
  // Marks 3, 5, 7: a single 7 in the lower-left third.
  const auto siedem = W(slowa, Pole(2, 2));
  ASSERT_EQ(siedem.size(), 1u);
  EXPECT_EQ(siedem[0].tekst, "7");
  const QRectF p = Pole(2, 2);
  EXPECT_LT(siedem[0].ramka.center().x(), p.left() + p.width() / 3);
  EXPECT_GT(siedem[0].ramka.center().y(), p.bottom() - p.height() / 3);
  // Font heights follow 11, 28 and 14 points.
  const double clue = W(slowa, Pole(5, 0))[0].ramka.height();
  EXPECT_NEAR(osiem[0].ramka.height() / clue, 28.0 / 11, 0.3);
  EXPECT_NEAR(siedem[0].ramka.height() / clue, 14.0 / 11, 0.2);
  EXPECT_NEAR(clue, 11 * 1.15, 11 * 0.25);
}

TEST_F(DrukPdf, EmptySheetHasNoDigitsOrMarks) {
  TDrukujPlansze d({});
  d.PrzygotujSumora(test::PlanszaDwanascie(), {1, 0, 2, false}, true);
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
  d.PrzygotujSumora(plansza, NaglowekWydruku(st, m, wlasna), true);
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

}  // namespace
}  // namespace sumora
