#include <gtest/gtest.h>

#include <algorithm>

#include "nastepny_krok.h"
#include "plansze_testowe.h"

namespace sumora {
namespace {

using test::Narysuj;
using TWynik = plansze::TNastepnyKrok::TWynik;

// Across 3 and 4, down 4 and 3: one solution, 1 2 / 3 1.
const std::vector<std::string> MALA = {
    "# 4\\ 3\\",
    "\\3 . .",
    "\\4 . .",
};

bool Jest(const std::vector<TPunkt>& v, TPunkt p) { return std::find(v.begin(), v.end(), p) != v.end(); }

TEST(NastepnyKrok, TheFirstStepIsTheCellTwoUniqueSetsMeetInWithItsReason) {
  const TKrokGracza k = NastepnyKrokGracza(Narysuj(MALA));
  ASSERT_EQ(k.wynik, TWynik::krok);
  EXPECT_EQ(k.cel, (TPunkt{1, 1}));
  EXPECT_EQ(k.cyfra, 1);
  EXPECT_EQ(k.najtrudniejszy, 1);
  EXPECT_EQ(k.zdanie, "Suma 3 w dwóch polach to zawsze 1 + 2.");
  // Both runs through the target and their clue cells; the target itself is not among them.
  for (TPunkt p : {TPunkt{2, 1}, TPunkt{0, 1}, TPunkt{1, 2}, TPunkt{1, 0}}) EXPECT_TRUE(Jest(k.powod, p)) << p.x << "," << p.y;
  EXPECT_FALSE(Jest(k.powod, k.cel));
  EXPECT_FALSE(Jest(k.powod, (TPunkt{2, 2})));  // a cell no deduction of the chain read
}

TEST(NastepnyKrok, ReadsPlacedDigitsAndIgnoresPencilMarks) {
  TPlansza p = Narysuj(MALA);
  p.notatki[1][1] = "9";
  p.notatki[2][2] = "5";
  EXPECT_EQ(NastepnyKrokGracza(p).cel, (TPunkt{1, 1}));
  p.wartosci[1][1] = 1;
  const TKrokGracza k = NastepnyKrokGracza(p);
  ASSERT_EQ(k.wynik, TWynik::krok);
  EXPECT_NE(k.cel, (TPunkt{1, 1}));
  const int rozwiazanie[3][3] = {{0, 0, 0}, {0, 1, 3}, {0, 2, 1}};  // [x][y]
  EXPECT_EQ(k.cyfra, rozwiazanie[k.cel.x][k.cel.y]);
}

TEST(NastepnyKrok, BrokenRulesAndAFullBoardAreToldApart) {
  struct {
    std::vector<int> cyfry;  // (1,1) (2,1) (1,2) (2,2), 0 empty
    TWynik wynik;
  } const przypadki[] = {
      {{1, 1, 0, 0}, TWynik::sprzecznosc},  // a digit twice in a run
      {{1, 2, 3, 1}, TWynik::rozwiazana},
      {{2, 1, 2, 2}, TWynik::sprzecznosc},  // full, wrong sums
      {{0, 0, 2, 2}, TWynik::sprzecznosc},
  };
  for (const auto& c : przypadki) {
    TPlansza p = Narysuj(MALA);
    p.wartosci[1][1] = c.cyfry[0];
    p.wartosci[2][1] = c.cyfry[1];
    p.wartosci[1][2] = c.cyfry[2];
    p.wartosci[2][2] = c.cyfry[3];
    EXPECT_EQ(NastepnyKrokGracza(p).wynik, c.wynik) << c.cyfry[0] << c.cyfry[1] << c.cyfry[2] << c.cyfry[3];
  }
}

TEST(NastepnyKrok, ABoardWithManySolutionsLeavesNoStep) {
  const TKrokGracza k = NastepnyKrokGracza(Narysuj({"# 10\\ 10\\", "\\10 . .", "\\10 . ."}));
  EXPECT_EQ(k.wynik, TWynik::utknal);
  EXPECT_TRUE(k.powod.empty());
}

TEST(NastepnyKrok, EveryRungHasANameAndASentence) {
  plansze::TSiec s;
  for (int st = 1; st <= plansze::STOPNIE; ++st) {
    EXPECT_STRNE(NazwaStopnia(st), "");
    plansze::TNastepnyKrok k;
    k.najtrudniejszy = st;
    EXPECT_FALSE(ZdanieKroku(s, k).empty());
  }
  EXPECT_STREQ(NazwaStopnia(0), "");
}

}  // namespace
}  // namespace sumora
