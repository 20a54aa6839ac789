// The board-choice panel as painted: the best time as a duration and the hint count.
#include <QImage>

#include "aplikacja.h"
#include "przebieg_gry.h"
#include "rysuj_klatke.h"
#include "srodowisko_gry.h"
#include "uklad_ekranow.h"

namespace sumora::test {
namespace {

class PanelWyboru : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    Gracze({"Ala"});
  }
  // The pixels of the value written at panel row `wiersz` that differ from the screen's
  // background: the shape of its text.
  static std::vector<QPoint> Ksztalt(const QImage& klatka, const QImage& tlo, int wiersz) {
    std::vector<QPoint> k;
    const int y0 = uklad::Y_NAPISOW[wiersz];
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 110; ++x) {
        const QRgb a = klatka.pixel(uklad::X_NAPISOW + x, y0 + y), b = tlo.pixel(uklad::X_NAPISOW + x, y0 + y);
        if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 120)
          k.push_back({x, y});
      }
    return k;
  }
};

TEST_F(PanelWyboru, BestTimeReadsAsADurationAndHintsAreShown) {
  TSesja& s = Sesja();
  for (int skorka = 0; skorka < 3; ++skorka) {
    s.Gracz().skorka = skorka;
    ASSERT_TRUE(ZaladujSkorkeGracza(s));
    TWierszListy& w = s.Wiersz(0);
    w.czas = 65;
    w.najlepszy_czas = 65;
    w.il_podpowiedzi = 0;
    QImage klatka(1024, 768, QImage::Format_RGB32);
    RysujKlatke(klatka, s, false);
    const QImage tlo = s.grafika.il_wybor_gry.Obraz(0);
    // The best time is written as the total time is: "1:05".
    const auto czas = Ksztalt(klatka, tlo, 7), najlepszy = Ksztalt(klatka, tlo, 8);
    ASSERT_GT(czas.size(), 20u);
    EXPECT_EQ(najlepszy, czas) << skorka;
    // The hint count stands on its own row: 0 as the tries' 0 would be, then 12.
    const auto zero = Ksztalt(klatka, tlo, 9);
    EXPECT_GT(zero.size(), 5u);
    w.il_podpowiedzi = 12;
    RysujKlatke(klatka, s, false);
    EXPECT_GT(Ksztalt(klatka, tlo, 9).size(), zero.size() + 5);
  }
}

// The panel writes a time as every other place does: its shape is the shape of the
// expected text written by the same painter in the name's row.
TEST_F(PanelWyboru, TimesReadAsMinutesAndSeconds) {
  TSesja& s = Sesja();
  ASSERT_TRUE(ZaladujSkorkeGracza(s));
  const QImage tlo = s.grafika.il_wybor_gry.Obraz(0);
  const struct {
    int sekundy;
    const char* tekst;
  } czasy[] = {{50, "0:50"}, {179, "2:59"}, {3600, "1:00:00"}};
  for (const auto& c : czasy) {
    SCOPED_TRACE(c.sekundy);
    s.Wiersz(0).czas = c.sekundy;
    s.Wiersz(0).najlepszy_czas = c.sekundy;
    s.Gracz().nazwa = c.tekst;
    QImage klatka(1024, 768, QImage::Format_RGB32);
    RysujKlatke(klatka, s, false);
    const auto wzor = Ksztalt(klatka, tlo, 0);
    ASSERT_GT(wzor.size(), 10u);
    EXPECT_EQ(Ksztalt(klatka, tlo, 7), wzor);
    EXPECT_EQ(Ksztalt(klatka, tlo, 8), wzor);
  }
}

}  // namespace
}  // namespace sumora::test
