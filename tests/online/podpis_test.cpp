// Ed25519 signing and checking, and the vendor's signing command.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "aktualizacja.h"
#include "podpis.h"
#include "pomoc.h"

namespace sumora {
namespace {

// Copies the bytes of a C string without its terminating NUL.
TBajty Bajty(const char* tekst) { return TBajty(tekst, tekst + std::strlen(tekst)); }

// Two independent key pairs are made, and the public key must be derivable from the private one.
TEST(PodpisTest, OnlyTheSameBytesAndTheRightKeyVerify) {
  const auto para = NowaParaKluczy();
  const auto obca = NowaParaKluczy();
  ASSERT_TRUE(para && obca);
  EXPECT_EQ(KluczPublicznyZPrywatnego(para->prywatny), para->publiczny);
  TBajty dane = Bajty("archiwum aktualizacji");
  const auto podpis = Podpisz(para->prywatny, dane.data(), dane.size());
  ASSERT_TRUE(podpis);
  EXPECT_TRUE(SprawdzPodpis(para->publiczny, dane.data(), dane.size(), *podpis));
  EXPECT_FALSE(SprawdzPodpis(obca->publiczny, dane.data(), dane.size(), *podpis));
  // Fails on the data shortened by one byte, on the lowest bit flipped at the first or last byte,
  // on the signature with one bit flipped, and on the wrong key. A key one byte under 32 or a
  // signature one byte under 64 also fails.
  EXPECT_FALSE(SprawdzPodpis(para->publiczny, dane.data(), dane.size() - 1, *podpis));
  for (std::size_t i : {std::size_t{0}, dane.size() - 1}) {
    TBajty zmienione = dane;
    zmienione[i] ^= 1;
    EXPECT_FALSE(SprawdzPodpis(para->publiczny, zmienione.data(), zmienione.size(), *podpis)) << i;
  }
  TBajty zly = *podpis;
  zly[10] ^= 0x80;
  EXPECT_FALSE(SprawdzPodpis(para->publiczny, dane.data(), dane.size(), zly));
  EXPECT_FALSE(SprawdzPodpis(TBajty(31, 1), dane.data(), dane.size(), *podpis));
  EXPECT_FALSE(SprawdzPodpis(para->publiczny, dane.data(), dane.size(), TBajty(63, 0)));
}

// Hex output is lowercase, while hex input may be uppercase and surrounded by whitespace. An odd
// length or a non-hex character is refused.
TEST(PodpisTest, HexAndBase64RoundTripAndRefuseMalformedText) {
  const TBajty bajty{0x00, 0xff, 0x10, 0xab, 0x7e};
  EXPECT_EQ(DoHex(bajty), "00ff10ab7e");
  EXPECT_EQ(ZHex(" 00FF10ab7e\n"), bajty);
  EXPECT_EQ(DoBase64(bajty), "AP8Qq34=");
  EXPECT_EQ(ZBase64("AP8Qq34="), bajty);
  EXPECT_EQ(ZBase64("QUJD"), Bajty("ABC"));
  for (const char* zly : {"0", "0g", "zz"}) EXPECT_FALSE(ZHex(zly)) << zly;
  // Base64 follows the standard alphabet with padding. It refuses empty text, missing padding,
  // padding in the middle, excess padding, an inner space and the URL-safe characters "-_", as
  // well as "A===" and "QUJ=".
  for (const char* zly : {"", "AP8Qq34", "AP8=Qq34", "AP8Qq3==4===", "AP8Q q34=", "AP8Qq3-_", "A===", "QUJ="})
    EXPECT_FALSE(ZBase64(zly)) << zly;
}

// The statement is the product, the version and the lowercase hex SHA-256 of the archive, each
// followed by "\n". With "SUMORA_FREE" that is 12 + 8 + 65 bytes, where the 65 is 64 hex digits
// and a newline.
TEST(PodpisWydaniaTest, TheStatementBindsProductTrimmedVersionAndArchive) {
  const QByteArray archiwum = "PK\x03\x04 zawartosc";
  const auto* bajty = reinterpret_cast<const unsigned char*>(archiwum.constData());
  const std::size_t n = static_cast<std::size_t>(archiwum.size());
  const QByteArray oczekiwana = test::TrescWydaniaTestowa("SUMORA_FREE", "1.0.3.0", archiwum);
  ASSERT_EQ(oczekiwana.size(), 12 + 8 + 65);
  // Spaces, CR, LF, tab, vertical tab and form feed around the version are trimmed before the
  // statement is built.
  for (const char* wersja : {"1.0.3.0", " 1.0.3.0\r\n", "\t1.0.3.0 \v\f"})
    EXPECT_EQ(QByteArray::fromStdString(TrescWydania(wersja, bajty, n)), oczekiwana) << wersja;
  // An empty archive hashes as empty input, so the third line is the well-known SHA-256 of zero
  // bytes.
  EXPECT_EQ(TrescWydania("1.0.3.0", nullptr, 0),
            "SUMORA_FREE\n1.0.3.0\ne3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n");

  test::TKluczTestowy klucz, obcy;
  const auto podpis = ZBase64(klucz.PodpisWydania("1.0.3.0", archiwum).toStdString());
  ASSERT_TRUE(podpis);
  EXPECT_TRUE(SprawdzPodpisWydania(klucz.para.publiczny, " 1.0.3.0 ", bajty, n, *podpis));
  struct Przypadek {
    const char* nazwa;
    QString wersja;
    QByteArray archiwum;
    TBajty klucz;
  } zle[] = {
      {"another version", "1.0.3.1", archiwum, klucz.para.publiczny},
      {"a version with more parts", "1.0.3.0.0", archiwum, klucz.para.publiczny},
      {"another archive", "1.0.3.0", archiwum + "x", klucz.para.publiczny},
      {"another key", "1.0.3.0", archiwum, obcy.para.publiczny},
  };
  // Each bad row changes only one of the version, the archive or the key, and each must fail on
  // its own.
  for (const auto& z : zle)
    EXPECT_FALSE(SprawdzPodpisWydania(z.klucz, z.wersja.toStdString(),
                                      reinterpret_cast<const unsigned char*>(z.archiwum.constData()),
                                      static_cast<std::size_t>(z.archiwum.size()), *podpis))
        << z.nazwa;
  // Signed for another product: the same version and archive do not verify.
  const auto inny = ZBase64(klucz.PodpisWydania("1.0.3.0", archiwum, "SUMORA_PRO").toStdString());
  // The product is part of the signed statement, so a statement signed as SUMORA_PRO fails.
  EXPECT_FALSE(SprawdzPodpisWydania(klucz.para.publiczny, "1.0.3.0", bajty, n, *inny));
  // The bare archive's signature (the old meaning) no longer verifies.
  const auto stary = ZBase64(klucz.Podpis(archiwum).toStdString());
  // A signature over the archive bytes alone fails, because only the whole statement is checked.
  EXPECT_FALSE(SprawdzPodpisWydania(klucz.para.publiczny, "1.0.3.0", bajty, n, *stary));
}

TEST(NarzedziePodpisuTest, SignsAReleaseAndPrintsTheReplyTheGameAccepts) {
  QTemporaryDir folder;
  const QString klucz = folder.filePath("dostawca.key");
  const QString archiwum = folder.filePath("sum.zip");
  const QByteArray dane = QByteArray(2049, 'z');
  test::ZapiszPlik(archiwum, dane);
  // Runs the built signing tool for up to 10 s and keeps its trimmed standard output. It returns
  // the exit code, or -1 if the tool crashed.
  auto uruchom = [](const QStringList& argumenty, QByteArray* wyjscie = nullptr) {
    QProcess p;
    p.start(SUMORA_PODPIS_PROGRAM, argumenty);
    p.waitForFinished(10000);
    if (wyjscie) *wyjscie = p.readAllStandardOutput().trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  };
  QByteArray publiczny, odpowiedz, znowu, pomoc;
  // "klucze" writes a new private key file, readable by neither group nor others, and prints the
  // public key in hex.
  ASSERT_EQ(uruchom({"klucze", klucz}, &publiczny), 0);
  EXPECT_EQ(QFile(klucz).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  EXPECT_NE(uruchom({"klucze", klucz}), 0);  // never overwrites a key
  ASSERT_EQ(uruchom({"publiczny", klucz}, &znowu), 0);
  EXPECT_EQ(znowu, publiczny);
  const QString url = "https://example.com/pliki/sum.zip?v=2";
  // Signing takes a padded version. The printed reply parses with the game's own reader and yields
  // the trimmed version and the given URL unchanged.
  ASSERT_EQ(uruchom({"podpisz", klucz, " 2.0.1.0 ", archiwum, "--url", url}, &odpowiedz), 0);

  const TOdpowiedzAktualizacji o = CzytajOdpowiedzAktualizacji(QString::fromUtf8(odpowiedz));
  EXPECT_EQ(o.wersja, "2.0.1.0");
  EXPECT_EQ(o.adres_url, url);
  EXPECT_EQ(o.rozmiar, "3");
  const auto k = ZHex(publiczny.toStdString());
  const auto p = ZBase64(o.podpis.toStdString());
  ASSERT_TRUE(k && p);
  // The test rebuilds the statement itself and checks the signature with the primitive, which
  // shows the tool signs what TrescWydania describes.
  const QByteArray tresc = test::TrescWydaniaTestowa("SUMORA_FREE", "2.0.1.0", dane);
  EXPECT_TRUE(SprawdzPodpis(*k, reinterpret_cast<const unsigned char*>(tresc.constData()),
                            static_cast<std::size_t>(tresc.size()), *p));
  // "sprawdz" exits with 0 for a match and 1 for another version or a changed archive.
  EXPECT_EQ(uruchom({"sprawdz", publiczny, "2.0.1.0", archiwum, o.podpis}), 0);
  EXPECT_EQ(uruchom({"sprawdz", publiczny, "2.0.1.1", archiwum, o.podpis}), 1);
  test::ZapiszPlik(archiwum, dane + "x");
  EXPECT_EQ(uruchom({"sprawdz", publiczny, "2.0.1.0", archiwum, o.podpis}), 1);

  ASSERT_EQ(uruchom({"--help"}, &pomoc), 0);
  EXPECT_TRUE(pomoc.contains("SUMORA_FREE LF VERSION LF SHA256 LF")) << pomoc.toStdString();
  // What the reply could not carry, or the game could not compare, is refused.
  const QStringList zle[] = {
      {"podpisz", folder.filePath("brak.key"), "2.0.1.0", archiwum, "--url", url},
      {"podpisz", klucz, "2.0.x", archiwum, "--url", url},
      {"podpisz", klucz, "2..0", archiwum, "--url", url},
      {"podpisz", klucz, "2.0.1.0", archiwum, "--url", "https://h/a?x=1&y=2"},
      {"podpisz", klucz, "2.0.1.0", archiwum, "--url", "https://h/a b"},
      {"podpisz", klucz, "2.0.1.0", archiwum},
  };
  // Every refused case must exit with a nonzero code and print nothing on standard output. The
  // cases are a missing key file, a non-numeric or empty version part, a URL with "&" or a space,
  // and a missing --url.
  for (const QStringList& argumenty : zle) {
    QByteArray wyjscie;
    EXPECT_NE(uruchom(argumenty, &wyjscie), 0) << argumenty.join(' ').toStdString();
    EXPECT_TRUE(wyjscie.isEmpty()) << argumenty.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace sumora
