// The players' own boards in a session: saved from the creator only after a check
// with one solution, listed after the shipped ones, played and counted under
// family 12, edited in place and removed.
#include "plansze_testowe.h"
#include "odzysk_gry.h"
#include "przebieg_gry.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

class PlanszeGracza : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    TSrodowiskoGry::SetUp();
    Gracze({"Ala"});
    Sesja();
  }
  // The creator holding MALA, checked (no example solution).
  void SprawdzonaMala() {
    TSesja& s = *sesja;
    WejdzDoKreatora(s);
    TKreator k = KreatorSesji(s);
    PolozWKreatorze(k, Narysuj(MALA));
    dialogi.odpowiedzi = {0};
    ASSERT_EQ(SprawdzPlanszeOkna(k), 0);
    ASSERT_TRUE(s.stan.plansza_sprawdzona);
  }
  // Two boards saved from the creator, "pierwsza" and "druga"; the own tab filled.
  void DwiePlansze() {
    for (const char* opis : {"pierwsza", "druga"}) {
      SprawdzonaMala();
      dialogi.teksty = {opis};
      ZapiszPlanszeKreatora(*sesja);
    }
    WyjdzZKreatora(*sesja);
    ASSERT_EQ(WypelnijZapisyWlasne(*sesja), 2);
  }
  fs::path Kolekcja() const { return uzytkownik / "Plansza" / "plansza12.xml"; }
};

TEST_F(PlanszeGracza, OnlyACheckedBoardIsSavedWithItsDescriptionAndSavingAgainReplacesIt) {
  TSesja& s = *sesja;
  WejdzDoKreatora(s);
  TKreator k = KreatorSesji(s);
  PolozWKreatorze(k, Narysuj(MALA));
  ZapiszPlanszeKreatora(s);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, KOMUNIKAT_NAJPIERW_SPRAWDZ);
  EXPECT_TRUE(dialogi.pytania_o_tekst.empty());
  EXPECT_FALSE(fs::exists(Kolekcja()));

  SprawdzonaMala();
  dialogi.teksty = {std::nullopt};  // cancelled: nothing written
  ZapiszPlanszeKreatora(s);
  EXPECT_FALSE(fs::exists(Kolekcja()));
  dialogi.teksty = {"  Moja pierwsza  "};
  ZapiszPlanszeKreatora(s);
  ASSERT_EQ(dialogi.pytania_o_tekst.size(), 2u);
  EXPECT_EQ(dialogi.pytania_o_tekst[1].maks, 100);
  EXPECT_EQ(dialogi.komunikaty.back().tresc,
            "Plansza „Moja pierwsza” jest w Twojej kolekcji.\r\nZagrasz w nią z okna zapisanych gier, zakładka Własne.");
  EXPECT_EQ(dialogi.komunikaty.back().znaczek, znaczek_ok);
  EXPECT_TRUE(fs::exists(Kolekcja()));
  EXPECT_FALSE(fs::exists(program / "Plansza" / "plansza12.xml"));
  EXPECT_TRUE(s.stan.menu_aktywne[2]);

  // Saved again: the description is offered, the board replaced, 100 characters kept.
  const std::string dlugi = "ą" + std::string(120, 'x');
  dialogi.teksty = {dlugi};
  dialogi.odpowiedzi_zastap = {TUslugiDialogow::zastap_zastap};
  ZapiszPlanszeKreatora(s);
  EXPECT_EQ(dialogi.pytania_o_tekst[2].tekst, "Moja pierwsza");
  EXPECT_EQ(dialogi.pytania.back(), "Czy zastąpić planszę „Moja pierwsza”\r\nczy zapisać tę planszę jako nową?");
  EXPECT_EQ(s.magazyn.IlePlanszGraczy(), 1);
  ASSERT_EQ(WypelnijZapisyWlasne(s), 1);
  EXPECT_EQ(s.magazyn.lista_zapisow_okna[0].opis, "ą" + std::string(99, 'x'));
  EXPECT_EQ(s.magazyn.lista_zapisow_okna[0].autor, "Ala");
  EXPECT_EQ(s.magazyn.lista_zapisow_okna[0].rodzaj_sud, RODZAJ_GRACZY);
}

// Saving a board being edited asks: replace it, save it as a new board, or neither.
// Wyczyść starts a new board, which is saved beside the others without the question.
TEST_F(PlanszeGracza, SavingAnEditedBoardReplacesItOrAddsANewOneAsAnsweredAndClearingStartsANewBoard) {
  TSesja& s = *sesja;
  SprawdzonaMala();
  dialogi.teksty = {"A"};
  ZapiszPlanszeKreatora(s);
  ASSERT_EQ(s.stan.edytowana_plansza, 1);
  const auto opisy = [&] {
    std::vector<std::pair<std::int32_t, std::string>> w;
    const int n = WypelnijZapisyWlasne(s);
    for (int k = 0; k < n; ++k) w.push_back({s.magazyn.lista_zapisow_okna[k].nr_planszy, s.magazyn.lista_zapisow_okna[k].opis});
    return w;
  };
  struct {
    int odpowiedz;
    std::string opis;
    std::vector<std::pair<std::int32_t, std::string>> potem;
    int edytowana;
  } const przypadki[] = {
      {TUslugiDialogow::zastap_anuluj, "B", {{1, "A"}}, 1},
      {TUslugiDialogow::zastap_zastap, "A2", {{1, "A2"}}, 1},
      {TUslugiDialogow::zastap_nowa, "C", {{1, "A2"}, {2, "C"}}, 2},
  };
  for (const auto& c : przypadki) {
    dialogi.teksty = {c.opis};
    dialogi.odpowiedzi_zastap = {c.odpowiedz};
    ZapiszPlanszeKreatora(s);
    EXPECT_TRUE(dialogi.odpowiedzi_zastap.empty()) << c.opis;
    EXPECT_EQ(opisy(), c.potem) << c.opis;
    EXPECT_EQ(s.stan.edytowana_plansza, c.edytowana) << c.opis;
  }

  // Wyczyść, a board laid anew and checked, saved: a third board, nothing asked,
  // no description offered.
  TKreator k = KreatorSesji(s);
  dialogi.odpowiedzi = {1};
  WyczyscPlanszeKreatora(k);
  EXPECT_EQ(s.stan.edytowana_plansza, -1);
  PolozWKreatorze(k, Narysuj(MALA));
  dialogi.odpowiedzi = {0};
  ASSERT_EQ(SprawdzPlanszeOkna(k), 0);
  const std::size_t pytan = dialogi.pytania.size();
  dialogi.teksty = {"D"};
  ZapiszPlanszeKreatora(s);
  EXPECT_EQ(dialogi.pytania.size(), pytan);
  EXPECT_EQ(dialogi.pytania_o_tekst.back().tekst, "");
  EXPECT_EQ(opisy(), (std::vector<std::pair<std::int32_t, std::string>>{{1, "A2"}, {2, "C"}, {3, "D"}}));
}

TEST_F(PlanszeGracza, ASavedBoardIsPlayedToTheEndAndCountedInItsOwnFiles) {
  TSesja& s = *sesja;
  SprawdzonaMala();
  dialogi.teksty = {"Moja"};
  ZapiszPlanszeKreatora(s);
  WyjdzZKreatora(s);
  ASSERT_TRUE(CzySaZapisaneGry(s));
  ASSERT_EQ(WypelnijZapisyWlasne(s), 1);
  ASSERT_TRUE(OtworzZListyZapisow(s, true, 0));
  EXPECT_TRUE(s.stan.gra_wlasna);
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_gry);
  WpiszRozwiazanie(s);
  EXPECT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(dialogi.komunikaty.back().tresc.rfind("BRAWO!", 0), 0u) << dialogi.komunikaty.back().tresc;
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 1, "IL_SUKCESOW"), 1);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 1, "IL_PROB"), 1);
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_wyboru);
  EXPECT_FALSE(s.stan.gra_wlasna);
}

TEST_F(PlanszeGracza, EditingKeepsTheRecordsUnlessTheCluesChangeAndRemovingAsksFirst) {
  TSesja& s = *sesja;
  DwiePlansze();
  ASSERT_TRUE(OtworzZListyZapisow(s, true, 1));
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  ASSERT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 1);

  ASSERT_EQ(WypelnijZapisyWlasne(s), 2);
  ASSERT_TRUE(EdytujPlanszeZListy(s, 1));
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_kreatora);
  EXPECT_EQ(s.stan.edytowana_plansza, 2);
  EXPECT_EQ(s.stan.opis_kreatora, "druga");
  EXPECT_EQ(s.plansza.wartosci[1][0], Narysuj(MALA).wartosci[1][0]);
  // The same clues: the record stays.
  TKreator k = KreatorSesji(s);
  dialogi.odpowiedzi = {0};
  SprawdzPlanszeOkna(k);
  dialogi.teksty = {"druga bis"};
  dialogi.odpowiedzi_zastap = {TUslugiDialogow::zastap_zastap};
  ZapiszPlanszeKreatora(s);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 1);
  // Other clues (the board mirrored): the record goes, the message says so.
  TPlansza lustro = Narysuj({"#  4\\ 3\\", "\\3 . .", "\\4 . ."});
  PolozWKreatorze(k, lustro);
  dialogi.odpowiedzi = {0};
  SprawdzPlanszeOkna(k);
  dialogi.teksty = {"druga inna"};
  dialogi.odpowiedzi_zastap = {TUslugiDialogow::zastap_zastap};
  ZapiszPlanszeKreatora(s);
  EXPECT_NE(dialogi.komunikaty.back().tresc.find("Sumy się zmieniły: wyniki i zapisane gry tej planszy usunięto."),
            std::string::npos);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 0);
  EXPECT_EQ(s.magazyn.IlePlanszGraczy(), 2);

  WyjdzZKreatora(s);
  ASSERT_EQ(WypelnijZapisyWlasne(s), 2);
  dialogi.odpowiedzi = {0};
  EXPECT_FALSE(UsunPlanszeZListy(s, 0));
  EXPECT_EQ(dialogi.pytania.back(), "Czy na pewno usunąć planszę „pierwsza”\r\nrazem z jej wynikami i zapisanymi grami?");
  EXPECT_EQ(s.magazyn.IlePlanszGraczy(), 2);
  dialogi.odpowiedzi = {1};
  EXPECT_TRUE(UsunPlanszeZListy(s, 0));
  ASSERT_EQ(WypelnijZapisyWlasne(s), 1);
  EXPECT_EQ(s.magazyn.lista_zapisow_okna[0].opis, "druga inna");
}

// The recovery copy of a game on a player's board names family 12 and that board,
// and brings the game back there with its entries.
TEST_F(PlanszeGracza, ARecoveryCopyOfAGameOnAPlayersBoardComesBackToIt) {
  TSesja& s = *sesja;
  DwiePlansze();
  ASSERT_TRUE(OtworzZListyZapisow(s, true, 1));
  WpiszRozwiazanie(s, true);
  const TOdzysk o = ObrazGry(s);
  EXPECT_EQ(o.rodzaj, RODZAJ_GRACZY);
  EXPECT_EQ(o.nr_planszy, 2);
  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));

  ASSERT_TRUE(PrzywrocGre(s, o));
  EXPECT_TRUE(s.stan.gra_wlasna);
  EXPECT_EQ(s.stan.nr_planszy_gry, 2);
  EXPECT_EQ(s.wlasna.opis, "druga");
  EXPECT_EQ(s.plansza.wartosci[1][1], MALA_ROZW[0][0]);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 2);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 1, "IL_PROB"), 0);
}

}  // namespace
}  // namespace sumora::test
