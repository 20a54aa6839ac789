#pragma once
// The user folder's files read straight from disk with pugixml, held against the
// model, and the edits that damage one value of them.

#include <optional>
#include <string>
#include <vector>

#include "model.h"

namespace sumora::przeplywy {

// A difference found: its kind (what shrinking keeps to) and what it is.
struct TBlad {
  std::string rodzaj;
  std::string opis;
};

// Gra/gra<N>.xml, Gra/gra_tl<N>.xml of every family played and Plansza/plansza12.xml
// against the model; the first difference.
std::optional<TBlad> PorownajPliki(const TModel& m, const fs::path& uzytkownik);

struct TPlanszaZPliku {
  int nr = 0;
  std::string opis, autor;
  int wzor = -1;  // the shape it has, -1 none of them
};
std::vector<TPlanszaZPliku> PlanszeGraczy(const fs::path& uzytkownik);

// Each writes one bad value; false when the file has no such place. A saved game
// is damaged in its row X_1.
inline constexpr int RZAD_USZKODZEN = 1;
bool UszkodzTrudnosc(const fs::path& uzytkownik, TId id);
bool UszkodzLicznik(const fs::path& uzytkownik, TId id, int gracz, const std::string& licznik);
bool UszkodzWiersz(const fs::path& uzytkownik, TId id, int gracz);

}  // namespace sumora::przeplywy
