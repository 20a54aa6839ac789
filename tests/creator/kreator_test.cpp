// The creator's grid, tools, structural tests, needless sums and the check.
#include "kreator.h"

#include <gtest/gtest.h>

#include "kod_planszy.h"
#include "plansze_testowe.h"
#include "srodowisko_gry.h"

namespace sumora {
namespace {

using TDialogiKreatora = test::TDialogiSkryptowe;

// Fixture with its own board, game state, solution state and scripted dialogs, all tied together
// in one creator. Members are built in declaration order, so k comes after the four members it
// refers to and they exist when it is constructed.
class Kreator : public ::testing::Test {
 protected:
  // Each test starts with the creator already entered once. The next test shows what entering
  // does: it lays down the cell geometry, empties the grid, puts the cursor at (0, 0) and switches
  // to the creator screen.
  Kreator() { WejdzDoKreatora(k); }
  // A drawn grid in the creator's terms: blank clue cells carry stale 1.
  void Rysuj(const std::vector<std::string>& wiersze) {
    // test::Narysuj replaces the whole board, so every state of the previous drawing is gone,
    // including the geometry set on entering.
    plansza = test::Narysuj(wiersze);
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (plansza.kwadrat[x][y] < 0) plansza.stale[x][y] = 1;
    // Because the board was replaced, the creator's cell geometry is laid down again. Pointer and
    // drawing positions in later checks rely on it.
    UstawGeometrieKreatora(plansza);
  }

  TPlansza plansza;
  TStanGry stan;
  TStanRozwiazania rozwiazanie;
  TDialogiKreatora dialogi;
  // The creator works on the fixture's members through k. Tests change plansza, stan and dialogi
  // directly and then call creator functions with k.
  TKreator k{plansza, stan, rozwiazanie, dialogi};
};

// 2 x 2 with one solution: 1 2 / 3 1.
const std::vector<std::string> MALA = {"#  4\\ 3\\", "\\3 . .", "\\4 . ."};

// Cells are 60 pixels square from (58, 34). For the last cell, x = 58 + 11 * 60 = 718 and y = 34 +
// 660 = 694, so its far edges are at 778 and 754.
TEST_F(Kreator, EnteringSetsTheGeometryClearsTheGridAndKeepsTheTool) {
  EXPECT_EQ(plansza.pola[0][0].x, 58);
  EXPECT_EQ(plansza.pola[11][11].x + 60, 778);
  EXPECT_EQ(plansza.pola[11][11].y + 60, 754);
  EXPECT_EQ(plansza.uklad.suma_poziom_dx, 26);
  EXPECT_EQ(plansza.uklad.suma_pion_dy, 30);
  stan.narzedzie_kreatora = narz_pole;
  // Applying a tool also moves the cursor to the cell, which is why kursor_x becomes 4.
  ZastosujNarzedzie(k, 4, 5);
  EXPECT_TRUE(CzyPoleGry(plansza, 4, 5));
  EXPECT_EQ(stan.kursor_x, 4);
  // The mode is switched away first, so re-entering can be seen switching it back to the creator
  // screen.
  stan.tryb_ekranu = ekran_wyboru;
  WejdzDoKreatora(k);
  EXPECT_EQ(plansza.kwadrat[4][5], 0);
  EXPECT_EQ(stan.narzedzie_kreatora, narz_pole);
  EXPECT_EQ(stan.kursor_x, 0);
  EXPECT_EQ(stan.kursor_y, 0);
  EXPECT_EQ(stan.tryb_ekranu, ekran_kreatora);
}

// A pixel on a shared border goes to the lower index. x = 118 = 58 + 60 is in column 0 and 119 is
// in column 1. Likewise y = 94 is in row 0 and 95 is in row 1. The last cell still owns 778 and
// 754, while 779, 57 and the panel at 900 give (-1, -1).
TEST_F(Kreator, PointerFindsTheCellWithSharedBordersGoingToTheLowerIndex) {
  const struct { int px, py; TPunkt pole; } przypadki[] = {
      {58, 34, {0, 0}},  {118, 50, {0, 0}},   {119, 50, {1, 0}},  {70, 94, {0, 0}},   {70, 95, {0, 1}},
      {778, 754, {11, 11}}, {779, 754, {-1, -1}}, {57, 40, {-1, -1}}, {900, 300, {-1, -1}}};
  for (const auto& c : przypadki)
    EXPECT_EQ(PoleKreatoraPodKursorem(plansza, c.px, c.py), c.pole) << c.px << "," << c.py;
}

// The states are play field, sum clue, blank clue and off-grid. A clue's pair is stored as across
// * 100 + down.
TEST_F(Kreator, ToolsAndKeysMakeTheFourCellStates) {
  stan.narzedzie_kreatora = narz_pole;
  ZastosujNarzedzie(k, 2, 2);
  EXPECT_EQ(RodzajPola(plansza, 2, 2), TRodzajPola::gra);
  stan.narzedzie_kreatora = narz_suma;
  dialogi.sumy = {{12, 7}};
  ZastosujNarzedzie(k, 3, 3);
  // Across 12 and down 7 give 12 * 100 + 7 = 1207. kwadrat 1 together with stale 1 marks a clue
  // cell.
  EXPECT_EQ(plansza.wartosci[3][3], 1207);
  EXPECT_EQ(plansza.kwadrat[3][3], 1);
  EXPECT_EQ(plansza.stale[3][3], 1);
  dialogi.sumy.reset();  // cancel changes nothing
  ZastosujNarzedzie(k, 3, 3);
  // Even when cancelled, the dialog was opened with the cell's current pair (12, 7).
  EXPECT_EQ(dialogi.okna_sum.back(), std::make_pair(12, 7));
  EXPECT_EQ(plansza.wartosci[3][3], 1207);
  dialogi.sumy = {{0, 0}};  // OK with 0 and 0: a blank clue cell, shown again as 0 and 0
  ZastosujNarzedzie(k, 3, 3);
  EXPECT_EQ(plansza.kwadrat[3][3], -1);
  EXPECT_EQ(plansza.stale[3][3], 1);
  EXPECT_EQ(plansza.wartosci[3][3], 0);
  // The cursor was left at (3, 3) by the tool, so Insert reopens the dialog on the blank clue and
  // shows it as 0 and 0.
  KlawiszKreatora(k, kk_wstaw);
  EXPECT_EQ(dialogi.okna_sum.back(), std::make_pair(0, 0));
  stan.narzedzie_kreatora = narz_gumka;
  ZastosujNarzedzie(k, 2, 2);
  EXPECT_EQ(RodzajPola(plansza, 2, 2), TRodzajPola::poza);

  stan.kursor_x = 5, stan.kursor_y = 6;
  // A digit key on an off-grid cell turns it into a play field holding that trial digit.
  KlawiszKreatora(k, kk_cyfra, 7);
  EXPECT_EQ(plansza.wartosci[5][6], 7);
  EXPECT_TRUE(CzyPoleGry(plansza, 5, 6));
  const std::size_t okna = dialogi.okna_sum.size();
  KlawiszKreatora(k, kk_enter);  // not a clue cell: no dialog
  EXPECT_EQ(dialogi.okna_sum.size(), okna);
  // Space clears the trial digit but keeps the play field. Delete then removes the cell
  // altogether.
  KlawiszKreatora(k, kk_spacja);
  EXPECT_EQ(plansza.wartosci[5][6], 0);
  EXPECT_TRUE(CzyPoleGry(plansza, 5, 6));
  KlawiszKreatora(k, kk_usun);
  EXPECT_EQ(plansza.kwadrat[5][6], 0);
  stan.kursor_x = 3, stan.kursor_y = 3;
  KlawiszKreatora(k, kk_enter);  // the blank clue cell opens it
  EXPECT_EQ(dialogi.okna_sum.size(), okna + 1);
}

TEST_F(Kreator, TrialDigitsThatRepeatInARunAreMarked) {
  // In the top row, the across run of sum 3 holds 2 twice. Only those two cells are marked, and
  // the empty cell below stays unmarked.
  Rysuj({"#  4\\ 3\\", "\\3 2 2", "\\4 . ."});
  OdswiezPodpowiedziKreatora(k);
  EXPECT_EQ(plansza.konflikty[1][1], 1);
  EXPECT_EQ(plansza.konflikty[2][1], 1);
  EXPECT_EQ(plansza.konflikty[1][2], 0);
}

TEST_F(Kreator, CursorKeysStopAtTheGridsEdges) {
  // (11, 0) is the top-right cell. Moving right and up from there leaves it in place, while the
  // opposite moves each take one step.
  stan.kursor_x = 11, stan.kursor_y = 0;
  stan.klaw_ruch = {1, 0, 1, 0};  // right, up
  RuchKursoraKreatora(stan);
  EXPECT_EQ(stan.kursor_x, 11);
  EXPECT_EQ(stan.kursor_y, 0);
  stan.klaw_ruch = {0, 1, 0, 1};  // left, down
  RuchKursoraKreatora(stan);
  EXPECT_EQ(stan.kursor_x, 10);
  EXPECT_EQ(stan.kursor_y, 1);
}

TEST_F(Kreator, ClearingAsksFirst) {
  Rysuj(MALA);
  // The first answer, 0, keeps the grid; the second, 1, clears it. The same question is asked both
  // times.
  dialogi.odpowiedzi = {0, 1};
  WyczyscPlanszeKreatora(k);
  EXPECT_EQ(plansza.kwadrat[1][1], 1);
  WyczyscPlanszeKreatora(k);
  EXPECT_EQ(plansza.kwadrat[1][1], 0);
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>(2, PYTANIE_WYCZYSC_KREATOR));
}

// One structural case holds a name, the drawn rows, the expected code and the message. As the
// cases show, codes 7 and 8 also carry the field count and the sum named in the message.
struct TPrzypadekKodu {
  const char* nazwa;
  std::vector<std::string> wiersze;
  TKodKreatora kod;
  std::string komunikat;
};

// The cases run in the order of their codes. Each one yields only the first failing test, together
// with the cell it points at.
TEST_F(Kreator, StructuralTestsGiveTheFirstFailingCodeCellAndMessage) {
  const TPrzypadekKodu przypadki[] = {
      {"empty grid", {}, {2, -1, -1}, "Brak pól gry."},
      {"play field in column 0 of an otherwise valid board",
       {"#  4\\ 3\\", "\\3 . .", "\\4 . .", ". # #"}, {1, 0, 3}, "pierwszy pion i poziom planszy zawiera pole usera."},
      {"play field in row 0", {"# . #", "# # #"}, {1, 1, 0}, "pierwszy pion i poziom planszy zawiera pole usera."},
      {"single field", {"#  4\\ #", "\\3 . #", "# # #"}, {3, 1, 1}, "Sumy muszą składać się z co najmniej dwóch pól gry."},
      {"blank clue above", {"#  # 3\\", "\\3 . .", "\\4 . ."}, {4, 1, 0},
       "Wszystkie pola gry muszą być opisane polem sumy (pion)."},
      {"across sum 0 on the left", {"#  4\\ 3\\", "3\\ . .", "\\4 . ."}, {5, 0, 1},
       "Wszystkie pola gry muszą być opisane polem sumy (poziom)."},
      {"nothing on the left", {"#  4\\ 3\\", "-  . .", "\\4 . ."}, {5, 0, 1},
       "Wszystkie pola gry muszą być opisane polem sumy (poziom)."},
      {"two regions",
       {"#  4\\ 3\\ #  #  #", "\\3 . .  #  4\\ 3\\", "\\4 . .  \\3 . .", "#  # #  \\4 . ."}, {6, 4, 2},
       "Wszystkie pola gry muszą być połączone ze sobą."},
      {"down sum 2 on two fields", {"#  2\\ 3\\", "\\3 . .", "\\4 . ."}, {7, 1, 0, 2, 2},
       "Nie da się ułożyć 2 na 2 polach (pion)."},
      {"across sum 18 on two fields", {"#  4\\ 3\\", "\\18 . .", "\\4 . ."}, {8, 0, 1, 2, 18},
       "Nie da się ułożyć 18 na 2 polach (poziom)."},
      {"a down run of ten fields",
       {"#  45\\ 3\\", "\\3 . .", "\\4 . .", "\\3 . .", "\\4 . .", "\\3 . .", "\\4 . .", "\\3 . .", "\\4 . .",
        "\\3 . .", "\\4 . ."},
       {7, 1, 0, 10, 45}, "Nie da się ułożyć 45 na 10 polach (pion)."},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    Rysuj(c.wiersze);
    // Dialogs are reset so each case's message and dialog counts start from zero.
    dialogi = {};
    // The cursor is parked at (9, 9) so that a move to the failing cell can be seen.
    stan.kursor_x = 9, stan.kursor_y = 9;
    EXPECT_EQ(SprawdzPlanszeKreatora(plansza), c.kod);
    // The dialog-driven check must return the same code as the pure structural test.
    EXPECT_EQ(SprawdzPlanszeOkna(k), c.kod.kod);
    ASSERT_EQ(dialogi.komunikaty.size(), 1u);
    EXPECT_EQ(dialogi.komunikaty[0].tresc, c.komunikat);
    EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
    // Code 2 has no cell (x and y are -1), so the cursor must stay where it was parked.
    const TPunkt kursor = c.kod.kod == 2 ? TPunkt{9, 9} : TPunkt{c.kod.x, c.kod.y};
    EXPECT_EQ((TPunkt{stan.kursor_x, stan.kursor_y}), kursor);
    // Impossible sums open the sum dialog on the clue cell at once.
    const bool okno = c.kod.kod == 7 || c.kod.kod == 8;
    ASSERT_EQ(dialogi.okna_sum.size(), okno ? 1u : 0u);
    if (okno) {
      // For the case "\\18" at (0, 1), w is 1800, so the dialog must have opened with (18, 0).
      const int w = plansza.wartosci[c.kod.x][c.kod.y];
      EXPECT_EQ(dialogi.okna_sum[0], std::make_pair(SumaPoziom(w), SumaPion(w)));
    }
  }
}

TEST_F(Kreator, TheSumDialogAfterAnImpossibleSumCorrectsItAtOnce) {
  Rysuj({"#  2\\ 3\\", "\\3 . .", "\\4 . ."});
  // The scripted dialog answers the impossible down sum 2 with down 4, which turns the board into
  // MALA.
  dialogi.sumy = {{0, 4}};
  EXPECT_EQ(SprawdzPlanszeOkna(k), 7);
  EXPECT_EQ(plansza.wartosci[1][0], 4);
  dialogi.odpowiedzi = {0};
  // Once corrected, the next check passes and its only question, the example solution, is answered
  // no.
  EXPECT_EQ(SprawdzPlanszeOkna(k), 0);
}

TEST_F(Kreator, ValidBoardIsSolvableAndShowsItsExampleSolution) {
  Rysuj(MALA);
  // The answer 0 declines the example solution. The check still passes, marks the board as checked
  // and leaves the play fields empty.
  dialogi.odpowiedzi = {0};  // no example solution: the grid stays
  EXPECT_EQ(SprawdzPlanszeOkna(k), 0);
  ASSERT_EQ(dialogi.pytania.size(), 1u);
  EXPECT_EQ(dialogi.pytania[0],
            std::string(PYTANIE_PRZYKLADOWE_ROZWIAZANIE) + "\r\n\r\n" +
                "Plansza ma dokładnie jedno rozwiązanie: to uczciwa łamigłówka.\r\nTrudność: łatwa.");
  EXPECT_TRUE(dialogi.komunikaty.empty());
  EXPECT_TRUE(stan.plansza_sprawdzona);
  EXPECT_EQ(stan.rozne_pola, (std::array<std::array<bool, 12>, 12>{}));
  EXPECT_EQ(plansza.wartosci[1][1], 0);

  plansza.wartosci[1][1] = 1;  // a trial digit that fits
  dialogi.odpowiedzi = {1};
  EXPECT_EQ(SprawdzPlanszeOkna(k), 0);
  // MALA's one solution works out as follows. Row 1 is 1 + 2 = 3 and row 2 is 3 + 1 = 4. Column 1
  // is 1 + 3 = 4 and column 2 is 2 + 1 = 3. The trial 1 at (1, 1) agrees with this.
  const int rozw[2][2] = {{1, 3}, {2, 1}};  // [x - 1][y - 1]
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 2; ++y) EXPECT_EQ(plansza.wartosci[x][y], rozw[x - 1][y - 1]) << x << "," << y;
  EXPECT_EQ(plansza.wartosci[1][0], 4);  // the clues stay
}

TEST_F(Kreator, TrialDigitsTakePartAsGivens) {
  Rysuj({"#  4\\ 3\\", "\\3 2 .", "\\4 . ."});  // 2 top left forces 2 twice in the second row
  // The check returns 0 because the structural tests pass. The unsolvable verdict arrives as an
  // error message instead, and the trial digit stays while the other cells stay empty.
  EXPECT_EQ(SprawdzPlanszeOkna(k), 0);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, KOMUNIKAT_NIE_DO_ROZWIAZANIA);
  EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
  EXPECT_EQ(plansza.wartosci[1][1], 2);
  EXPECT_EQ(plansza.wartosci[2][1], 0);
}

TEST_F(Kreator, NeedlessSumsAreOfferedForRemoval) {
  // (3, 1) has an across sum before a blocked cell and a down sum over nothing;
  // (0, 2) keeps its needed across sum and loses the down sum over the blank cell.
  Rysuj({"#  4\\ 3\\ #", "\\3 . .  9\\5 #", "6\\4 . . #", "# # # #"});
  // The drawing must actually contain needless sums, or the questions below would never be asked.
  ASSERT_FALSE(CzyBrakNiepotrzebnychSum(plansza));
  dialogi.odpowiedzi = {0, 0};  // keep them; the check goes on
  EXPECT_EQ(SprawdzPlanszeOkna(k), 0);
  EXPECT_EQ(dialogi.pytania.front(), PYTANIE_NIEPOTRZEBNE_SUMY);
  // Declining keeps (3, 1) as across 5 * 100 + down 9 = 509.
  EXPECT_EQ(plansza.wartosci[3][1], 509);
  dialogi = {};
  // The answer 1 accepts the removal and the answer 0 declines the example solution, so two
  // questions are asked.
  dialogi.odpowiedzi = {1, 0};
  EXPECT_EQ(SprawdzPlanszeOkna(k), 0);
  EXPECT_EQ(dialogi.pytania.size(), 2u);
  EXPECT_EQ(plansza.kwadrat[3][1], -1);  // no sum left: a blank clue cell
  EXPECT_EQ(plansza.stale[3][1], 1);
  EXPECT_EQ(plansza.wartosci[3][1], 0);
  // 406 becomes 400: the down 6 over the blank cell is dropped, and across 4 stays.
  EXPECT_EQ(plansza.wartosci[0][2], 400);
  EXPECT_EQ(plansza.kwadrat[0][2], 1);
  EXPECT_TRUE(CzyBrakNiepotrzebnychSum(plansza));
}

TEST_F(Kreator, SumsInTheLastColumnAndRowLookAtTheEmptyBorder) {
  // The across sum at column 11 and the down sum at row 11 point past the grid's last cell. Both
  // count as needless and become blank clue cells.
  UstawSumy(plansza, 11, 4, 7, 0);
  UstawSumy(plansza, 4, 11, 0, 7);
  EXPECT_FALSE(CzyBrakNiepotrzebnychSum(plansza));
  UsunNiepotrzebneSumy(plansza);
  EXPECT_EQ(plansza.kwadrat[11][4], -1);
  EXPECT_EQ(plansza.kwadrat[4][11], -1);
}

// Two solutions that swap 1 and 2 in the two upper rows; the bottom row is 3 4 in both.
const std::vector<std::string> DWIE = {"#  6\\ 7\\", "\\3 . .", "\\3 . .", "\\7 . ."};

TEST_F(Kreator, ABoardWithTwoSolutionsShowsWhereTheyDifferAndCannotBeSaved) {
  Rysuj(DWIE);
  // Trial digits are left out when counting solutions, so the 1 here does not settle the board.
  plansza.wartosci[1][1] = 1;  // a trial digit that would settle it does not count
  dialogi.odpowiedzi = {0};
  EXPECT_EQ(SprawdzPlanszeOkna(k), 0);
  ASSERT_EQ(dialogi.pytania.size(), 1u);
  EXPECT_EQ(dialogi.pytania[0], std::string(PYTANIE_PRZYKLADOWE_ROZWIAZANIE) +
                                    "\r\n\r\nPlansza ma więcej niż jedno rozwiązanie: zaznaczone pola różnią się "
                                    "w dwóch z nich. Uczciwa plansza potrzebuje tam więcej sum albo mniej pól gry.");
  std::array<std::array<bool, 12>, 12> rozne{};
  rozne[1][1] = rozne[2][1] = rozne[1][2] = rozne[2][2] = true;
  EXPECT_EQ(stan.rozne_pola, rozne);
  // With two solutions the board is not marked as checked, and the save button later refuses it
  // because of this.
  EXPECT_FALSE(stan.plansza_sprawdzona);

  // A board with one solution has no marks and may be saved.
  Rysuj(MALA);
  dialogi.odpowiedzi = {0};
  // Only the flags are checked here, so the returned code is ignored.
  SprawdzPlanszeOkna(k);
  EXPECT_TRUE(stan.plansza_sprawdzona);
  EXPECT_EQ(stan.rozne_pola, (std::array<std::array<bool, 12>, 12>{}));
  // Any edit asks for the check again.
  stan.kursor_x = stan.kursor_y = 5;
  // Space on the empty cell (5, 5) is an edit, and any edit clears the checked flag.
  KlawiszKreatora(k, kk_spacja);
  EXPECT_FALSE(stan.plansza_sprawdzona);
}

TEST_F(Kreator, TheVerdictNamesTheLevelOnTheLadder) {
  // Levels 0, 1 and 2 name the rungs of the ladder, and needing trials adds a note in brackets
  // after the level.
  const struct { int trudnosc; bool proby; const char* nazwa; } przypadki[] = {
      {0, false, "łatwa"}, {1, false, "średnia"}, {2, false, "trudna"}, {2, true, "trudna (wymaga prób)"}};
  for (const auto& p : przypadki) {
    TWerdykt w;
    w.rozwiazan = 1;
    w.trudnosc = p.trudnosc;
    w.wymaga_prob = p.proby;
    EXPECT_EQ(TekstWerdyktu(w), std::string("Plansza ma dokładnie jedno rozwiązanie: to uczciwa łamigłówka.\r\n"
                                            "Trudność: ") + p.nazwa + ".");
  }
  Rysuj(MALA);
  // Judged directly, MALA has one solution at level 0 and needs no trials.
  const TWerdykt w = OcenPlansze(plansza);
  EXPECT_EQ(w.rozwiazan, 1);
  EXPECT_EQ(w.trudnosc, 0);
  EXPECT_FALSE(w.wymaga_prob);
}

TEST_F(Kreator, ACopiedCodePastesBackAndGoesThroughTheCheck) {
  Rysuj(MALA);
  plansza.wartosci[1][1] = 1;  // trial digits stay out of the code
  // The trial 1 at (1, 1) must stay out of the copied code.
  KopiujKodPlanszy(k);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, KOMUNIKAT_KOD_SKOPIOWANY);
  EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_ok);
  ASSERT_EQ(dialogi.schowek.rfind("SUM1-", 0), 0u);
  // A fresh MALA without the trial digit is drawn to serve as the reference for the paste.
  Rysuj(MALA);
  const TPlansza wzor = plansza;

  // Entering empties the grid, so the paste that follows asks nothing before placing the board.
  // The clipboard still holds the copied code because dialogi was not reset.
  WejdzDoKreatora(k);
  dialogi.odpowiedzi = {0};  // the check's question, no example solution
  EXPECT_TRUE(WklejKodPlanszy(k));
  EXPECT_EQ(plansza.wartosci, wzor.wartosci);
  EXPECT_EQ(plansza.kwadrat, wzor.kwadrat);
  EXPECT_EQ(plansza.stale, wzor.stale);
  ASSERT_EQ(dialogi.pytania.size(), 1u);
  EXPECT_EQ(dialogi.pytania[0].rfind(PYTANIE_PRZYKLADOWE_ROZWIAZANIE, 0), 0u);
  EXPECT_TRUE(stan.plansza_sprawdzona);

  // Over a grid that is not empty it asks first; cancel keeps the grid.
  plansza.wartosci[1][0] = 500;
  dialogi.odpowiedzi = {0};
  EXPECT_FALSE(WklejKodPlanszy(k));
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_ZASTAPIC_PLANSZE);
  EXPECT_EQ(plansza.wartosci[1][0], 500);
}

TEST_F(Kreator, ADamagedForeignOrTooLargeCodeChangesNothing) {
  const std::string dobry = KodPlanszy(test::Narysuj(MALA)).kod;
  std::string uszkodzony = dobry;
  // Changing the last character to a different letter breaks the checksum.
  uszkodzony.back() = uszkodzony.back() == 'A' ? 'B' : 'A';
  // 13 columns: the last one a blocked cell.
  const std::string szeroki = KodPlanszy(test::Narysuj({"#  4\\ 3\\ # 4\\ 3\\ # 4\\ 3\\ # 4\\ 3\\ #",
                                                        "\\3 . . \\3 . . \\3 . . \\3 . . #",
                                                        "\\4 . . \\4 . . \\4 . . \\4 . . #"}))
                                  .kod;
  // The wide board must yield a code at all, or the size refusal below would never be reached.
  ASSERT_FALSE(szeroki.empty());
  const struct { std::string kod, komunikat; } przypadki[] = {
      {uszkodzony, "Nie można wkleić planszy.\r\nKod planszy jest uszkodzony: suma kontrolna się nie zgadza."},
      {dobry.substr(0, dobry.size() - 3), "Nie można wkleić planszy.\r\nKod planszy jest niepełny: brakuje jego końca."},
      {"Ala ma kota", "Nie można wkleić planszy.\r\nTo nie jest kod planszy: kod zaczyna się od „SUM1-”."},
      {szeroki, "Plansza z kodu ma 13 x 3 pól, a kreator mieści najwyżej 12 x 12."},
  };
  // A non-empty grid is used here. An empty question list then shows that refusals come before any
  // replace question.
  Rysuj(DWIE);
  const TPlansza przed = plansza;
  for (const auto& p : przypadki) {
    dialogi = {};
    dialogi.schowek = p.kod;
    EXPECT_FALSE(WklejKodPlanszy(k)) << p.kod;
    ASSERT_EQ(dialogi.komunikaty.size(), 1u) << p.kod;
    EXPECT_EQ(dialogi.komunikaty[0].tresc, p.komunikat);
    EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
    EXPECT_TRUE(dialogi.pytania.empty());
    EXPECT_EQ(plansza.wartosci, przed.wartosci);
    EXPECT_EQ(plansza.kwadrat, przed.kwadrat);
  }
}

TEST_F(Kreator, CopyingABoardThatFailsTheTestsNamesTheFault) {
  Rysuj({"#  4\\ 3\\", "\\3 . .", "\\4 . ."});
  // A play field in column 0 fails structural test 1. The copy names that fault, moves the cursor
  // to (0, 5) and leaves the clipboard empty.
  UstawPoleGry(plansza, 0, 5, 0);
  KopiujKodPlanszy(k);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc,
            "Kod planszy powstaje z poprawnej planszy.\r\npierwszy pion i poziom planszy zawiera pole usera.");
  EXPECT_EQ((TPunkt{stan.kursor_x, stan.kursor_y}), (TPunkt{0, 5}));
  EXPECT_TRUE(dialogi.schowek.empty());
}

}  // namespace
}  // namespace sumora
