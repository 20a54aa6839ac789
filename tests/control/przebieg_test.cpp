// Game flow: the list, families, levels, opening, saving, leaving, the clock.
#include "pisarz_awaryjny.h"
#include "gra_okna.h"
#include "klatka.h"
#include "przebieg_gry.h"
#include "srodowisko_gry.h"
#include "wejscie.h"

namespace sumora::test {
namespace {

class Przebieg : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    TSrodowiskoGry::SetUp();
    Gracze({"Ala"});
  }
  // Clicks with the left button at a cell of the board.
  void KliknijPole(TSesja& s, int x, int y) {
    const TPozycjaPola& p = s.plansza.pola[x][y];
    DXDrawMouseUp(s, mysz_lewy, p.x + p.bok / 2, p.y + p.bok / 2);
  }
};

TEST_F(Przebieg, ListPositioningWindowAndSlider) {
  TSesja& s = Sesja();
  ASSERT_EQ(s.stan.ost_poz_listy, 19);
  struct {
    void (*krok)(TSesja&, int);
    int nr, poz, pierwszy, suwak;
  } przypadki[] = {
      {UstawNaPozycji, 7, 7, 0, 135 + 87},      // inside the first window: it stays
      {UstawNaPozycji, 17, 17, 5, 135 + 210},   // below: to the top, then clamped to the end
      {UstawNaPozycji, 99, 19, 5, 370},         // clamped to the last board
      {UstawNaPozycji, 0, 0, 0, 135},
      {UstawNaPozycjiEx, 16, 16, 2, 135 + 198},  // below: scrolls as little as possible
  };
  for (const auto& p : przypadki) {
    p.krok(s, p.nr);
    EXPECT_EQ(s.stan.poz_listy, p.poz) << p.nr;
    EXPECT_EQ(s.stan.pierwszy_wiersz, p.pierwszy) << p.nr;
    EXPECT_EQ(s.stan.suwak_y, p.suwak) << p.nr;
    EXPECT_EQ(s.Gracz().sud_plansza[1][0], p.poz);
  }
  UstawNaPozycji(s, 19);
  ListaGierWDol(s);
  EXPECT_EQ(s.stan.poz_listy, 19);
  UstawNaPozycji(s, 0);
  ListaGierWGore(s);
  EXPECT_EQ(s.stan.poz_listy, 0);
  for (int i = 0; i < 15; ++i) ListaGierWDol(s);  // the window follows past row 14
  EXPECT_EQ(s.stan.poz_listy, 15);
  EXPECT_EQ(s.stan.pierwszy_wiersz, 1);
  UstawPoziomSredni(s);  // one board: the thumb at the top
  EXPECT_EQ(s.stan.ost_poz_listy, 0);
  EXPECT_EQ(s.stan.suwak_y, 135);
}

TEST_F(Przebieg, PagingKeysAndSliderDrag) {
  TSesja& s = Sesja();
  FormKeyDown(s, kl_end, false, false);
  KrokKlatki(s);
  EXPECT_EQ(s.stan.poz_listy, 19);
  FormKeyDown(s, kl_pgup, false, false);
  KrokKlatki(s);
  EXPECT_EQ(s.stan.poz_listy, 4);
  FormKeyDown(s, kl_home, false, false);
  KrokKlatki(s);
  EXPECT_EQ(s.stan.poz_listy, 0);
  // Drag the thumb from its top line + 5 to the bottom: the last board.
  DXDrawMouseDown(s, mysz_lewy, 640, 140);
  EXPECT_EQ(s.stan.suwak_chwyt, 5);
  DXDrawMouseMove(s, 640, 700, 0);
  EXPECT_EQ(s.stan.suwak_y, 370);
  EXPECT_EQ(s.stan.poz_listy, 19);
  DXDrawMouseUp(s, mysz_lewy, 640, 700);
  EXPECT_EQ(s.stan.suwak_chwyt, 0);
}

TEST_F(Przebieg, FamilyBandsLevelsAndCharacters) {
  TSesja& s = Sesja();
  struct {
    int y, rodzina;
  } pasma[] = {{350, 8}, {360, 8}, {370, 9}, {49, 1}, {75, 1}, {80, 1}}  /* between two bands: no change */;
  for (const auto& p : pasma) {
    DXDrawMouseUp(s, mysz_lewy, 800, p.y);
    EXPECT_EQ(s.stan.rodz_sud, p.rodzina) << p.y;
    EXPECT_EQ(s.Gracz().ost_rodz_sud, p.rodzina) << p.y;
  }
  EXPECT_EQ(RodzinaPodKursorem(800, 360), 0);
  FormKeyPress(s, U'2');  // "2" is family 2, as labelled
  EXPECT_EQ(s.stan.rodz_sud, 2);
  EXPECT_EQ(s.stan.ost_poz_listy, 2);
  FormKeyPress(s, U'1');
  EXPECT_EQ(s.stan.rodz_sud, 1);
  DXDrawMouseUp(s, mysz_lewy, 450, 230);  // hard
  EXPECT_EQ(s.Gracz().sud_trudnosc[1], 2);
  EXPECT_EQ(s.stan.ost_poz_listy, 9);
  FormKeyPress(s, U'.');  // hard -> easy
  EXPECT_EQ(s.Gracz().sud_trudnosc[1], 0);
  FormKeyPress(s, U',');  // easy -> hard
  EXPECT_EQ(s.Gracz().sud_trudnosc[1], 2);
}

TEST_F(Przebieg, EmptyListRowsAreNotSelectable) {
  TSesja& s = Sesja();
  ustawPoziomTrudny(s);  // 10 boards: rows 10..14 are empty
  DXDrawMouseUp(s, mysz_lewy, 590, 124 + 18 * 3 + 5);
  EXPECT_EQ(s.stan.poz_listy, 3);
  DXDrawMouseUp(s, mysz_lewy, 590, 124 + 18 * 12 + 5);
  EXPECT_EQ(s.stan.poz_listy, 3);
  s.stan.mysz_x = 590;
  s.stan.mysz_y = 124 + 18 * 12 + 5;
  DXDrawDblClick(s);
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_wyboru);
  s.stan.poz_listy = 12;  // even when something put it there, nothing opens beyond the list
  EXPECT_FALSE(OtworzNowaGre(s, 12));
  FormKeyPress(s, U'\r');
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_wyboru);
  EXPECT_TRUE(dialogi.komunikaty.empty());
}

TEST_F(Przebieg, SolvingByTypingEndsWithBrawoAndCountsTheSuccess) {
  TSesja& s = Sesja();
  UstawNaPozycji(s, 2);
  DXDrawMouseUp(s, mysz_lewy, 900, 730);  // new game button
  ASSERT_EQ(s.stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(Licznik(1, 103, "IL_PROB"), 1);
  EXPECT_EQ(s.stan.kursor_x, 1);
  EXPECT_EQ(s.stan.kursor_y, 1);
  zegar.teraz += 3725.4;  // one hour, two minutes, five seconds and a fraction
  KrokKlatki(s);
  WpiszRozwiazanie(s);
  EXPECT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "BRAWO!\r\nPlanszę rozwiązano w czasie 1:02:05.");
  EXPECT_EQ(dialogi.komunikaty[0].znaczek, 0);
  EXPECT_EQ(Licznik(1, 103, "IL_SUKCESOW"), 1);
  zegar.teraz += 50;  // a finished game's clock stands still
  KrokKlatki(s);
  EXPECT_EQ(s.stan.sekundy_sesji, 3725);
  // Value keys do nothing on a finished game, and leaving asks nothing.
  s.stan.klaw_cyfra[5] = true;
  KrokKlatki(s);
  EXPECT_EQ(s.plansza.wartosci[1][1], 1);
  EXPECT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  EXPECT_TRUE(dialogi.pytania.empty());
  EXPECT_EQ(Licznik(1, 103, "CZAS"), 3725);
}

TEST_F(Przebieg, BrawoTimeForms) {
  struct {
    int sekundy;
    const char* tekst;
  } przypadki[] = {{59, "0:59."}, {60, "1:00."}, {3605, "1:00:05."}};
  for (const auto& p : przypadki) {
    TStanGry st;
    st.sekundy_sesji = p.sekundy - 10;
    st.czas_bazowy = 10;
    PodzielCzasGry(st);
    EXPECT_EQ(st.zegar_godz * 3600 + st.zegar_min * 60 + st.zegar_sek, p.sekundy);
    EXPECT_EQ(TekstBrawo(st.czas_bazowy + st.sekundy_sesji), std::string("BRAWO!\r\nPlanszę rozwiązano w czasie ") + p.tekst);
  }
}

TEST_F(Przebieg, ClockCountsWholeSecondsCarryingTheFraction) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  for (int i = 0; i < 10; ++i) {
    zegar.teraz += 0.7;
    KrokKlatki(s);
  }
  EXPECT_EQ(s.stan.sekundy_sesji, 7);  // 7.0 s elapsed, none lost
  zegar.teraz += 5.5;                   // a stall counts in full
  KrokKlatki(s);
  EXPECT_EQ(s.stan.sekundy_sesji, 12);
  s.stan.pauza = true;
  zegar.teraz += 30;
  KrokKlatki(s);
  EXPECT_EQ(s.stan.sekundy_sesji, 12);
  EXPECT_EQ(s.stan.zaslona_y, ZASLONA_POKAZANA);
  s.stan.pauza = false;
  zegar.teraz += 0.6;  // the pause did not store up time
  KrokKlatki(s);
  EXPECT_EQ(s.stan.sekundy_sesji, 13);  // 0.5 carried + 0.6
  EXPECT_EQ(s.stan.zaslona_y, ZASLONA_UKRYTA);
}

TEST_F(Przebieg, ClockDisplay) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  struct {
    int tryb, sekundy, prawa, lewa, godziny;
    bool dwukropek;
  } przypadki[] = {
      {0, 59 * 60 + 59, 59, 59, 0, true}, {0, 3600, 0, 0, 1, false}, {0, 3665, 5, 1, 1, true},
      {0, 42, 42, 0, 0, false},           {1, 10, 0, 1, 0, true},  // mode 1 adds the board's 50 s
  };
  s.stan.czas_calkowity = 50;
  for (const auto& p : przypadki) {
    s.Gracz().wyswietl_czas = p.tryb;
    s.stan.sekundy_sesji = p.sekundy;
    const TWyswietlaczZegara z = ZegarGry(s);
    EXPECT_EQ(z.prawa, p.prawa) << p.sekundy;
    EXPECT_EQ(z.lewa, p.lewa) << p.sekundy;
    EXPECT_EQ(z.godziny, p.godziny) << p.sekundy;
    EXPECT_EQ(z.dwukropek, p.dwukropek) << p.sekundy;
  }
  s.Gracz().wyswietl_czas = 2;
  zegar.dzien = {0, 7, 4};
  const TWyswietlaczZegara z = ZegarGry(s);
  EXPECT_EQ(z.lewa, 0);
  EXPECT_EQ(z.prawa, 7);
  EXPECT_TRUE(z.dwukropek);
  // Clicking the mode marks switches the display.
  DXDrawMouseUp(s, mysz_lewy, 950, 670);
  EXPECT_EQ(s.Gracz().wyswietl_czas, 1);
  DXDrawMouseUp(s, mysz_lewy, 850, 740);
  EXPECT_EQ(s.Gracz().wyswietl_czas, 2);
}

TEST_F(Przebieg, PanelTextsAndListColours) {
  struct {
    int sekundy;
    const char* tekst;
  } czasy[] = {{0, "0:00"}, {5, "0:05"}, {65, "1:05"}, {3600, "1:00:00"}, {36061, "10:01:01"}};
  for (const auto& c : czasy) EXPECT_EQ(TekstCzasu(c.sekundy), c.tekst);
  TWierszListy w;
  EXPECT_EQ(UstawKolorGry(w), 0xC1D2BFu);
  w.il_prob = 2;
  EXPECT_EQ(UstawKolorGry(w), 0xFFFF00u);
  w.il_poddan = 1;
  EXPECT_EQ(UstawKolorGry(w), 0xFF0000u);
  w.il_sukcesow = 1;
  EXPECT_EQ(UstawKolorGry(w), 0x00FF00u);
}

TEST_F(Przebieg, DigitsNotesUndoRedoAndTheHeldKeys) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  // Two digits typed within one frame both act, in the order typed; a release whose
  // press the window never saw does nothing.
  for (int kl : {'2', '7'}) {
    s.klawisze.Wcisniety(kl, false, false, static_cast<char32_t>(kl));
    s.klawisze.Puszczony(kl, false);
  }
  s.klawisze.Puszczony('3', false);
  KrokKlatki(s);
  EXPECT_EQ(s.plansza.wartosci[1][1], 7);
  EXPECT_EQ(s.stan.poz_historii, 2);
  // Ctrl + 5 on an empty cell toggles a pencil mark, Ctrl + 0 clears them.
  FormKeyDown(s, kl_prawo, false, false);
  KrokKlatki(s);
  ASSERT_EQ(s.stan.kursor_x, 2);
  FormKeyDown(s, kl_ctrl, false, false);
  FormKeyUp(s, '5', true);
  KrokKlatki(s);
  FormKeyUp(s, '3', true);
  KrokKlatki(s);
  EXPECT_EQ(s.plansza.notatki[2][1], "53");
  FormKeyUp(s, kl_delete, true);
  KrokKlatki(s);
  EXPECT_EQ(s.plansza.notatki[2][1], "");
  FormKeyUp(s, kl_ctrl, true);
  EXPECT_FALSE(s.stan.klaw_ctrl);
  // Ctrl+Z undoes (the character is a control character, never "z").
  FormKeyDown(s, 'Z', true, false);
  FormKeyPress(s, U'\x1a');
  FormKeyUp(s, 'Z', true);
  EXPECT_EQ(s.plansza.notatki[2][1], "53");
  EXPECT_TRUE(s.stan.mozna_powtorzyc);
  FormKeyDown(s, 'Y', true, false);
  FormKeyPress(s, U'\x19');
  FormKeyUp(s, 'Y', true);
  EXPECT_EQ(s.plansza.notatki[2][1], "");
  // Letters A..I enter digits only when the player chose them.
  s.Gracz().rodz_znakow = 1;
  FormKeyUp(s, kl_lewo, false);
  FormKeyDown(s, kl_lewo, false, false);
  KrokKlatki(s);
  FormKeyUp(s, 'C', false);
  KrokKlatki(s);
  EXPECT_EQ(s.plansza.wartosci[1][1], 3);
  // A dialog that takes the key-up leaves no latch behind once focus is lost.
  FormKeyDown(s, kl_ctrl, true, false);
  FormKeyDown(s, 'S', true, false);
  UtrataFokusu(s);
  EXPECT_FALSE(s.stan.klaw_ctrl);
  EXPECT_FALSE(s.stan.klaw_s);
  FormKeyUp(s, '4', false);
  KrokKlatki(s);
  EXPECT_EQ(s.plansza.wartosci[1][1], 4);  // a value, not a pencil mark
}

TEST_F(Przebieg, ZOnlyRestartsTheChoiceScreen) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  WpiszCyfreOkna(s, 1);
  ASSERT_TRUE(s.stan.mozna_cofnac);
  FormKeyDown(s, 'Z', false, false);
  FormKeyPress(s, U'z');
  FormKeyUp(s, 'Z', false);
  EXPECT_TRUE(s.stan.mozna_cofnac);
  EXPECT_EQ(s.plansza.wartosci[1][1], 1);
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_gry);
  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  s.Gracz().ost_rodz_sud = 2;
  FormKeyPress(s, U'Z');
  EXPECT_EQ(s.stan.rodz_sud, 2);
}

TEST_F(Przebieg, RestartAsksWhenMovesAreUnsaved) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  WpiszCyfreOkna(s, 1);
  dialogi.odpowiedzi = {0};
  FormKeyDown(s, 'N', false, false);
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_NOWA_GRA);
  EXPECT_EQ(s.plansza.wartosci[1][1], 1);
  dialogi.odpowiedzi = {1};
  DXDrawMouseUp(s, mysz_lewy, 150, 10);  // Gra menu, then its first entry
  DXDrawMouseUp(s, mysz_lewy, 200, 35);
  EXPECT_EQ(dialogi.pytania.size(), 2u);
  EXPECT_EQ(s.plansza.wartosci[1][1], 0);
  EXPECT_FALSE(s.stan.mozna_cofnac);
  EXPECT_EQ(Licznik(1, 101, "IL_PROB"), 2);
  FormKeyDown(s, 'N', false, false);  // nothing to lose: no question
  EXPECT_EQ(dialogi.pytania.size(), 2u);
}

TEST_F(Przebieg, CtrlOOpensTheSavedGamesOnBothScreensOnceThereAreSaves) {
  TSesja& s = Sesja();
  FormKeyDown(s, 'O', true, false);
  EXPECT_TRUE(dialogi.okna.empty());  // nothing saved yet
  ASSERT_TRUE(OtworzNowaGre(s, 4));
  WpiszCyfreOkna(s, 1);
  ZapiszGre(s);
  FormKeyDown(s, 'O', false, false);
  EXPECT_TRUE(dialogi.okna.empty());
  FormKeyDown(s, 'O', true, false);
  EXPECT_EQ(dialogi.okna, std::vector<std::string>{"zapisy"});
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  ASSERT_EQ(s.stan.tryb_ekranu, ekran_wyboru);
  FormKeyDown(s, 'O', true, false);
  EXPECT_EQ(dialogi.okna, (std::vector<std::string>{"zapisy", "zapisy"}));
}

TEST_F(Przebieg, SaveOverwriteAndReopenWithEntriesAndClock) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 4));
  WpiszCyfreOkna(s, 1);
  TGra g = s.Gra();
  s.stan.kursor_x = 2;
  PrzelaczNotatke(g, 3);
  zegar.teraz += 40;
  KrokKlatki(s);
  ZapiszGre(s);
  EXPECT_TRUE(dialogi.pytania.empty());
  EXPECT_FALSE(s.stan.mozna_cofnac);
  EXPECT_EQ(Licznik(1, 105, "IL_ZAPISOW"), 1);
  EXPECT_EQ(Licznik(1, 105, "CZAS_OST_ZAPIS"), 40);
  ZapiszGre(s);  // no move since: nothing, no question
  EXPECT_TRUE(dialogi.pytania.empty());
  WpiszCyfreOkna(s, 4);  // in (2, 1)
  dialogi.odpowiedzi = {0};
  FormKeyDown(s, kl_ctrl, true, false);
  FormKeyDown(s, 'S', true, false);
  FormKeyPress(s, U'\x13');
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_ZASTAPIC);
  EXPECT_TRUE(s.stan.mozna_cofnac);
  EXPECT_EQ(Licznik(1, 105, "IL_ZAPISOW"), 1);
  UtrataFokusu(s);
  // Leaving books the time; the unsaved 4 is lost on purpose.
  zegar.teraz += 20;
  KrokKlatki(s);
  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  EXPECT_EQ(Licznik(1, 105, "CZAS_OST_ZAPIS"), 60);
  EXPECT_EQ(Licznik(1, 105, "CZAS"), 60);
  // Reopen through the button of the choice screen.
  DXDrawMouseUp(s, mysz_lewy, 750, 730);
  ASSERT_EQ(s.stan.tryb_ekranu, ekran_gry);
  EXPECT_TRUE(s.stan.gra_zapisana);
  EXPECT_EQ(s.plansza.wartosci[1][1], 1);
  EXPECT_EQ(s.plansza.wartosci[2][1], 0);
  EXPECT_EQ(s.plansza.notatki[2][1], "3");
  EXPECT_EQ(s.stan.czas_bazowy, 60);
  EXPECT_EQ(ZegarGry(s).prawa, 0);
  EXPECT_EQ(ZegarGry(s).lewa, 1);
}

TEST_F(Przebieg, FailedSaveKeepsTheGameUnsaved) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  WpiszCyfreOkna(s, 1);
  TPisarzAwaryjny pelny_dysk;
  pelny_dysk.Ustaw(TAwaria::brak_miejsca, "gra_tl1.xml");
  s.magazyn.pisarz = &pelny_dysk;
  ZapiszGre(s);
  s.magazyn.pisarz = &PisarzSystemowy();
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_NE(dialogi.komunikaty[0].tresc.find("Gra nie została zapisana."), std::string::npos);
  EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
  EXPECT_TRUE(s.stan.mozna_cofnac);
  EXPECT_EQ(s.stan.poz_historii, 1);
  EXPECT_FALSE(s.stan.gra_zapisana);
  EXPECT_EQ(s.Wiersz(0).il_zapisow, 0);
  EXPECT_EQ(Licznik(1, 101, "IL_ZAPISOW"), 0);
}

TEST_F(Przebieg, HintsCheckAndGivingUp) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  DXDrawMouseUp(s, mysz_lewy, 900, 250);  // solvability check
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Z wpisanymi cyframi\r\nplanszę da się rozwiązać.");
  EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_ok);
  DXDrawMouseUp(s, mysz_lewy, 900, 320);  // random cell
  int pelne = 0;
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 2; ++y) pelne += s.plansza.wartosci[x][y] != 0;
  EXPECT_EQ(pelne, 1);
  s.stan.kursor_x = 2;
  s.stan.kursor_y = 2;
  DXDrawMouseUp(s, mysz_lewy, 900, 400);  // selected cell
  EXPECT_EQ(s.plansza.wartosci[2][2], 1);
  // A wrong digit: the board cannot be completed; giving up asks twice.
  s.stan.kursor_x = 1;
  s.stan.kursor_y = 1;
  WpiszCyfreOkna(s, 3);
  // The check and a hint say so, and name the way on.
  const std::size_t przed = dialogi.komunikaty.size();
  DXDrawMouseUp(s, mysz_lewy, 900, 250);
  DXDrawMouseUp(s, mysz_lewy, 900, 320);
  ASSERT_EQ(dialogi.komunikaty.size(), przed + 2);
  EXPECT_EQ(dialogi.komunikaty[przed].tresc, "Z wpisanymi cyframi\r\nplanszy nie da się rozwiązać.\r\nF9 pokaże błędne cyfry.");
  EXPECT_EQ(dialogi.komunikaty[przed + 1].tresc,
            "Z wpisanymi cyframi planszy nie da się rozwiązać,\r\nwięc podpowiedź nic tu nie pomoże.\r\n"
            "F9 pokaże błędne cyfry, a Shift+F9 wróci do ostatniej poprawnej pozycji.");
  EXPECT_EQ(dialogi.komunikaty[przed + 1].znaczek, znaczek_blad);
  dialogi.odpowiedzi = {1, 0};
  DXDrawMouseUp(s, mysz_lewy, 900, 480);
  ASSERT_EQ(dialogi.pytania.size(), 2u);
  EXPECT_EQ(dialogi.pytania[1], "Ta plansza sumora jest nie do rozwiązania.\r\nCzy podać prawidłowe rozwiązanie?");
  EXPECT_EQ(s.stan.stan_gry, 0);
  EXPECT_EQ(s.plansza.wartosci[1][1], 3);
  dialogi.odpowiedzi = {1, 1};
  DXDrawMouseUp(s, mysz_lewy, 900, 480);
  EXPECT_EQ(s.stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(s.plansza.wartosci[1][1], 1);
  EXPECT_EQ(s.plansza.wartosci[2][1], 3);
  EXPECT_EQ(Licznik(1, 101, "IL_PODDAN"), 1);
  // Hints on show the candidates; the buttons of a finished game do nothing.
  DXDrawMouseUp(s, mysz_lewy, 900, 90);
  EXPECT_TRUE(s.Gracz().pokaz_podpowiedzi);
  const auto ile = dialogi.komunikaty.size();
  DXDrawMouseUp(s, mysz_lewy, 900, 250);
  EXPECT_EQ(dialogi.komunikaty.size(), ile);
}

TEST_F(Przebieg, ConflictsSwitch) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  WpiszCyfreOkna(s, 2);
  s.stan.kursor_x = 2;
  WpiszCyfreOkna(s, 2);  // 2 + 2 in the across run of 4: a repeated digit
  DXDrawMouseUp(s, mysz_lewy, 900, 170);
  EXPECT_TRUE(s.Gracz().pokaz_konflikty);
  EXPECT_EQ(s.plansza.konflikty[1][1], 1);
  DXDrawMouseUp(s, mysz_lewy, 900, 170);
  EXPECT_EQ(s.plansza.konflikty[1][1], 0);
}

TEST_F(Przebieg, DigitPickerEdgesAndAFinishedGame) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  const TPozycjaPola p = s.plansza.pola[1][2];
  DXDrawMouseUp(s, mysz_prawy, p.x + 5, p.y + 5);
  ASSERT_TRUE(s.stan.wybor_cyfry);
  EXPECT_EQ(s.stan.wybor_x, p.x + p.bok);
  KrokKlatki(s);
  const int L = s.stan.wybor_x, T = s.stan.wybor_y;
  DXDrawMouseUp(s, mysz_lewy, L + 48, T + 132);  // the mark 2, left edge of column 2
  EXPECT_EQ(s.plansza.notatki[1][2], "2");
  DXDrawMouseUp(s, mysz_lewy, L + 47, T + 62);  // digit 1, bottom right edge of its square
  EXPECT_EQ(s.plansza.wartosci[1][2], 1);
  EXPECT_FALSE(s.stan.wybor_cyfry);
  // A click just outside an open picker closes it and selects the cell under it.
  DXDrawMouseUp(s, mysz_prawy, p.x + 5, p.y + 5);
  KrokKlatki(s);
  const TPozycjaPola q = s.plansza.pola[1][1];
  DXDrawMouseUp(s, mysz_lewy, q.x + 5, q.y + 5);
  EXPECT_FALSE(s.stan.wybor_cyfry);
  EXPECT_EQ(s.stan.kursor_y, 1);
  // Paused: the picker's digits do nothing.
  DXDrawMouseUp(s, mysz_prawy, q.x + 5, q.y + 5);
  KrokKlatki(s);
  s.stan.pauza = true;
  KrokKlatki(s);
  DXDrawMouseUp(s, mysz_lewy, s.stan.wybor_x + 20, s.stan.wybor_y + 30);
  EXPECT_EQ(s.plansza.wartosci[1][1], 0);
  // A right click on a clue cell does nothing.
  s.stan.pauza = false;
  KrokKlatki(s);
  s.stan.wybor_cyfry = false;
  const TPozycjaPola c = s.plansza.pola[1][0];
  DXDrawMouseUp(s, mysz_prawy, c.x + 5, c.y + 5);
  EXPECT_FALSE(s.stan.wybor_cyfry);
}

TEST_F(Przebieg, NewsAreaFollowsTheDrawnIcon) {
  struct TNowa : TUslugiOnline {
    bool NowaWiadomosc() const override { return true; }
  } nowa;
  TSesja& s = Sesja();
  DXDrawMouseUp(s, mysz_lewy, 720, 10);
  EXPECT_TRUE(dialogi.okna.empty());
  DXDrawMouseUp(s, mysz_lewy, 770, 10);
  EXPECT_EQ(dialogi.okna, std::vector<std::string>{"wiadomosci"});
  s.online = &nowa;
  DXDrawMouseUp(s, mysz_lewy, 712, 10);
  EXPECT_EQ(dialogi.okna.size(), 2u);
  DXDrawMouseMove(s, 712, 10, 0);
  EXPECT_TRUE(s.stan.nad_menu[5]);
  EXPECT_TRUE(s.reka);
  s.online = nullptr;
}

TEST_F(Przebieg, CloseQueryAndPlayersDialogQuestion) {
  TSesja& s = Sesja();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  WpiszCyfreOkna(s, 1);
  zegar.teraz += 12;
  KrokKlatki(s);
  dialogi.odpowiedzi = {0};
  EXPECT_FALSE(FormCloseQuery(s));
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_WYJSCIE);
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 0);
  // The players dialog opens over the game; leaving it with the same player keeps the
  // game, and a change of player is asked about inside it (refused here).
  const std::size_t pytan = dialogi.pytania.size();
  FormKeyDown(s, kl_f3, false, false);
  EXPECT_EQ(dialogi.okna, std::vector<std::string>{"gracze"});
  EXPECT_EQ(dialogi.pytania.size(), pytan);
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_gry);
  bool zgoda = true;
  dialogi.gracze = [&](TMagazyn&, TStanGry&) { zgoda = dialogi.przed_zmiana_gracza(); };
  dialogi.odpowiedzi = {0};
  FormKeyDown(s, kl_f3, false, false);
  EXPECT_FALSE(zgoda);
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_LISTA_GRACZY);
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 0);
  dialogi.odpowiedzi = {1};
  EXPECT_TRUE(FormCloseQuery(s));
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 12);
}

TEST_F(Przebieg, DrawWhenEveryBoardIsExcluded) {
  TSesja& s = Sesja();
  UstawPoziomSredni(s);
  DXDrawMouseUp(s, mysz_lewy, 590, 410);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "To jest jedyna plansza spelniajaca warunki losowania.");
  UstawPoziomLatwy(s);
  DXDrawMouseUp(s, mysz_lewy, 450, 355);  // only boards never opened
  EXPECT_TRUE(s.Gracz().los_proby);
  for (int i = 0; i < 20; ++i) {
    const std::int32_t nr = *CzytajLiczbe(s.magazyn.gry_poziomu[i], "NR_PLANSZY");
    ASSERT_TRUE(s.magazyn.ZmienLiczniki(1, nr, s.stan.nr_gracza, [](TLiczniki& l) { l.il_prob = 1; }).ok());
  }
  UstawNaPozycji(s, 3);
  DXDrawMouseUp(s, mysz_lewy, 590, 410);
  EXPECT_EQ(dialogi.komunikaty.back().tresc, "Brak planszy spelniajacej warunki losowania.");
  EXPECT_EQ(s.stan.poz_listy, 3);
  s.Gracz().los_proby = false;
  s.los = [](int n) { return n - 1; };
  DXDrawMouseUp(s, mysz_lewy, 590, 410);
  EXPECT_NE(s.stan.poz_listy, 3);
  EXPECT_EQ(s.stan.tryb_ekranu, ekran_wyboru);
}

TEST_F(Przebieg, MissingBoardLibraryEndsTheProgram) {
  fs::remove(program / "Plansza" / "plansza1.xml");
  sesja = std::make_unique<TSesja>(program, uzytkownik, dialogi, zegar);
  ASSERT_TRUE(PoczatkowaIloscGraczy(*sesja));
  UruchomGre(*sesja);
  EXPECT_TRUE(sesja->koniec_programu);
  ASSERT_FALSE(dialogi.komunikaty.empty());
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Nie można odnaleźć niezbędnych plików (#135).\n\rProszę ponownie zainstalować grę.");
  EXPECT_TRUE(FormCloseQuery(*sesja));
}

}  // namespace
}  // namespace sumora::test
