// Every file of the user's data in each state the desktop leaves it: missing, unreadable,
// a folder in its place, behind a link, damaged once and again. A missing file or a folder
// comes back from its last good copy; an unreadable one is never moved nor replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "plansze_testowe.h"
#include "srodowisko.h"

namespace sumora::test {
namespace {

// Fails every read of one file, as a file without read permission or a failing disk does.
class TCzytelnikZawodny : public TCzytelnikPlikow {
 public:
  TOdczytPliku Czytaj(const fs::path& plik) override {
    if (plik == zly) return {plik_nieczytelny, {}, blad};
    return TCzytelnikPlikow::Czytaj(plik);
  }
  fs::path zly;
  int blad = EACCES;
};

const std::vector<std::string> A = {"#  4\\ 3\\", "\\3 . .", "\\4 . ."};
const std::vector<std::string> B = {"#  3\\ 4\\", "\\4 . .", "\\3 . ."};

// One kind of file: where it lies, how the game opens it, what shows its data is there,
// and a change the game writes into it.
struct TRodzajPliku {
  const char* nazwa;
  std::function<fs::path(const TMagazyn&)> plik;
  std::function<TStatus(TMagazyn&)> otworz;
  std::function<bool(TMagazyn&)> dane_sa;  // after a successful opening
  std::function<TStatus(TMagazyn&)> zmien;
};

std::vector<TRodzajPliku> Rodzaje() {
  return {
      {"gracze", [](const TMagazyn& m) { return m.PlikGraczy(); },
       [](TMagazyn& m) {
         TStanGry stan;
         TStatus s = m.NaprawPlikGraczy(m.OtworzPlikGraczy());
         return s.ok() ? m.WczytajGraczy(stan) : s;
       },
       [](TMagazyn& m) { return m.lista_graczy.size() == 2 && m.lista_graczy[1].nazwa == "Bob"; },
       [](TMagazyn& m) {
         TStanGry stan;
         TStatus s = m.DodajGracza("Cezary", stan);
         return s.ok() ? m.ZapiszPlikGraczy() : s;
       }},
      {"gry", [](const TMagazyn& m) { return m.PlikGier(1); },
       [](TMagazyn& m) { return m.NaprawPlikGier(1, m.OtworzPlikGier(1)); },
       [](TMagazyn& m) {
         TLiczniki l;
         return m.CzytajLicznikiPlanszy(1, 101, 3, l).ok() && l.il_prob == 5;
       },
       [](TMagazyn& m) { return m.ZmienLiczniki(1, 101, 3, [](TLiczniki& l) { l.il_prob = 6; }); }},
      {"zapisane", [](const TMagazyn& m) { return m.PlikZapisanych(1); },
       [](TMagazyn& m) { return m.NaprawPlikZapisanych(1, m.OtworzPlikZapisanych(1)); },
       [](TMagazyn& m) {
         TPlansza p = Narysuj(A);
         return m.WczytajZapisanaPlansze(101, 3, p).ok() && p.wartosci[1][1] == 2;
       },
       [](TMagazyn& m) {
         TPlansza p = Narysuj(A);
         p.wartosci[1][1] = 1;
         return m.ZapiszPlanszeGracza(1, 101, 3, p);
       }},
      {"plansze graczy", [](const TMagazyn& m) { return m.PlikPlansz(RODZAJ_GRACZY); },
       [](TMagazyn& m) {
         TPlansza p;
         return m.WczytajPlanszeGraczy(2, p);
       },
       [](TMagazyn& m) {
         TPlansza p;
         std::string opis;
         return m.WczytajPlanszeGraczy(2, p, &opis).ok() && opis == "druga" && m.IlePlanszGraczy() == 2;
       },
       [](TMagazyn& m) { return m.ZastapPlanszeGraczy(2, Narysuj(B), 2, "zmieniona"); }},
  };
}

class StanyPlikow : public TSrodowisko {
 protected:
  void SetUp() override {
    TSrodowisko::SetUp();
    Daj("plansza1.xml", program / "Plansza" / "plansza1.xml");
    // Two players; a record and a saved game on board 101; two own boards. Each file
    // written twice, so that its .bak holds the same data.
    TStanGry stan;
    ASSERT_TRUE(m->NaprawPlikGraczy(m->OtworzPlikGraczy()).ok());
    ASSERT_TRUE(m->DodajGracza("Ala", stan).ok());
    ASSERT_TRUE(m->DodajGracza("Bob", stan).ok());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(m->ZapiszPlikGraczy().ok());
    OtworzRodzine(1);
    TPlansza p = Narysuj(A);
    p.wartosci[1][1] = 2;
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(m->ZmienLiczniki(1, 101, 3, [](TLiczniki& l) { l.il_prob = 5; }).ok());
      ASSERT_TRUE(m->ZapiszPlanszeGracza(1, 101, 3, p).ok());
    }
    int nr = 0;
    ASSERT_TRUE(m->DodajPlanszeGraczy(Narysuj(A), 1, "Ala", "pierwsza", &nr).ok());
    ASSERT_TRUE(m->DodajPlanszeGraczy(Narysuj(B), 1, "Ala", "druga", &nr).ok());
    ASSERT_EQ(nr, 2);
    ASSERT_TRUE(m->ZastapPlanszeGraczy(2, Narysuj(B), 1, "druga").ok());
  }

  // Fresh folders with the data above, for each case of a table.
  void OdNowa() {
    TearDown();
    SetUp();
  }

  // The game started again on the same folders.
  std::unique_ptr<TMagazyn> Nowy() { return std::make_unique<TMagazyn>(program, uzytkownik); }

  // Every file under the user's folder with its text (folders marked), to show nothing changed.
  std::map<std::string, std::string> Obraz() const {
    std::map<std::string, std::string> o;
    for (const auto& e : fs::recursive_directory_iterator(uzytkownik))
      o[fs::relative(e.path(), uzytkownik).string()] = e.is_regular_file() ? CzytajPlik(e.path()) : "<folder>";
    return o;
  }
};

bool JestNaprawa(const TMagazyn& m, TNaprawa::TRodzaj r, const fs::path& plik) {
  for (const TNaprawa& n : m.naprawy)
    if (n.rodzaj == r && n.plik == plik) return true;
  return false;
}

TEST_F(StanyPlikow, AMissingFileOrAFolderInItsPlaceComesBackFromItsLastGoodCopy) {
  for (const bool folder : {false, true})
    for (const TRodzajPliku& r : Rodzaje()) {
      SCOPED_TRACE(std::string(r.nazwa) + (folder ? ": folder" : ": brak"));
      OdNowa();
      ASSERT_FALSE(HasFatalFailure());
      const fs::path plik = r.plik(*m);
      const fs::path bak = PlikZPrzyrostkiem(plik, ".bak");
      const std::string kopia = CzytajPlik(bak);
      ASSERT_FALSE(kopia.empty());
      const std::string data = DataPliku(bak);
      fs::remove(plik);
      if (folder) PiszPlik(plik / "cos.txt", "x");
      auto m2 = Nowy();
      ASSERT_TRUE(r.otworz(*m2).ok());
      EXPECT_TRUE(r.dane_sa(*m2));
      EXPECT_TRUE(JestNaprawa(*m2, folder ? TNaprawa::nie_plik_z_kopii : TNaprawa::brak_z_kopii, plik));
      for (const TNaprawa& n : m2->naprawy)
        if (n.plik == plik) EXPECT_EQ(n.data_kopii, data);
      EXPECT_EQ(CzytajPlik(bak), kopia);  // the copy it came from stays
      if (folder) EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(plik, ".damaged") / "cos.txt"), "x");
      // The next change keeps the restored data in the copy.
      ASSERT_TRUE(r.zmien(*m2).ok());
      EXPECT_EQ(CzytajPlik(bak), kopia);
    }
}

TEST_F(StanyPlikow, AFileThatCannotBeReadIsToldAndNeverMovedNorReplaced) {
  struct TPrzypadek {
    const char* nazwa;
    int blad;  // the cause the message names
    const char* przyczyna;
  };
  // A read refused by the reader, and two that fail for root as well: the file's folder
  // replaced by a regular file.
  for (const TPrzypadek& c : {TPrzypadek{"EACCES", EACCES, "brak uprawnień"}, {"EIO", EIO, "błąd urządzenia"},
                              {"ENOTDIR", ENOTDIR, "w miejscu folderu jest plik"}})
    for (const TRodzajPliku& r : Rodzaje()) {
      SCOPED_TRACE(std::string(r.nazwa) + ": " + c.nazwa);
      OdNowa();
      ASSERT_FALSE(HasFatalFailure());
      const fs::path plik = r.plik(*m);
      auto m2 = Nowy();
      TCzytelnikZawodny czytelnik;
      fs::path folder_odlozony;
      if (c.blad == ENOTDIR) {
        folder_odlozony = korzen / "odlozony";
        fs::rename(plik.parent_path(), folder_odlozony);
        PiszPlik(plik.parent_path(), "to nie folder");
      } else {
        czytelnik.zly = plik;
        czytelnik.blad = c.blad;
        m2->czytelnik = &czytelnik;
      }
      const auto przed = Obraz();
      const TStatus s = r.otworz(*m2);
      EXPECT_EQ(s.kod, TKodStatusu::nieczytelny_plik) << s.opis;
      // (with the folder gone, the first file of the folder the game reads is named)
      EXPECT_NE(s.opis.find(c.blad == ENOTDIR ? plik.parent_path().string() : plik.string()), std::string::npos)
          << s.opis;
      EXPECT_NE(s.opis.find(c.przyczyna), std::string::npos) << s.opis;
      EXPECT_TRUE(m2->naprawy.empty());
      // A change the game tries afterwards writes nothing either.
      if (std::string(r.nazwa) != "gracze") EXPECT_FALSE(r.zmien(*m2).ok());
      EXPECT_EQ(Obraz(), przed);
      if (!folder_odlozony.empty()) {
        fs::remove(plik.parent_path());
        fs::rename(folder_odlozony, plik.parent_path());
      }
    }
}

TEST_F(StanyPlikow, AFileBehindALinkIsWrittenThroughTheLinkAndKeepsItsMode) {
  for (const TRodzajPliku& r : Rodzaje()) {
    SCOPED_TRACE(r.nazwa);
    OdNowa();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path plik = r.plik(*m);
    const fs::path cel = korzen / "synchronizowane" / plik.filename();
    fs::create_directories(cel.parent_path());
    fs::rename(plik, cel);
    ::chmod(cel.c_str(), 0600);
    fs::create_symlink(fs::relative(cel, plik.parent_path()), plik);
    const std::string przed = CzytajPlik(cel);
    auto m2 = Nowy();
    ASSERT_TRUE(r.otworz(*m2).ok());
    EXPECT_TRUE(r.dane_sa(*m2));
    ASSERT_TRUE(r.zmien(*m2).ok());
    EXPECT_TRUE(fs::is_symlink(plik));
    EXPECT_NE(CzytajPlik(cel), przed);
    struct stat st {};
    ASSERT_EQ(::stat(cel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_FALSE(fs::exists(cel.parent_path() / ("." + cel.filename().string() + ".tmp")));
    // The file gone from behind its link comes back through the link.
    fs::remove(cel);
    auto m3 = Nowy();
    ASSERT_TRUE(r.otworz(*m3).ok());
    EXPECT_TRUE(JestNaprawa(*m3, TNaprawa::brak_z_kopii, plik));
    EXPECT_TRUE(fs::is_symlink(plik));
    EXPECT_EQ(CzytajPlik(cel), CzytajPlik(PlikZPrzyrostkiem(plik, ".bak")));
  }
}

TEST_F(StanyPlikow, ASecondDamageKeepsTheFirstDamagedCopy) {
  for (const TRodzajPliku& r : Rodzaje()) {
    SCOPED_TRACE(r.nazwa);
    OdNowa();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path plik = r.plik(*m);
    for (const char* zepsuty : {"<zepsuty", "<zepsuty drugi raz"}) {
      PiszPlik(plik, zepsuty);
      auto m2 = Nowy();
      ASSERT_TRUE(r.otworz(*m2).ok());
      EXPECT_TRUE(r.dane_sa(*m2));
      EXPECT_TRUE(JestNaprawa(*m2, TNaprawa::z_kopii, plik));
    }
    EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(plik, ".damaged")), "<zepsuty");
    EXPECT_EQ(CzytajPlik(PlikZPrzyrostkiem(plik, ".damaged1")), "<zepsuty drugi raz");
  }
}

}  // namespace
}  // namespace sumora::test
