// The update inside the running game: the options' check-now button during a slow
// reply, a replacement killed half-way and undone (and told) at the next start, a
// program folder the update could not be installed into, and every failure and refusal
// told with its reason in the game's own message boxes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDirIterator>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "komunikat.h"
#include <QFileInfo>
#include <QLabel>
#include <functional>
#include "online_gry.h"
#include "opcje.h"
#include "pomoc.h"
#include "serwer_http.h"
#include "srodowisko_gry.h"
#include "start.h"

namespace sumora::test {
namespace {

const QString kAktualizacje = "/usage/komunikacja/mt-online/?wer=" + kWersjaProgramu +
                              "&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3";
const QByteArray kStaryProgram = "#!/bin/sh\necho stary\n";

class AktualizacjaGry : public TSrodowiskoGry, protected TZAplikacja {
 protected:
  void SetUp() override {
    TSrodowiskoGry::SetUp();
    serwer = std::make_unique<TSerwerHttp>();
    Gracze({"Ala"});
    ZapiszPlik(Program() + "/sprytne-sumora", kStaryProgram);
    Ustawienia().ZapiszAdres(TSerwer::aktualizacje, serwer->Adres());
  }
  void TearDown() override {
    if (prog) prog->Sesja().koniec_programu = true;
    prog.reset();
    online.reset();
    serwis.reset();
    TSrodowiskoGry::TearDown();
  }
  QString Program() const { return QString::fromStdString(program.string()); }
  TUstawienia Ustawienia() const {
    return TUstawienia(QString::fromStdString((uzytkownik / "settings.ini").string()));
  }
  // The game as main() runs it; with `prawdziwe_okna` the game's own Qt dialogs.
  bool Start(bool prawdziwe_okna = false) {
    if (prog) prog->Sesja().koniec_programu = true;
    prog.reset();
    serwis = std::make_unique<TSerwisOnline>(TMiejsceProgramu{Program(), "sprytne-sumora"},
                                             QString::fromStdString(uzytkownik.string()), nullptr,
                                             kLimityTekstu, klucz.Publiczny());
    online = std::make_unique<TOnlineGry>(*serwis);
    prog = std::make_unique<TProgram>(TFoldery{program, uzytkownik}, zegar,
                                      prawdziwe_okna ? nullptr : &dialogi, online.get());
    if (!prog->Start()) return false;
    aktywna = &prog->Sesja();
    return QTest::qWaitForWindowExposed(&prog->Okno());
  }
  // Every file and folder of the program folder with its bytes (the linked pictures
  // folder is not entered).
  QMap<QString, QByteArray> Migawka() const {
    QMap<QString, QByteArray> m;
    QDirIterator it(Program(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo f(it.next());
      m.insert(QDir(Program()).relativeFilePath(f.filePath()),
               f.isSymLink() ? "-> " + f.symLinkTarget().toUtf8()
               : f.isDir()   ? QByteArray("<folder>")
                             : CzytajPlik(f.filePath()));
    }
    return m;
  }
  // The reply announcing `wersja` with `archiwum` at /sum.zip; `podpis` null: signed.
  void Oglos(const QString& wersja, const QByteArray& archiwum, const QByteArray& podpis = {},
             const QString& adres = {}) {
    serwer->Ustaw("/sum.zip", archiwum);
    serwer->Ustaw(kAktualizacje, ("wersja=" + wersja + "&adres_url=" + (adres.isEmpty() ? serwer->Adres() + "/sum.zip" : adres) +
                                  "&podpis=" + (podpis.isNull() ? klucz.PodpisWydania(wersja, archiwum) : QString(podpis)))
                                     .toUtf8());
  }
  // The game's own boxes while `dzialanie` runs: each question is answered yes with
  // Enter and each message read and closed with Escape.
  void Okna(const std::function<void()>& dzialanie) {
    QTimer obsluga;
    obsluga.setInterval(20);
    QObject::connect(&obsluga, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* p = dynamic_cast<TPytanieTakAnuluj*>(w)) {
        pytania << p->lbl1()->text().remove(QChar(0x200B));
        QTest::keyClick(p, Qt::Key_Return);
      } else if (auto* k = dynamic_cast<TKomunikat*>(w)) {
        pokazane << k->lbl1()->text().remove(QChar(0x200B));
        QTest::keyClick(k, Qt::Key_Escape);
      }
    });
    obsluga.start();
    dzialanie();
    obsluga.stop();
  }
  // Texts as the boxes show them (line ends made one).
  static QStringList W(const QStringList& teksty) {
    QStringList w;
    for (const QString& t : teksty) w << TekstOkna(t.toStdString());
    return w;
  }
  bool GraTrwa() { return prog && !S().koniec_programu && !online->KoniecGry() && prog->Okno().isVisible(); }
  QStringList pytania, pokazane;
  TSesja& S() { return prog->Sesja(); }
  std::vector<std::string> Komunikaty() const {
    std::vector<std::string> t;
    for (const auto& k : dialogi.komunikaty) t.push_back(k.tresc);
    return t;
  }

  std::unique_ptr<TSerwerHttp> serwer;
  TKluczTestowy klucz;
  std::unique_ptr<TSerwisOnline> serwis;
  std::unique_ptr<TOnlineGry> online;
  std::unique_ptr<TProgram> prog;
};

TEST_F(AktualizacjaGry, ADoubleClickOnCheckNowDuringASlowReplyAsksOnce) {
  ASSERT_TRUE(Start(true));
  const int przy_starcie = serwer->Ile(kAktualizacje);
  serwer->Ustaw(kAktualizacje,
                {200, "wersja=" + kWersjaProgramu.toUtf8() + "&adres_url=http://x/y", TOdpowiedzSerwera::powoli, 800});
  QPointer<TFOpcje> opcje;
  bool drugie_klikniecie = false, wylaczony = false;
  QStringList pokazane;
  // The answer's message box: read and closed.
  QTimer komunikaty;
  komunikaty.setInterval(20);
  QObject::connect(&komunikaty, &QTimer::timeout, [&] {
    if (auto* k = dynamic_cast<TKomunikat*>(QApplication::activeModalWidget())) {
      pokazane << k->lbl1()->text();
      k->reject();
    }
  });
  komunikaty.start();
  // The options: clicked, and clicked twice more while the first check waits for the reply.
  QTimer obsluga;
  obsluga.setInterval(20);
  QObject::connect(&obsluga, &QTimer::timeout, [&] {
    if (auto* d = dynamic_cast<TFOpcje*>(QApplication::activeModalWidget()); d && !opcje) {
      opcje = d;
      QTimer::singleShot(200, [&] {
        drugie_klikniecie = true;
        wylaczony = !opcje->Przycisk("prz_sprawdz_teraz")->isEnabled();
        QTest::mouseClick(opcje->Przycisk("prz_sprawdz_teraz"), Qt::LeftButton);
        QTest::mouseClick(opcje->Przycisk("prz_sprawdz_teraz"), Qt::LeftButton);
      });
      QTest::mouseClick(d->Przycisk("prz_sprawdz_teraz"), Qt::LeftButton);  // waits for the reply
      EXPECT_TRUE(d->Przycisk("prz_sprawdz_teraz")->isEnabled()) << "usable again once answered";
      d->reject();
    }
  });
  obsluga.start();
  prog->Sesja().dialogi.OknoOpcji();
  obsluga.stop();
  komunikaty.stop();
  EXPECT_TRUE(drugie_klikniecie);
  EXPECT_TRUE(wylaczony);
  EXPECT_EQ(serwer->Ile(kAktualizacje) - przy_starcie, 1);
  EXPECT_EQ(pokazane, QStringList{kTekstAktualnejWersji});
}

TEST_F(AktualizacjaGry, TheServiceTakesOneCheckAtATime) {
  // The guard itself, for callers other than the button (the start-up check).
  ASSERT_TRUE(Start());
  const int przy_starcie = serwer->Ile(kAktualizacje);
  serwer->Ustaw(kAktualizacje,
                {200, "wersja=" + kWersjaProgramu.toUtf8() + "&adres_url=http://x/y", TOdpowiedzSerwera::powoli, 500});
  bool zajety = false;
  QTimer::singleShot(150, [&] {
    zajety = serwis->Zajety();
    online->SprawdzTeraz();
    online->SprawdzAktualizacje();
  });
  online->SprawdzTeraz();
  EXPECT_TRUE(zajety);
  EXPECT_FALSE(serwis->Zajety());
  EXPECT_EQ(serwer->Ile(kAktualizacje) - przy_starcie, 1);
  EXPECT_EQ(Komunikaty(), std::vector<std::string>{kTekstAktualnejWersji.toStdString()});
}

TEST_F(AktualizacjaGry, AReplacementKilledHalfWayIsUndoneAtTheNextStart) {
  const auto przed = Migawka();
  const QByteArray archiwum = ZrobZip({{"sprytne-sumora", "#!/bin/sh\necho nowy\n", 0100755},
                                       {"Plansza/plansza1.xml", "<PLANSZE/>"},
                                       {"Plansza/plansza2.xml", "<PLANSZE/>"},
                                       {"Pomoc/nowa.html", "<html/>"}});
  const pid_t dziecko = fork();
  ASSERT_GE(dziecko, 0);
  if (dziecko == 0) {
    TPostepZapisany postep;
    int licznik = 0;
    ZainstalujArchiwum(archiwum, {Program(), "sprytne-sumora"}, postep, {},
                       [&](const QString& z, const QString& na) {
                         const bool ok = PrzeniesPlik(z, na);
                         if (++licznik == 3) raise(SIGKILL);  // "_bcp", the program, one board file
                         return ok;
                       });
    _exit(0);
  }
  int stan = 0;
  ASSERT_EQ(waitpid(dziecko, &stan, 0), dziecko);
  ASSERT_TRUE(WIFSIGNALED(stan));
  ASSERT_EQ(CzytajPlik(Program() + "/Plansza/plansza1.xml"), "<PLANSZE/>");
  ASSERT_TRUE(QFileInfo::exists(Program() + "/.sumora-wymiana/dziennik"));

  ASSERT_TRUE(Start());
  EXPECT_EQ(Migawka(), przed);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(Komunikaty(), std::vector<std::string>{kTekstWycofanejAktualizacji.toStdString()});
  // Told once: the next start finds nothing left.
  ASSERT_TRUE(Start());
  EXPECT_EQ(Komunikaty().size(), 1u);
}

TEST_F(AktualizacjaGry, AFolderTheUpdateCannotBeInstalledIntoIsToldOncePerVersionAndNothingIsDownloaded) {
  // Tests run as root, whom permission bits do not stop: a file stands where the
  // update's exchange folder must be made, and the trial write fails.
  ZapiszPlik(Program() + "/.sumora-wymiana", "zajęte");
  const QByteArray archiwum = ZrobZip({{"sprytne-sumora", "nowy"}});
  serwer->Ustaw("/sum.zip", archiwum);
  auto oglos = [&](const QString& wersja) {
    serwer->Ustaw(kAktualizacje, ("wersja=" + wersja + "&adres_url=" + serwer->Adres() + "/sum.zip&podpis=" +
                                  klucz.PodpisWydania(wersja, archiwum))
                                     .toUtf8());
  };
  const std::string komunikat2 =
      "Dostępna jest nowa wersja programu (2.0.0.0).\r\n"
      "Aby ją zainstalować, potrzebne są uprawnienia do folderu programu.";
  oglos("2.0.0.0");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Komunikaty(), std::vector<std::string>{komunikat2});
  EXPECT_TRUE(dialogi.pytania.empty());
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  // The same version at the next start: said already.
  ASSERT_TRUE(Start());
  EXPECT_EQ(Komunikaty().size(), 1u);
  // The player asks: told again.
  online->SprawdzTeraz();
  EXPECT_EQ(Komunikaty().size(), 2u);
  EXPECT_EQ(Komunikaty().back(), komunikat2);
  // A newer one is told once more; with offers switched off, only when asked.
  oglos("2.0.1.0");
  ASSERT_TRUE(Start());
  ASSERT_EQ(Komunikaty().size(), 3u);
  EXPECT_NE(Komunikaty().back().find("(2.0.1.0)"), std::string::npos);
  oglos("2.0.2.0");
  ASSERT_TRUE(Ustawienia().ZapiszCzyPobieraj(false));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Komunikaty().size(), 3u);
  EXPECT_EQ(serwer->Ile(kAktualizacje), 5);
  EXPECT_EQ(serwer->Ile("/sum.zip"), 0);
  EXPECT_TRUE(dialogi.pytania.empty());
  EXPECT_EQ(CzytajPlik(Program() + "/sprytne-sumora"), kStaryProgram);
  EXPECT_EQ(CzytajPlik(Program() + "/.sumora-wymiana"), "zajęte");

  // Once the folder can be written, the same version is offered.
  QFile::remove(Program() + "/.sumora-wymiana");
  dialogi.odpowiedzi = {0};
  online->SprawdzTeraz();
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>{kTekstNowejWersji.arg("2.0.2.0").toStdString()});
}

// The player agrees, the game closes, and putting a file in place fails (a device
// error while moving it): the old program is back, the player is told what failed and
// that it is, and the old program starts again as the new one would have.
TEST_F(AktualizacjaGry, AnInstallationThatFailsAfterTheGameClosedIsToldAndTheOldProgramStartsAgain) {
  const QByteArray stary = "#!/bin/sh\necho stary > \"$(dirname \"$0\")/uruchomiono\"\n";
  ZapiszPlik(Program() + "/sprytne-sumora", stary);
  QFile::setPermissions(Program() + "/sprytne-sumora", QFile::permissions(Program() + "/sprytne-sumora") | QFile::ExeOwner);
  const auto przed = Migawka();
  Oglos("2.0.0.0", ZrobZip({{"sprytne-sumora", "#!/bin/sh\necho nowy\n", 0100755}, {"Pomoc/nowa.html", "<html/>"}}));
  bool zawiodl = false;
  bool uruchomiona = true;
  Okna([&] {
    serwis = std::make_unique<TSerwisOnline>(TMiejsceProgramu{Program(), "sprytne-sumora"},
                                             QString::fromStdString(uzytkownik.string()), nullptr, kLimityTekstu,
                                             klucz.Publiczny());
    serwis->przenies = [&](const QString& z, const QString& na) {
      if (na.endsWith("Pomoc/nowa.html")) return !(zawiodl = true);
      return PrzeniesPlik(z, na);
    };
    online = std::make_unique<TOnlineGry>(*serwis);
    prog = std::make_unique<TProgram>(TFoldery{program, uzytkownik}, zegar, nullptr, online.get());
    uruchomiona = prog->Start();
  });
  EXPECT_TRUE(zawiodl);
  EXPECT_FALSE(uruchomiona) << "the game had closed for the update";
  EXPECT_EQ(pytania, W({kTekstNowejWersji.arg("2.0.0.0")}));
  ASSERT_EQ(pokazane.size(), 1);
  EXPECT_EQ(pokazane[0], W({kTekstBleduInstalacji + "\r\nnie można zapisać Pomoc/nowa.html\r\n" + kTekstPonownegoUruchomienia})[0]);
  EXPECT_EQ(Migawka(), przed);
  // As main() does once the window is gone: the old program starts.
  ASSERT_TRUE(serwis->CzekaNaUruchomienie());
  ASSERT_TRUE(serwis->UruchomPoAktualizacji());
  for (int i = 0; i < 100 && !QFileInfo::exists(Program() + "/uruchomiono"); ++i) QTest::qWait(50);
  EXPECT_EQ(CzytajPlik(Program() + "/uruchomiono"), "stary\n");
}

// Archives a vendor might sign by mistake whose entries would overwrite one another or
// the copies the update keeps: refused before the game closes, the folder unchanged.
TEST_F(AktualizacjaGry, AnArchiveWhoseEntriesCollideIsRefusedAndTheGameGoesOn) {
  ASSERT_TRUE(Start(true));
  ZapiszPlik(Program() + "/Pomoc/gracze.html", "stara pomoc");
  const auto przed = Migawka();
  const QByteArray program = "#!/bin/sh\necho nowy\n";
  struct Przypadek {
    const char* nazwa;
    QList<TWpisZip> wpisy;
    QString powod;
  } przypadki[] = {
      {"./ before a name", {{"Pomoc/gracze.html", "a"}, {"./Pomoc/gracze.html", "b"}},
       "dwa wpisy archiwum dotyczą tej samej ścieżki Pomoc/gracze.html (./Pomoc/gracze.html)"},
      {"a double slash", {{"Pomoc//gracze.html", "a"}, {"Pomoc/gracze.html", "b"}},
       "dwa wpisy archiwum dotyczą tej samej ścieżki Pomoc/gracze.html (Pomoc/gracze.html)"},
      {"a dot folder", {{"Pomoc/./gracze.html", "a"}, {"Pomoc\\gracze.html", "b"}},
       "dwa wpisy archiwum dotyczą tej samej ścieżki Pomoc/gracze.html (Pomoc\\gracze.html)"},
      {"a file and a folder of one name", {{"Pomoc", "a"}, {"Pomoc/gracze.html", "b"}},
       "dwa wpisy archiwum dotyczą tej samej ścieżki Pomoc (Pomoc/gracze.html)"},
      {"the kept old program", {{"sprytne-sumora_bcp", "a"}},
       "archiwum nadpisałoby kopię, którą aktualizacja zachowuje: sprytne-sumora_bcp"},
      {"the exchange folder", {{".sumora-wymiana/stare/sprytne-sumora", "a"}},
       "archiwum nadpisałoby kopię, którą aktualizacja zachowuje: .sumora-wymiana/stare/sprytne-sumora"},
  };
  int nr = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    QList<TWpisZip> wpisy = p.wpisy;
    wpisy.prepend({"sprytne-sumora", program, 0100755});
    const QString wersja = QString("2.0.%1.0").arg(++nr);
    Oglos(wersja, ZrobZip(wpisy));
    pytania.clear();
    pokazane.clear();
    Okna([&] { online->SprawdzTeraz(); });
    EXPECT_EQ(pytania, W({kTekstNowejWersji.arg(wersja)}));
    EXPECT_EQ(pokazane, W({kTekstBleduInstalacji + "\r\n" + p.powod}));
    EXPECT_EQ(Migawka(), przed);
    EXPECT_TRUE(GraTrwa());
  }
}

// Every folder the archive writes in is checked before the game closes: one the
// player may not write (as a user other than root would find it), and a file standing
// where the archive's folder goes.
TEST_F(AktualizacjaGry, AFolderTheArchiveCannotWriteInIsToldBeforeTheGameCloses) {
  ASSERT_TRUE(Start(true));
  struct Przypadek {
    const char* nazwa;
    std::function<void()> przygotuj;
    QString powod;
  } przypadki[] = {
      {"a folder without write permission",
       [&] {
         ZapiszPlik(Program() + "/Pomoc/gracze.html", "stara pomoc");
         serwis->dostep = [&](const QString& f) { return f != Program() + "/Pomoc"; };
       },
       "brak uprawnień do zapisu w folderze " + Program() + "/Pomoc"},
      {"a file where the folder goes",
       [&] {
         QDir(Program() + "/Pomoc").removeRecursively();
         ZapiszPlik(Program() + "/Pomoc", "plik");
         serwis->dostep = {};
       },
       "w miejscu folderu Pomoc jest plik"},
  };
  int nr = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    p.przygotuj();
    const auto przed = Migawka();
    const QString wersja = QString("2.0.%1.0").arg(++nr);
    Oglos(wersja, ZrobZip({{"sprytne-sumora", "nowy", 0100755}, {"Pomoc/gracze.html", "nowa pomoc"}}));
    pytania.clear();
    pokazane.clear();
    Okna([&] { online->SprawdzTeraz(); });
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_EQ(pokazane, W({kTekstBleduInstalacji + "\r\n" + p.powod}));
    EXPECT_EQ(Migawka(), przed);
    EXPECT_FALSE(QFileInfo::exists(Program() + "/.sumora-wymiana"));
    EXPECT_TRUE(GraTrwa());
  }
}

// A refusal names its reason; a reply without a signature of the right form is never
// offered: nothing asked or downloaded at start, the reason given when the player asks.
TEST_F(AktualizacjaGry, EveryRefusalShowsItsReasonAndAnUnsignedReplyIsNeverOffered) {
  const QByteArray archiwum = ZrobZip({{"sprytne-sumora", "nowy", 0100755}});
  struct Przypadek {
    const char* nazwa;
    QByteArray podpis;
    QString adres;
    bool pytanie;
    QString komunikat;
  } przypadki[] = {
      {"no signature", "", {}, false, kTekstBezPodpisu.arg("2.0.0.0") + "\r\nbrak podpisu"},
      {"a malformed signature", "QUJD", {}, false, kTekstBezPodpisu.arg("2.0.0.0") + "\r\nniepoprawny podpis"},
      {"an address of another scheme", {}, "file:///etc/passwd", true,
       kTekstOdmowyPobierania + "\r\n" + kOdmowaAdresu},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Oglos("2.0.0.0", archiwum, p.podpis, p.adres);
    pytania.clear();
    pokazane.clear();
    bool uruchomiona = false;
    Okna([&] { uruchomiona = Start(true); });
    ASSERT_TRUE(uruchomiona);
    EXPECT_EQ(pytania.size(), p.pytanie ? 1 : 0);
    EXPECT_EQ(pokazane, p.pytanie ? W({p.komunikat}) : QStringList{});
    pytania.clear();
    pokazane.clear();
    Okna([&] { online->SprawdzTeraz(); });
    EXPECT_EQ(pytania.size(), p.pytanie ? 1 : 0);
    EXPECT_EQ(pokazane, W({p.komunikat}));
    EXPECT_EQ(serwer->Ile("/sum.zip"), 0);
    EXPECT_TRUE(GraTrwa());
  }
}

}  // namespace
}  // namespace sumora::test
