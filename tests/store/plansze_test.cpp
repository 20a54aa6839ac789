/*
 * Tests the board library of a family, and the draw of a board over the family's games file.
 * `BoardLibrary` puts `plansza1.xml` into the program folder before each test, so family 1 opens
 * and every other family has no file. `Draw` also copies the two games files into the user's `Gra`
 * folder. Every test calls `OtworzPlikPlansz` before `WybierzPlanszePoziomu`, and the level list
 * that call fills is what `WczytajPlansze` indexes and `NumeryPoziomu` reads.
 */
#include <gtest/gtest.h>

#include <set>

#include "plansze_testowe.h"
#include "srodowisko.h"

namespace sumora {
namespace {

namespace fs = std::filesystem;

using test::PiszPlik;

class BoardLibrary : public test::TSrodowisko {
 protected:
  void SetUp() override {
    TSrodowisko::SetUp();
    Daj("plansza1.xml", program / "Plansza" / "plansza1.xml");
  }
  // Reads `NR_PLANSZY` of each node in the current level list, in list order. The optional is
  // dereferenced, so every selected node must carry that number.
  std::vector<int> NumeryPoziomu() {
    std::vector<int> nr;
    for (auto s : m->plansze_poziomu) nr.push_back(*CzytajLiczbe(s, "NR_PLANSZY"));
    return nr;
  }
};

TEST_F(BoardLibrary, OpeningStatuses) {
  EXPECT_EQ(m->OtworzPlikPlansz(1), plik_otwarty);
  EXPECT_EQ(m->OtworzPlikPlansz(2), plik_brak);
  EXPECT_EQ(m->OtworzPlikPlansz(12), plik_brak);
  // An unterminated document reports `plik_uszkodzony`, not `plik_brak`, so a damaged file is told
  // apart from a missing one.
  PiszPlik(program / "Plansza" / "plansza3.xml", "<PLANSZE><SUDOKU><DANE>");
  EXPECT_EQ(m->OtworzPlikPlansz(3), plik_uszkodzony);
  // With the folder gone even family 1, which opened above, reports `plik_brak`.
  fs::remove_all(program / "Plansza");
  EXPECT_EQ(m->OtworzPlikPlansz(1), plik_brak);
}

TEST_F(BoardLibrary, LevelListsKeepLibraryOrder) {
  ASSERT_EQ(m->OtworzPlikPlansz(1), plik_otwarty);
  m->WybierzPlanszePoziomu(true, false, false);
  // Board 103 appears twice, so the level list keeps duplicates as well as file order.
  EXPECT_EQ(NumeryPoziomu(), (std::vector<int>{101, 103, 103, 105}));
  m->WybierzPlanszePoziomu(false, true, false);
  EXPECT_EQ(NumeryPoziomu(), (std::vector<int>{102, 104}));
  m->WybierzPlanszePoziomu(false, false, true);
  // The fixture has no board of difficulty 2, so the hard list is empty.
  EXPECT_TRUE(m->plansze_poziomu.empty());
}

TEST_F(BoardLibrary, LoadsABoardThroughTheRowCodec) {
  ASSERT_EQ(m->OtworzPlikPlansz(1), plik_otwarty);
  m->WybierzPlanszePoziomu(true, false, false);
  // The target starts with other content so the comparisons below prove the load overwrites every
  // cell rather than merging.
  TPlansza p = test::Narysuj({"-"});
  p.wartosci[5][5] = 9;  // line 5 is missing in the file: its cells load as zeros
  p.kwadrat[5][5] = 1;
  ASSERT_TRUE(m->WczytajPlansze(0, p).ok());
  const TPlansza oczekiwana = test::Narysuj({"#   4\\ 3\\", "\\3 .   .", "\\4 .   ."});
  EXPECT_EQ(p.wartosci, oczekiwana.wartosci);
  EXPECT_EQ(p.stale, oczekiwana.stale);
  EXPECT_EQ(p.kwadrat, oczekiwana.kwadrat);

  // The easy list holds four boards, indexes 0 to 3, so 4 lies past it and -1 before it.
  EXPECT_EQ(m->WczytajPlansze(4, p).kod, TKodStatusu::poza_lista);
  EXPECT_EQ(m->WczytajPlansze(-1, p).kod, TKodStatusu::poza_lista);
}

TEST_F(BoardLibrary, RootNameIsNotInterpretedAndMissingShapeLoadsEmpty) {
  // The root element has an arbitrary name and there is no `KWADRAT`, so only the one `PLANSZA`
  // row fills cells.
  PiszPlik(program / "Plansza" / "plansza2.xml",
           "<cokolwiek><SUDOKU><DANE><NR_PLANSZY>7</NR_PLANSZY><TRUDNOSC>2</TRUDNOSC></DANE>"
           "<PLANSZA><X_3>.1607</X_3></PLANSZA></SUDOKU></cokolwiek>");
  ASSERT_EQ(m->OtworzPlikPlansz(2), plik_otwarty);
  m->WybierzPlanszePoziomu(false, false, true);
  TPlansza p;
  // Clearing first makes the all-zero `kwadrat` asserted below come from the load, not from
  // leftover data.
  WyczyscPlansze(p);
  ASSERT_TRUE(m->WczytajPlansze(0, p).ok());
  EXPECT_EQ(p.wartosci[3][20], 1607);
  EXPECT_EQ(p.kwadrat, Siatka<std::int32_t>{});
}

TEST_F(BoardLibrary, DamagedBoardIsRefusedWithoutTouchingTheBoard) {
  const std::string dobra = test::CzytajPlik(program / "Plansza" / "plansza1.xml");
  // Each case replaces one substring of the good file with a bad token; `wskazowka` is the
  // location that the status text must contain.
  struct { const char* co; const char* na; const char* wskazowka; } przypadki[] = {
      {"<X_1>4....", "<X_1>4x....", "PLANSZA, wiersz X_1, pole 0"},
      {"<X_0>.300.400", "<X_0>.4600.400", "PLANSZA, wiersz X_0, pole 1"},
      {"<X_2>1.1.1", "<X_2>1.1.$1", "KWADRAT, wiersz X_2, pole 2"},
  };
  for (const auto& c : przypadki) {
    // Each case starts again from the good text, so each file carries exactly one defect.
    PiszPlik(program / "Plansza" / "plansza1.xml", test::Zamien(dobra, c.co, c.na));
    ASSERT_EQ(m->OtworzPlikPlansz(1), plik_otwarty);
    m->WybierzPlanszePoziomu(true, false, false);
    TPlansza p = test::Narysuj({"\\3 . ."});
    // `przed` is kept so the test can show that a refused load leaves the board as it was.
    const TPlansza przed = p;
    const TStatus s = m->WczytajPlansze(0, p);
    EXPECT_EQ(s.kod, TKodStatusu::bledne_dane) << c.na;
    EXPECT_NE(s.opis.find(c.wskazowka), std::string::npos) << s.opis;
    EXPECT_EQ(p.wartosci, przed.wartosci);
    EXPECT_EQ(p.kwadrat, przed.kwadrat);
  }
}

// The draw works on the games file of the family. Level 0 holds 101, 103, 103, 105;
// level 1 holds 102, 104. Player 3 has opened 101 (solved) and the first 103 (gave
// up); player 7 has opened 101 and saved 102.
class Draw : public BoardLibrary {
 protected:
  void SetUp() override {
    BoardLibrary::SetUp();
    Daj("gra1_gracze.xml", Gra("gra1.xml"));
    Daj("gra_tl1_gracze.xml", Gra("gra_tl1.xml"));
  }
  // Opens family 1 at the chosen level and loads the list rows, failing the test if loading fails.
  void Poziom(bool latwy, bool sredni) {
    OtworzRodzine(1, latwy, sredni);
    ASSERT_TRUE(m->WczytajWierszeListy(3, 0).ok());
  }
  // The draw with a random source that answers `los` and records the sizes asked for.
  int Losuj(int gracz, TWarunkiLosowania w, bool latwy, int poz_listy, int los = 0) {
    // Medium is passed as `!latwy`, so the draw looks at the easy level or the medium one, never
    // hard. The source ignores `n` apart from recording it.
    return m->LosujPlansze(gracz, w, latwy, !latwy, false, poz_listy, [this, los](int n) {
      rozmiary.push_back(n);
      return los;
    });
  }
  // The sizes the draw asked the random source for, in order. It stays empty when no random step
  // was taken.
  std::vector<int> rozmiary;
};

TEST_F(Draw, NoBoardOfTheLevel) {
  Poziom(true, false);
  // Only the hard level is selected, and the family has no hard board.
  EXPECT_EQ(m->LosujPlansze(3, {}, false, false, true, 0, [](int) { return 0; }), LOS_BRAK);
}

TEST_F(Draw, SingleQualifyingBoardNeedsNoRandomStep) {
  Poziom(false, true);
  const TWarunkiLosowania proby{.los_proby = true};
  EXPECT_EQ(Losuj(7, proby, false, 1), LOS_TYLKO_BIEZACA);  // only 104, and it is current
  EXPECT_EQ(Losuj(7, proby, false, 0), 1);                  // only 104, 102 is current
  EXPECT_EQ(Losuj(7, {.los_zapisy = true}, false, 1), LOS_TYLKO_BIEZACA);
  // Neither a single candidate nor none called the random source.
  EXPECT_TRUE(rozmiary.empty());
}

TEST_F(Draw, NeverTheCurrentBoardAndEveryOtherReachable) {
  Poziom(true, false);
  std::vector<int> wyniki;
  // With 101 current, the three candidates are 103, 103 and 105; answers 0 to 2 pick each of them
  // once.
  for (int los = 0; los < 3; ++los) wyniki.push_back(Losuj(3, {}, true, 0, los));
  EXPECT_EQ(wyniki, (std::vector<int>{1, 1, 3}));  // 103, the second 103 (lands on the first), 105
  EXPECT_EQ(rozmiary, (std::vector<int>{3, 3, 3}));
  // With 103 current both boards of that number are left out.
  EXPECT_EQ(Losuj(3, {}, true, 1, 0), 0);
  EXPECT_EQ(Losuj(3, {}, true, 1, 1), 3);
}

TEST_F(Draw, SwitchesSkipThePlayersBoards) {
  Poziom(true, false);
  // `mozliwe` is the index expected for answers 0, 1, 2 and so on; its length is the number of
  // candidates.
  struct { int gracz; TWarunkiLosowania w; std::vector<int> mozliwe; } przypadki[] = {
      {3, {.los_proby = true}, {1, 3}},        // the second 103 and 105: never opened
      {3, {.los_sukcesy = true}, {1, 1, 3}},   // 101 solved
      {3, {.los_poddania = true}, {1, 3}},     // the first 103 given up: 101 is current
      {5, {true, true, true, true}, {1, 1, 3}},  // no record on the level: all qualify
  };
  for (const auto& c : przypadki) {
    std::vector<int> wyniki;
    for (int los = 0; los < static_cast<int>(c.mozliwe.size()); ++los) wyniki.push_back(Losuj(c.gracz, c.w, true, 0, los));
    EXPECT_EQ(wyniki, c.mozliwe) << "gracz " << c.gracz;
  }
}

TEST_F(Draw, BoardNumberThatIsNotANumberIsReported) {
  const fs::path plansze = program / "Plansza" / "plansza1.xml";
  // `x105` is not a number, so board 105 can no longer be read.
  PiszPlik(plansze, test::Zamien(test::CzytajPlik(plansze), "<NR_PLANSZY>105", "<NR_PLANSZY>x105"));
  OtworzRodzine(1);
  // The rows were cleared rather than loaded, so position 0 is given board 101 by hand.
  m->wiersze_listy[0].nr_planszy = 101;
  // Answer 1 reaches 105, the damaged candidate; answer 0 below still reaches the second 103 at
  // index 1.
  EXPECT_EQ(Losuj(3, {.los_proby = true}, true, 0, 1), LOS_BLEDNE_DANE);
  EXPECT_EQ(Losuj(3, {.los_proby = true}, true, 0, 0), 1);
}

}  // namespace
}  // namespace sumora
