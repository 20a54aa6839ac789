// The update check: version comparison, the service's reply and when an update is offered.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "aktualizacja.h"
#include "pomoc.h"
#include "serwer_http.h"
#include "uslugi_online.h"

namespace sumora {
namespace {

TEST(CzyNowszaWersjaTest, PartsCompareAsNumbersFromTheLeft) {
  struct Przypadek {
    const char* ogloszona;
    const char* biezaca;
    bool nowsza;
  } przypadki[] = {
      {"1.0.2.0", "1.0.2.0", false},
      {"1.0.10.0", "1.0.9.5", true},
      {"1.0.5.0", "1.1.0.0", false},
      {"1.0.2.1", "1.0.2.0", true},
      {"2.0.0.0", "1.9.9.9", true},
      {"1.0.2", "1.0.2.0", false},    // missing parts are skipped
      {"1.0.3", "1.0.2.9", true},
      {"1.0.2.0.7", "1.0.2.0", false},
      {" 1.0.3.0 ", "1.0.2.0", true},
      {"010.0.0.0", "9.0.0.0", true},
      {"", "1.0.2.0", false},
      {"   ", "1.0.2.0", false},
      {"1.0.x.0", "1.0.2.0", false},  // a part that is not a number: not newer
      {"9.0.x.0", "1.0.2.0", false},
      {"1..3.0", "1.0.2.0", false},
      {"-1.0.0.0", "1.0.2.0", false},
      {"+2.0.0.0", "1.0.2.0", false},
      {"99999999999999999999999.0", "1.0.2.0", false},
  };
  // One loop checks every row, so the streamed pair names the row that failed.
  for (const auto& p : przypadki)
    EXPECT_EQ(CzyNowszaWersja(p.ogloszona, p.biezaca), p.nowsza)
        << p.ogloszona << " vs " << p.biezaca;
}

TEST(CzyNowszaWersjaTest, TheRunningVersionComesFromTheBuildAsFourNumbers) {
  EXPECT_EQ(kWersjaProgramu.split('.').size(), 4);
  EXPECT_FALSE(CzyNowszaWersja(kWersjaProgramu));
  EXPECT_TRUE(CzyNowszaWersja("99.0.0.0"));
}

TEST(OdpowiedzAktualizacjiTest, NameValueLinesSplitAtAmpersandsAndLineBreaks) {
  const TOdpowiedzAktualizacji o = CzytajOdpowiedzAktualizacji(
      "wersja=1.0.3.0&adres_url= http://h/sum.zip?a=b \r\nrozmiar=120\nwersja=7.0.0.0&podpis=QUJD+/==");
  EXPECT_EQ(o.wersja, "1.0.3.0");
  EXPECT_EQ(o.adres_url, "http://h/sum.zip?a=b");
  EXPECT_EQ(o.rozmiar, "120");
  EXPECT_EQ(o.podpis, "QUJD+/==");
  // A text with no name=value pair leaves every field empty.
  const TOdpowiedzAktualizacji pusta = CzytajOdpowiedzAktualizacji("nic tu nie ma");
  EXPECT_TRUE(pusta.wersja.isEmpty() && pusta.adres_url.isEmpty() && pusta.podpis.isEmpty());
}

TEST(OdpowiedzAktualizacjiTest, BlocksFallBackTo10000) {
  // Only a positive whole number, after trimming, is taken as the block count. An empty size,
  // text, zero, a negative or a fraction all give 10000.
  const std::pair<const char*, int> przypadki[] = {
      {"120", 120}, {" 7 ", 7}, {"", 10000}, {"abc", 10000}, {"0", 10000}, {"-5", 10000}, {"1.5", 10000}};
  for (const auto& [tekst, bloki] : przypadki) EXPECT_EQ(LiczbaBlokow(tekst), bloki) << tekst;
}

TEST(OdpowiedzAktualizacjiTest, TheQueryKeepsItsFixedForm) {
  // The path, product names and task number are fixed. A trailing slash on the server is not
  // doubled, and an extra query is appended after "&". An empty server gives an empty address,
  // which the service cases below rely on to make no request.
  EXPECT_EQ(AdresZapytaniaAktualizacji("http://h:1/", "1.0.2.0"),
            "http://h:1/usage/komunikacja/mt-online/?wer=1.0.2.0&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3");
  EXPECT_EQ(AdresZapytaniaAktualizacji("http://h", "1.0.2.0", "x=1"),
            "http://h/usage/komunikacja/mt-online/?wer=1.0.2.0&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3&x=1");
  EXPECT_TRUE(AdresZapytaniaAktualizacji("", "1.0.2.0").isEmpty());
}

// The service answers on a local server; the offer is declined at the question, so
// these cases end before any download.
class SprawdzAktualizacjeTest : public ::testing::Test, protected test::TZAplikacja {
 protected:
  void SetUp() override {
    // Points the update server setting at the local server before each case, so the checks query
    // it and not a real service.
    uslugi.Ustawienia().ZapiszAdres(TSerwer::aktualizacje, serwer.Adres());
  }
  void Ogloszenie(const QByteArray& cialo) { serwer.Ustaw(cel, cialo); }

  // This is the exact target the service must request for the running version. Ogloszenie serves
  // its body here, and serwer.Ile(cel) counts the requests that reach it.
  const QString cel = "/usage/komunikacja/mt-online/?wer=" + kWersjaProgramu +
                      "&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3";
  QTemporaryDir folder;
  test::TSerwerHttp serwer;
  // The limits are the same short triple as kKrotkie in the HTTP tests, so the unreachable case
  // ends quickly.
  TSerwisOnline uslugi{{folder.path(), "sprytne-sumora"}, folder.path(), {}, {300, 300, 1000}};
  test::TOknoSkryptowe okno;
  TOknoDlaOnline Okno() { return okno.Okno(); }
};

TEST_F(SprawdzAktualizacjeTest, TheSameVersionIsUpToDateAndCheckNowSaysSo) {
  Ogloszenie("wersja=" + kWersjaProgramu.toUtf8() + "&adres_url=http://127.0.0.1:9/x&rozmiar=5");
  TOknoDlaOnline o = Okno();
  // The start-up check returns true and stays silent. Only check-now reports being up to date, and
  // both calls reach the service, hence two requests.
  EXPECT_TRUE(uslugi.SprawdzAktualizacje(false, o));
  uslugi.SprawdzTeraz(o);
  EXPECT_EQ(okno.komunikaty, QStringList{kTekstAktualnejWersji});
  EXPECT_TRUE(okno.pytania.isEmpty());
  EXPECT_EQ(serwer.Ile(cel), 2);
}

TEST_F(SprawdzAktualizacjeTest, ANewerVersionWithoutAnAddressCountsAsUpToDate) {
  Ogloszenie("wersja=99.0.0.0&adres_url=  &rozmiar=5");
  TOknoDlaOnline o = Okno();
  EXPECT_TRUE(uslugi.SprawdzAktualizacje(false, o));
  EXPECT_TRUE(okno.pytania.isEmpty());
}

// A signature of the right form (64 bytes); whether it verifies is the download's matter.
const QByteArray kPodpisOPostaci = QByteArray(64, 's').toBase64();

TEST_F(SprawdzAktualizacjeTest, ANewerVersionIsOfferedWithItsNumberInTheQuestion) {
  Ogloszenie("wersja=99.0.0.0&adres_url=" + serwer.Adres().toUtf8() + "/sum.zip&rozmiar=5&podpis=" + kPodpisOPostaci);
  TOknoDlaOnline o = Okno();
  // The check returns false because an offer was made and then declined. The doubled space before
  // the version is part of the expected question.
  EXPECT_FALSE(uslugi.SprawdzAktualizacje(false, o));
  EXPECT_EQ(okno.pytania, QStringList{"Pojawiła się nowa wersja programu  (99.0.0.0).\r\n"
                                      "Czy chcesz ją teraz pobrać?"});
  EXPECT_TRUE(okno.komunikaty.isEmpty());
  EXPECT_EQ(serwer.Ile("/sum.zip"), 0);  // declined: nothing downloaded
}

TEST_F(SprawdzAktualizacjeTest, WithCzyPobierajOffANewerVersionIsOfferedOnlyAfterCheckNow) {
  Ogloszenie("wersja=99.0.0.0&adres_url=http://127.0.0.1:9/sum.zip&rozmiar=5&podpis=" + kPodpisOPostaci);
  ASSERT_TRUE(uslugi.Ustawienia().ZapiszCzyPobieraj(false));
  TOknoDlaOnline o = Okno();
  // With CzyPobieraj off, the start-up check returns false but asks nothing. Check-now asks even
  // so.
  EXPECT_FALSE(uslugi.SprawdzAktualizacje(false, o));
  EXPECT_TRUE(okno.pytania.isEmpty());
  uslugi.SprawdzTeraz(o);
  EXPECT_EQ(okno.pytania.size(), 1);
  EXPECT_TRUE(okno.komunikaty.isEmpty());
}

TEST_F(SprawdzAktualizacjeTest, AnUnreachableServiceIsSilentAtStartAndNamedAfterCheckNow) {
  // milczy makes the server never answer. The start-up check gives up with false and no message,
  // while check-now names the missing connection.
  serwer.Ustaw(cel, {200, "", test::TOdpowiedzSerwera::milczy});
  TOknoDlaOnline o = Okno();
  EXPECT_FALSE(uslugi.SprawdzAktualizacje(false, o));
  EXPECT_TRUE(okno.komunikaty.isEmpty());
  uslugi.SprawdzTeraz(o);
  EXPECT_EQ(okno.komunikaty, QStringList{kTekstBrakuPolaczenia});
  EXPECT_TRUE(okno.pytania.isEmpty());
}

// Without an address no request is made: silent at start, check-now says no service is
// set (not that the connection failed).
TEST_F(SprawdzAktualizacjeTest, WithoutAnAddressNoRequestIsMade) {
  // An empty address and a blank one are handled alike. The window keeps its messages across
  // passes, so they are cleared at the start of each pass.
  for (const char* adres : {"", "   "}) {
    SCOPED_TRACE(adres);
    uslugi.Ustawienia().ZapiszAdres(TSerwer::aktualizacje, adres);
    okno.komunikaty.clear();
    TOknoDlaOnline o = Okno();
    EXPECT_FALSE(uslugi.SprawdzAktualizacje(false, o));
    EXPECT_TRUE(okno.komunikaty.isEmpty() && okno.pytania.isEmpty());
    uslugi.SprawdzTeraz(o);
    EXPECT_EQ(okno.komunikaty, QStringList{kTekstBrakuSerwera});
    EXPECT_TRUE(okno.pytania.isEmpty());
    // Zadania lists every request the server saw, so an empty list shows that neither pass reached
    // it.
    EXPECT_TRUE(serwer.Zadania().isEmpty());
  }
}

}  // namespace
}  // namespace sumora
