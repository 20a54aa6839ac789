// `explain` over real boards: every step of the next-step helper from empty places
// the digit of the board's unique solution and never removes that digit on the way;
// the reason the player reads names deductions of the chain that hold for the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "dokladny.h"
#include "plansze_testowe.h"
#include "nastepny_krok.h"
#include "plik_plansz.h"
#include "polecenia.h"
#include "siec.h"

namespace sumora::plansze {
namespace {

struct TPrzejscie {
  // Totals over one walk: boards walked and boards explained through to "solved".
  int plansze = 0, rozwiazane = 0;
  std::map<std::string, int> techniki;  // steps by their hardest technique
  std::set<std::pair<int, int>> nazwane;  // rung and mechanism of every deduction a sentence named
};

// Every number the sentence shows, written with digits or as a word.
std::multiset<int> Liczby(const std::string& z) {
  // Digit runs are read as whole numbers, so "45" counts as 45 and not as 4 and 5. Words match
  // only as whole tokens separated by whitespace, so a word with punctuation attached is not
  // counted.
  static const std::pair<const char*, int> SLOWA[] = {{"jednym", 1}, {"dwóch", 2},   {"trzech", 3},
                                                     {"czterech", 4}, {"pięciu", 5}, {"sześciu", 6},
                                                     {"siedmiu", 7}, {"ośmiu", 8},  {"dziewięciu", 9}};
  std::multiset<int> w;
  for (std::size_t i = 0; i < z.size();) {
    if (std::isdigit(static_cast<unsigned char>(z[i]))) {
      std::size_t j = i;
      while (j < z.size() && std::isdigit(static_cast<unsigned char>(z[j]))) ++j;
      w.insert(std::stoi(z.substr(i, j - i)));
      i = j;
      continue;
    }
    ++i;
  }
  std::istringstream slowa(z);
  for (std::string s; slowa >> s;)
    for (const auto& [t, n] : SLOWA)
      if (s == t) w.insert(n);
  return w;
}

// Converts a mask to its digits by testing Bit(d) for 1 to 9.
std::set<int> Cyfry(MaskaCyfr m) {
  std::set<int> w;
  for (int d = 1; d <= 9; ++d)
    if (m & Bit(d)) w.insert(d);
  return w;
}

// ORs the solution digits of the cells; repeated digits collapse into one bit.
MaskaCyfr CyfryRozwiazania(const Siatka<int>& rozw, const std::vector<TPunkt>& pola) {
  MaskaCyfr m = 0;
  for (TPunkt p : pola) m |= Bit(rozw[p.x][p.y]);
  return m;
}

// The player's reason of one step against the ladder's chain and the solution.
void SprawdzPowod(const TSiec& s, const TNastepnyKrok& n, const Siatka<int>& rozw, TPrzejscie& w) {
  // Every part of the player's reason must match a deduction of the ladder's chain by rung,
  // mechanism, run, sets, digits and removed digits.
  const TKrokGracza k = KrokGracza(s, n);
  const TUzasadnienie& u = k.uzasadnienie;
  ASSERT_EQ(u.technika, n.najtrudniejszy);
  ASSERT_FALSE(u.czesci.empty());
  std::set<int> dozwolone;
  bool najtrudniejsza = false, cel = false;
  for (const TCzescPowodu& c : u.czesci) {
    // The mechanism is kept only for rungs 2 and 3; other rungs are recorded with 0.
    w.nazwane.insert({c.stopien, c.stopien == 2 || c.stopien == 3 ? c.wariant : 0});
    najtrudniejsza |= c.stopien == n.najtrudniejszy;
    // The deductions of the chain it stands for: same rung, mechanism, run and findings.
    bool jest = false;
    for (const TWniosek& d : n.lancuch) {
      MaskaCyfr usuniete = 0;
      for (auto [p, m] : d.usuniete) usuniete |= m;
      // A deduction with a negative run index stands for no run and matches only a part with an
      // empty run; otherwise the runs must share clue cell and direction.
      const bool ten_przebieg = d.przebieg < 0 ? c.przebieg.dlugosc == 0
                                               : s.przebiegi[d.przebieg].naglowek == c.przebieg.naglowek &&
                                                     s.przebiegi[d.przebieg].kierunek == c.przebieg.kierunek;
      if (d.stopien != c.stopien || d.wariant != c.wariant || !ten_przebieg || d.zestawy != c.zestawy ||
          d.cyfry != c.cyfry || usuniete != c.usuniete)
        continue;
      jest = true;
      // The target counts as explained only if some matching deduction removed candidates from the
      // target cell.
      cel |= std::any_of(d.usuniete.begin(), d.usuniete.end(), [&](auto u) { return u.first == n.pole; });
    }
    ASSERT_TRUE(jest) << k.zdanie;
    ASSERT_NE(c.usuniete, 0);
    if (c.stopien <= 4 && !(c.stopien == 3 && c.wariant == wspolne_cyfry)) {  // shared digits name no sets
      // The solution's digit set of the run must have the run's length and be among the listed
      // sets; every listed set must sum to the run's sum and have the run's length.
      const MaskaCyfr zestaw = CyfryRozwiazania(rozw, c.przebieg.pola);
      EXPECT_EQ(std::popcount(static_cast<unsigned>(zestaw)), c.przebieg.dlugosc);
      EXPECT_NE(std::find(c.zestawy.begin(), c.zestawy.end(), zestaw), c.zestawy.end()) << k.zdanie;
      for (MaskaCyfr z : c.zestawy) {
        int suma = 0;
        for (int d : Cyfry(z)) suma += d;
        EXPECT_EQ(suma, c.przebieg.suma);
        EXPECT_EQ(std::popcount(static_cast<unsigned>(z)), c.przebieg.dlugosc);
      }
    }
    if (c.stopien == 3 || (c.stopien == 2 && c.wariant == jedno_miejsce)) {
      EXPECT_EQ(CyfryRozwiazania(rozw, c.pola), c.cyfry) << k.zdanie;  // the k digits are those of the k cells
      EXPECT_EQ(std::popcount(static_cast<unsigned>(c.cyfry)), static_cast<int>(c.pola.size()));
    }
    // A rung-5 part names one cell, and the digits it names are not that cell's solution digit.
    if (c.stopien == 5) {
      ASSERT_EQ(c.pola.size(), 1u);
      EXPECT_NE(CyfryRozwiazania(rozw, c.pola), c.cyfry);
    }
    // The cells the sentence speaks of are marked.
    auto zaznaczone = [&](TPunkt p) { return p == k.cel || std::count(k.powod.begin(), k.powod.end(), p) > 0; };
    for (TPunkt p : c.przebieg.pola) EXPECT_TRUE(zaznaczone(p)) << k.zdanie;
    for (TPunkt p : c.pola) EXPECT_TRUE(zaznaczone(p)) << k.zdanie;
    // A negative x marks a part with no clue cell, and then no clue cell needs marking.
    if (c.przebieg.naglowek.x >= 0) {
      EXPECT_TRUE(zaznaczone(c.przebieg.naglowek));
    }
    // The numbers a sentence may show: sum, length, set count, cell count, and every digit in the
    // sets, the named digits and the removed digits.
    dozwolone.insert({c.przebieg.suma, c.przebieg.dlugosc, static_cast<int>(c.zestawy.size()),
                      static_cast<int>(c.pola.size())});
    for (MaskaCyfr z : c.zestawy) dozwolone.merge(Cyfry(z));
    dozwolone.merge(Cyfry(c.cyfry));
    dozwolone.merge(Cyfry(c.usuniete));
  }
  EXPECT_TRUE(najtrudniejsza) << k.zdanie;
  EXPECT_TRUE(cel) << k.zdanie;  // a named deduction narrowed the target
  // The target is highlighted as the target only, never among the reason cells.
  EXPECT_EQ(std::count(k.powod.begin(), k.powod.end(), k.cel), 0);
  // Any number in the sentence that none of its parts supplies fails the check.
  for (int l : Liczby(k.zdanie)) EXPECT_TRUE(dozwolone.count(l)) << l << " in: " << k.zdanie;
}

std::string Pole(TPunkt p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Parses "x,y" followed by the given sign and a digit; all five fields and both separators must
// match, so "3,1=7" with '=' gives x 3, y 1, d 7.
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
    // The counter rises before the skip, so boards 0, co_ktora, 2·co_ktora and so on are walked.
    if (i++ % co_ktora != 0) continue;
    // Wczytaj returns something falsy when the board reads without fault.
    ASSERT_FALSE(pp.Wczytaj(s, b)) << plik;
    KopiujDoRoboczych(b.plansza);
    const TWynikDokladny rozw = dokladny->Policz(b.plansza, 2);
    // The unique solution is the reference every placed or removed digit is judged against.
    ASSERT_EQ(rozw.liczba_rozwiazan, 1) << plik << " nr " << b.nr;
    const TSiec siec = ZbudujSiec(b.plansza);
    const int pol = static_cast<int>(siec.pola.size());
    // Only placements are replayed into these candidates; removals in the output are not applied.
    // NastepnyKrok must still reach each line's placement from the placements alone.
    std::vector<MaskaCyfr> kandydaci(pol, WSZYSTKIE_CYFRY);
    std::istringstream linie(WyjasnijPlansze(b.plansza));
    int postawione = 0;
    std::string linia, koniec;
    while (std::getline(linie, linia)) {
      // "solved" or "stuck" ends the step lines of a board.
      if (linia == "solved" || linia == "stuck") {
        koniec = linia;
        break;
      }
      // A line holds the technique, a second tab-separated field, and then the effects after the
      // second tab.
      const auto t1 = linia.find('\t'), t2 = linia.find('\t', t1 + 1);
      ASSERT_NE(t2, std::string::npos) << linia;
      const std::string technika = linia.substr(0, t1);
      bool znana = false;
      for (int st = 1; st <= STOPNIE; ++st) znana |= technika == NazwaStopnia(st);
      EXPECT_TRUE(znana) << linia;
      ++w.techniki[technika];
      std::istringstream skutki(linia.substr(t2 + 1));
      int postawione_w_linii = 0;
      // Each effect is "x,y=d" for a placement, which must be the solution digit, or "x,y-d" for a
      // removal, which must never remove the solution digit.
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
      // Each line places exactly one digit.
      EXPECT_EQ(postawione_w_linii, 1) << linia;
      const TNastepnyKrok n = NastepnyKrok(siec, kandydaci);
      ASSERT_EQ(n.wynik, TNastepnyKrok::krok) << linia;
      const std::string wpis = Pole(siec.pola[n.pole]) + "=" + std::to_string(n.cyfra);
      // The line must end with the placement NastepnyKrok chose, preceded by whitespace, so the
      // printed step and the recomputed step agree.
      ASSERT_TRUE(linia.ends_with(wpis) && std::isspace(static_cast<unsigned char>(linia[linia.size() - wpis.size() - 1])))
          << linia;
      SprawdzPowod(siec, n, rozw.rozwiazanie, w);
      // A fatal assertion inside SprawdzPowod leaves only that helper, so the walk stops here.
      if (::testing::Test::HasFatalFailure()) return;
      kandydaci[n.pole] = Bit(n.cyfra);
      ++postawione;
    }
    ++w.plansze;
    // A board explained to the end must have had every cell placed exactly once.
    if (koniec == "solved") {
      ++w.rozwiazane;
      EXPECT_EQ(postawione, pol) << plik << " nr " << b.nr;
    }
  }
}

int CoKtora() { return SUMORA_WYJASNIJ_CO_KTORA; }  // every tenth board under the sanitizers

// Every library file from 1 to 11 is walked, and every walked board must be explained to "solved".
TEST(Wyjasnij, EveryBoardOfTheLibraryIsSolvedStepByStepWithTheSolutionsDigits) {
  TPrzejscie w;
  for (int n = 1; n <= 11; ++n)
    Sprawdz(std::filesystem::path(SUMORA_BIBLIOTEKA) / ("plansza" + std::to_string(n) + ".xml"), CoKtora(), w);
  EXPECT_GT(w.plansze, 0);
  EXPECT_EQ(w.rozwiazane, w.plansze);
  std::cout << "rungs and mechanisms the sentences named:";
  for (auto [st, wariant] : w.nazwane) std::cout << " " << st << "/" << wariant;
  std::cout << "\n";
}

// External boards may end "stuck"; at least one must reach "solved", and no step may place or
// remove a wrong digit.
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

// A board with no solution ends in the clue cell of the run that cannot be
// completed, before any digit its crossing run cannot hold is placed.
TEST(Wyjasnij, ABoardWithNoSolutionEndsInAContradiction) {
  struct {
    std::vector<std::string> plansza;
    std::string wyjasnienie;
  } const przypadki[] = {
      {{"# 6\\", "\\5 ."}, "contradiction 1,0\n"},
      {{"# 3\\ 4\\", "\\3 . .", "\\3 . ."}, "contradiction 2,0\n"},
  };
  // The single cell of the first board needs 6 down and 5 across, so the clue at 1,0 is named. In
  // the second, both rows need 1 and 2, and column 2 cannot make 4 from them.
  for (const auto& c : przypadki) EXPECT_EQ(WyjasnijPlansze(test::Narysuj(c.plansza)), c.wyjasnienie) << c.plansza[0];
}

TEST(Wyjasnij, TheCommandNamesBoardsAndRefusesBadArguments) {
  std::string wyj, bledy;
  const std::string plik = (std::filesystem::path(SUMORA_BIBLIOTEKA) / "plansza1.xml").string();
  // --nr selects one board: the output starts with its header, ends in "solved", and holds no
  // other header. A non-numeric --nr exits 2, and a missing file exits 1.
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
