// Fuzz program over the row text codec: splitting a row, number fields, rows of
// numbers written back, and a board with a saved game laid over it. Input: up to 63
// lines, the PLANSZA, KWADRAT and NOTATKI rows X_0 .. X_20 in turn.

#include <cstdint>
#include <string>
#include <string_view>

#include "wiersz.h"
#include "wspolne_fuzz.h"

namespace {

using namespace sumora;

using sumora::fuzz::Wymagaj;

// Every field lies inside the text; with all 20 separators the fields joined give it back.
void SprawdzPodzial(std::string_view tekst) {
  const TPolaWiersza pola = RozbijWiersz(tekst);
  std::string zlozony;
  int kropek = 0;
  for (char c : tekst) kropek += c == '.';
  for (int y = 0; y < ROZMIAR; ++y) {
    Wymagaj(pola[y].empty() || (pola[y].data() >= tekst.data() &&
                                pola[y].data() + pola[y].size() <= tekst.data() + tekst.size()));
    if (y > 0) zlozony += '.';
    zlozony += pola[y];
  }
  if (kropek >= ROZMIAR - 1) Wymagaj(zlozony == tekst);
  else Wymagaj(pola[ROZMIAR - 1] == tekst.substr(tekst.empty() ? 0 : tekst.rfind('.') + 1));
}

// A row of numbers read and written again reads the same.
void SprawdzLiczby(std::string_view tekst) {
  const TPolaWiersza pola = RozbijWiersz(tekst);
  std::array<std::int32_t, ROZMIAR> kolumna{};
  for (int y = 0; y < ROZMIAR; ++y) {
    const auto v = CzytajPoleLiczby(pola[y]);
    if (!v) return;
    Wymagaj(CzytajPoleLiczby(std::to_string(*v)) == *v);
    kolumna[y] = *v;
  }
  const std::string zapis = ZapiszWierszLiczb(kolumna);
  const TPolaWiersza znowu = RozbijWiersz(zapis);
  for (int y = 0; y < ROZMIAR; ++y) Wymagaj(CzytajPoleLiczby(znowu[y]) == kolumna[y]);
}

bool TeSame(const TPlansza& a, const TPlansza& b) {
  return a.wartosci == b.wartosci && a.stale == b.stale && a.kwadrat == b.kwadrat && a.notatki == b.notatki;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  TWiersze wiersze[3];
  for (int i = 0; i < 3 * ROZMIAR && !tekst.empty(); ++i) {
    const auto koniec = tekst.find('\n');
    const std::string_view linia = tekst.substr(0, koniec);
    SprawdzPodzial(linia);
    SprawdzLiczby(linia);
    wiersze[i / ROZMIAR][i % ROZMIAR] = linia;
    tekst = koniec == std::string_view::npos ? std::string_view() : tekst.substr(koniec + 1);
  }

  TPlansza p;
  WyczyscPlansze(p);
  const TPlansza pusta = p;
  if (WczytajWierszePlanszy(p, wiersze[0], wiersze[1])) {
    Wymagaj(TeSame(p, pusta));
    return 0;
  }
  // The board written the way the library writes it reads the same.
  TWiersze zapis_planszy, zapis_kwadratu;
  for (int x = 0; x < ROZMIAR; ++x) {
    for (int y = 0; y < ROZMIAR; ++y) {
      const std::int32_t kod = p.wartosci[x][y];
      Wymagaj(kod >= 0 && SumaPoziom(kod) <= 45 && SumaPion(kod) <= 45 && p.stale[x][y] == (kod != 0));
    }
    zapis_planszy[x] = ZapiszWierszLiczb(p.wartosci[x]);
    zapis_kwadratu[x] = ZapiszWierszLiczb(p.kwadrat[x]);
  }
  TPlansza q;
  WyczyscPlansze(q);
  Wymagaj(!WczytajWierszePlanszy(q, zapis_planszy, zapis_kwadratu) && TeSame(p, q));

  const TPlansza przed = p;
  if (WczytajWierszeZapisu(p, wiersze[0], wiersze[2])) {
    Wymagaj(TeSame(p, przed));
    return 0;
  }
  TWiersze zapis_gry, zapis_notatek;
  for (int x = 0; x < ROZMIAR; ++x) {
    for (int y = 0; y < ROZMIAR; ++y) {
      Wymagaj(CzyPoprawneNotatki(p.notatki[x][y]));
      Wymagaj(p.stale[x][y] != 0 ? p.wartosci[x][y] == przed.wartosci[x][y]
                                 : p.wartosci[x][y] >= 0 && p.wartosci[x][y] <= 9);
    }
    zapis_gry[x] = ZapiszWierszLiczb(p.wartosci[x]);
    zapis_notatek[x] = ZapiszWierszNotatek(p.notatki[x]);
  }
  Wymagaj(!WczytajWierszeZapisu(q, zapis_gry, zapis_notatek) && TeSame(p, q));
  return 0;
}
