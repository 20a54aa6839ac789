// Board codes of the whole library and the code and decode commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "czytnik_plansz.h"
#include "dokladny.h"
#include "kod_planszy.h"
#include "plik_plansz.h"
#include "plansze_testowe.h"
#include "polecenia.h"

namespace sumora::plansze {
namespace {

namespace fs = std::filesystem;

const fs::path BIBLIOTEKA = SUMORA_BIBLIOTEKA;

// Every shipped board goes through its code and comes back the same board with the
// same one solution; a board that fits 12 x 12 has a code of at most 160 characters.
TEST(Kody, EveryShippedBoardComesBackFromItsCode) {
  auto dokladny = std::make_unique<TRozwiazywaczDokladny>();
  auto z_kodu = std::make_unique<TPlanszaPliku>();
  int plansz = 0;
  for (int rodzaj = 1; rodzaj <= RODZAJ_WLASNY; ++rodzaj) {
    const fs::path plik = BIBLIOTEKA / ("plansza" + std::to_string(rodzaj) + ".xml");
    ASSERT_TRUE(CzytajPlanszeSzybko(plik, [&](TPlanszaPliku& b) {
      ++plansz;
      const TWynikKodu k = KodPlanszy(b.plansza);
      ASSERT_FALSE(k.kod.empty()) << plik << " nr " << b.nr << ": " << k.blad;
      const TPunkt r = RozmiarPlanszy(b.plansza);
      if (r.x <= 12 && r.y <= 12) EXPECT_LE(k.kod.size(), 160u) << plik << " nr " << b.nr;
      TOdczytKodu o = CzytajKod(k.kod);
      ASSERT_TRUE(o.ok) << plik << " nr " << b.nr << ": " << o.blad;
      ASSERT_TRUE(test::TaSamaPlansza(b.plansza, o.plansza)) << plik << " nr " << b.nr;
      KopiujDoRoboczych(b.plansza);
      KopiujDoRoboczych(o.plansza);
      const TWynikDokladny a = dokladny->Policz(b.plansza, 2);
      const TWynikDokladny c = dokladny->Policz(o.plansza, 2);
      EXPECT_EQ(a.liczba_rozwiazan, 1) << plik << " nr " << b.nr;
      EXPECT_EQ(c.liczba_rozwiazan, 1) << plik << " nr " << b.nr;
      EXPECT_EQ(a.rozwiazanie, c.rozwiazanie) << plik << " nr " << b.nr;
    })) << plik;
  }
  EXPECT_EQ(plansz, 10 * 300 + 24);
}

class KodyPolecen : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("sumora_kody_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  int Uruchom(const std::vector<std::string>& a) {
    wyj_.clear();
    bledy_.clear();
    return plansze::Uruchom(a, wyj_, bledy_);
  }
  fs::path folder_;
  std::string wyj_, bledy_;
};

// code prints one line per board; decode writes a one-board file (number 1) holding
// the same board, which verify accepts; a damaged code exits 1 with the reason.
TEST_F(KodyPolecen, CodeAndDecodeMakeTheSameBoard) {
  const std::string plik = (BIBLIOTEKA / "plansza11.xml").string();
  ASSERT_EQ(Uruchom({"code", plik}), 0) << bledy_;
  EXPECT_EQ(std::count(wyj_.begin(), wyj_.end(), '\n'), 24);
  ASSERT_EQ(Uruchom({"code", plik, "--nr", "5"}), 0) << bledy_;
  ASSERT_EQ(wyj_.rfind("nr 5 SUM1-", 0), 0u) << wyj_;
  ASSERT_EQ(wyj_.back(), '\n');
  const std::string kod = wyj_.substr(5, wyj_.size() - 6);

  const std::string wyjscie = (folder_ / "z_kodu.xml").string();
  ASSERT_EQ(Uruchom({"decode", kod, "--out", wyjscie}), 0) << bledy_;
  TPlikPlansz pp;
  ASSERT_EQ(pp.Otworz(wyjscie), "");
  ASSERT_EQ(pp.Plansze().size(), 1u);
  TPlanszaPliku b;
  ASSERT_FALSE(pp.Wczytaj(pp.Plansze()[0], b).has_value());
  EXPECT_EQ(b.nr, 1);
  EXPECT_EQ(KodPlanszy(b.plansza).kod, kod);
  EXPECT_EQ(Uruchom({"verify", wyjscie}), 0) << bledy_;

  std::string zly = kod;
  zly.back() = zly.back() == 'A' ? 'B' : 'A';
  fs::remove(wyjscie);
  EXPECT_EQ(Uruchom({"decode", zly, "--out", wyjscie}), 1);
  EXPECT_EQ(bledy_, "decode: Kod planszy jest uszkodzony: suma kontrolna się nie zgadza.\n");
  EXPECT_FALSE(fs::exists(wyjscie));
  EXPECT_EQ(Uruchom({"decode", kod}), 2);
  EXPECT_EQ(bledy_, "decode: --out is required\n");
}

}  // namespace
}  // namespace sumora::plansze
