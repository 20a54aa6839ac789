/*
 * Tests the text row format and the loaders built on it. A row is 21 fields joined by '.', numbers
 * are plain decimal with an optional minus, and an empty field reads as 0. The loaders turn board,
 * kwadrat and notes rows into a TPlansza, where the row index is the cell's x and the field index
 * its y. On a bad field they return its element name, row and field, and the board stays exactly
 * as it was.
 */
#include "wiersz.h"

#include <gtest/gtest.h>

#include "plansze_testowe.h"

namespace sumora {
namespace {

// Copies the fixed-size split result into a vector so gtest can compare and print it.
std::vector<std::string> Pola(std::string_view tekst) {
  const TPolaWiersza p = RozbijWiersz(tekst);
  return {p.begin(), p.end()};
}

// Builds an expected split: ROZMIAR empty fields with only the listed indexes filled.
std::vector<std::string> Oczekiwane(std::initializer_list<std::pair<int, const char*>> niepuste) {
  std::vector<std::string> v(ROZMIAR);
  for (auto [i, t] : niepuste) v[i] = t;
  return v;
}

// Pieces fill fields 0, 1, ... in order, but the last piece always lands in field 20: with too few
// separators the gap stays empty ("1.2.3" puts 3 in field 20), and with too many the surplus stays
// joined in field 20 ("3.4").
TEST(Wiersz, SplitsIntoTwentyOneFields) {
  struct { const char* tekst; std::vector<std::string> pola; } przypadki[] = {
      {"....1607................", {}},  // filled below
      {"....................", Oczekiwane({})},
      {"", Oczekiwane({})},
      {"1.2.3", Oczekiwane({{0, "1"}, {1, "2"}, {20, "3"}})},  // too few separators
      {"7", Oczekiwane({{20, "7"}})},
      {"1...................2.3.4", Oczekiwane({{0, "1"}, {19, "2"}, {20, "3.4"}})},  // too many
      {"-1.-1.1", Oczekiwane({{0, "-1"}, {1, "-1"}, {20, "1"}})},
  };
  przypadki[0].pola = Oczekiwane({{4, "1607"}});
  for (const auto& c : przypadki) EXPECT_EQ(Pola(c.tekst), c.pola) << c.tekst;
}

TEST(Wiersz, NumberFields) {
  // Accepted are an empty field (as 0), leading zeros, a leading minus and the full int32 range;
  // anything else, including one past the int32 maximum, a lone '-', '+', spaces, a '$' prefix,
  // decimals and a double minus, gives nullopt.
  struct { const char* pole; std::optional<int> v; } przypadki[] = {
      {"", 0}, {"0", 0}, {"1607", 1607}, {"-1", -1}, {"007", 7}, {"2147483647", 2147483647},
      {"-2147483648", -2147483648}, {"2147483648", std::nullopt}, {"-", std::nullopt},
      {"+5", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt}, {"1a", std::nullopt},
      {"$1F", std::nullopt}, {"1.2", std::nullopt}, {"--1", std::nullopt},
  };
  for (const auto& c : przypadki) EXPECT_EQ(CzytajPoleLiczby(c.pole), c.v) << '"' << c.pole << '"';
}

TEST(Wiersz, WritesAndReadsBack) {
  std::array<std::int32_t, ROZMIAR> kol{};
  // Zero is written as an empty field, so an all-zero row is just the 20 separators.
  EXPECT_EQ(ZapiszWierszLiczb(kol), "....................");
  kol[4] = 1607;
  EXPECT_EQ(ZapiszWierszLiczb(kol), "....1607................");
  kol[0] = -1;
  kol[20] = 9;
  const std::string t = ZapiszWierszLiczb(kol);
  EXPECT_EQ(t, "-1....1607................9");
  const TPolaWiersza pola = RozbijWiersz(t);
  for (int y = 0; y < ROZMIAR; ++y) EXPECT_EQ(CzytajPoleLiczby(pola[y]), kol[y]);
  kol[2] = 10;
  std::string w = "x";
  // DopiszWierszLiczb appends after what the string already holds instead of replacing it.
  DopiszWierszLiczb(w, kol);
  EXPECT_EQ(w, "x-1..10..1607................9");
  std::array<std::string, ROZMIAR> nt{};
  nt[1] = "52";
  nt[20] = "9";
  // Notes use the same layout, with each note's text written as is.
  EXPECT_EQ(ZapiszWierszNotatek(nt), ".52...................9");
}

TEST(Wiersz, ReadsABoardAndItsExampleColumn) {
  TWiersze plansza{}, kwadrat{};
  // A cell with a nonzero board number is loaded with stale 1; (3,5), which has the same kwadrat 1
  // but an empty board field, keeps stale 0.
  plansza[3] = "....1607................";
  kwadrat[3] = "....1.1.1..............";
  kwadrat[4] = "-1";
  TPlansza p;
  WyczyscPlansze(p);
  // A falsy result means the rows loaded without error.
  ASSERT_FALSE(WczytajWierszePlanszy(p, plansza, kwadrat));
  EXPECT_EQ(p.wartosci[3][4], 1607);
  EXPECT_EQ(p.stale[3][4], 1);
  EXPECT_EQ(p.kwadrat[3][4], 1);
  EXPECT_EQ(p.kwadrat[3][6], 1);
  EXPECT_EQ(p.stale[3][5], 0);
  EXPECT_EQ(p.kwadrat[4][0], 0);        // "-1" with no separator lands in field 20
  EXPECT_EQ(p.kwadrat[4][20], -1);
  EXPECT_EQ(RodzajPola(p, 4, 20), TRodzajPola::zablokowane);
  EXPECT_EQ(p.stale[4][20], 0);
  for (int x : {0, 1, 2, 5, 20})
    for (int y = 0; y < ROZMIAR; ++y) EXPECT_EQ(p.kwadrat[x][y], 0);  // missing rows read as zeros
}

TEST(Wiersz, BadFieldNamesRowAndFieldAndLoadsNothing) {
  TPlansza p = test::Narysuj({"# \\3 . ."});
  const TPlansza przed = p;
  TWiersze plansza{}, kwadrat{};
  // Field 2 of row 2 is not a number, while kwadrat row 0 is valid, so the error must come from
  // the board rows.
  plansza[2] = "..x.";
  kwadrat[0] = "1";
  auto b = WczytajWierszePlanszy(p, plansza, kwadrat);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->element, "PLANSZA");
  EXPECT_EQ(b->wiersz, 2);
  EXPECT_EQ(b->pole, 2);
  EXPECT_NE(b->Opis().find("X_2"), std::string::npos);
  EXPECT_EQ(p.wartosci, przed.wartosci);
  EXPECT_EQ(p.kwadrat, przed.kwadrat);

  // With the board rows cleared, the error can now come only from kwadrat row 7.
  plansza = {};
  kwadrat[7] = "1....................1.1";  // field 20 still holds separators
  b = WczytajWierszePlanszy(p, plansza, kwadrat);
  ASSERT_TRUE(b);
  EXPECT_EQ((std::tuple{b->element, b->wiersz, b->pole}), (std::tuple{std::string("KWADRAT"), 7, 20}));

  kwadrat = {};
  // Each of these field-20 values is rejected as a clue code because one half is above 45 or the
  // value is negative: 4600 and 46 put 46 in a half, and 1299 puts 99 in the down half, while 4545
  // loads.
  for (const char* zly : {"4600", "46", "-100", "1299"}) {
    plansza[1] = zly;
    b = WczytajWierszePlanszy(p, plansza, kwadrat);
    ASSERT_TRUE(b) << zly;
    EXPECT_EQ(b->pole, 20);
  }
  // None of the rejected loads touched the board.
  EXPECT_EQ(p.kwadrat, przed.kwadrat);
  plansza[1] = "4545";
  EXPECT_FALSE(WczytajWierszePlanszy(p, plansza, kwadrat));
}

TEST(Wiersz, SavedGameKeepsCluesAndChecksDigitsAndNotes) {
  // WczytajWierszeZapisu lays a player's digits and notes over a board that already holds its
  // clues.
  TPlansza p = test::Narysuj({"#   4\\ 3\\", "\\3 .   .", "\\4 .   ."});
  TWiersze plansza{}, notatki{};
  plansza[1] = "7.1.3";       // clue at (1,0) gets 7: ignored
  plansza[2] = ".2";
  notatki[2] = "..135";
  ASSERT_FALSE(WczytajWierszeZapisu(p, plansza, notatki));
  // The 7 in the clue cell's field is skipped, so the drawn code 4 stays; the notes row "..135"
  // puts 135 in field 20, as with any last piece.
  EXPECT_EQ(p.wartosci[1][0], 4);
  EXPECT_EQ(p.wartosci[1][1], 1);
  EXPECT_EQ(p.wartosci[1][20], 3);  // field 20 of a short row
  EXPECT_EQ(p.wartosci[2][20], 2);
  EXPECT_EQ(p.notatki[2][20], "135");

  const TPlansza przed = p;
  // Each bad case gives the element and the cell's row and field, and the checks in the loop show
  // that digits and notes stay as they were.
  struct { TWiersze pl, nt; const char* element; int x, y; } zle[] = {
      {{}, {}, "NOTATKI", 2, 2},
      {{}, {}, "NOTATKI", 1, 1},
      {{}, {}, "PLANSZA", 2, 1},
      {{}, {}, "PLANSZA", 1, 2},
  };
  zle[0].nt[2] = "..1x.";          // not a digit
  zle[1].nt[1] = ".454.";          // repeated mark
  zle[2].pl[2] = ".10.";           // digit above 9 in a play cell
  zle[3].pl[1] = "..-1.";          // negative digit
  for (const auto& c : zle) {
    auto b = WczytajWierszeZapisu(p, c.pl, c.nt);
    ASSERT_TRUE(b) << c.element;
    EXPECT_EQ((std::tuple{b->element, b->wiersz, b->pole}), (std::tuple{std::string(c.element), c.x, c.y}));
    EXPECT_EQ(p.wartosci, przed.wartosci);
    EXPECT_EQ(p.notatki, przed.notatki);
  }
}

}  // namespace
}  // namespace sumora
