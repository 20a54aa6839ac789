/*
 * Checks the exact solver against a brute-force reference on small boards and against published
 * solutions on external ones. Each board is drawn from text rows and copied into its working grid
 * robocze, which the solver, the reference count PoliczWprost and the checker Poprawne all read
 * for clue codes and givens. For every board that has a solution, the returned first solution must
 * satisfy Poprawne, and SprawdzSlad replays its trail. Other tests cover the solution limit, the
 * bound on tries, random boards and reuse of one solver object.
 */
#include "dokladny.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "plansze_testowe.h"

namespace sumora {
namespace {

using test::Narysuj;

// Narysuj only draws the board; KopiujDoRoboczych must follow, because every count and check below
// reads p.robocze, not the drawn cells.
TPlansza Pozycja(const std::vector<std::string>& wiersze) {
  TPlansza p = Narysuj(wiersze);
  KopiujDoRoboczych(p);
  return p;
}

// Every play cell holds 1..9, every maximal strip distinct digits, every clue run its sum.
bool Poprawne(const TPlansza& p, const Siatka<std::int32_t>& g) {
  // Each cell starts up to two runs, direction 0 across and 1 down: from a clue cell the run
  // begins at the next cell, and from a play cell whose predecessor is off the board or not a play
  // cell the run starts at that cell with target 0, so only repeats are checked.
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (CzyPoleGry(p, x, y) && (g[x][y] < 1 || g[x][y] > 9)) return false;
      for (int kierunek = 0; kierunek < 2; ++kierunek) {
        const int dx = kierunek == 0, dy = kierunek == 1;
        const bool sumy = CzyPoleSumy(p, x, y);
        const bool poczatek = CzyPoleGry(p, x, y) && (x - dx < 0 || y - dy < 0 || !CzyPoleGry(p, x - dx, y - dy));
        if (!sumy && !poczatek) continue;
        const int cel = sumy ? (kierunek == 0 ? SumaPoziom(p.robocze[x][y]) : SumaPion(p.robocze[x][y])) : 0;
        int suma = 0, uzyte = 0, n = 0;
        for (int cx = x + (sumy ? dx : 0), cy = y + (sumy ? dy : 0);
             cx < ROZMIAR && cy < ROZMIAR && CzyPoleGry(p, cx, cy); cx += dx, cy += dy, ++n) {
          if (uzyte & (1 << g[cx][cy])) return false;
          uzyte |= 1 << g[cx][cy];
          suma += g[cx][cy];
        }
        // A clue with a nonzero sum needs at least one cell after it, so a clue before a blocked
        // cell or at the edge fails here.
        if (cel != 0 && (n == 0 || suma != cel)) return false;
      }
    }
  return true;
}

// Reference count: tries every digit in every empty cell, cutting a branch as soon as a
// strip repeats a digit or a clue run's digits cannot make its sum.
int PoliczWprost(const TPlansza& p, int limit) {
  // Empty play cells are collected column by column (x outer), the order the search fills them; g
  // starts as robocze, so givens and clue codes stay in place.
  std::vector<TPunkt> puste;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(p, x, y) && p.robocze[x][y] == 0) puste.push_back({x, y});
  Siatka<std::int32_t> g = p.robocze;
  const auto mozliwe = [&](int x, int y) {
    for (int kierunek = 0; kierunek < 2; ++kierunek) {
      const int dx = kierunek == 0, dy = kierunek == 1;
      int cx = x, cy = y;
      while (cx - dx >= 0 && cy - dy >= 0 && CzyPoleGry(p, cx - dx, cy - dy)) cx -= dx, cy -= dy;
      int cel = 0;
      if (cx - dx >= 0 && cy - dy >= 0 && CzyPoleSumy(p, cx - dx, cy - dy)) {
        const int kod = p.robocze[cx - dx][cy - dy];
        cel = kierunek == 0 ? SumaPoziom(kod) : SumaPion(kod);
      }
      int suma = 0, uzyte = 0, wolne = 0, n = 0;
      for (; cx < ROZMIAR && cy < ROZMIAR && CzyPoleGry(p, cx, cy); cx += dx, cy += dy, ++n) {
        if (g[cx][cy] == 0) {
          ++wolne;
          continue;
        }
        if (uzyte & (1 << g[cx][cy])) return false;
        uzyte |= 1 << g[cx][cy];
        suma += g[cx][cy];
      }
      // Ten or more cells cannot hold distinct digits 1..9, with or without a clue.
      if (n > 9) return false;
      if (cel == 0) continue;
      // The free cells add at least the smallest unused digits and at most the largest.
      int najmniej = 0, najwiecej = 0;
      // Worked example: target 4, a filled 3 and one free cell give at least 3 + 1 = 4 and at most
      // 3 + 9 = 12, so the branch stays open; a filled 3 with target 3 and one free cell gives at
      // least 4 and is cut.
      for (int d = 1, r = wolne; d <= 9 && r > 0; ++d)
        if (!(uzyte & (1 << d))) najmniej += d, --r;
      for (int d = 9, r = wolne; d >= 1 && r > 0; --d)
        if (!(uzyte & (1 << d))) najwiecej += d, --r;
      if (suma + najmniej > cel || suma + najwiecej < cel) return false;
    }
    return true;
  };
  int liczba = 0;
  const auto szukaj = [&](auto&& self, std::size_t i) -> void {
    if (liczba >= limit) return;
    // Only strips through the changed cell are checked while filling, so the full Poprawne check
    // at the leaf catches the rest, such as a clue with no cells. With no empty cells it runs
    // once: "filled and right" and "no play cells" each count 1.
    if (i == puste.size()) {
      liczba += Poprawne(p, g);
      return;
    }
    const TPunkt q = puste[i];
    for (int d = 1; d <= 9; ++d) {
      g[q.x][q.y] = d;
      if (mozliwe(q.x, q.y)) self(self, i + 1);
    }
    // Clears the cell after its last digit so that later mozliwe calls on this strip see it as
    // free again.
    g[q.x][q.y] = 0;
  };
  szukaj(szukaj, 0);
  return liczba;
}

// Replays the trail onto the position: it must fill exactly the empty cells, each once,
// markers directly before tries, each try's digit among its recorded candidates.
void SprawdzSlad(const TPlansza& p, const TWynikDokladny& w) {
  Siatka<std::int32_t> g = p.robocze;
  // Counts empty play cells; the trail must write exactly this many digits, each into a cell still
  // 0.
  int puste = 0;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) puste += CzyPoleGry(p, x, y) && g[x][y] == 0;
  int wpisy = 0;
  for (std::size_t i = 0; i < w.slad.size(); ++i) {
    const TWpisStosu& e = w.slad[i];
    // A marker must be followed directly by a try, and a try must come directly after a marker.
    if (e.rodzaj == TWpisStosu::znacznik) {
      ASSERT_LT(i + 1, w.slad.size());
      EXPECT_EQ(w.slad[i + 1].rodzaj, TWpisStosu::proba) << i;
      continue;
    }
    if (e.rodzaj == TWpisStosu::proba) {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(w.slad[i - 1].rodzaj, TWpisStosu::znacznik) << i;
      // A try's digit must be among its recorded candidates, and there must be at least two of
      // them.
      EXPECT_TRUE(e.kandydaci & Bit(e.cyfra)) << e.Tekst();
      EXPECT_GE(LiczbaCyfr(e.kandydaci), 2) << e.Tekst();
    }
    ASSERT_TRUE(CzyPoleGry(p, e.x, e.y)) << e.Tekst();
    EXPECT_EQ(g[e.x][e.y], 0) << "filled twice: " << e.Tekst();
    g[e.x][e.y] = e.cyfra;
    ++wpisy;
  }
  // Since g began as robocze, it matching the solution shows the trail rebuilds the solution
  // exactly, clue codes included.
  EXPECT_EQ(wpisy, puste);
  EXPECT_EQ(g, w.rozwiazanie);
}

struct TPrzypadek {
  const char* nazwa;
  std::vector<std::string> wiersze;
  // The largest count below is 72, two distinct digits in a strip without a clue (9 × 8), so the
  // limit of 100 never cuts a count.
  int rozwiazan;  // counted up to 100
};

std::vector<TPrzypadek> Przypadki() {
  return {
      {"unique 2x2", {"# 4\\ 3\\", "\\3 . .", "\\4 . ."}, 1},
      {"swappable 2x2", {"# 3\\ 3\\", "\\3 . .", "\\3 . ."}, 2},
      {"sums that do not fit together", {"# 3\\ 3\\", "\\3 . .", "\\4 . ."}, 0},
      {"one-cell run decides", {"# 1\\ #", "\\3 . ."}, 1},
      {"one-cell run against its cross run", {"# 3\\ #", "\\3 . ."}, 0},
      {"one-cell run with a sum over 9", {"# 12\\ #", "\\13 . ."}, 0},
      {"strip without a clue", {"# # #", "# . ."}, 72},
      {"strip without a clue beside a run", {"# 5\\ #", "\\9 . ."}, 1},
      {"across clue before a blocked cell", {"# 3\\ 3\\", "\\3 . .", "\\3 . .", "\\5 # #"}, 0},
      {"down clue over nothing", {"# 3\\ 3\\ 4\\", "\\3 . . #", "\\3 . . #"}, 0},
      {"sum no two digits make", {"# 1\\ 1\\", "\\2 . ."}, 0},
      {"sum 46 over 9 cells", {"# # # # # # # # # #", "\\46 . . . . . . . . ."}, 0},
      {"ten cells under a sum", {"# # # # # # # # # # #", "\\45 . . . . . . . . . ."}, 0},
      {"ten cells without a sum", {"# # # # # # # # # # #", "# . . . . . . . . . ."}, 0},
      {"given that fits", {"# 3\\ 3\\", "\\3 2 .", "\\3 . ."}, 1},
      {"given against the sums", {"# 4\\ 3\\", "\\3 2 .", "\\4 . ."}, 0},
      {"givens repeating a digit", {"# 3\\ 3\\", "\\3 1 1", "\\3 . ."}, 0},
      {"givens breaking a full run", {"# 4\\ 3\\", "\\3 1 2", "\\4 3 2"}, 0},
      {"filled and right", {"# 4\\ 3\\", "\\3 1 2", "\\4 3 1"}, 1},
      {"no play cells", {"# #", "# #"}, 1},
  };
}

TEST(Dokladny, CountsSmallBoardsLikeTheReference) {
  // One object serves every case, so a count carried over from an earlier board would show up as a
  // mismatch.
  TRozwiazywaczDokladny wielokrotny;
  for (const TPrzypadek& c : Przypadki()) {
    SCOPED_TRACE(c.nazwa);
    const TPlansza p = Pozycja(c.wiersze);
    const TWynikDokladny w = PoliczRozwiazania(p, 100);
    EXPECT_EQ(w.liczba_rozwiazan, c.rozwiazan);
    EXPECT_EQ(PoliczWprost(p, 100), c.rozwiazan);
    EXPECT_EQ(wielokrotny.Policz(p, 100).liczba_rozwiazan, c.rozwiazan) << "solver object reused";
    if (w.liczba_rozwiazan == 0) continue;
    EXPECT_TRUE(Poprawne(p, w.rozwiazanie));
    SprawdzSlad(p, w);
  }
}

TEST(Dokladny, ClueAtTheRightEdgeHasAnEmptyRun) {
  std::string wiersz = "# # # # # # # # # # # # # # # # # # # #";
  // Twenty blocked cells put the across clue 7 in the next column; no play cell follows it, so no
  // run makes 7 and there are no solutions. With a blocked cell there instead, the swappable
  // square keeps its two fillings.
  TPlansza p = Pozycja({"# 3\\ 3\\", "\\3 . .", "\\3 . .", wiersz + " \\7"});
  EXPECT_EQ(PoliczRozwiazania(p, 2).liczba_rozwiazan, 0);
  p = Pozycja({"# 3\\ 3\\", "\\3 . .", "\\3 . .", wiersz + " #"});
  EXPECT_EQ(PoliczRozwiazania(p, 2).liczba_rozwiazan, 2);
}

TEST(Dokladny, DigitOutOfRangeInAPlayCellHasNoSolution) {
  for (int w : {-1, 10, 12}) {
    TPlansza p = Pozycja({"# 4\\ 3\\", "\\3 . .", "\\4 . ."});
    // The value goes straight into a play cell of robocze as if it were given; none of -1, 10 or
    // 12 is a digit 1..9.
    p.robocze[1][1] = w;
    EXPECT_EQ(PoliczRozwiazania(p, 2).liczba_rozwiazan, 0) << w;
  }
}

TEST(Dokladny, FirstSolutionKeepsGivensAndClueCodes) {
  // Across 17 at (0,1) with the given 8 at (2,1) forces 9 at (1,1); the clue codes at (1,0), (0,2)
  // and (3,1) and the 0 of the blocked corner must appear unchanged in the solution.
  const TPlansza p = Pozycja({"# 16\\ 23\\ #", "\\17 . 8 4\\", "\\17 . . .", "# \\9 . ."});
  const TWynikDokladny w = PoliczRozwiazania(p, 2);
  ASSERT_EQ(w.liczba_rozwiazan, 1);
  EXPECT_EQ(w.rozwiazanie[2][1], 8);
  EXPECT_EQ(w.rozwiazanie[1][1], 9);
  EXPECT_EQ(w.rozwiazanie[1][0], KodSumy(0, 16));
  EXPECT_EQ(w.rozwiazanie[0][2], KodSumy(17, 0));
  EXPECT_EQ(w.rozwiazanie[3][1], KodSumy(0, 4));
  EXPECT_EQ(w.rozwiazanie[0][0], 0);
  EXPECT_TRUE(Poprawne(p, w.rozwiazanie));
  SprawdzSlad(p, w);
  for (const TWpisStosu& e : w.slad) EXPECT_FALSE(e.x == 2 && e.y == 1) << "the given is in the trail";
  EXPECT_EQ(PoliczWprost(p, 2), 1);
}

// The square that propagation alone solves: its trail is four forced values, no tries.
TEST(Dokladny, TrailWithoutTriesWhenPropagationSolves) {
  // Across sums 3 and 4, down sums 4 and 3 allow only 1 2 over 3 1; each of the four empty cells
  // is a forced wniosek, so there are no markers or tries.
  const TPlansza p = Pozycja({"# 4\\ 3\\", "\\3 . .", "\\4 . ."});
  const TWynikDokladny w = PoliczRozwiazania(p, 2);
  ASSERT_EQ(w.liczba_rozwiazan, 1);
  ASSERT_EQ(w.slad.size(), 4u);
  for (const TWpisStosu& e : w.slad) EXPECT_EQ(e.rodzaj, TWpisStosu::wniosek) << e.Tekst();
  SprawdzSlad(p, w);
  EXPECT_EQ(w.rozwiazanie[1][1], 1);
  EXPECT_EQ(w.rozwiazanie[2][1], 2);
  EXPECT_EQ(w.rozwiazanie[1][2], 3);
  EXPECT_EQ(w.rozwiazanie[2][2], 1);
}

TEST(Dokladny, LimitCapsTheCount) {
  const TPlansza dwa = Pozycja({"# 3\\ 3\\", "\\3 . .", "\\3 . ."});
  const TPlansza wolny = Pozycja({"# # #", "# . ."});
  // dwa has two fillings and wolny 72; a limit of 0 still yields one solution, and any limit above
  // the true count gives the true count.
  struct { const TPlansza* p; int limit, oczekiwane; } przypadki[] = {
      {&dwa, 1, 1}, {&dwa, 2, 2}, {&dwa, 3, 2}, {&dwa, 0, 1}, {&wolny, 5, 5}, {&wolny, 72, 72}, {&wolny, 73, 72},
  };
  for (const auto& c : przypadki) {
    const TWynikDokladny w = PoliczRozwiazania(*c.p, c.limit);
    EXPECT_EQ(w.liczba_rozwiazan, c.oczekiwane) << c.limit;
    EXPECT_TRUE(Poprawne(*c.p, w.rozwiazanie));
  }
  // Both fillings of the swappable square are found, the first with the lower digit tried first.
  const TWynikDokladny w = PoliczRozwiazania(dwa, 1);
  EXPECT_EQ(w.rozwiazanie[1][1], 1);
  ASSERT_GE(w.slad.size(), 2u);
  // The first cell gets a marker and then a try at (1,1) with candidates 1 and 2, with 1 taken
  // first.
  EXPECT_EQ(w.slad[0], TWpisStosu::Znacznik());
  EXPECT_EQ(w.slad[1].rodzaj, TWpisStosu::proba);
  EXPECT_EQ(w.slad[1].kandydaci, Bit(1) | Bit(2));
  SprawdzSlad(dwa, w);
}

TEST(Dokladny, BoundOnTriesStopsTheSearch) {
  const TPlansza dwa = Pozycja({"# 3\\ 3\\", "\\3 . .", "\\3 . ."});
  TRozwiazywaczDokladny r;
  // A bound of 0 tries stops a board that needs one try: przerwano is set and nothing is counted.
  r.UstawLimitGalezi(0);
  TWynikDokladny w = r.Policz(dwa, 2);
  EXPECT_TRUE(w.przerwano);
  EXPECT_EQ(w.liczba_rozwiazan, 0);
  // One try finds the first filling; the second follows from ruling that try out.
  r.UstawLimitGalezi(1);
  w = r.Policz(dwa, 2);
  EXPECT_FALSE(w.przerwano);
  EXPECT_EQ(w.liczba_rozwiazan, 2);
  // Galezie reports the tries of the last Policz call, here the single one.
  EXPECT_EQ(r.Galezie(), 1);
  // Propagation alone needs no tries, so a zero bound does not matter.
  r.UstawLimitGalezi(0);
  w = r.Policz(Pozycja({"# 4\\ 3\\", "\\3 . .", "\\4 . ."}), 2);
  EXPECT_FALSE(w.przerwano);
  EXPECT_EQ(w.liczba_rozwiazan, 1);
}

// Random boards made from a filling, with some sums dropped (strips without a clue),
// some digits given and some sums changed: the count must match the reference.
TEST(Dokladny, RandomSmallBoardsMatchTheReference) {
  // A fixed seed keeps the boards the same on every run. Sizes are 3 + ziarno % 2 by 3 + ziarno /
  // 2 % 3, that is 3..4 by 3..5.
  std::mt19937 rng(2024);
  int z_jednym = 0, z_wieloma = 0, bez = 0;
  for (unsigned ziarno = 1; ziarno <= 300; ++ziarno) {
    Siatka<std::int32_t> wypelnienie;
    TPlansza p = test::LosowaPlansza(ziarno, 3 + ziarno % 2, 3 + ziarno / 2 % 3, &wypelnienie);
    KopiujDoRoboczych(p);
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) {
        // los is 0..11: play cells with los 0 or 1 get their digit from the filling as a given. On
        // clue cells, 0 drops the across sum, 1 raises the down sum by one and 2 lowers an across
        // sum above 1.
        const int los = static_cast<int>(rng() % 12);
        if (CzyPoleGry(p, x, y) && los < 2) p.robocze[x][y] = wypelnienie[x][y];
        if (!CzyPoleSumy(p, x, y)) continue;
        int poziom = SumaPoziom(p.robocze[x][y]), pion = SumaPion(p.robocze[x][y]);
        if (los == 0) poziom = 0;
        if (los == 1) pion += 1;
        if (los == 2 && poziom > 1) poziom -= 1;
        p.robocze[x][y] = KodSumy(poziom, pion);
      }
    SCOPED_TRACE(ziarno);
    const int wprost = PoliczWprost(p, 20);
    const TWynikDokladny w = PoliczRozwiazania(p, 20);
    ASSERT_EQ(w.liczba_rozwiazan, wprost);
    if (wprost == 0) {
      ++bez;
      continue;
    }
    wprost == 1 ? ++z_jednym : ++z_wieloma;
    EXPECT_TRUE(Poprawne(p, w.rozwiazanie));
    SprawdzSlad(p, w);
  }
  // The mix exercises every outcome.
  EXPECT_GT(bez, 10);
  EXPECT_GT(z_jednym, 10);
  EXPECT_GT(z_wieloma, 10);
}

// Larger random boards: each is made from a filling, so it has a solution; a clue
// code no run can make (or a digit no cell can hold) leaves none.
TEST(Dokladny, LargerRandomBoards) {
  // Dense random boards can take millions of tries; fail rather than hang on one.
  TRozwiazywaczDokladny r;
  // A million tries per board; ASSERT_FALSE on przerwano turns a runaway board into a failure, not
  // a hang.
  r.UstawLimitGalezi(1'000'000);
  for (unsigned ziarno = 1; ziarno <= 16; ++ziarno) {
    SCOPED_TRACE(ziarno);
    Siatka<std::int32_t> wypelnienie;
    TPlansza p = test::LosowaPlansza(ziarno, 10, 10, &wypelnienie);
    KopiujDoRoboczych(p);
    const TWynikDokladny w = r.Policz(p, 2);
    ASSERT_FALSE(w.przerwano);
    ASSERT_GE(w.liczba_rozwiazan, 1);
    EXPECT_TRUE(Poprawne(p, w.rozwiazanie));
    SprawdzSlad(p, w);
    EXPECT_TRUE(Poprawne(p, wypelnienie));

    // After the scan, suma holds the last clue cell with a nonzero across sum and pole the last
    // play cell.
    TPunkt suma, pole;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) {
        if (CzyPoleSumy(p, x, y) && SumaPoziom(p.robocze[x][y]) != 0) suma = {x, y};
        if (CzyPoleGry(p, x, y)) pole = {x, y};
      }
    // 46 is above 45, the most that nine distinct digits add up to.
    for (int kod : {KodSumy(46, 0), KodSumy(99, 99), -7}) {
      TPlansza zla = p;
      zla.robocze[suma.x][suma.y] = kod;
      EXPECT_EQ(PoliczRozwiazania(zla, 2).liczba_rozwiazan, 0) << kod;
    }
    TPlansza zla = p;
    zla.robocze[pole.x][pole.y] = 10;
    EXPECT_EQ(PoliczRozwiazania(zla, 2).liczba_rozwiazan, 0);
  }
}

const std::vector<test::TPlanszaZewnetrzna>& Janko() {
  // The static local reads the external boards once for both tests; an empty list means the file
  // is absent and the tests are skipped.
  static const std::vector<test::TPlanszaZewnetrzna> plansze = test::WczytajJanko();
  return plansze;
}

TEST(Dokladny, JankoBoardsHaveTheirPublishedSolution) {
  const std::vector<test::TPlanszaZewnetrzna>& plansze = Janko();
  if (plansze.empty()) GTEST_SKIP() << "external janko boards absent";
  TRozwiazywaczDokladny r;
  // Each board is taken by copy, so KopiujDoRoboczych changes the copy and not the shared list.
  for (test::TPlanszaZewnetrzna b : plansze) {
    SCOPED_TRACE(b.nr);
    KopiujDoRoboczych(b.plansza);
    const TWynikDokladny w = r.Policz(b.plansza, 2);
    // A limit of 2 with a count of 1 shows there is no second solution.
    ASSERT_EQ(w.liczba_rozwiazan, 1);
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (CzyPoleGry(b.plansza, x, y)) {
          ASSERT_EQ(w.rozwiazanie[x][y], b.rozwiazanie[x][y]) << x << "," << y;
        }
    SprawdzSlad(b.plansza, w);
  }
}

// Every other digit of a published solution given: the rest follows, the trail covers only the rest.
TEST(Dokladny, JankoBoardWithHalfTheDigitsGiven) {
  if (Janko().empty()) GTEST_SKIP() << "external janko boards absent";
  test::TPlanszaZewnetrzna b = Janko().back();
  KopiujDoRoboczych(b.plansza);
  int i = 0;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(b.plansza, x, y) && i++ % 2 == 0) b.plansza.robocze[x][y] = b.rozwiazanie[x][y];
  const TWynikDokladny w = PoliczRozwiazania(b.plansza, 2);
  ASSERT_EQ(w.liczba_rozwiazan, 1);
  SprawdzSlad(b.plansza, w);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(b.plansza, x, y)) {
        EXPECT_EQ(w.rozwiazanie[x][y], b.rozwiazanie[x][y]) << x << "," << y;
      }
}

}  // namespace
}  // namespace sumora
