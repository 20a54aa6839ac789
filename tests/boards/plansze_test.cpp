/*
 * Checks board validation, grading, family shapes, the generator and the command-line commands of
 * the boards tool. Boards are drawn from text pictures with Narysuj; the four drawings below cover
 * one solution, several solutions, no solution and a board that needs a subset step. Counting and
 * checking go through the exact solver after KopiujDoRoboczych prepares the working cells. The
 * Polecenia fixture gives each test its own temporary folder, writes board files into it and runs
 * plansze::Uruchom, keeping standard output and error text apart for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dokladny.h"
#include "generator.h"
#include "ksztalty.h"
#include "oceniacz.h"
#include "plansze_testowe.h"
#include "plik_plansz.h"
#include "polecenia.h"
#include "siec.h"
#include "sprawdzanie.h"

namespace sumora::plansze {
namespace {

using test::Narysuj;

// 2 x 2 play cells: across 3 and 4, down 4 and 3; one solution (1 2 / 3 1).
const std::vector<std::string> JEDNO = {
    "# 4\\ 3\\",
    "\\3 . .",
    "\\4 . .",
};
// Every sum 10: a, 10 - a / 10 - a, a for any a but 5.
const std::vector<std::string> WIELE = {
    "# 10\\ 10\\",
    "\\10 . .",
    "\\10 . .",
};
// Rows need {1,2} twice, the second column 4 from two of those digits.
const std::vector<std::string> ZADNE = {
    "# 3\\ 4\\",
    "\\3 . .",
    "\\3 . .",
};
// Needs one subset step: rungs 1 and 2 get stuck.
const std::vector<std::string> PODZBIOR = {
    "- 29\\ 23\\ 15\\ 3\\ 10\\ 38\\ -",
    "\\29 . . . . . . #",
    "\\21 . . . . . . 15\\",
    "\\17 . . 14\\ \\23 . . .",
    "\\13 . . . 12\\ 15\\9 . .",
    "- \\24 . . . . . .",
    "- \\38 . . . . . .",
};

// Fills author and description with fixed non-empty text, so any fault SprawdzPlansze reports
// comes from the drawing, the level or the number; level defaults to 0 and number to 1.
TPlanszaPliku Plansza(const std::vector<std::string>& rysunek, int trudnosc = 0, int nr = 1) {
  TPlanszaPliku b;
  b.nr = nr;
  b.trudnosc = trudnosc;
  b.autor = "Autor";
  b.opis = "Opis";
  b.plansza = Narysuj(rysunek);
  return b;
}

// Runs the full checks with a fresh exact solver and passes 0 where the family tests pass a family
// number.
std::vector<std::string> Sprawdz(const TPlanszaPliku& b) {
  TRozwiazywaczDokladny r;
  return SprawdzPlansze(b, 0, r);
}

// Matches by substring, so a case can give only the distinctive part of a message; an empty list
// gives false.
bool Zawiera(const std::vector<std::string>& bledy, const std::string& tekst) {
  for (const std::string& b : bledy)
    if (b.find(tekst) != std::string::npos) return true;
  return false;
}

// Each drawing is checked twice: the raw count with limit 2, so WIELE reports 2 rather than its
// true count, and the full error list, which must hold exactly the one expected reason or nothing.
TEST(Sprawdzanie, CountsSolutionsOfSmallBoards) {
  struct {
    const std::vector<std::string>* rysunek;
    int rozwiazan;
    const char* powod;
  } const przypadki[] = {{&JEDNO, 1, nullptr}, {&WIELE, 2, "more than one solution"}, {&ZADNE, 0, "no solution"}};
  for (const auto& p : przypadki) {
    TPlansza pl = Narysuj(*p.rysunek);
    // Counting needs the working copy of the board first, as in every counting call in these
    // tests.
    KopiujDoRoboczych(pl);
    EXPECT_EQ(PoliczRozwiazania(pl, 2).liczba_rozwiazan, p.rozwiazan);
    const auto bledy = Sprawdz(Plansza(*p.rysunek));
    if (p.powod)
      EXPECT_EQ(bledy, std::vector<std::string>{p.powod});
    else
      EXPECT_TRUE(bledy.empty()) << bledy.front();
  }
}

// Each broken drawing must report at least its named reason among others. The same drawing appears
// twice because it breaks two rules at once. Positions are (column,row): the extra row "\5 # #" is
// row 3, so its clue is reported at (0,3).
TEST(Sprawdzanie, NamesEveryBrokenStructure) {
  struct {
    std::vector<std::string> rysunek;
    const char* powod;
  } const przypadki[] = {
      {{"# 3\\ 3\\", "\\2 . .", "\\4 . ."}, "sum 2 cannot be made in 2 cells"},
      {{"# 4\\ \\", "\\3 . .", "\\4 . ."}, "has no down sum"},
      {{"# 4\\ \\", "\\3 . .", "\\4 . ."}, "clue cell (2,0) without sums"},
      {{"# 4\\ #", "\\3 . .", "\\4 . ."}, "down run at (2,1) has no clue cell"},
      {{"# 4\\ 3\\", "# . .", "\\4 . ."}, "has no clue cell"},
      {{"# 4\\ 3\\ 3\\", "\\3 . . #", "\\4 . . #"}, "needless down sum at (3,0)"},
      {{"# 4\\ 3\\", "\\3 . .", "\\4 . .", "\\5 # #"}, "needless across sum at (0,3)"},
      {{"# 1\\ #", "\\3 . #", "# # #"}, "has 1 cells"},
      {{"# 45\\", "\\1 .", "\\2 .", "\\3 .", "\\4 .", "\\5 .", "\\6 .", "\\7 .", "\\8 .", "\\9 .", "\\1 ."},
       "has 10 cells"},
  };
  // Substring matching lets "has 10 cells" catch the ten-cell down run of the last drawing
  // whatever else is reported.
  for (const auto& p : przypadki) {
    const auto bledy = Sprawdz(Plansza(p.rysunek));
    EXPECT_TRUE(Zawiera(bledy, p.powod)) << p.powod << "; got " << (bledy.empty() ? "nothing" : bledy.front());
  }
}

// The second argument of Ocen caps the rung. JEDNO is solved with rung 1 and grades as level 0.
// PODZBIOR stays unsolved with rungs up to 2, and with no cap it needs rung 3 once and grades as
// level 1.
TEST(Oceniacz, RatesByTheHardestRungNeeded) {
  const TSiec latwa = ZbudujSiec(Narysuj(JEDNO));
  const TOcena o = Ocen(latwa);
  EXPECT_TRUE(o.rozwiazana);
  EXPECT_EQ(o.najwyzszy_stopien, 1);
  EXPECT_EQ(o.Poziom(), 0);

  const TSiec podzbior = ZbudujSiec(Narysuj(PODZBIOR));
  EXPECT_FALSE(Ocen(podzbior, 2).rozwiazana);
  const TOcena pelna = Ocen(podzbior);
  EXPECT_TRUE(pelna.rozwiazana);
  EXPECT_EQ(pelna.najwyzszy_stopien, 3);
  // kroki is indexed by rung, so this counts the rung-3 steps.
  EXPECT_EQ(pelna.kroki[3], 1);
  EXPECT_EQ(pelna.Poziom(), 1);
  // Solved means one solution: the exact count agrees.
  TPlansza p = Narysuj(PODZBIOR);
  KopiujDoRoboczych(p);
  EXPECT_EQ(PoliczRozwiazania(p, 2).liczba_rozwiazan, 1);
}

// Several solutions leave the grader stuck without a contradiction, and an unsolved grading has
// level -1. No solution must end in a contradiction and never count as solved.
TEST(Oceniacz, NeverSolvesAnAmbiguousOrImpossibleBoard) {
  const TOcena wiele = Ocen(ZbudujSiec(Narysuj(WIELE)));
  EXPECT_FALSE(wiele.rozwiazana);
  EXPECT_FALSE(wiele.sprzeczna);
  EXPECT_EQ(wiele.Poziom(), -1);
  const TOcena zadne = Ocen(ZbudujSiec(Narysuj(ZADNE)));
  EXPECT_TRUE(zadne.sprzeczna);
  EXPECT_FALSE(zadne.rozwiazana);
}

// TRUDNOSC must equal the grader's level. PODZBIOR grades 1, so stating 2 gives exactly this one
// message.
TEST(Sprawdzanie, LevelMustMatchTheGrader) {
  EXPECT_TRUE(Sprawdz(Plansza(PODZBIOR, 1)).empty());
  EXPECT_EQ(Sprawdz(Plansza(PODZBIOR, 2)), std::vector<std::string>{"grader's level 1, TRUDNOSC 2"});
}

// For families 1 to 10 and size classes 0 to 2 there must be shapes; each fits ROZMIAR, falls into
// the asked size class, keeps column 0 and row 0 empty, touches column 1 and row 1, and contains
// the Obraz image of every cell it holds.
TEST(Ksztalty, EveryFamilyHasShapesOfEverySizeClass) {
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj)
    for (int poziom = 0; poziom < 3; ++poziom) {
      const auto ksztalty = KsztaltyPoziomu(rodzaj, poziom);
      ASSERT_FALSE(ksztalty.empty()) << rodzaj << " " << poziom;
      for (const TKsztalt* k : ksztalty) {
        EXPECT_LE(k->Rozmiar(), ROZMIAR);
        EXPECT_EQ(KlasaRozmiaru(k->Rozmiar()), poziom);
        // The area starts at column 1 and row 1 and is symmetric.
        bool kolumna1 = false, wiersz1 = false;
        for (int x = 0; x < ROZMIAR; ++x)
          for (int y = 0; y < ROZMIAR; ++y) {
            // The loops go over columns x and rows y; only cells inside the shape are checked.
            if (!k->obszar[x][y]) continue;
            EXPECT_GE(x, 1);
            EXPECT_GE(y, 1);
            kolumna1 |= x == 1;
            wiersz1 |= y == 1;
            const TPunkt o = Obraz(*k, x, y);
            EXPECT_TRUE(k->obszar[o.x][o.y]) << rodzaj << " " << x << "," << y;
          }
        EXPECT_TRUE(kolumna1 && wiersz1);
      }
    }
  // Own-family shapes are not split by size class, only bounded by 12.
  for (const TKsztalt& k : KsztaltyRodziny(RODZAJ_WLASNY)) EXPECT_LE(k.Rozmiar(), 12);
}

// SprawdzKsztalt returns something truthy when the board does not fit the family. A family-3 board
// made with seed 11 fits family 3 and fails families 1 and 4.
TEST(Ksztalty, ABoardBelongsOnlyToItsOwnFamily) {
  const auto g = GenerujPlansze(3, 0, 11);
  ASSERT_TRUE(g);
  EXPECT_FALSE(SprawdzKsztalt(g->plansza.plansza, 3));
  EXPECT_TRUE(SprawdzKsztalt(g->plansza.plansza, 1));
  EXPECT_TRUE(SprawdzKsztalt(g->plansza.plansza, 4));
  // A play cell in row 0 is never an own board.
  EXPECT_TRUE(SprawdzKsztalt(Narysuj({". .", ". ."}), RODZAJ_WLASNY));
  EXPECT_FALSE(SprawdzKsztalt(Narysuj(JEDNO), RODZAJ_WLASNY));
}

// For rectangle families 1 and 2, the largest used column and row give the frame's far edge. The
// corner and both frame ends must be used, and removing any one of them must make the shape check
// fail.
TEST(Ksztalty, RectanglesKeepTheirWholeFrame) {
  for (int rodzaj : {1, 2}) {
    const auto g = GenerujPlansze(rodzaj, 0, 3);
    ASSERT_TRUE(g) << rodzaj;
    const TPlansza& p = g->plansza.plansza;
    ASSERT_FALSE(SprawdzKsztalt(p, rodzaj)) << rodzaj;
    int szer = 0, wys = 0;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (p.kwadrat[x][y] != 0) szer = std::max(szer, x), wys = std::max(wys, y);
    EXPECT_LT(p.kwadrat[0][0], 0) << rodzaj;
    struct {
      TPunkt pole;
      const char* gdzie;
    } const ramka[] = {{{0, 0}, "corner"}, {{szer, 0}, "end of the top row"}, {{0, wys}, "end of the left column"}};
    for (const auto& r : ramka) {
      EXPECT_NE(p.kwadrat[r.pole.x][r.pole.y], 0) << rodzaj << " " << r.gdzie;
      // The same board with that frame cell outside is no longer of the family.
      TPlansza bez = p;
      bez.kwadrat[r.pole.x][r.pole.y] = 0;
      bez.stale[r.pole.x][r.pole.y] = 0;
      bez.wartosci[r.pole.x][r.pole.y] = 0;
      EXPECT_TRUE(SprawdzKsztalt(bez, rodzaj)) << rodzaj << " " << r.gdzie;
    }
  }
}

// Families 3 and 4, seed 1, one board per size class: each passes the full check for its own
// family, and after UstawGeometrie its measured size lands in the class asked for.
TEST(Ksztalty, DiscsAndRingsComeInEverySize) {
  for (int rodzaj : {3, 4})
    for (int poziom = 0; poziom < 3; ++poziom) {
      const auto g = GenerujPlansze(rodzaj, poziom, 1);
      ASSERT_TRUE(g) << rodzaj << " " << poziom;
      TRozwiazywaczDokladny r;
      const auto bledy = SprawdzPlansze(g->plansza, rodzaj, r);
      EXPECT_TRUE(bledy.empty()) << rodzaj << " " << poziom << ": " << bledy.front();
      TPlansza p = g->plansza.plansza;
      UstawGeometrie(p);
      EXPECT_EQ(KlasaRozmiaru(p.uklad.rozm_planszy), poziom) << rodzaj;
    }
}

TEST(Oceniacz, QuickEndPointMatchesTheGrader) {
  // Random fillings with one-cell runs, often with more than one solution: the
  // grader stops with cells open, and the run-by-run end point must stop there too.
  for (unsigned ziarno = 1; ziarno <= 12; ++ziarno) {
    // The board dimensions vary with the seed: seed 1 gives 7 and 7, seed 12 gives 9 and 11.
    const TSiec s = ZbudujSiec(test::LosowaPlansza(ziarno, 6 + ziarno % 9, 6 + ziarno % 7));
    // One TUstalanie is reused across the growing caps, so each call to Ustal must give the
    // grader's result for that cap on the same object.
    TUstalanie u(s);
    for (int maks = 1; maks <= 4; ++maks) {
      const TOcena o = Ocen(s, maks);
      // Ustal must report success exactly when the grader finds no contradiction; candidates are
      // compared only in that case.
      EXPECT_EQ(u.Ustal(maks), !o.sprzeczna) << ziarno << " " << maks;
      if (!o.sprzeczna) {
        EXPECT_EQ(u.Kandydaci(), o.kandydaci) << ziarno << " " << maks;
      }
    }
  }
}

// The same family, level and seed must give byte-identical file text. The board must pass its
// family's checks, grade level 0 and measure at most 12 after UstawGeometrie. Seed 6 must give
// different text from seed 5.
TEST(Generator, MakesTheSameGoodBoardForTheSameSeed) {
  for (int rodzaj : {1, 6, 9, RODZAJ_WLASNY}) {
    const auto a = GenerujPlansze(rodzaj, 0, 5), b = GenerujPlansze(rodzaj, 0, 5);
    ASSERT_TRUE(a && b) << rodzaj;
    EXPECT_EQ(TekstPlikuPlansz({a->plansza}), TekstPlikuPlansz({b->plansza}));
    TRozwiazywaczDokladny r;
    const auto bledy = SprawdzPlansze(a->plansza, rodzaj, r);
    EXPECT_TRUE(bledy.empty()) << rodzaj << ": " << bledy.front();
    EXPECT_EQ(a->ocena.Poziom(), 0);
    TPlansza p = a->plansza.plansza;
    UstawGeometrie(p);
    EXPECT_LE(p.uklad.rozm_planszy, 12);
  }
  const auto inna = GenerujPlansze(1, 0, 6);
  ASSERT_TRUE(inna);
  EXPECT_NE(TekstPlikuPlansz({inna->plansza}), TekstPlikuPlansz({GenerujPlansze(1, 0, 5)->plansza}));
}

class Polecenia : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests never share files; TearDown deletes it.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("sumora_boards_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Zapisz(const std::string& nazwa, const std::string& tekst) {
    const auto plik = folder_ / nazwa;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the path is returned.
    std::ofstream(plik) << tekst;
    return plik.string();
  }
  int Uruchom(std::vector<std::string> a) {
    // Both buffers are cleared so each check sees only the output of this run.
    wyj_.clear();
    bledy_.clear();
    return plansze::Uruchom(a, wyj_, bledy_);
  }

  std::filesystem::path folder_;
  std::string wyj_, bledy_;
};

// Boards 7 and 8 each print a header line and 21 grid lines; board 9 has no solution and prints
// only its header, giving 45 lines. The count stops at the limit, so two or more solutions print
// "2+". With --nr only the chosen board is printed.
TEST_F(Polecenia, SolvePrintsCountAndGrid) {
  const std::string plik =
      Zapisz("a.xml", TekstPlikuPlansz({Plansza(JEDNO, 0, 7), Plansza(WIELE, 0, 8), Plansza(ZADNE, 0, 9)}));
  ASSERT_EQ(Uruchom({"solve", plik}), 0) << bledy_;
  std::istringstream in(wyj_);
  std::vector<std::string> linie;
  for (std::string l; std::getline(in, l);) linie.push_back(l);
  ASSERT_EQ(linie.size(), 1u + 21u + 1u + 21u + 1u);
  EXPECT_EQ(linie[0], "nr 7 solutions 1");
  const std::string pusta(20, '.');
  EXPECT_EQ(linie[1], ".300.400" + std::string(18, '.'));
  EXPECT_EQ(linie[2], "4.1.3" + std::string(18, '.'));
  EXPECT_EQ(linie[3], "3.2.1" + std::string(18, '.'));
  for (int i = 4; i <= 21; ++i) EXPECT_EQ(linie[i], pusta);
  EXPECT_EQ(linie[22], "nr 8 solutions 2+");
  EXPECT_EQ(linie[44], "nr 9 solutions 0");

  ASSERT_EQ(Uruchom({"solve", plik, "--nr", "9"}), 0);
  EXPECT_EQ(wyj_, "nr 9 solutions 0\n");
}

// A file outside the written layout is read the general way, from its first board.
TEST_F(Polecenia, SolveGivesTheSameOutputForAnyLayout) {
  const std::string tekst = TekstPlikuPlansz({Plansza(JEDNO, 0, 7), Plansza(WIELE, 0, 8), Plansza(ZADNE, 0, 9)});
  ASSERT_EQ(Uruchom({"solve", Zapisz("a.xml", tekst)}), 0) << bledy_;
  const std::string oczekiwane = wyj_;
  // The position of the third board's opening tag. A comment inserted before it takes the file off
  // the written layout, and the output must still be identical.
  const std::size_t trzecia = tekst.rfind("<SUDOKU>");
  const std::string z_komentarzem = tekst.substr(0, trzecia) + "<!-- c -->" + tekst.substr(trzecia);
  EXPECT_EQ(Uruchom({"solve", Zapisz("b.xml", z_komentarzem)}), 0) << bledy_;
  EXPECT_EQ(wyj_, oczekiwane);
  // The third board is replaced by one without TRUDNOSC. The exit code is 1, the first two boards'
  // output is still printed, and the error names the file and board 9.
  const std::string zly_opis = tekst.substr(0, trzecia) + "<SUDOKU><DANE><NR_PLANSZY>9</NR_PLANSZY></DANE></SUDOKU></PLANSZE>";
  EXPECT_EQ(Uruchom({"solve", Zapisz("c.xml", zly_opis)}), 1);
  EXPECT_EQ(wyj_, oczekiwane.substr(0, oczekiwane.find("nr 9")));
  EXPECT_EQ(bledy_, (folder_ / "c.xml").string() + ": board 9: TRUDNOSC missing or not 0, 1 or 2\n");
  // A file cut before the third board is not well-formed XML; the exit code is 1 and nothing is
  // printed.
  EXPECT_EQ(Uruchom({"solve", Zapisz("d.xml", tekst.substr(0, trzecia))}), 1);
  EXPECT_EQ(wyj_, "");
  EXPECT_NE(bledy_.find("not well-formed"), std::string::npos);
}

TEST_F(Polecenia, TrailRunsTheGamesSolver) {
  // JEDNO is solvable and ZADNE is not; the trail output for board 3 is compared in full up to
  // board 4's header.
  const std::string plik = Zapisz("a.xml", TekstPlikuPlansz({Plansza(JEDNO, 0, 3), Plansza(ZADNE, 0, 4)}));
  ASSERT_EQ(Uruchom({"trail", plik}), 0) << bledy_;
  // The first action of a solve is a try; the other cells follow from it in column order.
  EXPECT_EQ(wyj_.substr(0, wyj_.find("nr 4")), "nr 3 solvable\n---try---\n1(1,1) 1\n3(1,2)\n2(2,1)\n1(2,2)\n\n");
  EXPECT_NE(wyj_.find("nr 4 not-solvable\n"), std::string::npos);
}

// verify lists every fault of a file in board order, prefixed by the path: the number used twice
// is reported once at board 1, the empty OPIS at board 2 and the ambiguity at board 5. The good
// file must pass alone and must not hide the bad one when both are given.
TEST_F(Polecenia, VerifyNamesFileBoardAndReason) {
  TPlanszaPliku bez_opisu = Plansza(JEDNO, 0, 2);
  bez_opisu.opis.clear();
  const std::string zly = Zapisz("zly.xml", TekstPlikuPlansz({Plansza(JEDNO, 0, 1), Plansza(JEDNO, 0, 1), bez_opisu,
                                                               Plansza(WIELE, 0, 5)}));
  const std::string dobry = Zapisz("dobry.xml", TekstPlikuPlansz({Plansza(JEDNO, 0, 1), Plansza(PODZBIOR, 1, 2)}));
  EXPECT_EQ(Uruchom({"verify", dobry}), 0) << bledy_;
  EXPECT_EQ(Uruchom({"verify", dobry, zly}), 1);
  EXPECT_EQ(bledy_, zly + ": board 1: board number used twice\n" + zly + ": board 2: OPIS missing or empty\n" + zly +
                        ": board 5: more than one solution\n");
  EXPECT_EQ(Uruchom({"verify", Zapisz("xml.xml", "<PLANSZE><SUDOKU>")}), 1);
  EXPECT_NE(bledy_.find("not well-formed"), std::string::npos);
  // A board of the own collection may not have a play cell in row 0.
  const std::string wlasne = Zapisz("plansza11.xml", TekstPlikuPlansz({Plansza({"# 3\\ 4\\", "\\3 . .", "\\4 . ."})}));
  EXPECT_EQ(Uruchom({"verify", wlasne}), 0) << bledy_;
  const std::string obce = Zapisz("plansza3.xml", TekstPlikuPlansz({Plansza(JEDNO)}));
  EXPECT_EQ(Uruchom({"verify", obce}), 1);
  EXPECT_NE(bledy_.find("shape is not a ROUND shape"), std::string::npos);
}

// Help and version exit 0. A missing file, family 12, an unknown option and an unknown command are
// usage errors and exit 2.
TEST_F(Polecenia, HelpVersionAndBadArguments) {
  EXPECT_EQ(Uruchom({"--help"}), 0);
  EXPECT_NE(wyj_.find("verify FILE"), std::string::npos);
  EXPECT_EQ(Uruchom({"--version"}), 0);
  EXPECT_EQ(wyj_.rfind("sumora-boards ", 0), 0u);
  EXPECT_EQ(Uruchom({"solve"}), 2);
  EXPECT_EQ(Uruchom({"generate", "--family", "12", "--seed", "1", "--out", "x"}), 2);
  EXPECT_EQ(Uruchom({"solve", "x", "--colour", "1"}), 2);
  EXPECT_EQ(Uruchom({"frobnicate"}), 2);
}

TEST_F(Polecenia, GenerateWritesAFileThatVerifies) {
  const std::string plik = (folder_ / "plansza6.xml").string();
  // --count 1 gives three boards, one for each level, all of which verify.
  ASSERT_EQ(Uruchom({"generate", "--family", "6", "--seed", "3", "--count", "1", "--out", plik}), 0) << bledy_;
  EXPECT_EQ(wyj_, plik + ": 3 boards (1 easy, 1 medium, 1 hard)\n");
  EXPECT_EQ(Uruchom({"verify", plik}), 0) << bledy_;
}

// The third-party collection: every board solved as its published solution says.
TEST_F(Polecenia, SolvesTheExternalCollection) {
  const std::filesystem::path janko = std::filesystem::path(SUMORA_EXTERNAL_DIR) / "janko";
  if (!std::filesystem::exists(janko / "janko.xml")) GTEST_SKIP() << "external puzzles absent";
  ASSERT_EQ(Uruchom({"solve", (janko / "janko.xml").string()}), 0) << bledy_;
  std::ifstream in(janko / "janko_solutions.txt");
  std::stringstream oczekiwane;
  // Each "nr" line of the published solutions gets " solutions 1" appended; grid lines are copied
  // unchanged.
  for (std::string l; std::getline(in, l);) oczekiwane << (l.rfind("nr ", 0) == 0 ? l + " solutions 1" : l) << "\n";
  EXPECT_TRUE(wyj_ == oczekiwane.str());
}

}  // namespace
}  // namespace sumora::plansze
