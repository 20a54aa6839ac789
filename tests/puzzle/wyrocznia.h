#pragma once
// A slow, literal reading of the game's rule check and search on strings, kept to
// check the fast solver against: same candidates, same trail, same completion.
// It backtracks the way the fast one does: the first step after a backtrack is
// the next candidate of the try below, and a backtrack that finds no try ends the
// solve as not solvable.

#include <string>
#include <vector>

#include "plansza.h"

namespace sumora::test {

struct TWyrocznia {
  Siatka<std::string> uzyte, kandydaci, dozwolone;
  Siatka<int> konflikty{};
  std::vector<std::string> stos_prob;
  std::string status_rozwiazania;
  bool przerwano = false, bledna = false;
  int liczba_poczatkowa = 0, liczba_otwartych = 0;
  std::string ostatni_zdjety;
  std::string proba_kandydaci;
  int proba_x = 0, proba_y = 0;
  bool cyfry_dozwolone[10] = {};
  bool limit_osiagniety = false;

  void SprawdzKonflikty(TPlansza& p);
  void PrzeliczKandydatow(TPlansza& p, bool stop_na_bledzie);
  bool SprawdzSumy(const TPlansza& p);
  void PrzygotujRozwiazywanie(TPlansza& p);
  void Rozwiazuj(TPlansza& p, int limit_iteracji);
  void CzyRozwiazywalna(TPlansza& p, int limit_iteracji);

 private:
  struct Bieg {
    int l = 0, e = 0, s = 0;
    std::string cyfry;
  };
  Bieg Skanuj(const TPlansza& p, int x, int y, bool pion) const;
  void Przebieg(TPlansza& p, bool pion);
  bool KrokWnioskowania(TPlansza& p);
  void Wnioskuj(TPlansza& p);
  void WybierzPoleProby();
  void WykonajProbe(TPlansza& p);
  void Rozgaleziaj(TPlansza& p);
  void Wycofaj(TPlansza& p);
  void ZdejmijWpis(TPlansza& p);
  bool stop_ = false, stop_na_bledzie_ = false;
};

}  // namespace sumora::test
