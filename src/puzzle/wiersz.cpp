/*
 * Splits "."-separated row texts into fields, parses number and note fields, and writes grids back
 * in the same text form. Both loaders first parse and check every field of every row into local
 * grids, and only then write to the board, so an error leaves `p` as it was. WczytajWierszeZapisu
 * relies on the `stale` flags that WczytajWierszePlanszy sets, so it has to run after it.
 */
#include "wiersz.h"

#include <charconv>

namespace sumora {

// Example: "1..3" gives field 0 "1", field 1 "", then no "." is left, so fields 2..19 stay empty
// and field 20 takes "3".
TPolaWiersza RozbijWiersz(std::string_view tekst) {
  TPolaWiersza pola{};
  std::size_t od = 0;
  for (int i = 0; i < ROZMIAR - 1; ++i) {
    const std::size_t kropka = tekst.find('.', od);
    if (kropka == std::string_view::npos) {
      pola[ROZMIAR - 1] = tekst.substr(od);
      return pola;
    }
    pola[i] = tekst.substr(od, kropka - od);
    od = kropka + 1;
  }
  pola[ROZMIAR - 1] = tekst.substr(od);
  return pola;
}

std::optional<std::int32_t> CzytajPoleLiczby(std::string_view pole) {
  // A blank field and "0" read the same, which matches DopiszWierszLiczb writing 0 as an empty
  // field.
  if (pole.empty()) return 0;
  // The manual scan rejects a lone "-", a "+" and spaces. from_chars then reports values outside
  // 32 bits, such as "3000000000", through `ec`.
  const std::size_t cyfry_od = pole.front() == '-' ? 1 : 0;
  if (cyfry_od == pole.size()) return std::nullopt;
  for (std::size_t i = cyfry_od; i < pole.size(); ++i)
    if (pole[i] < '0' || pole[i] > '9') return std::nullopt;
  std::int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(pole.data(), pole.data() + pole.size(), v);
  if (ec != std::errc() || ptr != pole.data() + pole.size()) return std::nullopt;
  return v;
}

std::string ZapiszWierszLiczb(const std::array<std::int32_t, ROZMIAR>& kolumna) {
  std::string s;
  DopiszWierszLiczb(s, kolumna);
  return s;
}

void DopiszWierszLiczb(std::string& w, const std::array<std::int32_t, ROZMIAR>& kolumna) {
  // Each field needs at most 11 characters ("-2147483648"), plus its separator, so 12 per field is
  // enough.
  char t[ROZMIAR * 12];
  char* k = t;
  for (int y = 0; y < ROZMIAR; ++y) {
    if (y > 0) *k++ = '.';
    const std::int32_t v = kolumna[y];
    // Digits 1..9 take a one-character path and zero writes nothing. For example {5, 0, -12, 0,
    // ...} starts "5..-12.".
    if (v > 0 && v < 10)
      *k++ = static_cast<char>('0' + v);
    else if (v != 0)
      k = std::to_chars(k, t + sizeof t, v).ptr;
  }
  w.append(t, k);
}

// Notes are joined as they are, without any check.
std::string ZapiszWierszNotatek(const std::array<std::string, ROZMIAR>& kolumna) {
  std::string s;
  for (int y = 0; y < ROZMIAR; ++y) {
    if (y > 0) s.push_back('.');
    s += kolumna[y];
  }
  return s;
}

std::string TBladOdczytu::Opis() const {
  return element + ", wiersz X_" + std::to_string(wiersz) + ", pole " + std::to_string(pole) +
         ": " + powod;
}

// Only the characters '1'..'9' are allowed, each at most once, so "39" passes and "33" fails. An
// empty text passes.
bool CzyPoprawneNotatki(std::string_view notatki) {
  MaskaCyfr byly = 0;
  for (char c : notatki) {
    if (c < '1' || c > '9') return false;
    const MaskaCyfr b = Bit(c - '0');
    if (byly & b) return false;
    byly |= b;
  }
  return true;
}

namespace {

using Kolumny = Siatka<std::int32_t>;

// Stops at the first bad field and reports its row x and field y. `out` may be partly filled, but
// it is only a local grid.
std::optional<TBladOdczytu> CzytajLiczby(const char* element, const TWiersze& wiersze, Kolumny& out) {
  for (int x = 0; x < ROZMIAR; ++x) {
    const TPolaWiersza pola = RozbijWiersz(wiersze[x]);
    for (int y = 0; y < ROZMIAR; ++y) {
      const auto v = CzytajPoleLiczby(pola[y]);
      if (!v) return TBladOdczytu{element, x, y, "\"" + std::string(pola[y]) + "\" nie jest liczbą"};
      out[x][y] = *v;
    }
  }
  return std::nullopt;
}

bool CzyKodSumy(std::int32_t kod) {
  return kod >= 0 && SumaPoziom(kod) <= 45 && SumaPion(kod) <= 45;
}

}  // namespace

std::optional<TBladOdczytu> WczytajWierszePlanszy(TPlansza& p, const TWiersze& plansza,
                                                   const TWiersze& kwadrat) {
  Kolumny wart{}, kw{};
  // Both grids are parsed before any clue code is checked, so a parse error in KWADRAT is reported
  // before an out-of-range code in PLANSZA.
  if (auto b = CzytajLiczby("PLANSZA", plansza, wart)) return b;
  if (auto b = CzytajLiczby("KWADRAT", kwadrat, kw)) return b;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (!CzyKodSumy(wart[x][y]))
        return TBladOdczytu{"PLANSZA", x, y, "kod sumy " + std::to_string(wart[x][y]) + " poza zakresem"};
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      p.wartosci[x][y] = wart[x][y];
      // Any nonzero value marks a clue cell.
      p.stale[x][y] = wart[x][y] != 0 ? 1 : 0;
      p.kwadrat[x][y] = kw[x][y];
    }
  return std::nullopt;
}

std::optional<TBladOdczytu> WczytajWierszeZapisu(TPlansza& p, const TWiersze& plansza,
                                                  const TWiersze& notatki) {
  Kolumny wart{};
  if (auto b = CzytajLiczby("PLANSZA", plansza, wart)) return b;
  // These views point into the `notatki` texts. They are copied into owned strings when written to
  // `p`.
  Siatka<std::string_view> nt{};
  for (int x = 0; x < ROZMIAR; ++x) {
    const TPolaWiersza pola = RozbijWiersz(notatki[x]);
    for (int y = 0; y < ROZMIAR; ++y) {
      if (!CzyPoprawneNotatki(pola[y]))
        return TBladOdczytu{"NOTATKI", x, y, "\"" + std::string(pola[y]) + "\" nie są notatkami"};
      nt[x][y] = pola[y];
    }
  }
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.stale[x][y] == 0 && (wart[x][y] < 0 || wart[x][y] > 9))
        return TBladOdczytu{"PLANSZA", x, y, "cyfra " + std::to_string(wart[x][y]) + " poza zakresem 0..9"};
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (p.stale[x][y] == 0) p.wartosci[x][y] = wart[x][y];
      p.notatki[x][y] = std::string(nt[x][y]);
    }
  return std::nullopt;
}

}  // namespace sumora
