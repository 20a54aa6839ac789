// Differential fuzz program over the board file's two readers: whenever the streaming
// reader of `sumora-boards solve` takes a file, the general reader must take it too,
// every board without a fault, and give the same boards in the same order. A file the
// streaming reader refuses goes to the general reader, which names the fault.

#include <stdio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "czytnik_plansz.h"
#include "plik_plansz.h"
#include "wspolne_fuzz.h"

namespace {

using namespace sumora;
using namespace sumora::plansze;

using sumora::fuzz::Wymagaj;

struct TZamknij {
  void operator()(FILE* f) const { fclose(f); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  std::vector<TPlanszaPliku> szybkie;
  bool szybko = false;
  if (rozmiar > 0) {
    const std::unique_ptr<FILE, TZamknij> plik(fmemopen(tekst.data(), tekst.size(), "rb"));
    Wymagaj(plik != nullptr);
    szybko = CzytajPlanszeSzybko(plik.get(), [&](TPlanszaPliku& b) { szybkie.push_back(b); });
  }

  TPlikPlansz ogolny;
  const std::string blad = ogolny.OtworzTekst(tekst);
  std::vector<TPlanszaPliku> ogolne;
  bool ogolnie = blad.empty();
  if (ogolnie) {
    for (const pugi::xml_node s : ogolny.Plansze()) {
      TPlanszaPliku b;
      if (ogolny.Wczytaj(s, b)) ogolnie = false;
      else ogolne.push_back(std::move(b));
    }
  }
  if (!szybko) return 0;
  Wymagaj(ogolnie && szybkie.size() == ogolne.size());
  for (std::size_t i = 0; i < ogolne.size(); ++i) {
    const TPlanszaPliku &a = szybkie[i], &b = ogolne[i];
    Wymagaj(a.nr == b.nr && a.trudnosc == b.trudnosc && a.autor == b.autor && a.opis == b.opis);
    Wymagaj(a.plansza.wartosci == b.plansza.wartosci && a.plansza.stale == b.plansza.stale &&
            a.plansza.kwadrat == b.plansza.kwadrat);
  }
  return 0;
}
