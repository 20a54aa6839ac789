/*
 * Checks the files a flow test's program wrote in the user directory against the model, and
 * damages chosen values in them. TPorownanie reads, for each family, the games file for counters
 * and the saved-games file for entries, then the players' collection, and keeps only the first
 * difference it meets as the TBlad returned. Values are read the way the program takes them: text
 * that is no number counts as 0, and only the player's first record under a board counts. The
 * damage functions load one file, set one node's text and save it, reporting false when the file
 * or node is missing.
 */
#include "pliki.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "plansze_testowe.h"
#include "wiersz.h"

namespace sumora::przeplywy {

namespace {

// The family's games file is Gra/graN.xml and its saved games Gra/gra_tlN.xml, N being the family
// number.
fs::path Gier(const fs::path& u, int rodzaj) { return u / "Gra" / ("gra" + std::to_string(rodzaj) + ".xml"); }
fs::path Zapisanych(const fs::path& u, int rodzaj) {
  return u / "Gra" / ("gra_tl" + std::to_string(rodzaj) + ".xml");
}
fs::path Kolekcja(const fs::path& u) { return u / "Plansza" / "plansza12.xml"; }

// A number as the program reads one: anything else counts as 0.
int Liczba(pugi::xml_node n) {
  // Surrounding whitespace is trimmed and the whole rest must parse: " 12 " gives 12, while "x7",
  // "12a", an empty text or a missing node give 0.
  std::string_view t = n.text().get();
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  int v = 0;
  const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), v);
  return blad == std::errc() && koniec == t.data() + t.size() ? v : 0;
}

int NrPlanszy(pugi::xml_node sudoku) { return Liczba(sudoku.child("DANE").child("NR_PLANSZY")); }

// An empty node when no board has that number; pugixml's child calls on an empty node give empty
// nodes, so the chains below stay usable.
pugi::xml_node Sudoku(const pugi::xml_document& d, int nr) {
  for (pugi::xml_node s : d.document_element().children("SUDOKU"))
    if (NrPlanszy(s) == nr) return s;
  return {};
}

// The player's first record under a board, as the program takes it.
pugi::xml_node Gracza(pugi::xml_node sudoku, int gracz) {
  for (pugi::xml_node g : sudoku.children("GRACZ"))
    if (Liczba(g.child("NR_GRACZA")) == gracz) return g;
  return {};
}

// Field y of row X_x below `siatka`, 0 when it is no number.
int Pole(pugi::xml_node siatka, int x, int y) {
  const std::string nazwa = "X_" + std::to_string(x);
  const std::string tekst = siatka.child(nazwa.c_str()).text().get();
  // The row is split by RozbijWiersz and field y read; a field that is no number reads as 0.
  return CzytajPoleLiczby(RozbijWiersz(tekst)[y]).value_or(0);
}

// Each shape is drawn and compared cell by cell: clue cells only by the sign of KWADRAT, and
// PLANSZA against the shape's fixed digits, 0 elsewhere. The first shape that matches is returned,
// -1 when none does.
int WzorZPliku(pugi::xml_node sudoku) {
  const pugi::xml_node plansza = sudoku.child("PLANSZA"), kwadrat = sudoku.child("KWADRAT");
  for (int w = 0; w < WZOROW; ++w) {
    const TPlansza p = test::Narysuj(Wzor(w));
    bool ten = true;
    for (int x = 0; x < ROZMIAR && ten; ++x)
      for (int y = 0; y < ROZMIAR && ten; ++y) {
        const int k = p.kwadrat[x][y], kp = Pole(kwadrat, x, y);
        ten = (k > 0) == (kp > 0) && (k < 0) == (kp < 0) && Pole(plansza, x, y) == (p.stale[x][y] ? p.wartosci[x][y] : 0);
      }
    if (ten) return w;
  }
  return -1;
}

bool Wczytaj(pugi::xml_document& d, const fs::path& p) { return fs::exists(p) && d.load_file(p.c_str()); }

class TPorownanie {
 public:
  TPorownanie(const TModel& m, const fs::path& u) : m_(m), u_(u) {}

  // Families 1, 2, own and players' are checked first, then the collection; since only the first
  // difference is kept, this order decides which one is reported.
  std::optional<TBlad> Wszystko() {
    for (int rodzaj : {1, 2, RODZAJ_WLASNY, RODZAJ_GRACZY}) {
      Rekordy(rodzaj);
      Zapisy(rodzaj);
    }
    Kolekcja();
    return blad_;
  }

 private:
  void Blad(const std::string& rodzaj, const std::string& opis) {
    if (!blad_) blad_ = TBlad{rodzaj, opis};
  }
  std::string Kto(int gracz, TId id) const { return Nazwa(id) + ", player " + m_.NazwaGracza(gracz); }

  void Rekordy(int rodzaj) {
    pugi::xml_document d;
    const fs::path plik = Gier(u_, rodzaj);
    const bool jest = Wczytaj(d, plik);
    // A model record whose board is absent from the file, or whose file is missing, passes only
    // when all its counters are 0.
    for (const auto& [klucz, r] : m_.rekordy) {
      const auto& [gracz, id] = klucz;
      if (id.rodzaj != rodzaj) continue;
      const pugi::xml_node s = jest ? Sudoku(d, id.nr) : pugi::xml_node();
      if (!s) {
        for (const char* l : LICZNIKI)
          if (Licznik(r, l) != 0) Blad("record", plik.filename().string() + " has no " + Nazwa(id) + " with " + l);
        continue;
      }
      // A missing player record gives an empty node, so every counter reads 0 and must be 0 in the
      // model.
      const pugi::xml_node g = Gracza(s, gracz);
      for (const char* l : LICZNIKI) {
        const int na_dysku = Liczba(g.child(l));
        if (na_dysku != Licznik(r, l))
          Blad(std::string("counter ") + l, plik.filename().string() + ", " + Kto(gracz, id) + ": " + l + " is " +
                                                 std::to_string(na_dysku) + ", expected " + std::to_string(Licznik(r, l)));
      }
    }
    // The reverse direction: a board in the file the model lacks is an error, and a player record
    // with no model record must hold only zeros. Players outside the model's list are not looked
    // at.
    if (!jest) return;
    // Records of boards or players the model knows nothing of.
    for (pugi::xml_node s : d.document_element().children("SUDOKU")) {
      const TId id{rodzaj, NrPlanszy(s)};
      if (!m_.Plansza(id)) {
        Blad("boards", plik.filename().string() + " holds " + Nazwa(id) + ", which is no board");
        continue;
      }
      for (const auto& [gracz, nazwa] : m_.gracze) {
        const pugi::xml_node g = Gracza(s, gracz);
        if (!g || m_.rekordy.count({gracz, id})) continue;
        for (const char* l : LICZNIKI)
          if (Liczba(g.child(l)) != 0)
            Blad(std::string("counter ") + l, plik.filename().string() + ", " + Kto(gracz, id) + ": " + l + " is " +
                                                   std::to_string(Liczba(g.child(l))) + ", expected 0");
      }
    }
  }

  // For every model board of the family and every known player, the disk must hold a save exactly
  // when the model has one.
  void Zapisy(int rodzaj) {
    pugi::xml_document d;
    const fs::path plik = Zapisanych(u_, rodzaj);
    const bool jest = Wczytaj(d, plik);
    for (const auto& p : m_.plansze) {
      if (p.id.rodzaj != rodzaj) continue;
      const pugi::xml_node s = jest ? Sudoku(d, p.id.nr) : pugi::xml_node();
      for (const auto& [gracz, nazwa] : m_.gracze) {
        const auto z = m_.zapisy.find({gracz, p.id});
        const pugi::xml_node g = Gracza(s, gracz);
        if (z == m_.zapisy.end()) {
          if (g) Blad("saved game", plik.filename().string() + ", " + Kto(gracz, p.id) + ": a saved game the player never made");
          continue;
        }
        if (!g) {
          Blad("saved game", plik.filename().string() + ", " + Kto(gracz, p.id) + ": the saved game is missing");
          continue;
        }
        // A save damaged on disk only has to exist; its digits are not compared.
        if (z->second.uszkodzony) continue;
        TCyfry c{};
        // Only the four play cells are read; an empty cell reads 0, as in TCyfry.
        for (int i = 0; i < 4; ++i) c[i] = Pole(g.child("PLANSZA"), POLA[i].x, POLA[i].y);
        if (c != z->second.cyfry)
          Blad("saved game", plik.filename().string() + ", " + Kto(gracz, p.id) + ": saved digits " + Tekst(c) +
                                 ", expected " + Tekst(z->second.cyfry));
      }
    }
  }

  // Both ways: each board in the collection file must be a players' board of the model with the
  // same description, author and shape, and each players' board of the model must be in the file
  // by number.
  void Kolekcja() {
    std::vector<const TPlanszaModelu*> model;
    for (const auto& p : m_.plansze)
      if (p.id.rodzaj == RODZAJ_GRACZY) model.push_back(&p);
    const std::vector<TPlanszaZPliku> plik = PlanszeGraczy(u_);
    for (const TPlanszaZPliku& b : plik) {
      const TPlanszaModelu* p = m_.Plansza({RODZAJ_GRACZY, b.nr});
      if (!p) {
        Blad("boards", "plansza12.xml holds board " + std::to_string(b.nr) + " \"" + b.opis + "\", which the players do not have");
        continue;
      }
      if (b.opis != p->opis || b.autor != p->autor || b.wzor != p->wzor)
        Blad("boards", "plansza12.xml, board " + std::to_string(b.nr) + ": \"" + b.opis + "\" by " + b.autor +
                           ", shape " + std::to_string(b.wzor) + "; expected \"" + p->opis + "\" by " + p->autor +
                           ", shape " + std::to_string(p->wzor));
    }
    for (const TPlanszaModelu* p : model) {
      bool jest = false;
      for (const TPlanszaZPliku& b : plik) jest = jest || b.nr == p->id.nr;
      if (!jest) Blad("boards", "plansza12.xml lacks board " + std::to_string(p->id.nr) + " \"" + p->opis + "\"");
    }
  }

  const TModel& m_;
  // Holds references to the model and path, so it lives only within PorownajPliki's call.
  const fs::path& u_;
  std::optional<TBlad> blad_;
};

// Sets one value and writes the file back; false when the place is not there.
template <class TGdzie>
bool Zmien(const fs::path& plik, const char* wartosc, TGdzie gdzie) {
  // The finder gets the loaded document and returns the node to change; the file is saved
  // tab-indented in UTF-8, and the result is whether that save succeeded.
  pugi::xml_document d;
  if (!Wczytaj(d, plik)) return false;
  pugi::xml_node n = gdzie(d);
  if (!n) return false;
  n.text().set(wartosc);
  return d.save_file(plik.c_str(), "\t", pugi::format_default, pugi::encoding_utf8);
}

}  // namespace

std::optional<TBlad> PorownajPliki(const TModel& m, const fs::path& uzytkownik) {
  return TPorownanie(m, uzytkownik).Wszystko();
}

std::vector<TPlanszaZPliku> PlanszeGraczy(const fs::path& uzytkownik) {
  pugi::xml_document d;
  std::vector<TPlanszaZPliku> w;
  // An empty list when the collection file is missing or unreadable; a board whose shape matches
  // none gets -1.
  if (!Wczytaj(d, Kolekcja(uzytkownik))) return w;
  for (pugi::xml_node s : d.document_element().children("SUDOKU")) {
    const pugi::xml_node dane = s.child("DANE");
    w.push_back({NrPlanszy(s), dane.child("OPIS").text().get(), dane.child("AUTOR").text().get(), WzorZPliku(s)});
  }
  return w;
}

bool UszkodzTrudnosc(const fs::path& uzytkownik, TId id) {
  return Zmien(Gier(uzytkownik, id.rodzaj), "x",
               [&](const pugi::xml_document& d) { return Sudoku(d, id.nr).child("DANE").child("TRUDNOSC"); });
}

bool UszkodzLicznik(const fs::path& uzytkownik, TId id, int gracz, const std::string& licznik) {
  // Only the player's first record under the board is damaged; Liczba reads "x7" as 0.
  return Zmien(Gier(uzytkownik, id.rodzaj), "x7", [&](const pugi::xml_document& d) {
    return Gracza(Sudoku(d, id.nr), gracz).child(licznik.c_str());
  });
}

bool UszkodzWiersz(const fs::path& uzytkownik, TId id, int gracz) {
  return Zmien(Zapisanych(uzytkownik, id.rodzaj), "x.x.x", [&](const pugi::xml_document& d) {
    // The damaged row is RZAD_USZKODZEN of the player's saved grid.
    const std::string rzad = "X_" + std::to_string(RZAD_USZKODZEN);
    return Gracza(Sudoku(d, id.nr), gracz).child("PLANSZA").child(rzad.c_str());
  });
}

}  // namespace sumora::przeplywy
