// Ed25519 signing and checking, and the vendor's signing command.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "podpis.h"
#include "pomoc.h"

namespace sumora {
namespace {

TBajty Bajty(const char* tekst) { return TBajty(tekst, tekst + std::strlen(tekst)); }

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

TEST(PodpisTest, HexAndBase64RoundTripAndRefuseMalformedText) {
  const TBajty bajty{0x00, 0xff, 0x10, 0xab, 0x7e};
  EXPECT_EQ(DoHex(bajty), "00ff10ab7e");
  EXPECT_EQ(ZHex(" 00FF10ab7e\n"), bajty);
  EXPECT_EQ(DoBase64(bajty), "AP8Qq34=");
  EXPECT_EQ(ZBase64("AP8Qq34="), bajty);
  EXPECT_EQ(ZBase64("QUJD"), Bajty("ABC"));
  for (const char* zly : {"0", "0g", "zz"}) EXPECT_FALSE(ZHex(zly)) << zly;
  for (const char* zly : {"", "AP8Qq34", "AP8=Qq34", "AP8Qq3==4===", "AP8Q q34=", "AP8Qq3-_", "A===", "QUJ="})
    EXPECT_FALSE(ZBase64(zly)) << zly;
}

TEST(NarzedziePodpisuTest, SignsAnArchiveThatTheGameAccepts) {
  QTemporaryDir folder;
  const QString klucz = folder.filePath("dostawca.key");
  const QString archiwum = folder.filePath("sum.zip");
  test::ZapiszPlik(archiwum, "PK zawartosc archiwum");
  auto uruchom = [](const QStringList& argumenty, QByteArray* wyjscie = nullptr) {
    QProcess p;
    p.start(SUMORA_PODPIS_PROGRAM, argumenty);
    p.waitForFinished(10000);
    if (wyjscie) *wyjscie = p.readAllStandardOutput().trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  };
  QByteArray publiczny, podpis, znowu;
  ASSERT_EQ(uruchom({"klucze", klucz}, &publiczny), 0);
  EXPECT_EQ(QFile(klucz).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  EXPECT_NE(uruchom({"klucze", klucz}), 0);  // never overwrites a key
  ASSERT_EQ(uruchom({"publiczny", klucz}, &znowu), 0);
  EXPECT_EQ(znowu, publiczny);
  ASSERT_EQ(uruchom({"podpisz", klucz, archiwum}, &podpis), 0);

  const auto k = ZHex(publiczny.toStdString());
  const auto p = ZBase64(podpis.toStdString());
  ASSERT_TRUE(k && p);
  const QByteArray dane = test::CzytajPlik(archiwum);
  EXPECT_TRUE(SprawdzPodpis(*k, reinterpret_cast<const unsigned char*>(dane.constData()),
                            static_cast<std::size_t>(dane.size()), *p));
  EXPECT_EQ(uruchom({"sprawdz", publiczny, archiwum, podpis}), 0);
  test::ZapiszPlik(archiwum, "PK zawartosc archiwuM");
  EXPECT_EQ(uruchom({"sprawdz", publiczny, archiwum, podpis}), 1);
  EXPECT_EQ(uruchom({"--help"}), 0);
  EXPECT_NE(uruchom({"podpisz", folder.filePath("brak.key"), archiwum}), 0);
}

}  // namespace
}  // namespace sumora
