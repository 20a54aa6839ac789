// `explain` over real boards: every step of the next-step helper from empty places
// the digit of the board's unique solution and never removes that digit on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "dokladny.h"
#include "nastepny_krok.h"
#include "plik_plansz.h"
#include "polecenia.h"
#include "siec.h"

namespace sumora::plansze {
namespace {

struct TPrzejscie {
  int plansze = 0, rozwiazane = 0;
  std::map<std::string, int> techniki;  // steps by their hardest technique
};

bool Cyfra(const std::string& t, char znak, int& x, int& y, int& d) {
  char a = 0, b = 0;
  return std::sscanf(t.c_str(), "%d%c%d%c%d", &x, &a, &y, &b, &d) == 5 && a == ',' && b == znak;
}

// Walks every `co_ktora`-th board of the file and checks each line against the solution.
void Sprawdz(const std::filesystem::path& plik, int co_ktora, TPrzejscie& w) {
  TPlikPlansz pp;
  ASSERT_EQ(pp.Otworz(plik), "") << plik;
  auto dokladny = std::make_unique<TRozwiazywaczDokladny>();
  TPlanszaPliku b;
  int i = 0;
  for (const pugi::xml_node s : pp.Plansze()) {
    if (i++ % co_ktora != 0) continue;
    ASSERT_FALSE(pp.Wczytaj(s, b)) << plik;
    KopiujDoRoboczych(b.plansza);
    const TWynikDokladny rozw = dokladny->Policz(b.plansza, 2);
    ASSERT_EQ(rozw.liczba_rozwiazan, 1) << plik << " nr " << b.nr;
    const int pol = static_cast<int>(ZbudujSiec(b.plansza).pola.size());
    std::istringstream linie(WyjasnijPlansze(b.plansza));
    int postawione = 0;
    std::string linia, koniec;
    while (std::getline(linie, linia)) {
      if (linia == "solved" || linia == "stuck") {
        koniec = linia;
        break;
      }
      const auto t1 = linia.find('\t'), t2 = linia.find('\t', t1 + 1);
      ASSERT_NE(t2, std::string::npos) << linia;
      const std::string technika = linia.substr(0, t1);
      bool znana = false;
      for (int st = 1; st <= STOPNIE; ++st) znana |= technika == NazwaStopnia(st);
      EXPECT_TRUE(znana) << linia;
      ++w.techniki[technika];
      std::istringstream skutki(linia.substr(t2 + 1));
      int postawione_w_linii = 0;
      for (std::string e; skutki >> e;) {
        int x = 0, y = 0, d = 0;
        if (Cyfra(e, '=', x, y, d)) {
          ++postawione_w_linii;
          ASSERT_EQ(rozw.rozwiazanie[x][y], d) << plik << " nr " << b.nr << ": " << e;
        } else {
          ASSERT_TRUE(Cyfra(e, '-', x, y, d)) << e;
          ASSERT_NE(rozw.rozwiazanie[x][y], d) << plik << " nr " << b.nr << ": removed " << e;
        }
      }
      EXPECT_EQ(postawione_w_linii, 1) << linia;
      ++postawione;
    }
    ++w.plansze;
    if (koniec == "solved") {
      ++w.rozwiazane;
      EXPECT_EQ(postawione, pol) << plik << " nr " << b.nr;
    }
  }
}

int CoKtora() { return SUMORA_WYJASNIJ_CO_KTORA; }  // every tenth board under the sanitizers

TEST(Wyjasnij, EveryBoardOfTheLibraryIsSolvedStepByStepWithTheSolutionsDigits) {
  TPrzejscie w;
  for (int n = 1; n <= 11; ++n)
    Sprawdz(std::filesystem::path(SUMORA_BIBLIOTEKA) / ("plansza" + std::to_string(n) + ".xml"), CoKtora(), w);
  EXPECT_GT(w.plansze, 0);
  EXPECT_EQ(w.rozwiazane, w.plansze);
}

TEST(Wyjasnij, TheExternalCollectionIsWalkedWithoutAWrongStep) {
  const std::filesystem::path janko = std::filesystem::path(SUMORA_EXTERNAL_DIR) / "janko" / "janko.xml";
  if (!std::filesystem::exists(janko)) GTEST_SKIP() << "external puzzles absent";
  TPrzejscie w;
  Sprawdz(janko, CoKtora(), w);
  std::cout << "janko: " << w.rozwiazane << " of " << w.plansze << " boards solved to the end; steps by technique:";
  for (const auto& [t, n] : w.techniki) std::cout << " " << t << " " << n;
  std::cout << "\n";
  EXPECT_GT(w.rozwiazane, 0);
}

TEST(Wyjasnij, TheCommandNamesBoardsAndRefusesBadArguments) {
  std::string wyj, bledy;
  const std::string plik = (std::filesystem::path(SUMORA_BIBLIOTEKA) / "plansza1.xml").string();
  ASSERT_EQ(Uruchom({"explain", plik, "--nr", "1"}, wyj, bledy), 0) << bledy;
  EXPECT_EQ(wyj.rfind("nr 1\n", 0), 0u);
  EXPECT_EQ(wyj.substr(wyj.size() - 7), "solved\n");
  EXPECT_EQ(wyj.find("nr ", 1), std::string::npos);  // only the board asked for
  EXPECT_EQ(Uruchom({"explain"}, wyj, bledy), 2);
  EXPECT_EQ(Uruchom({"explain", plik, "--nr", "x"}, wyj, bledy), 2);
  EXPECT_EQ(Uruchom({"explain", "/nie/ma/pliku.xml"}, wyj, bledy), 1);
}

}  // namespace
}  // namespace sumora::plansze
