// The print-options dialog: its choice, keys and buttons.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "drukuj_opcje.h"
#include "plansza_wydruku.h"

namespace sumora {
namespace {

struct TWydruk {
  int ile = 0;
  bool cyfry = false;  // the digit 8 of cell (3, 4) is on the page
};

TWydruk Uruchom(int rodzaj, const std::function<void(TFrmDrukujOpcje&)>& akcja, int* wynik = nullptr) {
  static TFRys rysunki;
  const TPlansza plansza = test::PlanszaDwanascie();
  TFrmDrukujOpcje okno(rysunki, 0, rodzaj, plansza, {1, 0, 1, false});
  TWydruk w;
  okno.drukowanie = [&w](TDrukujPlansze& d) {
    ++w.ile;
    for (const auto& [o, miejsce] : UlozStrone(d.Raport())) w.cyfry |= o->tekst == "8" && o->rozmiar == 28;
  };
  okno.show();
  akcja(okno);
  if (wynik) *wynik = okno.result();
  EXPECT_FALSE(okno.isVisible());
  return w;
}

TEST(TFrmDrukujOpcje, StartsWithTheEmptyBoardAt416x178) {
  static TFRys rysunki;
  const TPlansza plansza;
  TFrmDrukujOpcje okno(rysunki, 1, 1, plansza, {});
  EXPECT_EQ(okno.size(), QSize(416, 178));
  EXPECT_TRUE(okno.rbPusta()->isChecked());
  EXPECT_FALSE(okno.rbWypelniona()->isChecked());
  EXPECT_EQ(okno.rbPusta()->geometry(), QRect(111, 43, 194, 23));
  EXPECT_EQ(okno.pnlDrukuj()->geometry(), QRect(21, 130, 177, 31));
  EXPECT_EQ(okno.btnWyjdz()->geometry(), QRect(219, 130, 177, 31));
}

TEST(TFrmDrukujOpcje, PrintsTheChosenKindOnceAndCloses) {
  int wynik = -1;
  auto w = Uruchom(1, [](TFrmDrukujOpcje& o) { QTest::mouseClick(o.pnlDrukuj(), Qt::LeftButton); }, &wynik);
  EXPECT_EQ(w.ile, 1);
  EXPECT_FALSE(w.cyfry);
  EXPECT_EQ(wynik, QDialog::Accepted);
  w = Uruchom(1, [](TFrmDrukujOpcje& o) {
    o.rbWypelniona()->setChecked(true);
    QTest::keyClick(&o, Qt::Key_Return);
  });
  EXPECT_EQ(w.ile, 1);
  EXPECT_TRUE(w.cyfry);
}

TEST(TFrmDrukujOpcje, CloseKeysAndButtonPrintNothing) {
  const std::function<void(TFrmDrukujOpcje&)> akcje[] = {
      [](TFrmDrukujOpcje& o) { QTest::keyClick(&o, Qt::Key_Escape); },
      [](TFrmDrukujOpcje& o) { QTest::keyClick(&o, 'a'); },
      [](TFrmDrukujOpcje& o) { QTest::keyClick(&o, 'A', Qt::ShiftModifier); },
      [](TFrmDrukujOpcje& o) { QTest::mouseClick(o.btnWyjdz(), Qt::LeftButton); }};
  for (const auto& a : akcje) {
    int wynik = -1;
    EXPECT_EQ(Uruchom(1, a, &wynik).ile, 0);
    EXPECT_EQ(wynik, QDialog::Rejected);
  }
}

TEST(TFrmDrukujOpcje, WithoutThePrintButtonEnterDoesNothing) {
  static TFRys rysunki;
  const TPlansza plansza;
  TFrmDrukujOpcje okno(rysunki, 0, 0, plansza, {});
  int ile = 0;
  okno.drukowanie = [&ile](TDrukujPlansze&) { ++ile; };
  okno.show();
  EXPECT_FALSE(okno.pnlDrukuj()->isVisible());
  QTest::keyClick(&okno, Qt::Key_Return);
  EXPECT_EQ(ile, 0);
  EXPECT_TRUE(okno.isVisible());
}

}  // namespace
}  // namespace sumora
