/*
 * Builds a temporary program folder holding a picture collection for every skin, then checks how
 * the play background with its board shadow is made from them. Each fixture test loads a skin's
 * graphics, calls ZrobCien for a square board, and reads pixels of the first picture of g.aaa
 * against the flat colour TLO. The user folder is never created here, so the saving of temp.dxg
 * under it is left to the code under test. Other tests cover the choice of digit file by board
 * size and the error codes for missing, short or unwritable files.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "plansza.h"
#include "plansze_testowe.h"
#include "skorki.h"

namespace sumora {
namespace {

// Every written picture is filled with this colour, so any pixel that differs from it was changed
// by the shadow. Its red and blue differ, which lets the shadow test check that both channels drop
// by the same amount.
constexpr QRgb TLO = qRgb(200, 180, 160);

// A program folder with plain stand-in collections for every skin: a flat play
// background, and digits whose item 0 is as wide as the class's cell.
class Cien : public ::testing::Test {
 protected:
  // Only program/Dane is created here; the user folder is left absent.
  void SetUp() override {
    program = dir.filePath("program").toStdString();
    uzytkownik = dir.filePath("uzytkownik").toStdString();
    QDir().mkpath(QString::fromStdString((program / "Dane").string()));
    // Each skin gets every collection with exactly the minimum item count, plus digit files for
    // the classes 12, 16 and 21, each at that class's side.
    for (int s = 0; s < LICZBA_SKOREK; ++s) {
      Zapisz(s, "_do_gry", MIN_DO_GRY, true);
      Zapisz(s, "_menu", MIN_MENU);
      Zapisz(s, "_wybor_gry", MIN_WYBOR_GRY);
      Zapisz(s, "_kreator", MIN_KREATOR);
      for (int klasa : {12, 16, 21}) Zapisz(s, ("_cyferki_" + std::to_string(klasa)).c_str(), IL_CYFEREK, false, BokCyferek(klasa));
    }
  }
  // ASSERT_EQ returns from the function it fails in, so the helper has to return void. Calling it
  // again for the same skin and suffix overwrites the file, which the short-collection test relies
  // on.
  void Zapisz(int skorka, const char* przyrostek, int ilosc, bool tlo = false, int bok = 1) {
    TKolekcjaObrazow k;
    for (int i = 0; i < ilosc; ++i) {
      // Only item 0 of a collection written with tlo set is window-sized; every other item is a
      // square of side bok.
      QImage o = i == 0 && tlo ? QImage(SZER_OKNA, WYS_OKNA, QImage::Format_RGB32) : QImage(bok, bok, QImage::Format_RGB32);
      o.fill(TLO);
      k.Dodaj({QString::number(i), false, 0, o});
    }
    ASSERT_EQ(k.Zapisz(QString::fromStdString(PlikSkorki(program, skorka, przyrostek).string()), TKolekcjaObrazow::TKodowanie::surowy), TWynikKolekcji::ok);
  }
  // The assertion fails if the file was already gone.
  void Usun(int skorka, const char* przyrostek) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(PlikSkorki(program, skorka, przyrostek).string())));
  }
  // A board of n x n: clue row and column, play cells elsewhere.
  static TPlansza Kwadrat(int n) {
    std::vector<std::string> w;
    for (int y = 0; y < n; ++y) {
      std::string r;
      for (int x = 0; x < n; ++x) r += (x == 0 && y == 0) ? "# " : (x == 0 || y == 0) ? "3\\3 " : ". ";
      w.push_back(r);
    }
    return test::Narysuj(w);
  }
  // Loading the skin graphics must succeed before the shadow is built; only ZrobCien's own result
  // is returned for the caller to check.
  int Zrob(TGrafika& g, const TPlansza& p, int skorka) {
    EXPECT_EQ(ZaladujGrafikeSkorki(g, program, skorka), GRAFIKA_OK);
    return ZrobCien(g, p, skorka, program, uzytkownik);
  }
  // Returns zero for an untouched pixel and a positive value for a darkened one, judged on the red
  // channel only.
  static int Przyciemnienie(const QImage& o, int x, int y) { return qRed(TLO) - qRed(o.pixel(x, y)); }

  QTemporaryDir dir;
  std::filesystem::path program, uzytkownik;
};

// Boundaries are tested on both sides: 12 is still class 12 with side 60, 13 moves to class 16
// with side 45, and 17 moves to class 21 with side 34.
TEST(KlasaCyferek, RozmiarPlanszyWybieraPlikCyferek) {
  const struct { int rozm, klasa, bok; } przypadki[] = {
      {1, 12, 60}, {12, 12, 60}, {13, 16, 45}, {16, 16, 45}, {17, 21, 34}, {21, 21, 34}};
  for (const auto& c : przypadki) {
    EXPECT_EQ(KlasaCyferek(c.rozm), c.klasa) << c.rozm;
    EXPECT_EQ(BokCyferek(KlasaCyferek(c.rozm)), c.bok) << c.rozm;
  }
  EXPECT_EQ(PlikSkorki("/p", skKasztanowe, "_cyferki_16"), std::filesystem::path("/p/Dane/kasztanowe_cyferki_16.dxg"));
  EXPECT_STREQ(PrefiksSkorki(skJaponskie), "japonskie");
  EXPECT_STREQ(PrefiksSkorki(skZielone), "zielone");
}

// A pixel counts as inside a cell from q.x to q.x + q.bok inclusive, so the column and row just
// past each cell's side must also keep the background colour.
TEST_F(Cien, PolaNietkniteCienPodIZPrawejPlanszyWRamce) {
  TGrafika g;
  const TPlansza p = Kwadrat(8);
  ASSERT_EQ(Zrob(g, p, skJaponskie), GRAFIKA_OK);
  const QImage o = g.aaa.Obraz(0);
  ASSERT_EQ(o.size(), QSize(SZER_OKNA, WYS_OKNA));
  const TUkladPlanszy& u = p.uklad;
  int ciemnych = 0;
  for (int y = 0; y < WYS_OKNA; ++y)
    for (int x = 0; x < SZER_OKNA; ++x) {
      bool w_polu = false;
      for (int cx = 0; cx < ROZMIAR && !w_polu; ++cx)
        for (int cy = 0; cy < ROZMIAR && !w_polu; ++cy) {
          const TPozycjaPola& q = p.pola[cx][cy];
          w_polu = p.kwadrat[cx][cy] != 0 && x >= q.x && x <= q.x + q.bok && y >= q.y && y <= q.y + q.bok;
        }
      const bool w_ramce = x >= u.ramka_lewo && x <= u.ramka_prawo && y >= u.ramka_gora && y <= u.ramka_dol;
      if (w_polu || !w_ramce)
        ASSERT_EQ(o.pixel(x, y), TLO) << x << "," << y;
      else if (o.pixel(x, y) != TLO)
        ++ciemnych;
    }
  // The shadow has to cover a real area, not a handful of stray pixels.
  EXPECT_GT(ciemnych, 1000);
  // Below and right of the board it is dark; above and left there is no shadow.
  const TPozycjaPola& rog = p.pola[7][7];
  const int prawo = rog.x + rog.bok, dol = rog.y + rog.bok;
  // The probes are 6 and 8 pixels past the right and bottom edges of the last cell, while the zero
  // checks are 2 pixels left of and above cell (0,0).
  EXPECT_GT(Przyciemnienie(o, prawo + 6, rog.y + 30), 30);
  EXPECT_GT(Przyciemnienie(o, rog.x + 30, dol + 8), 30);
  EXPECT_EQ(Przyciemnienie(o, p.pola[0][0].x - 2, p.pola[0][0].y + 30), 0);
  EXPECT_EQ(Przyciemnienie(o, p.pola[0][0].x + 30, p.pola[0][0].y - 2), 0);
  // Soft: the shadow fades out away from the board.
  EXPECT_GT(Przyciemnienie(o, prawo + 4, rog.y + 30), Przyciemnienie(o, prawo + 14, rog.y + 30));
}

// The probe point is the same for all skins: 6 pixels right of the board, 30 pixels down the last
// cell.
TEST_F(Cien, KolorPioraZalezyOdSkorki) {
  const TPlansza p = Kwadrat(8);
  const TPozycjaPola& rog = p.pola[7][7];
  const int x = rog.x + rog.bok + 6, y = rog.y + 30;
  int przyciemnienie[3];
  for (int s = 0; s < LICZBA_SKOREK; ++s) {
    TGrafika g;
    ASSERT_EQ(Zrob(g, p, s), GRAFIKA_OK);
    przyciemnienie[s] = Przyciemnienie(g.aaa.Obraz(0), x, y);
    // Grey levels are taken off every channel alike.
    const QRgb c = g.aaa.Obraz(0).pixel(x, y);
    EXPECT_EQ(qRed(TLO) - qRed(c), qBlue(TLO) - qBlue(c));
  }
  // Skins 0 and 2 shade equally, and skin 1 shades less deeply than they do.
  EXPECT_EQ(przyciemnienie[0], przyciemnienie[2]);
  EXPECT_LE(przyciemnienie[0], 0x77);
  EXPECT_LE(przyciemnienie[1], 0x33);
  // #777777 against #333333: the shadow of skin 0 is 7/3 as deep.
  EXPECT_NEAR(przyciemnienie[0] * 3.0 / 7.0, przyciemnienie[1], 2.0);
}

// The sizes sit on both sides of each digit-class boundary, so the digit collection loaded, and
// the width of its first picture, must change with the board.
TEST_F(Cien, DuzePlanszeNieWychodzaPozaObraz) {
  for (int n : {12, 13, 16, 17, 21}) {
    SCOPED_TRACE(n);
    TGrafika g;
    const TPlansza p = Kwadrat(n);
    ASSERT_EQ(Zrob(g, p, skZielone), GRAFIKA_OK);
    EXPECT_EQ(g.klasa_cyferek, KlasaCyferek(n));
    EXPECT_EQ(g.il_cyferki.Obraz(0).width(), BokCyferek(KlasaCyferek(n)));
    EXPECT_EQ(g.aaa.Obraz(0).size(), QSize(SZER_OKNA, WYS_OKNA));
    if (n != 12 && n != 16 && n != 21) continue;
    // The frame runs past the last row; the shadow is cut there, not beyond.
    ASSERT_GE(p.uklad.ramka_dol, WYS_OKNA);
    const TPozycjaPola& q = p.pola[n / 2][n - 1];
    // The expected outcome is computed from the cell's bottom edge, using the test's reach of 12 +
    // 8 pixels compared against the window's last pixel row.
    const bool dosiega = q.y + q.bok + 12 + 8 > WYS_OKNA - 1;
    EXPECT_EQ(g.aaa.Obraz(0).pixel(q.x + q.bok / 2, WYS_OKNA - 1) != TLO, dosiega);
  }
}

// The user's temp.dxg must hold exactly two items: "tlo", equal pixel for pixel to the built
// background once both are in one format, and "biala", which is black at (500, 400).
TEST_F(Cien, TloJestZapisaneWTempIWczytaneZPowrotem) {
  TGrafika g;
  ASSERT_EQ(Zrob(g, Kwadrat(6), skKasztanowe), GRAFIKA_OK);
  TKolekcjaObrazow temp;
  ASSERT_EQ(temp.Wczytaj(QString::fromStdString((uzytkownik / "Dane" / "temp.dxg").string())), TWynikKolekcji::ok);
  ASSERT_EQ(temp.Ilosc(), 2);
  EXPECT_EQ(temp.Element(0).nazwa, "tlo");
  EXPECT_EQ(temp.Element(1).nazwa, "biala");
  EXPECT_EQ(temp.Obraz(0).convertToFormat(QImage::Format_RGB32), g.aaa.Obraz(0).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(temp.Obraz(1).pixel(500, 400), qRgb(0, 0, 0));
}

// A failed load of one skin leaves the collections of the earlier successful load in place. The
// digit class likewise stays at 12 when loading class 16 fails, and a 14 x 14 board needs class
// 16, so ZrobCien fails too.
TEST_F(Cien, BrakPlikuSkorkiToBlad328IKolekcjeZostaja) {
  TGrafika g;
  ASSERT_EQ(ZaladujGrafikeSkorki(g, program, skZielone), GRAFIKA_OK);
  Usun(skJaponskie, "_kreator");
  EXPECT_EQ(ZaladujGrafikeSkorki(g, program, skJaponskie), GRAFIKA_BRAK_PLIKOW);
  EXPECT_EQ(g.il_do_gry.Ilosc(), MIN_DO_GRY);
  Usun(skZielone, "_cyferki_16");
  EXPECT_EQ(ZaladujCyferki(g, program, skZielone, 12), GRAFIKA_OK);
  EXPECT_EQ(ZaladujCyferki(g, program, skZielone, 16), GRAFIKA_BRAK_PLIKOW);
  EXPECT_EQ(g.klasa_cyferek, 12);
  EXPECT_EQ(ZrobCien(g, Kwadrat(14), skZielone, program, uzytkownik), GRAFIKA_BRAK_PLIKOW);
}

// One item short of the minimum counts the same as a missing file, for both the skin graphics and
// the digits.
TEST_F(Cien, ZaMaloElementowToTezBrakPlikow) {
  Zapisz(skKasztanowe, "_menu", MIN_MENU - 1);
  Zapisz(skKasztanowe, "_cyferki_21", IL_CYFEREK - 1, false, 34);
  TGrafika g;
  EXPECT_EQ(ZaladujGrafikeSkorki(g, program, skKasztanowe), GRAFIKA_BRAK_PLIKOW);
  EXPECT_EQ(ZaladujCyferki(g, program, skKasztanowe, 21), GRAFIKA_BRAK_PLIKOW);
}

// A plain file at the user folder's path stops temp.dxg from being written, yet the shadowed
// background must already be in place.
TEST_F(Cien, NieudanyZapisTempZostawiaZbudowaneTlo) {
  QFile plik(QString::fromStdString(uzytkownik.string()));
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));  // a file where the folder should be
  plik.close();
  TGrafika g;
  const TPlansza p = Kwadrat(8);
  EXPECT_EQ(Zrob(g, p, skJaponskie), GRAFIKA_BLAD_TEMP);
  const TPozycjaPola& rog = p.pola[7][7];
  EXPECT_GT(Przyciemnienie(g.aaa.Obraz(0), rog.x + rog.bok + 6, rog.y + 30), 30);
}

}  // namespace
}  // namespace sumora
