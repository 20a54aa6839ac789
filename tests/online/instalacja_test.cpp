// Download, signature, unpacking and replacement against a stand-in program in a
// temporary program folder, with archives served from 127.0.0.1.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "frm_aktualizacja.h"
#include "instalacja.h"
#include "klient_http.h"
#include "pomoc.h"
#include "serwer_http.h"
#include "uslugi_online.h"

namespace sumora {
namespace {

using test::TOdpowiedzSerwera;
using test::TWpisZip;

const QByteArray kStaryProgram = "#!/bin/sh\necho stary\n";
// The new program writes "nowy" into the file uruchomiono beside itself. This is how the
// full-round test sees that the new program actually ran.
const QByteArray kNowyProgram = "#!/bin/sh\necho nowy > \"$(dirname \"$0\")/uruchomiono\"\n";

TEST(BezpiecznaSciezkaWpisuTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // Each row maps an entry name to the path it is unpacked under, or to empty for a refusal.
  // Backslashes become slashes, and "." parts and doubled slashes are dropped. A leading slash or
  // backslash, any whole ".." part, a colon anywhere and a tab are all refused. "a..b" passes
  // because ".." only counts as a whole part.
  const std::pair<const char*, const char*> przypadki[] = {
      {"sprytne-sumora", "sprytne-sumora"},
      {"Dane/a.dxg", "Dane/a.dxg"},
      {"Dane\\a.dxg", "Dane/a.dxg"},
      {"./Dane//a.dxg", "Dane/a.dxg"},
      {"Dane/", "Dane"},
      {"a..b/c..", "a..b/c.."},
      {"", ""},
      {"/etc/passwd", ""},
      {"\\evil", ""},
      {"../evil", ""},
      {"Dane/../../evil", ""},
      {"Dane\\..\\..\\evil", ""},
      {"Dane/..", ""},
      {"C:\\evil", ""},
      {"C:evil", ""},
      {"a/b:c", ""},
      {"a\tb", ""},
      {"./", ""},
  };
  for (const auto& [nazwa, sciezka] : przypadki)
    EXPECT_EQ(BezpiecznaSciezkaWpisu(nazwa), QString(sciezka)) << nazwa;
}

TEST(MiejsceProgramuTest, TheRunningProgramAndItsFilesBesideIt) {
  test::Aplikacja();
  // Here the running program is the test binary online_test. The backup adds "_bcp" to its name,
  // and the archive is sum.cab in the same folder.
  const TMiejsceProgramu m = MiejsceUruchomionegoProgramu();
  EXPECT_EQ(m.plik, "online_test");
  EXPECT_TRUE(QFileInfo(m.Sciezka()).isExecutable());
  EXPECT_EQ(m.Kopia(), m.folder + "/online_test_bcp");
  EXPECT_EQ(m.Archiwum(), m.folder + "/sum.cab");
}

class InstalacjaTest : public ::testing::Test, protected test::TZAplikacja {
 protected:
  void SetUp() override {
    // Each case starts from a fresh temporary root holding an executable old program and one old
    // data file. OczekujNietkniety compares against exactly this.
    ASSERT_TRUE(QDir().mkpath(miejsce.folder));
    test::ZapiszPlik(miejsce.Sciezka(), kStaryProgram);
    // The old program gets owner-only permissions, which include execute, so the executable check
    // in OczekujNietkniety holds.
    QFile::setPermissions(miejsce.Sciezka(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::ZapiszPlik(miejsce.folder + "/Dane/a.dxg", "stare dane");
  }

  // Serves the archive at /sum.zip as version 99.0.0.0, signed with the test key.
  TZadanieAktualizacji Zadanie(const QByteArray& archiwum, int bloki = 100,
                               TOdpowiedzSerwera::TZachowanie jak = TOdpowiedzSerwera::zwykle) {
    serwer.Ustaw("/sum.zip", {200, archiwum, jak, 20});
    // The signature covers the version and the archive bytes. A test that changes either field of
    // the returned task must sign it again.
    return {serwer.Adres() + "/sum.zip", bloki, "99.0.0.0", klucz.PodpisWydania("99.0.0.0", archiwum)};
  }
  TWynikAktualizacji Wykonaj(const TZadanieAktualizacji& zadanie, const TPrzeniesPlik& przenies = {}) {
    // Every update here trusts the public half of the test key and records its progress in postep.
    return Aktualizuj(klient, zadanie, miejsce, klucz.Publiczny(), postep, {}, przenies);
  }
  static QByteArray Archiwum(QList<TWpisZip> dodatkowe = {}) {
    // The program entry is a regular file with mode 0755. The base archive also has a folder
    // entry, replaced data and a 3000-byte help file, so it is over 3 KiB.
    QList<TWpisZip> wpisy{{"sprytne-sumora", kNowyProgram, 0100755},
                          {"Dane/", {}},
                          {"Dane/a.dxg", "nowe dane"},
                          {"Pomoc/nowa.html", QByteArray(3000, 'h')}};
    return test::ZrobZip(wpisy + dodatkowe);
  }
  // The installed game as it was, and nothing else anywhere near it.
  void OczekujNietkniety(const char* przypadek = "") {
    EXPECT_EQ(test::CzytajPlik(miejsce.Sciezka()), kStaryProgram) << przypadek;
    EXPECT_TRUE(QFileInfo(miejsce.Sciezka()).isExecutable()) << przypadek;
    // PlikiW lists files under the whole root. Any leftover backup, archive or temporary file
    // anywhere fails this check.
    EXPECT_EQ(test::PlikiW(korzen.path()), (QStringList{"program/Dane/a.dxg", "program/sprytne-sumora"}))
        << przypadek;
    // Hidden entries are listed too, so a dot folder left in the program folder, such as the
    // replacement journal, also fails it.
    EXPECT_EQ(QDir(miejsce.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Dane", "sprytne-sumora"}))
        << przypadek;
  }

  QTemporaryDir korzen;
  TMiejsceProgramu miejsce{korzen.filePath("program"), "sprytne-sumora"};
  test::TSerwerHttp serwer;
  test::TKluczTestowy klucz;
  TKlientQt klient;
  test::TPostepZapisany postep;
};

TEST_F(InstalacjaTest, AGoodUpdateReplacesTheProgramAndItsDataAndKeepsTheOldProgram) {
  const QByteArray archiwum = Archiwum();
  // Announcing 2 blocks lets the bar's end be checked against an archive that is larger.
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(archiwum, 2));
  ASSERT_EQ(wynik.stan, TWynikAktualizacji::zainstalowano) << wynik.powod.toStdString();
  EXPECT_EQ(test::CzytajPlik(miejsce.Sciezka()), kNowyProgram);
  EXPECT_TRUE(QFileInfo(miejsce.Sciezka()).isExecutable());
  // The old program is kept as the "_bcp" copy.
  EXPECT_EQ(test::CzytajPlik(miejsce.Kopia()), kStaryProgram);
  EXPECT_EQ(test::CzytajPlik(miejsce.folder + "/Dane/a.dxg"), "nowe dane");
  EXPECT_EQ(test::PlikiW(korzen.path()),
            (QStringList{"program/Dane/a.dxg", "program/Pomoc/nowa.html", "program/sprytne-sumora",
                         "program/sprytne-sumora_bcp"}));
  EXPECT_EQ(postep.akcje, (QStringList{"pobieram nową wersję...", "aktualizuję..."}));
  // Two announced blocks of a larger archive: the bar stops at its end.
  ASSERT_GT(archiwum.size(), 3 * 1024);
  EXPECT_EQ(postep.najwieksza_pozycja, 100);
  // The archive is fetched once.
  EXPECT_EQ(serwer.Ile("/sum.zip"), 1);
}

TEST_F(InstalacjaTest, TheDownloadBarCountsBlocksUpToTheAnnouncedSize) {
  struct TPostepPobierania : test::TPostepZapisany {
    QList<int> pozycje;
    void Pozycja(int p) override { pozycje << p; }
  } pobieranie;
  // The body is 5 KiB plus 10 bytes, sent slowly. The last position is min(5, blocks): with 8
  // blocks the bar stops at 5, one step per full KiB, and with 3 blocks it is capped at 3.
  serwer.Ustaw("/plik", {200, QByteArray(5 * 1024 + 10, 'x'), TOdpowiedzSerwera::powoli, 5});
  const QString plik = miejsce.folder + "/sum.cab";
  for (int bloki : {8, 3}) {
    pobieranie.pozycje.clear();
    // The 64 KiB argument is the hard limit, well above this body.
    ASSERT_TRUE(PobierzPlik(klient, serwer.Adres() + "/plik", plik, bloki, 64 * 1024, pobieranie));
    EXPECT_EQ(pobieranie.maksimum, bloki);
    EXPECT_EQ(pobieranie.pozycje.first(), 0);
    EXPECT_EQ(pobieranie.pozycje.last(), std::min(5, bloki)) << bloki;
    EXPECT_TRUE(std::is_sorted(pobieranie.pozycje.begin(), pobieranie.pozycje.end()));
    EXPECT_EQ(QFileInfo(plik).size(), 5 * 1024 + 10);
  }
}

TEST_F(InstalacjaTest, WithoutTheVendorsSignatureOfThisReleaseNothingIsReplaced) {
  const QByteArray archiwum = Archiwum();
  test::TKluczTestowy obcy;
  struct Przypadek {
    const char* nazwa;
    QString podpis;
    bool pobiera;
  } przypadki[] = {
      {"missing", "", false},
      {"malformed", "to nie podpis", false},
      {"too short", "QUJD", false},
      {"of other bytes", klucz.PodpisWydania("99.0.0.0", archiwum + "x"), true},
      {"by another key", obcy.PodpisWydania("99.0.0.0", archiwum), true},
      {"of an older version", klucz.PodpisWydania("1.0.0.0", archiwum), true},
      {"of another product", klucz.PodpisWydania("99.0.0.0", archiwum, "SUMORA_PRO"), true},
      {"of the archive alone", klucz.Podpis(archiwum), true},
  };
  for (const auto& p : przypadki) {
    TZadanieAktualizacji zadanie = Zadanie(archiwum);
    zadanie.podpis = p.podpis;
    // The server's count grows across rows, so each row's downloads are taken as a difference.
    const int przed = serwer.Ile("/sum.zip");
    const TWynikAktualizacji wynik = Wykonaj(zadanie);
    EXPECT_EQ(wynik.stan, TWynikAktualizacji::niepodpisana) << p.nazwa;
    EXPECT_FALSE(wynik.powod.isEmpty()) << p.nazwa;
    EXPECT_EQ(serwer.Ile("/sum.zip") - przed, p.pobiera ? 1 : 0) << p.nazwa;
    // In every case the rows must leave the game as it was.
    OczekujNietkniety(p.nazwa);
  }
}

TEST_F(InstalacjaTest, AVersionNotNewerThanTheRunningOneIsNotEvenDownloaded) {
  const QByteArray archiwum = Archiwum();
  // The running version, an older one and an empty one each end in blad before any download, even
  // with a matching signature.
  for (const QString& wersja : {kWersjaProgramu, QString("0.9.0.0"), QString("")}) {
    TZadanieAktualizacji zadanie = Zadanie(archiwum);
    zadanie.wersja_pliku = wersja;
    zadanie.podpis = klucz.PodpisWydania(wersja, archiwum);
    EXPECT_EQ(Wykonaj(zadanie).stan, TWynikAktualizacji::blad) << wersja.toStdString();
  }
  EXPECT_EQ(serwer.Ile("/sum.zip"), 0);
  OczekujNietkniety();
}

TEST_F(InstalacjaTest, AFailedDownloadLeavesNothingBehind) {
  const QByteArray archiwum = Archiwum();
  struct Przypadek {
    const char* nazwa;
    TOdpowiedzSerwera odpowiedz;
  } przypadki[] = {
      {"not found", {404, "nie ma"}},
      {"cut half-way", {200, archiwum, TOdpowiedzSerwera::urywa}},
  };
  for (const auto& p : przypadki) {
    serwer.Ustaw("/sum.zip", p.odpowiedz);
    // The task is built here because each case serves its own body; the signature is made over
    // that body.
    const TWynikAktualizacji wynik = Wykonaj(
        {serwer.Adres() + "/sum.zip", 100, "99.0.0.0", klucz.PodpisWydania("99.0.0.0", p.odpowiedz.cialo)});
    EXPECT_EQ(wynik.stan, TWynikAktualizacji::nie_pobrano) << p.nazwa;
    OczekujNietkniety(p.nazwa);
  }
  const TWynikAktualizacji bez_serwera = Wykonaj(
      {"http://127.0.0.1:1/sum.zip", 100, "99.0.0.0", klucz.PodpisWydania("99.0.0.0", archiwum)});
  EXPECT_EQ(bez_serwera.stan, TWynikAktualizacji::nie_pobrano);
  OczekujNietkniety("connection refused");
}

TEST_F(InstalacjaTest, ADownloadPastTheHardLimitStopsAndLeavesNoFile) {
  const QString plik = miejsce.folder + "/sum.cab";
  const QByteArray cialo(20 * 1024, 'd');
  // A 20 KiB body against an 8 KiB limit is refused, with or without an announced length. The
  // reason is given, odmowa is set and the partial file is removed.
  for (bool bez_dlugosci : {false, true}) {
    serwer.Ustaw("/duzy", {200, cialo, TOdpowiedzSerwera::zwykle, 0, bez_dlugosci});
    QString powod;
    bool odmowa = false;
    EXPECT_FALSE(PobierzPlik(klient, serwer.Adres() + "/duzy", plik, 100, 8 * 1024, postep, &powod, &odmowa));
    EXPECT_EQ(powod, "plik aktualizacji jest za duży") << bez_dlugosci;
    EXPECT_TRUE(odmowa) << "a refusal, not a failure on the way";
    EXPECT_FALSE(QFileInfo::exists(plik)) << bez_dlugosci;
  }
  // Under the limit the announced size does not matter (the bar just stops at its end).
  EXPECT_TRUE(PobierzPlik(klient, serwer.Adres() + "/duzy", plik, 1, 64 * 1024, postep));
  EXPECT_EQ(QFileInfo(plik).size(), cialo.size());
}

TEST_F(InstalacjaTest, OneEntryReachingOutsideAbandonsTheWholeUpdate) {
  // Each bad entry follows the good ones and comes before one more help file. The last row is a
  // symbolic link, mode 0120777, whose target points out of the folder.
  const TWpisZip zle[] = {
      {"../evil", "x"},
      {"/tmp/evil", "x"},
      {"C:\\evil", "x"},
      {"Dane/../../evil", "x"},
      {"Dane\\..\\..\\evil", "x"},
      {"Dane/link", "../../evil", 0120777},
  };
  for (const TWpisZip& zly : zle) {
    const TWynikAktualizacji wynik = Wykonaj(Zadanie(Archiwum({zly, {"Pomoc/po.html", "po"}})));
    EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad) << zly.nazwa.toStdString();
    OczekujNietkniety(qPrintable(zly.nazwa));
  }
  // Nothing may be written outside the temporary root either.
  EXPECT_FALSE(QFileInfo::exists("/tmp/evil"));
}

TEST_F(InstalacjaTest, AnArchiveWithoutTheProgramFileIsRefused) {
  // The reason names the missing program file.
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(test::ZrobZip({{"Dane/a.dxg", "nowe dane"}})));
  EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad);
  EXPECT_TRUE(wynik.powod.contains("sprytne-sumora"));
  OczekujNietkniety();
}

TEST_F(InstalacjaTest, AnArchiveThatFailsHalfWayLeavesTheGameAsItWas) {
  QByteArray archiwum = Archiwum({{"Pomoc/uszkodzony.html", "ZNACZNIK-USZKODZENIA"}});
  const qsizetype p = archiwum.indexOf("ZNACZNIK-USZKODZENIA");
  ASSERT_GT(p, 0);
  // Turning the marker's first 'Z' into 'z' corrupts the last entry. Unpacking fails after the
  // earlier entries were read.
  archiwum[p] = 'z';  // the entry's checksum no longer matches
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(archiwum));
  EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad);
  OczekujNietkniety();
}

TEST_F(InstalacjaTest, AFailureAfterTheNewProgramWasInPlacePutsTheOldOneBack) {
  // "Dane" comes as a file while the folder holds a "Dane" folder: placing it fails
  // after the new program file is already in place.
  const TWynikAktualizacji wynik =
      Wykonaj(Zadanie(test::ZrobZip({{"sprytne-sumora", kNowyProgram, 0100755}, {"Dane", "plik"}})));
  EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad);
  // The reason names the entry that could not be placed. OczekujNietkniety then shows the old
  // program was put back.
  EXPECT_TRUE(wynik.powod.contains("Dane"));
  OczekujNietkniety();
}

TEST_F(InstalacjaTest, TheExecuteBitsTheArchiveGivesAreKept) {
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(test::ZrobZip({
      {"sprytne-sumora", kNowyProgram},  // no mode at all: the program runs anyway
      {"narzedzia/pomocnik", "#!/bin/sh\n", 0100750},
      {"narzedzia/dane.txt", "dane", 0100644},
      {"Pomoc/strona.html", "<html/>"},
  })));
  ASSERT_EQ(wynik.stan, TWynikAktualizacji::zainstalowano) << wynik.powod.toStdString();
  const auto wykonywalny = [&](const char* plik) {
    return QFileInfo(miejsce.folder + "/" + plik).permissions() &
           (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  };
  // An entry without a mode still gives the program file all three execute bits. 0100750 keeps
  // execute for the owner and group only, and 0100644 gives none.
  EXPECT_EQ(wykonywalny("sprytne-sumora"), QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  EXPECT_EQ(wykonywalny("narzedzia/pomocnik"), QFile::ExeOwner | QFile::ExeGroup);
  EXPECT_FALSE(wykonywalny("narzedzia/dane.txt"));
  EXPECT_FALSE(wykonywalny("Pomoc/strona.html"));
}

// An installation with a previous "_bcp", replaced, added and new-folder files.
class TransakcjaTest : public InstalacjaTest {
 protected:
  void SetUp() override {
    InstalacjaTest::SetUp();
    // Adds an older "_bcp" and a help file that the archive replaces. The archive also brings a
    // new data file and a new Plansza folder.
    test::ZapiszPlik(miejsce.Kopia(), "najstarszy program");
    test::ZapiszPlik(miejsce.folder + "/Pomoc/stara.html", "stara pomoc");
    archiwum = test::ZrobZip({{"sprytne-sumora", kNowyProgram, 0100755},
                              {"Dane/", {}},
                              {"Dane/a.dxg", "nowe dane"},
                              {"Dane/b.dxg", "dodane dane"},
                              {"Pomoc/stara.html", "nowa pomoc"},
                              {"Plansza/plansza1.xml", "<PLANSZE/>"}});
  }
  // Every file and folder below the root with its bytes and execute bit.
  QMap<QString, QByteArray> Migawka() const {
    // Folders are recorded as "<folder>" and files as their bytes, with "<x>" appended if
    // executable. Comparing two snapshots therefore catches changed content, a changed execute
    // bit, and any extra or missing entry.
    QMap<QString, QByteArray> m;
    QDirIterator it(korzen.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo f(it.next());
      m.insert(QDir(korzen.path()).relativeFilePath(f.filePath()),
               f.isDir() ? QByteArray("<folder>")
                         : test::CzytajPlik(f.filePath()) + (f.isExecutable() ? "<x>" : ""));
    }
    return m;
  }
  // The moves into place an update of `archiwum` makes: "_bcp" and the five files.
  static constexpr int kPrzeniesienia = 6;
  QByteArray archiwum;
};

TEST_F(TransakcjaTest, AFailureAtAnyMovePutsEveryFileBackByteForByte) {
  const auto przed = Migawka();
  ASSERT_EQ(przed.value("program/sprytne-sumora"), kStaryProgram + "<x>");
  // The injected mover either fails in place of move k or fails right after making it. licznik ==
  // ktory shows the update stopped there, and equal snapshots show every earlier move was undone,
  // including the older "_bcp".
  for (int ktory = 1; ktory <= kPrzeniesienia; ++ktory) {
    for (bool po_przeniesieniu : {false, true}) {
      SCOPED_TRACE(testing::Message() << "move " << ktory << (po_przeniesieniu ? ", after it" : ", instead"));
      int licznik = 0;
      const TPrzeniesPlik przenies = [&](const QString& z, const QString& na) {
        // Moves before the chosen one are made normally.
        if (++licznik != ktory) return PrzeniesPlik(z, na);
        if (po_przeniesieniu) PrzeniesPlik(z, na);
        return false;
      };
      const TWynikAktualizacji wynik = Wykonaj(Zadanie(archiwum), przenies);
      EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad);
      EXPECT_EQ(licznik, ktory);
      EXPECT_EQ(Migawka(), przed);
    }
  }
  // And without a failure every move is made once and the previous program is "_bcp".
  int licznik = 0;
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(archiwum), [&](const QString& z, const QString& na) {
    ++licznik;
    return PrzeniesPlik(z, na);
  });
  ASSERT_EQ(wynik.stan, TWynikAktualizacji::zainstalowano) << wynik.powod.toStdString();
  // With no failure each of the six moves happens once. The old program replaces the oldest
  // "_bcp", the help file is replaced, and the Plansza folder appears.
  EXPECT_EQ(licznik, kPrzeniesienia);
  auto po = przed;
  po["program/sprytne-sumora"] = kNowyProgram + "<x>";
  po["program/sprytne-sumora_bcp"] = kStaryProgram + "<x>";
  po["program/Dane/a.dxg"] = "nowe dane";
  po["program/Dane/b.dxg"] = "dodane dane";
  po["program/Pomoc/stara.html"] = "nowa pomoc";
  po["program/Plansza"] = "<folder>";
  po["program/Plansza/plansza1.xml"] = "<PLANSZE/>";
  EXPECT_EQ(Migawka(), po);
}

TEST_F(TransakcjaTest, AReplacementKilledHalfWayIsRolledBackFromItsJournal) {
  const auto przed = Migawka();
  for (int ktory : {2, 4, kPrzeniesienia}) {
    SCOPED_TRACE(testing::Message() << "killed after move " << ktory);
    // A child process runs the installation and kills itself with SIGKILL right after move k, so
    // none of its own recovery can run. The parent is left with the journal in .sumora-wymiana.
    const pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
      int licznik = 0;
      ZainstalujArchiwum(archiwum, miejsce, postep, {}, [&](const QString& z, const QString& na) {
        const bool ok = PrzeniesPlik(z, na);
        if (++licznik == ktory) raise(SIGKILL);
        return ok;
      });
      _exit(0);  // not reached
    }
    int stan = 0;
    ASSERT_EQ(waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL);
    const QByteArray dziennik = test::CzytajPlik(miejsce.folder + "/.sumora-wymiana/dziennik");
    EXPECT_TRUE(dziennik.startsWith("SUMORA-WYMIANA 1\n")) << dziennik.toStdString();
    EXPECT_TRUE(dziennik.contains("zastapiony sprytne-sumora_bcp\n")) << dziennik.toStdString();
    // The journal starts with its header and records the "_bcp" replacement. It has no "koniec"
    // entry, since the run never finished.
    EXPECT_FALSE(dziennik.contains("koniec"));
    EXPECT_NE(Migawka(), przed);
    // Recovery from the journal restores the exact earlier state. A second call returns brak, so
    // there is nothing left to recover.
    EXPECT_EQ(DokonczPrzerwanaWymiane(miejsce.folder), TStanWymiany::wycofano);
    EXPECT_EQ(Migawka(), przed);
    EXPECT_EQ(DokonczPrzerwanaWymiane(miejsce.folder), TStanWymiany::brak);
  }
}

TEST_F(InstalacjaTest, TheWindowCancelsTheDownloadAndLeavesNothingBehind) {
  const QByteArray archiwum = Archiwum({{"Pomoc/duzy.bin", QByteArray(60 * 1024, 'd')}});
  TfrmAktualizacja okienko(klient, miejsce, klucz.Publiczny());
  // The archive is announced as 70 blocks and served slowly, so the download is still running
  // after one second.
  const TZadanieAktualizacji zadanie = Zadanie(archiwum, 70, TOdpowiedzSerwera::powoli);
  okienko.AdresPliku = zadanie.adres_pliku;
  okienko.RozmiarPliku = zadanie.rozmiar_pliku;
  okienko.WersjaPliku = zadanie.wersja_pliku;
  okienko.PodpisPliku = zadanie.podpis;
  EXPECT_EQ(okienko.size(), QSize(500, 200));
  // The window's size and the bar's placement are fixed values.
  EXPECT_EQ(okienko.prgPostep->geometry(), QRect(21, 154, 459, 26));
  EXPECT_EQ(okienko.lblAkcja->text(), "sprawdzam wersję...");
  QString akcja;
  int maksimum = 0, pozycja = 0;
  // After one second the timer reads the label and the bar mid-download, then clicks the close
  // image. exec must return Rejected within 3 s, the result must be anulowano, and no file may be
  // left behind.
  QTimer::singleShot(1000, &okienko, [&] {
    akcja = okienko.lblAkcja->text();
    maksimum = okienko.prgPostep->maximum();
    pozycja = okienko.prgPostep->value();
    QTest::mouseClick(okienko.imgZamknij, Qt::LeftButton);
  });
  QElapsedTimer czas;
  czas.start();
  EXPECT_EQ(okienko.exec(), QDialog::Rejected);
  EXPECT_LT(czas.elapsed(), 3000);
  EXPECT_EQ(okienko.Wynik().stan, TWynikAktualizacji::anulowano);
  EXPECT_EQ(akcja, "pobieram nową wersję...");
  EXPECT_EQ(maksimum, 70);
  // The position lies strictly between 0 and 60, so the bar had moved but the download had not
  // finished.
  EXPECT_GT(pozycja, 0);
  EXPECT_LT(pozycja, 60);
  OczekujNietkniety();
}

// The whole round as the game window drives it: offer, question, window, normal
// close, and the new program started once the game has ended.
class PelnaAktualizacjaTest : public InstalacjaTest {
 protected:
  // Announces the archive as `wersja` with this signature; settings.ini names the server
  // and holds `dodatek`.
  void Oglos(const QByteArray& archiwum, const QString& podpis, const QString& wersja = "99.0.0.0",
             const QString& dodatek = {}) {
    const TZadanieAktualizacji z = Zadanie(archiwum, 4);
    // The offer is served at the query address for the running version, with rozmiar=4 and the
    // archive URL. settings.ini names the local server, and dodatek lets a case add more lines.
    serwer.Ustaw("/usage/komunikacja/mt-online/?wer=" + kWersjaProgramu +
                     "&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3",
                 ("wersja=" + wersja + "&adres_url=" + z.adres_pliku + "&rozmiar=4&podpis=" + podpis).toUtf8());
    test::ZapiszPlik(uzytkownik.filePath("settings.ini"),
                     ("[Serwery]\nAktualizacje=" + serwer.Adres() + "\n" + dodatek).toUtf8());
  }
  // As Oglos, then the start-up check of `serwis`, the question answered yes.
  bool Sprawdz(const QByteArray& archiwum, const QString& podpis, const QString& wersja = "99.0.0.0") {
    Oglos(archiwum, podpis, wersja);
    return SprawdzZ(uslugi);
  }
  bool SprawdzZ(TSerwisOnline& serwis) {
    // Answers the single question with yes.
    okno.odpowiedzi = {true};
    TOknoDlaOnline o = okno.Okno();
    return serwis.SprawdzAktualizacje(false, o);
  }
  QString Uruchomiono() const { return miejsce.folder + "/uruchomiono"; }
  // Refused for its signature, told so with the reason, and the game goes on untouched.
  void OczekujOdmowy() {
    ASSERT_EQ(okno.komunikaty.size(), 1);
    EXPECT_TRUE(okno.komunikaty[0].startsWith(kTekstBrakuPodpisu + "\r\n")) << okno.komunikaty[0].toStdString();
    // The message must carry a reason after the CRLF, not just the fixed text.
    EXPECT_GT(okno.komunikaty[0].size(), kTekstBrakuPodpisu.size() + 2);
    EXPECT_EQ(okno.zamkniecia, 0);  // the game is not ended for an update that fails its checks
    EXPECT_FALSE(uslugi.CzekaNaUruchomienie());
    OczekujNietkniety();
  }

  QTemporaryDir uzytkownik;
  // This service trusts the test key. AKeyInTheSettingsFileIsNotTrusted builds another service
  // without one.
  TSerwisOnline uslugi{miejsce, uzytkownik.path(), {}, kLimityTekstu, klucz.Publiczny()};
  test::TOknoSkryptowe okno;
};

TEST_F(PelnaAktualizacjaTest, AnAcceptedUpdateEndsTheGameNormallyAndStartsTheNewProgram) {
  const QByteArray archiwum = Archiwum();
  QByteArray program_przy_zamknieciu;
  // Records the program file at the moment the game closes.
  okno.przy_zamknieciu = [&] { program_przy_zamknieciu = test::CzytajPlik(miejsce.Sciezka()); };
  // The version is announced with surrounding spaces but signed trimmed. It is still accepted, and
  // the call returns false.
  EXPECT_FALSE(Sprawdz(archiwum, klucz.PodpisWydania("99.0.0.0", archiwum), " 99.0.0.0 "));
  EXPECT_EQ(program_przy_zamknieciu, kStaryProgram);  // the game ends before the swap
  EXPECT_EQ(okno.pytania.size(), 1);
  EXPECT_TRUE(okno.komunikaty.isEmpty()) << okno.komunikaty.join("|").toStdString();
  EXPECT_EQ(okno.zamkniecia, 1);
  EXPECT_EQ(test::CzytajPlik(miejsce.Sciezka()), kNowyProgram);
  ASSERT_TRUE(uslugi.CzekaNaUruchomienie());
  EXPECT_FALSE(QFileInfo::exists(Uruchomiono()));
  ASSERT_TRUE(uslugi.UruchomPoAktualizacji());
  // qWaitFor polls for up to 5 s until the started program has written "nowy".
  EXPECT_TRUE(QTest::qWaitFor([&] { return test::CzytajPlik(Uruchomiono()) == "nowy\n"; }, 5000));
  EXPECT_FALSE(uslugi.UruchomPoAktualizacji());  // once
}

TEST_F(PelnaAktualizacjaTest, WhenThePlayerStaysInTheGameNothingIsReplaced) {
  const QByteArray archiwum = Archiwum();
  // The player refuses to close the game. The archive is fetched once and closing is asked once;
  // then the postponed message is shown and nothing is replaced or left waiting to start.
  okno.zgoda_na_zamkniecie = false;
  EXPECT_FALSE(Sprawdz(archiwum, klucz.PodpisWydania("99.0.0.0", archiwum)));
  EXPECT_EQ(serwer.Ile("/sum.zip"), 1);
  EXPECT_EQ(okno.zamkniecia, 1);
  EXPECT_EQ(okno.komunikaty, QStringList{kTekstOdlozonejAktualizacji});
  EXPECT_FALSE(uslugi.CzekaNaUruchomienie());
  EXPECT_FALSE(uslugi.UruchomPoAktualizacji());
  OczekujNietkniety();
}

TEST_F(PelnaAktualizacjaTest, AnOldSignedArchiveAnnouncedAsNewerIsRefusedAndNothingChanges) {
  // A genuine old release, replayed with a newer version number.
  const QByteArray stare = Archiwum();
  // The signature is over the same bytes but for 0.9.0.0. The archive is fetched, then refused,
  // and the downloaded sum.cab is removed.
  EXPECT_FALSE(Sprawdz(stare, klucz.PodpisWydania("0.9.0.0", stare), "99.0.0.0"));
  EXPECT_EQ(okno.pytania.size(), 1);
  EXPECT_EQ(serwer.Ile("/sum.zip"), 1);
  OczekujOdmowy();
  EXPECT_FALSE(QFileInfo::exists(miejsce.Archiwum()));
}

TEST_F(PelnaAktualizacjaTest, AVersionChangedInTransitIsRefused) {
  const QByteArray archiwum = Archiwum();
  EXPECT_FALSE(Sprawdz(archiwum, klucz.PodpisWydania("2.0.0.0", archiwum), "2.0.0.1"));
  OczekujOdmowy();
}

TEST_F(PelnaAktualizacjaTest, AKeyInTheSettingsFileIsNotTrusted) {
  // The service is built with the vendor's key; a key written into settings.ini by
  // whoever could write that file changes nothing.
  TSerwisOnline wbudowany{miejsce, uzytkownik.path()};
  const QByteArray archiwum = Archiwum();
  Oglos(archiwum, klucz.PodpisWydania("99.0.0.0", archiwum), "99.0.0.0",
        "KluczPubliczny=" + klucz.Publiczny() + "\n");
  EXPECT_FALSE(SprawdzZ(wbudowany));
  EXPECT_EQ(serwer.Ile("/sum.zip"), 1);
  OczekujOdmowy();
}

TEST_F(PelnaAktualizacjaTest, EachFailureHasItsOwnText) {
  const QByteArray archiwum = Archiwum();
  // The download: the text as it always was.
  Oglos(archiwum, klucz.PodpisWydania("99.0.0.0", archiwum));
  // This overrides the archive that Oglos just served with a 404. A download failure gets its text
  // alone, with no reason line.
  serwer.Ustaw("/sum.zip", {404, "nie ma"});
  EXPECT_FALSE(SprawdzZ(uslugi));
  EXPECT_EQ(okno.komunikaty, QStringList{kTekstBleduPobierania});
  // The installation: its text and the reason on the next line.
  okno = {};
  const QByteArray bez_programu = test::ZrobZip({{"Dane/a.dxg", "nowe dane"}});
  EXPECT_FALSE(Sprawdz(bez_programu, klucz.PodpisWydania("99.0.0.0", bez_programu)));
  ASSERT_EQ(okno.komunikaty.size(), 1);
  // An installation failure gets its text, a CRLF, and then the reason.
  EXPECT_EQ(okno.komunikaty[0], kTekstBleduInstalacji + "\r\nw archiwum brak pliku programu sprytne-sumora");
  EXPECT_EQ(kTekstBrakuPodpisu, "Pobrana aktualizacja nie jest podpisana przez wydawcę gry.");
  EXPECT_EQ(kTekstBleduInstalacji, "Nie udało się zainstalować aktualizacji.");
  OczekujNietkniety();
}

}  // namespace
}  // namespace sumora
