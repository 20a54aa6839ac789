// The online services inside the running game: the feed at start-up with its sign
// and news window, the update offer before the splash, the normal close an accepted
// update asks for, and the options' check-now button.
#include <QTest>

#include "aplikacja.h"
#include "gra_okna.h"
#include "klatka.h"
#include "online_gry.h"
#include "przebieg_gry.h"
#include "serwer_http.h"
#include "srodowisko_gry.h"
#include "start.h"

namespace sumora::test {
namespace {

// The exact feed path and query that the test server answers; Ile counts requests on this string,
// so a test expects the service to ask for it character for character.
const QString kKomunikaty = "/usage/komunikacja/mt1/?rodz=su_free&typ=none&dla=all";
// Built from kWersjaProgramu, so the expected update query follows the program's own version.
const QString kAktualizacje = "/usage/komunikacja/mt-online/?wer=" + kWersjaProgramu +
                              "&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3";

// Each test gets a fresh local HTTP server and a players file with one player, Ala; the online
// objects are built only in Start, so a test saves server addresses and sets aktualizacje before
// calling it.
class OnlineGry : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    serwer = std::make_unique<TSerwerHttp>();
    fs::create_directories(uzytkownik);
    Gracze({"Ala"});
  }
  // Marks the program's end so closing asks nothing, then frees the program before online and
  // online before serwis: the program was given online.get(), and online was built from *serwis.
  void TearDown() override {
    if (prog) prog->Sesja().koniec_programu = true;
    prog.reset();
    online.reset();
    serwis.reset();
    TSrodowiskoGry::TearDown();
  }
  // The settings file in the user folder, through which tests save a server's address before
  // Start.
  TUstawienia Ustawienia() const {
    return TUstawienia(QString::fromStdString((uzytkownik / "settings.ini").string()));
  }
  // Builds serwis, then online over it, then the program over online; returns false when the
  // program's own Start fails, else waits until the main window is exposed.
  bool Start() {
    serwis = std::make_unique<TSerwisOnline>(TMiejsceProgramu{QString::fromStdString(program.string()), "sprytne-sumora"},
                                             QString::fromStdString(uzytkownik.string()));
    online = std::make_unique<TOnlineGry>(*serwis, aktualizacje);
    prog = std::make_unique<TProgram>(TFoldery{program, uzytkownik}, zegar, &dialogi, online.get());
    if (!prog->Start()) return false;
    aktywna = &prog->Sesja();
    return QTest::qWaitForWindowExposed(&prog->Okno());
  }
  TSesja& S() { return prog->Sesja(); }

  bool aktualizacje = true;  // false: the packaged program
  std::unique_ptr<TSerwerHttp> serwer;
  std::unique_ptr<TSerwisOnline> serwis;
  std::unique_ptr<TOnlineGry> online;
  std::unique_ptr<TProgram> prog;
};

// A feed line with start=1 both lights the sign and opens the news window; QTRY_COMPARE spins the
// event loop until the window is recorded, since it may open only after Start returns.
TEST_F(OnlineGry, AnUnseenNoticeLightsTheTopBarAndOpensTheNewsWindowOverTheFirstFrame) {
  Ustawienia().ZapiszAdres(TSerwer::komunikaty, serwer->Adres());
  serwer->Ustaw(kKomunikaty, "x^#^a^nr=4^start=1^w=640^h=480\r\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(serwer->Ile(kKomunikaty), 1);
  EXPECT_TRUE(S().NowaWiadomosc());
  QTRY_COMPARE(dialogi.okna.size(), size_t{1});
  EXPECT_EQ(dialogi.okna[0], "wiadomosci");
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
}

TEST_F(OnlineGry, ANoticeNotForTheStartOnlyLightsTheSign) {
  Ustawienia().ZapiszAdres(TSerwer::komunikaty, serwer->Adres());
  serwer->Ustaw(kKomunikaty, "x^#^a^nr=5^start=0\r\n");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(S().NowaWiadomosc());
  // Lets queued events run for a while, so a news window opened late would still be recorded
  // before the check.
  QTest::qWait(50);
  EXPECT_TRUE(dialogi.okna.empty());
}

// With no address saved, not one request reaches the server.
TEST_F(OnlineGry, WithoutAddressesNothingIsAskedAndTheGameStarts) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(serwer->Zadania().isEmpty());
  EXPECT_FALSE(S().NowaWiadomosc());
  EXPECT_TRUE(dialogi.pytania.empty());
  // The check-now button says no update service is set.
  online->SprawdzTeraz();
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, kTekstBrakuSerwera.toStdString());
  EXPECT_FALSE(online->KoniecGry());
}

TEST_F(OnlineGry, AnUpdateOfferedAtStartIsAskedAboutAndACancelGoesOnWithTheGame) {
  Ustawienia().ZapiszAdres(TSerwer::aktualizacje, serwer->Adres());
  // A signature of the right form: an offer without one is never made.
  serwer->Ustaw(kAktualizacje, "wersja=99.0.0.0&adres_url=" + serwer->Adres().toUtf8() + "/sum.zip&rozmiar=5&podpis=" +
                                   QByteArray(64, 's').toBase64());
  // Answer 0 declines the offer, so the archive at /sum.zip is never fetched and the game goes on
  // to the board choice.
  dialogi.odpowiedzi = {0};
  ASSERT_TRUE(Start());
  EXPECT_EQ(serwer->Ile(kAktualizacje), 1);
  ASSERT_EQ(dialogi.pytania.size(), 1u);
  EXPECT_EQ(dialogi.pytania[0], kTekstNowejWersji.arg("99.0.0.0").toStdString());
  EXPECT_EQ(serwer->Ile("/sum.zip"), 0);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  // The current version: check-now says so, nothing is asked.
  serwer->Ustaw(kAktualizacje, "wersja=" + kWersjaProgramu.toUtf8() + "&adres_url=http://x/y&rozmiar=5");
  // The server now names the running version: check-now reports it with a message, and the count
  // of questions stays at the one from start-up.
  online->SprawdzTeraz();
  EXPECT_EQ(dialogi.pytania.size(), 1u);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, kTekstAktualnejWersji.toStdString());
}

// The packaged program reads the feed but never asks for a version, not even on check-now.
TEST_F(OnlineGry, APackagedProgramReadsTheFeedAndNeverAsksForAVersion) {
  Ustawienia().ZapiszAdres(TSerwer::komunikaty, serwer->Adres());
  Ustawienia().ZapiszAdres(TSerwer::aktualizacje, serwer->Adres());
  serwer->Ustaw(kKomunikaty, "x^#^a^nr=5^start=0\r\n");
  serwer->Ustaw(kAktualizacje, "wersja=99.0.0.0&adres_url=" + serwer->Adres().toUtf8() + "/sum.zip&rozmiar=5");
  // Set before Start, because TOnlineGry takes this flag when Start builds it.
  aktualizacje = false;
  ASSERT_TRUE(Start());
  EXPECT_EQ(serwer->Ile(kKomunikaty), 1);
  EXPECT_TRUE(S().NowaWiadomosc());
  online->SprawdzTeraz();
  EXPECT_EQ(serwer->Ile(kAktualizacje), 0);
  EXPECT_TRUE(dialogi.pytania.empty());
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, kTekstAktualizacjiZPakietu.toStdString());
  EXPECT_FALSE(online->KoniecGry());
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
}

TEST_F(OnlineGry, TheUpdatesCloseAsksAboutAnUnsavedGameAndBooksItsTime) {
  ASSERT_TRUE(Start());
  TSesja& s = S();
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  WpiszCyfreOkna(s, 1);
  zegar.teraz += 7;
  KrokKlatki(s);
  // Answer 0 refuses to quit: ZakonczGre returns false and the 7 seconds are not booked; answer 1
  // then accepts, ends the game and writes CZAS = 7.
  dialogi.odpowiedzi = {0};
  EXPECT_FALSE(online->Okno().ZakonczGre());
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_WYJSCIE);
  EXPECT_FALSE(online->KoniecGry());
  EXPECT_FALSE(s.koniec_programu);
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 0);
  dialogi.odpowiedzi = {1};
  EXPECT_TRUE(online->Okno().ZakonczGre());
  EXPECT_TRUE(online->KoniecGry());
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 7);
  // Nothing more is asked or written when the window then goes.
  EXPECT_TRUE(prog->Okno().close());
  // Still two questions and CZAS still 7: closing the window after an accepted update neither asks
  // nor books time again.
  EXPECT_EQ(dialogi.pytania.size(), 2u);
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 7);
}

TEST_F(OnlineGry, AnUpdateAcceptedBeforeTheSplashEndsTheStartQuietly) {
  // Services whose update check runs the close query on the session at once and reports its answer
  // through KoniecGry, as an update accepted before the splash would.
  struct TPrzyjeta : TUslugiOnline {
    void PolaczZOknem(TSesja& s, QWidget&) override { sesja = &s; }
    void SprawdzAktualizacje() override { koniec = FormCloseQuery(*sesja); }
    bool KoniecGry() const override { return koniec; }
    TSesja* sesja = nullptr;
    bool koniec = false;
  } przyjeta;
  prog = std::make_unique<TProgram>(TFoldery{program, uzytkownik}, zegar, &dialogi, &przyjeta);
  EXPECT_FALSE(prog->Start());
  // Start fails with exit code 0 and no message, unlike the start-up errors, which end with code 1
  // and a message.
  EXPECT_EQ(prog->kod_wyjscia, 0);
  EXPECT_FALSE(prog->Okno().isVisible());
  EXPECT_EQ(prog->Splash(), nullptr);
  EXPECT_TRUE(dialogi.okna.empty());
  EXPECT_TRUE(dialogi.komunikaty.empty());
}

}  // namespace
}  // namespace sumora::test
