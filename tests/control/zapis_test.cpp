// Saves that fail half-way, through the game's own operations: the player is told what
// failed, the file keeps its old content, the game stays as it was, and the next save
// works.
#include <fstream>

#include "gra_okna.h"
#include "pisarz_awaryjny.h"
#include "przebieg_gry.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

const TAwaria AWARIE[] = {TAwaria::brak_miejsca, TAwaria::zapis, TAwaria::zamiana, TAwaria::synchronizacja_folderu};

class Zapis : public TSrodowiskoGry {};

// Saving a game writes the saved board (gra_tl1.xml) and then its counters (gra1.xml);
// each failing at each step.
TEST_F(Zapis, AFailedGameSaveKeepsTheFileAndTheMovesAndSavingAgainWorks) {
  Gracze({"Ala"});
  TSesja& s = Sesja();
  TPisarzAwaryjny pisarz;
  s.magazyn.pisarz = &pisarz;
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  const fs::path tl = uzytkownik / "Gra" / "gra_tl1.xml";
  int zapisow = 0;
  for (const fs::path& plik : {tl, PlikGier(1)})
    for (const TAwaria a : AWARIE) {
      SCOPED_TRACE(plik.filename().string() + ": " + NazwaAwarii(a));
      s.stan.kursor_x = s.stan.kursor_y = 1;
      const int cyfra = 1 + zapisow % 9;
      WpiszCyfreOkna(s, cyfra);
      ASSERT_TRUE(s.stan.mozna_cofnac);
      const int ruchy = s.stan.poz_historii;
      const std::string przed = Czytaj(plik);
      pisarz.Ustaw(a, plik.filename().string());
      dialogi.komunikaty.clear();
      if (zapisow > 0) dialogi.odpowiedzi = {1, 1};  // "zastąpić?" before each of the two saves
      ZapiszGre(s);
      ASSERT_EQ(dialogi.komunikaty.size(), 1u);
      EXPECT_EQ(dialogi.komunikaty[0].tresc, "Nie udało się zapisać gry.\r\nGra nie została zapisana.\r\n" +
                                                 plik.string() + ": " + PrzyczynaAwarii(a));
      EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
      EXPECT_EQ(Czytaj(plik), przed);
      EXPECT_EQ(Licznik(1, 101, "IL_ZAPISOW"), zapisow);
      EXPECT_EQ(s.Wiersz(0).il_zapisow, zapisow);
      EXPECT_TRUE(s.stan.mozna_cofnac);  // the moves and their history stay for the next try
      EXPECT_EQ(s.stan.poz_historii, ruchy);
      EXPECT_EQ(s.stan.tryb_ekranu, ekran_gry);

      pisarz.Ustaw(TAwaria::brak, "");
      ZapiszGre(s);
      EXPECT_EQ(dialogi.komunikaty.size(), 1u);
      EXPECT_TRUE(dialogi.odpowiedzi.empty());
      EXPECT_EQ(Licznik(1, 101, "IL_ZAPISOW"), ++zapisow);
      EXPECT_FALSE(s.stan.mozna_cofnac);
      EXPECT_TRUE(s.stan.gra_zapisana);
      const std::string zapis = Czytaj(tl);  // the saved board holds the digit typed
      EXPECT_NE(zapis.find("<X_1>3." + std::to_string(cyfra)), std::string::npos) << zapis.substr(0, 600);
    }
}

// The player's settings reach the players file through ZapiszGracza; a failure keeps
// the file and the settings in the game, and the next save writes them.
TEST_F(Zapis, AFailedPlayerSaveKeepsTheFileAndTheSettingsAndSavingAgainWorks) {
  Gracze({"Ala"});
  TSesja& s = Sesja();
  TPisarzAwaryjny pisarz;
  s.magazyn.pisarz = &pisarz;
  const fs::path dane = uzytkownik / "Dane" / "dane.xml";
  int ustawienie = 0;
  for (const TAwaria a : AWARIE) {
    SCOPED_TRACE(NazwaAwarii(a));
    ustawienie = ustawienie % 2 + 1;
    s.Gracz().wyswietl_czas = ustawienie;
    const std::string przed = Czytaj(dane);
    pisarz.Ustaw(a, "dane.xml");
    dialogi.komunikaty.clear();
    ZapiszGracza(s);
    ASSERT_EQ(dialogi.komunikaty.size(), 1u);
    EXPECT_EQ(dialogi.komunikaty[0].tresc,
              "Nie można zapisać ustawień gracza.\r\n" + dane.string() + ": " + PrzyczynaAwarii(a));
    EXPECT_EQ(Czytaj(dane), przed);
    EXPECT_EQ(s.Gracz().wyswietl_czas, ustawienie);
    EXPECT_EQ(s.Gracz().nazwa, "Ala");

    pisarz.Ustaw(TAwaria::brak, "");
    ZapiszGracza(s);
    EXPECT_EQ(dialogi.komunikaty.size(), 1u);
    EXPECT_NE(Czytaj(dane).find("<WYSWIETL_CZAS>" + std::to_string(ustawienie) + "</WYSWIETL_CZAS>"),
              std::string::npos);
    EXPECT_EQ(Czytaj(dane.string() + ".bak"), przed);
  }
}

}  // namespace
}  // namespace sumora::test
