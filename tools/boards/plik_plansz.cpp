/*
 * Loads board files through TDokument and turns them into board records. Otworz and OtworzTekst
 * load the XML, and Rozbierz then sorts the root's child elements into SUDOKU nodes and the names
 * of everything else. Wczytaj is called per node afterwards and fills a TPlanszaPliku, returning
 * the first form error it finds. TekstPlikuPlansz writes the same layout back out, and RodzajPliku
 * takes the family from the file name.
 */
#include "plik_plansz.h"

#include <regex>

#include "wiersz.h"

namespace sumora::plansze {

std::string TPlikPlansz::Otworz(const std::filesystem::path& plik) { return Rozbierz(dok_.Otworz(plik)); }

std::string TPlikPlansz::OtworzTekst(std::string_view tekst) { return Rozbierz(dok_.OtworzTekst(tekst)); }

std::string TPlikPlansz::Rozbierz(TWynikOtwarcia wynik) {
  // Both lists are cleared before the result is checked, so a failed open leaves no boards from an
  // earlier file.
  plansze_.clear();
  obce_.clear();
  switch (wynik) {
    case plik_brak: return "file not found";
    case plik_uszkodzony: return "not well-formed XML";
    default: break;
  }
  const pugi::xml_node korzen = dok_.Korzen();
  if (!korzen) return "no root element";
  for (pugi::xml_node e : korzen.children()) {
    // Text and comment nodes under the root are neither boards nor foreign elements.
    if (e.type() != pugi::node_element) continue;
    if (std::string_view(e.name()) == "SUDOKU")
      plansze_.push_back(e);
    else
      obce_.push_back(e.name());
  }
  return "";
}

std::optional<std::string> TPlikPlansz::Wczytaj(pugi::xml_node s, TPlanszaPliku& b) const {
  // Every field is reset first, so a board that fails early does not keep values from the previous
  // call on the same record.
  b.nr = 0;
  b.trudnosc = 0;
  b.autor.clear();
  b.opis.clear();
  WyczyscPlansze(b.plansza);
  const pugi::xml_node dane = s.child("DANE");
  if (!dane) return "no DANE";
  const pugi::xml_node nr = dane.child("NR_PLANSZY");
  const auto liczba_nr = CzytajLiczbe(dane, "NR_PLANSZY");
  // The element has to exist, parse as a number and have non-empty text.
  if (!nr || !liczba_nr || TekstElementu(nr).empty()) return "NR_PLANSZY missing or not a number";
  b.nr = *liczba_nr;
  const auto trudnosc = CzytajLiczbe(dane, "TRUDNOSC");
  if (!dane.child("TRUDNOSC") || !trudnosc || *trudnosc < 0 || *trudnosc > 2) return "TRUDNOSC missing or not 0, 1 or 2";
  b.trudnosc = *trudnosc;
  b.autor = CzytajTekst(dane, "AUTOR");
  b.opis = CzytajTekst(dane, "OPIS");
  if (b.autor.empty()) return "AUTOR missing or empty";
  if (b.opis.empty()) return "OPIS missing or empty";
  const pugi::xml_node plansza = s.child("PLANSZA"), kwadrat = s.child("KWADRAT");
  if (!plansza) return "no PLANSZA";
  if (!kwadrat) return "no KWADRAT";
  TWiersze wiersze[2];
  const pugi::xml_node elementy[2] = {plansza, kwadrat};
  for (int e = 0; e < 2; ++e) {
    // One bit per row index records which X_ rows were seen. A repeated index keeps its first row,
    // and later ones are skipped.
    unsigned jest = 0;
    for (pugi::xml_node w = elementy[e].first_child(); w; w = w.next_sibling()) {
      const char* n = w.name();
      // n[1] is read only when n[0] is 'X', so a one-letter name does not read past its end.
      if (n[0] != 'X' || n[1] != '_') continue;
      const auto i = CzytajPoleLiczby(n + 2);
      if (!i || *i < 0 || *i >= ROZMIAR || (jest & (1u << *i))) continue;
      jest |= 1u << *i;
      wiersze[e][*i] = w.child_value();
    }
    // Every index from 0 to ROZMIAR-1 must appear, and the first missing one is reported.
    for (int i = 0; i < ROZMIAR; ++i)
      if (!(jest & (1u << i))) return std::string(elementy[e].name()) + " has no X_" + std::to_string(i);
  }
  if (const auto blad = WczytajWierszePlanszy(b.plansza, wiersze[0], wiersze[1]))
    return blad->Opis();
  return std::nullopt;
}

int RodzajPliku(const std::filesystem::path& plik) {
  // regex_match has to cover the whole name, so "plansza07.xml" gives 7, while "xplansza7.xml" and
  // "plansza123.xml" give 0. Numbers outside 1..11, such as 0 or 12, also give 0.
  static const std::regex wzor("plansza([0-9]{1,2})\\.xml");
  std::smatch m;
  const std::string nazwa = plik.filename().string();
  if (!std::regex_match(nazwa, m, wzor)) return 0;
  const int n = std::stoi(m[1].str());
  return n >= 1 && n <= RODZAJ_WLASNY ? n : 0;
}

namespace {

// Only &, < and > are escaped, which is enough for element text.
void DopiszTekst(std::string& w, std::string_view t) {
  for (char c : t) {
    switch (c) {
      case '&': w += "&amp;"; break;
      case '<': w += "&lt;"; break;
      case '>': w += "&gt;"; break;
      default: w += c;
    }
  }
}

void DopiszWiersze(std::string& w, const char* nazwa, const Siatka<std::int32_t>& pola) {
  w += '<';
  w += nazwa;
  w += '>';
  for (int x = 0; x < ROZMIAR; ++x) {
    const std::string n = "X_" + std::to_string(x);
    w += '<' + n + '>' + ZapiszWierszLiczb(pola[x]) + "</" + n + '>';
  }
  w += "</";
  w += nazwa;
  w += '>';
}

}  // namespace

std::string TekstPlikuPlansz(const std::vector<TPlanszaPliku>& plansze) {
  std::string w = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLANSZE>\n";
  for (const TPlanszaPliku& b : plansze) {
    w += "<SUDOKU><DANE><NR_PLANSZY>" + std::to_string(b.nr) + "</NR_PLANSZY><TRUDNOSC>" +
         std::to_string(b.trudnosc) + "</TRUDNOSC><AUTOR>";
    DopiszTekst(w, b.autor);
    w += "</AUTOR><OPIS>";
    DopiszTekst(w, b.opis);
    w += "</OPIS></DANE>\n";
    Siatka<std::int32_t> sumy{};
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) sumy[x][y] = CzyPoleSumy(b.plansza, x, y) ? b.plansza.wartosci[x][y] : 0;
    DopiszWiersze(w, "PLANSZA", sumy);
    w += '\n';
    DopiszWiersze(w, "KWADRAT", b.plansza.kwadrat);
    w += "</SUDOKU>\n";
  }
  w += "</PLANSZE>\n";
  return w;
}

}  // namespace sumora::plansze
