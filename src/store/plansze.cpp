// Board library: opening a board file, the boards of a level, loading a board,
// the random draw.

#include <chrono>
#include <random>

#include "magazyn.h"

namespace sumora {

namespace fs = std::filesystem;

namespace {

// Valid families run from 1 to RODZAJ_GRACZY inclusive, so 0 and negatives fail too.
bool CzyRodzaj(int rodzaj) { return rodzaj >= 1 && rodzaj <= RODZAJ_GRACZY; }

// For ("plansza", 3) the name is "plansza3.xml".
std::string NazwaPliku(const char* przed, int rodzaj) {
  return przed + std::to_string(rodzaj) + ".xml";
}

}  // namespace

TMagazyn::TMagazyn(fs::path folder_programu, fs::path folder_uzytkownika)
    : wiersze_listy(1001),
      lista_zapisow_okna(15001),
      folder_programu_(std::move(folder_programu)),
      folder_uzytkownika_(std::move(folder_uzytkownika)) {}

fs::path TMagazyn::PlikPlansz(int rodzaj) const {
  // Only the players' family reads its board file from the user folder; the games and saved-boards
  // files are always under the user folder.
  const fs::path& folder = rodzaj == RODZAJ_GRACZY ? folder_uzytkownika_ : folder_programu_;
  return folder / "Plansza" / NazwaPliku("plansza", rodzaj);
}
fs::path TMagazyn::PlikGier(int rodzaj) const {
  return folder_uzytkownika_ / "Gra" / NazwaPliku("gra", rodzaj);
}
fs::path TMagazyn::PlikZapisanych(int rodzaj) const {
  return folder_uzytkownika_ / "Gra" / NazwaPliku("gra_tl", rodzaj);
}
fs::path TMagazyn::PlikGraczy() const { return folder_uzytkownika_ / "Dane" / "dane.xml"; }

// The level list is cleared and the family remembered before anything else, so later lookups name
// this family's file; an out-of-range family gets an empty document and plik_brak without touching
// the disk.
TWynikOtwarcia TMagazyn::OtworzPlikPlansz(int rodzaj) {
  plansze_poziomu.clear();
  rodzaj_plansz = rodzaj;
  if (!CzyRodzaj(rodzaj)) {
    dok_plansz.Nowy();
    return plik_brak;
  }
  return dok_plansz.Otworz(PlikPlansz(rodzaj), *czytelnik);
}

// Positions given to WczytajPlansze index this list, which OtworzPlikPlansz empties.
void TMagazyn::WybierzPlanszePoziomu(bool latwy, bool sredni, bool trudny) {
  plansze_poziomu = dok_plansz.Wybierz(TekstPoziomu(latwy, sredni, trudny));
}

namespace {

TStatus CzytajPlansze(pugi::xml_node s, TPlansza& p, const fs::path& plik) {
  const auto blad = WczytajWierszePlanszy(p, CzytajWiersze(Element(s, "PLANSZA")),
                                          CzytajWiersze(Element(s, "KWADRAT")));
  // A bad row is reported as bledne_dane, with the board file's name in front of the reader's
  // message.
  if (blad) return {TKodStatusu::bledne_dane, plik.filename().string() + ": " + blad->Opis()};
  return TStatus::Ok();
}

}  // namespace

TStatus TMagazyn::WczytajPlansze(int pozycja, TPlansza& p) const {
  if (pozycja < 0 || pozycja >= static_cast<int>(plansze_poziomu.size()))
    return {TKodStatusu::poza_lista, "brak planszy na pozycji " + std::to_string(pozycja)};
  return CzytajPlansze(plansze_poziomu[pozycja], p, PlikPlansz(rodzaj_plansz));
}

TStatus TMagazyn::WczytajPlanszeNr(std::int32_t nr_planszy, TPlansza& p) const {
  // This looks through the whole open board document, not only the current level list.
  if (const pugi::xml_node s = PlanszaONumerze(dok_plansz.Korzen(), nr_planszy))
    return CzytajPlansze(s, p, PlikPlansz(rodzaj_plansz));
  return {TKodStatusu::poza_lista, "brak planszy nr " + std::to_string(nr_planszy)};
}

TLosowanie LosowanieZZegara() {
  // The engine is shared, so every copy of the returned function draws from one sequence; each
  // call gives 0..n-1 and needs n above 0.
  auto silnik = std::make_shared<std::mt19937>(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return [silnik](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*silnik); };
}

TWarunkiLosowania WarunkiLosowania(const TGracz& g) {
  return {g.los_proby, g.los_sukcesy, g.los_poddania, g.los_zapisy};
}

int TMagazyn::LosujPlansze(int gracz, const TWarunkiLosowania& w, bool latwy, bool sredni, bool trudny,
                           int poz_listy, const TLosowanie& los) const {
  // The board of the highlighted list row, when the row exists, is the one a draw should try to
  // avoid.
  std::optional<int> biezaca;
  if (poz_listy >= 0 && poz_listy < static_cast<int>(wiersze_listy.size()))
    biezaca = wiersze_listy[poz_listy].nr_planszy;

  TWezly znalezione = dok_gier.Wybierz(TekstLosowania(gracz, w, latwy, sredni, trudny));
  pugi::xml_node wybrana;
  if (znalezione.empty()) return LOS_BRAK;
  if (znalezione.size() == 1) {
    const auto nr = CzytajLiczbe(znalezione[0], "NR_PLANSZY");
    if (!nr) return LOS_BLEDNE_DANE;
    // A single candidate that is the current board is reported rather than drawn again.
    if (nr == biezaca) return LOS_TYLKO_BIEZACA;
    wybrana = znalezione[0];
  } else {
    // With several candidates the selection is redone without the current board, so the draw
    // always moves elsewhere.
    if (biezaca) znalezione = dok_gier.Wybierz(TekstLosowania(gracz, w, latwy, sredni, trudny, biezaca));
    if (znalezione.empty()) return LOS_BRAK;
    const int n = static_cast<int>(znalezione.size());
    // Any result of los is folded into range: n = 5 and -7 give (-7 % 5) = -2, then (-2 + 5) % 5 =
    // 3.
    wybrana = znalezione[((los(n) % n) + n) % n];
  }

  const auto nr = CzytajLiczbe(wybrana, "NR_PLANSZY");
  if (!nr) return LOS_BLEDNE_DANE;
  // The board is drawn from dok_gier, but the result is its position in gry_poziomu, matched by
  // NR_PLANSZY; no match gives LOS_BRAK.
  for (std::size_t k = 0; k < gry_poziomu.size(); ++k)
    if (CzytajLiczbe(gry_poziomu[k], "NR_PLANSZY") == nr) return static_cast<int>(k);
  return LOS_BRAK;
}

}  // namespace sumora
