// The creator screen in the real main window: entering from the menu, tools,
// cells and keys, the panel buttons, the frame, and leaving.
#include <QTest>
#include <cstdlib>

#include "aplikacja.h"
#include "kod_planszy.h"
#include "kreator.h"
#include "plansze_testowe.h"
#include "przebieg_gry.h"
#include "srodowisko_gry.h"
#include "start.h"

namespace sumora::test {
namespace {

class EkranKreatora : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    Gracze({"Ala"});
    prog = std::make_unique<TProgram>(TFoldery{program, uzytkownik}, zegar, &dialogi);
    ASSERT_TRUE(prog->Start());
    aktywna = &prog->Sesja();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prog->Okno()));
  }
  void TearDown() override {
    prog->Sesja().koniec_programu = true;
    prog.reset();
    TSrodowiskoGry::TearDown();
  }
  TGlowna& O() { return prog->Okno(); }
  TSesja& S() { return prog->Sesja(); }
  TPlansza& P() { return S().plansza; }
  void Klatka() { O().DXTimerTimer(); }
  void Klik(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(&O(), b, {}, QPoint(x, y));
    Klatka();
  }
  void KlikPole(int x, int y, Qt::MouseButton b = Qt::LeftButton) { Klik(58 + 60 * x + 30, 34 + 60 * y + 30, b); }
  void Klawisz(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(&O(), k, m);
    Klatka();
  }
  void Wejdz() {
    Klik(150, 10);   // the Gra menu
    Klik(200, 115);  // its creator entry
  }
  // The creator entered anew in that skin.
  void WejdzWSkorce(int skorka) {
    S().Gracz().skorka = skorka;
    ASSERT_TRUE(ZaladujSkorkeGracza(S()));
    S().stan.tryb_ekranu = ekran_wyboru;
    Wejdz();
  }
  // The frame shows the opaque pixels of a picture drawn at (x0, y0).
  void JakObraz(const TKolekcjaObrazow& k, int nr, int x0, int y0) {
    const QImage o = k.Obraz(nr);
    int porownane = 0;
    for (int y = 0; y < o.height(); y += 3)
      for (int x = 0; x < o.width(); x += 3)
        if (qAlpha(o.pixel(x, y)) == 255) {
          ++porownane;
          ASSERT_EQ(O().Bufor().pixel(x0 + x, y0 + y), o.pixel(x, y)) << "image " << nr << " at " << x0 + x << "," << y0 + y;
        }
    EXPECT_GT(porownane, 0);
  }
  TPunkt Kursor() { return {S().stan.kursor_x, S().stan.kursor_y}; }

  std::unique_ptr<TProgram> prog;
};

TEST_F(EkranKreatora, DesignWithMouseAndKeysCheckAndSeeTheExampleSolution) {
  Wejdz();
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_kreatora);
  EXPECT_EQ(S().grafika.klasa_cyferek, 12);
  EXPECT_EQ(Kursor(), (TPunkt{0, 0}));

  Klik(980, 600);  // play-field tool
  EXPECT_EQ(S().stan.narzedzie_kreatora, narz_pole);
  for (TPunkt p : {TPunkt{1, 1}, {2, 1}, {1, 2}}) KlikPole(p.x, p.y);
  Klawisz(Qt::Key_Right);
  EXPECT_EQ(Kursor(), (TPunkt{2, 2}));
  Klawisz(Qt::Key_Space);  // the fourth field by key
  Klik(900, 600);          // sum tool: each click opens the dialog
  dialogi.sumy = {{0, 4}};
  KlikPole(1, 0);
  dialogi.sumy = {{0, 3}};
  KlikPole(2, 0);
  dialogi.sumy = {{3, 0}};
  KlikPole(0, 1);
  S().stan.kursor_x = 0, S().stan.kursor_y = 2;
  dialogi.sumy = {{4, 0}};
  Klawisz(Qt::Key_Insert);
  KlikPole(0, 0, Qt::RightButton);  // selects only
  EXPECT_EQ(Kursor(), (TPunkt{0, 0}));
  dialogi.sumy = {{0, 0}};
  Klawisz(Qt::Key_Insert);
  EXPECT_EQ(P().kwadrat[0][0], -1);
  EXPECT_EQ(P().wartosci[1][0], 4);
  EXPECT_EQ(P().wartosci[0][2], 400);

  // The frame: the tool mark, a clue cell with its number, the cursor frame.
  const TKolekcjaObrazow& c = S().grafika.il_cyferki;
  JakObraz(S().grafika.il_kreator, 4, 876, 571);
  JakObraz(c, 85 + 4, 118 + 3, 34 + 30);
  JakObraz(S().grafika.il_kreator, 13, 58, 34);

  dialogi.odpowiedzi = {1};
  Klik(900, 500);  // check
  EXPECT_EQ(dialogi.pytania.back().rfind(PYTANIE_PRZYKLADOWE_ROZWIAZANIE, 0), 0u);
  EXPECT_TRUE(dialogi.komunikaty.empty());
  const int rozw[2][2] = {{1, 3}, {2, 1}};  // [x - 1][y - 1]
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 2; ++y) EXPECT_EQ(P().wartosci[x][y], rozw[x - 1][y - 1]);
  JakObraz(c, 3, 118, 154);  // (1, 2) shows its 3

  dialogi.odpowiedzi = {1};
  Klik(900, 720);  // leave: the drawn grid is given up after a question
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_KREATOR);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  Wejdz();
  EXPECT_EQ(P().kwadrat[1][1], 0);
  EXPECT_EQ(S().stan.narzedzie_kreatora, narz_suma);
}

TEST_F(EkranKreatora, BordersHoverDigitsClearingAndErrors) {
  Wejdz();
  Klik(118, 100);  // the border of columns 0 and 1 belongs to column 0
  EXPECT_EQ(Kursor(), (TPunkt{0, 1}));
  Klik(238, 154);  // the corner of four cells: the upper left one
  EXPECT_EQ(Kursor(), (TPunkt{2, 1}));
  Klawisz(Qt::Key_7);
  EXPECT_TRUE(CzyPoleGry(P(), 2, 1));
  EXPECT_EQ(P().wartosci[2][1], 7);
  Klawisz(Qt::Key_Delete);
  EXPECT_EQ(P().kwadrat[2][1], 0);
  Klawisz(Qt::Key_7, Qt::KeypadModifier);  // the numeric pad's digits do nothing here
  EXPECT_EQ(P().kwadrat[2][1], 0);
  Klawisz(Qt::Key_5);

  QTest::mouseMove(&O(), QPoint(900, 100));
  Klatka();
  EXPECT_TRUE(S().stan.nad_kreatorem[0]);
  EXPECT_TRUE(S().reka);
  const int d = S().Skorka() == 0 ? 0 : 1;
  JakObraz(S().grafika.il_kreator, 6, 812 + d, 67 + d);
  QTest::mouseMove(&O(), QPoint(700, 100));
  Klatka();
  EXPECT_FALSE(S().stan.nad_kreatorem[0]);
  // The panel's seven areas, bounds inclusive; -1: none lit.
  const struct { int y, lit; } obszary[] = {{67, 0}, {128, 0}, {129, -1}, {388, 4}, {448, 4}, {449, -1},
                                            {693, -1}, {694, 6}, {754, 6}, {755, -1}};
  for (const auto& o : obszary) {
    QTest::mouseMove(&O(), QPoint(700, o.y));
    QTest::mouseMove(&O(), QPoint(900, o.y));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(S().stan.nad_kreatorem[k], k == o.lit) << o.y << " area " << k;
  }

  dialogi.odpowiedzi = {0, 1};
  Klik(900, 250);
  EXPECT_EQ(P().wartosci[2][1], 5);
  Klik(900, 250);
  EXPECT_EQ(P().kwadrat[2][1], 0);
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>(2, PYTANIE_WYCZYSC_KREATOR));

  KlikPole(0, 3);  // tool 0 on a cell erases it; then the check finds nothing to play
  S().stan.kursor_x = 4, S().stan.kursor_y = 4;
  Klik(900, 500);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Brak pól gry.");
  EXPECT_EQ(Kursor(), (TPunkt{4, 4}));
}

// Frames of the creator in every skin; with SUMORA_ZRZUTY set they are written
// there as PNG files for a person to look at.
TEST_F(EkranKreatora, FramesInEverySkin) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    WejdzWSkorce(skorka);
    // Clues as (x, y, across, down); fields filled by the example solution.
    const int sumy[][4] = {{1, 0, 0, 16}, {2, 0, 0, 24}, {0, 1, 16, 0}, {3, 1, 0, 17},
                           {0, 2, 24, 0}, {1, 3, 17, 0}, {0, 0, 0, 0},  {0, 3, 0, 0}};
    for (const auto& k : sumy) UstawSumy(P(), k[0], k[1], k[2], k[3]);
    for (TPunkt p : {TPunkt{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}}) UstawPoleGry(P(), p.x, p.y, 0);
    UstawPoleGry(P(), 6, 6, 4);
    UstawPoleGry(P(), 7, 6, 4);
    UstawSumy(P(), 5, 5, 0, 0);
    S().stan.narzedzie_kreatora = skorka;
    S().stan.kursor_x = 3, S().stan.kursor_y = 3;
    TKreator k = KreatorSesji(S());
    KlawiszKreatora(k, kk_cyfra, 4);
    QTest::mouseMove(&O(), QPoint(700, 300));
    QTest::mouseMove(&O(), QPoint(900, 500));
    Klatka();
    EXPECT_TRUE(S().stan.nad_kreatorem[5]);
    if (folder) O().Bufor().save(QString("%1/kreator_%2.png").arg(folder).arg(skorka));
    dialogi.odpowiedzi = {1};  // the drawn grid given up
    Klik(900, 720);
  }
}

// The panel's save and code buttons light up and act; after a check the cells where
// two solutions differ are marked until the next edit. Written as PNG files with
// SUMORA_ZRZUTY.
TEST_F(EkranKreatora, SaveAndCodeButtonsAndTheDifferingCellsInEverySkin) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    WejdzWSkorce(skorka);
    const int d = skorka == 0 ? 0 : 1;
    TKreator k = KreatorSesji(S());
    // Two solutions swapping 1 and 2 in the upper two rows, placed at (3, 2).
    TPlansza dwie = Narysuj({"- - - - - -", "- - - - - -", "- - - #  6\\ 7\\", "- - - \\3 . .",
                             "- - - \\3 . .", "- - - \\7 . ."});
    PolozWKreatorze(k, dwie);
    dialogi = {};
    dialogi.odpowiedzi = {0};
    Klik(900, 500);  // check
    ASSERT_EQ(dialogi.pytania.size(), 1u);
    for (TPunkt p : {TPunkt{4, 3}, {5, 3}, {4, 4}, {5, 4}}) {
      EXPECT_TRUE(S().stan.rozne_pola[p.x][p.y]);
      JakObraz(S().grafika.il_kreator, 14, P().pola[p.x][p.y].x, P().pola[p.x][p.y].y);
    }
    EXPECT_FALSE(S().stan.rozne_pola[4][5]);

    // Over the save button: lit. A click explains that the board must pass first.
    QTest::mouseMove(&O(), QPoint(900, 330));
    Klatka();
    EXPECT_TRUE(S().stan.nad_kreatorem[3]);
    JakObraz(S().grafika.il_kreator, 6 + 3, 812 + d, 307 + d);
    if (folder) O().Bufor().save(QString("%1/kreator_rozne_%2.png").arg(folder).arg(skorka));
    Klik(900, 330);
    ASSERT_EQ(dialogi.komunikaty.size(), 1u);
    EXPECT_EQ(dialogi.komunikaty[0].tresc, KOMUNIKAT_NAJPIERW_SPRAWDZ);
    // The code button copies the board's code.
    QTest::mouseMove(&O(), QPoint(900, 410));
    Klatka();
    EXPECT_TRUE(S().stan.nad_kreatorem[4]);
    dialogi.wybory_kodu = {1};
    Klik(900, 410);
    EXPECT_EQ(dialogi.okna.back(), "kod");
    EXPECT_EQ(dialogi.schowek, KodPlanszy(PlanszaDoZapisu(P())).kod);
    // An edit takes the marks away.
    KlikPole(8, 8);
    EXPECT_EQ(S().stan.rozne_pola, (std::array<std::array<bool, 12>, 12>{}));
    dialogi.odpowiedzi = {1};  // the edited grid given up
    Klik(900, 720);
  }
}

}  // namespace
}  // namespace sumora::test
