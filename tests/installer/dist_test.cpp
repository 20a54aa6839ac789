// The distribution folder installed as a user would, then the installed game started.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "glowna.h"
#include "pomoc.h"
#include "skrypt.h"

namespace instalator {
namespace {

using test::Czytaj;

// Fixture over the real distribution folder, taken from the SUMORA_DIST environment variable or
// else the build's SUMORA_DIST value. The installer writes into a temporary home and scripted
// dialogs answer its questions.
class Dystrybucja : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program and the data archive are both needed to install anything, so without either
    // every test here is skipped instead of failing.
    if (!QFileInfo::exists(dist + "/control.mt_") || !QFileInfo::exists(dist + "/su.cab"))
      GTEST_SKIP() << "the distribution folder holds no game yet: " << dist.toStdString();
  }
  // Pages 1 to 7 with the defaults; a non-empty game folder is installed over.
  void Instaluj() {
    // The per-user XDG folders, with the programs target moved under the temporary home so the
    // installation writes nothing outside it.
    TFolderySystemowe foldery = TFolderySystemowe::Xdg(false);
    foldery.programy_docelowe = dom.Sciezka(".local/opt");
    TfrmInstalator okno(dist, dialogi, foldery);
    okno.show();
    // The only yes/no answer queued. The first run asks no question, so only a second installation
    // uses it (checked by the count of questions after two runs).
    dialogi.odpowiedzi = {true};  // installed before: install again
    // Each step clicks the Next button, found by its object name.
    const auto dalej = [&] { QTest::mouseClick(okno.findChild<QAbstractButton*>("btnNastepny"), Qt::LeftButton); };
    dalej();
    // cbEkran2_Lic is clicked between the first and second Next; without it the page checks below
    // are not met.
    QTest::mouseClick(okno.findChild<QAbstractButton*>("cbEkran2_Lic"), Qt::LeftButton);
    dalej();
    dalej();
    // Three Next clicks must land on page 5. On failure the messages the scripted dialogs received
    // are joined into the report to show where it stopped.
    ASSERT_EQ(okno.KtoryEkran, 5) << dialogi.komunikaty.join("|").toStdString();
    dalej();
    // One click goes from page 5 straight to page 7, so page 6 is never shown with these defaults;
    // the last click finishes.
    ASSERT_EQ(okno.KtoryEkran, 7) << dialogi.komunikaty.join("|").toStdString();
    dalej();
  }
  void SprawdzPliki() {
    const QString gra = FolderGry();
    // The program ships as control.mt_ and is installed as sprytne-sumora with the same bytes.
    EXPECT_EQ(Czytaj(gra + "/sprytne-sumora"), Czytaj(dist + "/control.mt_"));
    EXPECT_TRUE(QFileInfo(gra + "/sprytne-sumora").isExecutable());
    // Requiring more than ten entries keeps a nearly empty archive from passing the per-entry loop
    // with almost nothing checked.
    const test::TWpisy wpisy = test::CzytajZip(dist + "/su.cab");
    EXPECT_GT(wpisy.size(), 10u);
    for (const auto& [nazwa, tresc] : wpisy) EXPECT_TRUE(Czytaj(gra + "/" + nazwa) == tresc) << nazwa.toStdString();
    EXPECT_EQ(Czytaj(gra + "/dates.dat"), "[Jezyk]\r\ndomysl=pl\r\n");
    const QString pulpit = dom.Pulpit() + "/Sprytne SUMORA.desktop";
    const QString grupa = dom.Aplikacje() + "/Mentora/Sprytne SUMORA/Sprytne SUMORA.desktop";
    // mt.dat is written in CRLF lines. Here odinstaluj= names the copied sumora_setup, skasuj=
    // names the game folder, and start= and prezent= stay empty.
    EXPECT_EQ(Czytaj(gra + "/mt.dat"), ("[SKROTY]\r\nstart=\r\npulpit=" + pulpit + "\r\ngrupa=" + grupa +
                                        "\r\nodinstaluj=" + gra + "/sumora_setup\r\nprezent=\r\nskasuj=" + gra +
                                        "\r\nklucz=SprytneSUMORA\r\n")
                                           .toUtf8());
    EXPECT_EQ(Czytaj(gra + "/sumora_setup"), Czytaj(dist + "/sumora_setup"));
    // The menu gets one entry for the game, in the vendor's group, beside its uninstaller.
    EXPECT_EQ(PlikiMenu(), QStringList({"Mentora/Sprytne SUMORA/Odinstaluj Sprytne SUMORA.desktop",
                                        "Mentora/Sprytne SUMORA/Sprytne SUMORA.desktop"}));
    // The desktop shortcut and the menu entry are checked alike: they start the quoted program
    // path and use the game folder as the working directory.
    for (const QString& skrot : {pulpit, grupa}) {
      const QString tresc = QString::fromUtf8(Czytaj(skrot));
      EXPECT_TRUE(tresc.contains("\nExec=\"" + gra + "/sprytne-sumora\"\n")) << tresc.toStdString();
      EXPECT_TRUE(tresc.contains("\nPath=" + gra + "\n")) << tresc.toStdString();
      // The menu and the desktop show the game's own picture from the installed folder.
      const QRegularExpressionMatch ikona = QRegularExpression("\nIcon=(.*)\n").match(tresc);
      ASSERT_TRUE(ikona.hasMatch()) << tresc.toStdString();
      // The icon path must point into the installed folder, not back into the distribution.
      EXPECT_TRUE(ikona.captured(1).startsWith(gra + "/")) << ikona.captured(1).toStdString();
      const QImage obraz(ikona.captured(1));
      EXPECT_EQ(obraz.size(), QSize(256, 256)) << ikona.captured(1).toStdString();
      EXPECT_TRUE(obraz.hasAlphaChannel());
    }
    // The vendor folder may hold only the game folder, with hidden entries counted, so no staging
    // or backup folder is left beside it.
    QStringList obok = QDir(QFileInfo(gra).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(obok, QStringList{"Sprytne SUMORA"});
  }
  QString FolderGry() const { return dom.Sciezka(".local/opt/Mentora/Sprytne SUMORA"); }
  // Every file under the applications folder, relative to it and sorted, so the comparison does
  // not depend on the order of directory iteration.
  QStringList PlikiMenu() const {
    QStringList pliki;
    QDirIterator it(dom.Aplikacje(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pliki << QDir(dom.Aplikacje()).relativeFilePath(it.next());
    pliki.sort();
    return pliki;
  }

  const QString dist = qEnvironmentVariable("SUMORA_DIST", SUMORA_DIST);
  test::TDomTestowy dom;
  test::TDialogiSkrypt dialogi;
};

// The game and the installer users get carry no symbol table and no debug information.
TEST_F(Dystrybucja, ProgramyOkrojone) {
  for (const char* program : {"control.mt_", "sumora_setup"}) {
    SCOPED_TRACE(program);
    QProcess readelf;
    // -S lists the section headers and -W keeps long section names on one line.
    readelf.start("readelf", {"-S", "-W", dist + "/" + program});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString sekcje = QString::fromUtf8(readelf.readAllStandardOutput());
    // Finding .text shows readelf really printed a section list, so the two absences below mean
    // something.
    ASSERT_TRUE(sekcje.contains(".text")) << sekcje.toStdString();
    EXPECT_FALSE(sekcje.contains(".symtab"));
    EXPECT_FALSE(sekcje.contains(".debug_"));
  }
}

TEST_F(Dystrybucja, InstalacjaDwukrotnaNadpisujeCzysto) {
  Instaluj();
  // A failed ASSERT inside Instaluj only returns from Instaluj; this check stops the test before
  // it inspects a half-finished installation.
  if (HasFatalFailure()) return;
  SprawdzPliki();
  Instaluj();
  if (HasFatalFailure()) return;
  // dialogi.pytania holds the questions from both runs, so exactly one question means the first
  // run asked none.
  EXPECT_EQ(dialogi.pytania.size(), 1u) << "the second time the game is already installed";
  SprawdzPliki();
}

TEST_F(Dystrybucja, ZainstalowanaGraDochodziDoWyboruPlanszy) {
  const test::TWpisy wpisy = test::CzytajZip(dist + "/su.cab");
  // Each board family from 1 to 11 must have its board file in the archive.
  for (int rodzina = 1; rodzina <= 11; ++rodzina) {
    const QString plik = QString("Plansza/plansza%1.xml").arg(rodzina);
    EXPECT_TRUE(std::any_of(wpisy.begin(), wpisy.end(), [&](const auto& w) { return w.first == plik; }))
        << "su.cab lacks " << plik.toStdString();
  }
  // Qt's Polish texts travel with the data when the build machine has them.
  if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm"))
    EXPECT_TRUE(std::any_of(wpisy.begin(), wpisy.end(), [](const auto& w) { return w.first == "Dane/qtbase_pl.qm"; }))
        << "su.cab lacks Dane/qtbase_pl.qm";
  Instaluj();
  if (HasFatalFailure()) return;

  // The game as the finish page starts it: from its folder, with no argument.
  ASSERT_EQ(dialogi.uruchomione.size(), 1u);
  // The launch the finish page asked for, recorded by the scripted dialogs as program, arguments
  // and working folder.
  const auto& [program, argumenty, folder] = dialogi.uruchomione.back();
  EXPECT_EQ(program, FolderGry() + "/sprytne-sumora");
  EXPECT_EQ(argumenty, QStringList{});
  const QString uzytkownik = dom.Sciezka(".local/share/Sprytne SUMORA");
  // The player data is written into the per-user folder before the game starts, where the game
  // reads it.
  test::Zapisz(uzytkownik + "/Dane/dane.xml", test::GRACZ_ALA);
  QProcess gra;
  QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the game run without a display.
  srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
  gra.setProcessEnvironment(srodowisko);
  gra.setWorkingDirectory(folder);
  gra.start(program, argumenty);
  ASSERT_TRUE(gra.waitForStarted(5000));
  // The board choice derives the family's games file from the installed board library.
  const QStringList gry = test::CzekajNaWyborPlanszy(gra, uzytkownik);
  EXPECT_FALSE(gry.isEmpty()) << gra.readAllStandardError().toStdString();
  // waitForFinished returns false on its timeout, so false here means the game was still running
  // after one second.
  EXPECT_FALSE(gra.waitForFinished(1000)) << "the game keeps running on its first screen";
  gra.kill();
  // Waits after kill so the process is reaped before the test ends.
  gra.waitForFinished(5000);
}

}  // namespace
}  // namespace instalator
