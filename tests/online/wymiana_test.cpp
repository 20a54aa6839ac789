// The exchange journal as a later start finds it: finished, cut short, damaged, in use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "pomoc.h"
#include "wymiana.h"

namespace sumora {
namespace {

// The program folder is "program" inside a new temporary root, so poza.txt can lie just outside
// it. The exchange lives in program/.sumora-wymiana: the journal dziennik, originals in stare/ and
// incoming files in nowe/.
class WymianaTest : public ::testing::Test {
 protected:
  QString Folder() const { return korzen.filePath("program"); }
  QString Plik(const QString& wzgledna) const { return Folder() + "/" + wzgledna; }
  QString Wymiana(const QString& wzgledna = {}) const {
    // Wymiana("dziennik") gives ".../program/.sumora-wymiana/dziennik"; with no argument it gives
    // the exchange folder itself.
    return Plik(".sumora-wymiana") + (wzgledna.isEmpty() ? "" : "/" + wzgledna);
  }
  void Zapisz(const QString& wzgledna, const QByteArray& dane) { test::ZapiszPlik(Plik(wzgledna), dane); }
  QByteArray Czytaj(const QString& wzgledna) const { return test::CzytajPlik(Plik(wzgledna)); }

  QTemporaryDir korzen;
};

// A journal ending in "koniec" is completed: the new files stay and the exchange folder goes. A
// second call then finds no exchange at all.
TEST_F(WymianaTest, AFinishedJournalIsCompletedAndTheNewFilesStay) {
  Zapisz("a.txt", "nowe a");
  Zapisz("b.txt", "dodane b");
  test::ZapiszPlik(Wymiana("stare/a.txt"), "stare a");
  test::ZapiszPlik(Wymiana("dziennik"), "SUMORA-WYMIANA 1\nzastapiony a.txt\ndodany b.txt\nkoniec\n");
  EXPECT_EQ(DokonczPrzerwanaWymiane(Folder()), TStanWymiany::dokonczono);
  EXPECT_EQ(Czytaj("a.txt"), "nowe a");
  EXPECT_EQ(Czytaj("b.txt"), "dodane b");
  EXPECT_FALSE(QFileInfo::exists(Wymiana()));
  EXPECT_EQ(DokonczPrzerwanaWymiane(Folder()), TStanWymiany::brak);
}

// With no "koniec" the exchange is undone. a.txt gets back its original from stare/, and added
// files and listed folders are removed unless a folder still holds other files. The last line has
// no newline, so it counts as cut short and c.t stays. nowe/e.txt is thrown away.
TEST_F(WymianaTest, AnUnfinishedJournalIsUndoneAndALineCutShortNamesNothing) {
  Zapisz("a.txt", "nowe a");
  Zapisz("Nowy/x.txt", "dodane x");
  Zapisz("c.t", "plik gracza");  // the record cut short would have removed it
  Zapisz("Stary/d.txt", "nietknięte d");
  test::ZapiszPlik(Wymiana("stare/a.txt"), "stare a");
  test::ZapiszPlik(Wymiana("nowe/e.txt"), "jeszcze nie przeniesione");
  test::ZapiszPlik(Wymiana("dziennik"),
                   "SUMORA-WYMIANA 1\nfolder Nowy\ndodany Nowy/x.txt\nzastapiony a.txt\n"
                   "folder Stary\ndodany c.t");
  EXPECT_EQ(DokonczPrzerwanaWymiane(Folder()), TStanWymiany::wycofano);
  // PlikiW sorts, and "Stary/d.txt" sorts before the lowercase names.
  EXPECT_EQ(test::PlikiW(Folder()), (QStringList{"Stary/d.txt", "a.txt", "c.t"}));
  EXPECT_EQ(Czytaj("a.txt"), "stare a");
  EXPECT_EQ(Czytaj("c.t"), "plik gracza");
  EXPECT_EQ(Czytaj("Stary/d.txt"), "nietknięte d") << "a folder with files in it stays";
  EXPECT_FALSE(QFileInfo::exists(Plik("Nowy")));
  EXPECT_FALSE(QFileInfo::exists(Wymiana()));
}

TEST_F(WymianaTest, AJournalCutInItsFirstLineOrMissingNamesNothing) {
  // A journal cut inside its header, or none at all, still rolls back: nowe/a.txt is not moved in
  // and a.txt stays.
  for (const QByteArray& dziennik : {QByteArray("SUMORA-WYM"), QByteArray()}) {
    Zapisz("a.txt", "a");
    if (!dziennik.isEmpty()) test::ZapiszPlik(Wymiana("dziennik"), dziennik);
    test::ZapiszPlik(Wymiana("nowe/a.txt"), "nowe a");
    EXPECT_EQ(DokonczPrzerwanaWymiane(Folder()), TStanWymiany::wycofano) << dziennik.toStdString();
    EXPECT_EQ(test::PlikiW(Folder()), QStringList{"a.txt"});
  }
}

TEST_F(WymianaTest, ADamagedJournalIsLeftWithEverythingAsFound) {
  // Wrong version, wrong header, unknown word, paths leading out through "..", an absolute path, a
  // missing name, a line naming the journal itself, and a line after "koniec". Each gives blad and
  // touches no file, poza.txt outside the folder included.
  const QByteArray przypadki[] = {
      "SUMORA-WYMIANA 2\ndodany a.txt\n",
      "INNY PLIK\n",
      "SUMORA-WYMIANA 1\nusuniety a.txt\n",
      "SUMORA-WYMIANA 1\ndodany ../poza.txt\n",
      "SUMORA-WYMIANA 1\ndodany Dane/../../poza.txt\n",
      "SUMORA-WYMIANA 1\ndodany /tmp/poza.txt\n",
      "SUMORA-WYMIANA 1\ndodany\n",
      "SUMORA-WYMIANA 1\ndodany .sumora-wymiana/dziennik\n",
      "SUMORA-WYMIANA 1\nkoniec\ndodany a.txt\n",
  };
  test::ZapiszPlik(korzen.filePath("poza.txt"), "poza");
  for (const QByteArray& dziennik : przypadki) {
    SCOPED_TRACE(dziennik.toStdString());
    Zapisz("a.txt", "a");
    test::ZapiszPlik(Wymiana("dziennik"), dziennik);
    EXPECT_EQ(DokonczPrzerwanaWymiane(Folder()), TStanWymiany::blad);
    EXPECT_EQ(Czytaj("a.txt"), "a");
    EXPECT_EQ(test::CzytajPlik(korzen.filePath("poza.txt")), "poza");
    EXPECT_EQ(test::CzytajPlik(Wymiana("dziennik")), dziennik);
    // Nothing new starts over it either.
    TWymianaPlikow w(Folder());
    QString powod;
    // A damaged journal also blocks a new exchange, with a reason naming the exchange folder.
    EXPECT_FALSE(w.Rozpocznij(powod));
    EXPECT_TRUE(powod.contains(".sumora-wymiana")) << powod.toStdString();
    // Cleared so that the next case starts without a journal.
    QDir(Wymiana()).removeRecursively();
  }
}

// While w is alive its exchange counts as in use: a start-up check reports zajeta and leaves the
// new a.txt in place, and a second exchange is refused with a fixed reason. Wycofaj then restores
// the original.
TEST_F(WymianaTest, AnExchangeAtWorkIsLeftToItsProcess) {
  Zapisz("a.txt", "stare a");
  TWymianaPlikow w(Folder());
  QString powod;
  ASSERT_TRUE(w.Rozpocznij(powod)) << powod.toStdString();
  test::ZapiszPlik(w.Nowe() + "/a.txt", "nowe a");
  ASSERT_TRUE(w.Zastap("a.txt", powod)) << powod.toStdString();
  // A program starting now, and a second update, leave it alone.
  EXPECT_EQ(DokonczPrzerwanaWymiane(Folder()), TStanWymiany::zajeta);
  EXPECT_EQ(Czytaj("a.txt"), "nowe a");
  TWymianaPlikow druga(Folder());
  EXPECT_FALSE(druga.Rozpocznij(powod));
  EXPECT_EQ(powod, "trwa inna aktualizacja tego folderu");
  w.Wycofaj();
  EXPECT_EQ(Czytaj("a.txt"), "stare a");
  EXPECT_EQ(test::PlikiW(Folder()), QStringList{"a.txt"});
}

// MoznaPisac leaves an existing folder empty after its trial, fails on a missing folder, and fails
// when a file takes the exchange folder's name. The start-up check then gives blad and leaves that
// file as it was.
TEST_F(WymianaTest, TheTrialWriteLeavesNothingAndFailsWhereTheExchangeCannotBeMade) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  EXPECT_TRUE(MoznaPisac(Folder()));
  EXPECT_TRUE(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_FALSE(MoznaPisac(Plik("nie_ma")));
  // A file where the exchange folder must go: nothing can be installed, nor rolled back.
  Zapisz(".sumora-wymiana", "plik");
  EXPECT_FALSE(MoznaPisac(Folder()));
  EXPECT_EQ(DokonczPrzerwanaWymiane(Folder()), TStanWymiany::blad);
  EXPECT_EQ(Czytaj(".sumora-wymiana"), "plik");
}

}  // namespace
}  // namespace sumora
