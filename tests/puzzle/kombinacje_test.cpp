#include "kombinacje.h"

#include <gtest/gtest.h>

namespace sumora {
namespace {

TEST(Kombinacje, TableHas502SetsIn120Groups) {
  int zbiory = 0, grupy = 0, najwiecej = 0;
  for (int s = 0; s <= 50; ++s)
    for (int n = 0; n <= 10; ++n) {
      const int k = LiczbaKombinacji(s, n);
      zbiory += k;
      grupy += k > 0;
      najwiecej = std::max(najwiecej, k);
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

}  // namespace
}  // namespace sumora
