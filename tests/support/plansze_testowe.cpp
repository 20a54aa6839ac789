#include "plansze_testowe.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "wiersz.h"

namespace sumora::test {

TPlansza Narysuj(const std::vector<std::string>& wiersze) {
  TPlansza p;
  WyczyscPlansze(p);
  for (int y = 0; y < static_cast<int>(wiersze.size()); ++y) {
    std::istringstream in(wiersze[y]);
    std::string t;
    for (int x = 0; in >> t; ++x) {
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
        if (ukosnik == std::string::npos) throw std::invalid_argument("bad cell: " + t);
        const std::string d = t.substr(0, ukosnik), a = t.substr(ukosnik + 1);
        p.kwadrat[x][y] = 1;
        p.stale[x][y] = 1;
        p.wartosci[x][y] = KodSumy(a.empty() ? 0 : std::stoi(a), d.empty() ? 0 : std::stoi(d));
      }
    }
  }
  UstawGeometrie(p);
  return p;
}

std::vector<TPlanszaZewnetrzna> WczytajJanko() {
  const std::filesystem::path folder = std::filesystem::path(SUMORA_EXTERNAL_DIR) / "janko";
  std::vector<TPlanszaZewnetrzna> wynik;
  pugi::xml_document dok;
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
    if (WczytajWierszePlanszy(b.plansza, plansza, kwadrat)) throw std::runtime_error("janko board unreadable");
    UstawGeometrie(b.plansza);
    wynik.push_back(std::move(b));
  }
  std::ifstream roz(folder / "janko_solutions.txt");
  std::string linia;
  std::size_t i = 0;
  while (std::getline(roz, linia)) {
    if (linia.rfind("nr ", 0) != 0) continue;
    if (i >= wynik.size() || std::stoi(linia.substr(3)) != wynik[i].nr)
      throw std::runtime_error("janko solutions out of order");
    for (int x = 0; x < ROZMIAR && std::getline(roz, linia); ++x) {
      const TPolaWiersza pola = RozbijWiersz(linia);
      for (int y = 0; y < ROZMIAR; ++y) wynik[i].rozwiazanie[x][y] = CzytajPoleLiczby(pola[y]).value_or(-1);
    }
    ++i;
  }
  return wynik;
}

}  // namespace sumora::test
