// The printout as a PDF file, read back with poppler's pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "drukuj_plansze.h"
#include "plansza_wydruku.h"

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
  d.PrzygotujSumora(test::PlanszaDwanascie(), {9, 1, 314, false, {}}, false);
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
  d.PrzygotujSumora(test::PlanszaDwanascie(), {1, 0, 2, false, {}}, true);
  const auto slowa = SlowaPdf(d, folder_.path());
  for (int x = 1; x < 12; ++x)
    for (int y = 1; y < 12; ++y) EXPECT_TRUE(W(slowa, Pole(x, y)).empty()) << x << "," << y;
  EXPECT_EQ(W(slowa, Pole(6, 0)).size(), 1u);
}

}  // namespace
}  // namespace sumora
