#include "rozwiazywanie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "plansze_testowe.h"
#include "wyrocznia.h"

namespace sumora {
namespace {

using test::Narysuj;

std::string Kand(const TPlansza& p, int x, int y) { return TekstCyfr(p.kandydaci[x][y]); }

// Every run sums to its clue with distinct digits and every play cell is filled.
bool Rozwiazana(TPlansza p) {
  p.wartosci = p.robocze;
  TStanRozwiazania st;
  KopiujDoRoboczych(p);
  PrzeliczKandydatow(p, st, false);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(p, x, y) && p.robocze[x][y] == 0) return false;
  return !st.bledna && SprawdzSumy(p);
}

// Replaying the trail onto the start position gives the completion in robocze.
void SprawdzSlad(const TPlansza& start, const TPlansza& po, const TStanRozwiazania& st) {
  Siatka<std::int32_t> w = start.robocze;
  int puste = 0;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) puste += CzyPoleGry(start, x, y) && start.robocze[x][y] == 0;
  int wpisy = 0;
  for (std::size_t i = 0; i < st.stos_prob.size(); ++i) {
    const TWpisStosu& e = st.stos_prob[i];
    if (e.rodzaj == TWpisStosu::znacznik) {
      ASSERT_LT(i + 1, st.stos_prob.size());
      EXPECT_EQ(st.stos_prob[i + 1].rodzaj, TWpisStosu::proba);
      continue;
    }
    if (e.rodzaj == TWpisStosu::proba) {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(st.stos_prob[i - 1].rodzaj, TWpisStosu::znacznik);
      EXPECT_TRUE(e.kandydaci & Bit(e.cyfra));
    }
    EXPECT_EQ(w[e.x][e.y], 0) << e.Tekst();
    w[e.x][e.y] = e.cyfra;
    ++wpisy;
  }
  EXPECT_EQ(wpisy, puste);
  EXPECT_EQ(w, po.robocze);
}

// Tries kept on the trail whose digit is not the cell's first candidate: the search
// came back to them after an earlier digit failed.
int PonowneProby(const TStanRozwiazania& st) {
  int n = 0;
  for (const TWpisStosu& e : st.stos_prob)
    n += e.rodzaj == TWpisStosu::proba && (e.kandydaci & (Bit(e.cyfra) - 1)) != 0;
  return n;
}

TEST(Rozwiazywanie, CandidatesOfRuns) {
  // Down run of two under clue 3, crossed by across runs of 4 and 3.
  TPlansza p = Narysuj({
      "#   3\\  4\\",
      "\\4  .    .",
      "\\3  .    .",
  });
  TStanRozwiazania st;
  KopiujDoRoboczych(p);
  PrzeliczKandydatow(p, st, false);
  EXPECT_EQ(TekstCyfr(p.dozwolone_pion[1][1]), "12");
  EXPECT_EQ(TekstCyfr(p.dozwolone_pion[1][2]), "12");
  EXPECT_EQ(Kand(p, 1, 1), "1");   // {1,2} of the down run and {1,3} of the across run
  EXPECT_EQ(Kand(p, 1, 2), "12");
  p.wartosci[1][1] = 1;
  KopiujDoRoboczych(p);
  PrzeliczKandydatow(p, st, false);
  EXPECT_EQ(TekstCyfr(p.dozwolone_pion[1][2]), "2");
  EXPECT_EQ(TekstUzytych(p, 1, 2), "1");
  EXPECT_EQ(TekstUzytych(p, 1, 1), "");

  TPlansza q = Narysuj({"#   24\\ 23\\ 22\\", "\\24 .    .    ."});
  KopiujDoRoboczych(q);
  PrzeliczKandydatow(q, st, false);
  EXPECT_EQ(TekstCyfr(q.dozwolone_poziom[1][1]), "789");
  EXPECT_EQ(Kand(q, 2, 1), "");  // down runs of one cell need 23 and 22: nothing fits
  EXPECT_EQ(st.status_rozwiazania, TStatusRozwiazania::blad);
}

TEST(Rozwiazywanie, ConflictMarks) {
  struct Przypadek {
    std::vector<std::string> plansza;
    std::vector<TPunkt> zaznaczone;
    bool bledna;
  } przypadki[] = {
      // the placed digits exceed the clue: marked from the run's start to the first empty cell
      {{"#   8\\ 3\\ 5\\ 1\\", "\\10 8 3 . 1"}, {{1, 1}, {2, 1}}, true},
      // two equal digits in one run: both marked
      {{"#   4\\ 9\\ 4\\", "\\15 4 . 4"}, {{1, 1}, {3, 1}}, true},
      // a full run that falls short
      {{"# 3\\ 4\\", "\\9 1 3"}, {{1, 1}, {2, 1}}, true},
      // a correct full grid: nothing
      {{"#  4\\ 3\\", "\\3 1 2", "\\4 3 1"}, {}, false},
  };
  for (auto& c : przypadki) {
    TPlansza p = Narysuj(c.plansza);
    TStanRozwiazania st;
    KopiujDoRoboczych(p);
    SprawdzKonflikty(p, st);
    EXPECT_EQ(st.bledna, c.bledna) << c.plansza[1];
    int ile = 0;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) ile += p.konflikty[x][y];
    EXPECT_EQ(ile, static_cast<int>(c.zaznaczone.size())) << c.plansza[1];
    for (TPunkt z : c.zaznaczone) EXPECT_EQ(p.konflikty[z.x][z.y], 1) << c.plansza[1] << " " << z.x;
  }
}

TEST(Rozwiazywanie, LastCellNeedingTenFailsTheSumTest) {
  TPlansza p = Narysuj({"#   9\\  9\\  9\\", "\\12 1    1    ."});
  TStanRozwiazania st;
  KopiujDoRoboczych(p);
  PrzeliczKandydatow(p, st, false);
  EXPECT_FALSE(SprawdzSumy(p));
  EXPECT_EQ(st.status_rozwiazania, TStatusRozwiazania::blad);
}

TEST(Rozwiazywanie, FinishedGridIsSolvableWithoutTries) {
  TPlansza p = Narysuj({"#  4\\ 3\\", "\\3 1 2", "\\4 3 1"});
  TStanRozwiazania st;
  CzyRozwiazywalna(p, st);
  EXPECT_FALSE(st.przerwano);
  EXPECT_TRUE(st.stos_prob.empty());
  EXPECT_EQ(st.liczba_poczatkowa, 0);
}

TEST(Rozwiazywanie, TrailStartsWithATryAndHoldsOneEntryPerEmptyCell) {
  // Forced everywhere once the first cell is tried.
  TPlansza p = Narysuj({"#  4\\ 3\\", "\\3 . .", "\\4 . ."});
  TStanRozwiazania st;
  CzyRozwiazywalna(p, st);
  ASSERT_FALSE(st.przerwano);
  EXPECT_EQ(TekstyStosu(st.stos_prob),
            (std::vector<std::string>{"---try---", "1(1,1) 1", "3(1,2)", "2(2,1)", "1(2,2)"}));
  EXPECT_EQ(st.liczba_poczatkowa, 4);
  EXPECT_FALSE(st.rozstrzygnal_dokladny);
}

TEST(Rozwiazywanie, PlayerEntriesThatBreakARuleOrLeaveNoCandidate) {
  TPlansza p = Narysuj({"#  4\\ 3\\", "\\3 . .", "\\4 . ."});
  TStanRozwiazania st;
  p.wartosci[1][1] = 2;  // 2 + 2 in the across run below? no: down 4 = 2 + 2 needs a repeat
  CzyRozwiazywalna(p, st);
  EXPECT_TRUE(st.przerwano);
  // Every cell but one filled without a broken rule, and the last cell has no digit.
  TPlansza q = Narysuj({"#  4\\ 12\\", "\\3 1 .", "\\13 3 9"});
  CzyRozwiazywalna(q, st);
  EXPECT_TRUE(st.przerwano);
}

TEST(Rozwiazywanie, SearchBacktracksToTheNextCandidate) {
  // 3 in (2,2) fails further down; the search comes back and goes on with 5.
  TPlansza p = Narysuj({
      "#    7\\   13\\  13\\  4\\   19\\",
      "\\26  .    .    .    .    .",
      "#    \\8   .    .    1\\4  .",
      "#    \\19  .    .    .    .",
  });
  TStanRozwiazania st;
  CzyRozwiazywalna(p, st);
  EXPECT_EQ(TekstyStosu(st.stos_prob),
            (std::vector<std::string>{"---try---", "7(1,1) 7", "4(4,1)", "1(4,3)", "4(5,2)", "---try---",
                                      "6(5,1) 689", "9(5,3)", "---try---", "1(2,1) 18", "8(3,1)", "---try---",
                                      "5(2,2) 357", "7(2,3)", "3(3,2)", "2(3,3)"}));
  ASSERT_FALSE(st.przerwano);
  EXPECT_TRUE(Rozwiazana(p));
  EXPECT_EQ(PonowneProby(st), 1) << testing::PrintToString(TekstyStosu(st.stos_prob));
  TPlansza start = p;
  KopiujDoRoboczych(start);
  SprawdzSlad(start, p, st);
}

TEST(Rozwiazywanie, WorkBoundHandsOverToTheExactSolver) {
  Siatka<std::int32_t> roz;
  for (unsigned ziarno = 1; ziarno <= 40; ++ziarno) {
    TPlansza p = test::LosowaPlansza(ziarno, 7, 7, &roz);
    TStanRozwiazania st;
    CzyRozwiazywalna(p, st, 1);  // one iteration: every open board goes to the exact solver
    ASSERT_FALSE(st.przerwano) << ziarno;
    EXPECT_TRUE(st.rozstrzygnal_dokladny);
    EXPECT_TRUE(Rozwiazana(p)) << ziarno;
    TPlansza start = p;
    KopiujDoRoboczych(start);
    SprawdzSlad(start, p, st);

    // A wrong digit: the exact answer and the full search agree.
    TPlansza zla = test::LosowaPlansza(ziarno, 7, 7, &roz);
    const TPunkt pierwsze = PierwszePoleGry(zla);
    zla.wartosci[pierwsze.x][pierwsze.y] = roz[pierwsze.x][pierwsze.y] % 9 + 1;
    TPlansza kopia = zla;
    TStanRozwiazania a, b;
    CzyRozwiazywalna(zla, a, 1);
    CzyRozwiazywalna(kopia, b, 1'000'000);
    EXPECT_EQ(a.przerwano, b.przerwano) << ziarno;
  }
}

// The fast check and search give exactly what the literal reading on strings gives.
TEST(Rozwiazywanie, MatchesTheLiteralReadingOnRandomPositions) {
  std::mt19937 rng(12345);
  int rozwiazywalne = 0, z_powrotami = 0, nierozwiazywalne_bez_bledu = 0;
  for (unsigned ziarno = 1; ziarno <= 300; ++ziarno) {
    const int szer = 4 + ziarno % 7, wys = 4 + (ziarno / 7) % 7;
    Siatka<std::int32_t> roz;
    TPlansza p = test::LosowaPlansza(ziarno, szer, wys, &roz);
    const int rodzaj = ziarno % 4;  // empty, part of the solution, a wrong digit too, many random digits
    for (int x = 0; x < szer; ++x)
      for (int y = 0; y < wys; ++y) {
        if (!CzyPoleGry(p, x, y)) continue;
        const int los = static_cast<int>(rng() % 100);
        if (rodzaj == 1 && los < 40) p.wartosci[x][y] = roz[x][y];
        if (rodzaj == 2 && los < 30) p.wartosci[x][y] = los < 3 ? static_cast<int>(rng() % 9 + 1) : roz[x][y];
        if (rodzaj == 3 && los < 25) p.wartosci[x][y] = static_cast<int>(rng() % 9 + 1);
      }
    TPlansza q = p;
    test::TWyrocznia w;
    TStanRozwiazania st;
    st.liczba_otwartych = w.liczba_otwartych = -7;

    KopiujDoRoboczych(p);
    q.robocze = q.wartosci;
    PrzeliczKandydatow(p, st, false);
    w.PrzeliczKandydatow(q, false);
    ASSERT_EQ(st.bledna, w.bledna) << ziarno;
    ASSERT_EQ(TekstStatusu(st.status_rozwiazania), w.status_rozwiazania) << ziarno;
    ASSERT_EQ(st.liczba_otwartych, w.liczba_otwartych) << ziarno;
    ASSERT_EQ(SprawdzSumy(p), w.SprawdzSumy(q)) << ziarno;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) {
        ASSERT_EQ(Kand(p, x, y), w.kandydaci[x][y]) << ziarno << " " << x << "," << y;
        ASSERT_EQ(p.konflikty[x][y], w.konflikty[x][y]) << ziarno << " " << x << "," << y;
        if (CzyPoleGry(p, x, y)) {
          ASSERT_EQ(TekstUzytych(p, x, y), w.uzyte[x][y]) << ziarno << " " << x << "," << y;
          if (p.robocze[x][y] == 0) {
            ASSERT_EQ(TekstCyfr(p.dozwolone_pion[x][y]) + TekstCyfr(p.dozwolone_poziom[x][y]), w.dozwolone[x][y]);
          }
        }
      }

    CzyRozwiazywalna(p, st, 1'000'000);
    w.CzyRozwiazywalna(q, 1'000'000);
    ASSERT_FALSE(w.limit_osiagniety);
    ASSERT_EQ(st.przerwano, w.przerwano) << ziarno;
    ASSERT_EQ(TekstyStosu(st.stos_prob), w.stos_prob) << ziarno;
    if (!st.przerwano) {
      ASSERT_EQ(p.robocze, q.robocze) << ziarno;
      EXPECT_TRUE(Rozwiazana(p)) << ziarno;
      ++rozwiazywalne;
      z_powrotami += PonowneProby(st) > 0;
    } else {
      nierozwiazywalne_bez_bledu += !st.bledna;
    }
  }
  // The positions cover completions, searches that came back, and dead ends found by search.
  std::printf("solvable %d, with backtracking %d, unsolvable without a broken rule %d\n", rozwiazywalne,
              z_powrotami, nierozwiazywalne_bez_bledu);
  EXPECT_GT(rozwiazywalne, 100);
  EXPECT_GT(z_powrotami, 20);
  EXPECT_GT(nierozwiazywalne_bez_bledu, 5);
}

TEST(Rozwiazywanie, CompletesEveryExternalBoardToItsSolution) {
  auto plansze = test::WczytajJanko();
  if (plansze.empty()) GTEST_SKIP() << "external puzzles absent";
  int dokladnie = 0;
  for (auto& b : plansze) {
    TStanRozwiazania st;
    CzyRozwiazywalna(b.plansza, st);
    ASSERT_FALSE(st.przerwano) << "board " << b.nr;
    dokladnie += st.rozstrzygnal_dokladny;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (CzyPoleGry(b.plansza, x, y)) { ASSERT_EQ(b.plansza.robocze[x][y], b.rozwiazanie[x][y]) << "board " << b.nr; }
    TPlansza start = b.plansza;
    KopiujDoRoboczych(start);
    SprawdzSlad(start, b.plansza, st);
  }
  RecordProperty("exact_solver_used", dokladnie);
}

}  // namespace
}  // namespace sumora
