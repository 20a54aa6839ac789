/*
 * Checks the table of digit sets behind every clue: for a sum and a run length, each set of
 * distinct digits 1 to 9 that adds up to it, given as text, as a bit mask and as a count. The
 * first test sweeps the whole table, and the second spot-checks single groups and DozwoloneCyfry,
 * the digits a run can still take beside those already placed. The third builds a small board and
 * follows a cell through OdcinekPola, which finds the cell's run and its clue, then into
 * KombinacjeOdcinka, which sorts that run's sets by the digits placed.
 */
#include "kombinacje.h"

#include <gtest/gtest.h>

namespace sumora {
namespace {

// 502 is every non-empty subset of the nine digits (511) less the 9 single digits, so neither
// one-cell runs nor the empty set are counted.
TEST(Kombinacje, TableHas502SetsIn120Groups) {
  int zbiory = 0, grupy = 0, najwiecej = 0;
  for (int s = 0; s <= 50; ++s)
    for (int n = 0; n <= 10; ++n) {
      const int k = LiczbaKombinacji(s, n);
      zbiory += k;
      grupy += k > 0;
      najwiecej = std::max(najwiecej, k);
      // Sets are indexed from 1. Each one must be n strictly rising digits that sum to s, sort
      // after the set before it, and match the mask at the same position.
      for (int m = 1; m <= k; ++m) {
        const std::string& t = TabelaKombinacji(s, n, m);
        ASSERT_EQ(static_cast<int>(t.size()), n);
        int suma = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
          suma += t[i] - '0';
          if (i > 0) { EXPECT_LT(t[i - 1], t[i]) << t; }
        }
        EXPECT_EQ(suma, s) << t;
        if (m > 1) { EXPECT_LT(TabelaKombinacji(s, n, m - 1), t); }
        EXPECT_EQ(TekstCyfr(MaskiKombinacji(s, n)[m - 1]), t);
      }
      // One past the last index gives an empty string, also for groups with no sets, where that
      // index is 1.
      EXPECT_EQ(TabelaKombinacji(s, n, k + 1), "");
    }
  EXPECT_EQ(zbiory, 502);
  EXPECT_EQ(grupy, 120);
  EXPECT_EQ(najwiecej, 12);
  EXPECT_EQ(LiczbaKombinacji(20, 4), 12);
  EXPECT_EQ(LiczbaKombinacji(25, 5), 12);
}

TEST(Kombinacje, GroupsAndAllowedDigits) {
  EXPECT_EQ(TabelaKombinacji(3, 2, 1), "12");
  EXPECT_EQ(LiczbaKombinacji(3, 2), 1);
  EXPECT_EQ(TabelaKombinacji(24, 3, 1), "789");
  EXPECT_EQ(LiczbaKombinacji(45, 9), 1);
  EXPECT_EQ(LiczbaKombinacji(2, 2), 0);
  EXPECT_EQ(LiczbaKombinacji(10, 1), 0);   // one-cell runs are not in the table
  EXPECT_EQ(LiczbaKombinacji(45, 10), 0);
  EXPECT_EQ(TabelaKombinacji(10, 3, 1), "127");
  EXPECT_EQ(TabelaKombinacji(10, 3, 4), "235");
  // Allowed digits come from the sets that hold every placed digit, minus the placed ones. For 10
  // in three cells with 5 placed, 145 and 235 remain, so 1, 2, 3 and 4 are allowed. With 9 placed
  // no set fits and nothing is allowed.
  struct { int s, n; const char* wpisane; const char* dozwolone; } przypadki[] = {
      {3, 2, "", "12"},    {3, 2, "1", "2"},    {24, 3, "", "789"}, {10, 3, "", "1234567"},
      {10, 3, "5", "1234"}, {10, 3, "9", ""},    {16, 2, "", "79"},  {17, 2, "8", "9"},
      {12, 2, "", "345789"}, {45, 9, "1", "23456789"}, {50, 2, "", ""},
  };
  for (const auto& c : przypadki) {
    MaskaCyfr w = 0;
    for (const char* q = c.wpisane; *q; ++q) w |= Bit(*q - '0');
    EXPECT_EQ(TekstCyfr(DozwoloneCyfry(c.s, c.n, w)), c.dozwolone) << c.s << "/" << c.n << " " << c.wpisane;
  }
}

// 15 across in three cells holding 5 and 9, 4 down in two cells holding 5, 10
// across still empty, and a run at the board's edge that no clue heads:
//        x=0      1      2      3
//   y=0  ##      \4    \10    \7
//   y=1  15\     5      9      .
//   y=2  10\     .      .      .
//   y=3  .       .      ##     ##
TPlansza PlanszaOdcinkow() {
  TPlansza p;
  WyczyscPlansze(p);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) p.kwadrat[x][y] = 1;
  // All 16 cells belong to the board except these three, which are marked -1 and block runs.
  p.kwadrat[0][0] = p.kwadrat[2][3] = p.kwadrat[3][3] = -1;
  // A clue cell is fixed and holds both sums packed by KodSumy; a sum of 0 leaves that direction
  // without a clue.
  auto suma = [&](int x, int y, int poziom, int pion) {
    p.stale[x][y] = 1;
    p.wartosci[x][y] = KodSumy(poziom, pion);
  };
  suma(1, 0, 0, 4);
  suma(2, 0, 0, 10);
  suma(3, 0, 0, 7);
  suma(0, 1, 15, 0);
  suma(0, 2, 10, 0);
  p.wartosci[1][1] = 5;
  p.wartosci[2][1] = 9;
  return p;
}

MaskaCyfr Maska(const char* t) {
  MaskaCyfr m = 0;
  for (; *t; ++t) m |= Bit(*t - '0');
  return m;
}

// Row 1 across already holds 5 and 9 of 15 in three cells, so of its 8 sets only 159 stays. Down
// from (1,0), 4 cannot be made in three cells, so there are no sets and every digit is in none.
// The run along row 3 has no clue, so its clue cell is (-1, -1) and its sum is 0.
TEST(Kombinacje, RunsOfACellAndTheirSetsStruckEmphasisedAndDimmed) {
  const TPlansza p = PlanszaOdcinkow();
  struct {
    int x, y;
    bool poziomo;
    TPunkt suma_pole;
    int suma, dlugosc;
    const char* wpisane;
    const char* zostaja;  // sets not struck, in table order
    int zestawow;
    const char *we_wszystkich, *w_zadnym;
  } const przypadki[] = {
      {2, 1, true, {0, 1}, 15, 3, "59", "159", 8, "159", "234678"},
      {3, 1, true, {0, 1}, 15, 3, "59", "159", 8, "159", "234678"},
      {2, 1, false, {2, 0}, 10, 2, "9", "19", 4, "19", "2345678"},
      {1, 1, false, {1, 0}, 4, 3, "5", "", 0, "", "123456789"},
      {3, 2, true, {0, 2}, 10, 3, "", "127 136 145 235", 4, "", "89"},
      {1, 3, true, {-1, -1}, 0, 2, "", "", 0, "", "123456789"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.poziomo ? " across" : " down"));
    const TOdcinek o = OdcinekPola(p, c.x, c.y, c.poziomo);
    EXPECT_EQ(o.suma_pole, c.suma_pole);
    EXPECT_EQ(o.suma, c.suma);
    EXPECT_EQ(o.wpisane, Maska(c.wpisane));
    const TKombinacjeOdcinka k = KombinacjeOdcinka(o);
    EXPECT_EQ(k.suma, c.suma);
    EXPECT_EQ(k.dlugosc, c.dlugosc);
    std::string zostaja;
    ASSERT_EQ(k.zestawy.size(), k.skreslone.size());
    for (std::size_t i = 0; i < k.zestawy.size(); ++i)
      if (!k.skreslone[i]) zostaja += (zostaja.empty() ? "" : " ") + TekstCyfr(k.zestawy[i]);
    EXPECT_EQ(zostaja, c.zostaja);
    EXPECT_EQ(static_cast<int>(k.zestawy.size()), c.zestawow);
    EXPECT_EQ(k.we_wszystkich, Maska(c.we_wszystkich));
    EXPECT_EQ(k.w_zadnym, Maska(c.w_zadnym));
  }
  // The cells of a run, from the one after its clue to the last, whatever cell asks.
  const TOdcinek pion = OdcinekPola(p, 1, 3, false);
  // Asked from its last cell, the down run still starts at (1,1), the cell after its clue.
  EXPECT_EQ(pion.pola, (std::vector<TPunkt>{{1, 1}, {1, 2}, {1, 3}}));
  EXPECT_EQ(OdcinekPola(p, 1, 1, true).pola, (std::vector<TPunkt>{{1, 1}, {2, 1}, {3, 1}}));
  // A clue cell or a blocked cell has no run.
  EXPECT_TRUE(OdcinekPola(p, 0, 1, true).pola.empty());
  EXPECT_TRUE(OdcinekPola(p, 0, 0, false).pola.empty());
  EXPECT_TRUE(OdcinekPola(p, -1, 2, false).pola.empty());
}

}  // namespace
}  // namespace sumora
