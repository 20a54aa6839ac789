#pragma once
// The board-choice screen's drawing of the selected board: its shape, its clue
// cells and the digits of the player's saved game. Built when the selection
// changes, from the cell pictures of the skin, and kept for the boards seen last,
// so that holding an arrow key down the list costs no more than a frame.

#include <cstdint>
#include <deque>
#include <filesystem>

#include "dokument.h"
#include "kolekcja_obrazow.h"

namespace sumora {

struct TSesja;

class TPodglad {
 public:
  // Follows the selected row of the list: the picture is built or taken from those
  // kept. Nothing to show without a board there (or when it cannot be read).
  void Ustaw(TSesja& s);
  // One item, the drawing of the board (cells outside it see-through); null
  // when there is none.
  const TKolekcjaObrazow* Obraz() const { return jest_ ? &obraz_ : nullptr; }

  struct TKlucz {
    std::int64_t skorka = 0;  // the cell pictures the drawing was made of
    int rodzaj = 0, poziom = 0, pozycja = 0, nr_planszy = 0, gracz = 0, il_zapisow = 0, czas_ost_zapis = 0;
    bool operator==(const TKlucz&) const = default;
  };

 private:
  QImage Zbuduj(TSesja& s, const TKlucz& k);
  void OtworzZapisane(TSesja& s, int rodzaj);

  static constexpr std::size_t ZACHOWANYCH = 16;
  std::deque<std::pair<TKlucz, QImage>> zachowane_;  // the newest first
  TKolekcjaObrazow obraz_;
  bool jest_ = false;
  TKlucz pokazany_;
  // The family's saved boards as last read, and when the file was written.
  TDokument zapisane_;
  int rodzaj_zapisanych_ = 0;
  std::filesystem::file_time_type czas_zapisanych_{};
};

}  // namespace sumora
