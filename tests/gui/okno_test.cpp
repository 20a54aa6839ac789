// The real main window driven with pointer and key events: start-up, frames,
// a whole game, the close question, the lock and full screen.
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "gra_okna.h"
#include "klatka.h"
#include "kombinacje_okna.h"
#include "kreator.h"
#include "lista_graczy.h"
#include "okno_gry.h"
#include "przebieg_gry.h"
#include "rysuj_klatke.h"

namespace sumora::test {
namespace {

class Okno : public TOknoGry {
 protected:
  bool Start() { return TOknoGry::Start(&dialogi); }
  // The program's Dane folder as links to the staged pictures, without `bez`.
  void DaneProgramu(const std::string& bez = "") {
    fs::remove(program / "Dane");
    fs::create_directories(program / "Dane");
    for (const auto& e : fs::directory_iterator(SUMORA_STAGE_DANE))
      if (e.path().filename() != bez) fs::create_symlink(e.path(), program / "Dane" / e.path().filename());
  }
  static std::string CzytajPlik(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(Okno, FirstStartAddsAPlayerAndReachesTheBoardChoice) {
  TFRys rysunki;
  rysunki.Wczytaj(program);
  dialogi.gracze = [&](TMagazyn& m, TStanGry& s) {
    TfrmListaGraczy d(m, s, dialogi, rysunki, 0);
    d.show();
    QTest::keyClicks(d.edNazwa(), "Zosia");
    QTest::keyClick(d.edNazwa(), Qt::Key_Return);
  };
  ASSERT_TRUE(Start());
  EXPECT_EQ(dialogi.okna, std::vector<std::string>{"gracze"});
  EXPECT_EQ(S().Gracz().nazwa, "Zosia");
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(S().stan.rodz_sud, 1);  // a new player's family 0 counts as family 1
  EXPECT_EQ(O().size(), QSize(1024, 768));
  EXPECT_EQ(prog->Splash(), nullptr);
  // The first frame shows the board-choice background, not the black buffer.
  Klatka();
  EXPECT_EQ(Piksel(600, 600), S().grafika.il_wybor_gry.Obraz(0).pixel(600, 600) | 0xFF000000);
  O().resize(800, 600);  // snaps back
  EXPECT_EQ(O().size(), QSize(1024, 768));
}

TEST_F(Okno, WholeGameWithTheKeyboardAndTheMouse) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  Klik(800, 100);  // family 2
  ASSERT_EQ(S().stan.rodz_sud, 2);
  Klawisz(Qt::Key_Down);
  EXPECT_EQ(S().stan.poz_listy, 1);
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  // Ctrl+Z on a fresh game undoes nothing and keeps the play screen.
  Klawisz(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_gry);
  Klawisz(Qt::Key_1);
  Klawisz(Qt::Key_Right);
  Klawisz(Qt::Key_3, Qt::KeypadModifier);  // the numeric pad's digits play too
  EXPECT_EQ(S().plansza.wartosci[2][1], 3);
  Klawisz(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(S().plansza.wartosci[2][1], 0);
  Klawisz(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(S().plansza.wartosci[2][1], 3);
  // The digit picker: a right click on the last empty cells, then its buttons.
  const TPozycjaPola p = S().plansza.pola[1][2];
  Klik(p.x + 10, p.y + 10, Qt::RightButton);
  ASSERT_TRUE(S().stan.wybor_cyfry);
  const int L = S().stan.wybor_x, T = S().stan.wybor_y;
  EXPECT_EQ(Piksel(L + 100, T + 50), S().grafika.il_do_gry.Obraz(53).pixel(100, 50) | 0xFF000000);
  Klik(L + 60, T + 30);  // digit 2
  EXPECT_EQ(S().plansza.wartosci[1][2], 2);
  Klawisz(Qt::Key_Right);
  zegar.teraz += 65;
  Klawisz(Qt::Key_1);
  EXPECT_EQ(S().stan.stan_gry, GRA_ZAKONCZONA);
  ASSERT_FALSE(dialogi.komunikaty.empty());
  EXPECT_EQ(dialogi.komunikaty.back().tresc, "BRAWO!\r\nPlanszę rozwiązano w czasie 1:05.");
  EXPECT_EQ(Licznik(2, 1102, "IL_SUKCESOW"), 1);
  // The pause place of a finished game holds its words on the panel, not a button.
  Klatka();
  const int s = S().Skorka() == 0 ? 0 : 1;
  const QImage& napis = S().grafika.il_do_gry.Obraz(32);
  QImage pauza(napis.size(), QImage::Format_RGB32);
  {
    QPainter p(&pauza);
    p.drawImage(0, 0, S().grafika.il_do_gry.Obraz(0), 812 + s, 604 + s);
    S().grafika.il_do_gry.Rysuj(p, 32, 0, 0);
  }
  EXPECT_EQ(O().Bufor().copy(812 + s, 604 + s, napis.width(), napis.height()).convertToFormat(QImage::Format_RGB32),
            pauza);
  // Back to the list: no question for a finished game.
  Klik(150, 10);
  Klik(200, 65);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_TRUE(dialogi.pytania.empty());
}

TEST_F(Okno, CloseWithUnsavedMovesAsksAndFocusLossClearsHeldKeys) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  QTest::keyPress(&O(), Qt::Key_Control, Qt::ControlModifier);
  Klatka();
  ASSERT_TRUE(S().stan.klaw_ctrl);
  QFocusEvent utrata(QEvent::FocusOut);
  QApplication::sendEvent(&O(), &utrata);
  Klawisz(Qt::Key_4);
  EXPECT_EQ(S().plansza.wartosci[1][1], 4);  // a value, not a pencil mark
  dialogi.odpowiedzi = {0};
  EXPECT_FALSE(O().close());
  EXPECT_TRUE(O().isVisible());
  EXPECT_EQ(dialogi.pytania.back(), "Gra nie jest zapisana.\r\nCzy mimo to wyjść z programu?");
  dialogi.odpowiedzi = {1};
  zegar.teraz += 9;
  Klatka();
  EXPECT_TRUE(O().close());
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 9);
}

TEST_F(Okno, SecondCopySaysSoAndEnds) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  TDialogiSkryptowe drugie;
  TProgram drugi(TFoldery{program, uzytkownik}, zegar, &drugie);
  EXPECT_FALSE(drugi.Start());
  EXPECT_EQ(drugi.kod_wyjscia, 1);
  ASSERT_EQ(drugie.komunikaty.size(), 1u);
  EXPECT_EQ(drugie.komunikaty[0].tresc, "Sprytne SUMORA jest już uruchomione.");
}

// Start-up endings: a damaged board file (#147) and a missing skin file (#328) show
// their message and end the program before the window shows, the players file intact.
TEST_F(Okno, DamagedBoardsOrMissingPicturesEndTheStart) {
  const struct {
    const char* opis;
    std::function<void()> psuj;
    std::string komunikat;
  } przypadki[] = {
      {"board file", [&] { std::ofstream(program / "Plansza" / "plansza1.xml") << "<SUDOKU><DANE>"; },
       "Nie można odnaleźć niezbędnych plików (#147).\n\rProszę ponownie zainstalować grę."},
      {"skin file", [&] { DaneProgramu("japonskie_do_gry.dxg"); },
       "Nie można odnaleźć niezbędnych plików (#328).\n\rProszę ponownie zainstalować grę."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TearDown();
    SetUp();
    dialogi = TDialogiSkryptowe();
    Gracze({"Ala"});
    const fs::path gracze = uzytkownik / "Dane" / "dane.xml";
    const auto przed = CzytajPlik(gracze);
    p.psuj();
    EXPECT_FALSE(Start());
    EXPECT_EQ(prog->kod_wyjscia, 1);
    ASSERT_EQ(dialogi.komunikaty.size(), 1u);
    EXPECT_EQ(dialogi.komunikaty[0].tresc, p.komunikat);
    EXPECT_EQ(dialogi.komunikaty[0].znaczek, znaczek_blad);
    EXPECT_FALSE(O().isVisible());
    EXPECT_EQ(prog->Splash(), nullptr);
    EXPECT_EQ(prog->SplashMini(), nullptr);
    EXPECT_EQ(CzytajPlik(gracze), przed);
  }
}

// The players file of an older installation in the program folder is copied to the
// user's folder once; a user's own file is never overwritten.
TEST_F(Okno, AnOldPlayersFileIsCopiedOnceIntoTheUserFolder) {
  Gracze({"Stary"});
  DaneProgramu();
  fs::rename(uzytkownik / "Dane" / "dane.xml", program / "Dane" / "dane.xml");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(dialogi.okna.empty());  // no players dialog: the old player is there
  EXPECT_EQ(S().Gracz().nazwa, "Stary");
  EXPECT_TRUE(fs::exists(uzytkownik / "Dane" / "dane.xml"));
  EXPECT_TRUE(fs::exists(program / "Dane" / "dane.xml"));
  EXPECT_TRUE(O().close());
  prog.reset();

  std::ofstream(program / "Dane" / "dane.xml") << "<GRACZE/>";  // an old file again
  ASSERT_TRUE(Start());
  EXPECT_EQ(S().Gracz().nazwa, "Stary");
  EXPECT_TRUE(dialogi.komunikaty.empty());
}

// When the copy cannot be made, the player is told where the file is and start-up goes on.
TEST_F(Okno, AFailedCopyOfTheOldPlayersFileIsReported) {
  Gracze({"Stary"});
  DaneProgramu();
  fs::rename(uzytkownik / "Dane" / "dane.xml", program / "Dane" / "dane.xml");
  fs::remove_all(uzytkownik / "Dane");
  std::ofstream(uzytkownik / "Dane") << "";  // a file where the folder should be
  dialogi.gracze = [&](TMagazyn&, TStanGry& st) { st.wyjscie_przy_starcie = true; };
  EXPECT_FALSE(Start());
  ASSERT_FALSE(dialogi.komunikaty.empty());
  EXPECT_EQ(dialogi.komunikaty[0].tresc.rfind("Nieudana próba skopiowania dotychczasowych danych", 0), 0u);
  EXPECT_NE(dialogi.komunikaty[0].tresc.find((program / "Dane" / "dane.xml").string()), std::string::npos);
  EXPECT_TRUE(fs::exists(program / "Dane" / "dane.xml"));
}

// The data folder of a program in a system package's games/ is ../share/sprytne-sumora
// beside it; everywhere else, and when that folder is missing, the program's own folder.
TEST_F(Okno, TheDataFolderLiesBesideAPackagedProgramElseWithTheProgram) {
  const fs::path usr = korzen / "usr", dane = usr / "share" / "sprytne-sumora";
  fs::create_directories(usr / "games");
  fs::create_directories(dane);
  fs::create_directories(korzen / "inne" / "games");
  fs::create_directories(korzen / "inne" / "share");
  std::ofstream(korzen / "inne" / "share" / "sprytne-sumora") << "";  // a file, not a folder
  fs::create_directories(korzen / "stage");
  fs::create_directories(korzen / "share" / "sprytne-sumora");  // beside stage/, not games/
  const struct {
    fs::path program, dane;
  } przypadki[] = {
      {usr / "games", dane},
      {usr / "games" / "", dane},
      {usr / "games" / ".", dane},
      {korzen / "inne" / "games", korzen / "inne" / "games"},
      {korzen / "brak" / "games", korzen / "brak" / "games"},
      {korzen / "stage", korzen / "stage"},
      {program, program},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(FolderDanychProgramu(p.program).lexically_normal(), p.dane.lexically_normal()) << p.program;
}

TEST_F(Okno, FullScreenScalesTheSurfaceAndMapsThePointer) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  dialogi.opcje = [&] { S().Gracz().pelny_ekran = true; };
  Klawisz(Qt::Key_F4);
  ASSERT_TRUE(O().CzyPelnyEkran());
  O().resize(2048, 1200);
  EXPECT_EQ(O().ObszarPowierzchni(), QRect(224, 0, 1600, 1200));
  EXPECT_EQ(O().NaPowierzchnie(QPointF(224 + 800, 600)), QPoint(512, 384));
  EXPECT_EQ(O().NaPowierzchnie(QPointF(224 + 1600 - 1, 1199)), QPoint(1023, 767));
  dialogi.opcje = [&] { S().Gracz().pelny_ekran = false; };
  Klawisz(Qt::Key_F4);
  EXPECT_FALSE(O().CzyPelnyEkran());
  EXPECT_EQ(O().size(), QSize(1024, 768));
}

// A hidden surface paints black while the game clock goes on; frames resume when
// it shows again.
TEST_F(Okno, HiddenSurfaceShowsTheBlackCoverAndResumes) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  const int sekundy = S().stan.sekundy_sesji;
  O().hide();
  zegar.teraz += 3;
  Klatka();
  EXPECT_FALSE(O().CzyMozeRysowac());
  EXPECT_TRUE(O().CzyZaslonaCzarna());
  EXPECT_EQ(S().stan.sekundy_sesji, sekundy + 3);
  EXPECT_EQ(O().grab().toImage().pixel(600, 600), qRgb(0, 0, 0));
  O().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&O()));
  Klatka();
  EXPECT_FALSE(O().CzyZaslonaCzarna());
  EXPECT_EQ(Piksel(900, 300), O().grab().toImage().pixel(900, 300));
  EXPECT_NE(Piksel(900, 300), qRgb(0, 0, 0));
}

// Frames of both screens in every skin; with SUMORA_ZRZUTY set they are also
// written there as PNG files for a person to look at.
TEST_F(Okno, FramesOfBothScreensInEverySkin) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    S().Gracz().skorka = skorka;
    ASSERT_TRUE(ZaladujSkorkeGracza(S()));
    S().stan.tryb_ekranu = ekran_wyboru;
    S().stan.rodz_sud_wczytany = 0;
    QTest::mouseMove(&O(), QPoint(800, 60));
    Klatka();
    EXPECT_TRUE(S().stan.nad_rodzajem == 1);
    // The lit row of family 1 is drawn where its click band lies.
    EXPECT_EQ(Piksel(850, 60), S().grafika.il_wybor_gry.Obraz(1).pixel(850 - 703, 60 - 49) | 0xFF000000);
    if (folder) O().Bufor().save(QString("%1/wybor_%2.png").arg(folder).arg(skorka));
    ASSERT_TRUE(OtworzNowaGre(S(), 0));
    WpiszCyfreOkna(S(), 1);
    S().Gracz().pokaz_konflikty = true;
    S().stan.sekundy_sesji = 3725;
    const TPozycjaPola p = S().plansza.pola[2][2];
    Klik(p.x + 5, p.y + 5, Qt::RightButton);
    QTest::mouseMove(&O(), QPoint(900, 100));
    Klatka();
    EXPECT_TRUE(S().stan.nad_przyciskiem[1]);
    const int s = skorka == 0 ? 0 : 1;
    EXPECT_EQ(Piksel(812 + s + 50, 67 + s + 30), S().grafika.il_do_gry.Obraz(3).pixel(50, 30) | 0xFF000000);
    if (folder) O().Bufor().save(QString("%1/gra_%2.png").arg(folder).arg(skorka));
    S().stan.wybor_cyfry = false;
    Klik(150, 10);
    if (folder) O().Bufor().save(QString("%1/menu_%2.png").arg(folder).arg(skorka));
    Klawisz(Qt::Key_Escape);
    S().stan.mozna_cofnac = false;
    ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
  }
}

}  // namespace
}  // namespace sumora::test

namespace sumora::test {
namespace {

// The window paints only what changed; every frame must still equal the whole frame
// painted afresh, through hovers, typing, the picker, the menu, the cover, a skin
// change and every screen.
TEST_F(Okno, FramesPaintOnlyWhatChangedAndLookTheSameAsWholeFrames) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  int krok = 0;
  auto sprawdz = [&](const char* co) {
    Klatka();
    QImage cala(O().Bufor().size(), O().Bufor().format());
    RysujKlatke(cala, S(), O().CzyPelnyEkran());
    EXPECT_TRUE(cala == O().Bufor()) << "step " << krok << ": " << co;
    ++krok;
  };
  TKlatki klatki;
  QImage bufor(1024, 768, QImage::Format_RGB32);
  klatki.Rysuj(bufor, S(), false);
  EXPECT_TRUE(klatki.Rysuj(bufor, S(), false).isEmpty());  // nothing changed, nothing painted

  for (int skorka : {0, 2}) {
    S().Gracz().skorka = skorka;
    ASSERT_TRUE(ZaladujSkorkeGracza(S()));
    O().Odswiez();
    sprawdz("skin");
    QTest::mouseMove(&O(), QPoint(800, 100));
    sprawdz("family hover");
    Klik(800, 100);
    sprawdz("family 2");
    Klawisz(Qt::Key_Down);
    sprawdz("list down");
    Klik(150, 10);
    sprawdz("menu open");
    QTest::mouseMove(&O(), QPoint(200, 35));
    sprawdz("menu entry lit");
    Klawisz(Qt::Key_Escape);
    sprawdz("menu closed");
    Klawisz(Qt::Key_Return);
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
    sprawdz("play screen");
    Klawisz(Qt::Key_1);
    sprawdz("digit");
    Klawisz(Qt::Key_Right);
    sprawdz("cursor");
    Klawisz(Qt::Key_K);
    ASSERT_TRUE(PanelKombinacji(S()).widoczny);
    sprawdz("combinations");
    Klawisz(Qt::Key_Down);
    sprawdz("combinations follow the cursor");
    Klawisz(Qt::Key_2);
    sprawdz("combinations after a digit");
    QTest::mouseMove(&O(), QPoint(900, 100));
    sprawdz("button hover");
    Klik(900, 100);
    sprawdz("candidates on");
    const TPozycjaPola p = S().plansza.pola[1][2];
    Klik(p.x + 5, p.y + 5, Qt::RightButton);
    sprawdz("picker");
    Klik(p.x + 5, p.y + 5);
    sprawdz("picker closed");
    zegar.teraz += 61;
    sprawdz("clock");
    Klik(900, 620);
    sprawdz("pause");
    Klik(900, 620);
    sprawdz("pause off");
    Klawisz(Qt::Key_Z, Qt::ControlModifier);
    sprawdz("undo");
    Klawisz(Qt::Key_F7);
    sprawdz("combinations off");
    S().stan.mozna_cofnac = false;
    ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
    sprawdz("back to the list");
  }
  Klik(150, 10);
  Klik(200, 115);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_kreatora);
  sprawdz("creator");
  Klik(980, 620);
  sprawdz("tool");
  const TPunkt k = PoleKreatoraPodKursorem(S().plansza, 300, 300);
  const TPozycjaPola& pk = S().plansza.pola[k.x][k.y];
  Klik(pk.x + 3, pk.y + 3);
  sprawdz("creator cell");
}

// The clock's second repaints the clock alone.
TEST_F(Okno, AClockSecondRepaintsTheClockAlone) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  TKlatki klatki;
  QImage bufor(1024, 768, QImage::Format_RGB32);
  klatki.Rysuj(bufor, S(), false);
  zegar.teraz += 1;
  KrokKlatki(S());
  const QRect r = klatki.Rysuj(bufor, S(), false).boundingRect();
  EXPECT_FALSE(r.isEmpty());
  EXPECT_TRUE(QRect(812, 650, 212, 118).contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

// An idle tick draws nothing; the clock's second or any event draws the next frame.
TEST_F(Okno, IdleTicksDrawOnlyAfterAnEventOrAClockSecond) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  Klatka();
  const QImage przed = O().Bufor();
  auto cala = [&] {
    QImage c(O().Bufor().size(), O().Bufor().format());
    RysujKlatke(c, S(), O().CzyPelnyEkran());
    return c;
  };
  // A change behind the window's back stays unseen while nothing happens...
  S().stan.kursor_x = S().stan.kursor_x == 1 ? 2 : 1;
  Klatka();
  Klatka();
  EXPECT_TRUE(O().Bufor() == przed);
  EXPECT_FALSE(cala() == przed);
  // ...until the clock shows another second,
  zegar.teraz += 1;
  Klatka();
  EXPECT_TRUE(O().Bufor() == cala());
  // or an event comes: a mouse move, a timer of another object.
  S().stan.kursor_x = S().stan.kursor_x == 1 ? 2 : 1;
  QTest::mouseMove(&O(), QPoint(600, 400));
  Klatka();
  EXPECT_TRUE(O().Bufor() == cala());
  S().stan.kursor_x = S().stan.kursor_x == 1 ? 2 : 1;
  bool bylo = false;
  QTimer::singleShot(0, [&] { bylo = true; });
  while (!bylo) QCoreApplication::processEvents();
  Klatka();
  EXPECT_TRUE(O().Bufor() == cala());
}

}  // namespace
}  // namespace sumora::test
