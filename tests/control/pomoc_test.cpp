// The helpers' answers that need boards of their own: a position only trials can
// move on, and a board with more than one solution.
#include <fstream>

#include "gra_okna.h"
#include "nastepny_krok.h"
#include "plansze_testowe.h"
#include "pomoc_gry.h"
#include "przebieg_gry.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

class Pomoc : public TSrodowiskoGry {
 protected:
  // Family 2 holds `p` alone, as board 1101; its game is opened.
  TSesja& Otworz(const TPlansza& p) {
    std::ofstream(program / "Plansza" / "plansza2.xml", std::ios::trunc) << TekstPlikuPlansz({{1101, 0, p}});
    Gracze({"Ala"});
    TSesja& s = Sesja();
    WybierzRodzine(s, 2);
    EXPECT_TRUE(OtworzNowaGre(s, 0));
    return s;
  }
  int Pomocy() { return Licznik(2, 1101, "IL_PODPOWIEDZI"); }
};

// The count of moves Shift+F9 took back, in the form Polish gives each number.
TEST(IleRuchow, PolishFormsOfTheCount) {
  const struct {
    int n;
    const char* tekst;
  } przypadki[] = {{1, "1 ruch"},     {2, "2 ruchy"},     {4, "4 ruchy"},     {5, "5 ruchów"},  {11, "11 ruchów"},
                   {12, "12 ruchów"}, {14, "14 ruchów"},  {21, "21 ruchów"},  {22, "22 ruchy"}, {24, "24 ruchy"},
                   {25, "25 ruchów"}, {112, "112 ruchów"}, {102, "102 ruchy"}};
  for (const auto& p : przypadki) EXPECT_EQ(IleRuchow(p.n), p.tekst) << p.n;
}

// A random 6 x 6 board with one solution whose walk meets a step only trials make.
TEST_F(Pomoc, WhenOnlyTrialsWouldPlaceADigitItSaysSoAndCountsNothing) {
  TSesja& s = Otworz(LosowaPlansza(2971, 6, 6));
  for (;;) {
    const TKrokGracza k = NastepnyKrokGracza(s.plansza);
    ASSERT_EQ(k.wynik, plansze::TNastepnyKrok::krok);
    if (k.najtrudniejszy == plansze::STOPNIE) break;
    s.plansza.wartosci[k.cel.x][k.cel.y] = k.cyfra;
  }
  NastepnyKrokOkna(s);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, TEKST_TYLKO_PROBY);
  EXPECT_FALSE(s.pomoc.krok_pokazany);
  EXPECT_EQ(Pomocy(), 0);
  // The hint in a random cell is still there, and counted in the game too.
  PokazWLosowymPolu(s);
  EXPECT_EQ(Pomocy(), 1);
  EXPECT_EQ(s.pomoc.uzyte, 1);
}

// A board whose every cell holds the solution's digit is solved, not stuck.
TEST_F(Pomoc, OnASolvedBoardTheNextStepSaysItIsSolved) {
  TSesja& s = Otworz(Narysuj(MALA));
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 2; ++k) s.plansza.wartosci[k + 1][r + 1] = MALA_ROZW[r][k];
  NastepnyKrokOkna(s);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Plansza jest już rozwiązana.");
  EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_ok);
  EXPECT_FALSE(s.pomoc.krok_pokazany);
}

TEST_F(Pomoc, NoHelperActsOnABoardWithMoreThanOneSolution) {
  TSesja& s = Otworz(Narysuj({"# 10\\ 10\\", "\\10 . .", "\\10 . ."}));
  s.stan.kursor_x = s.stan.kursor_y = 1;
  WpiszCyfreOkna(s, 3);
  NastepnyKrokOkna(s);
  SprawdzBledy(s);
  WrocDoPoprawnej(s);
  ASSERT_EQ(dialogi.komunikaty.size(), 3u);
  for (const auto& k : dialogi.komunikaty) EXPECT_NE(k.tresc.find("dokładnie jedno rozwiązanie"), std::string::npos);
  EXPECT_TRUE(s.pomoc.bledy.empty());
  EXPECT_EQ(s.plansza.wartosci[1][1], 3);
  EXPECT_EQ(Pomocy(), 0);
}

}  // namespace
}  // namespace sumora::test
