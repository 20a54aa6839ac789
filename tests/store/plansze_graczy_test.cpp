// The players' own boards (family 12): kept in the user's folder across restarts,
// removed and replaced with their records, and repaired as the other player files.
#include "plansze_testowe.h"
#include "srodowisko.h"

namespace sumora::test {
namespace {

// Three small drawn boards. C's clue numbers differ from those of both A and B, so replacing a
// board with C counts as changed clues, while redrawing A keeps them.
const std::vector<std::string> A = {"#  4\\ 3\\", "\\3 . .", "\\4 . ."};
const std::vector<std::string> B = {"#  3\\ 4\\", "\\4 . .", "\\3 . ."};
const std::vector<std::string> C = {"#  5\\ 6\\", "\\5 . .", "\\6 . ."};

class PlanszeGraczy : public TSrodowisko {
 protected:
  // The collection sits in the user's folder, and the program folder gets none.
  fs::path Kolekcja() const { return uzytkownik / "Plansza" / "plansza12.xml"; }
  // Adds the board as player 1 with difficulty 1 and author Ala, then checks the number it was
  // given.
  void Dodaj(const std::vector<std::string>& rysunek, const std::string& opis, int oczekiwany_nr) {
    int nr = 0;
    ASSERT_TRUE(m->DodajPlanszeGraczy(Narysuj(rysunek), 1, "Ala", opis, &nr).ok());
    EXPECT_EQ(nr, oczekiwany_nr);
  }
  // The rows of the own list for player 1: opis and counters, in file order.
  std::vector<TZapisNaLiscie> Wiersze(TMagazyn& mag) {
    // Opens and repairs the saves file of family 12, selects every entry under its root, then
    // loads rows 0 to n - 1 for player 1. Only those n rows of the window are returned.
    EXPECT_TRUE(mag.NaprawPlikZapisow(RODZAJ_GRACZY, mag.OtworzPlikZapisow(RODZAJ_GRACZY)).ok());
    mag.wybrane_zapisy = Dzieci(mag.dok_zapisow.Korzen());
    const int n = static_cast<int>(mag.wybrane_zapisy.size());
    EXPECT_TRUE(mag.WczytajListeZapisow(1, RODZAJ_GRACZY, 0, n - 1).ok());
    return {mag.lista_zapisow_okna.begin(), mag.lista_zapisow_okna.begin() + n};
  }
  // Player 1 has tried board k 10 + k times and saved a game on the last board.
  void Rekordy() {
    // Both games files are repaired first so the counters can be changed. Numbers are read from
    // NR_PLANSZY in file order, so with boards 1, 2 and 3 the tries are 10, 11 and 12, and only
    // board 3 gets one saved game, drawn as C.
    ASSERT_TRUE(m->NaprawPlikGier(RODZAJ_GRACZY, m->OtworzPlikGier(RODZAJ_GRACZY)).ok());
    ASSERT_TRUE(m->NaprawPlikZapisanych(RODZAJ_GRACZY, m->OtworzPlikZapisanych(RODZAJ_GRACZY)).ok());
    m->WybierzZapisanePoziomu(true, true, true);
    const TWezly plansze = Dzieci(m->dok_gier.Korzen());
    const int n = static_cast<int>(plansze.size());
    std::vector<std::int32_t> numery;
    for (pugi::xml_node s : plansze) numery.push_back(*CzytajLiczbe(s, "NR_PLANSZY"));
    for (int k = 0; k < n; ++k)
      ASSERT_TRUE(m->ZmienLiczniki(RODZAJ_GRACZY, numery[k], 1, [&](TLiczniki& l) {
                     l.il_prob = 10 + k;
                     l.il_zapisow = k == n - 1;
                   }).ok());
    ASSERT_TRUE(m->ZapiszPlanszeGracza(RODZAJ_GRACZY, numery[n - 1], 1, Narysuj(C)).ok());
  }
  static std::vector<int> Proby(const std::vector<TZapisNaLiscie>& w) {
    std::vector<int> p;
    for (const TZapisNaLiscie& r : w) p.push_back(r.il_prob);
    return p;
  }
};

TEST_F(PlanszeGraczy, BoardsAreNumberedInTheUsersFolderAndSurviveARestart) {
  Dodaj(A, "Pierwsza", 1);
  Dodaj(B, "Druga", 2);
  EXPECT_TRUE(fs::exists(Kolekcja()));
  EXPECT_FALSE(fs::exists(program / "Plansza" / "plansza12.xml"));

  // A second store on the same folders reads everything from the files, as after a restart.
  TMagazyn po_restarcie(program, uzytkownik);
  const std::vector<TZapisNaLiscie> w = Wiersze(po_restarcie);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].opis, "Pierwsza");
  EXPECT_EQ(w[1].opis, "Druga");
  EXPECT_EQ(w[1].nr_planszy, 2);
  EXPECT_EQ(w[1].autor, "Ala");
  EXPECT_EQ(w[1].trudnosc, 1);
  EXPECT_EQ(w[1].rodzaj_sud, RODZAJ_GRACZY);
  TPlansza p;
  std::string opis;
  ASSERT_TRUE(po_restarcie.WczytajPlanszeGraczy(2, p, &opis).ok());
  EXPECT_EQ(opis, "Druga");
  const TPlansza b = Narysuj(B);
  EXPECT_EQ(p.wartosci, b.wartosci);
  EXPECT_EQ(p.kwadrat, b.kwadrat);
  EXPECT_EQ(po_restarcie.IlePlanszGraczy(), 2);
  // Only two boards exist, so number 3 is out of the list.
  EXPECT_EQ(po_restarcie.WczytajPlanszeGraczy(3, p).kod, TKodStatusu::poza_lista);
}

TEST_F(PlanszeGraczy, RemovingABoardKeepsEveryOtherBoardsRecordsAndItsNumberIsNotReused) {
  Dodaj(A, "a", 1);
  Dodaj(B, "b", 2);
  Dodaj(C, "c", 3);
  Rekordy();
  ASSERT_TRUE(m->UsunPlanszeGraczy(2).ok());
  std::vector<TZapisNaLiscie> w = Wiersze(*m);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].nr_planszy, 1);
  EXPECT_EQ(w[1].nr_planszy, 3);
  // Boards 1 and 3 keep their own 10 and 12 tries, and board 2's 11 is gone.
  EXPECT_EQ(Proby(w), (std::vector<int>{10, 12}));
  EXPECT_EQ(w[1].il_zapisow, 1);
  // The saved game of board 3 is still there, at its new place in the saved-boards file.
  ASSERT_TRUE(m->NaprawPlikZapisanych(RODZAJ_GRACZY, m->OtworzPlikZapisanych(RODZAJ_GRACZY)).ok());
  m->WybierzZapisanePoziomu(true, true, true);
  ASSERT_EQ(m->zapisane_poziomu.size(), 2u);
  EXPECT_EQ(CzytajLiczbe(m->zapisane_poziomu[1], "NR_PLANSZY"), 3);
  EXPECT_TRUE(Element(m->zapisane_poziomu[1], "GRACZ"));
  EXPECT_EQ(CzytajPlik(Kolekcja()).find("<OPIS>b</OPIS>"), std::string::npos);

  // The next board takes a new number, also after the last board went, and no record
  // of a removed one; the numbers stay taken after a restart.
  ASSERT_TRUE(m->UsunPlanszeGraczy(3).ok());
  Dodaj(B, "nowa", 4);
  w = Wiersze(*m);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1].nr_planszy, 4);
  // Board 4 starts with 0 tries, not with board 3's 12.
  EXPECT_EQ(Proby(w), (std::vector<int>{10, 0}));
  EXPECT_EQ(m->UsunPlanszeGraczy(2).kod, TKodStatusu::poza_lista);
  ASSERT_TRUE(m->UsunPlanszeGraczy(4).ok());
  ASSERT_TRUE(m->UsunPlanszeGraczy(1).ok());
  TMagazyn po_restarcie(program, uzytkownik);
  int nr = 0;
  // With every board removed and the store reopened, the next number is 5, not 1, and the file
  // records 6 as the next number to give.
  ASSERT_TRUE(po_restarcie.DodajPlanszeGraczy(Narysuj(A), 0, "Ala", "po", &nr).ok());
  EXPECT_EQ(nr, 5);
  EXPECT_NE(CzytajPlik(Kolekcja()).find("NASTEPNY_NR=\"6\""), std::string::npos);
}

TEST_F(PlanszeGraczy, ReplacingKeepsTheRecordsOnlyWhenTheCluesStay) {
  Dodaj(A, "a", 1);
  Dodaj(B, "b", 2);
  Rekordy();
  bool zachowane = false;
  // Redrawing the same A keeps its 10 tries. Difficulty and opis change, and the author stays.
  ASSERT_TRUE(m->ZastapPlanszeGraczy(1, Narysuj(A), 2, "a na nowo", &zachowane).ok());
  EXPECT_TRUE(zachowane);
  std::vector<TZapisNaLiscie> w = Wiersze(*m);
  EXPECT_EQ(w[0].opis, "a na nowo");
  EXPECT_EQ(w[0].trudnosc, 2);
  EXPECT_EQ(w[0].autor, "Ala");
  EXPECT_EQ(Proby(w), (std::vector<int>{10, 11}));

  // C changes the clues: board 2 keeps its number, but its 11 tries, its save and its saved game's
  // GRACZ element are dropped.
  ASSERT_TRUE(m->ZastapPlanszeGraczy(2, Narysuj(C), 0, "b inna", &zachowane).ok());
  EXPECT_FALSE(zachowane);
  w = Wiersze(*m);
  EXPECT_EQ(w[1].nr_planszy, 2);
  EXPECT_EQ(Proby(w), (std::vector<int>{10, 0}));
  EXPECT_EQ(w[1].il_zapisow, 0);
  ASSERT_TRUE(m->NaprawPlikZapisanych(RODZAJ_GRACZY, m->OtworzPlikZapisanych(RODZAJ_GRACZY)).ok());
  m->WybierzZapisanePoziomu(true, true, true);
  EXPECT_FALSE(Element(m->zapisane_poziomu[1], "GRACZ"));
}

TEST_F(PlanszeGraczy, ADamagedCollectionComesBackFromItsCopyOrStartsAnewKeptAside) {
  Dodaj(A, "a", 1);
  Dodaj(B, "b", 2);  // the copy holds the collection before this board
  Rekordy();
  // Keeping only the first 200 bytes leaves the collection unreadable.
  const std::string uszkodzony = CzytajPlik(Kolekcja()).substr(0, 200);
  PiszPlik(Kolekcja(), uszkodzony);
  // Repair restores the copy, reports one z_kopii repair and keeps the damaged text in .damaged.
  // Board 1 keeps its 10 tries.
  ASSERT_TRUE(m->NaprawKolekcjeGraczy().ok());
  ASSERT_EQ(m->naprawy.size(), 1u);
  EXPECT_EQ(m->naprawy[0].rodzaj, TNaprawa::z_kopii);
  EXPECT_EQ(m->naprawy[0].plik, Kolekcja());
  EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(Kolekcja(), ".damaged")), uszkodzony);
  std::vector<TZapisNaLiscie> w = Wiersze(*m);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].opis, "a");
  EXPECT_EQ(Proby(w), std::vector<int>{10});

  m->naprawy.clear();
  // Both the collection and its .bak are unreadable, so repair starts an empty collection. The
  // damaged file goes to .damaged1 because .damaged is already taken.
  PiszPlik(Kolekcja(), "<PLANSZE><SUDOKU>");
  PiszPlik(PlikZPrzyrostkiem(Kolekcja(), ".bak"), "nie XML");
  ASSERT_TRUE(m->NaprawKolekcjeGraczy().ok());
  ASSERT_EQ(m->naprawy.size(), 1u);
  EXPECT_EQ(m->naprawy[0].rodzaj, TNaprawa::od_nowa);
  EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(Kolekcja(), ".damaged")), uszkodzony);  // the first copy stays
  EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(Kolekcja(), ".damaged1")), "<PLANSZE><SUDOKU>");
  EXPECT_EQ(m->naprawy[0].kopia, PlikZPrzyrostkiem(Kolekcja(), ".damaged1"));
  EXPECT_TRUE(Wiersze(*m).empty());
  // The new collection numbers its boards from 1 again.
  Dodaj(C, "c", 1);
  EXPECT_EQ(Wiersze(*m).size(), 1u);
}

// A stop after the board file was written and before its games files: the next
// opening makes them follow the board file, records kept.
TEST_F(PlanszeGraczy, AStopBetweenTheWritesIsFinishedAtTheNextOpening) {
  Dodaj(A, "a", 1);
  Rekordy();
  // These are the games files as they were with only board 1. Writing them back after adding B
  // leaves them behind the board file.
  const std::string gry = CzytajPlik(Gra("gra12.xml"));
  const std::string zapisane = CzytajPlik(Gra("gra_tl12.xml"));
  Dodaj(B, "b", 2);
  PiszPlik(Gra("gra12.xml"), gry);
  PiszPlik(Gra("gra_tl12.xml"), zapisane);
  TMagazyn po_restarcie(program, uzytkownik);
  const std::vector<TZapisNaLiscie> w = Wiersze(po_restarcie);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1].opis, "b");
  // Reopening adds board 2 to the games files with 0 tries, while board 1 keeps its 10 tries and
  // its save.
  EXPECT_EQ(Proby(w), (std::vector<int>{10, 0}));
  EXPECT_EQ(w[0].il_zapisow, 1);
}

}  // namespace
}  // namespace sumora::test
