// Download, signature, unpacking and replacement against a stand-in program in a
// temporary program folder, with archives served from 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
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
const QByteArray kNowyProgram = "#!/bin/sh\necho nowy > \"$(dirname \"$0\")/uruchomiono\"\n";

TEST(BezpiecznaSciezkaWpisuTest, NamesThatCouldLeaveTheFolderAreRefused) {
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

TEST(LimitPobieraniaTest, AGenerousMultipleOfTheAnnouncedSizeUnderAHardCap) {
  EXPECT_EQ(LimitPobierania(1), 4096);
  EXPECT_EQ(LimitPobierania(10000), 4LL * 10000 * 1024);
  EXPECT_EQ(LimitPobierania(0), 4096);
  EXPECT_EQ(LimitPobierania(2000000000), kTwardyLimitPobierania);
}

TEST(MiejsceProgramuTest, TheRunningProgramAndItsFilesBesideIt) {
  test::Aplikacja();
  const TMiejsceProgramu m = MiejsceUruchomionegoProgramu();
  EXPECT_EQ(m.plik, "online_test");
  EXPECT_TRUE(QFileInfo(m.Sciezka()).isExecutable());
  EXPECT_EQ(m.Kopia(), m.folder + "/online_test_bcp");
  EXPECT_EQ(m.Archiwum(), m.folder + "/sum.cab");
}

class InstalacjaTest : public ::testing::Test, protected test::TZAplikacja {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(miejsce.folder));
    test::ZapiszPlik(miejsce.Sciezka(), kStaryProgram);
    QFile::setPermissions(miejsce.Sciezka(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::ZapiszPlik(miejsce.folder + "/Dane/a.dxg", "stare dane");
  }

  // Serves the archive at /sum.zip, signed with the test key unless told otherwise.
  TZadanieAktualizacji Zadanie(const QByteArray& archiwum, int bloki = 100,
                               TOdpowiedzSerwera::TZachowanie jak = TOdpowiedzSerwera::zwykle) {
    serwer.Ustaw("/sum.zip", {200, archiwum, jak, 20});
    return {serwer.Adres() + "/sum.zip", bloki, "99.0.0.0", klucz.Podpis(archiwum)};
  }
  TWynikAktualizacji Wykonaj(const TZadanieAktualizacji& zadanie) {
    return Aktualizuj(klient, zadanie, miejsce, klucz.Publiczny(), postep);
  }
  static QByteArray Archiwum(QList<TWpisZip> dodatkowe = {}) {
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
    EXPECT_EQ(test::PlikiW(korzen.path()), (QStringList{"program/Dane/a.dxg", "program/sprytne-sumora"}))
        << przypadek;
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
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(archiwum, 2));
  ASSERT_EQ(wynik.stan, TWynikAktualizacji::zainstalowano) << wynik.powod.toStdString();
  EXPECT_EQ(test::CzytajPlik(miejsce.Sciezka()), kNowyProgram);
  EXPECT_TRUE(QFileInfo(miejsce.Sciezka()).isExecutable());
  EXPECT_EQ(test::CzytajPlik(miejsce.Kopia()), kStaryProgram);
  EXPECT_EQ(test::CzytajPlik(miejsce.folder + "/Dane/a.dxg"), "nowe dane");
  EXPECT_EQ(test::PlikiW(korzen.path()),
            (QStringList{"program/Dane/a.dxg", "program/Pomoc/nowa.html", "program/sprytne-sumora",
                         "program/sprytne-sumora_bcp"}));
  EXPECT_EQ(postep.akcje, (QStringList{"pobieram nową wersję...", "aktualizuję..."}));
  // Two announced blocks of a larger archive: the bar stops at its end.
  ASSERT_GT(archiwum.size(), 3 * 1024);
  EXPECT_EQ(postep.najwieksza_pozycja, 100);
  EXPECT_EQ(serwer.Ile("/sum.zip"), 1);
}

TEST_F(InstalacjaTest, TheDownloadBarCountsBlocksUpToTheAnnouncedSize) {
  struct TPostepPobierania : test::TPostepZapisany {
    QList<int> pozycje;
    void Pozycja(int p) override { pozycje << p; }
  } pobieranie;
  serwer.Ustaw("/plik", {200, QByteArray(5 * 1024 + 10, 'x'), TOdpowiedzSerwera::powoli, 5});
  const QString plik = miejsce.folder + "/sum.cab";
  for (int bloki : {8, 3}) {
    pobieranie.pozycje.clear();
    ASSERT_TRUE(PobierzPlik(klient, serwer.Adres() + "/plik", plik, bloki, 64 * 1024, pobieranie));
    EXPECT_EQ(pobieranie.maksimum, bloki);
    EXPECT_EQ(pobieranie.pozycje.first(), 0);
    EXPECT_EQ(pobieranie.pozycje.last(), std::min(5, bloki)) << bloki;
    EXPECT_TRUE(std::is_sorted(pobieranie.pozycje.begin(), pobieranie.pozycje.end()));
    EXPECT_EQ(QFileInfo(plik).size(), 5 * 1024 + 10);
  }
}

TEST_F(InstalacjaTest, WithoutAValidSignatureNothingIsReplaced) {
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
      {"of other bytes", klucz.Podpis(archiwum + "x"), true},
      {"by another key", obcy.Podpis(archiwum), true},
  };
  for (const auto& p : przypadki) {
    TZadanieAktualizacji zadanie = Zadanie(archiwum);
    zadanie.podpis = p.podpis;
    const int przed = serwer.Ile("/sum.zip");
    const TWynikAktualizacji wynik = Wykonaj(zadanie);
    EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad) << p.nazwa;
    EXPECT_FALSE(wynik.powod.isEmpty()) << p.nazwa;
    EXPECT_EQ(serwer.Ile("/sum.zip") - przed, p.pobiera ? 1 : 0) << p.nazwa;
    OczekujNietkniety(p.nazwa);
  }
}

TEST_F(InstalacjaTest, AFailedDownloadLeavesNothingBehind) {
  const QByteArray archiwum = Archiwum();
  const QByteArray duze = Archiwum({{"Pomoc/duzy.bin", QByteArray(10 * 1024, 'd')}});
  struct Przypadek {
    const char* nazwa;
    TOdpowiedzSerwera odpowiedz;
    int bloki;
  } przypadki[] = {
      {"not found", {404, "nie ma"}, 100},
      {"cut half-way", {200, archiwum, TOdpowiedzSerwera::urywa}, 100},
      {"larger than announced", {200, duze}, 2},
      {"larger than announced, no length", {200, duze, TOdpowiedzSerwera::zwykle, 0, true}, 2},
  };
  for (const auto& p : przypadki) {
    serwer.Ustaw("/sum.zip", p.odpowiedz);
    const TWynikAktualizacji wynik =
        Wykonaj({serwer.Adres() + "/sum.zip", p.bloki, "99.0.0.0", klucz.Podpis(p.odpowiedz.cialo)});
    EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad) << p.nazwa;
    OczekujNietkniety(p.nazwa);
  }
  const TWynikAktualizacji bez_serwera =
      Wykonaj({"http://127.0.0.1:1/sum.zip", 100, "99.0.0.0", klucz.Podpis(archiwum)});
  EXPECT_EQ(bez_serwera.stan, TWynikAktualizacji::blad);
  OczekujNietkniety("connection refused");
}

TEST_F(InstalacjaTest, OneEntryReachingOutsideAbandonsTheWholeUpdate) {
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
  EXPECT_FALSE(QFileInfo::exists("/tmp/evil"));
}

TEST_F(InstalacjaTest, AnArchiveWithoutTheProgramFileIsRefused) {
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(test::ZrobZip({{"Dane/a.dxg", "nowe dane"}})));
  EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad);
  EXPECT_TRUE(wynik.powod.contains("sprytne-sumora"));
  OczekujNietkniety();
}

TEST_F(InstalacjaTest, AnArchiveThatFailsHalfWayLeavesTheGameAsItWas) {
  QByteArray archiwum = Archiwum({{"Pomoc/uszkodzony.html", "ZNACZNIK-USZKODZENIA"}});
  const qsizetype p = archiwum.indexOf("ZNACZNIK-USZKODZENIA");
  ASSERT_GT(p, 0);
  archiwum[p] = 'z';  // the entry's checksum no longer matches
  const TWynikAktualizacji wynik = Wykonaj(Zadanie(archiwum));
  EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad);
  OczekujNietkniety();
}

TEST_F(InstalacjaTest, AFailureAfterTheProgramWasMovedRestoresItFromTheCopy) {
  // "Dane" comes as a file while the folder holds a "Dane" folder: placing it fails
  // after the new program file is already in place.
  const TWynikAktualizacji wynik =
      Wykonaj(Zadanie(test::ZrobZip({{"sprytne-sumora", kNowyProgram, 0100755}, {"Dane", "plik"}})));
  EXPECT_EQ(wynik.stan, TWynikAktualizacji::blad);
  EXPECT_TRUE(wynik.powod.contains("Dane"));
  OczekujNietkniety();
}

TEST_F(InstalacjaTest, TheWindowCancelsTheDownloadAndLeavesNothingBehind) {
  const QByteArray archiwum = Archiwum({{"Pomoc/duzy.bin", QByteArray(60 * 1024, 'd')}});
  TfrmAktualizacja okienko(klient, miejsce, klucz.Publiczny());
  const TZadanieAktualizacji zadanie = Zadanie(archiwum, 70, TOdpowiedzSerwera::powoli);
  okienko.AdresPliku = zadanie.adres_pliku;
  okienko.RozmiarPliku = zadanie.rozmiar_pliku;
  okienko.PodpisPliku = zadanie.podpis;
  EXPECT_EQ(okienko.size(), QSize(500, 200));
  EXPECT_EQ(okienko.prgPostep->geometry(), QRect(21, 154, 459, 26));
  EXPECT_EQ(okienko.lblAkcja->text(), "sprawdzam wersję...");
  QString akcja;
  int maksimum = 0, pozycja = 0;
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
  EXPECT_GT(pozycja, 0);
  EXPECT_LT(pozycja, 60);
  OczekujNietkniety();
}

// The whole round as the game window drives it: offer, question, window, normal
// close, and the new program started once the game has ended.
class PelnaAktualizacjaTest : public InstalacjaTest {
 protected:
  // Announces the archive (signed as given) and runs the start-up check.
  bool Sprawdz(const QByteArray& archiwum, const QString& podpis) {
    const TZadanieAktualizacji z = Zadanie(archiwum, 4);
    serwer.Ustaw("/usage/komunikacja/mt-online/?wer=" + kWersjaProgramu +
                     "&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3",
                 ("wersja=99.0.0.0&adres_url=" + z.adres_pliku + "&rozmiar=4&podpis=" + podpis).toUtf8());
    test::ZapiszPlik(uzytkownik.filePath("settings.ini"),
                     ("[Serwery]\nAktualizacje=" + serwer.Adres() + "\nKluczPubliczny=" +
                      klucz.Publiczny() + "\n").toUtf8());
    okno.odpowiedzi = {true};
    TOknoDlaOnline o = okno.Okno();
    return uslugi.SprawdzAktualizacje(false, o);
  }
  QString Uruchomiono() const { return miejsce.folder + "/uruchomiono"; }

  QTemporaryDir uzytkownik;
  TSerwisOnline uslugi{miejsce, uzytkownik.path()};
  test::TOknoSkryptowe okno;
};

TEST_F(PelnaAktualizacjaTest, AnAcceptedUpdateEndsTheGameNormallyAndStartsTheNewProgram) {
  const QByteArray archiwum = Archiwum();
  QByteArray program_przy_zamknieciu;
  okno.przy_zamknieciu = [&] { program_przy_zamknieciu = test::CzytajPlik(miejsce.Sciezka()); };
  EXPECT_FALSE(Sprawdz(archiwum, klucz.Podpis(archiwum)));
  EXPECT_EQ(program_przy_zamknieciu, kStaryProgram);  // the game ends before the swap
  EXPECT_EQ(okno.pytania.size(), 1);
  EXPECT_TRUE(okno.komunikaty.isEmpty()) << okno.komunikaty.join("|").toStdString();
  EXPECT_EQ(okno.zamkniecia, 1);
  EXPECT_EQ(test::CzytajPlik(miejsce.Sciezka()), kNowyProgram);
  ASSERT_TRUE(uslugi.CzekaNaUruchomienie());
  EXPECT_FALSE(QFileInfo::exists(Uruchomiono()));
  ASSERT_TRUE(uslugi.UruchomNowaWersje());
  EXPECT_TRUE(QTest::qWaitFor([&] { return test::CzytajPlik(Uruchomiono()) == "nowy\n"; }, 5000));
  EXPECT_FALSE(uslugi.UruchomNowaWersje());  // once
}

TEST_F(PelnaAktualizacjaTest, WhenThePlayerStaysInTheGameNothingIsReplaced) {
  const QByteArray archiwum = Archiwum();
  okno.zgoda_na_zamkniecie = false;
  EXPECT_FALSE(Sprawdz(archiwum, klucz.Podpis(archiwum)));
  EXPECT_EQ(serwer.Ile("/sum.zip"), 1);
  EXPECT_EQ(okno.zamkniecia, 1);
  EXPECT_EQ(okno.komunikaty, QStringList{kTekstOdlozonejAktualizacji});
  EXPECT_FALSE(uslugi.CzekaNaUruchomienie());
  EXPECT_FALSE(uslugi.UruchomNowaWersje());
  OczekujNietkniety();
}

TEST_F(PelnaAktualizacjaTest, AWrongSignatureIsReportedWithItsReasonAndTheGameGoesOn) {
  const QByteArray archiwum = Archiwum();
  EXPECT_FALSE(Sprawdz(archiwum, klucz.Podpis("inne bajty")));
  ASSERT_EQ(okno.komunikaty.size(), 1);
  EXPECT_TRUE(okno.komunikaty[0].startsWith(kTekstBleduPobierania));
  EXPECT_TRUE(okno.komunikaty[0].contains("podpis"));
  EXPECT_EQ(okno.zamkniecia, 0);  // the game is not ended for an update that fails its checks
  EXPECT_FALSE(uslugi.CzekaNaUruchomienie());
  OczekujNietkniety();
}

}  // namespace
}  // namespace sumora
