/*
 * Each test gets a fresh root made by `mkdtemp` under the system temp folder, holding `program`
 * (with an empty `Plansza`) and `uzytkownik`, with a `TMagazyn` built over them. `TearDown`
 * removes the whole root. The free helpers read and write files in binary mode, so text is
 * compared byte for byte.
 */
#pragma once
// A program folder and a user data folder in a temporary place, with fixture files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "magazyn.h"

namespace sumora::test {

namespace fs = std::filesystem;

inline fs::path Fixture(const std::string& nazwa) {
  // `SUMORA_TEST_DATA` is supplied by the build; fixtures lie in its `store` folder.
  return fs::path(SUMORA_TEST_DATA) / "store" / nazwa;
}

inline std::string CzytajPlik(const fs::path& p) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void PiszPlik(const fs::path& p, const std::string& tekst) {
  // Parent folders are created first, so a file can be written into a folder that a test removed.
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << tekst;
}

// Replaces only the first occurrence. A missing pattern records a non-fatal failure and returns
// the text unchanged.
inline std::string Zamien(std::string tekst, const std::string& co, const std::string& na) {
  const auto i = tekst.find(co);
  EXPECT_NE(i, std::string::npos) << co;
  if (i != std::string::npos) tekst.replace(i, co.size(), na);
  return tekst;
}

class TSrodowisko : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string wzor = (fs::temp_directory_path() / "sumora-store-XXXXXX").string();
    // `mkdtemp` rewrites the `XXXXXX` in place, which is why the buffer is writable.
    ASSERT_NE(mkdtemp(wzor.data()), nullptr);
    korzen = wzor;
    program = korzen / "program";
    uzytkownik = korzen / "uzytkownik";
    fs::create_directories(program / "Plansza");
    fs::create_directories(uzytkownik);
    // The store is built only after both folders exist.
    m = std::make_unique<TMagazyn>(program, uzytkownik);
  }
  void TearDown() override { fs::remove_all(korzen); }

  void Daj(const std::string& fixture, const fs::path& cel) {
    fs::create_directories(cel.parent_path());
    // Overwriting lets a fixture replace a file a test wrote earlier.
    fs::copy_file(Fixture(fixture), cel, fs::copy_options::overwrite_existing);
  }
  fs::path Gra(const std::string& nazwa) const { return uzytkownik / "Gra" / nazwa; }
  fs::path Dane(const std::string& nazwa) const { return uzytkownik / "Dane" / nazwa; }

  // The family's games files opened as the choice screen does, level 0 selected.
  void OtworzRodzine(int rodzaj, bool latwy = true, bool sredni = false) {
    // Each repair is given the status of its own opening. A failed assertion here returns only
    // from this helper, not from the test.
    ASSERT_TRUE(m->NaprawPlikGier(rodzaj, m->OtworzPlikGier(rodzaj)).ok());
    ASSERT_TRUE(m->NaprawPlikZapisanych(rodzaj, m->OtworzPlikZapisanych(rodzaj)).ok());
    m->WybierzGryPoziomu(latwy, sredni, false);
    m->WybierzZapisanePoziomu(latwy, sredni, false);
    m->WyczyscWierszeListy(1000);
  }

  fs::path korzen, program, uzytkownik;
  std::unique_ptr<TMagazyn> m;
};

}  // namespace sumora::test
