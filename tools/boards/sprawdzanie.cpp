/*
 * Checks one library board in stages. BledyBudowy builds the network of runs from the board. It
 * checks every run for a clue, a sum, a length of 2 to 9 cells and a sum that can be made, then
 * checks every clue cell for sums that lead into play cells. SprawdzPlansze solves a board only
 * when the structure and shape checks pass. It then requires exactly one solution, requires the
 * game's own solver to finish, and compares the grader's level with the file's stated difficulty.
 */
#include "sprawdzanie.h"

#include "kombinacje.h"
#include "ksztalty.h"
#include "oceniacz.h"
#include "rozwiazywanie.h"
#include "siec.h"

namespace sumora::plansze {

namespace {

// Formats a point as "(x,y)"; the point {3,5} gives "(3,5)".
std::string Pole(TPunkt p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// Direction 0 is across; any other value reads as down.
const char* Kierunek(int k) { return k == 0 ? "across" : "down"; }

}  // namespace

std::vector<std::string> BledyBudowy(const TPlansza& p) {
  std::vector<std::string> bledy;
  const TSiec s = ZbudujSiec(p);
  if (s.pola.empty()) bledy.push_back("no play cells");
  for (const TPrzebieg& r : s.przebiegi) {
    const TPunkt start = s.pola[r.pola.front()];
    const int n = static_cast<int>(r.pola.size());
    const std::string gdzie = std::string(Kierunek(r.kierunek)) + " run at " + Pole(start);
    // A negative x in naglowek marks a run with no clue found. The else means a zero sum is only
    // reported when a real clue cell exists.
    if (r.naglowek.x < 0 || !CzyPoleSumy(p, r.naglowek.x, r.naglowek.y))
      bledy.push_back(gdzie + " has no clue cell");
    else if (r.suma == 0)
      bledy.push_back(gdzie + ": clue " + Pole(r.naglowek) + " has no " + Kierunek(r.kierunek) + " sum");
    // Lengths are checked first, and LiczbaKombinacji is only asked for valid lengths with a
    // non-zero sum, so one fault is not reported twice.
    if (n < 2 || n > 9)
      bledy.push_back(gdzie + " has " + std::to_string(n) + " cells");
    else if (r.suma != 0 && LiczbaKombinacji(r.suma, n) == 0)
      bledy.push_back(gdzie + ": sum " + std::to_string(r.suma) + " cannot be made in " + std::to_string(n) + " cells");
  }
  // A second pass over the whole ROZMIAR grid, apart from the runs, finds clue cells whose sums
  // point nowhere.
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (!CzyPoleSumy(p, x, y)) continue;
      const int kod = p.wartosci[x][y];
      if (kod == 0) bledy.push_back("clue cell " + Pole({x, y}) + " without sums");
      // The bounds test comes before CzyPoleGry, so x + 1 is never looked up past the grid's edge.
      if (SumaPoziom(kod) != 0 && (x + 1 >= ROZMIAR || !CzyPoleGry(p, x + 1, y)))
        bledy.push_back("needless across sum at " + Pole({x, y}));
      if (SumaPion(kod) != 0 && (y + 1 >= ROZMIAR || !CzyPoleGry(p, x, y + 1)))
        bledy.push_back("needless down sum at " + Pole({x, y}));
    }
  return bledy;
}

std::vector<std::string> SprawdzPlansze(const TPlanszaPliku& b, int rodzaj, TRozwiazywaczDokladny& dokladny) {
  std::vector<std::string> bledy = BledyBudowy(b.plansza);
  // A rodzaj outside 1..RODZAJ_WLASNY skips the shape check.
  if (rodzaj >= 1 && rodzaj <= RODZAJ_WLASNY)
    if (auto k = SprawdzKsztalt(b.plansza, rodzaj)) bledy.push_back(*k);
  // The solvers only run on boards that pass every structure and shape check. Otherwise only those
  // reasons are returned.
  if (!bledy.empty()) return bledy;

  // The checks work on a copy because b is const. b.plansza itself is never changed.
  TPlansza p = b.plansza;
  KopiujDoRoboczych(p);
  // A limit of 2 is enough to tell none, one and more than one apart. Each failure is returned as
  // the only reason.
  const TWynikDokladny w = dokladny.Policz(p, 2);
  if (w.liczba_rozwiazan == 0) return {"no solution"};
  if (w.liczba_rozwiazan > 1) return {"more than one solution"};

  TStanRozwiazania st;
  CzyRozwiazywalna(p, st);
  // The game's solver fails this check if it was cut short or needed the exact solver to decide.
  if (st.przerwano || st.rozstrzygnal_dokladny)
    bledy.push_back("the game's solver does not complete it within its bound");

  // The grade comes from the network of the unsolved board in the file, not from the copy p.
  const TOcena o = Ocen(ZbudujSiec(b.plansza));
  if (o.Poziom() != b.trudnosc)
    bledy.push_back("grader's level " + std::to_string(o.Poziom()) + ", TRUDNOSC " + std::to_string(b.trudnosc));
  return bledy;
}

}  // namespace sumora::plansze
