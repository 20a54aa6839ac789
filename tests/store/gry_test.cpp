#include <gtest/gtest.h>

#include <functional>

#include "pisarz_awaryjny.h"
#include "plansze_testowe.h"
#include "srodowisko.h"

namespace sumora {
namespace {

namespace fs = std::filesystem;

using test::CzytajPlik;
using test::PiszPlik;
using test::Zamien;

class GameRecords : public test::TSrodowisko {
 protected:
  void SetUp() override {
    TSrodowisko::SetUp();
    Daj("plansza1.xml", program / "Plansza" / "plansza1.xml");
    Daj("plansza11.xml", program / "Plansza" / "plansza11.xml");
  }
  TWierszListy Wiersz(int k) { return m->wiersze_listy[k]; }
};

// Each board's players' records in a games or saved-boards file, by NR_PLANSZY and in
// the file's order: "101:<records> 102:<records> ...".
std::string RekordyWgNumerow(const fs::path& plik) {
  TDokument d;
  if (d.Otworz(plik) != plik_otwarty) return "brak";
  std::string w;
  for (pugi::xml_node s : Dzieci(d.Korzen())) {
    w += CzytajTekst(s, "NR_PLANSZY") + "/" + CzytajTekst(s, "TRUDNOSC") + ":";
    for (pugi::xml_node g : RekordyGraczy(s)) {
      TPiszDoTekstu t;
      g.print(t, "", pugi::format_raw);
      w += t.tekst;
    }
    w += " ";
  }
  return w;
}

TEST_F(GameRecords, FirstStartOfAFamilyDerivesBothFiles) {
  EXPECT_EQ(m->OtworzPlikGier(1), plik_brak);
  ASSERT_TRUE(m->NaprawPlikGier(1, plik_brak).ok());
  ASSERT_TRUE(m->dok_gier.Korzen());
  EXPECT_STREQ(m->dok_gier.Korzen().name(), "PLANSZE");

  TDokument gry, zapisane;
  ASSERT_EQ(gry.Otworz(Gra("gra1.xml")), plik_otwarty);
  ASSERT_EQ(zapisane.Otworz(Gra("gra_tl1.xml")), plik_otwarty);
  for (TDokument* d : {&gry, &zapisane}) {
    const TWezly plansze = Dzieci(d->Korzen());
    ASSERT_EQ(plansze.size(), 6u);
    for (auto s : plansze) {
      ASSERT_EQ(Dzieci(s).size(), 1u);
      EXPECT_STREQ(Dzieci(s)[0].name(), "DANE");
    }
  }
  std::string dane_gier, dane_zapisanych;
  for (auto e : Dzieci(Element(gry.Korzen(), "DANE"))) dane_gier += std::string(e.name()) + " ";
  for (auto e : Dzieci(Element(zapisane.Korzen(), "DANE"))) dane_zapisanych += std::string(e.name()) + " ";
  EXPECT_EQ(dane_gier, "NR_PLANSZY TRUDNOSC AUTOR OPIS ZRODLO ");
  EXPECT_EQ(dane_zapisanych, "NR_PLANSZY TRUDNOSC ");
  EXPECT_EQ(CzytajTekst(gry.Korzen(), "ZRODLO"), "ręcznie");
}

TEST_F(GameRecords, APositionDenotesOneBoardInAllThreeLists) {
  OtworzRodzine(1);
  ASSERT_EQ(m->OtworzPlikPlansz(1), plik_otwarty);
  m->WybierzPlanszePoziomu(true, false, false);
  const auto numery = [](const TWezly& lista) {
    std::vector<int> nr;
    for (auto s : lista) nr.push_back(*CzytajLiczbe(s, "NR_PLANSZY"));
    return nr;
  };
  EXPECT_EQ(numery(m->gry_poziomu), (std::vector<int>{101, 103, 103, 105}));
  EXPECT_EQ(numery(m->zapisane_poziomu), numery(m->gry_poziomu));
  EXPECT_EQ(numery(m->plansze_poziomu), numery(m->gry_poziomu));
  EXPECT_EQ(CzytajTekst(m->plansze_poziomu[2], "AUTOR"), "Damian");
}

// A level of more boards than the list table holds, and more saved games than the dialog's table.
TEST_F(GameRecords, TablesGrowBeyondTheirSizes) {
  std::string plik = "<P>";
  for (int k = 0; k < 1100; ++k)
    plik += "<SUDOKU><DANE><NR_PLANSZY>" + std::to_string(k) + "</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
            "<GRACZ><NR_GRACZA>3</NR_GRACZA><IL_ZAPISOW>1</IL_ZAPISOW></GRACZ></SUDOKU>";
  PiszPlik(program / "Plansza" / "plansza11.xml", plik + "</P>");
  PiszPlik(Gra("gra11.xml"), plik + "</P>");
  std::string zapisane = "<P>";
  for (int k = 0; k < 1100; ++k)
    zapisane += "<SUDOKU><DANE><NR_PLANSZY>" + std::to_string(k) + "</NR_PLANSZY></DANE>"
                "<GRACZ><NR_GRACZA>3</NR_GRACZA></GRACZ></SUDOKU>";
  PiszPlik(Gra("gra_tl11.xml"), zapisane + "</P>");
  OtworzRodzine(RODZAJ_WLASNY);
  ASSERT_EQ(m->gry_poziomu.size(), 1100u);
  ASSERT_TRUE(m->WczytajWierszeListy(3, 1095).ok());  // moved back to 1084
  EXPECT_TRUE(m->wiersze_listy[1084].wczytany);
  EXPECT_FALSE(m->wiersze_listy[1083].wczytany);
  EXPECT_EQ(m->wiersze_listy[1099].nr_planszy, 1099);
  m->WyczyscWierszeListy(5000);

  m->OtworzPlikZapisow(RODZAJ_WLASNY);
  m->WybierzZapisaneGryGracza(3);
  ASSERT_EQ(m->wybrane_zapisy.size(), 1100u);
  ASSERT_TRUE(m->WczytajListeZapisow(3, 0, 15000, 1099).ok());
  EXPECT_EQ(m->lista_zapisow_okna[15000 + 1099].nr_planszy, 1099);
  EXPECT_EQ(m->lista_zapisow_okna[15000 + 1099].il_zapisow, 1);
  EXPECT_EQ(m->WczytajListeZapisow(3, 0, 20000, 0).kod, TKodStatusu::poza_lista);
  EXPECT_EQ(m->WczytajListeZapisow(3, 0, -1, 0).kod, TKodStatusu::poza_lista);
  m->WyczyscListeZapisow(1 << 30);

  TLiczniki po;
  ASSERT_TRUE(m->ZmienLiczniki(RODZAJ_WLASNY, 1099, 3, [](TLiczniki& l) { l.il_prob = 4; }, &po).ok());
  EXPECT_EQ(po.il_prob, 4);
  EXPECT_EQ(po.il_zapisow, 1);
  EXPECT_EQ(m->ZmienLiczniki(RODZAJ_WLASNY, 1100, 3, [](TLiczniki&) {}).kod, TKodStatusu::poza_lista);
}

TEST_F(GameRecords, MissingBoardFileIsReportedAndNothingIsWritten) {
  const TStatus s = m->NaprawPlikGier(2, m->OtworzPlikGier(2));
  EXPECT_EQ(s.kod, TKodStatusu::brak_pliku);
  EXPECT_NE(s.opis.find("plansza2.xml"), std::string::npos);
  EXPECT_FALSE(fs::exists(Gra("gra2.xml")));
}

TEST_F(GameRecords, TruncatedGamesFileIsMovedAsideAndBothFilesRebuilt) {
  Daj("gra1_obciety.xml", Gra("gra1.xml"));
  PiszPlik(Gra("gra_tl1.xml"), "<PLANSZE><SUDOKU><GRACZ><NR_GRACZA>3</NR_GRACZA></GRACZ></SUDOKU></PLANSZE>");
  ASSERT_EQ(m->OtworzPlikGier(1), plik_uszkodzony);
  ASSERT_TRUE(m->NaprawPlikGier(1, plik_uszkodzony).ok());
  EXPECT_EQ(CzytajPlik(Gra("gra1.xml.damaged")), CzytajPlik(test::Fixture("gra1_obciety.xml")));
  EXPECT_NE(CzytajPlik(Gra("gra_tl1.xml.damaged")).find("<NR_GRACZA>3"), std::string::npos);
  m->WybierzGryPoziomu(true, false, false);
  EXPECT_EQ(m->gry_poziomu.size(), 4u);
  EXPECT_TRUE(Elementy(m->dok_gier.Korzen(), "GRACZ").empty());
  TDokument zapisane;
  ASSERT_EQ(zapisane.Otworz(Gra("gra_tl1.xml")), plik_otwarty);
  EXPECT_TRUE(Elementy(zapisane.Korzen(), "GRACZ").empty());
}

// Without a .bak the damaged saved-boards file alone is rebuilt; the record that said
// player 7 has a saved game of 102 is corrected, the rest of the games file stays.
TEST_F(GameRecords, DamagedSavedBoardsFileAloneIsRebuilt) {
  OtworzRodzine(1);
  Daj("gra1_gracze.xml", Gra("gra1.xml"));
  PiszPlik(Gra("gra_tl1.xml"), "<PLANSZE><SUD");
  m->naprawy.clear();
  ASSERT_EQ(m->OtworzPlikZapisanych(1), plik_uszkodzony);
  ASSERT_TRUE(m->NaprawPlikZapisanych(1, plik_uszkodzony).ok());
  EXPECT_EQ(CzytajPlik(Gra("gra_tl1.xml.damaged")), "<PLANSZE><SUD");
  TDokument zapisane;
  ASSERT_EQ(zapisane.Otworz(Gra("gra_tl1.xml")), plik_otwarty);
  EXPECT_TRUE(Elementy(zapisane.Korzen(), "GRACZ").empty());
  const std::string gry = CzytajPlik(test::Fixture("gra1_gracze.xml"));
  const std::string rekord_102 = "<CZAS_OST_ZAPIS>80</CZAS_OST_ZAPIS>";
  const auto i = gry.find("<IL_ZAPISOW>1</IL_ZAPISOW>", gry.find(rekord_102));
  ASSERT_NE(i, std::string::npos);
  PiszPlik(korzen / "oczekiwany.xml", std::string(gry).replace(i, 26, "<IL_ZAPISOW>0</IL_ZAPISOW>"));
  EXPECT_EQ(RekordyWgNumerow(Gra("gra1.xml")), RekordyWgNumerow(korzen / "oczekiwany.xml"));
  ASSERT_EQ(m->naprawy.size(), 2u);
  EXPECT_EQ(m->naprawy[0].rodzaj, TNaprawa::od_nowa);
  EXPECT_EQ(m->naprawy[0].plik, Gra("gra_tl1.xml"));
  EXPECT_EQ(m->naprawy[1].rodzaj, TNaprawa::wyzerowane_zapisy);
  EXPECT_EQ(m->naprawy[1].plansze, std::vector<std::int32_t>{102});
}

TEST_F(GameRecords, ListRowsReadSixteenFromTheFirstAndKeepReadRows) {
  Daj("gra1_gracze.xml", Gra("gra1.xml"));
  Daj("gra_tl1_gracze.xml", Gra("gra_tl1.xml"));
  OtworzRodzine(1);
  ASSERT_TRUE(m->WczytajWierszeListy(3, 0).ok());
  EXPECT_EQ(Wiersz(0), (TWierszListy{.wczytany = true, .nr_gracza = 3, .nr_planszy = 101, .czas = 340,
                                     .il_prob = 2, .il_sukcesow = 1}));
  EXPECT_EQ(Wiersz(1), (TWierszListy{.wczytany = true, .nr_gracza = 3, .nr_planszy = 103, .czas = 60,
                                     .il_prob = 1, .il_poddan = 1}));
  EXPECT_EQ(Wiersz(3), (TWierszListy{.wczytany = true, .nr_planszy = 105}));
  EXPECT_FALSE(Wiersz(4).wczytany);  // a level of 4 boards reads rows 0 to 3, no more

  // Read rows are not read again until cleared.
  m->wiersze_listy[0].il_prob = 99;
  ASSERT_TRUE(m->WczytajWierszeListy(7, 0).ok());
  EXPECT_EQ(Wiersz(0).il_prob, 99);
  m->WyczyscWierszeListy(3);
  ASSERT_TRUE(m->WczytajWierszeListy(7, 2).ok());  // first row moved back to 0
  EXPECT_EQ(Wiersz(0), (TWierszListy{.wczytany = true, .nr_gracza = 7, .nr_planszy = 101, .il_prob = 1}));

  m->WybierzGryPoziomu(false, true, false);
  m->WyczyscWierszeListy(1000);
  ASSERT_TRUE(m->WczytajWierszeListy(7, -4).ok());
  EXPECT_EQ(Wiersz(0), (TWierszListy{.wczytany = true, .nr_gracza = 7, .nr_planszy = 102, .trudnosc = 1,
                                     .czas = 95, .czas_ost_zapis = 80, .il_prob = 1, .il_zapisow = 1}));
}

TEST_F(GameRecords, ListRowsOfAMissingRecordReadAsZero) {
  Daj("gra1_braki.xml", Gra("gra1.xml"));
  OtworzRodzine(1);
  ASSERT_TRUE(m->WczytajWierszeListy(3, 0).ok());
  EXPECT_EQ(Wiersz(0), (TWierszListy{.wczytany = true, .nr_gracza = 3, .nr_planszy = 101, .il_sukcesow = 4}));
}

// Rows are read one by one: in a damaged record each bad value reads as 0, the other rows
// read as they are, and every row is read. A bad TRUDNOSC is no damaged record: the
// family's opening takes it from the board file and reports it.
TEST_F(GameRecords, ADamagedRecordReadsItsBadValuesAsZeroAndTheOtherRowsAsTheyAre) {
  const std::string dobry = CzytajPlik(test::Fixture("gra1_gracze.xml"));
  PiszPlik(Gra("gra1.xml"), dobry);
  OtworzRodzine(1);
  ASSERT_TRUE(m->WczytajWierszeListy(3, 0).ok());
  std::vector<TWierszListy> zdrowe;
  for (int k = 0; k < 4; ++k) zdrowe.push_back(Wiersz(k));
  EXPECT_TRUE(m->UszkodzoneRekordy(3).empty());
  struct {
    std::string plik;
    int wiersz;         // the damaged row, board 103 at position 1 or 101 at 0
    std::int32_t nr;    // NR_PLANSZY named as damaged, or whose level was mended
    std::function<void(TWierszListy&)> zero;
    bool poziom = false;
  } const przypadki[] = {
      {CzytajPlik(test::Fixture("gra1_nieliczbowe.xml")), 0, 101, [](TWierszListy& w) { w.il_prob = 0; }},
      {Zamien(dobry, "<CZAS>60</CZAS>", "<CZAS>-60</CZAS>"), 1, 103, [](TWierszListy& w) { w.czas = 0; }},
      {Zamien(dobry, "<IL_PODDAN>1</IL_PODDAN>", "<IL_PODDAN>-1</IL_PODDAN>"), 1, 103,
       [](TWierszListy& w) { w.il_poddan = 0; }},
      // The level comes from plansza1.xml, where board 101 is easy.
      {Zamien(dobry, "<TRUDNOSC>0</TRUDNOSC>", "<TRUDNOSC> 0.0</TRUDNOSC>"), 0, 101, [](TWierszListy&) {}, true},
  };
  for (const auto& c : przypadki) {
    PiszPlik(Gra("gra1.xml"), c.plik);
    m->naprawy.clear();
    OtworzRodzine(1);
    ASSERT_TRUE(m->WczytajWierszeListy(3, 0).ok());
    for (int k = 0; k < static_cast<int>(m->gry_poziomu.size()); ++k) {
      TWierszListy oczekiwany = zdrowe[k];
      if (k == c.wiersz) c.zero(oczekiwany);
      EXPECT_EQ(Wiersz(k), oczekiwany) << k << " " << c.nr;
    }
    std::vector<std::int32_t> poziomy;
    for (const TNaprawa& n : m->naprawy)
      if (n.rodzaj == TNaprawa::poprawiony_poziom) poziomy.insert(poziomy.end(), n.plansze.begin(), n.plansze.end());
    EXPECT_EQ(poziomy, c.poziom ? std::vector<std::int32_t>{c.nr} : std::vector<std::int32_t>{});
    EXPECT_EQ(m->UszkodzoneRekordy(3), c.poziom ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.nr});
  }
}

TEST_F(GameRecords, CountersAreCreatedThenUpdatedInPlace) {
  Daj("gra1_gracze.xml", Gra("gra1.xml"));
  OtworzRodzine(1);
  ASSERT_TRUE(m->WczytajWierszeListy(3, 0).ok());
  // 105: player 3 has no record yet.
  ASSERT_TRUE(m->ZmienLiczniki(1, 105, 3, [](TLiczniki& l) { l.il_prob += 1; }).ok());
  ASSERT_TRUE(m->ZmienLiczniki(1, 105, 3, [](TLiczniki& l) {
                 l.il_prob += 1;
                 l.czas = 125;
               }).ok());
  EXPECT_EQ(Wiersz(3).il_prob, 2);  // the list row follows
  EXPECT_EQ(Wiersz(3).czas, 125);

  TDokument d;
  ASSERT_EQ(d.Otworz(Gra("gra1.xml")), plik_otwarty);
  const TWezly rekordy = RekordyGraczy(Dzieci(d.Korzen())[5]);
  ASSERT_EQ(rekordy.size(), 1u);
  std::string pola;
  for (auto e : Dzieci(rekordy[0])) pola += std::string(e.name()) + "=" + e.child_value() + " ";
  EXPECT_EQ(pola,
            "NR_GRACZA=3 CZAS=125 CZAS_OST_ZAPIS=0 NAJLEPSZY_CZAS=0 IL_PODPOWIEDZI=0 IL_PROB=2 "
            "IL_SUKCESOW=0 IL_PODDAN=0 IL_ZAPISOW=0 ");
  // The other player's record of 101 is untouched by player 3's save.
  ASSERT_TRUE(m->ZmienLiczniki(1, 101, 3, [](TLiczniki& l) { l.il_sukcesow = 2; }).ok());
  ASSERT_EQ(d.Otworz(Gra("gra1.xml")), plik_otwarty);
  const TWezly r101 = RekordyGraczy(Dzieci(d.Korzen())[0]);
  ASSERT_EQ(r101.size(), 2u);
  EXPECT_EQ(CzytajLiczbe(r101[0], "NR_GRACZA"), 7);
  EXPECT_EQ(CzytajLiczbe(r101[0], "IL_SUKCESOW"), 0);
  EXPECT_EQ(CzytajLiczbe(r101[1], "IL_SUKCESOW"), 2);
}

// A record goes only to the board of its number: another family's file, a number no
// board has and a failed write leave every file as it was.
TEST_F(GameRecords, CountersGoOnlyToTheBoardOfTheirNumber) {
  OtworzRodzine(1);
  const auto dodaj = [](TLiczniki& l) { l.il_prob += 1; };
  EXPECT_EQ(m->ZmienLiczniki(2, 101, 3, dodaj).kod, TKodStatusu::brak_pliku);  // no board file of family 2
  EXPECT_FALSE(fs::exists(Gra("gra2.xml")));
  const std::string przed = CzytajPlik(Gra("gra1.xml"));
  EXPECT_EQ(m->ZmienLiczniki(1, 999, 3, dodaj).kod, TKodStatusu::poza_lista);
  EXPECT_EQ(CzytajPlik(Gra("gra1.xml")), przed);
  test::TPisarzAwaryjny awaryjny;
  awaryjny.Ustaw(test::TAwaria::brak_miejsca, "gra1.xml");
  m->pisarz = &awaryjny;
  EXPECT_EQ(m->ZmienLiczniki(1, 101, 3, dodaj).kod, TKodStatusu::blad_zapisu);
  EXPECT_EQ(CzytajPlik(Gra("gra1.xml")), przed);
}

// The games and saved-boards files of a family follow the board file by NR_PLANSZY,
// whatever one of them holds: a record stays with its board's number, each file gets
// the board file's boards, order and levels, a bad level is reported, a missing record
// comes empty, and a record of a board that is not there is kept in a .damaged copy
// under a free name and reported. An old reader that goes by position finds every record.
TEST_F(GameRecords, TheFamilysFilesAreJoinedToTheBoardFileByNumber) {
  const std::string gry = CzytajPlik(test::Fixture("gra1_gracze.xml"));
  const std::string zapisane = CzytajPlik(test::Fixture("gra_tl1_gracze.xml"));
  PiszPlik(Gra("gra1.xml"), gry);
  PiszPlik(Gra("gra_tl1.xml"), zapisane);
  OtworzRodzine(1);
  ASSERT_TRUE(m->naprawy.empty());
  const std::string wzor_gier = RekordyWgNumerow(Gra("gra1.xml"));
  const std::string wzor_zapisanych = RekordyWgNumerow(Gra("gra_tl1.xml"));
  ASSERT_NE(wzor_gier.find("101/0:<GRACZ><NR_GRACZA>7"), std::string::npos) << wzor_gier;
  // The first board of that number in the games file, as its text.
  const auto blok = [&gry](const char* nr) {
    const std::size_t od = gry.rfind("<SUDOKU>", gry.find(std::string("<NR_PLANSZY>") + nr));
    return gry.substr(od, gry.find("</SUDOKU>", od) + 9 - od);
  };
  const std::string b102 = blok("102"), b103 = blok("103");
  const std::string zamienione = Zamien(Zamien(Zamien(gry, b102, "@@"), b103, b102), "@@", b103);
  const std::string obca = "<SUDOKU><DANE><NR_PLANSZY>999</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
                           "<GRACZ><NR_GRACZA>3</NR_GRACZA><IL_PROB>4</IL_PROB></GRACZ></SUDOKU>";
  struct {
    const char* co;
    std::string plik;
    TNaprawa::TRodzaj naprawa;
    std::vector<std::int32_t> plansze;
  } const przypadki[] = {
      {"a letter for a level", Zamien(gry, "<NR_PLANSZY>103</NR_PLANSZY>\n\t\t\t<TRUDNOSC>0", "<NR_PLANSZY>103</NR_PLANSZY>\n\t\t\t<TRUDNOSC>x"),
       TNaprawa::poprawiony_poziom, {103}},
      {"an empty level", Zamien(gry, "<NR_PLANSZY>101</NR_PLANSZY>\n\t\t\t<TRUDNOSC>0</TRUDNOSC>", "<NR_PLANSZY>101</NR_PLANSZY>\n\t\t\t<TRUDNOSC/>"),
       TNaprawa::poprawiony_poziom, {101}},
      {"no level", Zamien(gry, "<NR_PLANSZY>102</NR_PLANSZY>\n\t\t\t<TRUDNOSC>1</TRUDNOSC>", "<NR_PLANSZY>102</NR_PLANSZY>"),
       TNaprawa::poprawiony_poziom, {102}},
      {"another board's level", Zamien(gry, "<NR_PLANSZY>101</NR_PLANSZY>\n\t\t\t<TRUDNOSC>0", "<NR_PLANSZY>101</NR_PLANSZY>\n\t\t\t<TRUDNOSC>2"),
       TNaprawa::poprawiony_poziom, {101}},
      {"boards 102 and 103 swapped", zamienione, TNaprawa::poprawiony_poziom, {}},
      {"a board of another file", Zamien(gry, "</PLANSZE>", obca + "</PLANSZE>"), TNaprawa::odlozone_rekordy, {999}},
      {"board 103 missing", Zamien(gry, b103, ""), TNaprawa::poprawiony_poziom, {}},
  };
  int kopie = 0;
  for (const auto& c : przypadki) {
    ASSERT_NE(c.plik, gry) << c.co;
    PiszPlik(Gra("gra1.xml"), c.plik);
    m->naprawy.clear();
    OtworzRodzine(1);
    if (std::string(c.co) == "board 103 missing") {
      // Board 103 comes back empty: its player's record was in the part that went.
      EXPECT_EQ(RekordyWgNumerow(Gra("gra1.xml")).find("103/0:<GRACZ>"), std::string::npos) << c.co;
      EXPECT_TRUE(m->naprawy.empty()) << c.co;
      continue;
    }
    EXPECT_EQ(RekordyWgNumerow(Gra("gra1.xml")), wzor_gier) << c.co;
    EXPECT_EQ(RekordyWgNumerow(Gra("gra_tl1.xml")), wzor_zapisanych) << c.co;
    if (c.plansze.empty()) {
      EXPECT_TRUE(m->naprawy.empty()) << c.co;
      continue;
    }
    ASSERT_EQ(m->naprawy.size(), 1u) << c.co;
    EXPECT_EQ(m->naprawy[0].rodzaj, c.naprawa) << c.co;
    EXPECT_EQ(m->naprawy[0].plansze, c.plansze) << c.co;
    if (c.naprawa == TNaprawa::odlozone_rekordy) {
      const fs::path kopia = PlikZPrzyrostkiem(Gra("gra1.xml"), kopie == 0 ? ".damaged" : ".damaged1");
      EXPECT_EQ(m->naprawy[0].kopia, kopia) << c.co;
      EXPECT_EQ(CzytajPlik(kopia), c.plik) << c.co;
      ++kopie;
    }
  }
  // The set-aside copies never replace each other.
  PiszPlik(Gra("gra1.xml"), przypadki[5].plik);
  OtworzRodzine(1);
  EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(Gra("gra1.xml"), ".damaged")), przypadki[5].plik);
  EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(Gra("gra1.xml"), ".damaged1")), przypadki[5].plik);

  // A sound pair is left as it is.
  const std::string przed = CzytajPlik(Gra("gra1.xml"));
  m->naprawy.clear();
  OtworzRodzine(1);
  EXPECT_EQ(CzytajPlik(Gra("gra1.xml")), przed);
  EXPECT_TRUE(m->naprawy.empty());
}

TEST_F(GameRecords, TwoPlayersSaveOneBoardAndEachReadsHisOwn) {
  OtworzRodzine(1);
  const TPlansza wzor = test::Narysuj({"#   4\\ 3\\", "\\3 .   .", "\\4 .   ."});
  TPlansza p3 = wzor, p7 = wzor;
  p3.wartosci[1][1] = 1;
  p3.notatki[2][1] = "21";
  p7.wartosci[2][2] = 1;
  p7.notatki[1][2] = "39";
  ASSERT_TRUE(m->ZapiszPlanszeGracza(1, 101, 3, p3).ok());
  ASSERT_TRUE(m->ZapiszPlanszeGracza(1, 101, 7, p7).ok());
  p3.wartosci[2][1] = 2;
  ASSERT_TRUE(m->ZapiszPlanszeGracza(1, 101, 3, p3).ok());  // second save: same record

  TDokument d;
  ASSERT_EQ(d.Otworz(Gra("gra_tl1.xml")), plik_otwarty);
  const TWezly rekordy = RekordyGraczy(Dzieci(d.Korzen())[0]);
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(CzytajWiersz(Element(rekordy[0], "PLANSZA"), 0), ".300.400..................");
  EXPECT_EQ(CzytajWiersz(Element(rekordy[0], "PLANSZA"), 2), "3.2...................");
  EXPECT_EQ(CzytajWiersz(Element(rekordy[0], "NOTATKI"), 2), ".21...................");

  OtworzRodzine(1);
  for (auto [gracz, oczekiwana] : {std::pair<int, const TPlansza*>{3, &p3}, {7, &p7}, {5, &wzor}}) {
    TPlansza p = wzor;
    ASSERT_TRUE(m->WczytajZapisanaPlansze(101, gracz, p).ok());
    EXPECT_EQ(p.wartosci, oczekiwana->wartosci) << gracz;
    EXPECT_EQ(p.notatki, oczekiwana->notatki) << gracz;
  }
  EXPECT_EQ(m->ZapiszPlanszeGracza(1, 999, 3, p3).kod, TKodStatusu::poza_lista);  // no board of that number
}

// Removing a save: the player's record leaves the saved-boards file and IL_ZAPISOW
// becomes 0 (with `zmien`, the other counters change in the same step); both files
// change or neither; another player, another board and a player with no record of the
// board keep their files as they were.
TEST_F(GameRecords, RemovingASaveDropsOnlyThatPlayersSavedBoardInOneStep) {
  OtworzRodzine(1);
  const TPlansza wzor = test::Narysuj({"#   4\\ 3\\", "\\3 .   .", "\\4 .   ."});
  const auto liczniki = [](int gracz) {
    return [gracz](TLiczniki& l) { l = {gracz, 50, 20, 40, 1, 3, 1, 2, 2}; };
  };
  for (const auto& [nr, gracz] : {std::pair{101, 3}, std::pair{101, 7}, std::pair{102, 3}})
    ASSERT_TRUE(m->ZapiszPlanszeGracza(1, nr, gracz, wzor, 0, liczniki(gracz)).ok());
  const std::string gry = CzytajPlik(Gra("gra1.xml")), zapisane = CzytajPlik(Gra("gra_tl1.xml"));
  auto rekord = [&](int nr, int gracz) {
    TLiczniki l;
    EXPECT_TRUE(m->CzytajLicznikiPlanszy(1, nr, gracz, l).ok());
    return l;
  };
  auto ma_zapis = [&](int nr, int gracz) {
    TDokument d;
    EXPECT_EQ(d.Otworz(Gra("gra_tl1.xml")), plik_otwarty);
    for (pugi::xml_node g : RekordyGraczy(PlanszaONumerze(d.Korzen(), nr)))
      if (CzytajLiczbe(g, "NR_GRACZA") == gracz) return true;
    return false;
  };

  test::TPisarzAwaryjny awaryjny;
  awaryjny.Ustaw(test::TAwaria::brak_miejsca, "gra1.xml");
  m->pisarz = &awaryjny;
  EXPECT_EQ(m->UsunZapisGracza(1, 101, 3).kod, TKodStatusu::blad_zapisu);
  EXPECT_EQ(CzytajPlik(Gra("gra1.xml")), gry);
  EXPECT_EQ(CzytajPlik(Gra("gra_tl1.xml")), zapisane);
  m->pisarz = &PisarzSystemowy();
  EXPECT_EQ(m->UsunZapisGracza(1, 999, 3).kod, TKodStatusu::poza_lista);
  ASSERT_TRUE(m->UsunZapisGracza(1, 101, 5).ok());  // no record of that player: nothing to write
  EXPECT_EQ(CzytajPlik(Gra("gra1.xml")), gry);
  EXPECT_EQ(CzytajPlik(Gra("gra_tl1.xml")), zapisane);

  TLiczniki po;
  ASSERT_TRUE(m->UsunZapisGracza(1, 101, 3, {}, &po).ok());
  TLiczniki bez_zapisu{3, 50, 20, 40, 1, 3, 1, 2, 0};
  EXPECT_EQ(po, bez_zapisu);
  EXPECT_EQ(rekord(101, 3), bez_zapisu);
  EXPECT_FALSE(ma_zapis(101, 3));
  EXPECT_TRUE(ma_zapis(101, 7));
  EXPECT_TRUE(ma_zapis(102, 3));
  EXPECT_EQ(rekord(101, 7), (TLiczniki{7, 50, 20, 40, 1, 3, 1, 2, 2}));
  EXPECT_EQ(rekord(102, 3).il_zapisow, 2);

  // With a change of the counters (a success), in the same step.
  ASSERT_TRUE(m->UsunZapisGracza(1, 102, 3, [](TLiczniki& l) { l.il_sukcesow += 1; }).ok());
  EXPECT_EQ(rekord(102, 3), (TLiczniki{3, 50, 20, 40, 1, 3, 2, 2, 0}));
  EXPECT_FALSE(ma_zapis(102, 3));
}

TEST_F(GameRecords, SavedBoardKeepsCluesAndRefusesBadValues) {
  OtworzRodzine(1);
  const TPlansza wzor = test::Narysuj({"#   4\\ 3\\", "\\3 .   .", "\\4 .   ."});
  ASSERT_TRUE(m->ZapiszPlanszeGracza(1, 101, 3, wzor).ok());
  const std::string dobry = CzytajPlik(Gra("gra_tl1.xml"));
  struct { const char* co; const char* na; bool ok; } przypadki[] = {
      {"<X_1>4....", "<X_1>9.2...", true},      // 9 in the clue cell (1, 0) is ignored
      {"<X_1>4....", "<X_1>4.12...", false},    // a play digit above 9
      {"<X_1>4....", "<X_1>4.-1...", false},    // a negative play digit
      {"<X_1>4....", "<X_1>4.x...", false},     // not a number
      {"<X_2>3....", "<X_2>3...", true},        // a short row: field 20 takes the rest
  };
  for (const auto& c : przypadki) {
    PiszPlik(Gra("gra_tl1.xml"), Zamien(dobry, c.co, c.na));
    OtworzRodzine(1);
    TPlansza p = wzor;
    const TStatus s = m->WczytajZapisanaPlansze(101, 3, p);
    EXPECT_EQ(s.ok(), c.ok) << c.na << " " << s.opis;
    EXPECT_EQ(p.wartosci[1][0], 4) << c.na;
    if (!c.ok) {
      EXPECT_EQ(p.wartosci, wzor.wartosci) << c.na;
    }
  }
  EXPECT_EQ(test::Narysuj({"#   4\\ 3\\", "\\3 2   .", "\\4 .   ."}).wartosci[1][1], 2);

  const std::string notatki = Zamien(dobry, "<NOTATKI>\n\t\t\t\t<X_0>", "<NOTATKI>\n\t\t\t\t<X_0>.55");
  PiszPlik(Gra("gra_tl1.xml"), notatki);
  OtworzRodzine(1);
  TPlansza p = wzor;
  const TStatus s = m->WczytajZapisanaPlansze(101, 3, p);
  EXPECT_EQ(s.kod, TKodStatusu::bledne_dane);
  EXPECT_NE(s.opis.find("NOTATKI, wiersz X_0, pole 1"), std::string::npos) << s.opis;
}

// Own boards: every child of the root is a board, whatever its level.
TEST_F(GameRecords, OwnBoardsListEveryChildOfTheRoot) {
  OtworzRodzine(RODZAJ_WLASNY);
  EXPECT_EQ(m->gry_poziomu.size(), 2u);
  EXPECT_EQ(m->zapisane_poziomu.size(), 2u);
  EXPECT_TRUE(m->CzySaWlasnePlansze());
  ASSERT_EQ(m->wybrane_zapisy.size(), 2u);

  m->WyczyscListeZapisow(15000);
  ASSERT_TRUE(m->WczytajListeZapisow(3, 0, 0, 1).ok());
  const TZapisNaLiscie& w = m->lista_zapisow_okna[0];
  EXPECT_EQ(w.nr_planszy, 1);
  EXPECT_EQ(w.autor, "Gracz");
  EXPECT_EQ(w.opis, "Moja pierwsza " + std::string(86, 'x'));  // cut to 100 characters
  EXPECT_EQ(m->lista_zapisow_okna[1].trudnosc, 2);

  ASSERT_TRUE(m->ZmienLiczniki(RODZAJ_WLASNY, m->lista_zapisow_okna[1].nr_planszy, 3, [](TLiczniki& l) {
                 l.il_prob += 1;
               }).ok());
  TDokument d;
  ASSERT_EQ(d.Otworz(Gra("gra11.xml")), plik_otwarty);
  EXPECT_EQ(CzytajLiczbe(RekordyGraczy(Dzieci(d.Korzen())[1])[0], "IL_PROB"), 1);
}

TEST_F(GameRecords, SavedGamesOfAPlayer) {
  PiszPlik(program / "Plansza" / "plansza11.xml", "<WLASNE/>");
  EXPECT_FALSE(m->CzySaZapisaneGry(3));  // derives every family's files it can
  Daj("gra1_gracze.xml", Gra("gra1.xml"));
  Daj("gra_tl1_gracze.xml", Gra("gra_tl1.xml"));
  EXPECT_FALSE(m->CzySaZapisaneGry(3));
  EXPECT_TRUE(m->CzySaZapisaneGry(7));
  ASSERT_EQ(m->wybrane_zapisy.size(), 1u);

  m->WyczyscListeZapisow(15000);
  ASSERT_TRUE(m->WczytajListeZapisow(7, 1, 0, 0).ok());
  EXPECT_EQ(m->lista_zapisow_okna[0],
            (TZapisNaLiscie{.rodzaj_sud = 1, .nr_gracza = 7, .nr_planszy = 102, .trudnosc = 1, .czas = 95,
                            .czas_ost_zapis = 80, .il_prob = 1, .il_zapisow = 1, .autor = "Bartek", .opis = "Druga"}));
  m->WyczyscListeZapisow(0);
  EXPECT_EQ(m->lista_zapisow_okna[0], (TZapisNaLiscie{.autor = "Bartek", .opis = "Druga"}));
}

}  // namespace
}  // namespace sumora
