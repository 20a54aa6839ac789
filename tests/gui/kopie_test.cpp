// The last good copy of each player-data file comes back by itself: a real game saves,
// a file is damaged (cut short, not XML, another root), and the next start restores it
// from its .bak with one message, the damaged file kept beside it.
#include <QTest>
#include <fstream>

#include "gra_okna.h"
#include "okno_gry.h"
#include "przebieg_gry.h"
#include "ustawienia.h"

namespace sumora::test {
namespace {

std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Pisz(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }

fs::path Obok(const fs::path& p, const char* przyrostek) {
  fs::path w = p;
  w += przyrostek;
  return w;
}

class Kopie : public TOknoGry {
 protected:
  // A game of board 101 saved `zapisow` times (the digit 1, then 2, ...) and the program
  // closed: every file has its .bak. The user folder is kept as `wzor`.
  void Przygotuj(int zapisow) {
    Gracze({"Ala"});
    ASSERT_TRUE(Start(&dialogi));
    ASSERT_TRUE(OtworzNowaGre(S(), 0));
    for (int k = 1; k <= zapisow; ++k) {
      S().stan.kursor_x = S().stan.kursor_y = 1;
      WpiszCyfreOkna(S(), k);
      if (k > 1) dialogi.odpowiedzi = {1};
      ZapiszGre(S());
    }
    ASSERT_TRUE(O().close());
    prog.reset();
    ASSERT_TRUE(dialogi.komunikaty.empty());
    wzor = korzen / "wzor";
    fs::copy(uzytkownik, wzor, fs::copy_options::recursive);
  }
  void OdWzoru() {
    fs::remove_all(uzytkownik);
    fs::copy(wzor, uzytkownik, fs::copy_options::recursive);
    dialogi = TDialogiSkryptowe();
  }
  fs::path Dane() const { return uzytkownik / "Dane" / "dane.xml"; }
  fs::path Tl() const { return uzytkownik / "Gra" / "gra_tl1.xml"; }
  static std::string Przywrocono(const std::string& co, const fs::path& p) {
    return co + p.string() + " był uszkodzony.\r\nPrzywrócono jego ostatnią dobrą kopię z pliku " + p.string() +
           ".bak; przepadła najwyżej ostatnia zmiana.\r\nUszkodzony plik zachowano jako " + p.string() + ".damaged.";
  }
  // The saved game of board 101 opened: the digit it holds.
  int CyfraZapisu() {
    if (!OtworzZapisanaGre(S(), 0)) return -1;
    return S().plansza.wartosci[1][1];
  }

  fs::path wzor;
};

struct TUszkodzenie {
  const char* opis;
  std::string (*psuj)(const std::string& dobry);
};
const TUszkodzenie USZKODZENIA[] = {
    {"cut short", [](const std::string& d) { return d.substr(0, d.size() / 2); }},
    {"not XML", [](const std::string&) { return std::string("to nie jest plik XML"); }},
    {"another root", [](const std::string&) { return std::string("<?xml version=\"1.0\"?>\n<INNY><DANE/></INNY>\n"); }},
};

// Each of the three files damaged each way: restored from its copy, told once; the
// copy of the games files is the version before the last save, so at most that is lost.
TEST_F(Kopie, ADamagedFileComesBackFromItsCopyWithOneMessage) {
  Przygotuj(2);
  const struct {
    fs::path plik;
    std::string co;
    int cyfra;  // the digit of the saved game after the restore
  } pliki[] = {
      {Dane(), "Plik graczy ", 2},
      {PlikGier(1), "Plik ", 2},  // its copy lacks only the time booked at the close
      {Tl(), "Plik ", 1},         // its copy holds the first save
  };
  for (const auto& p : pliki)
    for (const TUszkodzenie& u : USZKODZENIA) {
      SCOPED_TRACE(p.plik.filename().string() + ": " + u.opis);
      OdWzoru();
      const std::string kopia = Czytaj(Obok(p.plik, ".bak"));
      const std::string zly = u.psuj(Czytaj(p.plik));
      Pisz(p.plik, zly);
      ASSERT_TRUE(Start(&dialogi));
      ASSERT_EQ(dialogi.komunikaty.size(), 1u);
      EXPECT_EQ(dialogi.komunikaty[0].tresc, Przywrocono(p.co, p.plik));
      EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
      EXPECT_TRUE(dialogi.okna.empty());  // no players dialog: the player is back
      EXPECT_EQ(S().Gracz().nazwa, "Ala");
      EXPECT_EQ(Czytaj(p.plik), kopia);
      EXPECT_EQ(Czytaj(Obok(p.plik, ".damaged")), zly);
      EXPECT_EQ(S().Wiersz(0).il_zapisow, 2);
      EXPECT_EQ(CyfraZapisu(), p.cyfra);
      prog.reset();
    }
}

// A file gone from the disk, or a folder in its place, comes back from its copy at start
// with a message that names it and the copy's date; the folder is kept aside.
TEST_F(Kopie, AMissingFileOrAFolderInItsPlaceComesBackAtStartWithTheCopysDate) {
  Przygotuj(2);
  const struct {
    fs::path plik;
    std::string co;
    int cyfra;
  } pliki[] = {{Dane(), "Plik graczy ", 2}, {PlikGier(1), "Plik ", 2}, {Tl(), "Plik ", 1}};
  for (const auto& p : pliki)
    for (const bool folder : {false, true}) {
      SCOPED_TRACE(p.plik.filename().string() + (folder ? ": folder" : ": brak"));
      OdWzoru();
      const fs::path bak = Obok(p.plik, ".bak");
      const std::string kopia = Czytaj(bak);
      fs::remove(p.plik);
      if (folder) fs::create_directories(p.plik / "cos");
      ASSERT_TRUE(Start(&dialogi));
      ASSERT_EQ(dialogi.komunikaty.size(), 1u);
      const std::string ps = p.plik.string();
      EXPECT_EQ(dialogi.komunikaty[0].tresc,
                p.co + ps +
                    (folder ? " nie był plikiem (w jego miejscu był folder lub urządzenie; odłożono je jako " + ps +
                                  ".damaged)."
                            : std::string(" zniknął z dysku.")) +
                    "\r\nPrzywrócono jego ostatnią dobrą kopię z " + DataPliku(bak) + " z pliku " + ps +
                    ".bak; przepadły najwyżej zmiany zapisane po niej.");
      EXPECT_TRUE(dialogi.okna.empty());
      EXPECT_EQ(S().Gracz().nazwa, "Ala");
      EXPECT_EQ(Czytaj(p.plik), kopia);
      EXPECT_EQ(Czytaj(bak), kopia);
      EXPECT_EQ(fs::is_directory(Obok(p.plik, ".damaged") / "cos"), folder);
      EXPECT_EQ(S().Wiersz(0).il_zapisow, 2);
      EXPECT_EQ(CyfraZapisu(), p.cyfra);
      prog.reset();
    }
}

// A players file that is there but cannot be read (its folder's place taken by a
// file) is told and left as it is; the game ends without writing anything.
TEST_F(Kopie, APlayersFileThatCannotBeReadEndsTheGameAndStaysAsItIs) {
  Przygotuj(1);
  fs::remove_all(Dane().parent_path());
  Pisz(Dane().parent_path(), "to nie folder");
  EXPECT_FALSE(Start(&dialogi));
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc,
            "Nie można odczytać pliku graczy.\r\nPlik nie został zmieniony; gra zostanie zakończona.\r\n" +
                Dane().string() + ": nie można odczytać pliku: w miejscu folderu jest plik");
  EXPECT_EQ(Czytaj(Dane().parent_path()), "to nie folder");
  EXPECT_TRUE(dialogi.okna.empty());  // no players dialog offered over the player's data
}

// The copy of the saved boards predates the only save: the record that says a saved
// game exists is corrected before the list shows it, in the same message.
TEST_F(Kopie, ARestoredPairAgreesBeforeTheListShows) {
  Przygotuj(1);
  Pisz(Tl(), "<PLANSZE><SUDOKU><DANE>");
  ASSERT_TRUE(Start(&dialogi));
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc,
            Przywrocono("Plik ", Tl()) + "\r\n\r\nW pliku " + PlikGier(1).string() +
                " plansze nr 101 miały zapisaną grę, której nie ma w pliku zapisanych gier.\r\n"
                "Ich licznik zapisów wyzerowano.");
  EXPECT_EQ(S().Wiersz(0).il_zapisow, 0);
  EXPECT_EQ(Licznik(1, 101, "IL_ZAPISOW"), 0);
  EXPECT_EQ(Licznik(1, 101, "IL_PROB"), 1);  // the rest of the record stays
  EXPECT_FALSE(S().stan.menu_aktywne[2]);     // nothing to open in the saved games
  EXPECT_FALSE(OtworzZapisanaGre(S(), 0));
}

// File and copy both damaged: the players file starts a new list as before; a games
// file is made anew with its saved boards, and the player is told.
TEST_F(Kopie, WithTheCopyDamagedTooTheFileIsMadeAnew) {
  Przygotuj(1);
  Pisz(Obok(Dane(), ".bak"), "<ROOT><DANE>");
  Pisz(Dane(), "<ROOT><DA");
  dialogi.gracze = [](TMagazyn& m, TStanGry& st) {
    ASSERT_TRUE(m.DodajGracza("Zosia", st).ok());
    ASSERT_TRUE(m.ZapiszPlikGraczy().ok());
  };
  ASSERT_TRUE(Start(&dialogi));
  ASSERT_FALSE(dialogi.komunikaty.empty());
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Plik graczy " + Dane().string() + " był uszkodzony.\r\nJego kopia leży w pliku " +
                                             Dane().string() + ".damaged.\r\nGra zaczyna z nową listą graczy.");
  EXPECT_EQ(S().Gracz().nazwa, "Zosia");
  prog.reset();

  OdWzoru();
  Pisz(Obok(PlikGier(1), ".bak"), "nie XML");
  Pisz(PlikGier(1), "<PLANSZE><SUD");
  ASSERT_TRUE(Start(&dialogi));
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc,
            "Plik " + PlikGier(1).string() +
                " był uszkodzony i nie ma jego dobrej kopii.\r\nPlik utworzono od nowa: liczniki i zapisane gry tej "
                "rodziny przepadły.\r\nUszkodzone dane zachowano w plikach z końcówką .damaged.");
  EXPECT_EQ(Czytaj(Obok(PlikGier(1), ".damaged")), "<PLANSZE><SUD");
  EXPECT_TRUE(fs::exists(Obok(Tl(), ".damaged")));
  EXPECT_EQ(S().Wiersz(0).il_zapisow, 0);
  EXPECT_EQ(S().Gracz().nazwa, "Ala");
}

// settings.ini cut short by a crash (its tail zeros) comes back from its copy at start,
// told once; a file edited by hand with lines the game does not know is used and its
// odd lines are named.
TEST_F(Kopie, DamagedSettingsComeBackFromTheirCopyAtStart) {
  Gracze({"Ala"});
  const fs::path plik = uzytkownik / "settings.ini";
  TUstawienia u(QString::fromStdString(plik.string()));
  ASSERT_TRUE(u.ZapiszCzyPobieraj(false));
  ASSERT_TRUE(u.OznaczKomunikat(7));
  const std::string kopia = Czytaj(Obok(plik, ".bak"));
  ASSERT_NE(kopia.find("CzyPobieraj=0"), std::string::npos);
  const std::string zly("[Aktualizacja]\nCzyPob\0\0\0", 24);
  Pisz(plik, zly);
  ASSERT_TRUE(Start(&dialogi));
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  const std::string data =
      QFileInfo(QString::fromStdString(Obok(plik, ".bak").string())).lastModified().toString("dd.MM.yyyy HH:mm").toStdString();
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Plik ustawień " + plik.string() + " był uszkodzony.\r\nPrzywrócono go z kopii " +
                                            plik.string() + ".bak z dnia " + data + ".\r\nTo, co tam było, zachowano jako " +
                                            plik.string() + ".damaged.");
  EXPECT_EQ(Czytaj(plik), kopia);
  EXPECT_EQ(Czytaj(Obok(plik, ".damaged")), zly);
  EXPECT_FALSE(u.CzyPobieraj());

  Pisz(plik, "\xEF\xBB\xBF# moje\n[Aktualizacja]\nCzyPobieraj=0\nbez znaku\n");
  S().koniec_programu = true;
  prog.reset();
  dialogi.komunikaty.clear();
  ASSERT_TRUE(Start(&dialogi));
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_NE(dialogi.komunikaty[0].tresc.find("wiersz 4: bez znaku"), std::string::npos) << dialogi.komunikaty[0].tresc;
  EXPECT_FALSE(u.CzyPobieraj());
  EXPECT_FALSE(fs::exists(Obok(plik, ".damaged1")));
}

}  // namespace
}  // namespace sumora::test
