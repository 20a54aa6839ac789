#include "zasady.h"

#include <gtest/gtest.h>

#include "plansze_testowe.h"

namespace sumora {
namespace {

// A 2 x 2 board with one solution: 1 2 / 3 1.
struct GraTestowa : ::testing::Test {
  TPlansza plansza = test::Narysuj({"#  4\\ 3\\", "\\3 . .", "\\4 . ."});
  TStanGry stan;
  TStanRozwiazania rozwiazanie;
  bool podpowiedzi = false, konflikty = false;
  TGra g{plansza, stan, rozwiazanie, podpowiedzi, konflikty};

  int Wpisz(int x, int y, int d) {
    stan.kursor_x = x;
    stan.kursor_y = y;
    return WpiszCyfre(g, d);
  }
};

TEST_F(GraTestowa, DigitsAreRecordedAndUndoneAndRedone) {
  Wpisz(1, 1, 4);
  Wpisz(1, 1, 1);
  Wpisz(2, 2, 7);
  EXPECT_EQ(stan.historia_ruchow, (std::vector<std::string>{"1(1,1)0/4", "1(1,1)4/1", "1(2,2)0/7"}));
  EXPECT_TRUE(stan.mozna_cofnac);
  EXPECT_FALSE(stan.mozna_powtorzyc);

  Cofnij(g);
  EXPECT_EQ(plansza.wartosci[2][2], 0);
  Cofnij(g);
  EXPECT_EQ(plansza.wartosci[1][1], 4);
  EXPECT_EQ((TPunkt{stan.kursor_x, stan.kursor_y}), (TPunkt{1, 1}));
  EXPECT_TRUE(stan.mozna_cofnac);
  EXPECT_TRUE(stan.mozna_powtorzyc);
  Cofnij(g);
  EXPECT_EQ(plansza.wartosci[1][1], 0);
  EXPECT_FALSE(stan.mozna_cofnac);
  EXPECT_FALSE(stan.menu_aktywne[3]);
  Cofnij(g);  // past the start: nothing changes
  EXPECT_EQ(stan.poz_historii, 0);

  Powtorz(g);
  Powtorz(g);
  EXPECT_EQ(plansza.wartosci[1][1], 1);
  EXPECT_TRUE(stan.mozna_powtorzyc);
  Powtorz(g);
  EXPECT_EQ(plansza.wartosci[2][2], 7);
  EXPECT_FALSE(stan.mozna_powtorzyc);
  EXPECT_TRUE(stan.mozna_cofnac);
  Powtorz(g);  // past the end
  EXPECT_EQ(stan.poz_historii, 3);
}

TEST_F(GraTestowa, SameDigitRecordsNothingButDropsTheRedoTail) {
  Wpisz(1, 1, 1);
  Wpisz(2, 1, 2);
  Cofnij(g);
  ASSERT_TRUE(stan.mozna_powtorzyc);
  Wpisz(1, 1, 1);
  EXPECT_EQ(stan.historia_ruchow, (std::vector<std::string>{"1(1,1)0/1"}));
  EXPECT_FALSE(stan.mozna_powtorzyc);
  Powtorz(g);
  EXPECT_EQ(plansza.wartosci[2][1], 0);
}

TEST_F(GraTestowa, HistoryKeepsTheNewestThousandEntries) {
  for (int i = 0; i < MAKS_HISTORII + 5; ++i) Wpisz(1, 1, i % 9 + 1);
  ASSERT_EQ(stan.historia_ruchow.size(), 1000u);
  EXPECT_EQ(stan.poz_historii, 1000);
  EXPECT_EQ(stan.historia_ruchow.front(), "1(1,1)5/6");  // entries 0..4 forgotten
  int kroki = 0;
  while (stan.mozna_cofnac) {
    Cofnij(g);
    ++kroki;
  }
  EXPECT_EQ(kroki, 1000);
  EXPECT_EQ(plansza.wartosci[1][1], 5);
}

TEST_F(GraTestowa, PencilMarksToggleAndUndoToTheExactString) {
  stan.kursor_x = stan.kursor_y = 1;
  for (int d : {5, 2, 8, 2}) PrzelaczNotatke(g, d);
  EXPECT_EQ(plansza.notatki[1][1], "58");
  EXPECT_EQ(stan.historia_ruchow.back(), "2(1,1)528/58");
  Cofnij(g);
  EXPECT_EQ(plansza.notatki[1][1], "528");
  WyczyscNotatki(g);
  EXPECT_EQ(plansza.notatki[1][1], "");
  Cofnij(g);
  EXPECT_EQ(plansza.notatki[1][1], "528");

  Wpisz(1, 1, 3);  // a filled cell takes no marks
  PrzelaczNotatke(g, 4);
  WyczyscNotatki(g);
  EXPECT_EQ(plansza.notatki[1][1], "528");
  Wpisz(1, 1, 0);
  podpowiedzi = true;  // nor while candidates are shown
  PrzelaczNotatke(g, 4);
  EXPECT_EQ(plansza.notatki[1][1], "528");
}

TEST_F(GraTestowa, CompletionAndRefresh) {
  EXPECT_EQ(Wpisz(1, 1, 1), 0);
  EXPECT_EQ(plansza.kandydaci[2][1], 0);  // nothing shown, nothing refreshed
  konflikty = true;
  Wpisz(2, 1, 1);
  EXPECT_EQ(plansza.konflikty[1][1], 1);   // two 1s in the across run
  EXPECT_EQ(plansza.konflikty[2][1], 1);
  Wpisz(1, 2, 3);
  EXPECT_EQ(Wpisz(2, 2, 2), 1);            // full but wrong
  Wpisz(2, 1, 2);
  EXPECT_EQ(Wpisz(2, 2, 1), 2);            // solved
  stan.stan_gry = GRA_ZAKONCZONA;
  EXPECT_EQ(Wpisz(2, 2, 1), 0);            // over: no completion test
  WyczyscKonflikty(plansza);
  Wpisz(2, 1, 1);
  EXPECT_EQ(plansza.konflikty[1][1], 1);
  konflikty = false;
  WyczyscKonflikty(plansza);
  EXPECT_EQ(plansza.konflikty[1][1], 0);
}

TEST_F(GraTestowa, HintsFillTheSolversDigit) {
  Wpisz(1, 1, 1);
  CzyRozwiazywalna(plansza, rozwiazanie);
  ASSERT_FALSE(rozwiazanie.przerwano);
  // Given cell: the solver's digit; on a cell the player filled it changes nothing.
  Podpowiedz(g, 2, 2, nullptr);
  EXPECT_EQ(plansza.wartosci[2][2], 1);
  EXPECT_EQ(stan.historia_ruchow.back(), "1(2,2)0/1");
  Podpowiedz(g, 1, 1, nullptr);
  EXPECT_EQ(stan.historia_ruchow.size(), 2u);

  // Random cell: the drawn entry, or the try below a drawn marker.
  CzyRozwiazywalna(plansza, rozwiazanie);
  const auto slad = TekstyStosu(rozwiazanie.stos_prob);
  ASSERT_EQ(slad, (std::vector<std::string>{"---try---", "3(1,2) 3", "2(2,1)"}));
  int n_widziane = 0;
  Podpowiedz(g, -1, -1, [&](int n) { n_widziane = n; return 0; });
  EXPECT_EQ(n_widziane, 3);
  EXPECT_EQ(plansza.wartosci[1][2], 3);
  EXPECT_EQ((TPunkt{stan.kursor_x, stan.kursor_y}), (TPunkt{1, 2}));
  Podpowiedz(g, -1, -1, [](int) { return 2; });
  EXPECT_EQ(plansza.wartosci[2][1], 2);
  EXPECT_EQ(CzyUkonczona(g), 2);  // the last digit by a hint ends the game as a typed one would

  rozwiazanie.liczba_poczatkowa = 0;  // no open cell when the solve started: nothing
  const auto przed = plansza.wartosci;
  Podpowiedz(g, -1, -1, [](int) { return 1; });
  EXPECT_EQ(plansza.wartosci, przed);
}

TEST_F(GraTestowa, GivingUpShowsTheSolutionOfTheEmptyBoard) {
  Wpisz(1, 1, 2);  // wrong and conflicting entries are replaced
  Wpisz(2, 1, 2);
  stan.menu_aktywne[3] = stan.menu_aktywne[4] = true;
  PokazRozwiazanie(g);
  EXPECT_EQ(plansza.wartosci[1][1], 1);
  EXPECT_EQ(plansza.wartosci[2][1], 2);
  EXPECT_EQ(plansza.wartosci[1][2], 3);
  EXPECT_EQ(plansza.wartosci[2][2], 1);
  EXPECT_EQ(plansza.wartosci[0][1], 300);  // clues untouched
  EXPECT_EQ(stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_FALSE(stan.menu_aktywne[3]);
  EXPECT_FALSE(stan.menu_aktywne[4]);
}

// One form of a duration, in BRAWO! as everywhere: minutes always, hours when there are any.
TEST(Zasady, DurationAndBravoForms) {
  struct { int sekundy; const char* tekst; } przypadki[] = {
      {0, "0:00"},       {5, "0:05"},       {50, "0:50"},         {59, "0:59"},          {60, "1:00"},
      {179, "2:59"},     {3599, "59:59"},   {3600, "1:00:00"},    {3605, "1:00:05"},     {7384, "2:03:04"},
      {36061, "10:01:01"}, {-3, "0:00"},
  };
  for (const auto& c : przypadki) {
    EXPECT_EQ(TekstCzasu(c.sekundy), c.tekst) << c.sekundy;
    EXPECT_EQ(TekstBrawo(c.sekundy), std::string("BRAWO!\r\nPlanszę rozwiązano w czasie ") + c.tekst + ".") << c.sekundy;
  }
}

// The way back to the last correct position counts undo steps through digits and
// pencil marks alike, and stops at the history's start.
TEST_F(GraTestowa, StepsBackToTheLastCorrectPositionGoThroughTheHistory) {
  Siatka<std::int32_t> r{};
  r[1][1] = 1, r[2][1] = 2, r[1][2] = 3, r[2][2] = 1;
  EXPECT_EQ(CofnieciaDoPoprawnej(plansza, stan, r), 0);
  Wpisz(1, 1, 1);
  Wpisz(2, 1, 9);
  stan.kursor_x = 1, stan.kursor_y = 2;
  PrzelaczNotatke(g, 5);
  Wpisz(1, 2, 3);
  EXPECT_EQ(BledneWpisy(plansza, r), (std::vector<TPunkt>{{2, 1}}));
  EXPECT_EQ(CofnieciaDoPoprawnej(plansza, stan, r), 3);
  Wpisz(2, 1, 2);  // corrected by hand: nothing to undo
  EXPECT_EQ(CofnieciaDoPoprawnej(plansza, stan, r), 0);
  Wpisz(2, 2, 4);
  Cofnij(g);       // the wrong digit undone: the position is right again
  EXPECT_EQ(CofnieciaDoPoprawnej(plansza, stan, r), 0);
  Powtorz(g);
  EXPECT_EQ(CofnieciaDoPoprawnej(plansza, stan, r), 1);
  // A wrong digit from before the history's start is out of reach.
  WyczyscHistorie(stan);
  EXPECT_EQ(CofnieciaDoPoprawnej(plansza, stan, r), -1);
}

}  // namespace
}  // namespace sumora
