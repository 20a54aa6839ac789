/*
 * Builds boards for tests in three ways: from a text drawing, from a random grid of digits whose
 * clues are derived from it, and from third-party puzzles loaded with their solutions. A separate
 * function compares two boards. Each builder starts from WyczyscPlansze, sets cell kinds, clue
 * flags and values directly, and calls UstawGeometrie only after every cell is set. The random
 * builder fills its cells in reading order, because Wypelnij checks only the cells to the left and
 * above.
 */
#include "plansze_testowe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "wiersz.h"

namespace sumora::test {

// Values are compared only for clue cells, so digits written in play cells never make two boards
// differ.
bool TaSamaPlansza(const TPlansza& a, const TPlansza& b) {
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (RodzajPola(a, x, y) != RodzajPola(b, x, y)) return false;
      if (CzyPoleSumy(a, x, y) && a.wartosci[x][y] != b.wartosci[x][y]) return false;
    }
  return true;
}

TPlansza Narysuj(const std::vector<std::string>& wiersze) {
  TPlansza p;
  WyczyscPlansze(p);
  for (int y = 0; y < static_cast<int>(wiersze.size()); ++y) {
    std::istringstream in(wiersze[y]);
    std::string t;
    for (int x = 0; in >> t; ++x) {
      // An outside cell keeps what WyczyscPlansze left in it, but still takes its column, so x
      // advances on every token.
      if (t == "-") continue;
      if (t == "#") {
        p.kwadrat[x][y] = -1;
      } else if (t == ".") {
        p.kwadrat[x][y] = 1;
      } else if (t.size() == 1 && t[0] >= '1' && t[0] <= '9') {
        p.kwadrat[x][y] = 1;
        p.wartosci[x][y] = t[0] - '0';
      } else {
        const auto ukosnik = t.find('\\');
        // Any other token must hold a backslash: a token such as "12" or "x" throws here, and a
        // sum that is not a number throws from std::stoi.
        if (ukosnik == std::string::npos) throw std::invalid_argument("bad cell: " + t);
        const std::string d = t.substr(0, ukosnik), a = t.substr(ukosnik + 1);
        p.kwadrat[x][y] = 1;
        p.stale[x][y] = 1;
        // KodSumy takes the across sum first, so "7\" gives KodSumy(0, 7): a down sum of 7 and no
        // across sum.
        p.wartosci[x][y] = KodSumy(a.empty() ? 0 : std::stoi(a), d.empty() ? 0 : std::stoi(d));
      }
    }
  }
  UstawGeometrie(p);
  return p;
}

namespace {

// Fills the play cells in reading order with random digits that differ from the
// rest of their strips so far; a cell with no digit left leaves the board.
void Wypelnij(const std::vector<TPunkt>& pola, Siatka<std::int32_t>& w, std::mt19937& rng) {
  for (const auto [x, y] : pola) {
    std::vector<int> wolne;
    for (int d = 1; d <= 9; ++d) {
      bool wolna = true;
      // Each scan stops at the first cell that is not a filled digit, so a dropped cell (0) splits
      // a strip. Cells to the right or below are not checked because they are filled later.
      for (int cx = x - 1; cx >= 0 && w[cx][y] > 0 && wolna; --cx) wolna = w[cx][y] != d;
      for (int cy = y - 1; cy >= 0 && w[x][cy] > 0 && wolna; --cy) wolna = w[x][cy] != d;
      if (wolna) wolne.push_back(d);
    }
    // Example: with 1 to 8 to the left and 9 above, wolne is empty and the cell becomes 0, which
    // the caller then removes from the play cells.
    w[x][y] = wolne.empty() ? 0 : wolne[rng() % wolne.size()];
  }
}

}  // namespace

TPlansza LosowaPlansza(unsigned ziarno, int szer, int wys, Siatka<std::int32_t>* rozwiazanie) {
  std::mt19937 rng(ziarno);
  // Retries with the same generator until a play cell survives, so a given seed always yields the
  // same board.
  for (;;) {
    // Value-initialised, so row 0 and column 0 stay non-play and can hold the clues.
    Siatka<std::int32_t> w{};  // -1 play cell to fill, 0 not a play cell
    std::bernoulli_distribution gra(0.78);
    for (int x = 1; x < szer; ++x)
      for (int y = 1; y < wys; ++y) w[x][y] = gra(rng) ? -1 : 0;
    // No strip longer than nine cells.
    for (int x = 1; x < szer; ++x)
      for (int y = 1; y < wys; ++y) {
        int lewo = 0, gora = 0;
        while (x - 1 - lewo >= 0 && w[x - 1 - lewo][y]) ++lewo;
        while (y - 1 - gora >= 0 && w[x][y - 1 - gora]) ++gora;
        // Counts the non-zero cells before this one. With nine already in the strip, the tenth is
        // turned off, which also ends the strip for the cells after it.
        if (lewo >= 9 || gora >= 9) w[x][y] = 0;
      }
    std::vector<TPunkt> pola;
    // Reading order, as Wypelnij requires.
    for (int y = 1; y < wys; ++y)
      for (int x = 1; x < szer; ++x)
        if (w[x][y]) pola.push_back({x, y});
    Wypelnij(pola, w, rng);
    std::erase_if(pola, [&](TPunkt q) { return w[q.x][q.y] == 0; });
    if (pola.empty()) continue;
    TPlansza p;
    WyczyscPlansze(p);
    // Cells outside szer x wys keep their cleared state.
    for (int x = 0; x < szer; ++x)
      for (int y = 0; y < wys; ++y) {
        p.kwadrat[x][y] = 1;
        // Play cells keep no value, so the board comes out unsolved; the digits go only to
        // rozwiazanie.
        if (w[x][y] > 0) continue;
        int poziom = 0, pion = 0;
        for (int cx = x + 1; cx < ROZMIAR && w[cx][y] > 0; ++cx) poziom += w[cx][y];
        for (int cy = y + 1; cy < ROZMIAR && w[x][cy] > 0; ++cy) pion += w[x][cy];
        // A non-play cell with no digits to its right or below is blocked. Otherwise it becomes a
        // clue: for example, digits 3 and 5 to its right and none below give KodSumy(8, 0).
        if (poziom + pion == 0) {
          p.kwadrat[x][y] = -1;
        } else {
          p.stale[x][y] = 1;
          p.wartosci[x][y] = KodSumy(poziom, pion);
        }
      }
    UstawGeometrie(p);
    if (rozwiazanie) {
      *rozwiazanie = p.wartosci;
      // The solution holds the clue codes plus the digits of the surviving play cells.
      for (const TPunkt& q : pola) (*rozwiazanie)[q.x][q.y] = w[q.x][q.y];
    }
    return p;
  }
}

std::vector<TPlanszaZewnetrzna> WczytajJanko() {
  const std::filesystem::path folder = std::filesystem::path(SUMORA_EXTERNAL_DIR) / "janko";
  std::vector<TPlanszaZewnetrzna> wynik;
  pugi::xml_document dok;
  // A missing or unparsable XML file gives an empty list.
  if (!dok.load_file((folder / "janko.xml").c_str())) return wynik;
  for (pugi::xml_node s : dok.document_element().children("SUDOKU")) {
    TPlanszaZewnetrzna b;
    b.nr = s.child("DANE").child("NR_PLANSZY").text().as_int();
    TWiersze plansza, kwadrat;
    for (int x = 0; x < ROZMIAR; ++x) {
      const std::string nazwa = "X_" + std::to_string(x);
      plansza[x] = s.child("PLANSZA").child(nazwa.c_str()).text().get();
      kwadrat[x] = s.child("KWADRAT").child(nazwa.c_str()).text().get();
    }
    WyczyscPlansze(b.plansza);
    // A non-zero result from WczytajWierszePlanszy counts as unreadable and throws.
    if (WczytajWierszePlanszy(b.plansza, plansza, kwadrat)) throw std::runtime_error("janko board unreadable");
    UstawGeometrie(b.plansza);
    wynik.push_back(std::move(b));
  }
  // Without the solutions file the stream fails at once, and every solution stays zero-filled.
  std::ifstream roz(folder / "janko_solutions.txt");
  std::string linia;
  std::size_t i = 0;
  while (std::getline(roz, linia)) {
    if (linia.rfind("nr ", 0) != 0) continue;
    // Solution blocks must follow the boards in the same order: an extra block or a mismatched
    // number throws, while fewer blocks leave the later solutions at zero.
    if (i >= wynik.size() || std::stoi(linia.substr(3)) != wynik[i].nr)
      throw std::runtime_error("janko solutions out of order");
    for (int x = 0; x < ROZMIAR && std::getline(roz, linia); ++x) {
      const TPolaWiersza pola = RozbijWiersz(linia);
      // Each following line fills one x, and its fields fill y; a field that CzytajPoleLiczby does
      // not read as a number is stored as -1.
      for (int y = 0; y < ROZMIAR; ++y) wynik[i].rozwiazanie[x][y] = CzytajPoleLiczby(pola[y]).value_or(-1);
    }
    ++i;
  }
  return wynik;
}

}  // namespace sumora::test
