// The recovery copy's file: written whole into "Gra" (made when missing), read back
// as written, refused with the reason when a field or a part is bad.
#include "odzysk.h"
#include "srodowisko.h"

namespace sumora::test {
namespace {

class KopiaGry : public TSrodowisko {
 protected:
  // Sets every scalar field to a value other than its default, plus one board row and one notes
  // row with an empty entry and Polish letters. A round trip that drops or mixes up any of them
  // then fails the equality check.
  static TOdzysk Przyklad() {
    TOdzysk o;
    o.nr_gracza = 3;
    o.rodzaj = 11;
    o.nr_planszy = 7;
    o.trudnosc = 2;
    o.pomoce = 4;
    o.zapisana = true;
    o.czas = 3725;
    o.nierozliczone = 125;
    o.plansza[1] = ZapiszWierszLiczb({312, 4, 0, 9});
    o.notatki[2] = ZapiszWierszNotatek({"", "", "179", "ąę"});
    return o;
  }
};

TEST_F(KopiaGry, ReadsBackWhatWasWrittenIntoANewGraFolder) {
  const fs::path p = PlikOdzysku(uzytkownik, 3);
  EXPECT_EQ(p, uzytkownik / "Gra" / "odzysk3.xml");
  // The Gra folder is absent here, so the write must create it.
  ASSERT_FALSE(fs::exists(p.parent_path()));
  ASSERT_TRUE(ZapiszOdzysk(p, Przyklad()).ok());
  TOdzysk o;
  ASSERT_TRUE(CzytajOdzysk(p, o).ok());
  EXPECT_EQ(o, Przyklad());
  // Rewritten whole: nothing of the older copy stays.
  TOdzysk nowy;
  nowy.nr_gracza = 3;
  nowy.rodzaj = 1;
  ASSERT_TRUE(ZapiszOdzysk(p, nowy).ok());
  ASSERT_TRUE(CzytajOdzysk(p, o).ok());
  EXPECT_EQ(o.plansza[1], "");
  EXPECT_EQ(o.czas, 0);
  EXPECT_EQ(o.pomoce, 0);
}

TEST_F(KopiaGry, AMissingOrDamagedCopyIsRefusedWithItsReason) {
  const fs::path p = PlikOdzysku(uzytkownik, 3);
  TOdzysk o = Przyklad();
  EXPECT_EQ(CzytajOdzysk(p, o).kod, TKodStatusu::brak_pliku);
  ASSERT_TRUE(ZapiszOdzysk(p, Przyklad()).ok());
  const std::string dobry = CzytajPlik(p);
  struct TPrzypadek {
    std::string tekst;
    TKodStatusu kod;
    std::string w_opisie;
  };
  // Cut or foreign XML, or a missing NOTATKI part, counts as a damaged file. A readable file with
  // a bad value, such as RODZAJ 13 where 11 passes, counts as bad data, and the description names
  // the field.
  const std::vector<TPrzypadek> przypadki = {
      {dobry.substr(0, dobry.size() / 2), TKodStatusu::uszkodzony_plik, "nie jest kopia"},
      {"<GRY/>", TKodStatusu::uszkodzony_plik, "nie jest kopia"},
      {Zamien(dobry, "<NOTATKI>", "<INNE>"), TKodStatusu::uszkodzony_plik, "nie jest kopia"},
      {Zamien(dobry, "<CZAS>3725", "<CZAS>-5"), TKodStatusu::bledne_dane, "CZAS"},
      {Zamien(dobry, "<RODZAJ>11", "<RODZAJ>13"), TKodStatusu::bledne_dane, "RODZAJ"},
      {Zamien(dobry, "<TRUDNOSC>2", "<TRUDNOSC>x"), TKodStatusu::bledne_dane, "TRUDNOSC"},
  };
  for (const TPrzypadek& c : przypadki) {
    SCOPED_TRACE(c.tekst.substr(0, 60));
    PiszPlik(p, c.tekst);
    // Reset before each read so the test can see that a refused read leaves its target as it was.
    o = Przyklad();
    const TStatus st = CzytajOdzysk(p, o);
    EXPECT_EQ(st.kod, c.kod);
    EXPECT_NE(st.opis.find(c.w_opisie), std::string::npos) << st.opis;
    EXPECT_EQ(o, Przyklad());  // nothing taken from a refused copy
  }
}

}  // namespace
}  // namespace sumora::test
