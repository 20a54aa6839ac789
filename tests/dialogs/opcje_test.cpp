// The options dialog on a real session: switches, the question on closing,
// storing into the player and settings.ini, the skin reload and the shadow.
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "aplikacja.h"
#include "opcje.h"
#include "przebieg_gry.h"
#include "rysunki.h"
#include "srodowisko_gry.h"
#include "pisarz_awaryjny.h"
#include "ustawienia.h"

namespace sumora::test {
namespace {

class Opcje : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    ASSERT_TRUE(rysunki.Wczytaj(program));
    Gracze({"Ala"});
    Sesja();
    ustawienia = std::make_unique<TUstawienia>(QString::fromStdString((uzytkownik / "settings.ini").string()));
  }
  std::unique_ptr<TFOpcje> Otworz() {
    auto d = std::make_unique<TFOpcje>(*sesja, *ustawienia, rysunki, [this] { ++sprawdzenia; });
    d->show();
    return d;
  }
  void Kliknij(TFOpcje& d, const QString& nazwa) {
    QWidget* a = d.findChild<QWidget*>(nazwa + "_a");
    QWidget* b = d.findChild<QWidget*>(nazwa + "_b");
    ASSERT_TRUE(a && b) << nazwa.toStdString();
    QTest::mouseClick(b->isVisible() ? b : a, Qt::LeftButton);
  }
  bool Widoczne(TFOpcje& d, const QString& nazwa) { return d.findChild<QWidget*>(nazwa + "_b")->isVisible(); }
  void Przycisk(TFOpcje& d, const char* nazwa) { QTest::mouseClick(d.Przycisk(nazwa), Qt::LeftButton); }

  TFRys rysunki;
  std::unique_ptr<TUstawienia> ustawienia;
  int sprawdzenia = 0;
};

TEST_F(Opcje, ClosingWithoutAChangeOrAfterTickAndUntickAsksNothing) {
  auto d = Otworz();
  EXPECT_EQ(d->size(), QSize(555, 464));
  Przycisk(*d, "prz_zamknij");
  EXPECT_FALSE(d->isVisible());
  d = Otworz();
  Kliknij(*d, "prz_poddane");
  EXPECT_TRUE(Widoczne(*d, "prz_poddane"));
  Kliknij(*d, "prz_poddane");
  EXPECT_FALSE(Widoczne(*d, "prz_poddane"));
  Kliknij(*d, "prz_laczny");
  Kliknij(*d, "prz_rozgrywki");
  d->close();
  EXPECT_TRUE(dialogi.pytania.empty());
  Przycisk(*d, "prz_sprawdz_teraz");
  EXPECT_EQ(sprawdzenia, 1);
}

// A program that never updates itself (no check-now): no updates group; its painted
// background has none either, and the stored download setting stays as it was.
TEST_F(Opcje, WithoutUpdatesTheGroupIsLeftOut) {
  ASSERT_TRUE(ustawienia->ZapiszCzyPobieraj(false));
  for (int skorka : {0, 2}) {
    SCOPED_TRACE(skorka);
    sesja->Gracz().skorka = skorka;
    TFOpcje d(*sesja, *ustawienia, rysunki, nullptr);
    d.show();
    for (const char* n : {"prz_aktu1_a", "prz_aktu1_b", "prz_aktu0_a", "prz_aktu0_b"})
      EXPECT_EQ(d.findChild<QWidget*>(n), nullptr) << n;
    EXPECT_EQ(d.Przycisk("prz_sprawdz_teraz"), nullptr);
    ASSERT_NE(d.Przycisk("prz_zapisz"), nullptr);
    const QList<QLabel*> tla = d.findChildren<QLabel*>();
    const auto tlo = std::find_if(tla.begin(), tla.end(), [](QLabel* l) { return l->size() == QSize(555, 464); });
    ASSERT_NE(tlo, tla.end());
    EXPECT_EQ((*tlo)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              rysunki.Obraz(QString("opcje_bez_aktualizacji%1").arg(skorka)).toImage().convertToFormat(QImage::Format_ARGB32));
    Kliknij(d, "prz_nowa");
    QTest::mouseClick(d.Przycisk("prz_zapisz"), Qt::LeftButton);
    EXPECT_FALSE(ustawienia->CzyPobieraj());
    EXPECT_EQ(sesja->Gracz().dwuklik_listy_gier, 1);
    sesja->Gracz().dwuklik_listy_gier = 0;
  }
}

TEST_F(Opcje, EveryOptionChangedIsStoredOnSaveOrOnYes) {
  auto d = Otworz();
  EXPECT_TRUE(Widoczne(*d, "prz_aktu1"));  // no settings.ini: download on
  EXPECT_TRUE(Widoczne(*d, "prz_cyfry"));
  for (const char* n : {"prz_litery", "prz_zegar", "prz_nowa", "prz_rozpoczete", "prz_ukonczone", "prz_poddane",
                        "prz_zapisane", "prz_aktu0"})
    Kliknij(*d, n);
  EXPECT_FALSE(Widoczne(*d, "prz_cyfry"));
  EXPECT_FALSE(Widoczne(*d, "prz_aktu1"));
  dialogi.odpowiedzi = {0};  // closing asks; no keeps the stored values
  Przycisk(*d, "prz_zamknij");
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>{"Czy zapisać zmiany?"});
  EXPECT_EQ(sesja->Gracz().skorka, 0);
  EXPECT_TRUE(ustawienia->CzyPobieraj());

  d = Otworz();
  for (const char* n : {"prz_litery", "prz_zegar", "prz_nowa", "prz_rozpoczete", "prz_ukonczone", "prz_poddane",
                        "prz_zapisane", "prz_aktu0"})
    Kliknij(*d, n);
  Przycisk(*d, "prz_zapisz");  // stores, then closes without a question
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(dialogi.pytania.size(), 1u);
  const TGracz& g = sesja->Gracz();
  EXPECT_EQ(g.skorka, 1);
  EXPECT_EQ(g.wyswietl_czas, 2);
  EXPECT_EQ(g.dwuklik_listy_gier, 1);
  EXPECT_TRUE(g.los_proby && g.los_sukcesy && g.los_poddania && g.los_zapisy);
  EXPECT_FALSE(TUstawienia(ustawienia->Plik()).CzyPobieraj());
  EXPECT_EQ(sesja->skorka_wczytana, 1);

  d = Otworz();  // the dialog opens on what was stored
  for (const char* n : {"prz_litery", "prz_zegar", "prz_nowa", "prz_zapisane", "prz_aktu0"}) EXPECT_TRUE(Widoczne(*d, n));
  Kliknij(*d, "prz_cyfry");
  dialogi.odpowiedzi = {1};
  d->close();
  EXPECT_EQ(sesja->Gracz().skorka, 0);
}

TEST_F(Opcje, OddStoredValuesShowTheLastChoiceAndSaveIt) {
  sesja->Gracz().skorka = 5;
  sesja->Gracz().wyswietl_czas = 7;
  auto d = Otworz();
  EXPECT_TRUE(Widoczne(*d, "prz_kolory"));
  EXPECT_TRUE(Widoczne(*d, "prz_zegar"));
  Przycisk(*d, "prz_zapisz");
  EXPECT_EQ(sesja->Gracz().skorka, 2);
  EXPECT_EQ(sesja->Gracz().wyswietl_czas, 2);
}

TEST_F(Opcje, SettingsWithoutTheUpdateSectionShowDownloadOn) {
  {
    std::ofstream f(uzytkownik / "settings.ini");
    f << "[Komunikaty]\nKom3=1\n";
  }
  auto d = Otworz();
  EXPECT_TRUE(Widoczne(*d, "prz_aktu1"));
  Kliknij(*d, "prz_aktu0");
  Przycisk(*d, "prz_zapisz");
  TUstawienia u(ustawienia->Plik());
  EXPECT_FALSE(u.CzyPobieraj());
  EXPECT_EQ(u.Komunikat(3), 1);  // the other keys stay
}

TEST_F(Opcje, SkinChangeDuringAGameRebuildsTheShadowTheSameSkinOnlyReloads) {
  ASSERT_TRUE(OtworzNowaGre(*sesja, 0));
  const fs::path cien = uzytkownik / "Dane" / "temp.dxg";
  ASSERT_TRUE(fs::exists(cien));
  const QRgb tlo = sesja->grafika.aaa.Obraz(0).pixel(5, 300);
  fs::remove(cien);
  auto d = Otworz();
  Przycisk(*d, "prz_zapisz");  // same skin: pictures reloaded, no new shadow
  EXPECT_FALSE(fs::exists(cien));
  d = Otworz();
  Kliknij(*d, "prz_kolory");
  Przycisk(*d, "prz_zapisz");
  EXPECT_TRUE(fs::exists(cien));
  EXPECT_NE(sesja->grafika.aaa.Obraz(0).pixel(5, 300), tlo);
  EXPECT_EQ(sesja->grafika.klasa_cyferek, KlasaCyferek(std::max(sesja->plansza.uklad.szer_planszy, sesja->plansza.uklad.wys_planszy)));
}

// The dialog in every skin; with SUMORA_ZRZUTY set the pictures are written there.
TEST_F(Opcje, LooksInEverySkin) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    sesja->Gracz().skorka = skorka;
    auto d = Otworz();
    Kliknij(*d, "prz_ukonczone");
    const QImage o = d->grab().toImage();
    EXPECT_EQ(o.size(), QSize(555, 464));
    // The button strips show their normal half, not the middle of both.
    const auto* zapisz = static_cast<const QLabel*>(d->Przycisk("prz_zapisz"));
    EXPECT_EQ(zapisz->pixmap().size(), QSize(201, 31));
    EXPECT_EQ(zapisz->pixmap().toImage().pixel(3, 15), rysunki.Obraz(QString("Image%1").arg(2 + 33 * skorka)).toImage().pixel(3, 15));
    if (folder) o.save(QString("%1/opcje_%2.png").arg(folder).arg(skorka));
    dialogi.odpowiedzi = {0};
    d->close();
  }
}

}  // namespace
}  // namespace sumora::test

namespace sumora::test {
namespace {

// settings.ini cannot be written (a file stands where its folder should be): Zapisz says
// what and why and keeps the dialog open with its switches; closing with yes says it
// again and closes.
TEST_F(Opcje, AFailedSettingsWriteIsShownAndZapiszKeepsTheDialog) {
  { std::ofstream(korzen / "zajete") << "plik"; }
  ustawienia = std::make_unique<TUstawienia>(QString::fromStdString((korzen / "zajete" / "settings.ini").string()));
  auto d = Otworz();
  Kliknij(*d, "prz_aktu0");
  Kliknij(*d, "prz_zegar");
  Przycisk(*d, "prz_zapisz");
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  const std::string& tresc = dialogi.komunikaty[0].tresc;
  EXPECT_NE(tresc.find("Nie udało się zapisać ustawienia pobierania nowych wersji."), std::string::npos) << tresc;
  EXPECT_NE(tresc.find((korzen / "zajete").string()), std::string::npos) << tresc;
  EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(Widoczne(*d, "prz_aktu0"));
  EXPECT_TRUE(Widoczne(*d, "prz_zegar"));
  EXPECT_EQ(sesja->Gracz().wyswietl_czas, 2);  // the player's own fields are kept
  dialogi.odpowiedzi = {1};
  d->close();
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>{"Czy zapisać zmiany?"});
  EXPECT_EQ(dialogi.komunikaty.size(), 2u);
  EXPECT_FALSE(d->isVisible());
}

// Each step of writing settings.ini failing under Zapisz: the player is told what
// failed, the file keeps its old content, the dialog keeps its switches, and Zapisz
// again stores them.
TEST_F(Opcje, AFailedSettingsStepKeepsTheFileAndZapiszAgainStores) {
  const QString plik = ustawienia->Plik();
  const auto czytaj = [](const QString& p) {
    std::ifstream f(p.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  for (const TAwaria a : {TAwaria::brak_miejsca, TAwaria::zapis, TAwaria::zamiana, TAwaria::synchronizacja_folderu}) {
    SCOPED_TRACE(NazwaAwarii(a));
    { std::ofstream(plik.toStdString()) << "[Aktualizacja]\nCzyPobieraj=1\n"; }
    TPisarzAwaryjny pisarz;
    ustawienia = std::make_unique<TUstawienia>(plik, pisarz);
    pisarz.Ustaw(a, "settings.ini");
    dialogi.komunikaty.clear();
    auto d = Otworz();
    Kliknij(*d, "prz_aktu0");
    Przycisk(*d, "prz_zapisz");
    ASSERT_EQ(dialogi.komunikaty.size(), 1u);
    EXPECT_EQ(dialogi.komunikaty[0].tresc, "Nie udało się zapisać ustawienia pobierania nowych wersji.\r\n" +
                                               plik.toStdString() + ": " + PrzyczynaAwarii(a));
    EXPECT_EQ(czytaj(plik), "[Aktualizacja]\nCzyPobieraj=1\n");
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Widoczne(*d, "prz_aktu0"));

    pisarz.Ustaw(TAwaria::brak, "");
    Przycisk(*d, "prz_zapisz");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(dialogi.komunikaty.size(), 1u);
    EXPECT_FALSE(TUstawienia(plik).CzyPobieraj());
    EXPECT_EQ(czytaj(plik + ".bak"), "[Aktualizacja]\nCzyPobieraj=1\n");
  }
}

}  // namespace
}  // namespace sumora::test
