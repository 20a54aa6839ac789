// The wizard driven page by page as a user would, into a temporary home.
#include "glowna.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <map>
#include <utility>
#include <vector>

#include "pomoc.h"
#include "skrypt.h"

namespace instalator {
namespace {

using test::Czytaj;
using test::Zapisz;

class Kreator : public ::testing::Test {
 protected:
  // Builds the distribution folder the wizard reads. The language file and licence page must copy,
  // or setup stops. The pictures are copied without a check. The program stub and the two-entry
  // archive are what the install steps work on. The same language file is loaded into `jezyk`, so
  // tests compare labels against the texts the wizard shows.
  void SetUp() override {
    zrodlo = dom.Sciezka("dist");
    QDir().mkpath(zrodlo + "/Resource");
    for (const char* plik : {"lang_su.ini", "index_lic.html"})
      ASSERT_TRUE(QFile::copy(QString(SUMORA_DANE_INSTALATORA) + "/" + plik, zrodlo + "/" + plik));
    for (const QString& obraz : QDir(SUMORA_RESOURCE).entryList(QDir::Files))
      QFile::copy(QString(SUMORA_RESOURCE) + "/" + obraz, zrodlo + "/Resource/" + obraz);
    // The stub's exact content comes back later: the installed `sprytne-sumora` must read the same
    // bytes.
    Zapisz(zrodlo + "/control.mt_", "#!/bin/sh\n");
    test::ZapiszZip(zrodlo + "/su.cab", {{"Plansza/plansza1.xml", "<PLANSZE/>"}, {"Dane/a.dxg", "a"}});
    ASSERT_TRUE(jezyk.Wczytaj(zrodlo + "/lang_su.ini"));
  }
  // XDG folders with the programs target moved into the temporary home. With this, the default
  // install folder is `.local/opt/Mentora`, and the game lands in `.local/opt/Mentora/Sprytne
  // SUMORA`.
  TFolderySystemowe Foldery() const {
    TFolderySystemowe foldery = TFolderySystemowe::Xdg(false);
    foldery.programy_docelowe = dom.Sciezka(".local/opt");
    return foldery;
  }
  // Any earlier window is destroyed when the pointer is replaced. The page record is cleared
  // before the first note, so `numery` always starts with page 1 of this window.
  void Otworz() {
    okno = std::make_unique<TfrmInstalator>(zrodlo, dialogi, Foldery());
    okno->show();
    numery.clear();
    Zanotuj();
  }
  // A widget that is not found is reported by its name as a non-fatal failure, and null is
  // returned to the caller.
  template <class T = QAbstractButton>
  T* Element(const char* nazwa) const {
    T* w = okno->findChild<T*>(nazwa);
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
  }
  bool Widoczny(const char* nazwa) const { return Element<QWidget>(nazwa)->isVisibleTo(okno.get()); }
  // A button a user could not press fails the test here instead of being clicked to no effect. The
  // ASSERTs only leave this helper, so callers that go on check HasFatalFailure. After each click,
  // the page reached and its counter are recorded.
  void Kliknij(const char* nazwa) {
    QAbstractButton* b = Element(nazwa);
    ASSERT_TRUE(b->isVisibleTo(okno.get())) << nazwa << " is hidden";
    ASSERT_TRUE(b->isEnabled()) << nazwa << " is disabled";
    QTest::mouseClick(b, Qt::LeftButton);
    Zanotuj();
  }
  // Records the current page number and the counter label's text, so a test can later compare each
  // shown page against the number it should display.
  void Zanotuj() {
    if (okno) numery.emplace_back(okno->KtoryEkran, Element<QLabel>("lblNumerStrony")->text());
  }
  QString Tekst(const char* nazwa) const { return Element<QLabel>(nazwa)->text(); }
  QString FolderGry() const { return dom.Sciezka(".local/opt/Mentora/Sprytne SUMORA"); }
  // The game folder as the summary shows it: shortened in the middle when it is too wide.
  bool TenSamFolder(const QString& pokazany) const {
    // U+2026 is the ellipsis left where the middle was cut. For example, "/home/u/…/Sprytne
    // SUMORA" matches when the full folder starts with "/home/u/" and ends with "/Sprytne SUMORA".
    const qsizetype kropki = pokazany.indexOf(QChar(0x2026));
    if (kropki < 0) return pokazany == FolderGry();
    return FolderGry().startsWith(pokazany.left(kropki)) && FolderGry().endsWith(pokazany.mid(kropki + 1));
  }
  // Every file and folder under the home.
  QStringList Drzewo() const {
    QStringList wpisy;
    // Hidden and system entries are included so dot folders such as `.local` are compared too.
    // Each path is made relative to the home and then sorted, so two snapshots compare as plain
    // lists.
    QDirIterator it(dom.Sciezka(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) wpisy << QDir(dom.Sciezka()).relativeFilePath(it.next());
    wpisy.sort();
    return wpisy;
  }
  // Pages 1 to 7 with both entries, the game not started at the end.
  void InstalujDoKonca() {
    // Next from page 3 goes to the summary (page 5). Next from the summary runs the install and
    // ends on page 7. The failure message joins every message box shown, to tell why the page was
    // not reached. Clicking `cbEkran7_1` clears the start box, which is checked by default, so
    // finishing starts nothing.
    Otworz();
    DoStrony3();
    Kliknij("btnNastepny");
    Kliknij("btnNastepny");
    ASSERT_EQ(okno->KtoryEkran, 7) << dialogi.komunikaty.join("|").toStdString();
    Kliknij("cbEkran7_1");
    Kliknij("btnNastepny");
  }
  // The wizard beside the game files, as in the distribution folder.
  void ZOdinstalatorem() {
    // The built installer is copied next to the game files as `sumora_setup`, so it is installed
    // and becomes the uninstall entry. The stub now echoes "gra" and its arguments, so a launch
    // through a menu entry can be checked by its output. The target folders exist before any
    // snapshot, so they belong to the "before" tree.
    ASSERT_TRUE(QFile::copy(SUMORA_SETUP, zrodlo + "/sumora_setup"));
    Zapisz(zrodlo + "/control.mt_", "#!/bin/sh\necho \"gra $*\"\n");
    for (const char* f : {".local/opt", ".local/share/applications", "Pulpit"}) QDir().mkpath(dom.Sciezka(f));
  }
  QString DaneGracza() const { return dom.Sciezka(".local/share/Sprytne SUMORA"); }
  // From page 1 to page 3 with the licence accepted.
  void DoStrony3() {
    // The licence box must be ticked first, because Next on page 2 without it keeps page 2.
    Kliknij("btnNastepny");
    Kliknij("cbEkran2_Lic");
    Kliknij("btnNastepny");
    ASSERT_EQ(okno->KtoryEkran, 3);
  }

  test::TDomTestowy dom;
  // Stands in for every dialog. Answers to questions are taken from `odpowiedzi` in order.
  // Messages, questions, opened files, addresses and launched programs are recorded for the tests
  // to inspect.
  test::TDialogiSkrypt dialogi;
  TPlikJezyka jezyk;
  QString zrodlo;
  std::unique_ptr<TfrmInstalator> okno;
  std::vector<std::pair<int, QString>> numery;  // page shown, its counter
};

TEST_F(Kreator, StronyOdPowitaniaDoUruchomieniaGry) {
  Otworz();
  EXPECT_EQ(okno->KtoryEkran, 1);
  EXPECT_FALSE(Widoczny("btnPoprzedni"));
  EXPECT_TRUE(Widoczny("btnAnuluj"));
  EXPECT_EQ(Tekst("lblEkran1_1"), jezyk.Tekst("lblEkran1_1"));
  EXPECT_TRUE(Tekst("lblEkran1_2").contains('\n')) << "<BR> becomes a line break";
  EXPECT_FALSE(Tekst("lblEkran1_2").contains("<BR>"));

  Kliknij("btnNastepny");
  EXPECT_EQ(okno->KtoryEkran, 2);
  Kliknij("btnNastepny");
  // Without the licence accepted, Next stays on page 2 and shows exactly one message.
  EXPECT_EQ(okno->KtoryEkran, 2) << "the licence is not accepted";
  EXPECT_EQ(dialogi.komunikaty, QStringList{jezyk.Tekst("KomunikatLic")});
  Kliknij("btnPokazUmowe");
  EXPECT_EQ(dialogi.otwarte, QStringList{zrodlo + "/index_lic.html"});
  Kliknij("cbEkran2_Lic");
  Kliknij("btnNastepny");
  ASSERT_EQ(okno->KtoryEkran, 3);
  // The needed space is shown in whole megabytes by integer division. For example, 3 MB of program
  // plus 5 MB unpacked shows "8 MB".
  EXPECT_EQ(Tekst("lblEkran3_1"), jezyk.Tekst("lblEkran3_1") + QString(":  %1 MB").arg(PotrzebneMiejsce(zrodlo) / 1048576));
  EXPECT_TRUE(Tekst("lblEkran3_2").startsWith(jezyk.Tekst("lblEkran3_2") + ":  "));
  EXPECT_TRUE(Tekst("lblEkran3_2").endsWith(" MB"));

  // Both shortcut boxes off: no shortcut line in the summary.
  Kliknij("cbEkran3_1");
  Kliknij("cbEkran3_2");
  Kliknij("btnNastepny");
  // Page 4 is never shown: Next from page 3 lands on the summary.
  ASSERT_EQ(okno->KtoryEkran, 5);
  const QStringList podsumowanie = Element<QPlainTextEdit>("memoEkran5_1")->toPlainText().split('\n');
  // With no shortcut chosen, the summary has only the raw heading and the folder line.
  ASSERT_EQ(podsumowanie.size(), 2);
  EXPECT_EQ(podsumowanie[0], jezyk.Surowy("memoEkran5_1"));
  EXPECT_TRUE(TenSamFolder(podsumowanie[1])) << podsumowanie[1].toStdString();

  // Back from the summary goes to page 3; then a non-empty game folder asks first.
  Kliknij("btnPoprzedni");
  EXPECT_EQ(okno->KtoryEkran, 3);
  Zapisz(FolderGry() + "/stary.txt", "x");
  // The first question is answered with the first button, which keeps page 3. The second is
  // answered with the second button, which goes on to the summary.
  dialogi.odpowiedzi = {true, false};
  Kliknij("btnNastepny");
  EXPECT_EQ(okno->KtoryEkran, 3) << "the first button keeps the page";
  Kliknij("btnNastepny");
  ASSERT_EQ(okno->KtoryEkran, 5);
  EXPECT_EQ(dialogi.pytania, QStringList(2, jezyk.Tekst("Komunikat8")));

  Kliknij("btnNastepny");
  // This single click runs every install step and lands on the finish page.
  ASSERT_EQ(okno->KtoryEkran, 7) << dialogi.komunikaty.join("|").toStdString();
  // The counter numbers the six pages shown one after another.
  const std::map<int, QString> numer_strony = {{1, "1"}, {2, "2"}, {3, "3"}, {5, "4"}, {6, "5"}, {7, "6"}};
  // Every recorded pair is checked, including the repeats left when a click kept the page.
  for (const auto& [strona, numer] : numery) EXPECT_EQ(numer, numer_strony.at(strona)) << "page " << strona;
  EXPECT_EQ(numery.back(), std::make_pair(7, QString("6")));
  EXPECT_FALSE(Widoczny("btnPoprzedni"));
  EXPECT_FALSE(Widoczny("btnAnuluj"));
  EXPECT_TRUE(Element<QAbstractButton>("cbEkran7_1")->isChecked());
  EXPECT_EQ(Element<QProgressBar>("progresEkran6_1")->value(), 100);
  // The label belongs to page 6 but is read here, after the steps have ended.
  EXPECT_EQ(Tekst("lblEkran6_2"), jezyk.Tekst("Komunikat3")) << "the last status line of the steps stays";

  EXPECT_EQ(Czytaj(FolderGry() + "/sprytne-sumora"), "#!/bin/sh\n");
  EXPECT_EQ(Czytaj(FolderGry() + "/stary.txt"), "x");
  // Both boxes off: no menu entry, no group folder, no desktop entry.
  EXPECT_TRUE(Czytaj(FolderGry() + "/mt.dat").startsWith("[SKROTY]\r\nstart=\r\npulpit=\r\ngrupa=\r\n"));
  EXPECT_FALSE(QFileInfo::exists(dom.Pulpit() + "/Sprytne SUMORA.desktop"));
  // The applications folder is not even created when no menu entry is wanted.
  EXPECT_FALSE(QFileInfo::exists(dom.Aplikacje()));

  // Finishing starts the game once, from its folder, with no argument.
  Kliknij("btnNastepny");
  EXPECT_FALSE(okno->isVisible());
  okno->close();
  ASSERT_EQ(dialogi.uruchomione.size(), 1u);
  // Each launch is recorded as a tuple: program, arguments and working folder. The folder has a
  // trailing slash.
  EXPECT_EQ(dialogi.uruchomione[0], std::make_tuple(FolderGry() + "/sprytne-sumora", QStringList{}, FolderGry() + "/"));
}

// Installed with its menu entries, both started from the menu, offered again as installed,
// then uninstalled: the home is as before but for the player's kept data.
TEST_F(Kreator, OdinstalowanieZostawiaDomJakPrzedInstalacjaPozaDanymiGracza) {
  ZOdinstalatorem();
  Otworz();
  // Taken after the window opens, so whatever opening the window creates is part of the baseline.
  const QStringList przed = Drzewo();
  InstalujDoKonca();
  // ASSERTs inside InstalujDoKonca only leave that helper, so the test stops here on their
  // failure.
  if (HasFatalFailure()) return;
  const QStringList mt = QString::fromUtf8(Czytaj(FolderGry() + "/mt.dat")).split("\r\n");
  // mt.dat split at CRLF gives nine pieces. Piece 4 names the installed copy of the installer as
  // the uninstaller.
  ASSERT_EQ(mt.size(), 9);
  EXPECT_EQ(mt[4], "odinstaluj=" + FolderGry() + "/sumora_setup");
  const QString grupa = dom.Aplikacje() + "/Mentora/Sprytne SUMORA/";
  EXPECT_EQ(QDir(grupa).entryList(QDir::Files), QStringList({"Odinstaluj Sprytne SUMORA.desktop", "Sprytne SUMORA.desktop"}));
  // For each menu entry: its file name, the arguments its Exec line must carry, and the output
  // expected when it is run with `--version` added.
  const struct {
    const char* wpis;
    QStringList argumenty;
    QString odpowiedz;
  } wpisy[] = {{"Sprytne SUMORA.desktop", {}, "gra --version\n"},
               {"Odinstaluj Sprytne SUMORA.desktop", {"--odinstaluj"}, "sumora_setup " + QString(SUMORA_VERSION) + "\n"}};
  for (const auto& w : wpisy) {
    SCOPED_TRACE(w.wpis);
    const QString tresc = QString::fromUtf8(Czytaj(grupa + w.wpis));
    // Takes the Exec value between its two newlines and splits it as a command line. An entry with
    // no Exec line gives an empty list and fails the ASSERT that follows.
    const QStringList exec = QProcess::splitCommand(QRegularExpression("\nExec=([^\n]*)\n").match(tresc).captured(1));
    ASSERT_FALSE(exec.isEmpty()) << tresc.toStdString();
    EXPECT_EQ(exec.mid(1), w.argumenty);
    QProcess p;
    // The game entry runs the echoing stub, which prints "gra --version". The uninstall entry runs
    // the installer, which is expected to print its name and version.
    p.start(exec[0], exec.mid(1) << "--version");
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), w.odpowiedz);
  }

  // A second run says the game is installed and proposes its folder.
  dialogi.odpowiedzi = {true};
  Otworz();
  Kliknij("btnNastepny");
  EXPECT_EQ(dialogi.pytania, QStringList{jezyk.Tekst("Komunikat7") + "\n\n" + FolderGry()});
  EXPECT_EQ(okno->KtoryEkran, 2);
  // Accepting makes the wizard adopt the installed folder instead of the default one.
  EXPECT_EQ(okno->FolderInstalacji(), FolderGry());
  okno->close();

  Zapisz(DaneGracza() + "/Dane/dane.xml", "gracze");
  dialogi.pytania.clear();
  dialogi.odpowiedzi = {true, true};  // uninstall, keep the data
  // The system game path points at nothing, so the keep-data question is asked. The call returns 0
  // when it completes.
  EXPECT_EQ(OdinstalujZPytaniami(FolderGry(), dialogi, Foldery(), dom.Sciezka("brak/sprytne-sumora")), 0);
  EXPECT_EQ(dialogi.pytania, QStringList({TEKST_CZY_ODINSTALOWAC, TEKST_CZY_ZACHOWAC_DANE.arg(DaneGracza())}));
  EXPECT_EQ(dialogi.komunikaty.last(), TEKST_ODINSTALOWANO);
  // The expected tree is the starting one plus the three data entries the player kept.
  QStringList oczekiwane = przed;
  for (const char* dane : {".local/share/Sprytne SUMORA", ".local/share/Sprytne SUMORA/Dane",
                           ".local/share/Sprytne SUMORA/Dane/dane.xml"})
    oczekiwane << dane;
  oczekiwane.sort();
  EXPECT_EQ(Drzewo(), oczekiwane);

  // Not installed any more: a new run proposes the default folder and asks nothing.
  dialogi.pytania.clear();
  Otworz();
  Kliknij("btnNastepny");
  EXPECT_TRUE(dialogi.pytania.isEmpty());
}

// The player's data goes only when the player says so and no system package of the game is
// there; a declined uninstallation removes nothing.
TEST_F(Kreator, OdinstalowanieUsuwaDaneGraczaTylkoNaZyczenie) {
  // One row per case: the two answers, whether a system copy of the game exists, how many
  // questions are expected, and what must remain afterwards. Declining asks only one question. A
  // system copy suppresses the keep-data question and keeps the data.
  const struct {
    bool odinstaluj, zachowaj, gra_systemowa;
    int pytania;
    bool gra_zostaje, dane_zostaja;
  } przypadki[] = {{false, true, false, 1, true, true},
                   {true, true, false, 2, false, true},
                   {true, false, false, 2, false, false},
                   {true, false, true, 1, false, true}};
  ZOdinstalatorem();
  const QString gra_systemowa = dom.Sciezka("usr/games/sprytne-sumora");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << "uninstall " << p.odinstaluj << ", keep " << p.zachowaj << ", system game "
                                    << p.gra_systemowa);
    // Installs only when the previous row removed the game. The first row declines, so rows 1 and
    // 2 share one install.
    if (!QFileInfo::exists(FolderGry())) InstalujDoKonca();
    if (HasFatalFailure()) return;
    // Written again each row because the third row deletes it.
    Zapisz(DaneGracza() + "/settings.ini", "[Serwery]\n");
    if (p.gra_systemowa) Zapisz(gra_systemowa, "#!/bin/sh\n");
    else QFile::remove(gra_systemowa);
    dialogi.pytania.clear();
    dialogi.odpowiedzi = {p.odinstaluj, p.zachowaj};
    EXPECT_EQ(OdinstalujZPytaniami(FolderGry(), dialogi, Foldery(), gra_systemowa), 0);
    EXPECT_EQ(dialogi.pytania.size(), p.pytania);
    // A row with one question leaves its second answer queued. Clearing it keeps that answer from
    // being consumed by a later question.
    dialogi.odpowiedzi.clear();
    EXPECT_EQ(QFileInfo::exists(FolderGry() + "/sprytne-sumora"), p.gra_zostaje);
    EXPECT_EQ(QFileInfo::exists(dom.Aplikacje() + "/Mentora"), p.gra_zostaje);
    EXPECT_EQ(QFileInfo::exists(DaneGracza() + "/settings.ini"), p.dane_zostaja);
  }
}

TEST_F(Kreator, PodsumowaniePokazujeWybraneIkony) {
  // Each pair of box states with the shortcut line the summary must show. The both-off case is
  // covered by the first test.
  struct {
    bool pulpit, menu;
    QString wiersz;
  } przypadki[] = {{true, true, "Ikona na pulpicie i w menu aplikacji"},
                   {false, true, "Ikona w menu aplikacji"},
                   {true, false, "Ikona na pulpicie"}};
  Otworz();
  DoStrony3();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wiersz.toStdString());
    // Set directly rather than clicked, so each row's state does not depend on the previous row.
    Element("cbEkran3_1")->setChecked(p.pulpit);
    Element("cbEkran3_2")->setChecked(p.menu);
    Kliknij("btnNastepny");
    ASSERT_EQ(okno->KtoryEkran, 5);
    const QStringList wiersze = Element<QPlainTextEdit>("memoEkran5_1")->toPlainText().split('\n');
    // Heading, folder, an empty line, then the shortcut line.
    ASSERT_EQ(wiersze.size(), 4);
    EXPECT_EQ(wiersze[0], jezyk.Surowy("memoEkran5_1"));
    EXPECT_TRUE(TenSamFolder(wiersze[1])) << wiersze[1].toStdString();
    EXPECT_EQ(wiersze[2], "");
    EXPECT_EQ(wiersze[3], p.wiersz);
    EXPECT_EQ(okno->SkrotNaPulpicie, p.pulpit);
    EXPECT_EQ(okno->SkrotWMenuStart, p.menu);
    // Back to page 3 for the next row.
    Kliknij("btnPoprzedni");
  }
}

TEST_F(Kreator, AnulowanieIZamykanie) {
  struct {
    const char* przycisk;
    bool zostaje;  // the first button of the question
  } przypadki[] = {{"btnAnuluj", true}, {"btnAnuluj", false}, {"imgClose", true}, {"imgClose", false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.przycisk << (p.zostaje ? " stay" : " quit"));
    dialogi.pytania.clear();
    Otworz();
    DoStrony3();
    // Answers the cancel question. The first button keeps the window open, the second closes it.
    dialogi.odpowiedzi = {p.zostaje};
    Kliknij(p.przycisk);
    EXPECT_EQ(dialogi.pytania, QStringList{jezyk.Tekst("Komunikat4")});
    EXPECT_EQ(okno->isVisible(), p.zostaje);
    EXPECT_EQ(okno->KtoryEkran, 3);
  }
  // None of the rows started anything or created the game folder.
  EXPECT_TRUE(dialogi.uruchomione.empty());
  EXPECT_FALSE(QFileInfo::exists(FolderGry()));

  // The finish page without the start box: closing starts nothing.
  Otworz();
  DoStrony3();
  Kliknij("btnNastepny");
  Kliknij("btnNastepny");
  ASSERT_EQ(okno->KtoryEkran, 7);
  // Clears the start box, which is checked by default.
  Kliknij("cbEkran7_1");
  Kliknij("imgClose");
  EXPECT_FALSE(okno->isVisible());
  EXPECT_TRUE(dialogi.uruchomione.empty());
}

TEST_F(Kreator, FolderDocelowyIMiejsceNaDysku) {
  Otworz();
  DoStrony3();
  const QString domyslny = okno->SciezkaDocelowa;
  EXPECT_EQ(domyslny, dom.Sciezka(".local/opt/Mentora"));
  // Two queued folder answers. The empty one cancels; the second has a trailing slash, which the
  // wizard drops.
  dialogi.katalogi = {"", dom.Sciezka("Gry/Mentora/")};
  Kliknij("btnFolderDocelowy");
  EXPECT_EQ(okno->SciezkaDocelowa, domyslny) << "cancel keeps the folder";
  Kliknij("btnFolderDocelowy");
  // Each time, the dialog starts from the current target.
  EXPECT_EQ(dialogi.katalogi_pytane, QStringList({domyslny, domyslny}));
  EXPECT_EQ(okno->SciezkaDocelowa, dom.Sciezka("Gry/Mentora"));
  const QString pokazany = Tekst("lblEkran3_5");
  EXPECT_TRUE(pokazany == okno->SciezkaDocelowa || pokazany.contains(QChar(0x2026))) << pokazany.toStdString();

  // Too little room on the disk keeps page 3; so does an archive that cannot be read.
  dialogi.wolne = PotrzebneMiejsce(zrodlo) - 1;
  Kliknij("btnNastepny");
  EXPECT_EQ(okno->KtoryEkran, 3);
  dialogi.wolne = PotrzebneMiejsce(zrodlo);
  Zapisz(zrodlo + "/su.cab", "zepsute");
  Kliknij("btnNastepny");
  EXPECT_EQ(okno->KtoryEkran, 3);
  EXPECT_EQ(dialogi.komunikaty, QStringList({jezyk.Tekst("Komunikat5"), jezyk.Tekst("Komunikat10")}));

  // A readable archive without the board entry is enough to install.
  test::ZapiszZip(zrodlo + "/su.cab", {{"Dane/a.dxg", "a"}});
  Kliknij("btnNastepny");
  Kliknij("btnNastepny");
  ASSERT_EQ(okno->KtoryEkran, 7);
  EXPECT_EQ(Czytaj(dom.Sciezka("Gry/Mentora/Sprytne SUMORA/Dane/a.dxg")), "a");
  // The desktop box is on by default, so its entry appears.
  EXPECT_TRUE(QFileInfo::exists(dom.Pulpit() + "/Sprytne SUMORA.desktop"));
}

TEST_F(Kreator, BladWTrakcieKrokowPokazujeCoZawiodloIOddajePrzyciski) {
  Otworz();
  DoStrony3();
  Kliknij("btnNastepny");
  ASSERT_EQ(okno->KtoryEkran, 5);
  // The archive goes bad after the space check: its second entry fails its checksum.
  const QByteArray duzy(100000, 'q');
  // The wizard is already past the space check on page 5, so the bad archive is met only during
  // the install steps.
  test::ZapiszZip(zrodlo + "/su.cab", {{"Dane/a.dxg", "a"}, {"Plansza/plansza1.xml", duzy}}, true);
  QByteArray zip = Czytaj(zrodlo + "/su.cab");
  // Locates the entry's data by its first 100 bytes and changes one byte 5000 bytes in.
  zip[zip.indexOf(duzy.left(100)) + 5000] = 'r';
  Zapisz(zrodlo + "/su.cab", zip);

  Kliknij("btnNastepny");
  // A failed step goes back to the summary and shows one message. That message starts with
  // Komunikat6 and names the failing entry.
  EXPECT_EQ(okno->KtoryEkran, 5);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_TRUE(dialogi.komunikaty[0].startsWith(jezyk.Tekst("Komunikat6")));
  EXPECT_TRUE(dialogi.komunikaty[0].contains("Plansza/plansza1.xml")) << dialogi.komunikaty[0].toStdString();
  // After the failure, every navigation and close button is usable again.
  for (const char* b : {"btnAnuluj", "btnPoprzedni", "btnNastepny", "imgClose"}) {
    EXPECT_TRUE(Element(b)->isEnabled()) << b;
    EXPECT_TRUE(Widoczny(b)) << b;
  }
  EXPECT_FALSE(QFileInfo::exists(FolderGry() + "/sprytne-sumora")) << "nothing staged was moved in";
  EXPECT_FALSE(QFileInfo::exists(FolderGry() + "/mt.dat"));
  okno->close();
  EXPECT_FALSE(okno->isVisible());
  EXPECT_TRUE(dialogi.uruchomione.empty());
}

TEST_F(Kreator, StronaInstalacjiBlokujeNawigacjeIZamkniecie) {
  Otworz();
  DoStrony3();
  Kliknij("btnNastepny");
  bool sprawdzone = false;
  // A zero-delay timer fires from the event loop while the click is still running the install
  // steps, so it sees page 6 in progress.
  QTimer::singleShot(0, okno.get(), [&] {
    sprawdzone = true;
    EXPECT_EQ(okno->KtoryEkran, 6);
    EXPECT_TRUE(okno->Instaluje());
    for (const char* b : {"btnAnuluj", "btnPoprzedni", "btnNastepny", "imgClose"}) EXPECT_FALSE(Element(b)->isEnabled()) << b;
    EXPECT_FALSE(okno->close()) << "the window stays while files are being written";
  });
  Kliknij("btnNastepny");
  // Shows the checks ran during the click and were not skipped.
  EXPECT_TRUE(sprawdzone);
  EXPECT_EQ(okno->KtoryEkran, 7);
}

TEST_F(Kreator, OknoPrzesuwaSieZaKursoremIMaKsztaltTla) {
  Otworz();
  const QPoint start = okno->pos();
  const QPoint chwyt(870 - 20, 300);  // on the background, beside every control
  // No child is at the grab point, so the mouse events go to the window itself.
  ASSERT_EQ(okno->childAt(chwyt), nullptr);
  // Sends a mouse event straight to the window. Press and release carry the left button; moves
  // carry NoButton as the event's button and `przyciski` as the held buttons.
  const auto mysz = [&](QEvent::Type typ, QPoint lokalnie, Qt::MouseButtons przyciski) {
    QMouseEvent e(typ, lokalnie, okno->mapToGlobal(lokalnie), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  przyciski, Qt::NoModifier);
    QApplication::sendEvent(okno.get(), &e);
  };
  mysz(QEvent::MouseButtonPress, chwyt, Qt::LeftButton);
  mysz(QEvent::MouseMove, chwyt + QPoint(40, 25), Qt::LeftButton);
  mysz(QEvent::MouseButtonRelease, chwyt + QPoint(40, 25), Qt::NoButton);
  // The window moves by exactly the drag delta, (40, 25).
  EXPECT_EQ(okno->pos(), start + QPoint(40, 25));
  mysz(QEvent::MouseMove, chwyt + QPoint(90, 90), Qt::NoButton);
  EXPECT_EQ(okno->pos(), start + QPoint(40, 25)) << "no drag after the release";

  // The window's mask follows the background picture. The corner points fall outside it and the
  // listed inner points fall inside.
  const QRegion maska = okno->mask();
  EXPECT_FALSE(maska.contains(QPoint(2, 2))) << "the clear corner is outside the window";
  EXPECT_FALSE(maska.contains(QPoint(897, 697)));
  for (QPoint w : {QPoint(450, 350), QPoint(650, 480), QPoint(788, 648), QPoint(837, 56)})
    EXPECT_TRUE(maska.contains(w)) << w.x() << "," << w.y();
}

}  // namespace
}  // namespace instalator
