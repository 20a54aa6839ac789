// The shipped board library through the game: the first board of every family and
// level opens, takes its solution digit by digit and ends with the success message.
#include <fstream>

#include "dokladny.h"
#include "gra_okna.h"
#include "przebieg_gry.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

class Biblioteka : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    TSrodowiskoGry::SetUp();
    // Two levels up from the test data lies the shipped library, whose family files replace the
    // test copies.
    const fs::path plansze = fs::path(SUMORA_TEST_DATA) / ".." / ".." / "data" / "Plansza";
    for (int rodz = 1; rodz <= 10; ++rodz) {
      const std::string plik = "plansza" + std::to_string(rodz) + ".xml";
      // The link cannot be created over an existing file, so any copy already in place is removed
      // first.
      fs::remove(program / "Plansza" / plik);
      // Canonical resolves the ".." steps, so the link holds a direct path to the library file.
      fs::create_symlink(fs::canonical(plansze / plik), program / "Plansza" / plik);
    }
    Gracze({"Ala"});
  }
};

TEST_F(Biblioteka, EveryFamilyAndLevelPlaysToTheEnd) {
  TSesja& s = Sesja();
  for (int rodz = 1; rodz <= 10; ++rodz)
    for (int poziom = 0; poziom < 3; ++poziom) {
      SCOPED_TRACE("family " + std::to_string(rodz) + " level " + std::to_string(poziom));
      WybierzRodzine(s, rodz);
      UstawPoziom(s, poziom);
      ASSERT_EQ(s.stan.rodz_sud, rodz);
      const int nr = s.WybranyWiersz().nr_planszy;
      ASSERT_GT(nr, 0) << "no board of this level";
      ASSERT_TRUE(OtworzNowaGre(s, s.stan.poz_listy));
      ASSERT_EQ(s.stan.tryb_ekranu, ekran_gry);
      KopiujDoRoboczych(s.plansza);
      // Exactly one solution is required, so the digits typed below are the only ones that can
      // finish the board.
      const TWynikDokladny w = PoliczRozwiazania(s.plansza, 2);
      ASSERT_EQ(w.liczba_rozwiazan, 1);
      int pola = 0;
      for (int x = 0; x < ROZMIAR; ++x)
        for (int y = 0; y < ROZMIAR; ++y)
          if (CzyPoleGry(s.plansza, x, y)) {
            s.stan.kursor_x = x;
            s.stan.kursor_y = y;
            WpiszCyfreOkna(s, w.rozwiazanie[x][y]);
            ++pola;
          }
      // At least four cells must be filled, so a run that typed nothing cannot pass.
      EXPECT_GE(pola, 4);
      EXPECT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
      ASSERT_FALSE(dialogi.komunikaty.empty());
      EXPECT_EQ(dialogi.komunikaty.back().tresc.rfind("BRAWO!", 0), 0u);
      EXPECT_EQ(Licznik(rodz, nr, "IL_SUKCESOW"), 1);
      // Clearing the messages makes the next pass check its own success message.
      dialogi.komunikaty.clear();
      ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
    }
}

}  // namespace
}  // namespace sumora::test
