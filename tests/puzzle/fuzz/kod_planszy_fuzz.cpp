// Fuzz program over board codes. The input is read twice: as a code as a player
// pastes it, and as a payload sealed with its checksum, so the reader gets past the
// checksum to the cells and sums. A code read is a sound board: its own code reads
// back the same board.

#include <cstdint>
#include <string>
#include <vector>

#include "kod_planszy.h"
#include "wspolne_fuzz.h"

namespace {

using namespace sumora;
using sumora::fuzz::Wymagaj;

bool TeSame(const TPlansza& a, const TPlansza& b) {
  return a.wartosci == b.wartosci && a.stale == b.stale && a.kwadrat == b.kwadrat;
}

void Sprawdz(const std::string& kod) {
  const TOdczytKodu o = CzytajKod(kod);
  Wymagaj(o.ok == o.blad.empty());
  if (!o.ok) return;
  Wymagaj(o.szer >= 1 && o.szer <= ROZMIAR && o.wys >= 1 && o.wys <= ROZMIAR);
  const TWynikKodu k = KodPlanszy(o.plansza);
  Wymagaj(!k.kod.empty());
  const TOdczytKodu znowu = CzytajKod(k.kod);
  Wymagaj(znowu.ok && TeSame(znowu.plansza, o.plansza));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  Sprawdz(std::string(reinterpret_cast<const char*>(dane), rozmiar));
  Sprawdz(ZlozKod(std::vector<std::uint8_t>(dane, dane + rozmiar)));
  return 0;
}
