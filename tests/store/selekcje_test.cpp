/*
 * Checks the exact XPath texts built for the level filter, for the draw and for a player's saved
 * games.
 */
#include "selekcje.h"

#include <gtest/gtest.h>

namespace sumora {
namespace {

TEST(Selekcje, LevelFilter) {
  EXPECT_EQ(TekstPoziomu(false, false, true), "//SUDOKU[(DANE/TRUDNOSC=2)]");
  EXPECT_EQ(TekstPoziomu(true, false, false), "//SUDOKU[(DANE/TRUDNOSC=0)]");
  EXPECT_EQ(TekstPoziomu(true, false, true), "//SUDOKU[(DANE/TRUDNOSC=0)or(DANE/TRUDNOSC=2)]");
  // With no level selected the text is empty.
  EXPECT_EQ(TekstPoziomu(false, false, false), "");
}

TEST(Selekcje, DrawTextsOfTheExamples) {
  const TWarunkiLosowania proby{.los_proby = true};
  // The draw text is a union of two parts. The first is the `SUDOKU` parents of this player's
  // `GRACZ` record whose counters meet the switches. The second is the boards with no record of
  // this player.
  EXPECT_EQ(TekstLosowania(3, proby, false, true, false),
            "//GRACZ[((../DANE/TRUDNOSC=1))and((NR_GRACZA=3)and(IL_PROB=0))]/parent::SUDOKU | "
            "//SUDOKU[((DANE/TRUDNOSC=1))and(not(GRACZ)or not(GRACZ/NR_GRACZA=3))]");
  // A current board number adds `not(NR_PLANSZY=17)` to both parts, leaving that board out.
  EXPECT_EQ(TekstLosowania(3, proby, false, true, false, 17),
            "//GRACZ[not(../DANE/NR_PLANSZY=17)and((../DANE/TRUDNOSC=1))and((NR_GRACZA=3)and(IL_PROB=0))]"
            "/parent::SUDOKU | "
            "//SUDOKU[not(DANE/NR_PLANSZY=17)and((DANE/TRUDNOSC=1))and(not(GRACZ)or not(GRACZ/NR_GRACZA=3))]");
}

TEST(Selekcje, DrawTextsOfEverySwitch) {
  const TWarunkiLosowania wszystkie{true, true, true, true};
  EXPECT_EQ(TekstLosowania(12, wszystkie, true, false, false),
            "//GRACZ[((../DANE/TRUDNOSC=0))and((NR_GRACZA=12)and(IL_PROB=0)and(IL_SUKCESOW=0)and"
            "(IL_PODDAN=0)and(IL_ZAPISOW=0))]/parent::SUDOKU | "
            "//SUDOKU[((DANE/TRUDNOSC=0))and(not(GRACZ)or not(GRACZ/NR_GRACZA=12))]");
  // With no switch set, a record matches on the player number alone.
  EXPECT_EQ(TekstLosowania(5, {}, false, false, true),
            "//GRACZ[((../DANE/TRUDNOSC=2))and((NR_GRACZA=5))]/parent::SUDOKU | "
            "//SUDOKU[((DANE/TRUDNOSC=2))and(not(GRACZ)or not(GRACZ/NR_GRACZA=5))]");
  // With no level selected there is nothing to draw from, so the text is empty.
  EXPECT_EQ(TekstLosowania(5, {}, false, false, false), "");
}

TEST(Selekcje, SavedGamesOfAPlayer) {
  EXPECT_EQ(TekstZapisanychGier(3), "//GRACZ[(NR_GRACZA=3)and not(IL_ZAPISOW=0)]/parent::SUDOKU");
}

}  // namespace
}  // namespace sumora
