// settings.ini: defaults, the keys as the file holds them, and a damaged file kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "pomoc.h"
#include "ustawienia.h"

namespace sumora {
namespace {

class UstawieniaTest : public ::testing::Test, protected test::TZAplikacja {
 protected:
  QTemporaryDir folder;
  QString Plik() const { return folder.filePath("settings.ini"); }
};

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
  EXPECT_TRUE(tekst.contains("[Aktualizacja]\nBrakUprawnien=2.0.0.0\nCzyPobieraj=0")) << tekst.toStdString();
  EXPECT_EQ(u.BrakUprawnien(), "2.0.0.0");
  EXPECT_TRUE(tekst.contains("[Komunikaty]\nKom12=1\nKom7=1")) << tekst.toStdString();
  EXPECT_FALSE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(7), 1);
  EXPECT_EQ(u.Komunikat(8), 0);
  ASSERT_TRUE(u.ZapiszCzyPobieraj(true));
  EXPECT_TRUE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(12), 1);
}

TEST_F(UstawieniaTest, ReadsAFileWrittenByHand) {
  test::ZapiszPlik(Plik(), "[Aktualizacja]\r\nCzyPobieraj=0\r\n[Komunikaty]\r\nKom3=1\r\nKom4=x\r\n"
                           "[Serwery]\r\nKomunikaty= http://127.0.0.1:9/ \r\n"
                           "KluczPubliczny=00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\r\n");
  TUstawienia u(Plik());
  EXPECT_FALSE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(3), 1);
  EXPECT_EQ(u.Komunikat(4), 0);
  EXPECT_EQ(u.Adres(TSerwer::komunikaty), "http://127.0.0.1:9/");
  EXPECT_TRUE(u.Adres(TSerwer::aktualizacje).isEmpty());
}

TEST_F(UstawieniaTest, AnUnreadableFileReadsAsDefaultsAndIsKeptAsideOnWrite) {
  const QByteArray uszkodzony = "[Aktualizacja\nCzyPobieraj=0\n[Komunikaty]\nKom7=1\nKom8\n";
  test::ZapiszPlik(Plik(), uszkodzony);
  TUstawienia u(Plik());
  EXPECT_TRUE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(7), 0);
  ASSERT_TRUE(u.OznaczKomunikat(9));
  EXPECT_EQ(test::CzytajPlik(Plik() + ".damaged"), uszkodzony);
  EXPECT_EQ(u.Komunikat(9), 1);
  // A second damaged file does not push the first one out.
  test::ZapiszPlik(Plik(), uszkodzony + "x");
  ASSERT_TRUE(u.ZapiszCzyPobieraj(false));
  EXPECT_EQ(test::CzytajPlik(Plik() + ".damaged"), uszkodzony);
  EXPECT_EQ(test::CzytajPlik(Plik() + ".damaged1"), uszkodzony + "x");
  EXPECT_FALSE(u.CzyPobieraj());
}

// Lines QSettings cannot read although they hold an "=": it would drop them on the
// next write and report that write as failed.
TEST_F(UstawieniaTest, LinesQSettingsCannotReadMakeTheFileUnreadable) {
  for (const QByteArray linia : {"#uwaga", "Kom;=1", "Kom\"1\"=1", "\f;Kom1=1", "Kom1=1\r(", "\f=1", "Kom1/=1", "\x9dKom=1"}) {
    SCOPED_TRACE(linia.toStdString());
    QFile::remove(Plik() + ".damaged");
    const QByteArray tresc = "[Komunikaty]\nKom3=1\n" + linia + "\n";
    test::ZapiszPlik(Plik(), tresc);
    TUstawienia u(Plik());
    EXPECT_EQ(u.Komunikat(3), 0);
    EXPECT_TRUE(u.ZapiszCzyPobieraj(false));
    EXPECT_EQ(test::CzytajPlik(Plik() + ".damaged"), tresc);
    EXPECT_FALSE(u.CzyPobieraj());
  }
}

TEST_F(UstawieniaTest, AFolderInPlaceOfTheFileReadsAsDefaultsAndIsMovedAsideOnWrite) {
  QDir().mkpath(Plik());
  TUstawienia u(Plik());
  EXPECT_TRUE(u.CzyPobieraj());
  EXPECT_TRUE(u.ZapiszCzyPobieraj(false));
  EXPECT_TRUE(QFileInfo(Plik() + ".damaged").isDir());
  EXPECT_FALSE(u.CzyPobieraj());
}

}  // namespace
}  // namespace sumora
