/*
 * Checks that the quick board reader either refuses a file or reads exactly what the general
 * TPlikPlansz reader reads from it. SetUp renders a two-board reference text with
 * TekstPlikuPlansz, and each case edits that text. Szybko and Ogolnie write the edited text to the
 * same temporary file and read it back, each its own way. Only the fields copied into TOdczytana
 * are compared, and TearDown deletes the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "czytnik_plansz.h"
#include "plansze_testowe.h"
#include "plik_plansz.h"

namespace sumora::plansze {
namespace {

// Difficulty is nr % 3, so board 4 gets 1 and board 12 gets 0. Board 4's "Autor 4" and
// "<TRUDNOSC>1" are the texts several cases edit.
TPlanszaPliku Plansza(int nr, const std::vector<std::string>& rysunek) {
  TPlanszaPliku b;
  b.nr = nr;
  b.trudnosc = nr % 3;
  b.autor = "Autor " + std::to_string(nr);
  b.opis = "Opis";
  b.plansza = test::Narysuj(rysunek);
  return b;
}

// Holds just the fields a reader fills, so the defaulted == compares both readers' results field
// by field.
struct TOdczytana {
  int nr, trudnosc;
  std::string autor, opis;
  Siatka<std::int32_t> wartosci, stale, kwadrat;
  bool operator==(const TOdczytana&) const = default;
};

TOdczytana Odczytana(const TPlanszaPliku& b) {
  return {b.nr, b.trudnosc, b.autor, b.opis, b.plansza.wartosci, b.plansza.stale, b.plansza.kwadrat};
}

// Replaces the first occurrence of `co` (which must be there).
std::string Zamien(std::string t, const std::string& co, const std::string& na) {
  // Only the first occurrence is replaced, which in the reference text is always board 4's.
  const auto i = t.find(co);
  EXPECT_NE(i, std::string::npos) << co;
  if (i != std::string::npos) t.replace(i, co.size(), na);
  return t;
}

class CzytnikPlansz : public ::testing::Test {
 protected:
  void SetUp() override {
    plik_ = std::filesystem::temp_directory_path() / "sumora_czytnik_plansz.xml";
    // Board 4 is a 3 by 3 drawing and board 12 a 4 by 4 one, written through the program's own
    // writer.
    wzor_ = TekstPlikuPlansz({Plansza(4, {"# 4\\ 3\\", "\\3 . .", "\\4 . ."}),
                              Plansza(12, {"- 29\\ 23\\ 3\\", "\\29 . . .", "\\21 . . .", "- \\3 . ."})});
  }
  void TearDown() override { std::filesystem::remove(plik_); }

  std::vector<TOdczytana> Szybko(const std::string& tekst, bool& ok) {
    // The temporary stream is flushed and closed at the end of this statement, before the file is
    // read.
    std::ofstream(plik_, std::ios::binary) << tekst;
    std::vector<TOdczytana> w;
    // The callback copies each board as it is delivered, and ok keeps the reader's own success
    // flag.
    ok = CzytajPlanszeSzybko(plik_, [&](TPlanszaPliku& b) { w.push_back(Odczytana(b)); });
    return w;
  }
  // The general reader: the boards, or nothing when the file or a board is faulty.
  std::optional<std::vector<TOdczytana>> Ogolnie(const std::string& tekst) {
    std::ofstream(plik_, std::ios::binary) << tekst;
    TPlikPlansz pp;
    // A non-empty result from Otworz, or true from Wczytaj, is treated as failure and yields
    // nothing.
    if (!pp.Otworz(plik_).empty()) return std::nullopt;
    std::vector<TOdczytana> w;
    TPlanszaPliku b;
    for (const pugi::xml_node s : pp.Plansze()) {
      if (pp.Wczytaj(s, b)) return std::nullopt;
      w.push_back(Odczytana(b));
    }
    return w;
  }

  std::filesystem::path plik_;
  std::string wzor_;
};

// Whatever the quick reader takes, it reads as the general reader does.
TEST_F(CzytnikPlansz, ReadsTheOwnLayoutLikeTheGeneralReader) {
  // szybko says whether the quick reader must accept the text. It may refuse texts the general
  // reader takes, such as comments, attributes and entities, but never misread one it accepts.
  struct {
    const char* nazwa;
    std::string tekst;
    bool szybko;
  } const przypadki[] = {
      {"as written", wzor_, true},
      {"blanks between elements", Zamien(Zamien(wzor_, "<DANE>", "\r\n\t <DANE>"), "</X_3>", "</X_3>\n  "), true},
      {"short row: the last field is field 20", Zamien(wzor_, "<X_1>4....................", "<X_1>4"), true},
      {"empty row", Zamien(wzor_, "<X_5>....................", "<X_5>"), true},
      {"no boards", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLANSZE>\n</PLANSZE>\n", true},
      {"negative and zero-led fields", Zamien(wzor_, "<X_0>-1.", "<X_0>-01."), true},
      {"comment", Zamien(wzor_, "<SUDOKU>", "<!-- x --><SUDOKU>"), false},
      {"attribute", Zamien(wzor_, "<SUDOKU>", "<SUDOKU a=\"1\">"), false},
      {"entity in a text", Zamien(wzor_, "Autor 4", "Autor &amp; 4"), false},
      {"blank number", Zamien(wzor_, "<NR_PLANSZY>4", "<NR_PLANSZY> 4"), false},
      {"empty author", Zamien(wzor_, "Autor 4", ""), false},
      {"blank field", Zamien(wzor_, "<X_1>4.", "<X_1> 4."), false},
      {"21 separators", Zamien(wzor_, "<X_3>....................", "<X_3>....................."), false},
      {"largest sums", Zamien(wzor_, "<X_0>.300", "<X_0>.4545"), true},
      {"sum over 45", Zamien(wzor_, "<X_0>.300", "<X_0>.4600"), false},
      {"down sum over 45", Zamien(wzor_, "<X_0>.300", "<X_0>.346"), false},
      {"ten digits", Zamien(wzor_, "<X_0>-1.", "<X_0>1000000000."), false},
      {"missing row", Zamien(wzor_, "<X_20>....................</X_20>", ""), false},
      {"rows out of order", Zamien(Zamien(wzor_, "<X_3>", "<X_9>"), "</X_3>", "</X_9>"), false},
      {"level 3", Zamien(wzor_, "<TRUDNOSC>1", "<TRUDNOSC>3"), false},
      {"cut short", wzor_.substr(0, wzor_.size() / 2), false},
      {"something after the root", wzor_ + "<PLANSZE/>", false},
      {"no declaration", wzor_.substr(wzor_.find('\n') + 1), false},
  };
  for (const auto& c : przypadki) {
    bool ok = false;
    const auto szybko = Szybko(c.tekst, ok);
    EXPECT_EQ(ok, c.szybko) << c.nazwa;
    // Both readers are compared only when the quick one accepted the text.
    if (ok) EXPECT_EQ(std::optional(szybko), Ogolnie(c.tekst)) << c.nazwa;
  }
  bool ok = false;
  // The unedited reference must give both boards.
  EXPECT_EQ(Szybko(wzor_, ok).size(), 2u);
  // Once the file is gone, the quick reader must report failure on the missing file.
  std::filesystem::remove(plik_);
  EXPECT_FALSE(CzytajPlanszeSzybko(plik_, [](TPlanszaPliku&) {}));
}

}  // namespace
}  // namespace sumora::plansze
