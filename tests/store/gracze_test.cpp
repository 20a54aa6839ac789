/*
 * These tests check how the store handles the players file dane.xml. Each test first puts fixture
 * files in place. The fixture's Start then opens, repairs and reads the file as the game does at
 * start-up. The tests then add, sort, find, save and remove players, and check the store's tables,
 * the TStanGry fields and the file's text. Several tests start a second TMagazyn on the same
 * folders, to prove that a saved file reads back the same.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "srodowisko.h"

namespace sumora {
namespace {

namespace fs = std::filesystem;
using test::CzytajPlik;
using test::PiszPlik;
using test::Zamien;

class Players : public test::TSrodowisko {
 protected:
  // dane.xml opened and read as at start-up.
  TStatus Start() {
    // Repair runs before reading, so a missing or damaged file is replaced by a new one before
    // WczytajGraczy sees it.
    TStatus s = m->NaprawPlikGraczy(m->OtworzPlikGraczy());
    if (!s.ok()) return s;
    return m->WczytajGraczy(stan);
  }
  // Names in the order lista_graczy holds them. The tests compare this order against the order
  // they expect after reading or sorting.
  std::vector<std::string> Nazwy() const {
    std::vector<std::string> n;
    for (const auto& w : m->lista_graczy) n.push_back(w.nazwa);
    return n;
  }
  TStanGry stan;
};

TEST_F(Players, NewFileStartsEmptyAndTheFirstPlayerGetsDefaults) {
  Daj("gra1_gracze.xml", Gra("gra1.xml"));  // records of players 3 and 7
  ASSERT_EQ(m->OtworzPlikGraczy(), plik_brak);
  ASSERT_TRUE(Start().ok());
  EXPECT_EQ(stan.ilosc_graczy, 0);
  EXPECT_EQ(stan.nr_gracza, 0);
  TDokument d;
  ASSERT_EQ(d.Otworz(Dane("dane.xml")), plik_otwarty);
  EXPECT_STREQ(d.Korzen().name(), "ROOT");
  EXPECT_EQ(CzytajLiczbe(d.Korzen(), "NR_GRACZ_AKTYWNY"), 0);
  // A new file takes its last number from the games files. gra1_gracze.xml holds players 3 and 7,
  // so the highest is 7.
  EXPECT_EQ(CzytajLiczbe(d.Korzen(), "NR_GRACZ_OSTATNI"), 7);

  ASSERT_TRUE(m->DodajGracza("Anna", stan).ok());
  // 7 + 1: the next number after NR_GRACZ_OSTATNI.
  EXPECT_EQ(stan.nr_gracza, 8);
  EXPECT_EQ(stan.ilosc_graczy, 1);
  TGracz oczekiwany;
  oczekiwany.id_gracza = 8;
  oczekiwany.nazwa = "Anna";
  oczekiwany.ost_rodz_sud = 1;
  // A first player gets ost_rodz_sud 1, and every other field keeps its TGracz default.
  EXPECT_EQ(m->gracze[8], oczekiwany);

  ASSERT_TRUE(m->ZapiszPlikGraczy().ok());
  ASSERT_EQ(d.Otworz(Dane("dane.xml")), plik_otwarty);
  EXPECT_EQ(CzytajLiczbe(d.Korzen(), "NR_GRACZ_OSTATNI"), 8);
  std::string pola;
  for (auto e : Dzieci(Element(d.Korzen(), "GRACZ"))) pola += std::string(e.name()) + " ";
  // Field names of the player's element, in file order. The check covers both the names and their
  // order.
  EXPECT_EQ(pola,
            "NR_GRACZA NAZWA OST_RODZ_SUD SKORKA RODZ_ZNAKOW POKAZ_PODPOWIEDZI POKAZ_KONFLIKTY PELNY_EKRAN "
            "DWUKLIK_LISTY_GIER WYSWIETL_CZAS LOS_PROBY LOS_SUKCESY LOS_PODDANIA LOS_ZAPISY SUD_PLANSZA1 "
            "SUD_PLANSZA2 SUD_PLANSZA3 SUD_PLANSZA4 SUD_PLANSZA5 SUD_PLANSZA6 SUD_PLANSZA7 SUD_PLANSZA8 "
            "SUD_PLANSZA9 SUD_PLANSZA10 KOMBINACJE KOMBINACJE_X KOMBINACJE_Y ");
  EXPECT_EQ(CzytajTekst(Element(d.Korzen(), "SUD_PLANSZA10"), "WYB_TRUDNOSC"), "0");
  EXPECT_EQ(CzytajTekst(Element(d.Korzen(), "GRACZ"), "KOMBINACJE"), "0");
  // -1 in both coordinates means the panel has no place.
  EXPECT_EQ(CzytajTekst(Element(d.Korzen(), "GRACZ"), "KOMBINACJE_X"), "-1");
  EXPECT_EQ(CzytajTekst(Element(d.Korzen(), "GRACZ"), "KOMBINACJE_Y"), "-1");
}

// The combinations switch and then the panel's place came after the other settings: a
// file written before them reads the switch as off and no place, and a save adds them
// after SUD_PLANSZA10 of that player alone.
TEST_F(Players, TheCombinationsSwitchReadsAsOffFromAnOlderFileAndIsAddedLast) {
  const std::string stary = CzytajPlik(test::Fixture("dane_trzech.xml"));
  // The fixture must predate the combinations fields for this test to mean anything.
  ASSERT_EQ(stary.find("KOMBINACJE"), std::string::npos);
  PiszPlik(Dane("dane.xml"), stary);
  ASSERT_TRUE(Start().ok());
  EXPECT_TRUE(m->bledy_graczy.empty());
  for (const auto& [nr, g] : m->gracze) {
    EXPECT_FALSE(g.kombinacje) << nr;
    EXPECT_EQ(std::pair(g.kombinacje_x, g.kombinacje_y), std::pair(-1, -1)) << nr;
  }

  m->gracze[2].kombinacje = true;
  m->gracze[2].kombinacje_x = 0;
  m->gracze[2].kombinacje_y = 518;
  ASSERT_TRUE(m->ZapiszGracza(2, stan).ok());
  EXPECT_TRUE(m->gracze[2].kombinacje);
  EXPECT_FALSE(m->gracze[1].kombinacje);
  TDokument d;
  ASSERT_EQ(d.Otworz(Dane("dane.xml")), plik_otwarty);
  for (auto e : Elementy(d.Korzen().parent(), "GRACZ")) {
    const bool lena = CzytajLiczbe(e, "NR_GRACZA") == 2;
    EXPECT_EQ(static_cast<bool>(Element(e, "KOMBINACJE")), lena);
    if (lena) {
      std::string ostatnie;
      // Walks the siblings after SUD_PLANSZA10, so the three new fields must be last and in this
      // order.
      for (pugi::xml_node c = Element(e, "SUD_PLANSZA10").next_sibling(); c; c = c.next_sibling())
        ostatnie += std::string(c.name()) + "=" + TekstElementu(c) + " ";
      EXPECT_EQ(ostatnie, "KOMBINACJE=1 KOMBINACJE_X=0 KOMBINACJE_Y=518 ");
    }
  }
  // A second store that reads only the file shows the saved values survive a reload.
  TMagazyn drugi(program, uzytkownik);
  TStanGry stan2;
  ASSERT_EQ(drugi.OtworzPlikGraczy(), plik_otwarty);
  ASSERT_TRUE(drugi.WczytajGraczy(stan2).ok());
  EXPECT_EQ(drugi.gracze[2], m->gracze[2]);
  EXPECT_FALSE(drugi.gracze[3].kombinacje);
  EXPECT_EQ(drugi.gracze[3].kombinacje_x, -1);
}

TEST_F(Players, NewNumbersStayAboveEveryRecordInTheGamesFiles) {
  // gra11 holds player 12, gra4 holds a number that does not parse, and gra5 is cut off. Only the
  // highest readable number, 12, counts, so the new player gets 13 even though gra1 tops out at 7.
  PiszPlik(Gra("gra11.xml"), "<W><SUDOKU><DANE/><GRACZ><NR_GRACZA>12</NR_GRACZA></GRACZ></SUDOKU></W>");
  PiszPlik(Gra("gra4.xml"), "<W><SUDOKU><DANE/><GRACZ><NR_GRACZA>x</NR_GRACZA></GRACZ></SUDOKU></W>");
  PiszPlik(Gra("gra5.xml"), "<W><SUDOKU><GRACZ><NR_GRACZA>40</NR_GRACZA>");  // damaged: not read
  Daj("gra1_gracze.xml", Gra("gra1.xml"));
  EXPECT_EQ(m->NajwiekszyNumerGracza(), 12);
  ASSERT_TRUE(Start().ok());
  ASSERT_TRUE(m->DodajGracza("Ola", stan).ok());
  EXPECT_EQ(stan.nr_gracza, 13);
}

TEST_F(Players, NumberingAfterTheLastNumberGivenOut) {
  const std::string trzech = CzytajPlik(test::Fixture("dane_trzech.xml"));
  // Each case is a file text and the number the next new player must get. In the sound fixture the
  // last number is 3, so the next is 4. A last number of 25 gives 26.
  struct { std::string plik; int nowy; } przypadki[] = {
      {trzech, 4},
      {Zamien(trzech, "<NR_GRACZA>3</NR_GRACZA>", "<NR_GRACZA>20</NR_GRACZA>"), 31},
      {Zamien(trzech, "<NR_GRACZ_OSTATNI>3", "<NR_GRACZ_OSTATNI>25"), 26},
  };
  for (const auto& c : przypadki) {
    PiszPlik(Dane("dane.xml"), c.plik);
    ASSERT_TRUE(Start().ok());
    ASSERT_TRUE(m->DodajGracza("Nowy", stan).ok());
    EXPECT_EQ(stan.nr_gracza, c.nowy);
    // The number given out is also written back as NR_GRACZ_OSTATNI in the open document.
    EXPECT_EQ(CzytajLiczbe(m->dok_graczy.Korzen(), "NR_GRACZ_OSTATNI"), c.nowy);
  }
}

TEST_F(Players, ReadsEverySettingAndTheActivePlayer) {
  Daj("dane_trzech.xml", Dane("dane.xml"));
  ASSERT_TRUE(Start().ok());
  // Comes from NR_GRACZ_AKTYWNY in the fixture.
  EXPECT_EQ(stan.nr_gracza, 2);
  EXPECT_EQ(stan.ilosc_graczy, 3);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Łukasz", "Lena", "Zosia"}));
  TGracz g;
  g.id_gracza = 1;
  g.nazwa = "Łukasz";
  g.ost_rodz_sud = 4;
  g.skorka = 1;
  g.rodz_znakow = 2;
  g.pokaz_podpowiedzi = true;
  g.pelny_ekran = true;
  g.dwuklik_listy_gier = 1;
  g.wyswietl_czas = 2;
  g.los_proby = true;
  g.los_zapisy = true;
  // sud_plansza is indexed by the N of SUD_PLANSZAN. Index 2 of an entry is PLANSZA_TRUDNOSC2, as
  // the bad-value case below shows.
  g.sud_plansza[1] = {5, 0, 17};
  g.sud_trudnosc[1] = 2;
  g.sud_plansza[10] = {0, 9, 0};
  g.sud_trudnosc[10] = 1;
  EXPECT_EQ(m->gracze[1], g);
  EXPECT_EQ(m->gracze[2].ost_rodz_sud, 1);
  // One element per player read.
  EXPECT_EQ(m->elementy_graczy.size(), 3u);
}

// One bad setting falls back to its default for that player alone; a player without a
// good, single number is left out (and left in the file); everything is named.
TEST_F(Players, ABadSettingTakesItsDefaultAndABadNumberLeavesThePlayerOut) {
  const std::string dobry = CzytajPlik(test::Fixture("dane_trzech.xml"));
  PiszPlik(Dane("dane.xml"), dobry);
  ASSERT_TRUE(Start().ok());
  EXPECT_TRUE(m->bledy_graczy.empty());
  // Records from the sound file. Each case expects these records, changed only by its domyslne for
  // player 1.
  const std::map<int, TGracz> zdrowi = m->gracze;
  // co is replaced by na in the sound file, and wskazowka must appear in the single error message.
  // numery and aktywny are the players and active number expected. For example, SKORKA 3 or
  // OST_RODZ_SUD 11 are out of range and fall back to 0 and 1. A bad NR_GRACZ_AKTYWNY gives active
  // 0. A negative, duplicate or missing NR_GRACZA drops Zosia.
  struct {
    const char *co, *na, *wskazowka;
    std::function<void(TGracz&)> domyslne;  // what the bad value turns into in Łukasz's record
    std::vector<int> numery = {1, 2, 3};
    int aktywny = 2;
  } const przypadki[] = {
      {"<SKORKA>1", "<SKORKA>zielona", "SKORKA", [](TGracz& g) { g.skorka = 0; }},
      {"<SKORKA>1", "<SKORKA>3", "SKORKA", [](TGracz& g) { g.skorka = 0; }},
      {"<OST_RODZ_SUD>4", "<OST_RODZ_SUD>11", "OST_RODZ_SUD", [](TGracz& g) { g.ost_rodz_sud = 1; }},
      {"<WYB_TRUDNOSC>2", "<WYB_TRUDNOSC>3", "WYB_TRUDNOSC", [](TGracz& g) { g.sud_trudnosc[1] = 0; }},
      {"<PLANSZA_TRUDNOSC2>17", "<PLANSZA_TRUDNOSC2>-1", "PLANSZA_TRUDNOSC2",
       [](TGracz& g) { g.sud_plansza[1][2] = 0; }},
      {"<PELNY_EKRAN>1", "<PELNY_EKRAN>tak", "PELNY_EKRAN", [](TGracz& g) { g.pelny_ekran = false; }},
      {"<PELNY_EKRAN>1</PELNY_EKRAN>", "<PELNY_EKRAN>1</PELNY_EKRAN><KOMBINACJE>tak</KOMBINACJE>", "KOMBINACJE",
       [](TGracz&) {}},
      // A bad coordinate of the panel's place leaves no place.
      {"<PELNY_EKRAN>1</PELNY_EKRAN>", "<PELNY_EKRAN>1</PELNY_EKRAN><KOMBINACJE_X>5x</KOMBINACJE_X><KOMBINACJE_Y>40</KOMBINACJE_Y>",
       "KOMBINACJE_X", [](TGracz&) {}},
      {"<PELNY_EKRAN>1</PELNY_EKRAN>", "<PELNY_EKRAN>1</PELNY_EKRAN><KOMBINACJE_X>5</KOMBINACJE_X><KOMBINACJE_Y>768</KOMBINACJE_Y>",
       "KOMBINACJE_Y", [](TGracz&) {}},
      {"<NR_GRACZ_AKTYWNY>2", "<NR_GRACZ_AKTYWNY>2b", "NR_GRACZ_AKTYWNY", [](TGracz&) {}, {1, 2, 3}, 0},
      {"<NR_GRACZA>3", "<NR_GRACZA>-3", "\"Zosia\" pominięty", [](TGracz&) {}, {1, 2}},
      {"<NR_GRACZA>3", "<NR_GRACZA>2", "\"Zosia\" pominięty", [](TGracz&) {}, {1, 2}},
      {"<NR_GRACZA>3</NR_GRACZA>", "", "\"Zosia\" pominięty", [](TGracz&) {}, {1, 2}},
  };
  for (const auto& c : przypadki) {
    const std::string plik = Zamien(dobry, c.co, c.na);
    PiszPlik(Dane("dane.xml"), plik);
    ASSERT_TRUE(Start().ok()) << c.na;
    std::map<int, TGracz> oczekiwani;
    for (int nr : c.numery) oczekiwani[nr] = zdrowi.at(nr);
    c.domyslne(oczekiwani[1]);
    EXPECT_EQ(m->gracze, oczekiwani) << c.na;
    EXPECT_EQ(stan.ilosc_graczy, static_cast<int>(c.numery.size())) << c.na;
    EXPECT_EQ(stan.nr_gracza, c.aktywny) << c.na;
    ASSERT_EQ(m->bledy_graczy.size(), 1u) << c.na;
    EXPECT_NE(m->bledy_graczy[0].find(c.wskazowka), std::string::npos) << m->bledy_graczy[0];
    EXPECT_EQ(CzytajPlik(Dane("dane.xml")), plik);  // reading changes nothing in the file
  }
  // Saving the player writes his defaults; the player left out stays as he was.
  PiszPlik(Dane("dane.xml"), Zamien(Zamien(dobry, "<SKORKA>1", "<SKORKA>3"), "<NR_GRACZA>3", "<NR_GRACZA>-3"));
  ASSERT_TRUE(Start().ok());
  // Player 1 has SKORKA 3, which reads as its default, so the save writes the default. Zosia's -3
  // record is left in the file untouched, indentation included.
  ASSERT_TRUE(m->ZapiszGracza(1, stan).ok());
  const std::string zapisany = CzytajPlik(Dane("dane.xml"));
  EXPECT_EQ(zapisany.find("<SKORKA>3"), std::string::npos);
  EXPECT_NE(zapisany.find("<NR_GRACZA>-3</NR_GRACZA>\n\t\t<NAZWA>Zosia</NAZWA>"), std::string::npos) << zapisany;
}

// A bad last number falls back to the highest number found.
TEST_F(Players, ABadLastNumberGivesTheNextNumberAboveTheHighest) {
  PiszPlik(Dane("dane.xml"), Zamien(CzytajPlik(test::Fixture("dane_trzech.xml")), "<NR_GRACZ_OSTATNI>3",
                                    "<NR_GRACZ_OSTATNI>trzy"));
  ASSERT_TRUE(Start().ok());
  ASSERT_EQ(m->bledy_graczy.size(), 1u);
  EXPECT_NE(m->bledy_graczy[0].find("NR_GRACZ_OSTATNI"), std::string::npos);
  ASSERT_TRUE(m->DodajGracza("Ola", stan).ok());
  // The highest number read is 3, so the next is 4.
  EXPECT_EQ(stan.nr_gracza, 4);
}

// Well-formed but not a players file: the repair path as for a broken one.
TEST_F(Players, AFileWithoutItsRootIsRepaired) {
  // Well-formed XML whose root is GRACZE rather than ROOT, so it opens as damaged.
  PiszPlik(Dane("dane.xml"), "<?xml version=\"1.0\"?>\n<GRACZE><GRACZ><NR_GRACZA>1</NR_GRACZA></GRACZ></GRACZE>\n");
  EXPECT_EQ(m->OtworzPlikGraczy(), plik_uszkodzony);
  ASSERT_TRUE(Start().ok());
  EXPECT_EQ(stan.ilosc_graczy, 0);
  EXPECT_TRUE(fs::exists(Dane("dane.xml.damaged")));
}

TEST_F(Players, DamagedFileIsMovedAsideAndRecreated) {
  Daj("gra1_gracze.xml", Gra("gra1.xml"));
  // The first 300 characters cut the fixture mid-document, so it no longer parses.
  const std::string obciety = CzytajPlik(test::Fixture("dane_trzech.xml")).substr(0, 300);
  PiszPlik(Dane("dane.xml"), obciety);
  ASSERT_EQ(m->OtworzPlikGraczy(), plik_uszkodzony);
  ASSERT_TRUE(Start().ok());
  EXPECT_EQ(CzytajPlik(Dane("dane.xml.damaged")), obciety);
  EXPECT_EQ(stan.ilosc_graczy, 0);
  // The recreated file again takes 7 from the games files.
  EXPECT_EQ(CzytajLiczbe(m->dok_graczy.Korzen(), "NR_GRACZ_OSTATNI"), 7);
}

TEST_F(Players, SortedListAndDuplicateNames) {
  Daj("dane_trzech.xml", Dane("dane.xml"));
  ASSERT_TRUE(Start().ok());
  ASSERT_TRUE(m->DodajGracza("anna", stan).ok());
  ASSERT_TRUE(m->DodajGracza("Ania", stan).ok());
  ASSERT_TRUE(m->DodajGracza("ANNA ", stan).ok());
  m->SortujListeGraczy(stan.ilosc_graczy - 1);
  // Duplicates that differ only in case or a trailing space are all kept. Łukasz sorts between
  // Lena and Zosia.
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Ania", "anna", "ANNA ", "Lena", "Łukasz", "Zosia"}));
  m->SortujListeGraczy(100);  // beyond the list: nothing out of bounds
  // Player 1 sits at row 4 of rows 0..5. When the player is not within the rows, or the number is
  // unknown, the result is 0, the same as the first row.
  EXPECT_EQ(m->IndeksNaLiscieGraczy(1, 5), 4);
  EXPECT_EQ(m->IndeksNaLiscieGraczy(1, 3), 0);   // not within rows 0..3
  EXPECT_EQ(m->IndeksNaLiscieGraczy(99, 5), 0);

  // Each case is a name, the last row searched and whether a match is expected. Case is ignored,
  // including Ł and ł, but spaces must match exactly: "Anna " matches "ANNA " while "Anna  "
  // matches nothing. Zosia is at row 5, so a last row of 4 misses her.
  struct { const char* nazwa; int ostatni; bool jest; } przypadki[] = {
      {"Anna", 5, true}, {"ANNA", 5, true}, {"Anna ", 5, true},  {"Anna  ", 5, false},
      {"łukasz", 5, true}, {"LUKASZ", 5, false}, {"Zosia", 4, false}, {"Zosia", 5, true},
      {"Zosia", 1000, true},
  };
  for (const auto& c : przypadki) EXPECT_EQ(m->CzyGraczIstnieje(c.nazwa, c.ostatni), c.jest) << c.nazwa;
}

TEST_F(Players, SavingAPlayerWritesEverySettingAndCreatesMissingOnes) {
  Daj("dane_trzech.xml", Dane("dane.xml"));
  ASSERT_TRUE(Start().ok());
  // A reference into the table, so these edits are what ZapiszGracza writes. zmieniona copies them
  // before the save.
  TGracz& lena = m->gracze[2];
  lena.skorka = 2;
  lena.los_sukcesy = true;
  lena.sud_plansza[7] = {1, 2, 3};
  lena.sud_trudnosc[7] = 1;
  lena.nazwa = "Lena Ż.";
  const TGracz zmieniona = lena;
  ASSERT_TRUE(m->ZapiszGracza(2, stan).ok());

  TMagazyn drugi(program, uzytkownik);
  TStanGry stan2;
  ASSERT_EQ(drugi.OtworzPlikGraczy(), plik_otwarty);
  ASSERT_TRUE(drugi.WczytajGraczy(stan2).ok());
  EXPECT_EQ(drugi.gracze[2], zmieniona);
  EXPECT_EQ(drugi.gracze[1], m->gracze[1]);

  m->gracze[1].skorka = 0;  // not saved: an unknown number writes nothing but saves and reloads
  // No player 77 exists, so nothing is written. The save still reloads the table from the file,
  // which restores player 1's skorka of 1.
  ASSERT_TRUE(m->ZapiszGracza(77, stan).ok());
  EXPECT_EQ(m->gracze[1].skorka, 1);
  m->gracze.erase(1);  // a player missing from the table is not overwritten with zeros
  ASSERT_TRUE(m->ZapiszGracza(1, stan).ok());
  EXPECT_EQ(m->gracze[1].skorka, 1);
  EXPECT_EQ(m->gracze[1].nazwa, "Łukasz");
}

TEST_F(Players, ActivePlayerAndRemovalKeepTheRecords) {
  Daj("dane_trzech.xml", Dane("dane.xml"));
  Daj("gra1_gracze.xml", Gra("gra1.xml"));
  ASSERT_TRUE(Start().ok());
  // Written to the file and then read back, so the active number survives a re-read.
  m->ZapiszAktywnegoGracza(3);
  ASSERT_TRUE(m->WczytajGraczy(stan).ok());
  EXPECT_EQ(stan.nr_gracza, 3);

  ASSERT_TRUE(m->UsunGracza(3, 1, stan).ok());
  // After removing player 3 the active player is 1.
  EXPECT_EQ(stan.nr_gracza, 1);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Łukasz", "Lena"}));
  ASSERT_TRUE(m->ZapiszPlikGraczy().ok());
  EXPECT_EQ(CzytajPlik(Dane("dane.xml")).find("Zosia"), std::string::npos);
  // The games file keeps the removed player's records byte for byte.
  EXPECT_EQ(CzytajPlik(Gra("gra1.xml")), CzytajPlik(test::Fixture("gra1_gracze.xml")));
  // The removed player's number is not given out again.
  ASSERT_TRUE(m->DodajGracza("Zosia", stan).ok());
  // 3 was already given out, so the next is 4.
  EXPECT_EQ(stan.nr_gracza, 4);
}

TEST_F(Players, FailedSaveIsReported) {
  Daj("dane_trzech.xml", Dane("dane.xml"));
  ASSERT_TRUE(Start().ok());
  fs::remove(Dane("dane.xml"));
  // A folder now stands where dane.xml was, so any write of that path fails and both save paths
  // report blad_zapisu.
  fs::create_directories(Dane("dane.xml") / "x");
  EXPECT_EQ(m->ZapiszGracza(1, stan).kod, TKodStatusu::blad_zapisu);
  EXPECT_EQ(m->ZapiszPlikGraczy().kod, TKodStatusu::blad_zapisu);
}

}  // namespace
}  // namespace sumora
