/*
 * Checks the board model: clearing, the cell kind read from kwadrat and stale, clue codes, the
 * name tables, the screen layout chosen from the board's larger side, hit-testing of screen
 * points, and cursor moves over play cells. Boards come either from Narysuj text or from
 * Prostokat, which fills a rectangle and then calls UstawGeometrie so that the uklad fields and
 * pola hold pixel positions.
 */
#include "plansza.h"

#include <gtest/gtest.h>

#include "plansze_testowe.h"

namespace sumora {
namespace {

using test::Narysuj;

TEST(Plansza, WyczyscPlanszeEmptiesEveryField) {
  TPlansza p = Narysuj({"# \\3 .", "- 4\\ 5"});
  // Setting notes, a conflict mark and a candidate by hand makes the loop below also check that
  // clearing resets them, not only the digit grids.
  p.notatki[2][0] = "12";
  p.konflikty[2][1] = 1;
  p.kandydaci[2][0] = Bit(3);
  WyczyscPlansze(p);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      EXPECT_EQ(p.wartosci[x][y] | p.stale[x][y] | p.kwadrat[x][y] | p.konflikty[x][y] | p.robocze[x][y], 0);
      EXPECT_TRUE(p.notatki[x][y].empty());
      EXPECT_EQ(p.kandydaci[x][y], 0);
    }
}

TEST(Plansza, CellKindsAndClueCodes) {
  // Tokens read '#' blocked, 'a\\b' a clue with down sum a and across sum b, '.' a play cell and
  // '-' outside the board, so "17\\23" stores code 2317.
  TPlansza p = Narysuj({"# 17\\23 . -"});
  EXPECT_EQ(RodzajPola(p, 0, 0), TRodzajPola::zablokowane);
  EXPECT_EQ(RodzajPola(p, 1, 0), TRodzajPola::suma);
  EXPECT_EQ(RodzajPola(p, 2, 0), TRodzajPola::gra);
  EXPECT_EQ(RodzajPola(p, 3, 0), TRodzajPola::poza);
  p.stale[0][0] = 1;  // the creator marks blocked cells so; still blocked
  EXPECT_EQ(RodzajPola(p, 0, 0), TRodzajPola::zablokowane);
  EXPECT_EQ(p.wartosci[1][0], 2317);
  // A code is the across sum times 100 plus the down sum: 1203 is across 12 and down 3, while a
  // code below 100 such as 17 has no across sum.
  struct { int kod, poziom, pion; } kody[] = {{1203, 12, 3}, {17, 0, 17}, {2300, 23, 0}, {4500, 45, 0}, {45, 0, 45}};
  for (auto k : kody) {
    EXPECT_EQ(SumaPoziom(k.kod), k.poziom) << k.kod;
    EXPECT_EQ(SumaPion(k.kod), k.pion) << k.kod;
    EXPECT_EQ(KodSumy(k.poziom, k.pion), k.kod);
  }
}

TEST(Plansza, FamilyAndLevelNames) {
  EXPECT_STREQ(NazwaRodzaju(1), "STANDARD");
  EXPECT_STREQ(NazwaRodzaju(4), "ROUND EX");
  EXPECT_STREQ(NazwaRodzaju(10), "SOHEI");
  // A family number past the table yields an empty string rather than failing.
  EXPECT_STREQ(NazwaRodzaju(11), "");
  EXPECT_STREQ(NazwaPoziomu(0), "ŁATWY");
  EXPECT_STREQ(NazwaPoziomu(1), "ŚREDNI");
  EXPECT_STREQ(NazwaPoziomu(2), "TRUDNY");
}

// Builds a szer by wys block of play cells whose bottom-right cell is blocked with kwadrat -1,
// then lays it out with UstawGeometrie, which takes the size from kwadrat.
TPlansza Prostokat(int szer, int wys) {
  TPlansza p;
  WyczyscPlansze(p);
  for (int x = 0; x < szer; ++x)
    for (int y = 0; y < wys; ++y) p.kwadrat[x][y] = (x == szer - 1 && y == wys - 1) ? -1 : 1;
  UstawGeometrie(p);
  return p;
}

TEST(Plansza, GeometryBySizeClass) {
  // Expected values follow one rule: a cell side chosen from the larger dimension (12 gives 60, 13
  // and 16 give 45, 17 and 21 give 34), then lewo = (812 - szer*bok)/2 and gora = (746 -
  // wys*bok)/2 + 22 in integer division; for 13x9 that is 227/2 = 113 and 341/2 + 22 = 192.
  struct Przypadek { int szer, wys, bok, lewo, gora, pdx, pdy, wdx, wdy; } przypadki[] = {
      {12, 12, 60, (812 - 720) / 2, (746 - 720) / 2 + 22, 26, 5, 3, 30},
      {13, 9, 45, 113, 192, 20, 5, 2, 26},  // the larger side decides
      {9, 16, 45, (812 - 405) / 2, (746 - 720) / 2 + 22, 20, 5, 2, 26},
      {21, 21, 34, (812 - 714) / 2, (746 - 714) / 2 + 22, 15, 2, 1, 19},
      {17, 3, 34, (812 - 578) / 2, (746 - 102) / 2 + 22, 15, 2, 1, 19},
  };
  for (const auto& c : przypadki) {
    const TPlansza p = Prostokat(c.szer, c.wys);  // the blocked corner counts
    const TUkladPlanszy& u = p.uklad;
    EXPECT_EQ(u.szer_planszy, c.szer);
    EXPECT_EQ(u.wys_planszy, c.wys);
    EXPECT_EQ(u.rozm_planszy, std::max(c.szer, c.wys));
    EXPECT_EQ(u.ramka_lewo, c.lewo) << c.szer << "x" << c.wys;
    EXPECT_EQ(u.ramka_gora, c.gora) << c.szer << "x" << c.wys;
    // The frame reaches 20 past the last cell on the right and at the bottom.
    EXPECT_EQ(u.ramka_prawo, c.lewo + c.szer * c.bok + 20);
    EXPECT_EQ(u.ramka_dol, c.gora + c.wys * c.bok + 20);
    EXPECT_EQ((std::array{u.suma_poziom_dx, u.suma_poziom_dy, u.suma_pion_dx, u.suma_pion_dy}),
              (std::array{c.pdx, c.pdy, c.wdx, c.wdy}));
    EXPECT_EQ(p.pola[2][1].x, c.lewo + 2 * c.bok);
    EXPECT_EQ(p.pola[2][1].y, c.gora + 1 * c.bok);
    EXPECT_EQ(p.pola[2][1].bok, c.bok);
  }
}

TEST(Plansza, HitTestOnEdgesPrefersSmallerColumnThenRow) {
  const TPlansza p = Prostokat(5, 5);
  const TPozycjaPola a = p.pola[2][1];
  // A cell covers its far edge too: x = a.x + a.bok still hits column 2, and one pixel more hits
  // column 3, so ties go to the lower index.
  EXPECT_EQ(PolePodKursorem(p, a.x + a.bok, a.y + 5), (TPunkt{2, 1}));   // edge of columns 2 and 3
  EXPECT_EQ(PolePodKursorem(p, a.x + 5, a.y + a.bok), (TPunkt{2, 1}));   // edge of rows 1 and 2
  EXPECT_EQ(PolePodKursorem(p, a.x + a.bok + 1, a.y + 5), (TPunkt{3, 1}));
  // (a.x, a.y) touches cells (1,0), (2,0), (1,1) and (2,1); the lower column wins first, then the
  // lower row.
  EXPECT_EQ(PolePodKursorem(p, a.x, a.y), (TPunkt{1, 0}));               // corner of four cells
  EXPECT_EQ(PolePodKursorem(p, 0, 0), (TPunkt{-1, -1}));
  // A blocked cell is never hit: the point falls through to nothing.
  const TPozycjaPola r = p.pola[4][4];
  EXPECT_EQ(PolePodKursorem(p, r.x + 10, r.y + 10), (TPunkt{-1, -1}));
}

TEST(Plansza, CursorMovesSkipNonPlayCellsAndWrap) {
  // Play cells: (1,1) (2,1) (1,2) (3,2)
  const TPlansza p = Narysuj({
      "#   4\\  3\\  #",
      "\\3 .    .    #",
      "\\4 .    #    .",
  });
  // Next and previous walk play cells row by row (y, then x); below and above walk column by
  // column (x, then y); both wrap at the ends, and a non-play start such as (0,0) still moves to
  // the following play cell.
  struct Ruch { TPunkt (*f)(const TPlansza&, int, int); TPunkt z, do_; } ruchy[] = {
      {NastepnePoleGry, {1, 1}, {2, 1}},
      {NastepnePoleGry, {2, 1}, {1, 2}},    // end of row: next row
      {NastepnePoleGry, {3, 2}, {1, 1}},    // last: wrap to the first
      {NastepnePoleGry, {0, 0}, {1, 1}},
      {PoprzedniePoleGry, {1, 2}, {2, 1}},
      {PoprzedniePoleGry, {1, 1}, {3, 2}},  // first: wrap to the last
      {PoleGryPonizej, {1, 1}, {1, 2}},
      {PoleGryPonizej, {1, 2}, {2, 1}},     // bottom of a column: top of the next
      {PoleGryPonizej, {3, 2}, {1, 1}},
      {PoleGryPowyzej, {2, 1}, {1, 2}},
      {PoleGryPowyzej, {1, 1}, {3, 2}},
  };
  for (const auto& r : ruchy) EXPECT_EQ(r.f(p, r.z.x, r.z.y), r.do_) << r.z.x << "," << r.z.y;
  EXPECT_EQ(PierwszePoleGry(p), (TPunkt{1, 1}));
}

// With one play cell every move returns it; with none, each move returns the given coordinates
// unchanged.
TEST(Plansza, CursorMovesOnSingleOrNoPlayCell) {
  const TPlansza jedno = Narysuj({"#  \\5", "\\5 ."});
  for (auto f : {NastepnePoleGry, PoprzedniePoleGry, PoleGryPonizej, PoleGryPowyzej})
    EXPECT_EQ(f(jedno, 1, 1), (TPunkt{1, 1}));
  const TPlansza zadne = Narysuj({"# #"});
  for (auto f : {NastepnePoleGry, PoprzedniePoleGry, PoleGryPonizej, PoleGryPowyzej})
    EXPECT_EQ(f(zadne, 1, 0), (TPunkt{1, 0}));
}

}  // namespace
}  // namespace sumora
