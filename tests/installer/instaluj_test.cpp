// Installation steps into a temporary home: files, text files, shortcuts, archives.
#include "instaluj.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "jezyk.h"
#include "odinstaluj.h"
#include "pomoc.h"
#include "rozpakuj.h"
#include "skroty.h"
#include "wymiana.h"

namespace instalator {
namespace {

using test::Czytaj;
using test::Zapisz;
using test::ZapiszZip;

// The program file's bytes, compared after installation to show it was copied unchanged.
const QByteArray PROGRAM = "#!/bin/sh\necho gra\n";
// An entry ending in '/' is a folder with no bytes. Dane/sumora.png is the picture the shortcuts
// name in Icon= when the archive brings it.
const test::TWpisy DANE = {{"Dane/", {}},
                           {"Dane/japonskie_menu.dxg", "obrazki"},
                           {"Dane/sumora.png", "ikona"},
                           {"Plansza/plansza1.xml", "<PLANSZE/>"},
                           {"Pomoc/wstep.html", "<html>pomoc</html>"}};

// Fixture: a source folder "zrodlo" in a temporary home holds the program and su.cab. The task
// installs into .local/opt under that home, with a two-level menu group.
class Instalacja : public ::testing::Test {
 protected:
  // SetUp is also called again inside a loop, where it rewrites the source files and resets
  // folder_instalacji for each case.
  void SetUp() override {
    Zapisz(zrodlo("control.mt_"), PROGRAM);
    ZapiszZip(zrodlo("su.cab"), DANE);
    zadanie.folder_zrodlowy = dom.Sciezka("zrodlo");
    zadanie.folder_instalacji = dom.Sciezka(".local/opt/Mentora/Sprytne SUMORA");
    zadanie.nazwa_programu = "sprytne-sumora";
    zadanie.grupa = "Mentora/Sprytne SUMORA";
    zadanie.nazwa_skrotu = "Sprytne SUMORA";
  }
  QString zrodlo(const QString& plik) const { return dom.Sciezka("zrodlo/" + plik); }
  QString cel(const QString& plik) const { return zadanie.folder_instalacji + "/" + plik; }

  // Clears the recorded statuses and progress values so each run's checks see only that run. The
  // optional hook receives every file move of the installation and returns whether it succeeded.
  TWynikInstalacji Uruchom(const TPrzeniesPlik& przenies = {}) {
    statusy.clear();
    paski.clear();
    TPostep postep{[this](const QString& t, const QString& s) { statusy.push_back({t, s}); },
                   [this](int p) { paski.push_back(p); }};
    // K1, K2 and K3 are the status captions; the expected list in the full-install test shows
    // which step reports which, and with what path.
    return Instaluj(zadanie, TFolderySystemowe::Xdg(false), {"K1", "K2", "K3"}, postep, przenies);
  }
  // Every file and folder of the install folder with its bytes.
  std::map<QString, QByteArray> Migawka() const {
    std::map<QString, QByteArray> m;
    QDirIterator it(zadanie.folder_instalacji, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo f(it.next());
      // A folder is recorded as "<folder>" and an executable file gets "<x>" after its bytes, so a
      // lost execute bit shows up as a difference.
      m[QDir(zadanie.folder_instalacji).relativeFilePath(f.filePath())] =
          f.isDir() ? QByteArray("<folder>") : Czytaj(f.filePath()) + (f.isExecutable() ? "<x>" : "");
    }
    return m;
  }
  // A second version to install over the first: the program, a changed, an added and
  // a new-folder file.
  void DrugaWersja() {
    Zapisz(zrodlo("control.mt_"), "#!/bin/sh\necho nowa\n");
    // Changes japonskie_menu.dxg and plansza1.xml and adds nowy.dxg and the new Zagadki folder
    // with z1.xml. Four files plus the program make the five moves counted later.
    ZapiszZip(zrodlo("su.cab"), {{"Dane/japonskie_menu.dxg", "nowe obrazki"},
                                 {"Dane/nowy.dxg", "n"},
                                 {"Plansza/plansza1.xml", "<PLANSZE>nowe</PLANSZE>"},
                                 {"Zagadki/", {}},
                                 {"Zagadki/z1.xml", "z"}});
  }

  // Every path below the home whose name contains `fragment`.
  QStringList Znajdz(const QString& fragment) const {
    // Searches the whole home, not just the install folder, so it also finds escaped files and
    // leftover staging folders.
    QStringList wynik;
    QDirIterator it(dom.Sciezka(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
      if (const QString s = it.next(); s.contains(fragment)) wynik << s;
    return wynik;
  }

  test::TDomTestowy dom;
  TZadanieInstalacji zadanie;
  std::vector<std::pair<QString, QString>> statusy;
  std::vector<int> paski;
};

TEST_F(Instalacja, PelnaInstalacjaZapisujeKazdyPlikIPokazujeKroki) {
  // An uninstaller script and an add-on archive in the source are installed too: the script is
  // copied and the add-on is unpacked.
  Zapisz(zrodlo("odinstaluj.sh"), "#!/bin/sh\n");
  ZapiszZip(zrodlo("su_dodatki.cab"), {{"Pomoc/dodatek.html", "dodatek"}});
  const TWynikInstalacji w = Uruchom();
  ASSERT_TRUE(w.ok) << w.blad.toStdString();

  EXPECT_EQ(Czytaj(cel("sprytne-sumora")), PROGRAM);
  EXPECT_TRUE(QFileInfo(cel("sprytne-sumora")).isExecutable());
  for (const auto& [nazwa, tresc] : DANE) {
    if (!nazwa.endsWith('/')) {
      EXPECT_EQ(Czytaj(cel(nazwa)), tresc) << nazwa.toStdString();
    }
  }
  EXPECT_EQ(Czytaj(cel("Pomoc/dodatek.html")), "dodatek");
  EXPECT_EQ(Czytaj(cel("odinstaluj.sh")), "#!/bin/sh\n");
  EXPECT_TRUE(QFileInfo(dom.Sciezka(".local/share/Mentora")).isDir());
  EXPECT_EQ(Czytaj(cel("dates.dat")), "[Jezyk]\r\ndomysl=pl\r\n");

  const QString grupa = dom.Aplikacje() + "/Mentora/Sprytne SUMORA/Sprytne SUMORA.desktop";
  const QString pulpit = dom.Pulpit() + "/Sprytne SUMORA.desktop";
  EXPECT_FALSE(QFileInfo::exists(dom.Aplikacje() + "/Sprytne SUMORA.desktop")) << "one menu entry, in the group";
  // odinstaluj= stays empty although odinstaluj.sh was copied; the distribution test shows it
  // filled with sumora_setup.
  EXPECT_EQ(Czytaj(cel("mt.dat")), ("[SKROTY]\r\nstart=\r\npulpit=" + pulpit + "\r\ngrupa=" + grupa +
                                    "\r\nodinstaluj=\r\nprezent=\r\nskasuj=" + zadanie.folder_instalacji +
                                    "\r\nklucz=SprytneSUMORA\r\n")
                                       .toUtf8());
  // The exact desktop entry: Icon comes before Exec, Exec quotes a path with a space, and Path is
  // left unquoted.
  const QByteArray skrot = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Sprytne SUMORA\nIcon=" +
                           cel("Dane/sumora.png").toUtf8() + "\nExec=\"" + cel("sprytne-sumora").toUtf8() +
                           "\"\nPath=" + zadanie.folder_instalacji.toUtf8() +
                           "\nTerminal=false\nCategories=Game;LogicGame;\n";
  for (const QString& s : {grupa, pulpit}) {
    EXPECT_EQ(Czytaj(s), skrot) << s.toStdString();
    // Both desktop files get the execute bit as well as the content.
    EXPECT_TRUE(QFileInfo(s).isExecutable()) << s.toStdString();
  }

  // K1 names the install folder once, K2 the program, and K3 the install folder twice. A group
  // status follows for each level of the menu group, each ending with '/'.
  const std::vector<std::pair<QString, QString>> oczekiwane = {
      {"K1", zadanie.folder_instalacji},
      {"K2", cel("sprytne-sumora")},
      {"K3", zadanie.folder_instalacji},
      {"K3", zadanie.folder_instalacji},
      {ZAKLADANIE_GRUPY, dom.Aplikacje() + "/Mentora/"},
      {ZAKLADANIE_GRUPY, dom.Aplikacje() + "/Mentora/Sprytne SUMORA/"}};
  EXPECT_EQ(statusy, oczekiwane);
  ASSERT_FALSE(paski.empty());
  // The progress bar is reported from 0 through 100.
  EXPECT_EQ(paski.front(), 0);
  EXPECT_EQ(paski.back(), 100);
  EXPECT_EQ(QDir(dom.Sciezka(".local/opt/Mentora")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Sprytne SUMORA"})
      << "nothing staged is left beside the install folder";
}

// The menu box makes the one menu entry (and its group folders), the desktop box the
// desktop entry; mt.dat names what was made.
TEST_F(Instalacja, WyborSkrotowDecydujeOPlikachIWierszachMtDat) {
  struct {
    bool pulpit, menu;
  } przypadki[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << "pulpit " << p.pulpit << ", menu " << p.menu);
    // Both folders are cleared before each case so that a shortcut made in an earlier case cannot
    // satisfy the checks.
    QDir(dom.Pulpit()).removeRecursively();
    QDir(dom.Aplikacje()).removeRecursively();
    zadanie.skrot_na_pulpicie = p.pulpit;
    zadanie.skrot_w_menu_start = p.menu;
    const TWynikInstalacji w = Uruchom();
    ASSERT_TRUE(w.ok) << w.blad.toStdString();
    const QString pulpit = p.pulpit ? dom.Pulpit() + "/Sprytne SUMORA.desktop" : "";
    const QString grupa = p.menu ? dom.Aplikacje() + "/Mentora/Sprytne SUMORA/Sprytne SUMORA.desktop" : "";
    const QStringList wiersze = QString::fromUtf8(Czytaj(cel("mt.dat"))).split("\r\n");
    // Splitting on CRLF gives nine pieces: the header, seven keys and the empty piece after the
    // last CRLF.
    ASSERT_EQ(wiersze.size(), 9);
    EXPECT_EQ(wiersze[1], "start=");
    EXPECT_EQ(wiersze[2], "pulpit=" + pulpit);
    EXPECT_EQ(wiersze[3], "grupa=" + grupa);
    EXPECT_EQ(QFileInfo::exists(dom.Pulpit() + "/Sprytne SUMORA.desktop"), p.pulpit);
    QStringList menu;
    QDirIterator it(dom.Aplikacje(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) menu << QDir(dom.Aplikacje()).relativeFilePath(it.next());
    menu.sort();
    // With the menu on, both group levels and the single entry are made. With it off, nothing at
    // all appears under the applications folder.
    EXPECT_EQ(menu, p.menu ? QStringList({"Mentora", "Mentora/Sprytne SUMORA", "Mentora/Sprytne SUMORA/Sprytne SUMORA.desktop"})
                           : QStringList{});
  }
}

// An administrator's installation serves every user: /opt and the system-wide menu.
TEST_F(Instalacja, FolderySystemoweAdministratoraIUzytkownika) {
  // Xdg(true) gives the administrator's folders and Xdg(false) the user's; only the menu and
  // program folders differ between them.
  const TFolderySystemowe root = TFolderySystemowe::Xdg(true), uzytkownik = TFolderySystemowe::Xdg(false);
  EXPECT_EQ(root.programy, "/usr/local/share/applications");
  EXPECT_EQ(root.programy_docelowe, "/opt/");
  EXPECT_EQ(uzytkownik.programy, dom.Aplikacje());
  EXPECT_EQ(uzytkownik.programy_docelowe, dom.Sciezka(".local/opt/"));
  for (const TFolderySystemowe& f : {root, uzytkownik}) {
    EXPECT_EQ(f.pulpit, dom.Pulpit());
    EXPECT_EQ(f.dane_lokalne, dom.Sciezka(".local/share"));
  }
}

TEST_F(Instalacja, SkrotyWskazujaIkoneTylkoGdyArchiwumJaPrzynioslo) {
  // The first archive lacks Dane/sumora.png, so the menu entry gets no Icon line.
  ZapiszZip(zrodlo("su.cab"), {{"Dane/japonskie_menu.dxg", "obrazki"}});
  ASSERT_TRUE(Uruchom().ok);
  const QString menu = dom.Aplikacje() + "/Mentora/Sprytne SUMORA/Sprytne SUMORA.desktop";
  EXPECT_FALSE(Czytaj(menu).contains("Icon=")) << "no entry names a missing picture";
  // Reinstalling with the picture in the archive adds the Icon line, pointing into the install
  // folder.
  ZapiszZip(zrodlo("su.cab"), DANE);
  ASSERT_TRUE(Uruchom().ok);
  EXPECT_TRUE(Czytaj(menu).contains("\nIcon=" + cel("Dane/sumora.png").toUtf8() + "\n"));
}

TEST_F(Instalacja, JednopoziomowaGrupa) {
  zadanie.grupa = "Sumora";
  ASSERT_TRUE(Uruchom().ok);
  EXPECT_TRUE(QFileInfo::exists(dom.Aplikacje() + "/Sumora/Sprytne SUMORA.desktop"));
  // A one-level group makes one folder, so only one group status is reported.
  EXPECT_EQ(std::count_if(statusy.begin(), statusy.end(), [](auto& s) { return s.first == ZAKLADANIE_GRUPY; }), 1);
}

// The uninstaller removes only a folder whose own mt.dat names it: a missing, damaged or
// foreign mt.dat leaves everything in place.
TEST_F(Instalacja, OdinstalowanieUsuwaTylkoFolderOpisanyWJegoMtDat) {
  const struct {
    const char* opis;
    std::optional<QByteArray> mt;  // nullopt: no mt.dat
  } przypadki[] = {{"no mt.dat", std::nullopt},
                   {"damaged", QByteArray("zepsuty")},
                   {"another folder", "[SKROTY]\r\nstart=\r\npulpit=\r\ngrupa=\r\nodinstaluj=\r\nprezent=\r\nskasuj=" +
                                          dom.Sciezka("inny").toUtf8() + "\r\nklucz=SprytneSUMORA\r\n"},
                   {"the root", QByteArray("[SKROTY]\r\nstart=\r\npulpit=\r\ngrupa=\r\nodinstaluj=\r\nprezent=\r\n"
                                           "skasuj=/\r\nklucz=SprytneSUMORA\r\n")}};
  // The installation is done once. Each case then replaces mt.dat, or removes it, before asking to
  // uninstall.
  ASSERT_TRUE(Uruchom().ok);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    QFile::remove(cel("mt.dat"));
    if (p.mt) Zapisz(cel("mt.dat"), *p.mt);
    const TWynikOdinstalowania w = Odinstaluj(zadanie.folder_instalacji, TFolderySystemowe::Xdg(false), true);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.blad.isEmpty());
    // The program and the menu entry still being there shows that the failed uninstall removed
    // nothing.
    EXPECT_EQ(Czytaj(cel("sprytne-sumora")), PROGRAM);
    EXPECT_TRUE(QFileInfo::exists(dom.Aplikacje() + "/Mentora/Sprytne SUMORA/Sprytne SUMORA.desktop"));
  }
}

TEST_F(Instalacja, DrugaInstalacjaNadpisujeCzysto) {
  ASSERT_TRUE(Uruchom().ok);
  Zapisz(zrodlo("control.mt_"), "#!/bin/sh\necho nowa\n");
  ZapiszZip(zrodlo("su.cab"), {{"Dane/japonskie_menu.dxg", "nowe obrazki"}, {"Dane/nowy.dxg", "n"}});
  // A damaged mt.dat from before must be rewritten in full by the next installation.
  Zapisz(cel("mt.dat"), "zepsuty");
  zadanie.skrot_w_menu_start = false;
  const TWynikInstalacji w = Uruchom();
  ASSERT_TRUE(w.ok) << w.blad.toStdString();
  EXPECT_EQ(Czytaj(cel("sprytne-sumora")), "#!/bin/sh\necho nowa\n");
  EXPECT_TRUE(QFileInfo(cel("sprytne-sumora")).isExecutable());
  EXPECT_EQ(Czytaj(cel("Dane/japonskie_menu.dxg")), "nowe obrazki");
  EXPECT_EQ(Czytaj(cel("Dane/nowy.dxg")), "n");
  // Overwriting adds and replaces files but never deletes a file the new archive lacks.
  EXPECT_EQ(Czytaj(cel("Plansza/plansza1.xml")), "<PLANSZE/>") << "files the new archive lacks stay";
  EXPECT_TRUE(Czytaj(cel("mt.dat")).startsWith("[SKROTY]\r\nstart=\r\npulpit="));
  EXPECT_EQ(Czytaj(cel("dates.dat")), "[Jezyk]\r\ndomysl=pl\r\n");
  // K1 and group statuses are only reported when a folder is made; on the second run every folder
  // already exists.
  for (const auto& s : statusy)
    EXPECT_TRUE(s.first != "K1" && s.first != ZAKLADANIE_GRUPY) << "existing folders are not made again";
  // No staging folder named .sumora-instalacja may be left anywhere in the home.
  EXPECT_EQ(Znajdz(".sumora-instalacja"), QStringList{});
}

TEST_F(Instalacja, ArchiwumZeSciezkaNaZewnatrzNieInstalujeNiczego) {
  ASSERT_TRUE(Uruchom().ok);
  Zapisz(zrodlo("control.mt_"), "#!/bin/sh\necho nowa\n");
  const QString nazwy[] = {"../ucieczka.txt", "Dane/../../ucieczka.txt", "../../../ucieczka.txt",
                           dom.Sciezka("ucieczka.txt"), "..\\ucieczka.txt", "C:/ucieczka.txt"};
  for (const QString& zla : nazwy) {
    SCOPED_TRACE(zla.toStdString());
    // A valid entry comes first, so the install must reject the whole archive before writing even
    // the valid one; the check that the old "obrazki" remains shows this.
    ZapiszZip(zrodlo("su.cab"), {{"Dane/japonskie_menu.dxg", "podmienione"}, {zla, "poza celem"}});
    const TWynikInstalacji w = Uruchom();
    EXPECT_FALSE(w.ok);
    // The error message names the offending entry.
    EXPECT_TRUE(w.blad.contains(zla)) << w.blad.toStdString();
    EXPECT_EQ(Znajdz("ucieczka"), QStringList{});
    EXPECT_EQ(Czytaj(cel("Dane/japonskie_menu.dxg")), "obrazki");
    EXPECT_EQ(Czytaj(cel("sprytne-sumora")), PROGRAM);
  }
  EXPECT_FALSE(QFileInfo::exists("/ucieczka.txt"));
}

TEST_F(Instalacja, UszkodzonyWpisWPolowieNieRuszaPoprzedniejInstalacji) {
  ASSERT_TRUE(Uruchom().ok);
  const QByteArray mt = Czytaj(cel("mt.dat"));
  // A 200000-byte entry, large enough that a byte 150000 in is deep inside it.
  const QByteArray drugi(200000, 'x');
  Zapisz(zrodlo("control.mt_"), "#!/bin/sh\necho nowa\n");
  ZapiszZip(zrodlo("su.cab"), {{"Dane/japonskie_menu.dxg", "nowe"}, {"Plansza/plansza1.xml", drugi}}, true);
  QByteArray zip = Czytaj(zrodlo("su.cab"));
  // Finding the entry's first 1000 bytes verbatim in the file shows they are stored as they are.
  // The flipped byte 150000 past that point therefore falls inside this entry's data.
  const qsizetype gdzie = zip.indexOf(drugi.left(1000));
  ASSERT_GT(gdzie, 0);
  zip[gdzie + 150000] = 'y';
  Zapisz(zrodlo("su.cab"), zip);

  const TWynikInstalacji w = Uruchom();
  EXPECT_FALSE(w.ok);
  EXPECT_TRUE(w.blad.contains("Plansza/plansza1.xml")) << w.blad.toStdString();
  EXPECT_EQ(Czytaj(cel("sprytne-sumora")), PROGRAM);
  EXPECT_EQ(Czytaj(cel("Dane/japonskie_menu.dxg")), "obrazki");
  EXPECT_EQ(Czytaj(cel("Plansza/plansza1.xml")), "<PLANSZE/>");
  // Even mt.dat stays byte for byte as the first installation wrote it.
  EXPECT_EQ(Czytaj(cel("mt.dat")), mt);
  EXPECT_EQ(Znajdz(".sumora-instalacja"), QStringList{});
}

TEST_F(Instalacja, BladPrzyDowolnymPrzeniesieniuZostawiaPoprzedniaInstalacjeBajtPoBajcie) {
  ASSERT_TRUE(Uruchom().ok);
  const auto pierwsza = Migawka();
  DrugaWersja();
  constexpr int kPrzeniesienia = 5;  // four archive files and the program
  for (int ktory = 1; ktory <= kPrzeniesienia; ++ktory) {
    for (bool po_przeniesieniu : {false, true}) {
      SCOPED_TRACE(testing::Message() << "move " << ktory << (po_przeniesieniu ? ", after it" : ", instead"));
      int licznik = 0;
      // Counts the moves. For the chosen move it either fails without moving, or moves and then
      // reports failure anyway; every other move goes through PrzeniesPlik as normal.
      const TWynikInstalacji w = Uruchom([&](const QString& z, const QString& na) {
        if (++licznik != ktory) return PrzeniesPlik(z, na);
        if (po_przeniesieniu) PrzeniesPlik(z, na);
        return false;
      });
      EXPECT_FALSE(w.ok);
      EXPECT_TRUE(w.blad.startsWith("Nie można zastąpić pliku:\n")) << w.blad.toStdString();
      // With any single move failing, the snapshot must equal the first installation, so every
      // move already made is undone.
      EXPECT_EQ(Migawka(), pierwsza);
    }
  }
  int licznik = 0;
  ASSERT_TRUE(Uruchom([&](const QString& z, const QString& na) { return ++licznik, PrzeniesPlik(z, na); }).ok);
  // A successful run makes exactly five moves, which confirms the five failure points above cover
  // them all.
  EXPECT_EQ(licznik, kPrzeniesienia);
  EXPECT_EQ(Czytaj(cel("Zagadki/z1.xml")), "z");
  EXPECT_EQ(Czytaj(cel("sprytne-sumora")), "#!/bin/sh\necho nowa\n");
}

TEST_F(Instalacja, InstalacjaZabitaWPolowieJestCofanaPrzedNastepna) {
  ASSERT_TRUE(Uruchom().ok);
  const auto przed = Migawka();
  DrugaWersja();
  // The child process runs the second installation and kills itself right after the third move.
  // The parent then finds what that left on disk.
  const pid_t dziecko = fork();
  ASSERT_GE(dziecko, 0);
  if (dziecko == 0) {
    int licznik = 0;
    Uruchom([&](const QString& z, const QString& na) {
      const bool ok = PrzeniesPlik(z, na);
      // SIGKILL cannot be caught, so no cleanup in the installation runs and the change is left
      // half done.
      if (++licznik == 3) raise(SIGKILL);
      return ok;
    });
    // _exit leaves the forked child without running destructors or the test framework's exit code.
    // It is reached only if the kill did not happen.
    _exit(0);
  }
  int stan = 0;
  ASSERT_EQ(waitpid(dziecko, &stan, 0), dziecko);
  ASSERT_TRUE(WIFSIGNALED(stan));
  // The journal in .sumora-wymiana begins with a versioned header line and lists each file already
  // replaced.
  const QByteArray dziennik = Czytaj(cel(".sumora-wymiana/dziennik"));
  EXPECT_TRUE(dziennik.startsWith("SUMORA-WYMIANA 1\n")) << dziennik.toStdString();
  EXPECT_TRUE(dziennik.contains("\nzastapiony Plansza/plansza1.xml\n")) << dziennik.toStdString();
  // The install folder was really left changed, so the undo below has something to undo.
  EXPECT_NE(Migawka(), przed);
  // The next installation undoes it first: failing at its own first move, it leaves the
  // first installation exactly as it was.
  const TWynikInstalacji w = Uruchom([](const QString&, const QString&) { return false; });
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(Migawka(), przed);
  // And the game's start finds nothing left to do.
  EXPECT_EQ(DokonczPrzerwanaWymiane(zadanie.folder_instalacji), TStanWymiany::brak);
  // After the undo, a normal run installs the second version completely.
  ASSERT_TRUE(Uruchom().ok);
  EXPECT_EQ(Czytaj(cel("Zagadki/z1.xml")), "z");
}

TEST_F(Instalacja, BrakujaceLubZlePlikiZatrzymujaPrzedPierwszymKrokiem) {
  struct {
    const char* opis;
    std::function<void()> psuj;
    QString fragment;
  } przypadki[] = {
      {"no program", [&] { QFile::remove(zrodlo("control.mt_")); }, "control.mt_"},
      {"no archive", [&] { QFile::remove(zrodlo("su.cab")); }, "su.cab"},
      {"garbage archive", [&] { Zapisz(zrodlo("su.cab"), "to nie jest zip"); }, "su.cab"},
      {"bad add-on archive", [&] { Zapisz(zrodlo("su_dodatki.cab"), "PK"); }, "su_dodatki.cab"},
      {"target below a file",
       [&] {
         // A plain file where a parent folder of the target should be, so the target folder cannot
         // be created.
         Zapisz(dom.Sciezka("plik"), "x");
         zadanie.folder_instalacji = dom.Sciezka("plik/Sprytne SUMORA");
       },
       "Nie można utworzyć folderu"},
  };
  for (auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // SetUp rewrites the sources, and the add-on archive is removed, so only the case's own damage
    // is present.
    SetUp();
    QFile::remove(zrodlo("su_dodatki.cab"));
    p.psuj();
    const TWynikInstalacji w = Uruchom();
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.blad.contains(p.fragment)) << w.blad.toStdString();
    // Neither mt.dat nor the applications folder exists, so the failure came before the first step
    // wrote anything.
    EXPECT_FALSE(QFileInfo::exists(cel("mt.dat")));
    EXPECT_FALSE(QFileInfo::exists(dom.Aplikacje()));
  }
}

TEST_F(Instalacja, PotrzebneMiejsceLiczyRozmiarPoRozpakowaniu) {
  const qint64 duzo = 3 * 1048576;
  // Three MiB of zeros compress to under 100000 bytes. The size counted is the unpacked one: 19
  // program bytes + 3145728 + 3 = 3145750.
  ZapiszZip(zrodlo("su.cab"), {{"Dane/", {}}, {"Dane/zera.dxg", QByteArray(duzo, '\0')}, {"a.txt", "abc"}});
  ASSERT_LT(QFileInfo(zrodlo("su.cab")).size(), 100000);
  EXPECT_EQ(PotrzebneMiejsce(dom.Sciezka("zrodlo")), PROGRAM.size() + duzo + 3);
  ZapiszZip(zrodlo("su_dodatki.cab"), {{"b.txt", "12345"}});
  // An add-on archive adds its unpacked bytes: 5 more, giving 19 + 3145728 + 8.
  EXPECT_EQ(PotrzebneMiejsce(dom.Sciezka("zrodlo")), PROGRAM.size() + duzo + 8);
  Zapisz(zrodlo("su.cab"), "uszkodzony");
  // A damaged archive or a missing program makes the result -1, not a partial sum.
  EXPECT_EQ(PotrzebneMiejsce(dom.Sciezka("zrodlo")), -1);
  ZapiszZip(zrodlo("su.cab"), DANE);
  QFile::remove(zrodlo("control.mt_"));
  EXPECT_EQ(PotrzebneMiejsce(dom.Sciezka("zrodlo")), -1);
}

TEST(NazwyWArchiwum, TylkoWzgledneWewnatrzCelu) {
  // ".." is rejected only as a whole path part. "a..b", "..a" and "..b" pass, and a leading "./"
  // is allowed.
  for (const char* dobra : {"Dane/a.dxg", "Plansza/", "./Pomoc/x.html", "a..b/c", "..a", "Pomoc/..b/c"})
    EXPECT_TRUE(CzyBezpiecznaNazwa(dobra)) << dobra;
  // Rejected: empty, root, "./" alone, any parent part including a trailing one, absolute paths,
  // drive letters with or without a slash, UNC names, and backslash climbs.
  for (const char* zla : {"", "/", "./", "../x", "a/../../x", "a/..", "/etc/passwd", "C:\\x", "c:x", "\\\\serwer\\x",
                          "..\\x", "a\\..\\..\\x"})
    EXPECT_FALSE(CzyBezpiecznaNazwa(zla)) << zla;
}

TEST(Foldery, PustyPrzodekSeparatory) {
  test::TDomTestowy dom;
  const QString d = dom.Sciezka();
  // A folder that does not exist counts as empty, and a hidden file is enough to make a folder
  // non-empty.
  EXPECT_TRUE(CzyKatalogPusty(d + "/nie_ma"));
  QDir().mkpath(d + "/pusty");
  EXPECT_TRUE(CzyKatalogPusty(d + "/pusty"));
  Zapisz(d + "/pusty/.ukryty", "");
  EXPECT_FALSE(CzyKatalogPusty(d + "/pusty"));

  // IstniejacyPrzodek returns the nearest existing folder at or above the path, or "/" when
  // nothing else exists. For a file it returns the file's folder.
  EXPECT_EQ(IstniejacyPrzodek(d + "/pusty"), d + "/pusty");
  EXPECT_EQ(IstniejacyPrzodek(d + "/nie_ma/a/b"), d);
  EXPECT_EQ(IstniejacyPrzodek("/nie_ma_takiego_dysku/a/b"), "/");
  EXPECT_EQ(IstniejacyPrzodek(d + "/pusty/.ukryty"), d + "/pusty") << "a file is not a folder";
  EXPECT_GT(WolneMiejsce(d + "/nie_ma/a"), 0);
  // Free space for a missing path is measured at its existing ancestor. The values are compared in
  // whole MiB so small changes between the two calls do not matter.
  EXPECT_EQ(WolneMiejsce(d + "/nie_ma/a") / 1048576, WolneMiejsce(d) / 1048576);

  EXPECT_EQ(DodajSeparator("/opt"), "/opt/");
  EXPECT_EQ(DodajSeparator("/opt/"), "/opt/");
  // Runs of slashes collapse to one and the trailing slash is kept.
  EXPECT_EQ(ZbijSeparatory("/a//b///c/"), "/a/b/c/");
  EXPECT_EQ(FolderProgramow(), geteuid() == 0 ? QString("/opt/") : d + "/.local/opt/");
}

TEST(Skroty, ArgumentExecCytujeZgodnieZFormatem) {
  const std::pair<QString, QString> przypadki[] = {
      {"/opt/gra", "/opt/gra"},
      {"/opt/Sprytne SUMORA/gra", "\"/opt/Sprytne SUMORA/gra\""},
      {"/opt/$HOME/gra", "\"/opt/\\$HOME/gra\""},
      {"/opt/\"x\"/gra", "\"/opt/\\\"x\\\"/gra\""},
      {"/opt/a\\b", "\"/opt/a\\\\b\""},
      {"/opt/`x`", "\"/opt/\\`x\\`\""},
      {"/opt/100%", "/opt/100%%"},
  };
  for (const auto& [arg, oczekiwany] : przypadki) EXPECT_EQ(ArgumentExec(arg), oczekiwany) << arg.toStdString();
  const QString tresc = TrescSkrotu("/opt/a\\b", "/opt/a\\b", "Gra", "/opt/a\\b/Dane/sumora.png");
  // String escaping in the desktop file doubles every backslash once more. a\b becomes a\\b in
  // Exec, written as four backslashes, while Path and Icon show two.
  EXPECT_TRUE(tresc.contains("\nExec=\"/opt/a\\\\\\\\b\"\n")) << tresc.toStdString();
  EXPECT_TRUE(tresc.contains("\nPath=/opt/a\\\\b\n")) << tresc.toStdString();
  EXPECT_TRUE(tresc.contains("\nIcon=/opt/a\\\\b/Dane/sumora.png\n")) << tresc.toStdString();
  // When no icon path is given, the entry has no Icon line at all.
  EXPECT_FALSE(TrescSkrotu("/opt/gra", "/opt", "Gra").contains("Icon"));
}

TEST(PlikJezyka, SekcjaPLZamianaBRIBrakujaceKlucze) {
  test::TDomTestowy dom;
  const QString plik = dom.Sciezka("lang_su.ini");
  // A BOM, an EN section before PL, a comment line, spaces around '=', <BR> in either case, an '='
  // inside a value, and a key in another section.
  Zapisz(plik,
         "\xEF\xBB\xBF[EN]\r\nlblEkran1_1=Welcome\r\n[PL]\r\n; komentarz\r\nlblEkran1_1 = Witaj w instalatorze\r\n"
         "lblEkran1_2=Pierwszy wiersz<BR>drugi<br>trzeci, z przecinkiem = i znakiem\r\n"
         "FolderDoc=Mentora\r\n[Inne]\r\nNazwaExeca=zla\r\n");
  TPlikJezyka j;
  ASSERT_TRUE(j.Wczytaj(plik));
  EXPECT_EQ(j.Tekst("lblEkran1_1"), "Witaj w instalatorze");
  // Keys match regardless of case. Tekst turns <BR> and <br> into newlines and keeps everything
  // after the first '='.
  EXPECT_EQ(j.Tekst("LBLEKRAN1_2"), "Pierwszy wiersz\ndrugi\ntrzeci, z przecinkiem = i znakiem");
  EXPECT_EQ(j.Surowy("lblEkran1_2"), "Pierwszy wiersz<BR>drugi<br>trzeci, z przecinkiem = i znakiem");
  EXPECT_EQ(j.Surowy("FolderDoc"), "Mentora");
  // Only [PL] keys are read, so a key found only in another section, like one never written, gives
  // an empty text.
  EXPECT_EQ(j.Surowy("NazwaExeca"), "");
  EXPECT_EQ(j.Tekst("Komunikat1"), "");
  EXPECT_FALSE(j.Wczytaj(dom.Sciezka("nie_ma.ini")));
  // A failed load leaves no texts from the earlier one.
  EXPECT_EQ(j.Tekst("lblEkran1_1"), "");
}

}  // namespace
}  // namespace instalator
