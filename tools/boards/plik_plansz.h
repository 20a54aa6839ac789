#pragma once
// Board files: reading every board of a file with what is wrong with its form,
// and writing a whole file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dokument.h"
#include "plansza.h"

namespace sumora::plansze {

struct TPlanszaPliku {
  int nr = 0;
  int trudnosc = 0;
  std::string autor, opis;
  TPlansza plansza;  // wartosci, stale and kwadrat as the file gives them
};

class TPlikPlansz {
 public:
  // "" when the file opened, otherwise why not.
  std::string Otworz(const std::filesystem::path& plik);
  // The same from the file's text in memory.
  std::string OtworzTekst(std::string_view tekst);
  // The SUDOKU elements in document order.
  const TWezly& Plansze() const { return plansze_; }
  // Elements of the root that are not boards.
  const std::vector<std::string>& Obce() const { return obce_; }
  // Reads one board; the reason when its form is wrong (the number is read first
  // whenever it can be, so the caller can name the board).
  std::optional<std::string> Wczytaj(pugi::xml_node sudoku, TPlanszaPliku& b) const;

 private:
  std::string Rozbierz(TWynikOtwarcia wynik);
  TDokument dok_;
  TWezly plansze_;
  std::vector<std::string> obce_;
};

// The family of a file named plansza<N>.xml, or 0.
int RodzajPliku(const std::filesystem::path& plik);

// The text of a board file holding these boards in this order.
std::string TekstPlikuPlansz(const std::vector<TPlanszaPliku>& plansze);

}  // namespace sumora::plansze
