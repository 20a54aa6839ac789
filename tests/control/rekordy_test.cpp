// Game flow against damaged data and the records it keeps: giving up an own board,
// damaged game records and player settings, the players file set aside, the best
// time and the hint count.
#include <fstream>

#include "gra_okna.h"
#include "klatka.h"
#include "plansze_testowe.h"
#include "przebieg_gry.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

// 2 x 2 cells, one solution: 1 2 / 3 1 (unlike MALA's 1 3 / 2 1).
const std::vector<std::string> INNA = {"# 4\\ 3\\", "\\3 . .", "\\4 . ."};

std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class Rekordy : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    TSrodowiskoGry::SetUp();
    // Own boards: MALA as number 1, INNA as number 2.
    std::vector<TPlanszaTestowa> wlasne = Kopie(1, 1, 0);
    wlasne.push_back({2, 1, Narysuj(INNA)});
    std::ofstream(program / "Plansza" / "plansza11.xml") << TekstPlikuPlansz(wlasne);
  }
  // Opens own board `nr` (0 or 1) as the saved-games dialog's own tab does.
  void OtworzWlasna(TSesja& s, int nr) {
    ASSERT_EQ(WypelnijZapisyWlasne(s), 2);
    ASSERT_TRUE(OtworzZListyZapisow(s, true, nr));
    ASSERT_TRUE(s.stan.gra_wlasna);
  }
  // The values of the four play cells, row by row.
  static std::vector<int> Wartosci(const TSesja& s) {
    return {s.plansza.wartosci[1][1], s.plansza.wartosci[2][1], s.plansza.wartosci[1][2], s.plansza.wartosci[2][2]};
  }
};

// Giving up an own board that cannot be completed any more reloads that board (not the
// maker's board at poz_listy), counts the surrender and writes the time in its record.
TEST_F(Rekordy, GivingUpAnUnsolvableOwnBoardSolvesThatBoardAndCountsItThere) {
  Gracze({"Ala"});
  TSesja& s = Sesja();
  OtworzWlasna(s, 1);
  s.stan.kursor_x = s.stan.kursor_y = 1;
  WpiszCyfreOkna(s, 3);  // 3 in the across run of 3: nothing fits beside it
  s.stan.sekundy_sesji = 7;
  dialogi.odpowiedzi = {1, 1};
  PoddajeSie(s);
  ASSERT_EQ(dialogi.pytania.size(), 2u);
  EXPECT_TRUE(dialogi.komunikaty.empty());
  EXPECT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(Wartosci(s), (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(s.stan.nr_planszy_gry, 2);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_PODDAN"), 1);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "CZAS"), 7);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 1, "IL_PODDAN"), 0);
  EXPECT_EQ(Licznik(1, 101, "IL_PODDAN"), 0);
}

// One record with a bad value: the board beside it in the same list window keeps its
// record when opened; the damaged board is named once, its file left as it was.
TEST_F(Rekordy, ABadValueInOneRecordLeavesTheNextBoardsRecordWhole) {
  Gracze({"Ala"});
  Sesja();  // derives gra1.xml
  const std::string rekord =
      "<GRACZ><NR_GRACZA>1</NR_GRACZA><CZAS>%C</CZAS><CZAS_OST_ZAPIS>0</CZAS_OST_ZAPIS>"
      "<NAJLEPSZY_CZAS>%N</NAJLEPSZY_CZAS><IL_PODPOWIEDZI>2</IL_PODPOWIEDZI><IL_PROB>4</IL_PROB>"
      "<IL_SUKCESOW>3</IL_SUKCESOW><IL_PODDAN>1</IL_PODDAN><IL_ZAPISOW>0</IL_ZAPISOW></GRACZ>";
  auto z = [&](const std::string& czas, const std::string& najlepszy) {
    std::string r = rekord;
    r.replace(r.find("%C"), 2, czas);
    r.replace(r.find("%N"), 2, najlepszy);
    return r;
  };
  std::string gry = Czytaj(PlikGier(1));
  for (const auto& [nr, r] : {std::pair{"101", z("-1", "40")}, std::pair{"102", z("600", "95")}}) {
    const auto i = gry.find("</DANE>", gry.find(std::string("<NR_PLANSZY>") + nr + "</NR_PLANSZY>"));
    ASSERT_NE(i, std::string::npos);
    gry.insert(i + 7, r);
  }
  std::ofstream(PlikGier(1), std::ios::binary) << gry;

  sesja.reset();
  dialogi.komunikaty.clear();
  TSesja& s = Sesja();
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  const std::string& tresc = dialogi.komunikaty[0].tresc;
  EXPECT_NE(tresc.find(PlikGier(1).string()), std::string::npos) << tresc;
  EXPECT_NE(tresc.find("nr 101."), std::string::npos) << tresc;
  EXPECT_EQ(s.Wiersz(0).czas, 0);  // the bad time reads as 0, the rest as it stands
  EXPECT_EQ(s.Wiersz(0).il_sukcesow, 3);
  WybierzRodzine(s, 2);
  WybierzRodzine(s, 1);
  EXPECT_EQ(dialogi.komunikaty.size(), 1u);  // once

  ASSERT_TRUE(OtworzNowaGre(s, 1));
  EXPECT_EQ(Licznik(1, 102, "IL_PROB"), 5);
  EXPECT_EQ(Licznik(1, 102, "CZAS"), 600);
  EXPECT_EQ(Licznik(1, 102, "IL_SUKCESOW"), 3);
  EXPECT_EQ(Licznik(1, 102, "NAJLEPSZY_CZAS"), 95);
  EXPECT_EQ(Licznik(1, 102, "IL_PODPOWIEDZI"), 2);
  EXPECT_EQ(Licznik(1, 101, "CZAS"), -1);  // nothing written to the board not played
  EXPECT_EQ(dialogi.komunikaty.size(), 1u);
}

// A players file with one bad setting starts the game with that setting's default.
TEST_F(Rekordy, ABadSettingStartsWithItsDefaultAndSaysWhich) {
  Gracze({"Ala"});
  fs::path dane = uzytkownik / "Dane" / "dane.xml";
  std::string t = Czytaj(dane);
  t.replace(t.find("<SKORKA>0</SKORKA>"), 18, "<SKORKA>3</SKORKA>");
  std::ofstream(dane, std::ios::binary) << t;
  TSesja& s = Sesja();
  EXPECT_FALSE(s.koniec_programu);
  EXPECT_EQ(s.Gracz().nazwa, "Ala");
  EXPECT_EQ(s.Gracz().skorka, 0);
  EXPECT_EQ(s.skorka_wczytana, 0);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  const std::string& tresc = dialogi.komunikaty[0].tresc;
  EXPECT_NE(tresc.find(dane.string()), std::string::npos) << tresc;
  EXPECT_NE(tresc.find("gracz \"Ala\": SKORKA"), std::string::npos) << tresc;
}

// A damaged players file: set aside, the player told where, and a new list begins.
TEST_F(Rekordy, ADamagedPlayersFileIsSetAsideWithAMessage) {
  const fs::path dane = uzytkownik / "Dane" / "dane.xml";
  fs::create_directories(dane.parent_path());
  std::ofstream(dane) << "<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRA";
  dialogi.gracze = [](TMagazyn& m, TStanGry& st) {
    ASSERT_TRUE(m.DodajGracza("Zosia", st).ok());
    ASSERT_TRUE(m.ZapiszPlikGraczy().ok());
  };
  TSesja& s = Sesja();
  EXPECT_EQ(dialogi.okna, std::vector<std::string>{"gracze"});
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Plik graczy " + dane.string() + " był uszkodzony.\r\nJego kopia leży w pliku " +
                                             dane.string() + ".damaged.\r\nGra zaczyna z nową listą graczy.");
  EXPECT_EQ(Czytaj(dane.string() + ".damaged"), "<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRA");
  EXPECT_EQ(s.Gracz().nazwa, "Zosia");
}

// A success keeps the game's time as the best time when none is kept or it is shorter;
// own boards in their own record.
TEST_F(Rekordy, TheBestTimeIsKeptOnEverySuccess) {
  Gracze({"Ala"});
  TSesja& s = Sesja();
  for (const auto& [sekundy, najlepszy] : {std::pair{65, 65}, std::pair{80, 65}, std::pair{30, 30}}) {
    ASSERT_TRUE(OtworzNowaGre(s, 0));
    WpiszRozwiazanie(s, true);
    s.stan.sekundy_sesji = sekundy;
    WpiszRozwiazanie(s);
    ASSERT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
    EXPECT_EQ(Licznik(1, 101, "NAJLEPSZY_CZAS"), najlepszy) << sekundy;
    EXPECT_EQ(s.Wiersz(0).najlepszy_czas, najlepszy);
    ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  }
  EXPECT_EQ(TekstCzasu(s.Wiersz(0).najlepszy_czas), "0:30");
  EXPECT_EQ(TekstCzasu(65), "1:05");
  // A saved game's time counts from its start: the clock it was saved with included.
  ASSERT_TRUE(OtworzNowaGre(s, 1));
  WpiszCyfreOkna(s, 1);
  s.stan.sekundy_sesji = 50;
  ZapiszGre(s);
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  ASSERT_TRUE(OtworzZapisanaGre(s, 1));
  s.stan.sekundy_sesji = 15;
  WpiszRozwiazanie(s);
  EXPECT_EQ(Licznik(1, 102, "NAJLEPSZY_CZAS"), 65);

  OtworzWlasna(s, 0);
  s.stan.sekundy_sesji = 12;
  WpiszRozwiazanie(s);
  ASSERT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 1, "NAJLEPSZY_CZAS"), 12);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 1, "IL_SUKCESOW"), 1);
}

// A saved game keeps its helps: reopened, it counts on from them up to BRAWO!.
TEST_F(Rekordy, TheHelpsOfASavedGameCountOnWhenItIsReopened) {
  Gracze({"Ala"});
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  s.stan.kursor_x = s.stan.kursor_y = 1;
  PokazWZaznaczonymPolu(s);
  ZapiszGre(s);
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  EXPECT_NE(Czytaj(uzytkownik / "Gra" / "gra_tl1.xml").find("</NOTATKI>\n\t\t\t<POMOCE_W_GRZE>1</POMOCE_W_GRZE>"),
            std::string::npos);
  ASSERT_TRUE(OtworzZapisanaGre(s, 0));
  EXPECT_EQ(s.pomoc.uzyte, 1);
  for (auto [x, y] : {std::pair{2, 1}, {1, 2}, {2, 2}}) {
    s.stan.kursor_x = x;
    s.stan.kursor_y = y;
    PokazWZaznaczonymPolu(s);
  }
  ASSERT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_NE(dialogi.komunikaty.back().tresc.find("Użyte podpowiedzi: 4"), std::string::npos)
      << dialogi.komunikaty.back().tresc;
  EXPECT_EQ(Licznik(1, 101, "IL_PODPOWIEDZI"), 4);
}

// Each hint given is counted in the board's record; a refused hint is not.
TEST_F(Rekordy, EveryHintIsCountedOnTheBoardsRecord) {
  Gracze({"Ala"});
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  PokazWLosowymPolu(s);
  s.stan.kursor_x = s.stan.kursor_y = 2;
  PokazWZaznaczonymPolu(s);
  EXPECT_EQ(Licznik(1, 101, "IL_PODPOWIEDZI"), 2);
  EXPECT_EQ(s.Wiersz(0).il_podpowiedzi, 2);
  // A wrong digit: the hint is refused and not counted.
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 2; ++y)
      if (s.plansza.wartosci[x][y] == 0) s.stan.kursor_x = x, s.stan.kursor_y = y;
  WpiszCyfreOkna(s, 9);
  PokazWLosowymPolu(s);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(Licznik(1, 101, "IL_PODPOWIEDZI"), 2);

  dialogi.odpowiedzi = {1};  // leaving the unsaved game
  OtworzWlasna(s, 1);
  PokazWLosowymPolu(s);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_PODPOWIEDZI"), 1);
  EXPECT_EQ(Licznik(1, 101, "IL_PODPOWIEDZI"), 2);
}

}  // namespace
}  // namespace sumora::test
