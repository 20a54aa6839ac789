// Feeds outside text to the store as its four kinds of file and runs every reading
// and writing path over it. Input: board file, games file, saved-boards file and
// dane.xml, separated by lines "@@".

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "magazyn.h"
#include "wspolne_fuzz.h"

namespace {

namespace fs = std::filesystem;
using namespace sumora;

// One folder for the whole run: the static local calls fuzz::NowyFolder only on the first input,
// and every later input reuses that path.
const fs::path& Folder() {
  static const fs::path folder = fuzz::NowyFolder("sumora-fuzz");
  return folder;
}

// Parent folders are made first because each input starts by removing the whole folder. The binary
// stream writes the fuzzed bytes without any newline translation.
void Pisz(const fs::path& p, std::string_view tekst) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
}

// Runs each level in turn, with exactly one of the three flags true, and reopens and repairs the
// family's files every time. It reads list rows, reads and saves up to four boards, bumps counters
// and draws a board. It then walks the players paths on dane.xml, so every reading and writing
// path meets the fuzzed text.
void Przejdz(TMagazyn& m, int rodzaj) {
  TStanGry stan;
  for (int poziom = 0; poziom < 3; ++poziom) {
    const bool l = poziom == 0, s = poziom == 1, t = poziom == 2;
    m.OtworzPlikPlansz(rodzaj);
    m.WybierzPlanszePoziomu(l, s, t);
    m.NaprawPlikGier(rodzaj, m.OtworzPlikGier(rodzaj));
    m.NaprawPlikZapisanych(rodzaj, m.OtworzPlikZapisanych(rodzaj));
    m.WybierzGryPoziomu(l, s, t);
    m.WybierzZapisanePoziomu(l, s, t);
    m.WyczyscWierszeListy(1000);
    m.WczytajWierszeListy(3, 0);
    for (int k = 0; k < static_cast<int>(m.plansze_poziomu.size()) && k < 4; ++k) {
      TPlansza p;
      WyczyscPlansze(p);
      m.WczytajPlansze(k, p);
      // A board without a readable NR_PLANSZY uses 0, so loading and saving still run, with a
      // number that may match no board.
      const std::int32_t nr = CzytajLiczbe(m.plansze_poziomu[k], "NR_PLANSZY").value_or(0);
      m.WczytajZapisanaPlansze(nr, 3, p);
      m.ZapiszPlanszeGracza(rodzaj, nr, 3, p, k);
      m.ZmienLiczniki(rodzaj, nr, 3, [](TLiczniki& l) { l.il_prob += 1; });
    }
    // The chooser returns n - 1, the last index, so the draw gives the same result on every run.
    m.LosujPlansze(3, {true, false, true, false}, l, s, t, 0, [](int n) { return n - 1; });
  }
  m.CzySaZapisaneGry(3);
  // With no saved games the last index is -1.
  m.WczytajListeZapisow(3, rodzaj, 0, static_cast<int>(m.wybrane_zapisy.size()) - 1);
  m.NaprawPlikGraczy(m.OtworzPlikGraczy());
  m.WczytajGraczy(stan);
  m.DodajGracza("Łucja", stan);
  // With no players the last row is -1.
  m.SortujListeGraczy(stan.ilosc_graczy - 1);
  m.CzyGraczIstnieje("ŁUCJA", stan.ilosc_graczy - 1);
  m.ZapiszGracza(stan.nr_gracza, stan);
  m.UsunGracza(stan.nr_gracza, 0, stan);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const auto pliki = fuzz::RozdzielPliki<4>(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
  const fs::path program = Folder() / "program", uzytkownik = Folder() / "uzytkownik";
  fs::remove_all(Folder());
  // Input length picks the family: an even size gives family 1 and an odd size gives
  // RODZAJ_WLASNY. This changes every file name below.
  const int rodzaj = rozmiar % 2 == 0 ? 1 : RODZAJ_WLASNY;
  // The board file is always written, even when empty. The other three are written only when
  // non-empty, so their missing-file paths also run.
  Pisz(program / "Plansza" / ("plansza" + std::to_string(rodzaj) + ".xml"), pliki[0]);
  if (!pliki[1].empty()) Pisz(uzytkownik / "Gra" / ("gra" + std::to_string(rodzaj) + ".xml"), pliki[1]);
  if (!pliki[2].empty()) Pisz(uzytkownik / "Gra" / ("gra_tl" + std::to_string(rodzaj) + ".xml"), pliki[2]);
  if (!pliki[3].empty()) Pisz(uzytkownik / "Dane" / "dane.xml", pliki[3]);
  TMagazyn m(program, uzytkownik);
  Przejdz(m, rodzaj);
  return 0;
}
