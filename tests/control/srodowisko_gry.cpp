/*
 * Builds the world each game test runs in: a temporary root holding a program folder and a user
 * folder, board files written as XML text from copies of the small board MALA, and a players file.
 * Tests call Gracze before Sesja, because Sesja loads the players at once. Licznik then reads the
 * games file back from disk. TearDown ends the session and deletes the whole root.
 */
#include "srodowisko_gry.h"

#include <fstream>
#include <stdexcept>
#include <pugixml.hpp>

#include "gra_okna.h"
#include "plansze_testowe.h"
#include "przebieg_gry.h"
#include "wiersz.h"

namespace sumora::test {

const std::vector<std::string> MALA = {"# 3\\ 4\\", "\\4 . .", "\\3 . ."};

std::string TekstPlikuPlansz(const std::vector<TPlanszaTestowa>& plansze) {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLANSZE>\n";
  for (const auto& b : plansze) {
    t += "<SUDOKU><DANE><NR_PLANSZY>" + std::to_string(b.nr) + "</NR_PLANSZY><TRUDNOSC>" +
         std::to_string(b.trudnosc) + "</TRUDNOSC><AUTOR>test</AUTOR><OPIS/></DANE>\n<PLANSZA>";
    for (int x = 0; x < ROZMIAR; ++x) {
      std::array<std::int32_t, ROZMIAR> k{};
      // Only cells marked in `stale` keep their value; every other cell is written as 0.
      for (int y = 0; y < ROZMIAR; ++y) k[y] = b.plansza.stale[x][y] ? b.plansza.wartosci[x][y] : 0;
      t += "<X_" + std::to_string(x) + ">" + ZapiszWierszLiczb(k) + "</X_" + std::to_string(x) + ">";
    }
    t += "</PLANSZA>\n<KWADRAT>";
    for (int x = 0; x < ROZMIAR; ++x)
      t += "<X_" + std::to_string(x) + ">" + ZapiszWierszLiczb(b.plansza.kwadrat[x]) + "</X_" + std::to_string(x) + ">";
    t += "</KWADRAT></SUDOKU>\n";
  }
  return t + "</PLANSZE>\n";
}

std::vector<TPlanszaTestowa> Kopie(int od, int n, int trudnosc) {
  std::vector<TPlanszaTestowa> w;
  for (int i = 0; i < n; ++i) w.push_back({od + i, trudnosc, Narysuj(MALA)});
  return w;
}

void PiszPlik(const fs::path& p, const std::string& t) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << t;
}

TFolderyGry NoweFolderyGry(const std::string& nazwa) {
  // mkdtemp overwrites the XXXXXX in place, so afterwards `wzor` names the folder it made.
  std::string wzor = (fs::temp_directory_path() / (nazwa + "-XXXXXX")).string();
  if (!mkdtemp(wzor.data())) throw std::runtime_error("no temporary folder for " + nazwa);
  TFolderyGry f{wzor, fs::path(wzor) / "program", fs::path(wzor) / "uzytkownik"};
  fs::create_directories(f.program);
  fs::create_directories(f.uzytkownik);
  // Dane is a link to the staged data, so nothing is copied into each test's folder.
  fs::create_directory_symlink(SUMORA_STAGE_DANE, f.program / "Dane");
  return f;
}

void TSrodowiskoGry::SetUp() {
  const TFolderyGry f = NoweFolderyGry("sumora-gra");
  korzen = f.korzen;
  program = f.program;
  uzytkownik = f.uzytkownik;
  // Family 1 holds 31 boards in one file: 101–120 at level 0, 201 at level 1, and 301–310 at level
  // 2.
  auto r1 = Kopie(101, 20, 0);
  for (auto& b : Kopie(201, 1, 1)) r1.push_back(b);
  for (auto& b : Kopie(301, 10, 2)) r1.push_back(b);
  PiszPlik(program / "Plansza" / "plansza1.xml", TekstPlikuPlansz(r1));
  PiszPlik(program / "Plansza" / "plansza2.xml", TekstPlikuPlansz(Kopie(1101, 3, 0)));
  PiszPlik(program / "Plansza" / "plansza8.xml", TekstPlikuPlansz(Kopie(8101, 1, 0)));
  PiszPlik(program / "Plansza" / "plansza9.xml", TekstPlikuPlansz(Kopie(9101, 1, 0)));
}

void TSrodowiskoGry::TearDown() {
  // The session is destroyed first, then the whole temporary root.
  sesja.reset();
  fs::remove_all(korzen);
}

void TSrodowiskoGry::Gracze(const std::vector<std::string>& nazwy) {
  TStanGry st;
  TMagazyn m(program, uzytkownik);
  ASSERT_TRUE(m.NaprawPlikGraczy(m.OtworzPlikGraczy()).ok());
  int pierwszy = 0;
  for (const auto& n : nazwy) {
    ASSERT_TRUE(m.DodajGracza(n, st).ok());
    // Keeps the number given to the first player added; with no names it stays 0, and 0 is saved
    // as active.
    if (!pierwszy) pierwszy = st.nr_gracza;
  }
  m.ZapiszAktywnegoGracza(pierwszy);
  ASSERT_TRUE(m.ZapiszPlikGraczy().ok());
}

TSesja& TSrodowiskoGry::Sesja() {
  sesja = std::make_unique<TSesja>(program, uzytkownik, dialogi, zegar);
  // A random source that always answers 0 keeps every random choice repeatable.
  sesja->los = [](int) { return 0; };
  EXPECT_TRUE(PoczatkowaIloscGraczy(*sesja));
  UruchomGre(*sesja);
  return *sesja;
}

int TSrodowiskoGry::Licznik(int rodzaj, int nr_planszy, const std::string& element, int gracz) const {
  pugi::xml_document d;
  // -1 means the games file could not be read; a missing record or element gives 0 instead.
  if (!d.load_file(PlikGier(rodzaj).c_str())) return -1;
  if (gracz == 0) gracz = (aktywna ? aktywna : sesja.get())->stan.nr_gracza;
  // For example, Licznik(1, 101, "CZAS") with player 1 selects
  // //SUDOKU[DANE/NR_PLANSZY=101]/GRACZ[NR_GRACZA=1]/CZAS in gra1.xml.
  const std::string xp = "//SUDOKU[DANE/NR_PLANSZY=" + std::to_string(nr_planszy) + "]/GRACZ[NR_GRACZA=" +
                         std::to_string(gracz) + "]/" + element;
  const auto n = d.select_node(xp.c_str());
  return n ? n.node().text().as_int() : 0;
}

void WpiszRozwiazanie(TSesja& s, bool bez_ostatniej) {
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      if (bez_ostatniej && r == 1 && c == 1) return;
      // Play cells start at 1, so column c goes to kursor_x c+1 and row r to kursor_y r+1.
      s.stan.kursor_x = c + 1;
      s.stan.kursor_y = r + 1;
      WpiszCyfreOkna(s, MALA_ROZW[r][c]);
    }
}

}  // namespace sumora::test
