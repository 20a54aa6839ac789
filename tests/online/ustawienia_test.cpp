// settings.ini: defaults, the keys as the file holds them, a file edited by hand, and
// the file in every state the desktop leaves it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>

#include "dokument.h"

#include "pomoc.h"
#include "ustawienia.h"

namespace sumora {
namespace {

// Every test gets a new temporary folder, and settings.ini in it exists only once a test writes
// it. TZAplikacja is a base class, so it is built before the folder member.
class UstawieniaTest : public ::testing::Test, protected test::TZAplikacja {
 protected:
  QTemporaryDir folder;
  QString Plik() const { return folder.filePath("settings.ini"); }
};

// Reading a missing file gives the defaults: downloading on, every message mark 0, and each of the
// four server addresses and BrakUprawnien empty.
TEST_F(UstawieniaTest, AMissingFileReadsAsDefaultsAndIsNotCreatedByReading) {
  TUstawienia u(Plik());
  EXPECT_TRUE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(7), 0);
  for (TSerwer s : {TSerwer::komunikaty, TSerwer::aktualizacje, TSerwer::wiadomosci,
                    TSerwer::inne_programy})
    EXPECT_TRUE(u.Adres(s).isEmpty());
  EXPECT_TRUE(u.BrakUprawnien().isEmpty());
  EXPECT_FALSE(QFile::exists(Plik()));
}

TEST_F(UstawieniaTest, WritesTheKeysInTheirSectionsAsPlainNumbers) {
  TUstawienia u(Plik());
  ASSERT_TRUE(u.ZapiszCzyPobieraj(false));
  ASSERT_TRUE(u.OznaczKomunikat(7));
  ASSERT_TRUE(u.OznaczKomunikat(12));
  ASSERT_TRUE(u.ZapiszBrakUprawnien(" 2.0.0.0 "));
  const QString tekst = QString::fromUtf8(test::CzytajPlik(Plik()));
  // The expected text fixes the layout: each key under its section header, 0 or 1 for booleans,
  // the saved value with its outer spaces trimmed, and the keys in string order, hence
  // BrakUprawnien before CzyPobieraj.
  EXPECT_TRUE(tekst.contains("[Aktualizacja]\nBrakUprawnien=2.0.0.0\nCzyPobieraj=0")) << tekst.toStdString();
  EXPECT_EQ(u.BrakUprawnien(), "2.0.0.0");
  // String order puts Kom12 before Kom7.
  EXPECT_TRUE(tekst.contains("[Komunikaty]\nKom12=1\nKom7=1")) << tekst.toStdString();
  EXPECT_FALSE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(7), 1);
  EXPECT_EQ(u.Komunikat(8), 0);
  // Saving one key leaves the other sections as they were: Kom12 still reads 1 after this.
  ASSERT_TRUE(u.ZapiszCzyPobieraj(true));
  EXPECT_TRUE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(12), 1);
}

TEST_F(UstawieniaTest, ReadsAFileWrittenByHand) {
  // CRLF line ends, a value with spaces around it and a mark set to "x" rather than 1; Kom4=x
  // reads as 0 and the address is trimmed.
  test::ZapiszPlik(Plik(), "[Aktualizacja]\r\nCzyPobieraj=0\r\n[Komunikaty]\r\nKom3=1\r\nKom4=x\r\n"
                           "[Serwery]\r\nKomunikaty= http://127.0.0.1:9/ \r\n"
                           "KluczPubliczny=00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\r\n");
  TUstawienia u(Plik());
  EXPECT_FALSE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(3), 1);
  EXPECT_EQ(u.Komunikat(4), 0);
  EXPECT_EQ(u.Adres(TSerwer::komunikaty), "http://127.0.0.1:9/");
  // No Aktualizacje key in the file, so that address stays empty.
  EXPECT_TRUE(u.Adres(TSerwer::aktualizacje).isEmpty());
}

TEST_F(UstawieniaTest, ADamagedFileReadsAsDefaultsAndIsKeptAsideOnWrite) {
  // The explicit length 22 keeps the three NUL bytes after the text, which the literal would
  // otherwise stop at. A file holding them is read as damaged as a whole, so even Kom7=1 reads as
  // 0.
  const QByteArray uszkodzony("[Komunikaty]\nKom7=1\n\0\0\0", 22);
  test::ZapiszPlik(Plik(), uszkodzony);
  TUstawienia u(Plik());
  EXPECT_EQ(u.Komunikat(7), 0);
  ASSERT_TRUE(u.OznaczKomunikat(9));
  // The first write moves the damaged file, byte for byte, to settings.ini.damaged and then writes
  // the new settings.
  EXPECT_EQ(test::CzytajPlik(Plik() + ".damaged"), uszkodzony);
  EXPECT_EQ(u.Komunikat(9), 1);
  // A second damaged file does not push the first one out.
  test::ZapiszPlik(Plik(), uszkodzony + "x");
  // settings.ini.damaged is taken, so the second damaged file goes to settings.ini.damaged1.
  ASSERT_TRUE(u.ZapiszCzyPobieraj(false));
  EXPECT_EQ(test::CzytajPlik(Plik() + ".damaged"), uszkodzony);
  EXPECT_EQ(test::CzytajPlik(Plik() + ".damaged1"), uszkodzony + "x");
  EXPECT_FALSE(u.CzyPobieraj());
}

// A file edited by hand (a Windows editor's BOM and line ends, comments, a key the game
// does not know, lines of no INI shape): the keys are used, the odd lines are named in
// one message, and a save changes nothing but its own line.
TEST_F(UstawieniaTest, AHandEditedFileIsUsedAndKeptWholeOnSave) {
  const QByteArray tresc =
      "\xEF\xBB\xBF; ustawienia gry\r\n"
      "[Serwery]\r\n"
      "  # serwer firmy\r\n"
      "Aktualizacje = http://127.0.0.1:9/\r\n"
      "Zapasowy=http://10.0.0.1/\r\n"
      "to nie jest klucz\r\n"
      "[Aktualizacja]\r\n"
      "CzyPobieraj=0\r\n"
      "=1\r\n"
      "[Komunikaty\r\n";
  test::ZapiszPlik(Plik(), tresc);
  TUstawienia u(Plik());
  EXPECT_EQ(u.Adres(TSerwer::aktualizacje), "http://127.0.0.1:9/");
  EXPECT_FALSE(u.CzyPobieraj());
  // Przywroc gives the start-up message: the file's path and each odd line as "wiersz N: text".
  // Making it writes nothing.
  const QString komunikat = u.Przywroc();
  EXPECT_TRUE(komunikat.contains(Plik())) << komunikat.toStdString();
  for (const char* linia : {"wiersz 6: to nie jest klucz", "wiersz 9: =1", "wiersz 10: [Komunikaty"})
    EXPECT_TRUE(komunikat.contains(QString::fromUtf8(linia))) << linia << "\n" << komunikat.toStdString();
  EXPECT_FALSE(komunikat.contains("ustawienia gry")) << "comments are not named";
  EXPECT_EQ(test::CzytajPlik(Plik()), tresc) << "naming the lines changes nothing";

  // The expected text after both saves: only CzyPobieraj's line changes, and the new Wiadomosci
  // key goes into [Serwery] just before Zapasowy, with a CRLF end like the rest of the file. The
  // ';' stays part of its value rather than starting a comment.
  ASSERT_TRUE(u.ZapiszCzyPobieraj(true));
  ASSERT_TRUE(u.ZapiszAdres(TSerwer::wiadomosci, "http://x/?a=b;c"));
  QByteArray oczekiwany = tresc;
  oczekiwany.replace("CzyPobieraj=0", "CzyPobieraj=1");
  oczekiwany.replace("Zapasowy=", "Wiadomosci=http://x/?a=b;c\r\nZapasowy=");
  EXPECT_EQ(test::CzytajPlik(Plik()), oczekiwany);
  // The file as it was before the save is kept as settings.ini.bak, BOM included.
  EXPECT_EQ(test::CzytajPlik(Plik() + ".bak").left(3), "\xEF\xBB\xBF");
  EXPECT_TRUE(u.CzyPobieraj());
  EXPECT_EQ(u.Adres(TSerwer::wiadomosci), "http://x/?a=b;c");
  EXPECT_EQ(u.Adres(TSerwer::aktualizacje), "http://127.0.0.1:9/");
}

// Each line after "[Komunikaty]\nKom3=1": whether the message names it, and the value
// of Kom1 it gives.
TEST_F(UstawieniaTest, EachLineIsACommentAKeyOrNamed) {
  // One case: the line after Kom3=1, whether the start-up message names it, and the value of Kom1
  // expected after reading it.
  struct Przypadek {
    QByteArray linia;
    bool nazwana;
    int kom1;
  } przypadki[] = {
      {"#uwaga", false, 0},        {"  ;Kom1=1", false, 0},   {"\f;Kom1=1", false, 0},
      {"\tKom1 = 1 ", false, 1},   {"Kom1=\"1\"", false, 1}, {"Kom;=1", false, 0},
      {"Kom1=1\r(", true, 1},      {"\f=1", true, 0},         {"(", true, 0},
      {"[Komunikaty", true, 0},    {"Kom1/=1", false, 0},     {"\x9dKom=1", false, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.linia.toStdString());
    const QByteArray tresc = "[Komunikaty]\nKom3=1\n" + p.linia + "\n";
    test::ZapiszPlik(Plik(), tresc);
    TUstawienia u(Plik());
    EXPECT_EQ(u.Komunikat(3), 1);
    EXPECT_EQ(u.Komunikat(1), p.kom1);
    EXPECT_EQ(u.Przywroc().isEmpty(), !p.nazwana) << u.Przywroc().toStdString();
    ASSERT_TRUE(u.OznaczKomunikat(5));
    // The case line is split at '\r', so a line that a lone CR breaks in two is checked as two
    // lines, each kept whole on save.
    for (const QByteArray& czesc : p.linia.split('\r'))
      EXPECT_TRUE(test::CzytajPlik(Plik()).contains(czesc + "\n")) << "kept on save";
    EXPECT_EQ(u.Komunikat(3), 1);
    EXPECT_EQ(u.Komunikat(5), 1);
    // No odd line, named or not, makes the whole file count as damaged.
    EXPECT_FALSE(QFileInfo::exists(Plik() + ".damaged"));
  }
}

TEST_F(UstawieniaTest, AFolderInPlaceOfTheFileReadsAsDefaultsAndIsMovedAsideOnWrite) {
  // A folder stands at the settings file's path. It reads as defaults; the first write moves it to
  // settings.ini.damaged and then writes the file.
  QDir().mkpath(Plik());
  TUstawienia u(Plik());
  EXPECT_TRUE(u.CzyPobieraj());
  EXPECT_TRUE(u.ZapiszCzyPobieraj(false));
  EXPECT_TRUE(QFileInfo(Plik() + ".damaged").isDir());
  EXPECT_FALSE(u.CzyPobieraj());
}


// Reads every file but one, which fails with the given errno (as an I/O or permission
// error would for a user other than root).
class TCzytelnikAwaryjny : public TCzytelnikPlikow {
 public:
  // blad 0 lets every file, plik included, go through the system reader.
  TCzytelnikAwaryjny(std::filesystem::path plik, int blad) : plik_(std::move(plik)), blad_(blad) {}
  TOdczytPliku Czytaj(const std::filesystem::path& plik) override {
    // Only the one path fails, with its errno; every other file is read normally.
    if (blad_ && plik == plik_) return {plik_nieczytelny, {}, blad_};
    return TCzytelnikPlikow::Czytaj(plik);
  }

 private:
  std::filesystem::path plik_;
  int blad_;
};

// The two files point Aktualizacje at ports 9 and 8, so the address read after start-up shows
// which file was used.
const QByteArray kDobry = "[Serwery]\nAktualizacje=http://127.0.0.1:9/\n[Aktualizacja]\nCzyPobieraj=0\n";
const QByteArray kKopia = "[Serwery]\nAktualizacje=http://127.0.0.1:8/\n";

// One state of settings.ini: how it is made, what the start-up message holds, what
// the settings read after it, and whether a save goes through.
struct TStanUstawien {
  const char* nazwa;
  std::function<QString(const QString& folder)> przygotuj;  // the file's path
  int blad_czytelnika;                                    // 0: the system reader
  // Each entry must occur in the start-up message; an empty list means the message must be empty.
  QStringList w_komunikacie;
  QString adres;  // [Serwery] Aktualizacje read after start-up
  // The result expected from ZapiszCzyPobieraj(true).
  bool zapis;
  // The files after start-up and one save, relative to the folder.
  QMap<QString, QByteArray> pliki;
};

// gtest prints a failing case by its name rather than by its bytes.
void PrintTo(const TStanUstawien& s, std::ostream* os) { *os << s.nazwa; }

QString ZKopia(const QString& folder, const QByteArray& tresc) {
  const QString plik = folder + "/settings.ini";
  if (!tresc.isNull()) test::ZapiszPlik(plik, tresc);
  test::ZapiszPlik(plik + ".bak", kKopia);
  return plik;
}

// In the expected files "<folder>" stands for a folder and "-> path" for a link to that path,
// relative to the test folder. For a state whose save succeeds, the saved file is added by the
// test itself.
const TStanUstawien kStany[] = {
    {"missing_with_a_sound_copy", [](const QString& f) { return ZKopia(f, QByteArray()); }, 0,
     {"settings.ini nie istniał", "Przywrócono go z kopii", "settings.ini.bak z dnia "},
     "http://127.0.0.1:8/", true,
     {{"settings.ini.bak", kKopia}}},
    {"unreadable_through_the_reader",
     [](const QString& f) {
       test::ZapiszPlik(f + "/settings.ini", kDobry);
       test::ZapiszPlik(f + "/settings.ini.bak", kKopia);
       return f + "/settings.ini";
     },
     EIO, {"settings.ini: nie można odczytać pliku: błąd urządzenia", "nie będą zapisywane"}, "", false,
     {{"settings.ini", kDobry}, {"settings.ini.bak", kKopia}}},
    {"a_path_through_a_regular_file",
     [](const QString& f) {
       test::ZapiszPlik(f + "/Dane", "plik");
       return f + "/Dane/settings.ini";
     },
     0, {"Dane/settings.ini: nie można odczytać pliku: w miejscu folderu jest plik"}, "", false,
     {{"Dane", "plik"}}},
    {"a_folder_with_a_sound_copy",
     [](const QString& f) {
       QDir().mkpath(f + "/settings.ini/stare");
       return ZKopia(f, QByteArray());
     },
     0, {"nie był plikiem", "Przywrócono go z kopii", "zachowano jako", "settings.ini.damaged."},
     "http://127.0.0.1:8/", true,
     {{"settings.ini.bak", kKopia}, {"settings.ini.damaged", "<folder>"}, {"settings.ini.damaged/stare", "<folder>"}}},
    {"damaged_a_second_time",
     [](const QString& f) {
       test::ZapiszPlik(f + "/settings.ini.damaged", "pierwszy");
       // Six bytes with a trailing NUL, so the file counts as damaged. settings.ini.damaged is
       // taken, so it goes to settings.ini.damaged1.
       return ZKopia(f, QByteArray("drugi\0", 6));
     },
     0, {"był uszkodzony", "Przywrócono go z kopii", "settings.ini.damaged1."}, "http://127.0.0.1:8/", true,
     {{"settings.ini.bak", kKopia}, {"settings.ini.damaged", "pierwszy"}, {"settings.ini.damaged1", QByteArray("drugi\0", 6)}}},
    {"a_link_to_a_file_kept_elsewhere",
     [](const QString& f) {
       test::ZapiszPlik(f + "/synchronizowane/settings.ini", kDobry);
       QFile::setPermissions(f + "/synchronizowane/settings.ini", QFile::ReadOwner | QFile::WriteOwner);
       // A relative link, resolved from the folder that holds it.
       QFile::link("synchronizowane/settings.ini", f + "/settings.ini");
       return f + "/settings.ini";
     },
     0, {}, "http://127.0.0.1:9/", true,
     {{"settings.ini", "-> synchronizowane/settings.ini"}, {"settings.ini.bak", kDobry}, {"synchronizowane", "<folder>"}}},
};

class StanyUstawien : public UstawieniaTest, public ::testing::WithParamInterface<TStanUstawien> {
 protected:
  // Every entry of the folder: a folder, a link's target or a file's bytes.
  QMap<QString, QByteArray> Pliki() const {
    QMap<QString, QByteArray> m;
    // Walks the whole tree, hidden entries included. A link is recorded as "-> " plus its target
    // with the test folder's path and the following '/' cut off, e.g. "->
    // synchronizowane/settings.ini".
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo f(it.next());
      m.insert(QDir(folder.path()).relativeFilePath(f.filePath()),
               f.isSymLink() ? "-> " + QFile::symLinkTarget(f.filePath()).mid(folder.path().size() + 1).toUtf8()
               : f.isDir()   ? QByteArray("<folder>")
                             : test::CzytajPlik(f.filePath()));
    }
    return m;
  }
};

// The table of states of settings.ini: each is told at start-up and none loses what
// the player had.
TEST_P(StanyUstawien, EachStateIsToldAndLosesNothing) {
  const TStanUstawien& s = GetParam();
  const QString plik = s.przygotuj(folder.path());
  // The reader fails only for this state's settings path, and only when blad_czytelnika is not 0.
  TCzytelnikAwaryjny czytelnik(plik.toStdString(), s.blad_czytelnika);
  TUstawienia u(plik, PisarzSystemowy(), czytelnik);
  const QString komunikat = u.Przywroc();
  for (const QString& czesc : s.w_komunikacie) EXPECT_TRUE(komunikat.contains(czesc)) << czesc.toStdString() << "\n" << komunikat.toStdString();
  // The message is empty exactly when the state expects nothing in it.
  EXPECT_EQ(komunikat.isEmpty(), s.w_komunikacie.isEmpty()) << komunikat.toStdString();
  EXPECT_EQ(u.Adres(TSerwer::aktualizacje), s.adres);

  // BladZapisu is printed so that an unexpected result shows why the save went the way it did.
  EXPECT_EQ(u.ZapiszCzyPobieraj(true), s.zapis) << u.BladZapisu().toStdString();
  QMap<QString, QByteArray> pliki = s.pliki;
  if (s.zapis) {
    EXPECT_TRUE(u.CzyPobieraj());
    EXPECT_EQ(u.Adres(TSerwer::aktualizacje), s.adres) << "the other keys stay";
    // Through a link the save lands in the target, so the expected map takes the target's path and
    // bytes; otherwise those of settings.ini itself.
    const QString nowy = QFileInfo(plik).isSymLink() ? QFileInfo(plik).symLinkTarget() : plik;
    pliki.insert(QDir(folder.path()).relativeFilePath(nowy), test::CzytajPlik(nowy));
    EXPECT_TRUE(test::CzytajPlik(nowy).contains("CzyPobieraj=1"));
    if (QFileInfo(plik).isSymLink()) {
      EXPECT_EQ(QFileInfo(nowy).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
  } else {
    // A failed save names the settings file's path in its error.
    EXPECT_TRUE(u.BladZapisu().contains(plik)) << u.BladZapisu().toStdString();
  }
  // The folder must match the table exactly: nothing lost and nothing extra.
  EXPECT_EQ(Pliki(), pliki);
}

// Each case is named after its nazwa, e.g.
// Ustawienia/StanyUstawien.EachStateIsToldAndLosesNothing/missing_with_a_sound_copy.
INSTANTIATE_TEST_SUITE_P(Ustawienia, StanyUstawien, ::testing::ValuesIn(kStany),
                         [](const auto& p) { return std::string(p.param.nazwa); });

}  // namespace
}  // namespace sumora
