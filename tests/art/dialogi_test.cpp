// Texts of the dialog pictures where the dialogs show them, whole and readable.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "kontrast.h"
#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {
namespace {

const TKolekcjaObrazow& Rysunki() {
  static const TKolekcjaObrazow k = [] {
    TKolekcjaObrazow w;
    EXPECT_EQ(w.Wczytaj(QString(SUMORA_DANE) + "/rysunki.dxg"), TWynikKolekcji::ok);
    return w;
  }();
  return k;
}

QImage Obraz(const QString& nazwa) {
  const int i = Rysunki().Indeks(nazwa);
  EXPECT_GE(i, 0) << nazwa.toStdString();
  return i < 0 ? QImage() : Rysunki().Obraz(i).convertToFormat(QImage::Format_ARGB32);
}

// Columns [od, do_) with pixels of the skin's text colour in rows [gora, gora + wys):
// the first and one past the last, or {-1, -1}.
std::pair<int, int> Tusz(const QImage& o, const QColor& kolor, int gora, int wys, int od, int do_) {
  int lewy = -1, prawy = -1;
  for (int x = od; x < do_; ++x)
    for (int y = gora; y < gora + wys; ++y) {
      const QColor c = o.pixelColor(x, y);
      if (std::abs(c.red() - kolor.red()) + std::abs(c.green() - kolor.green()) + std::abs(c.blue() - kolor.blue()) < 90) {
        if (lewy < 0) lewy = x;
        prawy = x + 1;
        break;
      }
    }
  return {lewy, prawy};
}

class RysunkiSkorki : public ::testing::TestWithParam<int> {};

// Every one-line switch label of the options dialog is written at the same size, the
// longest one of the narrow skin switches included.
TEST_P(RysunkiSkorki, NapisyPrzelacznikowOpcjiMajaJedenRozmiar) {
  const int s = GetParam();
  const QImage tlo = Obraz(QString("Image%1").arg(1 + 33 * s));
  ASSERT_EQ(tlo.size(), QSize(555, 464));
  const QFontMetrics fm(Czcionka(14, false));
  const struct { int x, y, h; const char* napis; } napisy[] = {
      {40, 87, 21, "japońska"},      {40, 117, 21, "zielona"},         {40, 147, 21, "kasztanowa"},
      {40, 221, 21, "czas tej gry"}, {40, 251, 21, "czas łączny"},     {40, 281, 21, "aktualna godzina"},
      {40, 375, 21, "kontynuuj zapisaną grę"}, {320, 83, 21, "rozpoczęte"}, {320, 113, 21, "rozwiązane"},
      {320, 143, 21, "poddane"},     {320, 173, 21, "zapisane"},       {320, 305, 23, "pobieraj nowe wersje"},
      {320, 330, 21, "nie pobieraj"}};
  for (const auto& n : napisy) {
    SCOPED_TRACE(n.napis);
    // The round or square mark takes the first 16 pixels of each switch.
    const auto [lewy, prawy] = Tusz(tlo, Paleta(s).tekst, n.y, n.h, n.x + 16, n.x < 320 ? 300 : 545);
    ASSERT_GE(lewy, 0) << "no label";
    EXPECT_LE(lewy, n.x + 20);
    EXPECT_NEAR(prawy - lewy, fm.horizontalAdvance(QString::fromUtf8(n.napis)), 3);
  }
}

// The options background of a program that never updates itself: the same picture with
// the updates group (its heading and both switch labels) left blank.
TEST_P(RysunkiSkorki, OpcjeBezAktualizacjiNieMajaGrupyAktualizacji) {
  const int s = GetParam();
  const QImage pelne = Obraz(QString("Image%1").arg(1 + 33 * s));
  const QImage bez = Obraz(QString("opcje_bez_aktualizacji%1").arg(s));
  ASSERT_EQ(bez.size(), pelne.size());
  const QRect grupa(320, 278, 555 - 10 - 320, 360 - 278);
  int rozne = 0;
  for (int y = 0; y < bez.height(); ++y)
    for (int x = 0; x < bez.width(); ++x) {
      if (grupa.contains(x, y)) rozne += bez.pixel(x, y) != pelne.pixel(x, y);
      else if (bez.pixel(x, y) != pelne.pixel(x, y)) FAIL() << "changed outside the group at " << x << "," << y;
    }
  EXPECT_GT(rozne, 500) << "the group's texts are still there";
  for (const auto& [y, h] : {std::pair{278, 20}, {305, 23}, {330, 21}})
    EXPECT_EQ(Tusz(bez, Paleta(s).tekst, y, h, 320, 545).first, -1) << "text at y " << y;
}

// The saved-games background names each of the five numbers the dialog writes from x 585.
TEST_P(RysunkiSkorki, SzczegolyZapisowMajaPodpisy) {
  const int s = GetParam();
  const QImage tlo = Obraz(QString("otr%1").arg(s) + "1");
  ASSERT_EQ(tlo.size(), QSize(716, 402));
  for (int y : {122, 152, 172, 192, 222}) {
    SCOPED_TRACE(y);
    const auto [lewy, prawy] = Tusz(tlo, Paleta(s).tekst, y, 20, 400, 716);
    ASSERT_GE(lewy, 0) << "no caption";
    EXPECT_GE(prawy, 570) << "the caption ends next to its number";
    EXPECT_LE(prawy, 580) << "the number's place stays clear";
  }
}

// The buttons of the question boxes carry their labels whole and at full size, in the
// normal and the pointer-over half alike: three of them share the width of one box.
TEST_P(RysunkiSkorki, NapisyPrzyciskowPytanMieszczaSieWCalosci) {
  const int s = GetParam();
  const TPaleta& pl = Paleta(s);
  const struct { const char* przedrostek; const char* reszta; int szer; const char* napis; } przyciski[] = {
      {"pyt", "2", 177, "Tak"},       {"pyt", "3", 177, "Anuluj"},    {"pyt", "4", 124, "Zastąp"},
      {"pyt", "5", 124, "Jako nową"}, {"pyt", "6", 124, "Anuluj"},    {"kod", "2", 124, "Kopiuj kod"},
      {"kod", "3", 124, "Wklej kod"}, {"kod", "4", 124, "Anuluj"}};
  for (const auto& b : przyciski) {
    const QString nazwa = b.przedrostek + QString::number(s) + b.reszta;
    SCOPED_TRACE(nazwa.toStdString());
    const QImage o = Obraz(nazwa);
    ASSERT_EQ(o.size(), QSize(2 * b.szer, 31));
    const int szerokosc = QFontMetrics(Czcionka(16)).horizontalAdvance(QString::fromUtf8(b.napis));
    const struct { int od; QColor kolor; } polowki[] = {{0, KolorNapisu(pl, TStan::zwykly)},
                                                       {b.szer, KolorNapisu(pl, TStan::podswietlony)}};
    for (const auto& h : polowki) {
      // Inside the face, clear of its rounded border.
      const auto [lewy, prawy] = Tusz(o, h.kolor, 6, 19, h.od + 4, h.od + b.szer - 4);
      ASSERT_GE(lewy, 0) << "no label at " << h.od;
      EXPECT_GE(lewy, h.od + 8) << "clear of the left edge";
      EXPECT_LE(prawy, h.od + b.szer - 8) << "clear of the right edge";
      EXPECT_NEAR(prawy - lewy, szerokosc, 3) << "written at 16 pixels";
      EXPECT_NEAR((lewy + prawy) / 2.0, h.od + b.szer / 2.0, 3) << "centred";
    }
  }
}

// Every text painted into the windows' pictures, in every skin, stands out from the
// picture under it: 4.5 : 1 against at least 95 % of the pixels its letters cover, the
// picture taken just before the text was written.
TEST(RysunkiOkien, KazdyNapisJestCzytelny) {
  std::vector<TZapisanyNapis> napisy;
  zapis_napisow = &napisy;
  MalujRysunki();
  zapis_napisow = nullptr;
  ASSERT_GT(napisy.size(), 100u);
  for (const TZapisanyNapis& n : napisy) {
    const QImage przed = n.przed.convertToFormat(QImage::Format_ARGB32);
    const QImage po = n.po.convertToFormat(QImage::Format_ARGB32);
    const std::string opis = "\"" + n.tekst.toStdString() + "\" in " + n.kolor.name().toStdString() + " at " +
                             std::to_string(n.miejsce.x()) + "," + std::to_string(n.miejsce.y());
    const QRect tusz = test::Tusz(po, przed, przed.rect());
    if (n.tekst.trimmed().isEmpty()) continue;
    ASSERT_FALSE(tusz.isEmpty()) << opis << " left no mark";
    int przezroczyste = 0;
    for (int y = tusz.top(); y <= tusz.bottom(); ++y)
      for (int x = tusz.left(); x <= tusz.right(); ++x) przezroczyste += qAlpha(przed.pixel(x, y)) < 255;
    EXPECT_EQ(przezroczyste, 0) << opis << " lies on a see-through part of its picture";
    EXPECT_GE(test::UdzialCzytelnych(przed, tusz, n.kolor.rgb()), test::UDZIAL_CZYTELNYCH)
        << opis << " on " << QColor(przed.pixel(tusz.center())).name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, RysunkiSkorki, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace sumora::art
