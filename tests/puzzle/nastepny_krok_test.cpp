/*
 * Checks the hint that picks a player's next move. NastepnyKrokGracza reads the placed digits of a
 * board and returns a result kind (step, solved, contradiction or stuck), the target cell and its
 * digit, the hardest rung of reasoning used, the cells the reason reads, the reason's parts and a
 * sentence built from them. ZdanieKroku is also driven with hand-made reason parts, so each rung's
 * sentence is checked without needing a board that calls for it. The last test plays a random
 * board step by step, placing each hinted digit, until a step needs a trial.
 */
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

// On MALA, cell (1,1) lies in across 3, which is always 1 + 2, and in down 4, which is always 1 +
// 3. The only digit both share is 1, so the first rung settles it.
TEST(NastepnyKrok, TheFirstStepIsTheCellTwoUniqueSetsMeetInWithItsReason) {
  const TKrokGracza k = NastepnyKrokGracza(Narysuj(MALA));
  ASSERT_EQ(k.wynik, TWynik::krok);
  EXPECT_EQ(k.cel, (TPunkt{1, 1}));
  EXPECT_EQ(k.cyfra, 1);
  EXPECT_EQ(k.najtrudniejszy, 1);
  EXPECT_EQ(k.zdanie, "Suma 3 w dwóch polach to zawsze 1\u00A0+\u00A02, a suma 4 w dwóch polach to zawsze 1\u00A0+\u00A03.");
  // The reason it is made from: both runs of the target with their only set.
  ASSERT_EQ(k.uzasadnienie.czesci.size(), 2u);
  EXPECT_EQ(k.uzasadnienie.technika, 1);
  for (const TCzescPowodu& c : k.uzasadnienie.czesci) {
    EXPECT_EQ(c.stopien, 1);
    EXPECT_EQ(c.przebieg.dlugosc, 2);
    ASSERT_EQ(c.zestawy.size(), 1u);
    EXPECT_EQ(c.zestawy[0], c.przebieg.suma == 3 ? Bit(1) | Bit(2) : Bit(1) | Bit(3));
  }
  // Both runs through the target and their clue cells; the target itself is not among them.
  for (TPunkt p : {TPunkt{2, 1}, TPunkt{0, 1}, TPunkt{1, 2}, TPunkt{1, 0}}) EXPECT_TRUE(Jest(k.powod, p)) << p.x << "," << p.y;
  EXPECT_FALSE(Jest(k.powod, k.cel));
  EXPECT_FALSE(Jest(k.powod, (TPunkt{2, 2})));  // a cell no deduction of the chain read
}

TEST(NastepnyKrok, ReadsPlacedDigitsAndIgnoresPencilMarks) {
  TPlansza p = Narysuj(MALA);
  // These notes name digits outside the solution, so the hint would change if notes were read.
  p.notatki[1][1] = "9";
  p.notatki[2][2] = "5";
  EXPECT_EQ(NastepnyKrokGracza(p).cel, (TPunkt{1, 1}));
  // Once (1,1) is placed the hint moves on, and its digit must match the solution below.
  p.wartosci[1][1] = 1;
  const TKrokGracza k = NastepnyKrokGracza(p);
  ASSERT_EQ(k.wynik, TWynik::krok);
  EXPECT_NE(k.cel, (TPunkt{1, 1}));
  // Indexed [x][y], the rows read 1 2 and 3 1, so across 3 and 4 and down 4 and 3 all add up.
  const int rozwiazanie[3][3] = {{0, 0, 0}, {0, 1, 3}, {0, 2, 1}};  // [x][y]
  EXPECT_EQ(k.cyfra, rozwiazanie[k.cel.x][k.cel.y]);
}

// A duplicate or a wrong sum is a contradiction even on a full board; only a full board that keeps
// every rule counts as solved. In the third case, 2 1 / 2 2 puts 2 twice in both runs of sum 4.
TEST(NastepnyKrok, BrokenRulesAndAFullBoardAreToldApart) {
  struct {
    std::vector<int> cyfry;  // (1,1) (2,1) (1,2) (2,2), 0 empty
    TWynik wynik;
    std::string zdanie;
  } const przypadki[] = {
      {{1, 1, 0, 0}, TWynik::sprzecznosc,  // a digit twice in a run
       "Wpisanych cyfr nie da się dokończyć: ciągu o sumie 3 w dwóch polach nie można już wypełnić."},
      {{1, 2, 3, 1}, TWynik::rozwiazana, "Plansza jest już rozwiązana."},
      {{2, 1, 2, 2}, TWynik::sprzecznosc,  // full, wrong sums
       "Wpisanych cyfr nie da się dokończyć: ciągu o sumie 4 w dwóch polach nie można już wypełnić."},
      {{0, 0, 2, 2}, TWynik::sprzecznosc,
       "Wpisanych cyfr nie da się dokończyć: ciągu o sumie 4 w dwóch polach nie można już wypełnić."},
  };
  for (const auto& c : przypadki) {
    TPlansza p = Narysuj(MALA);
    p.wartosci[1][1] = c.cyfry[0];
    p.wartosci[2][1] = c.cyfry[1];
    p.wartosci[1][2] = c.cyfry[2];
    p.wartosci[2][2] = c.cyfry[3];
    const TKrokGracza k = NastepnyKrokGracza(p);
    EXPECT_EQ(k.wynik, c.wynik) << c.cyfry[0] << c.cyfry[1] << c.cyfry[2] << c.cyfry[3];
    EXPECT_EQ(k.zdanie, c.zdanie);
  }
}

// Boards with no solution report the run that breaks instead of placing a digit
// its crossing run cannot hold.
TEST(NastepnyKrok, ABoardWithNoSolutionNamesTheRunThatCannotBeCompleted) {
  // Neither board can be filled. In the first, one cell cannot be 5 and 6 at once; in the second,
  // the rows add up to 6 while the columns add up to 7. The run named in each case is the down run
  // headed in row 0, with kierunek 1.
  struct {
    std::vector<std::string> plansza;
    TPunkt naglowek;
    int kierunek, suma;
  } const przypadki[] = {
      {{"# 6\\", "\\5 ."}, {1, 0}, 1, 6},                           // one cell, across 5 down 6
      {{"# 3\\ 4\\", "\\3 . .", "\\3 . ."}, {2, 0}, 1, 4},         // across 3 and 3, down 3 and 4
  };
  for (const auto& c : przypadki) {
    const TKrokGracza k = NastepnyKrokGracza(Narysuj(c.plansza));
    // If a step was given instead, the message prints its cell and digit.
    ASSERT_EQ(k.wynik, TWynik::sprzecznosc) << c.plansza[0] << " cell " << k.cel.x << "," << k.cel.y << "=" << k.cyfra;
    ASSERT_EQ(k.uzasadnienie.czesci.size(), 1u);
    const TPrzebiegKroku& r = k.uzasadnienie.czesci[0].przebieg;
    EXPECT_EQ(r.naglowek, c.naglowek);
    EXPECT_EQ(r.kierunek, c.kierunek);
    EXPECT_EQ(r.suma, c.suma);
    // The sentence must name the sum of the broken run.
    EXPECT_NE(k.zdanie.find("o sumie " + std::to_string(c.suma) + " w "), std::string::npos) << k.zdanie;
  }
}

TEST(NastepnyKrok, ABoardWithManySolutionsLeavesNoStep) {
  // Every run needs 10 in two cells, so 1 9 / 9 1 and 2 8 / 8 2 both fit, and nothing can be
  // deduced.
  const TKrokGracza k = NastepnyKrokGracza(Narysuj({"# 10\\ 10\\", "\\10 . .", "\\10 . ."}));
  EXPECT_EQ(k.wynik, TWynik::utknal);
  EXPECT_TRUE(k.powod.empty());
}

MaskaCyfr M(std::initializer_list<int> cyfry) {
  MaskaCyfr m = 0;
  for (int d : cyfry) m |= Bit(d);
  return m;
}

// Builds one part of a reason with only the fields set here; the rest keep their defaults.
TCzescPowodu Czesc(int stopien, int wariant, int suma, int dlugosc, std::vector<MaskaCyfr> zestawy, MaskaCyfr cyfry,
                   std::vector<TPunkt> pola, MaskaCyfr usuniete) {
  TCzescPowodu c;
  c.stopien = stopien;
  c.wariant = wariant;
  c.przebieg.suma = suma;
  c.przebieg.dlugosc = dlugosc;
  c.zestawy = std::move(zestawy);
  c.cyfry = cyfry;
  c.pola = std::move(pola);
  c.usuniete = usuniete;
  return c;
}

// Every rung and mechanism: the sentence names the run, the sets that survive and
// the digits removed, and keeps back the digit a needed digit's one place takes.
TEST(NastepnyKrok, EachMechanismOfTheLadderHasItsOwnSentence) {
  // When the needed digit's one place is cel, the sentence speaks of the marked cell and leaves
  // the digit unnamed, as in the fourth case. At inne, as in the fifth case, it names digit 2.
  const TPunkt cel{3, 3}, inne{5, 3};
  struct {
    std::vector<TCzescPowodu> czesci;
    std::string zdanie;
  } const przypadki[] = {
      {{Czesc(1, 0, 10, 3, {M({1, 2, 7}), M({1, 3, 6}), M({1, 4, 5})}, 0, {}, M({8, 9}))},
       "Suma 10 w trzech polach to przy wpisanych cyfrach już tylko 1\u00A0+\u00A02\u00A0+\u00A07 albo 1\u00A0+\u00A03\u00A0+\u00A06 albo 1\u00A0+\u00A04\u00A0+\u00A05."},
      {{Czesc(1, 0, 6, 3, {M({1, 2, 3})}, 0, {}, M({4, 5})), Czesc(1, 0, 17, 2, {M({8, 9})}, 0, {}, M({1}))},
       "Suma 6 w trzech polach to zawsze 1\u00A0+\u00A02\u00A0+\u00A03, a suma 17 w dwóch polach to zawsze 8\u00A0+\u00A09."},
      {{Czesc(2, plansze::przyciecie, 12, 3, {M({1, 2, 9}), M({2, 3, 7})}, 0, {}, M({4, 5}))},
       "W ciągu o sumie 12 w trzech polach do kandydatów pasuje już tylko 1\u00A0+\u00A02\u00A0+\u00A09 albo 2\u00A0+\u00A03\u00A0+\u00A07, więc "
       "odpadają cyfry 4 i 5."},
      {{Czesc(2, plansze::jedno_miejsce, 12, 3, {M({1, 2, 9}), M({2, 3, 7})}, M({2}), {cel}, M({4, 6}))},
       "W ciągu o sumie 12 w trzech polach do kandydatów pasuje już tylko 1\u00A0+\u00A02\u00A0+\u00A09 albo 2\u00A0+\u00A03\u00A0+\u00A07; cyfra, "
       "której potrzebuje każdy z nich, może stanąć już tylko w zaznaczonym polu, więc odpadają cyfry 4 i 6 w tym "
       "polu."},
      {{Czesc(2, plansze::jedno_miejsce, 12, 3, {M({1, 2, 9})}, M({2}), {inne}, M({4}))},
       "W ciągu o sumie 12 w trzech polach do kandydatów pasuje już tylko 1\u00A0+\u00A02\u00A0+\u00A09; cyfra 2, której "
       "potrzebuje ten zestaw, może stanąć już tylko w jednym polu, więc odpada cyfra 4 w tym polu."},
      {{Czesc(3, plansze::wspolne_cyfry, 23, 4, {}, M({6, 8}), {inne, cel}, M({6}))},
       "W ciągu o sumie 23 w czterech polach 2 pola mają razem tylko cyfry 6 i 8, więc z pozostałych pól odpada "
       "cyfra 6."},
      {{Czesc(3, plansze::potrzebne_cyfry, 21, 6, {M({1, 2, 3, 4, 5, 6})}, M({5, 6}), {inne, cel}, M({1, 2, 3}))},
       "W ciągu o sumie 21 w sześciu polach do kandydatów pasuje już tylko 1\u00A0+\u00A02\u00A0+\u00A03\u00A0+\u00A04\u00A0+\u00A05\u00A0+\u00A06; ten zestaw "
       "potrzebuje cyfr 5 i 6, a mogą one stanąć tylko w 2 polach, więc z tych pól odpadają cyfry 1, 2 i 3."},
      {{Czesc(4, 0, 20, 4,
              {M({1, 2, 8, 9}), M({1, 3, 7, 9}), M({1, 4, 6, 9}), M({2, 3, 6, 9}), M({2, 4, 5, 9})}, 0, {},
              M({7}))},
       "W ciągu o sumie 20 w czterech polach pełne wypełnienie zgodne z kandydatami daje już tylko 5 zestawów z "
       "cyframi 1, 2, 3, 4, 5, 6, 7, 8 i 9, więc odpada cyfra 7."},
      {{Czesc(5, 0, 0, 0, {}, M({4}), {inne}, M({4})),
        Czesc(2, plansze::przyciecie, 12, 3, {M({1, 2, 9})}, 0, {}, M({3}))},
       "Cyfra 4 w jednym z zaznaczonych pól prowadzi do sprzeczności, więc tam odpada. W ciągu o sumie 12 w "
       "trzech polach do kandydatów pasuje już tylko 1\u00A0+\u00A02\u00A0+\u00A09, więc odpada cyfra 3."},
  };
  // Only wynik, cel and czesci are set; the parts follow one another in the sentence in their
  // given order, as the trial case shows.
  for (const auto& c : przypadki) {
    TUzasadnienie u;
    u.wynik = TWynik::krok;
    u.cel = cel;
    u.czesci = c.czesci;
    EXPECT_EQ(ZdanieKroku(u), c.zdanie);
  }
  // Each rung from 1 to STOPNIE has a name; 0 has none.
  for (int st = 1; st <= plansze::STOPNIE; ++st) EXPECT_STRNE(NazwaStopnia(st), "");
  EXPECT_STREQ(NazwaStopnia(0), "");
}

// No library board needs a trial; a random board does. The trial's cell is marked
// and the digit it rules out is not the solution's.
TEST(NastepnyKrok, ATrialNamesItsCellAndTheDigitItRulesOut) {
  Siatka<std::int32_t> rozwiazanie{};
  // LosowaPlansza also fills rozwiazanie with the solution for this seed.
  TPlansza p = test::LosowaPlansza(2971, 6, 6, &rozwiazanie);
  // A 6 x 6 grid has 36 cells, so at most 36 steps are taken before the test fails.
  for (int i = 0; i < 36; ++i) {
    const TKrokGracza k = NastepnyKrokGracza(p);
    ASSERT_EQ(k.wynik, TWynik::krok);
    ASSERT_EQ(k.cyfra, rozwiazanie[k.cel.x][k.cel.y]);
    // Steps below the top rung are played, and the next hint is asked for.
    if (k.najtrudniejszy < plansze::STOPNIE) {
      p.wartosci[k.cel.x][k.cel.y] = k.cyfra;
      continue;
    }
    const auto& cz = k.uzasadnienie.czesci;
    // The trial is the reason part with rung 5.
    const auto proba = std::find_if(cz.begin(), cz.end(), [](const TCzescPowodu& c) { return c.stopien == 5; });
    ASSERT_NE(proba, cz.end());
    ASSERT_EQ(proba->pola.size(), 1u);
    const TPunkt t = proba->pola[0];
    // The tried cell is either the target or one of the cells the reason reads.
    EXPECT_TRUE(t == k.cel || Jest(k.powod, t));
    // A trial removes exactly the digits it tried, and the tried digit must differ from the
    // solution's.
    EXPECT_EQ(proba->usuniete, proba->cyfry);
    EXPECT_NE(proba->cyfry, Bit(rozwiazanie[t.x][t.y]));
    // The lowest set bit of cyfry gives the digit the sentence must open with.
    int d = 1;
    while (!(proba->cyfry & Bit(d))) ++d;
    EXPECT_EQ(k.zdanie.rfind("Cyfra " + std::to_string(d) + " w ", 0), 0u) << k.zdanie;
    return;
  }
  FAIL() << "no trial on the way";
}

}  // namespace
}  // namespace sumora
