// Fuzz program over the store's readers in memory: the board file, a games file, its
// saved-boards file and the players file, read as the board choice, the saved-games
// list and the players list read them. Input: the four texts separated by lines "@@"
// (the seeds of magazyn_fuzz serve both). Saving is left to magazyn_fuzz.

#include <cstdint>
#include <string>
#include <string_view>

#include "magazyn.h"
#include "wspolne_fuzz.h"

namespace {

using namespace sumora;
using fuzz::Wymagaj;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const auto pliki = fuzz::RozdzielPliki<4>(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
  const int rodzaj = rozmiar % 2 == 0 ? 1 : RODZAJ_WLASNY;
  // One store for every input, as the game keeps one (its tables are large); the rows an
  // input filled are cleared again at its end. Folders that do not exist: a lookup in
  // the board file on disk finds nothing.
  static TMagazyn m("/nonexistent/sumora-fuzz/program", "/nonexistent/sumora-fuzz/user");
  m.dok_plansz.OtworzTekst(pliki[0]);
  m.rodzaj_plansz = rodzaj;
  m.dok_gier.OtworzTekst(pliki[1]);
  m.rodzaj_gier = rodzaj;
  m.dok_zapisanych.OtworzTekst(pliki[2]);
  m.rodzaj_zapisanych = rodzaj;
  m.dok_zapisow.OtworzTekst(pliki[1]);
  // As OtworzPlikGraczy: a document without its ROOT counts as none.
  if (m.dok_graczy.OtworzTekst(pliki[3]) == plik_otwarty && std::string_view(m.dok_graczy.Korzen().name()) != "ROOT")
    m.dok_graczy.Nowy();

  const int gracz = static_cast<int>(rozmiar % 5);
  for (int poziom = 0; poziom < 3; ++poziom) {
    const bool l = poziom == 0, s = poziom == 1, t = poziom == 2;
    m.WybierzPlanszePoziomu(l, s, t);
    m.WybierzGryPoziomu(l, s, t);
    m.WybierzZapisanePoziomu(l, s, t);
    m.WyczyscWierszeListy(1000);
    m.WczytajWierszeListy(gracz, 0);
    for (int k = 0; k < static_cast<int>(m.gry_poziomu.size()) && k < 8; ++k) m.DoczytajWiersz(gracz, k);
    for (int k = 0; k < static_cast<int>(m.plansze_poziomu.size()) && k < 4; ++k) {
      TPlansza p;
      WyczyscPlansze(p);
      m.WczytajPlansze(k, p);
      m.WczytajZapisanaPlansze(CzytajLiczbe(m.plansze_poziomu[k], "NR_PLANSZY").value_or(0), gracz, p);
    }
    const int los = m.LosujPlansze(gracz, {true, false, true, false}, l, s, t, 0, [](int n) { return n - 1; });
    Wymagaj(los == LOS_BRAK || los == LOS_TYLKO_BIEZACA || los == LOS_BLEDNE_DANE ||
            (los >= 0 && los < static_cast<int>(m.gry_poziomu.size())));
  }
  m.UszkodzoneRekordy(gracz);
  m.WybierzZapisaneGryGracza(gracz);
  m.WczytajListeZapisow(gracz, rodzaj, 0, static_cast<int>(m.wybrane_zapisy.size()) - 1);
  m.WyczyscListeZapisow(static_cast<int>(m.wybrane_zapisy.size()) - 1);

  TStanGry stan;
  m.WczytajGraczy(stan);
  Wymagaj(stan.ilosc_graczy == static_cast<int>(m.lista_graczy.size()));
  m.SortujListeGraczy(stan.ilosc_graczy - 1);
  m.NajwiekszyNumerGracza();
  if (m.DodajGracza("Łucja", stan).ok()) {
    Wymagaj(m.CzyGraczIstnieje("ŁUCJA", stan.ilosc_graczy - 1));
    m.UsunGracza(stan.nr_gracza, 0, stan);
  }
  return 0;
}
