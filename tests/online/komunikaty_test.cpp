// The messages feed: reply parsing and the whole round through a local server.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "klient_http.h"
#include "komunikaty.h"
#include "pomoc.h"
#include "serwer_http.h"
#include "uslugi_online.h"

namespace sumora {
namespace {

// Each row gives the reply lines and the parse it must yield. The expected fields are whether a
// message is present, its number, whether it opens at start, whether a size came, and the width
// and height. Every row that expects no message also expects all other fields zero or false. The
// rows show several rules: the lines are joined before parsing, a missing "h" drops only the size,
// and a non-numeric number or size rejects the whole reply. They also show that "s=1" sets the
// start flag as "start=1" does.
TEST(CzytajOdpowiedzKomunikatowTest, TableOfReplies) {
  struct Przypadek {
    QStringList linie;
    bool jest;
    int numer;
    bool na_start;
    bool rozmiar;
    int szer, wys;
  } przypadki[] = {
      {{"x^#^a^nr=7^start=1^w=900^h=600"}, true, 7, true, true, 900, 600},
      {{"a^nr=7^start=0"}, true, 7, false, false, 0, 0},
      {{"  a^nr=12^start=1  ", ""}, true, 12, true, false, 0, 0},
      {{"a^nr=7^start=1 "}, true, 7, true, false, 0, 0},      // trimmed as a whole
      {{"a^nr=7^start=11"}, true, 7, false, false, 0, 0},     // exactly "1"
      {{"a^nr=7^s=t=1"}, true, 7, false, false, 0, 0},        // after the first "="
      {{"p^#^q^#^a^nr=5^s=0"}, false, 0, false, false, 0, 0}, // only the first "^#^" goes
      {{"a^", "nr=3^s=1^w=10^h=20"}, true, 3, true, true, 10, 20},  // lines joined
      {{"a^nr=7^start=1^w=900"}, true, 7, true, false, 0, 0},
      {{}, false, 0, false, false, 0, 0},
      {{""}, false, 0, false, false, 0, 0},
      {{"a^nr=7"}, false, 0, false, false, 0, 0},
      {{"a^nr=siedem^start=1"}, false, 0, false, false, 0, 0},
      {{"a^nr=7^start=1^w=900^h=duzo"}, false, 0, false, false, 0, 0},
      {{"a^nr=7^start=1^w=^h=600"}, false, 0, false, false, 0, 0},
      {{"a^nr7^start=1"}, false, 0, false, false, 0, 0},
      {{"a^\"nr=7^x\"^start=1^w=1^h=2"}, false, 0, false, false, 0, 0},
  };
  for (const auto& p : przypadki) {
    const TTrescKomunikatu t = CzytajOdpowiedzKomunikatow(p.linie);
    // The joined lines label each failed expectation, so the failing row can be found in the
    // table.
    const std::string nazwa = p.linie.join("|").toStdString();
    EXPECT_EQ(t.jest_komunikat, p.jest) << nazwa;
    EXPECT_EQ(t.numer, p.numer) << nazwa;
    EXPECT_EQ(t.na_start, p.na_start) << nazwa;
    EXPECT_EQ(t.jest_rozmiar, p.rozmiar) << nazwa;
    EXPECT_EQ(t.szer, p.szer) << nazwa;
    EXPECT_EQ(t.wys, p.wys) << nazwa;
  }
}

// The parts are split at every separator, even when they come out empty, and an empty input gives
// one empty part rather than an empty list. Quotes keep a separator inside one part, and a doubled
// quote inside quotes becomes a single quote.
TEST(PodzielTekstTest, KeepsEmptyPartsAndQuotedSeparators) {
  EXPECT_EQ(PodzielTekst("a^^b^", '^'), (QStringList{"a", "", "b", ""}));
  EXPECT_EQ(PodzielTekst("\"x^y\"^\"p\"\"q\"", '^'), (QStringList{"x^y", "p\"q"}));
  EXPECT_EQ(PodzielTekst("", '^'), QStringList{""});
}

// Uses a temporary folder both as the settings folder and as the data folder, with a local HTTP
// server behind it. SetUp writes that server's address into settings.ini as the messages server,
// so every service built afterwards asks this server.
class KomunikatyTest : public ::testing::Test, protected test::TZAplikacja {
 protected:
  void SetUp() override {
    TUstawienia(folder.filePath("settings.ini")).ZapiszAdres(TSerwer::komunikaty, serwer.Adres());
  }
  // Each call builds a fresh service over the same settings.ini, so a second call behaves like the
  // next program start.
  TSerwisOnline Uslugi() {
    return TSerwisOnline({folder.path(), "sprytne-sumora"}, folder.path());
  }
  void Odpowiedz(const QByteArray& cialo) { serwer.Ustaw(kCel, cialo); }
  QString Ini() const { return QString::fromUtf8(test::CzytajPlik(folder.filePath("settings.ini"))); }

  // This is the exact path and query the service must request; the query matches the one appended
  // to the other-programs address in WithoutAnAddressNoRequestIsMade.
  const QString kCel = "/usage/komunikacja/mt1/?rodz=su_free&typ=none&dla=all";
  QTemporaryDir folder;
  test::TSerwerHttp serwer;
};

// Before the check, the defaults are no unread message and a window of 800 by 500. The reply then
// sets message 7 with start and a size of 900 by 600, but "Kom7" reaches settings.ini only after
// OznaczPrzeczytany.
TEST_F(KomunikatyTest, AnUnseenMessageIsAnnouncedOnceAndShownAtStartInItsSize) {
  Odpowiedz("x^#^a^nr=7^start=1^w=900^h=600\r\n");
  {
    TSerwisOnline uslugi = Uslugi();
    EXPECT_FALSE(uslugi.Komunikaty().nieprzeczytany_komunikat);
    EXPECT_EQ(uslugi.Komunikaty().szer_wiadomosci, 800);
    EXPECT_EQ(uslugi.Komunikaty().wys_wiadomosci, 500);
    uslugi.SprawdzKomunikaty();
    EXPECT_EQ(serwer.Zadania(), QStringList{kCel});
    const TStanKomunikatow& k = uslugi.Komunikaty();
    EXPECT_TRUE(k.nieprzeczytany_komunikat);
    EXPECT_EQ(k.nr_komunikatu, 7);
    EXPECT_TRUE(uslugi.PokazWiadomosciNaStart());
    EXPECT_EQ(k.szer_wiadomosci, 900);
    EXPECT_EQ(k.wys_wiadomosci, 600);
    EXPECT_FALSE(Ini().contains("Kom7"));
    uslugi.OznaczPrzeczytany();
    EXPECT_FALSE(uslugi.Komunikaty().nieprzeczytany_komunikat);
    EXPECT_TRUE(Ini().contains("[Komunikaty]\nKom7=1")) << Ini().toStdString();
  }
  // The first service has gone out of scope, so this one starts again from settings.ini. It still
  // sends a request, for two in all, and it announces nothing because 7 is marked read. The size
  // from the reply still applies.
  TSerwisOnline nastepny_start = Uslugi();
  nastepny_start.SprawdzKomunikaty();
  EXPECT_EQ(serwer.Ile(kCel), 2);
  EXPECT_FALSE(nastepny_start.Komunikaty().nieprzeczytany_komunikat);
  EXPECT_FALSE(nastepny_start.PokazWiadomosciNaStart());
  EXPECT_EQ(nastepny_start.Komunikaty().szer_wiadomosci, 900);
}

// With start=0 the message is flagged as unread, but the window neither opens at start nor takes a
// size.
TEST_F(KomunikatyTest, StartZeroMarksTheTopBarButOpensNoWindow) {
  Odpowiedz("a^nr=7^start=0");
  TSerwisOnline uslugi = Uslugi();
  uslugi.SprawdzKomunikaty();
  EXPECT_TRUE(uslugi.Komunikaty().nieprzeczytany_komunikat);
  EXPECT_EQ(uslugi.Komunikaty().nr_komunikatu, 7);
  EXPECT_FALSE(uslugi.PokazWiadomosciNaStart());
  EXPECT_EQ(uslugi.Komunikaty().szer_wiadomosci, 800);
}

// Message 7 is marked read beforehand. The replies are a read message, an empty body, a reply with
// no start, a non-numeric number and a non-numeric height. Each one is fetched once, for five
// requests in all, and none announces anything or changes the 800 width.
TEST_F(KomunikatyTest, NothingIsAnnouncedForASeenMessageOrAReplyWithoutOne) {
  TUstawienia(folder.filePath("settings.ini")).OznaczKomunikat(7);
  const QByteArray odpowiedzi[] = {"a^nr=7^start=1", "", "a^nr=8", "a^nr=osiem^start=1",
                                   "a^nr=8^start=1^w=900^h=sześćset"};
  for (const QByteArray& cialo : odpowiedzi) {
    Odpowiedz(cialo);
    TSerwisOnline uslugi = Uslugi();
    uslugi.SprawdzKomunikaty();
    EXPECT_FALSE(uslugi.Komunikaty().nieprzeczytany_komunikat) << cialo.constData();
    EXPECT_EQ(uslugi.Komunikaty().szer_wiadomosci, 800) << cialo.constData();
  }
  EXPECT_EQ(serwer.Ile(kCel), 5);
}

// Without settings there is no address, so no request goes out and both web addresses are empty.
// Once addresses are saved, the messages address gains "komunikaty/clean/?prog=su_free" after its
// slash. The other-programs address gains only the query, with no slash inserted.
TEST_F(KomunikatyTest, WithoutAnAddressNoRequestIsMade) {
  QTemporaryDir pusty;
  TSerwisOnline uslugi({pusty.path(), "sprytne-sumora"}, pusty.path());
  uslugi.SprawdzKomunikaty();
  EXPECT_FALSE(uslugi.Komunikaty().nieprzeczytany_komunikat);
  EXPECT_TRUE(serwer.Zadania().isEmpty());
  EXPECT_TRUE(uslugi.AdresWiadomosci().isEmpty());
  EXPECT_TRUE(uslugi.AdresInnychProgramow().isEmpty());
  uslugi.Ustawienia().ZapiszAdres(TSerwer::wiadomosci, "http://w.example/");
  uslugi.Ustawienia().ZapiszAdres(TSerwer::inne_programy, "http://p.example");
  EXPECT_EQ(uslugi.AdresWiadomosci(), "http://w.example/komunikaty/clean/?prog=su_free");
  EXPECT_EQ(uslugi.AdresInnychProgramow(), "http://p.example?rodz=su_free&typ=none&dla=all");
}

// This calls the free SprawdzKomunikaty directly, against a server that never answers. The call
// must return within 1.5 s, clear a flag that was already set and send exactly one request.
TEST_F(KomunikatyTest, AServerThatNeverAnswersLeavesNoMarkAndStartUpGoesOn) {
  serwer.Ustaw(kCel, {200, "", test::TOdpowiedzSerwera::milczy});
  TStanKomunikatow stan;
  stan.nieprzeczytany_komunikat = true;
  TKlientQt klient;
  QElapsedTimer czas;
  czas.start();
  SprawdzKomunikaty(klient, TUstawienia(folder.filePath("settings.ini")), stan, {300, 300, 1000});
  EXPECT_LT(czas.elapsed(), 1500);
  EXPECT_FALSE(stan.nieprzeczytany_komunikat);
  EXPECT_EQ(serwer.Ile(kCel), 1);
}

}  // namespace
}  // namespace sumora
