// The text fetch against a real server on 127.0.0.1: lines, failures and time limits.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslSocket>

#include "klient_http.h"
#include "pomoc.h"
#include "serwer_http.h"

namespace sumora {
namespace {

using test::TOdpowiedzSerwera;

// These are short limits for the failure and timeout cases. With them, a silent server is expected
// to be dropped between 250 and 1500 ms.
constexpr TLimityCzasu kKrotkie{300, 300, 1000};

class PobierzTekstTest : public ::testing::Test, protected test::TZAplikacja {
 protected:
  test::TSerwerHttp serwer;
  TKlientQt klient;
};

TEST_F(PobierzTekstTest, SplitsTheBodyIntoLinesWhateverTheLineEnds) {
  // The body mixes CRLF, LF, an empty line and UTF-8 bytes. The lines come back without their line
  // ends, the empty line is kept, and the query string reaches the server unchanged.
  serwer.Ustaw("/a?x=1&y=2", QByteArray("jeden\r\ndwa\nz\xc5\x82oto\r\n\r\ncztery\n"));
  QStringList linie;
  ASSERT_TRUE(PobierzTekst(klient, serwer.Adres() + "/a?x=1&y=2", linie));
  EXPECT_EQ(linie, (QStringList{"jeden", "dwa", QString::fromUtf8("złoto"), "", "cztery"}));
  EXPECT_EQ(serwer.Zadania(), QStringList{"/a?x=1&y=2"});
}

TEST_F(PobierzTekstTest, AnEmptyAddressMakesNoRequest) {
  QStringList linie{"stare"};
  // Blank addresses return false before any request is made. The caller's list is left as it was.
  EXPECT_FALSE(PobierzTekst(klient, "", linie));
  EXPECT_FALSE(PobierzTekst(klient, "   ", linie));
  EXPECT_TRUE(serwer.Zadania().isEmpty());
  EXPECT_EQ(linie, QStringList{"stare"});
}

TEST_F(PobierzTekstTest, EveryFailureIsACleanFalse) {
  struct Przypadek {
    const char* nazwa;
    TOdpowiedzSerwera odpowiedz;
  };
  const Przypadek przypadki[] = {
      {"not found", {404, "wersja=9.9.9.9"}},
      {"server error", {500, "wersja=9.9.9.9"}},
      {"cut short", {200, QByteArray(4000, 'x'), TOdpowiedzSerwera::urywa}},
      {"too long for a text reply", {200, QByteArray(200 * 1024, 'x')}},
  };
  for (const auto& p : przypadki) {
    // Each case gets its own path, built from its name with spaces turned into underscores.
    const QString cel = QStringLiteral("/%1").arg(QString::fromLatin1(p.nazwa).replace(' ', '_'));
    serwer.Ustaw(cel, p.odpowiedz);
    QStringList linie;
    // A 404, a 500, a body cut off and a 200 KiB body all return false with no lines, so a partial
    // body never reaches the caller.
    EXPECT_FALSE(PobierzTekst(klient, serwer.Adres() + cel, linie, kKrotkie)) << p.nazwa;
    EXPECT_TRUE(linie.isEmpty()) << p.nazwa;
  }
  QStringList linie;
  // Other schemes, text that is not an address and a URL without a host are refused as well.
  for (const char* adres : {"ftp://127.0.0.1/x", "file:///etc/passwd", "nie adres", "http://"})
    EXPECT_FALSE(PobierzTekst(klient, adres, linie)) << adres;
}

// HTTPS: a server whose certificate the system trusts answers as over HTTP; an
// untrusted certificate is a failure, never a silent fall-back.
TEST_F(PobierzTekstTest, HttpsWorksWithATrustedCertificateOnly) {
  ASSERT_TRUE(QSslSocket::supportsSsl());
  const test::TCertyfikatTestowy certyfikat = test::ZrobCertyfikat();
  test::TSerwerHttp tls(certyfikat);
  ASSERT_TRUE(tls.Adres().startsWith("https://"));
  tls.Ustaw("/usage/komunikacja/mt1/?rodz=su_free", QByteArray("x^#^a^nr=2\r\n"));
  QStringList linie;
  // The default configuration does not know the test certificate, so this first fetch must fail
  // and leave no lines.
  EXPECT_FALSE(PobierzTekst(klient, tls.Adres() + "/usage/komunikacja/mt1/?rodz=su_free", linie, kKrotkie));
  EXPECT_TRUE(linie.isEmpty());

  const QSslConfiguration dawna = QSslConfiguration::defaultConfiguration();
  QSslConfiguration zaufana = dawna;
  zaufana.addCaCertificate(certyfikat.certyfikat);
  // The test CA is added to the process-wide default before ufny is built. The old default is
  // restored right after the fetch and before any assertion can return, so later tests see the old
  // one.
  QSslConfiguration::setDefaultConfiguration(zaufana);
  TKlientQt ufny;
  const bool pobrano = PobierzTekst(ufny, tls.Adres() + "/usage/komunikacja/mt1/?rodz=su_free", linie);
  QSslConfiguration::setDefaultConfiguration(dawna);
  ASSERT_TRUE(pobrano);
  EXPECT_EQ(linie, QStringList{"x^#^a^nr=2"});
  // The count of one shows that the untrusted attempt never got its request to the server.
  EXPECT_EQ(tls.Ile("/usage/komunikacja/mt1/?rodz=su_free"), 1);
}

TEST_F(PobierzTekstTest, AServerThatNeverAnswersIsGivenUpWithinTheLimit) {
  serwer.Ustaw("/cisza", {200, "", TOdpowiedzSerwera::milczy});
  serwer.Ustaw("/powoli", {200, QByteArray(8 * 1024, 'x'), TOdpowiedzSerwera::powoli, 200});
  for (const char* cel : {"/cisza", "/powoli"}) {
    QElapsedTimer czas;
    czas.start();
    QStringList linie;
    EXPECT_FALSE(PobierzTekst(klient, serwer.Adres() + cel, linie, kKrotkie)) << cel;
    // The lower bound shows that the client waited out the limit instead of failing at once.
    EXPECT_GE(czas.elapsed(), 250) << cel;
    EXPECT_LT(czas.elapsed(), 1500) << cel;
  }
  EXPECT_EQ(serwer.Zadania(), (QStringList{"/cisza", "/powoli"}));
}

TEST_F(PobierzTekstTest, ABodyWithoutALengthEndsWithTheConnection) {
  TOdpowiedzSerwera odp{200, "a=1&b=2"};
  // bez_dlugosci sends the reply without a length, so the body ends only when the connection
  // closes. The text is still read whole.
  odp.bez_dlugosci = true;
  serwer.Ustaw("/bez", odp);
  QStringList linie;
  ASSERT_TRUE(PobierzTekst(klient, serwer.Adres() + "/bez", linie));
  EXPECT_EQ(linie, QStringList{"a=1&b=2"});
}

TEST(AdresUslugiTest, JoinsTheServerSettingWithTheFixedPath) {
  struct Przypadek {
    const char* serwer;
    const char* adres;
  } przypadki[] = {
      {"", ""},
      {"  ", ""},
      {"http://h", "http://h/p?q=1"},
      {"http://h/", "http://h/p?q=1"},
      {" https://h:8080/folder// ", "https://h:8080/folder/p?q=1"},
  };
  // The server setting is trimmed and stripped of trailing slashes, then the fixed path is
  // appended. A blank setting gives an empty address.
  for (const auto& p : przypadki)
    EXPECT_EQ(AdresUslugi(p.serwer, "/p?q=1"), QString(p.adres)) << p.serwer;
}

}  // namespace
}  // namespace sumora
