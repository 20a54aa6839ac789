// The real main window with the game's real dialogs: press and release events go to
// whichever window has the keyboard at that moment, modal windows are answered
// from inside their own loop, and the frame timer runs as in the game.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>
#include <typeinfo>

#include <pugixml.hpp>

#include <QClipboard>
#include <QListWidget>

#include "klatka.h"
#include "kod_dialog.h"
#include "kombinacje_okna.h"
#include "komunikat.h"
#include "kod_planszy.h"
#include "kreator.h"
#include "lista_graczy.h"
#include "lista_zapisow.h"
#include "odzysk.h"
#include "opcje.h"
#include "okno_gry.h"
#include "przebieg_gry.h"
#include "pisarz_awaryjny.h"
#include "pomoc_gry.h"
#include "plansze_testowe.h"
#include "suma_dialog.h"
#include "uklad_ekranow.h"
#include "wejscie.h"
#include "zasady.h"

namespace sumora::test {
namespace {

// Answers the modal windows as they show, each with the next scripted answer, and
// notes which windows showed. A window with no answer left is a test failure.
class TSekretarka : public QObject {
 public:
  TSekretarka() { qApp->installEventFilter(this); }
  ~TSekretarka() override { qApp->removeEventFilter(this); }

  std::deque<std::function<void(QWidget*)>> odpowiedzi;
  std::vector<std::string> okna;  // type names of the modal windows shown

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || !w->isModal()) return false;
    okna.push_back(typeid(*w).name());
    QPointer<QWidget> okno = w;
    QTimer::singleShot(0, this, [this, okno] {
      // A person types once the window has the keyboard.
      (void)QTest::qWaitFor([&] { return !okno || QGuiApplication::focusWindow() == okno->windowHandle(); }, 2000);
      if (!okno) return;
      if (odpowiedzi.empty()) {
        ADD_FAILURE() << "unexpected window " << typeid(*okno).name();
        okno->close();
        return;
      }
      auto f = std::move(odpowiedzi.front());
      odpowiedzi.pop_front();
      f(okno);
    });
    return false;
  }
};

std::string BezPodzialow(std::string t);

template <class T>
std::string Nazwa() {
  return typeid(T).name();
}

class Klawisze : public TOknoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    if (!sekretarka) sekretarka = std::make_unique<TSekretarka>();
    TOknoGry::SetUp();
  }
  bool Start() { return TOknoGry::Start(nullptr); }

  // The window that has the keyboard now.
  QWindow* Fokus() {
    QWindow* w = QGuiApplication::focusWindow();
    return w ? w : O().windowHandle();
  }
  void Wcisnij(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyPress(Fokus(), k, m); }
  void Pusc(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyRelease(Fokus(), k, m); }
  void Stuknij(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    Wcisnij(k, m);
    Pusc(k, m);
  }
  // Frames of the running timer, as the player sees them.
  static void Czekaj(int ms) { QTest::qWait(ms); }
  // Enters the creator through the board-choice screen's Gra menu.
  void DoKreatora() {
    Klik(150, 10);
    Klik(200, 115);
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_kreatora);
  }
  void OtworzPierwsza() {
    Stuknij(Qt::Key_Return);
    Klatka();
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  }
  QImage Pole(int x, int y) {
    const TPozycjaPola& p = S().plansza.pola[x][y];
    return O().Bufor().copy(p.x, p.y, p.bok, p.bok);
  }
  static std::string Tekst(QWidget* w) {
    if (auto* k = dynamic_cast<TKomunikat*>(w)) return k->lbl1()->text().toStdString();
    if (auto* p = dynamic_cast<TPytanie*>(w)) return p->lbl1()->text().toStdString();
    return {};
  }

  std::unique_ptr<TSekretarka> sekretarka;
};

// Insert, 5, Tab, 3, Enter: the sum dialog closes once, the cell is 5/3 and the
// Enter's release, which reaches the main window, opens nothing.
TEST_F(Klawisze, EnterClosesTheCreatorsSumDialogOnce) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  DoKreatora();
  const int x = S().stan.kursor_x, y = S().stan.kursor_y;
  sekretarka->odpowiedzi.push_back([&](QWidget*) {
    Stuknij(Qt::Key_5);
    Stuknij(Qt::Key_Tab);
    Stuknij(Qt::Key_3);
    Wcisnij(Qt::Key_Return);  // accepts
    Pusc(Qt::Key_Return);     // goes to the main window
  });
  Stuknij(Qt::Key_Insert);
  Klatka();
  for (int i = 0; i < 3; ++i) Klatka();
  Czekaj(100);
  EXPECT_EQ(sekretarka->okna, std::vector<std::string>{Nazwa<TFSumoraStale>()});
  EXPECT_EQ(S().plansza.stale[x][y], 1);
  EXPECT_EQ(S().plansza.wartosci[x][y], 503);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Enter on the clue cell opens it again, once.
  sekretarka->odpowiedzi.push_back([&](QWidget*) { Stuknij(Qt::Key_Escape); });
  Stuknij(Qt::Key_Return);
  Klatka();
  Klatka();
  EXPECT_EQ(sekretarka->okna.size(), 2u);
  EXPECT_EQ(S().plansza.wartosci[x][y], 503);

  // The check's message closed with Enter leaves the cursor on the clue cell: the
  // release opens no sum dialog.
  sekretarka->odpowiedzi.push_back([&](QWidget*) {
    Wcisnij(Qt::Key_Return);
    Pusc(Qt::Key_Return);
  });
  Klik(900, 500);
  Klatka();
  Klatka();
  EXPECT_EQ(sekretarka->okna, (std::vector<std::string>{Nazwa<TFSumoraStale>(), Nazwa<TFSumoraStale>(),
                                                         Nazwa<TKomunikat>()}));
}

// The player's settings changed in play reach the players file at once: a crash right
// after loses none of them.
TEST_F(Klawisze, SettingsChangedInPlayAreWrittenAtOnce) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  const fs::path dane = uzytkownik / "Dane" / "dane.xml";
  auto na_dysku = [&](const char* pole) {
    pugi::xml_document d;
    if (!d.load_file(dane.c_str())) return std::string("?");
    return std::string(d.select_node((std::string("//GRACZ/") + pole).c_str()).node().text().as_string("-"));
  };
  const struct {
    const char* pole;
    std::function<void()> zmien;
  } zmiany[] = {
      {"KOMBINACJE", [&] { Stuknij(Qt::Key_K); }},
      {"RODZ_ZNAKOW", [&] { Stuknij(Qt::Key_Period); }},
      {"POKAZ_PODPOWIEDZI", [&] { QTest::mouseClick(&O(), Qt::LeftButton, {}, QPoint(912, 97)); }},
      {"POKAZ_KONFLIKTY", [&] { QTest::mouseClick(&O(), Qt::LeftButton, {}, QPoint(912, 177)); }},
  };
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.pole);
    ASSERT_EQ(na_dysku(z.pole), "0");
    z.zmien();
    Klatka();
    EXPECT_EQ(na_dysku(z.pole), "1");
  }
}

// A grid drawn in the creator is not thrown away without a question: Wróć and closing
// the window ask (Anuluj keeps it), an empty or just-saved grid does not.
TEST_F(Klawisze, LeavingTheCreatorWithAnUnsavedGridAsksFirst) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  DoKreatora();
  Klik(912, 722);  // Wróć with the empty grid: no question
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_TRUE(sekretarka->okna.empty());
  DoKreatora();
  sekretarka->odpowiedzi.push_back([&](QWidget*) {  // a clue 5 across, 3 down
    Stuknij(Qt::Key_5);
    Stuknij(Qt::Key_Tab);
    Stuknij(Qt::Key_3);
    Stuknij(Qt::Key_Return);
  });
  Stuknij(Qt::Key_Insert);
  Klatka();
  Czekaj(50);
  ASSERT_EQ(sekretarka->okna.size(), 1u);
  std::vector<std::string> pytania;
  auto odpowiedz = [&](bool tak) {
    sekretarka->odpowiedzi.push_back([&, tak](QWidget* w) {
      pytania.push_back(BezPodzialow(Tekst(w)));
      auto* p = dynamic_cast<TPytanieTakAnuluj*>(w);
      ASSERT_NE(p, nullptr);
      QTest::mouseClick(tak ? p->prz_tak() : p->prz_anuluj(), Qt::LeftButton);
    });
  };
  odpowiedz(false);
  Klik(912, 722);
  Czekaj(50);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_kreatora);
  odpowiedz(false);
  EXPECT_FALSE(O().close());
  Czekaj(50);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_kreatora);
  EXPECT_EQ(pytania, (std::vector<std::string>{BezPodzialow(PYTANIE_KREATOR), BezPodzialow(PYTANIE_KREATOR_WYJSCIE)}));
  odpowiedz(true);
  Klik(912, 722);
  Czekaj(50);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(pytania.size(), 3u);
}

// The players dialog over a game: leaving it with the same player keeps the game as it
// was; choosing another asks inside the dialog, and a yes books the game's time for the
// player who played it.
TEST_F(Klawisze, ThePlayersDialogEndsAGameOnlyWhenAnotherPlayerIsChosen) {
  Gracze({"Ala", "Bob"});
  sekretarka->odpowiedzi.push_back([](QWidget* w) { static_cast<TfrmListaGraczy*>(w)->pnlWybierzClick(); });
  ASSERT_TRUE(Start());
  const int ala = S().stan.nr_gracza;
  OtworzPierwsza();
  S().stan.kursor_x = S().stan.kursor_y = 1;
  Stuknij(Qt::Key_2);
  Klatka();
  zegar.teraz += 30;
  Klatka();
  auto lista = [](QWidget* w) { return static_cast<TfrmListaGraczy*>(w); };
  // Wyjdź with the same player: the game goes on, nothing asked.
  sekretarka->odpowiedzi.push_back([&](QWidget* w) { lista(w)->btnWyjdzClick(); });
  Stuknij(Qt::Key_F3);
  Klatka();
  Czekaj(50);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().plansza.wartosci[1][1], 2);
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 0);
  // Another player chosen, the question refused: still Ala's game.
  std::vector<std::string> pytania;
  auto wybierz_innego = [&](bool tak) {
    sekretarka->odpowiedzi.push_back([&, tak](QWidget* w) {
      TfrmListaGraczy* d = lista(w);
      d->ListBoxGraczy()->setCurrentRow(d->ListBoxGraczy()->currentRow() == 0 ? 1 : 0);
      sekretarka->odpowiedzi.push_front([&, tak](QWidget* q) {
        pytania.push_back(BezPodzialow(Tekst(q)));
        if (auto* p = dynamic_cast<TPytanieTakAnuluj*>(q)) QTest::mouseClick(tak ? p->prz_tak() : p->prz_anuluj(), Qt::LeftButton);
      });
      d->pnlWybierzClick();
      if (!tak) d->btnWyjdzClick();
    });
  };
  wybierz_innego(false);
  Stuknij(Qt::Key_F3);
  Klatka();
  Czekaj(100);
  EXPECT_EQ(pytania, std::vector<std::string>{BezPodzialow(PYTANIE_LISTA_GRACZY)});
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().stan.nr_gracza, ala);
  EXPECT_EQ(Licznik(1, 101, "CZAS"), 0);
  // Yes: the game ends, its 30 seconds go to Ala's record, and Bob is the player.
  wybierz_innego(true);
  Stuknij(Qt::Key_F3);
  Klatka();
  Czekaj(100);
  EXPECT_EQ(pytania.size(), 2u);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_NE(S().stan.nr_gracza, ala);
  EXPECT_EQ(Licznik(1, 101, "CZAS", ala), 30);
}

// Ctrl released within the same frame as the digit: the pencil mark all the same,
// whichever of the two keys goes up first.
TEST_F(Klawisze, CtrlDigitMakesAPencilMarkInEitherReleaseOrder) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  ASSERT_EQ(S().stan.kursor_x, 1);
  Wcisnij(Qt::Key_Control, Qt::ControlModifier);
  Wcisnij(Qt::Key_2, Qt::ControlModifier);
  Pusc(Qt::Key_2, Qt::ControlModifier);
  Pusc(Qt::Key_Control);
  Stuknij(Qt::Key_Right);
  Wcisnij(Qt::Key_Control, Qt::ControlModifier);
  Wcisnij(Qt::Key_2, Qt::ControlModifier);
  Pusc(Qt::Key_Control);
  Pusc(Qt::Key_2);
  Klatka();
  EXPECT_EQ(S().plansza.notatki[1][1], "2");
  EXPECT_EQ(S().plansza.notatki[2][1], "2");
  EXPECT_EQ(S().plansza.wartosci[1][1], 0);
  EXPECT_EQ(S().plansza.wartosci[2][1], 0);
  // Ctrl is up: the next digit is a value.
  Stuknij(Qt::Key_4);
  Klatka();
  EXPECT_EQ(S().plansza.wartosci[2][1], 4);
}

// Ten digits with a move after each, all typed between two frames: every one lands.
TEST_F(Klawisze, TenDigitsTypedWithinOneFrameAllLand) {
  fs::remove(program / "Plansza" / "plansza2.xml");
  std::ofstream(program / "Plansza" / "plansza2.xml")
      << TekstPlikuPlansz({{1101, 0,
                            Narysuj({"# 6\\ 9\\ 8\\ 7\\", "\\10 . . . .", "\\10 . . . .", "\\10 . . . ."})}});
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  Klik(800, 100);  // family 2
  ASSERT_EQ(S().stan.rodz_sud, 2);
  OtworzPierwsza();
  std::vector<TPunkt> pola;
  TPunkt k{S().stan.kursor_x, S().stan.kursor_y};
  for (int i = 0; i < 10; ++i) {
    pola.push_back(k);
    Stuknij(static_cast<Qt::Key>(Qt::Key_0 + 1 + i % 9));
    Stuknij(Qt::Key_Right);
    k = NastepnePoleGry(S().plansza, k.x, k.y);
  }
  Klatka();
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(S().plansza.wartosci[pola[i].x][pola[i].y], 1 + i % 9) << "digit " << i;
  EXPECT_EQ(S().stan.poz_historii, 10);
  EXPECT_EQ(S().stan.kursor_x, k.x);
  EXPECT_EQ(S().stan.kursor_y, k.y);
  // A held arrow repeats: each of the system's repeated presses moves once.
  Wcisnij(Qt::Key_Left);
  for (int i = 0; i < 2; ++i) {
    QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &puszczony);
    QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &wcisniety);
  }
  Pusc(Qt::Key_Left);
  Klatka();
  EXPECT_EQ(S().stan.kursor_x, pola[7].x);
  EXPECT_EQ(S().stan.kursor_y, pola[7].y);
}

// The frames go on under "BRAWO!": the winning digit shows while the box is up.
// K and F7 pressed in the window that has the keyboard each switch the panel once,
// however many come within a frame; Ctrl+K is no switch.
TEST_F(Klawisze, KAndF7EachSwitchTheCombinationsPanelOnce) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  for (Qt::Key k : {Qt::Key_K, Qt::Key_F7, Qt::Key_K}) Stuknij(k);
  Stuknij(Qt::Key_K, Qt::ControlModifier);
  Klatka();
  EXPECT_TRUE(S().Gracz().kombinacje);
  const TPanelKombinacji k = PanelKombinacji(S());
  ASSERT_TRUE(k.widoczny);
  EXPECT_EQ(k.odcinki[0].suma, 4);  // the small board's top run: 4 in two cells, 1 + 3
  EXPECT_EQ(k.odcinki[0].zestawy, std::vector<MaskaCyfr>{static_cast<MaskaCyfr>(Bit(1) | Bit(3))});
  Stuknij(Qt::Key_Down);
  Klatka();
  EXPECT_EQ(PanelKombinacji(S()).odcinki[0].suma, 3);  // the run below: 3, 1 + 2
  Stuknij(Qt::Key_F7);
  Klatka();
  EXPECT_FALSE(PanelKombinacji(S()).widoczny);
}

TEST_F(Klawisze, TheWinningDigitShowsUnderBrawo) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  // 1 3 / 2 1, the last cell left empty.
  for (Qt::Key d : {Qt::Key_1, Qt::Key_Right, Qt::Key_3, Qt::Key_Right, Qt::Key_2, Qt::Key_Right}) Stuknij(d);
  Klatka();
  ASSERT_EQ(S().stan.kursor_x, 2);
  ASSERT_EQ(S().stan.kursor_y, 2);
  const QImage pusta = Pole(2, 2);
  QImage pod_brawo;
  std::string tresc;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    tresc = Tekst(w);
    // The frame timer's ticks while the box is up paint the winning digit.
    (void)QTest::qWaitFor([&] { return Pole(2, 2) != pusta; }, 3000);
    pod_brawo = Pole(2, 2);
    Stuknij(Qt::Key_Return);
  });
  Stuknij(Qt::Key_1);
  // The game's own timer runs the frame that takes the digit and opens the box.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !pod_brawo.isNull(); }, 3000));
  EXPECT_EQ(S().stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(tresc.rfind("BRAWO!", 0), 0u) << tresc;
  Klatka();
  EXPECT_NE(pod_brawo, pusta);
  EXPECT_EQ(pod_brawo, Pole(2, 2));
  EXPECT_EQ(sekretarka->okna, std::vector<std::string>{Nazwa<TPytanieBrawo>()});
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_gry) << "Enter stays on the solved board";
}

// Ctrl+S held when saving fails: the box takes both releases, and a character typed
// after it closes does not save (and fail) again.
TEST_F(Klawisze, AHeldKeyDoesNotActAgainAfterTheBoxCloses) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  Stuknij(Qt::Key_1);
  Klatka();
  TPisarzAwaryjny pelny_dysk;  // saving fails
  pelny_dysk.Ustaw(TAwaria::brak_miejsca, "gra_tl1.xml");
  S().magazyn.pisarz = &pelny_dysk;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    EXPECT_EQ(Tekst(w).rfind("Nie udało się zapisać gry.", 0), 0u) << Tekst(w);
    Pusc(Qt::Key_S, Qt::ControlModifier);
    Pusc(Qt::Key_Control);
    Stuknij(Qt::Key_Return);
  });
  Wcisnij(Qt::Key_Control, Qt::ControlModifier);
  Wcisnij(Qt::Key_S, Qt::ControlModifier);
  Klatka();
  ASSERT_EQ(sekretarka->okna.size(), 1u);
  const int znaki = S().Gracz().rodz_znakow;
  Stuknij(Qt::Key_Period);
  Klatka();
  Klatka();
  EXPECT_EQ(sekretarka->okna.size(), 1u);
  EXPECT_EQ(S().Gracz().rodz_znakow, (znaki + 1) % 3);
  EXPECT_EQ(S().plansza.wartosci[1][1], 1);
  S().magazyn.pisarz = &PisarzSystemowy();
}

// A board drawn with keys in the creator, checked, saved with Ctrl+S and its typed
// description, shared with Ctrl+C, played from the saved-games dialog to "BRAWO!" and
// pasted back with Ctrl+V into the empty creator: every window the game's own.
TEST_F(Klawisze, ABoardMadeInTheCreatorIsSavedPlayedSharedAndPastedBack) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  DoKreatora();
  auto krok = [&](Qt::Key k) {
    Stuknij(k);
    Klatka();
  };
  auto ctrl = [&](Qt::Key k) {
    Wcisnij(Qt::Key_Control, Qt::ControlModifier);
    Stuknij(k, Qt::ControlModifier);
    Pusc(Qt::Key_Control);
    Klatka();
  };
  // The sum dialog answered with keys: across, Tab, down, Enter.
  auto sumy = [&](std::vector<Qt::Key> klawisze) {
    sekretarka->odpowiedzi.push_back([this, klawisze](QWidget*) {
      for (Qt::Key k : klawisze) Stuknij(k);
      Stuknij(Qt::Key_Return);
    });
    krok(Qt::Key_Insert);
  };
  // MALA: down 3 and 4 over the columns, across 4 and 3 before the rows.
  sumy({});  // (0, 0): both 0, a blank clue cell
  krok(Qt::Key_Right);
  sumy({Qt::Key_Tab, Qt::Key_3});
  krok(Qt::Key_Right);
  sumy({Qt::Key_Tab, Qt::Key_4});
  for (Qt::Key k : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space, Qt::Key_Left}) krok(k);
  sumy({Qt::Key_4});
  krok(Qt::Key_Down);
  sumy({Qt::Key_3});
  for (Qt::Key k : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space}) krok(k);
  const TPlansza wzor = Narysuj(MALA);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      ASSERT_EQ(RodzajPola(S().plansza, x, y), RodzajPola(wzor, x, y)) << x << y;
      if (CzyPoleSumy(wzor, x, y)) ASSERT_EQ(S().plansza.wartosci[x][y], wzor.wartosci[x][y]) << x << y;
    }

  // The check: one solution, an easy board; no example solution.
  std::string werdykt;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    werdykt = Tekst(w);
    Stuknij(Qt::Key_Escape);
  });
  Klik(900, 500);
  EXPECT_NE(werdykt.find("Plansza ma dokładnie jedno rozwiązanie: to uczciwa łamigłówka.\nTrudność: łatwa."),
            std::string::npos)
      << werdykt;

  // Ctrl+S: the description typed, Enter; the message closed.
  std::string zapisana;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    auto* opis = dynamic_cast<TFOpisPlanszy*>(w);
    ASSERT_NE(opis, nullptr);
    QTest::keyClicks(opis->pole(), "Moja plansza");
    Stuknij(Qt::Key_Return);
  });
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    zapisana = Tekst(w);
    Stuknij(Qt::Key_Return);
  });
  ctrl(Qt::Key_S);
  EXPECT_EQ(zapisana.rfind("Plansza „Moja plansza” jest w Twojej kolekcji.", 0), 0u) << zapisana;
  EXPECT_TRUE(fs::exists(uzytkownik / "Plansza" / "plansza12.xml"));

  // Ctrl+C: the code in the clipboard.
  sekretarka->odpowiedzi.push_back([&](QWidget*) { Stuknij(Qt::Key_Return); });
  ctrl(Qt::Key_C);
  const QString kod = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(kod.startsWith("SUM1-")) << kod.toStdString();
  Klik(900, 720);  // back to the board choice
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);

  // Ctrl+O: the own tab lists the board; Enter opens it.
  QStringList wiersze;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    auto* d = dynamic_cast<TfrmListaZapisow*>(w);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
    for (int i = 0; i < d->ListBoxZapisow()->count(); ++i) wiersze << d->ListBoxZapisow()->item(i)->text();
    d->ListBoxZapisow()->setCurrentRow(d->ListBoxZapisow()->count() - 1);
    Stuknij(Qt::Key_Return);
  });
  ctrl(Qt::Key_O);
  EXPECT_EQ(wiersze.back(), "Moja plansza");
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  ASSERT_TRUE(S().stan.gra_wlasna);

  // Played to the end: 1 3 / 2 1.
  std::string brawo;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    brawo = Tekst(w);
    Stuknij(Qt::Key_Return);
  });
  for (Qt::Key d : {Qt::Key_1, Qt::Key_Right, Qt::Key_3, Qt::Key_Right, Qt::Key_2, Qt::Key_Right, Qt::Key_1}) krok(d);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !brawo.empty(); }, 3000));
  EXPECT_EQ(brawo.rfind("BRAWO!", 0), 0u) << brawo;
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 1, "IL_SUKCESOW"), 1);

  // Ctrl+N leaves the finished game; in the empty creator Ctrl+V pastes the board,
  // which goes through the check.
  ctrl(Qt::Key_N);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  DoKreatora();
  std::string po_wklejeniu;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    po_wklejeniu = Tekst(w);
    Stuknij(Qt::Key_Escape);
  });
  ctrl(Qt::Key_V);
  EXPECT_EQ(po_wklejeniu, werdykt);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      EXPECT_EQ(S().plansza.kwadrat[x][y], wzor.kwadrat[x][y]) << x << y;
      if (CzyPoleSumy(wzor, x, y)) EXPECT_EQ(S().plansza.wartosci[x][y], wzor.wartosci[x][y]) << x << y;
    }
  EXPECT_EQ(sekretarka->okna.size(), 12u);  // five sum dialogs, the check, description, two messages, the list, BRAWO, the paste's check
}

// The top bar's zone at X 658..930, Y 5..47 only closes the menus: a click at
// (700, 40) goes on to the creator's cell below.
TEST_F(Klawisze, AClickUnderTheTopBarReachesTheCreatorsCell) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  DoKreatora();
  const TPunkt p = PoleKreatoraPodKursorem(S().plansza, 700, 40);
  ASSERT_GE(p.x, 0);
  ASSERT_EQ(S().plansza.kwadrat[p.x][p.y], 0);
  Klik(980, 620);  // the play-cell tool
  ASSERT_EQ(S().stan.narzedzie_kreatora, narz_pole);
  Klik(700, 40);
  EXPECT_EQ(S().plansza.kwadrat[p.x][p.y], 1);
  EXPECT_EQ(S().plansza.stale[p.x][p.y], 0);
  EXPECT_EQ(S().stan.kursor_x, p.x);
  EXPECT_EQ(S().stan.kursor_y, p.y);
}

// Start-up's splash windows with the real players dialog: the big splash is gone
// before the dialog shows and the small one follows it; with one player the big
// splash stays until the main window shows.
TEST_F(Klawisze, SplashWindowsAroundThePlayersDialog) {
  struct TPokazy : QObject {
    std::function<const TProgram*()> prog;
    std::vector<std::string> kolejno;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::Show || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
      auto* w = static_cast<QWidget*>(o);
      std::string n = dynamic_cast<TfrmListaGraczy*>(w) ? "gracze"
                      : dynamic_cast<TGlowna*>(w)       ? "okno"
                      : w->size() == QSize(374, 378)    ? "duzy"
                      : w->size() == QSize(400, 100)    ? "maly"
                                                        : "";
      if (n.empty()) return false;
      const TProgram* p = prog();
      if (p && p->Splash() && p->Splash()->isVisible()) n += "+duzy";
      if (p && p->SplashMini() && p->SplashMini()->isVisible()) n += "+maly";
      kolejno.push_back(n);
      return false;
    }
  } pokazy;
  pokazy.prog = [&] { return prog.get(); };
  qApp->installEventFilter(&pokazy);
  const struct {
    std::vector<std::string> gracze;
    std::vector<std::string> kolejno;
  } przypadki[] = {
      {{"Ala", "Bartek"}, {"duzy", "okno", "gracze"}},
      {{"Ala"}, {"duzy", "okno+duzy"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.gracze.size());
    TearDown();
    SetUp();
    pokazy.kolejno.clear();
    Gracze(p.gracze);
    if (p.gracze.size() > 1)
      sekretarka->odpowiedzi.push_back([](QWidget* w) { static_cast<TfrmListaGraczy*>(w)->pnlWybierzClick(); });
    ASSERT_TRUE(Start());
    EXPECT_EQ(pokazy.kolejno, p.kolejno);
    EXPECT_EQ(prog->Splash(), nullptr);
    EXPECT_EQ(prog->SplashMini(), nullptr);
  }
  qApp->removeEventFilter(&pokazy);
}

// At start the last player's choice screen stands behind the players dialog: the main
// window is up and its grab is the frame the choice screen shows once he is chosen.
TEST_F(Klawisze, TheChoiceScreenStandsBehindThePlayersDialogAtStart) {
  Gracze({"Ala", "Bartek"});
  QImage pod_oknem;
  bool widoczne = false;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    auto* d = dynamic_cast<TfrmListaGraczy*>(w);
    ASSERT_NE(d, nullptr);
    widoczne = O().isVisible();
    QTest::qWait(100);  // the frames the timer paints under the dialog
    pod_oknem = O().grab().toImage().convertToFormat(QImage::Format_RGB32);
    d->pnlWybierzClick();  // Ala, the last player
  });
  ASSERT_TRUE(Start());
  ASSERT_EQ(sekretarka->okna, std::vector<std::string>{Nazwa<TfrmListaGraczy>()});
  EXPECT_TRUE(widoczne);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  O().Odswiez();
  Klatka();
  const QImage wybor = O().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(pod_oknem.size(), wybor.size());
  EXPECT_TRUE(pod_oknem == wybor);
  int czarne = 0;
  for (int y = 0; y < pod_oknem.height(); y += 8)
    for (int x = 0; x < pod_oknem.width(); x += 8) czarne += (pod_oknem.pixel(x, y) & 0xFFFFFF) == 0;
  EXPECT_LT(czarne, pod_oknem.width() * pod_oknem.height() / 64 / 2);
}

// Keys 1 .. 9 choose the families labelled 1 .. 9, and 0 the tenth; each family's
// list is the one read.
TEST_F(Klawisze, DigitKeysChooseTheFamiliesAsLabelled) {
  for (int n = 1; n <= 10; ++n)
    PiszPlik(program / "Plansza" / ("plansza" + std::to_string(n) + ".xml"), TekstPlikuPlansz(Kopie(n * 1000 + 101, 1, 0)));
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  const struct {
    Qt::Key klawisz;
    int rodzina;
  } przypadki[] = {{Qt::Key_0, 10}, {Qt::Key_1, 1}, {Qt::Key_2, 2}, {Qt::Key_3, 3}, {Qt::Key_4, 4}, {Qt::Key_5, 5},
                   {Qt::Key_6, 6},  {Qt::Key_7, 7}, {Qt::Key_8, 8}, {Qt::Key_9, 9}, {Qt::Key_1, 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzina);
    Stuknij(p.klawisz);
    Klatka();
    EXPECT_EQ(S().stan.rodz_sud, p.rodzina);
    EXPECT_EQ(S().Gracz().ost_rodz_sud, p.rodzina);
    EXPECT_EQ(S().WybranyWiersz().nr_planszy, p.rodzina * 1000 + 101);
  }
  EXPECT_TRUE(sekretarka->okna.empty());
}

// The game clock stands while the options dialog is up, with or without frames under
// it, and runs again once it closes.
TEST_F(Klawisze, TheClockStandsWhileTheOptionsDialogIsUp) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  for (const bool klatki : {true, false}) {
    SCOPED_TRACE(klatki);
    const int przed = S().stan.sekundy_sesji;
    sekretarka->odpowiedzi.push_back([&](QWidget* w) {
      EXPECT_NE(dynamic_cast<TFOpcje*>(w), nullptr);
      zegar.teraz += 120;
      if (klatki) {
        Klatka();
        Czekaj(100);
      }
      Stuknij(Qt::Key_Escape);
    });
    Stuknij(Qt::Key_F4);
    Klatka();
    Czekaj(50);
    Klatka();
    ASSERT_EQ(sekretarka->okna.back(), Nazwa<TFOpcje>());
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(S().stan.sekundy_sesji, przed);
    zegar.teraz += 120;
    Klatka();
    EXPECT_EQ(S().stan.sekundy_sesji, przed + 120);
  }
}

// One form of a time in BRAWO! and in the saved-games dialog: 0:50, 2:59, 1:00:00.
TEST_F(Klawisze, TimesReadAlikeInBravoAndTheSavedGamesDialog) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  const struct {
    int sekundy;
    const char* tekst;
  } czasy[] = {{50, "0:50"}, {179, "2:59"}, {3600, "1:00:00"}};
  auto cyfra = [&](int x, int y, Qt::Key k) {
    S().stan.kursor_x = x;
    S().stan.kursor_y = y;
    Stuknij(k);
    Klatka();
  };
  for (const auto& c : czasy) {
    SCOPED_TRACE(c.sekundy);
    OtworzPierwsza();
    zegar.teraz += c.sekundy;
    Klatka();
    cyfra(1, 1, Qt::Key_1);
    cyfra(2, 1, Qt::Key_3);
    cyfra(1, 2, Qt::Key_2);
    std::string brawo;
    sekretarka->odpowiedzi.push_back([&](QWidget* w) {
      brawo = Tekst(w);
      Stuknij(Qt::Key_Return);
    });
    cyfra(2, 2, Qt::Key_1);
    Klatka();
    Czekaj(50);
    EXPECT_NE(brawo.find(std::string("Planszę rozwiązano w czasie ") + c.tekst + "."), std::string::npos) << brawo;
    ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  }

  // A saved game of board 101 whose booked time is each of the table's.
  OtworzPierwsza();
  cyfra(1, 1, Qt::Key_1);
  Wcisnij(Qt::Key_Control, Qt::ControlModifier);
  Stuknij(Qt::Key_S, Qt::ControlModifier);
  Pusc(Qt::Key_Control);
  Klatka();
  ASSERT_EQ(Licznik(1, 101, "IL_ZAPISOW"), 1);
  ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
  for (const auto& c : czasy) {
    SCOPED_TRACE(c.sekundy);
    {
      pugi::xml_document d;
      ASSERT_TRUE(d.load_file(PlikGier(1).c_str()));
      pugi::xml_node n = d.select_node("//SUDOKU[DANE/NR_PLANSZY=101]/GRACZ/CZAS").node();
      ASSERT_TRUE(n);
      n.text().set(c.sekundy);
      ASSERT_TRUE(d.save_file(PlikGier(1).c_str()));
    }
    QString czas;
    sekretarka->odpowiedzi.push_back([&](QWidget* w) {
      auto* d = dynamic_cast<TfrmListaZapisow*>(w);
      if (d) czas = d->Szczegoly().value(4);
      Stuknij(Qt::Key_Escape);
    });
    Wcisnij(Qt::Key_Control, Qt::ControlModifier);
    Stuknij(Qt::Key_O, Qt::ControlModifier);
    Pusc(Qt::Key_Control);
    Klatka();
    Czekaj(50);
    EXPECT_EQ(czas.toStdString(), c.tekst);
  }
}

// The player's helpers with real keys and real boxes on MALA (solution 1 3 / 2 1).
class Pomoce : public Klawisze {
 protected:
  // Keys typed, then the frames that take them and the boxes they open, each box
  // answered in turn; returns the texts of the boxes shown.
  std::vector<std::string> Klawisz(Qt::Key k, Qt::KeyboardModifiers m = {}, int tak = -1) {
    std::vector<std::string> teksty;
    for (int i = 0; i < 3; ++i)
      sekretarka->odpowiedzi.push_back([&, i](QWidget* w) {
        teksty.push_back(Tresc(w));
        if (auto* p = dynamic_cast<TPytanieTakAnuluj*>(w); p && i == tak) QTest::mouseClick(p->prz_tak(), Qt::LeftButton);
        else Stuknij(Qt::Key_Escape);
      });
    Stuknij(k, m);
    for (int i = 0; i < 4; ++i) Klatka();
    Czekaj(50);
    sekretarka->odpowiedzi.clear();
    return teksty;
  }
  void Cyfra(int x, int y, Qt::Key k) {
    S().stan.kursor_x = x;
    S().stan.kursor_y = y;
    Stuknij(k);
    Klatka();
  }
  int Pomocy() { return Licznik(1, 101, "IL_PODPOWIEDZI"); }
  static std::string Tresc(QWidget* w) {
    if (auto* k = dynamic_cast<TKomunikat*>(w)) return k->lbl1()->text().toStdString();
    return Tekst(w);
  }
};

TEST_F(Pomoce, NextStepShowsThenPlacesAndEveryHelpIsCountedUpToBravo) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  const QImage cel_przed = Pole(1, 1), powod_przed = Pole(2, 1);

  // First use: the target and its reason are marked, one sentence, no digit placed.
  EXPECT_EQ(Klawisz(Qt::Key_W),
            std::vector<std::string>{"Suma 4 w dwóch polach to zawsze 1\u00A0+\u00A03, a suma 3 w dwóch polach to zawsze 1\u00A0+\u00A02."});
  Klatka();
  EXPECT_TRUE(CzyCelKroku(S(), 1, 1));
  EXPECT_NE(Pole(1, 1), cel_przed);
  EXPECT_NE(Pole(2, 1), powod_przed);
  EXPECT_EQ(S().plansza.wartosci[1][1], 0);
  EXPECT_EQ(Pomocy(), 1);

  // Second use of the same step: the digit goes in as one move, not counted again.
  EXPECT_TRUE(Klawisz(Qt::Key_F8).empty());
  EXPECT_EQ(S().plansza.wartosci[1][1], 1);
  EXPECT_EQ(S().stan.poz_historii, 1);
  EXPECT_FALSE(CzyCelKroku(S(), 1, 1));
  EXPECT_EQ(Pomocy(), 1);

  // A wrong digit: the next step says so and offers the check, which marks it.
  Cyfra(2, 1, Qt::Key_9);
  const QImage zle = Pole(2, 1);
  const auto t = Klawisz(Qt::Key_W, {}, 0);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NE(t[0].find("nie zgadzają się z rozwiązaniem planszy"), std::string::npos) << t[0];
  EXPECT_NE(t[1].find("Błędnych cyfr na planszy: 1."), std::string::npos);
  Klatka();
  EXPECT_TRUE(CzyBlad(S(), 2, 1));
  EXPECT_NE(Pole(2, 1), zle);
  EXPECT_EQ(Pomocy(), 2);

  // Back to the last correct position: the 9 is undone through the history and its mark goes.
  EXPECT_EQ(Klawisz(Qt::Key_F9, Qt::ShiftModifier), std::vector<std::string>{"Cofnięto 1 ruch — Ctrl+Y przywraca"});
  EXPECT_EQ(S().plansza.wartosci[2][1], 0);
  EXPECT_EQ(S().plansza.wartosci[1][1], 1);
  EXPECT_FALSE(CzyBlad(S(), 2, 1));
  EXPECT_EQ(Pomocy(), 3);

  // Solved: BRAWO! names the helps of this game.
  Cyfra(2, 1, Qt::Key_3);
  Cyfra(1, 2, Qt::Key_2);
  std::vector<std::string> brawo;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    brawo.push_back(Tresc(w));
    Stuknij(Qt::Key_Escape);
  });
  Cyfra(2, 2, Qt::Key_1);
  Klatka();
  Czekaj(50);
  ASSERT_EQ(brawo.size(), 1u);
  EXPECT_EQ(brawo[0].rfind("BRAWO!", 0), 0u);
  EXPECT_NE(brawo[0].find("Użyte podpowiedzi: 3"), std::string::npos);
}

// Shift+F9 says how many moves it took back, in the right form, and Ctrl+Y brings
// each of them back.
TEST_F(Pomoce, StepBackSaysHowManyMovesWentAndCtrlYBringsThemBack) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  Cyfra(2, 1, Qt::Key_9);  // wrong: 3 is right
  const struct {
    int znaczki;  // pencil marks made after the wrong digit since the last case
    const char* tekst;
  } przypadki[] = {{0, "Cofnięto 1 ruch — Ctrl+Y przywraca"},
                   {1, "Cofnięto 2 ruchy — Ctrl+Y przywraca"},
                   {3, "Cofnięto 5 ruchów — Ctrl+Y przywraca"}};
  int ruchy = 1, znaczek = 1;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    S().stan.kursor_x = 1;
    S().stan.kursor_y = 2;
    for (int i = 0; i < p.znaczki; ++i, ++ruchy, ++znaczek) {
      Wcisnij(Qt::Key_Control, Qt::ControlModifier);
      Stuknij(static_cast<Qt::Key>(Qt::Key_0 + znaczek), Qt::ControlModifier);
      Pusc(Qt::Key_Control);
      Klatka();
    }
    const std::string notatki = S().plansza.notatki[1][2];
    EXPECT_EQ(Klawisz(Qt::Key_F9, Qt::ShiftModifier), std::vector<std::string>{p.tekst});
    EXPECT_EQ(S().plansza.wartosci[2][1], 0);
    EXPECT_EQ(S().plansza.notatki[1][2], "");
    for (int i = 0; i < ruchy; ++i) EXPECT_TRUE(Klawisz(Qt::Key_Y, Qt::ControlModifier).empty());
    EXPECT_EQ(S().plansza.wartosci[2][1], 9);
    EXPECT_EQ(S().plansza.notatki[1][2], notatki);
  }
}

TEST_F(Pomoce, CheckAndStepBackTellWhenThereIsNothingToDo) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  EXPECT_EQ(Klawisz(Qt::Key_F9), std::vector<std::string>{"Na planszy nie ma jeszcze wpisanych cyfr.\nNie ma czego sprawdzać."});
  EXPECT_EQ(Pomocy(), 0);
  // A wrong digit saved: the history starts after it, so no correct position is in reach.
  Cyfra(1, 1, Qt::Key_2);
  Wcisnij(Qt::Key_Control, Qt::ControlModifier);
  Stuknij(Qt::Key_S, Qt::ControlModifier);
  Pusc(Qt::Key_Control);
  Klatka();
  ASSERT_EQ(S().stan.poz_historii, 0);
  EXPECT_EQ(Klawisz(Qt::Key_F9, Qt::ShiftModifier),
            std::vector<std::string>{"W zasięgu historii ruchów nie ma pozycji, w której wszystkie cyfry są poprawne."});
  EXPECT_EQ(S().plansza.wartosci[1][1], 2);
  EXPECT_EQ(Pomocy(), 1);  // asked with a digit typed: counted, whatever it found
  // Declining the offered check leaves the board unmarked; being told counted.
  EXPECT_EQ(Klawisz(Qt::Key_W).size(), 1u);
  EXPECT_FALSE(CzyBlad(S(), 1, 1));
  EXPECT_EQ(Pomocy(), 2);
}

// A box's text as the comparisons take it: without the break hints in paths and the CRs.
std::string BezPodzialow(std::string t) {
  for (std::size_t i; (i = t.find("\xE2\x80\x8B")) != std::string::npos;) t.erase(i, 3);
  for (std::size_t i; (i = t.find('\r')) != std::string::npos;) t.erase(i, 1);
  return t;
}

std::string CzytajCaly(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A full disk: saving over an earlier save is answered, fails and is told, and the saved
// game and its counters stay as they were; closing the window then cannot book the
// clock, which is told, and the recovery copy keeps the seconds for the next start.
TEST_F(Pomoce, AFullDiskSaveLeavesTheSavedGameAndItsCountersWholeAndTheClockInTheCopy) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  Cyfra(1, 1, Qt::Key_2);
  EXPECT_TRUE(Klawisz(Qt::Key_S, Qt::ControlModifier).empty());
  ASSERT_EQ(Licznik(1, 101, "IL_ZAPISOW"), 1);
  const fs::path tl = uzytkownik / "Gra" / "gra_tl1.xml";
  const std::string zapis = CzytajCaly(tl), liczniki = CzytajCaly(PlikGier(1));

  // The disk fills while the counters are written, after the saved board's new text.
  TPisarzAwaryjny pisarz;
  pisarz.Ustaw(TAwaria::brak_miejsca, "gra1.xml");
  S().magazyn.pisarz = &pisarz;
  Cyfra(2, 1, Qt::Key_1);
  const std::vector<std::string> boxy = Klawisz(Qt::Key_S, Qt::ControlModifier, 0);  // "zastąpić?" - Tak
  ASSERT_EQ(boxy.size(), 2u);
  EXPECT_EQ(BezPodzialow(boxy[0]), BezPodzialow(PYTANIE_ZASTAPIC));
  EXPECT_EQ(BezPodzialow(boxy[1]), "Nie udało się zapisać gry.\nGra nie została zapisana.\n" +
                                       PlikGier(1).string() + ": zapis danych: brak miejsca na dysku");
  EXPECT_EQ(CzytajCaly(tl), zapis);
  EXPECT_EQ(CzytajCaly(PlikGier(1)), liczniki);
  EXPECT_EQ(S().Wiersz(0).il_zapisow, 1);
  EXPECT_TRUE(S().stan.mozna_cofnac);  // the moves wait for the next try

  zegar.teraz += 40;
  Klatka();
  std::vector<std::string> przy_zamknieciu;
  for (int i = 0; i < 2; ++i)
    sekretarka->odpowiedzi.push_back([&, i](QWidget* w) {
      przy_zamknieciu.push_back(BezPodzialow(Tresc(w)));
      if (auto* p = dynamic_cast<TPytanieTakAnuluj*>(w); p && i == 0) QTest::mouseClick(p->prz_tak(), Qt::LeftButton);
      else Stuknij(Qt::Key_Escape);
    });
  EXPECT_TRUE(O().close());
  ASSERT_EQ(przy_zamknieciu.size(), 2u);
  EXPECT_EQ(przy_zamknieciu[0], BezPodzialow(PYTANIE_WYJSCIE));
  EXPECT_EQ(przy_zamknieciu[1].rfind("Nie można zapisać czasu gry.", 0), 0u) << przy_zamknieciu[1];
  EXPECT_EQ(CzytajCaly(PlikGier(1)), liczniki);
  TOdzysk o;
  ASSERT_TRUE(CzytajOdzysk(PlikOdzysku(uzytkownik, 1), o).ok());
  EXPECT_GE(o.nierozliczone, 40);
  EXPECT_EQ(o.nr_planszy, 101);
}

// P and then digits, notes, undo and the helper keys typed before the next frame: the
// pause is there from P on, though the cover comes down only with the frame; a digit
// typed before P lands.
TEST_F(Pomoce, NothingActsAfterPEvenBeforeTheCoverComesDown) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  S().stan.kursor_x = S().stan.kursor_y = 1;
  // A digit typed before P lands; both are taken by one frame.
  Stuknij(Qt::Key_2);  // wrong: W would ask about it, F9 would mark it
  Stuknij(Qt::Key_P);
  Klatka();
  EXPECT_EQ(S().plansza.wartosci[1][1], 2);
  EXPECT_TRUE(S().stan.pauza);
  Stuknij(Qt::Key_P);
  Klatka();
  ASSERT_FALSE(S().stan.pauza);
  struct TKlawisz {
    Qt::Key k;
    Qt::KeyboardModifiers m;
  };
  for (const TKlawisz k : {TKlawisz{Qt::Key_W, {}}, {Qt::Key_F8, {}}, {Qt::Key_F9, {}}, {Qt::Key_F9, Qt::ShiftModifier},
                           {Qt::Key_3, {}}, {Qt::Key_4, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}}) {
    SCOPED_TRACE(QKeySequence(k.k | k.m).toString().toStdString());
    const std::size_t okna = sekretarka->okna.size();
    // P and the key within one frame: the cover is still up when the key is taken.
    Stuknij(Qt::Key_P);
    if (k.m & Qt::ControlModifier) Wcisnij(Qt::Key_Control, Qt::ControlModifier);
    Stuknij(k.k, k.m);
    if (k.m & Qt::ControlModifier) Pusc(Qt::Key_Control);
    for (int i = 0; i < 3; ++i) Klatka();
    Czekaj(50);
    EXPECT_TRUE(S().stan.pauza);
    EXPECT_EQ(sekretarka->okna.size(), okna);  // no box showed
    EXPECT_EQ(S().plansza.wartosci[1][1], 2);
    EXPECT_TRUE(S().plansza.notatki[1][1].empty());
    EXPECT_EQ(S().stan.poz_historii, 1);
    EXPECT_EQ(Pomocy(), 0);
    Stuknij(Qt::Key_P);
    Klatka();
    ASSERT_FALSE(S().stan.pauza);
  }
  // Out of the pause the keys act again.
  EXPECT_EQ(Klawisz(Qt::Key_F9), std::vector<std::string>{"Błędnych cyfr na planszy: 1.\nSą zaznaczone, dopóki ich nie zmienisz."});
  EXPECT_EQ(Pomocy(), 1);
}

// What counts as a help: F9 and Shift+F9 need a typed digit and then count whatever they
// find; W counts when it tells of a wrong digit, whether the check it offers is taken or
// not; a hint counts when it changed a cell.
TEST_F(Pomoce, EachHelpCountsOnceByOneRule) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  const std::string bez_cyfr = "Na planszy nie ma jeszcze wpisanych cyfr.\nNie ma czego sprawdzać.";
  EXPECT_EQ(Klawisz(Qt::Key_F9), std::vector<std::string>{bez_cyfr});
  EXPECT_EQ(Klawisz(Qt::Key_F9, Qt::ShiftModifier), std::vector<std::string>{bez_cyfr});
  EXPECT_EQ(Pomocy(), 0);

  Cyfra(1, 1, Qt::Key_1);  // right
  EXPECT_EQ(Klawisz(Qt::Key_F9), std::vector<std::string>{"Wszystkie wpisane cyfry są poprawne."});
  EXPECT_EQ(Pomocy(), 1);
  EXPECT_EQ(Klawisz(Qt::Key_F9, Qt::ShiftModifier), std::vector<std::string>{"Wszystkie wpisane cyfry są poprawne."});
  EXPECT_EQ(Pomocy(), 2);

  // A hint in the selected cell that already holds its digit changes nothing.
  S().stan.kursor_x = S().stan.kursor_y = 1;
  Klik(912, 418);  // Podpowiedź w zaznaczonym polu
  EXPECT_EQ(S().plansza.wartosci[1][1], 1);
  EXPECT_EQ(Pomocy(), 2);
  S().stan.kursor_x = 2;
  S().stan.kursor_y = 1;
  Klik(912, 418);
  EXPECT_EQ(S().plansza.wartosci[2][1], 3);
  EXPECT_EQ(Pomocy(), 3);

  // A wrong digit: W says so and counts, declined or taken; the check after a yes is free.
  Cyfra(1, 2, Qt::Key_1);
  EXPECT_EQ(Klawisz(Qt::Key_W), std::vector<std::string>{BezPodzialow(PYTANIE_BLEDY)});  // Escape: no
  EXPECT_EQ(Pomocy(), 4);
  EXPECT_FALSE(CzyBlad(S(), 1, 2));
  const std::vector<std::string> tak = Klawisz(Qt::Key_W, {}, 0);
  ASSERT_EQ(tak.size(), 2u);
  EXPECT_EQ(tak[0], BezPodzialow(PYTANIE_BLEDY));
  EXPECT_EQ(tak[1], "Błędnych cyfr na planszy: 1.\nSą zaznaczone, dopóki ich nie zmienisz.");
  EXPECT_TRUE(CzyBlad(S(), 1, 2));
  EXPECT_EQ(Pomocy(), 5);
}

// The Gra menu's helper entries: painted below a separator and acting on a click.
TEST_F(Pomoce, TheMenuEntriesActAndTheMenuClosesBelowThem) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  const QImage bez_menu = O().Bufor().copy(114, 158, 330, 80);
  Klik(150, 10);
  ASSERT_TRUE(S().stan.menu_otwarte);
  EXPECT_NE(O().Bufor().copy(114, 158, 330, 80), bez_menu);
  DXDrawMouseMove(S(), 200, 205, 0);
  EXPECT_EQ(S().stan.poz_menu, 8);
  const bool kombinacje = S().Gracz().kombinacje;
  Klik(200, 165);  // Kombinacje: the panel's switch
  EXPECT_FALSE(S().stan.menu_otwarte);
  EXPECT_NE(S().Gracz().kombinacje, kombinacje);
  Cyfra(1, 1, Qt::Key_1);  // something to check
  std::vector<std::string> teksty;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    teksty.push_back(Tresc(w));
    Stuknij(Qt::Key_Escape);
  });
  Klik(150, 10);
  Klik(200, 205);  // Sprawdź błędy
  Klatka();
  Czekaj(50);
  EXPECT_EQ(teksty, std::vector<std::string>{"Wszystkie wpisane cyfry są poprawne."});
  EXPECT_FALSE(S().stan.menu_otwarte);
  // The drop-down reaches below the last entry; a click beyond its edge closes it and does nothing else.
  Klik(150, 10);
  Klik(200, 250);
  EXPECT_TRUE(S().stan.menu_otwarte);
  Klik(200, 263);
  EXPECT_FALSE(S().stan.menu_otwarte);
  EXPECT_EQ(Pomocy(), 1);
}

}  // namespace
}  // namespace sumora::test

namespace sumora::test {
namespace {

// The player's boards chosen by their names on the own tab of the real saved-games
// dialog, while games on other boards of the collection run: each game and each
// record belongs to the board whose row was chosen.
class PlanszeWlasne : public Klawisze {
 protected:
  void SetUp() override {
    Klawisze::SetUp();
    Gracze({"Ala"});
    TMagazyn m(program, uzytkownik);
    for (const char* opis : {"pierwsza", "druga", "trzecia"})
      ASSERT_TRUE(m.DodajPlanszeGraczy(Narysuj(MALA), 0, "Ala", opis).ok());
    Przygotuj();
    ASSERT_TRUE(Start());
  }
  // More files before the program starts.
  virtual void Przygotuj() {}
  void Ctrl(Qt::Key k) {
    Wcisnij(Qt::Key_Control, Qt::ControlModifier);
    Stuknij(k, Qt::ControlModifier);
    Pusc(Qt::Key_Control);
    Klatka();
  }
  // Ctrl+O, the own tab (or the maker's), the row of that text selected; then `co` in the dialog.
  void WOknieZapisow(const QString& opis, std::function<void(TfrmListaZapisow*)> co, bool wlasne = true) {
    sekretarka->odpowiedzi.push_front([this, opis, co, wlasne](QWidget* w) {
      auto* d = dynamic_cast<TfrmListaZapisow*>(w);
      if (!d) {
        ADD_FAILURE() << "no saved-games dialog";
        w->close();
        return;
      }
      if (wlasne) QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
      if (opis.isEmpty()) return co(d);
      const auto wiersze = d->ListBoxZapisow()->findItems(opis, Qt::MatchExactly);
      if (wiersze.size() != 1) {
        ADD_FAILURE() << "no row " << opis.toStdString();
        d->reject();
        return;
      }
      d->ListBoxZapisow()->setCurrentItem(wiersze[0]);
      co(d);
    });
    Ctrl(Qt::Key_O);
  }
  void Otworz(const QString& opis) {
    WOknieZapisow(opis, [this](TfrmListaZapisow*) { Stuknij(Qt::Key_Return); });
  }
  // A key whose box (if any) is closed with Escape.
  void KlawiszZeSkrzynka(Qt::Key k) {
    sekretarka->odpowiedzi.push_back([this](QWidget*) { Stuknij(Qt::Key_Escape); });
    Stuknij(k);
    for (int i = 0; i < 3; ++i) Klatka();
    Czekaj(50);
    sekretarka->odpowiedzi.clear();
  }
  // The next question box answered with a click on its yes.
  void Tak() {
    sekretarka->odpowiedzi.push_back([](QWidget* w) {
      if (auto* p = dynamic_cast<TPytanieTakAnuluj*>(w)) QTest::mouseClick(p->prz_tak(), Qt::LeftButton);
      else {
        ADD_FAILURE() << "no question";
        w->close();
      }
    });
  }
};

TEST_F(PlanszeWlasne, EachRowOpensItsOwnBoardAndItsTryIsCountedThere) {
  for (const auto& [opis, nr] : {std::pair{"pierwsza", 1}, {"druga", 2}, {"trzecia", 3}, {"pierwsza", 1}}) {
    Otworz(opis);
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry) << opis;
    EXPECT_EQ(S().stan.rodz_gry, RODZAJ_GRACZY) << opis;
    EXPECT_EQ(S().stan.nr_planszy_gry, nr) << opis;
    EXPECT_EQ(S().wlasna.opis, opis);
  }
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 1, "IL_PROB"), 2);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 1);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 3, "IL_PROB"), 1);
}

// Usuń of an earlier board during a game on a later one: the game's time and helps
// are booked on its own board; the removed board does not come back.
TEST_F(PlanszeWlasne, RemovingAnEarlierBoardDuringAGameLeavesTheGameOnItsBoard) {
  Otworz("trzecia");
  ASSERT_EQ(S().stan.nr_planszy_gry, 3);
  Stuknij(Qt::Key_1);  // right: 1 3 / 2 1
  Klatka();
  zegar.teraz += 38;
  Klatka();
  KlawiszZeSkrzynka(Qt::Key_F9);
  WOknieZapisow("pierwsza", [this](TfrmListaZapisow* d) {
    Tak();
    QTest::mouseClick(d->pnlUsun(), Qt::LeftButton);
    d->activateWindow();  // the player clicks the dialog again
    EXPECT_TRUE(QTest::qWaitFor([d] { return QGuiApplication::focusWindow() == d->windowHandle(); }, 2000));
    EXPECT_EQ(d->ListBoxZapisow()->count(), 2);
    Stuknij(Qt::Key_Escape);
  });
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().stan.nr_planszy_gry, 3);
  KlawiszZeSkrzynka(Qt::Key_F9);
  zegar.teraz += 5;
  Klatka();
  Tak();  // the game is not saved: leave it all the same
  Ctrl(Qt::Key_N);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 3, "CZAS"), 43);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 3, "IL_PODPOWIEDZI"), 2);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 3, "IL_PROB"), 1);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "CZAS"), 0);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 0);
  std::ifstream f(PlikGier(RODZAJ_GRACZY));
  const std::string gry((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(gry.find("<OPIS>pierwsza</OPIS>"), std::string::npos);
  EXPECT_EQ(S().magazyn.IlePlanszGraczy(), 2);
}

// The creator: a board saved, Wyczyść, another board saved beside it (no description
// offered, nothing asked); saving the board being edited asks replace / new / cancel
// in its own box, and each answer does what it says.
TEST_F(PlanszeWlasne, ClearingTheCreatorStartsANewBoardAndSavingAnEditedOneAsksHowInItsBox) {
  DoKreatora();
  auto wklej = [&](const std::vector<std::string>& rysunek) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(KodPlanszy(Narysuj(rysunek)).kod));
    sekretarka->odpowiedzi.push_back([this](QWidget*) { Stuknij(Qt::Key_Escape); });  // the verdict
    Ctrl(Qt::Key_V);
  };
  std::vector<QString> oferowane;
  // Ctrl+S: the description typed (nothing typed keeps the one offered); then the
  // three-answer box when it comes, and the message.
  auto zapisz = [&](const QString& opis, std::function<void(TPytanieZastapNowaAnuluj*)> odpowiedz) {
    sekretarka->odpowiedzi.push_back([this, opis, &oferowane](QWidget* w) {
      auto* o = dynamic_cast<TFOpisPlanszy*>(w);
      if (!o) {
        ADD_FAILURE() << "no description box";
        w->close();
        return;
      }
      oferowane.push_back(o->pole()->text());
      if (!opis.isEmpty()) {
        o->pole()->clear();
        QTest::keyClicks(o->pole(), opis);
      }
      Stuknij(Qt::Key_Return);
    });
    if (odpowiedz)
      sekretarka->odpowiedzi.push_back([odpowiedz](QWidget* w) {
        auto* p = dynamic_cast<TPytanieZastapNowaAnuluj*>(w);
        if (!p) {
          ADD_FAILURE() << "no replace box";
          w->close();
          return;
        }
        odpowiedz(p);
      });
    sekretarka->odpowiedzi.push_back([this](QWidget* w) {
      if (!dynamic_cast<TKomunikat*>(w)) ADD_FAILURE() << "no message";
      Stuknij(Qt::Key_Return);
    });
    Ctrl(Qt::Key_S);
    Czekaj(50);
    sekretarka->odpowiedzi.clear();
  };
  const auto plansze = [&] {
    std::vector<std::string> opisy;
    const int n = WypelnijZapisyWlasne(S());
    for (int k = 0; k < n; ++k) opisy.push_back(S().magazyn.lista_zapisow_okna[k].opis);
    return opisy;
  };
  const std::vector<std::string> INNA = {"# 4\\ 3\\", "\\3 . .", "\\4 . ."};

  wklej(MALA);
  zapisz("Plansza A", {});
  Tak();
  Klik(900, 257);  // Wyczyść
  wklej(INNA);
  zapisz("Plansza B", {});
  EXPECT_EQ(oferowane, (std::vector<QString>{"", ""}));
  EXPECT_EQ(plansze(), (std::vector<std::string>{"pierwsza", "druga", "trzecia", "Plansza A", "Plansza B"}));

  zapisz("", [](TPytanieZastapNowaAnuluj* p) { QTest::mouseClick(p->prz_nowa(), Qt::LeftButton); });
  EXPECT_EQ(plansze().size(), 6u);
  zapisz("Plansza C", [](TPytanieZastapNowaAnuluj* p) { QTest::mouseClick(p->prz_zastap(), Qt::LeftButton); });
  EXPECT_EQ(plansze(), (std::vector<std::string>{"pierwsza", "druga", "trzecia", "Plansza A", "Plansza B", "Plansza C"}));
  sekretarka->odpowiedzi.push_back([this](QWidget* w) {
    if (auto* o = dynamic_cast<TFOpisPlanszy*>(w)) o->pole()->setText("Plansza D");
    Stuknij(Qt::Key_Return);
  });
  sekretarka->odpowiedzi.push_back([](QWidget* w) {
    auto* p = dynamic_cast<TPytanieZastapNowaAnuluj*>(w);
    if (!p) {
      ADD_FAILURE() << "no replace box";
      w->close();
      return;
    }
    QTest::mouseClick(p->prz_anuluj(), Qt::LeftButton);
  });
  Ctrl(Qt::Key_S);
  Czekaj(50);
  EXPECT_TRUE(sekretarka->odpowiedzi.empty());
  sekretarka->odpowiedzi.clear();
  EXPECT_EQ(plansze(), (std::vector<std::string>{"pierwsza", "druga", "trzecia", "Plansza A", "Plansza B", "Plansza C"}));
  EXPECT_EQ(S().stan.edytowana_plansza, 6);
}

// Saved games of Ala (player 1) on two maker's boards and of player 2 on one of them,
// two shipped own boards and the player boards: what the saved-games dialog's buttons
// and keys, BRAWO! and Ctrl+S do to them, read from the files.
class ZapisaneGry : public PlanszeWlasne {
 protected:
  static constexpr int ALA = 1, INNY = 2;
  void Przygotuj() override {
    std::string t = TekstPlikuPlansz(Kopie(1, 2, 0));
    for (const char* opis : {"<OPIS>Moja pierwsza</OPIS>", "<OPIS>Moja druga</OPIS>"})
      t.replace(t.find("<OPIS/>"), 7, opis);
    PiszPlik(program / "Plansza" / "plansza11.xml", t);
    TMagazyn m(program, uzytkownik);
    TPlansza p = Narysuj(MALA);
    p.wartosci[1][1] = 1;  // a right digit in the first cell
    for (const auto& [rodz, nr, gracz] :
         {std::tuple{1, 101, ALA}, std::tuple{1, 101, INNY}, std::tuple{2, 1101, ALA}, std::tuple{1, 102, INNY}})
      ASSERT_TRUE(m.ZapiszPlanszeGracza(rodz, nr, gracz, p, 1, [&, gracz = gracz](TLiczniki& l) {
                     l = {gracz, 50 + gracz, 20 + gracz, 40, 1, 3 + gracz, 1, 2, 2};
                   }).ok());
  }
  fs::path PlikZapisanych(int rodz) const {
    return uzytkownik / "Gra" / ("gra_tl" + std::to_string(rodz) + ".xml");
  }
  // The player's saved board in the saved-boards file.
  bool MaZapis(int rodz, int nr, int gracz) const {
    pugi::xml_document d;
    if (!d.load_file(PlikZapisanych(rodz).c_str())) return false;
    return d.select_node(("//SUDOKU[DANE/NR_PLANSZY=" + std::to_string(nr) + "]/GRACZ[NR_GRACZA=" +
                          std::to_string(gracz) + "]/PLANSZA").c_str())
        .node();
  }
  // Every counter of the player's record of the board, by name.
  std::map<std::string, std::string> Rekord(int rodz, int nr, int gracz) const {
    std::map<std::string, std::string> r;
    pugi::xml_document d;
    if (!d.load_file(PlikGier(rodz).c_str())) return r;
    const pugi::xml_node g = d.select_node(("//SUDOKU[DANE/NR_PLANSZY=" + std::to_string(nr) +
                                            "]/GRACZ[NR_GRACZA=" + std::to_string(gracz) + "]").c_str())
                                 .node();
    for (pugi::xml_node e : g.children()) r[e.name()] = e.text().as_string();
    return r;
  }
  static std::map<std::string, std::string> BezZapisow(std::map<std::string, std::string> r) {
    r["IL_ZAPISOW"] = "0";
    return r;
  }
  // The next box answered with Escape; its text kept.
  void Anuluj(std::string& tekst) {
    sekretarka->odpowiedzi.push_back([this, &tekst](QWidget* w) {
      tekst = BezPodzialow(Tekst(w));
      Stuknij(Qt::Key_Escape);
    });
  }
  void Tak(std::string& tekst) {
    sekretarka->odpowiedzi.push_back([&tekst](QWidget* w) {
      tekst = BezPodzialow(Tekst(w));
      if (auto* p = dynamic_cast<TPytanieTakAnuluj*>(w)) QTest::mouseClick(p->prz_tak(), Qt::LeftButton);
      else w->close();
    });
  }
  static QStringList Wiersze(TfrmListaZapisow* d) {
    QStringList w;
    for (int i = 0; i < d->ListBoxZapisow()->count(); ++i) w << d->ListBoxZapisow()->item(i)->text();
    return w;
  }
  void Wybierz(TfrmListaZapisow* d, const QString& wiersz) {
    const auto w = d->ListBoxZapisow()->findItems(wiersz, Qt::MatchExactly);
    ASSERT_EQ(w.size(), 1) << wiersz.toStdString();
    d->ListBoxZapisow()->setCurrentItem(w[0]);
  }
  // The player focuses the dialog again after a box closed.
  void Fokus(TfrmListaZapisow* d) {
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([d] { return QGuiApplication::focusWindow() == d->windowHandle(); }, 2000));
  }
  void Cyfra(int x, int y, Qt::Key k) {
    S().stan.kursor_x = x;
    S().stan.kursor_y = y;
    Stuknij(k);
    Klatka();
  }
};

double Luminancja(QRgb c) {
  auto k = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * k(qRed(c)) + 0.7152 * k(qGreen(c)) + 0.0722 * k(qBlue(c));
}

// The share of the ground's pixels against which the text's colour (the pixel that
// changed most) reaches a contrast of 4.5 : 1.
double Czytelnosc(const QImage& tlo, const QImage& z_tekstem) {
  QRgb tekst = 0;
  int najwiecej = -1;
  for (int y = 0; y < tlo.height(); ++y)
    for (int x = 0; x < tlo.width(); ++x) {
      const QRgb a = tlo.pixel(x, y), b = z_tekstem.pixel(x, y);
      const int roznica = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      if (roznica > najwiecej) najwiecej = roznica, tekst = b;
    }
  int dobre = 0;
  const double lt = Luminancja(tekst);
  for (int y = 0; y < tlo.height(); ++y)
    for (int x = 0; x < tlo.width(); ++x) {
      const double lp = Luminancja(tlo.pixel(x, y));
      dobre += (std::max(lt, lp) + 0.05) / (std::min(lt, lp) + 0.05) >= 4.5;
    }
  return static_cast<double>(dobre) / (tlo.width() * tlo.height());
}

const QString STANDARD_101 = "rodzaj STANDARD - poziom ŁATWY - nr 101";
const QString HOLEY_1101 = "rodzaj HOLEY - poziom ŁATWY - nr 1101";

// Usuń and Delete on the maker's tab: a question naming family, level and number; on
// Anuluj nothing changes; on Tak that player's saved board goes and IL_ZAPISOW becomes
// 0, his other counters, other boards and other players staying as they were.
TEST_F(ZapisaneGry, UsunAndDeleteOnTheMakersTabRemoveOnlyThatSave) {
  const auto ala_101 = Rekord(1, 101, ALA), inny_101 = Rekord(1, 101, INNY), ala_1101 = Rekord(2, 1101, ALA);
  ASSERT_EQ(ala_101.at("IL_ZAPISOW"), "2");
  const struct {
    QString wiersz;
    bool klawisz;  // Delete, or a click on Usuń
    int rodz, nr;
    std::string pytanie;
  } przypadki[] = {
      {STANDARD_101, true, 1, 101, "Czy na pewno usunąć zapisaną grę?\nSTANDARD, poziom ŁATWY, plansza nr 101\nWyniki planszy zostają."},
      {HOLEY_1101, false, 2, 1101, "Czy na pewno usunąć zapisaną grę?\nHOLEY, poziom ŁATWY, plansza nr 1101\nWyniki planszy zostają."},
  };
  std::vector<QStringList> listy;
  WOknieZapisow(
      "", [&](TfrmListaZapisow* d) {
        listy.push_back(Wiersze(d));
        for (const auto& p : przypadki) {
          SCOPED_TRACE(p.wiersz.toStdString());
          Wybierz(d, p.wiersz);
          auto usun = [&] {
            if (p.klawisz) Stuknij(Qt::Key_Delete);
            else QTest::mouseClick(d->pnlUsun(), Qt::LeftButton);
            Fokus(d);
          };
          const std::string tl = CzytajCaly(PlikZapisanych(p.rodz)), gry = CzytajCaly(PlikGier(p.rodz));
          std::string pytanie;
          Anuluj(pytanie);
          usun();
          EXPECT_EQ(pytanie, p.pytanie);
          EXPECT_TRUE(MaZapis(p.rodz, p.nr, ALA));
          EXPECT_EQ(CzytajCaly(PlikZapisanych(p.rodz)), tl);
          EXPECT_EQ(CzytajCaly(PlikGier(p.rodz)), gry);
          Tak(pytanie);
          usun();
          EXPECT_EQ(pytanie, p.pytanie);
          EXPECT_FALSE(MaZapis(p.rodz, p.nr, ALA));
          listy.push_back(Wiersze(d));
        }
        Stuknij(Qt::Key_Escape);
      },
      false);
  ASSERT_EQ(listy.size(), 3u);
  EXPECT_EQ(listy[0], (QStringList{STANDARD_101, HOLEY_1101}));
  EXPECT_EQ(listy[1], QStringList{HOLEY_1101});
  EXPECT_TRUE(listy[2].isEmpty());
  EXPECT_EQ(Rekord(1, 101, ALA), BezZapisow(ala_101));
  EXPECT_EQ(Rekord(2, 1101, ALA), BezZapisow(ala_1101));
  // The other player's saves, on the same board and on another, are untouched.
  EXPECT_EQ(Rekord(1, 101, INNY), inny_101);
  EXPECT_TRUE(MaZapis(1, 101, INNY));
  EXPECT_TRUE(MaZapis(1, 102, INNY));
  // The choice screen's row of the board shows no save any more.
  EXPECT_EQ(S().Wiersz(0).nr_planszy, 101);
  EXPECT_EQ(S().Wiersz(0).il_zapisow, 0);
}

// Nowa gra on the maker's tab leaves the game on screen (asked) and starts the
// selected board afresh: no digit of its save, one try more, the save kept.
TEST_F(ZapisaneGry, NowaGraOnTheMakersTabStartsTheBoardAfreshAndKeepsItsSave) {
  OtworzPierwsza();
  Cyfra(2, 1, Qt::Key_3);
  const auto przed = Rekord(2, 1101, ALA);
  std::string pytanie;
  WOknieZapisow(
      "", [&](TfrmListaZapisow* d) {
        Wybierz(d, HOLEY_1101);
        Tak(pytanie);
        QTest::mouseClick(d->pnlNowa(), Qt::LeftButton);
      },
      false);
  EXPECT_EQ(pytanie, BezPodzialow(PYTANIE_NOWA_GRA));
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().stan.rodz_gry, 2);
  EXPECT_EQ(S().stan.nr_planszy_gry, 1101);
  EXPECT_FALSE(S().stan.gra_zapisana);
  EXPECT_EQ(S().plansza.wartosci[1][1], 0);
  auto po = przed;
  po["IL_PROB"] = std::to_string(std::stoi(przed.at("IL_PROB")) + 1);
  EXPECT_EQ(Rekord(2, 1101, ALA), po);
  EXPECT_TRUE(MaZapis(2, 1101, ALA));
}

// BRAWO! on a board whose save was opened removes that save with the success in one
// step; the other player's save of it stays.
TEST_F(ZapisaneGry, BrawoOnABoardWithASaveRemovesIt) {
  const auto przed = Rekord(1, 101, ALA), inny = Rekord(1, 101, INNY);
  OtworzPierwsza();  // Enter on a row with a save opens the save
  ASSERT_TRUE(S().stan.gra_zapisana);
  ASSERT_EQ(S().plansza.wartosci[1][1], 1);
  Cyfra(2, 1, Qt::Key_3);
  Cyfra(1, 2, Qt::Key_2);
  std::string brawo;
  sekretarka->odpowiedzi.push_back([&](QWidget* w) {
    brawo = Tekst(w);
    Stuknij(Qt::Key_Return);
  });
  Cyfra(2, 2, Qt::Key_1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !brawo.empty(); }, 3000));
  EXPECT_EQ(brawo.rfind("BRAWO!", 0), 0u) << brawo;
  EXPECT_FALSE(MaZapis(1, 101, ALA));
  auto po = BezZapisow(przed);
  po["IL_PROB"] = std::to_string(std::stoi(przed.at("IL_PROB")) + 1);
  po["IL_SUKCESOW"] = std::to_string(std::stoi(przed.at("IL_SUKCESOW")) + 1);
  po["NAJLEPSZY_CZAS"] = "21";  // the save's clock, shorter than the 40 kept
  EXPECT_EQ(Rekord(1, 101, ALA), po);
  EXPECT_EQ(Rekord(1, 101, INNY), inny);
  EXPECT_TRUE(MaZapis(1, 101, INNY));
  EXPECT_FALSE(S().stan.gra_zapisana);
  Ctrl(Qt::Key_N);  // a finished game leaves without a question
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(S().Wiersz(0).il_zapisow, 0);
  EXPECT_FALSE(MaZapis(1, 101, ALA));
}

// Ctrl+S in a game on a shipped own board and on a player board saves it like any
// other; the own tab opens it again with its digit and its clock, and Delete there
// does what its Usuń does.
TEST_F(ZapisaneGry, GamesOnOwnAndPlayerBoardsAreSavedAndOpenAgain) {
  const struct {
    QString opis;
    int rodz, nr;
  } przypadki[] = {{"Moja druga", RODZAJ_WLASNY, 2}, {"druga", RODZAJ_GRACZY, 2}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis.toStdString());
    Otworz(p.opis);
    ASSERT_EQ(S().stan.rodz_gry, p.rodz);
    ASSERT_EQ(S().stan.nr_planszy_gry, p.nr);
    const int bazowy = S().stan.czas_bazowy;
    Cyfra(1, 1, Qt::Key_1);
    zegar.teraz += 6;
    Klatka();
    Ctrl(Qt::Key_S);  // no box: an unexpected one fails the test
    EXPECT_TRUE(MaZapis(p.rodz, p.nr, ALA));
    EXPECT_EQ(Rekord(p.rodz, p.nr, ALA).at("IL_ZAPISOW"), "1");
    EXPECT_EQ(Rekord(p.rodz, p.nr, ALA).at("CZAS_OST_ZAPIS"), std::to_string(bazowy + 6));
    EXPECT_TRUE(NapisZapisano(S()));
    Ctrl(Qt::Key_N);  // saved: leaves without a question
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
    Otworz(p.opis);
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
    EXPECT_EQ(S().stan.rodz_gry, p.rodz);
    EXPECT_EQ(S().plansza.wartosci[1][1], 1);
    EXPECT_EQ(S().stan.czas_bazowy, bazowy + 6);
    EXPECT_TRUE(S().stan.gra_zapisana);
    Ctrl(Qt::Key_N);
  }
  // Delete on the own tab asks as Usuń does and removes the player board.
  std::string pytanie;
  WOknieZapisow("pierwsza", [&](TfrmListaZapisow* d) {
    Tak(pytanie);
    Stuknij(Qt::Key_Delete);
    Fokus(d);
    EXPECT_TRUE(d->ListBoxZapisow()->findItems("pierwsza", Qt::MatchExactly).isEmpty());
    Stuknij(Qt::Key_Escape);
  });
  EXPECT_EQ(pytanie, "Czy na pewno usunąć planszę „pierwsza”\nrazem z jej wynikami i zapisanymi grami?");
  EXPECT_EQ(S().magazyn.IlePlanszGraczy(), 2);
}

// "Zapisano" in the top bar for two seconds of the game's clock after a save, over
// nothing but the bar; every skin, with SUMORA_ZRZUTY set written there as PNG files.
TEST_F(ZapisaneGry, ZapisanoShowsForTwoSecondsAfterASave) {
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  const auto& m = uklad::Miejsce("gra.zapisano");
  const QRect r(m.x, m.y, m.w, m.h);
  for (int skorka = 0; skorka < 3; ++skorka) {
    SCOPED_TRACE(skorka);
    S().Gracz().skorka = skorka;
    ASSERT_TRUE(ZaladujSkorkeGracza(S()));
    Stuknij(Qt::Key_Down);  // 102, 103, 104: Ala has no save of them
    OtworzPierwsza();
    ASSERT_FALSE(S().stan.gra_zapisana);
    Cyfra(1, 1, Qt::Key_1);
    const QImage bez = O().Bufor().copy(r);
    Ctrl(Qt::Key_S);
    ASSERT_EQ(Rekord(1, S().stan.nr_planszy_gry, ALA).at("IL_ZAPISOW"), "1");
    const QImage z_napisem = O().Bufor().copy(r);
    EXPECT_NE(z_napisem, bez);
    EXPECT_GE(Czytelnosc(bez, z_napisem), 0.95);
    if (folder) O().Bufor().save(QString("%1/zapisano_%2.png").arg(folder).arg(skorka));
    zegar.teraz += 1.9;
    Klatka();
    EXPECT_EQ(O().Bufor().copy(r), z_napisem);
    zegar.teraz += 0.2;
    Klatka();
    EXPECT_EQ(O().Bufor().copy(r), bez);
    Ctrl(Qt::Key_N);
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  }
  // The text's place lies in the top bar, clear of its click areas and of every cell.
  for (const char* obszar : {"gora.inne", "gora.inne.2", "gora.wiadomosc_nowa", "gora.wiadomosc_nowa.2",
                             "gora.wiadomosci", "gora.wiadomosci.2"}) {
    const auto& o = uklad::Miejsce(obszar, 2);
    EXPECT_FALSE(r.intersects(QRect(o.x, o.y, o.w, o.h))) << obszar;
  }
  EXPECT_LT(r.bottom(), 22);  // above the largest board, whose cells start at y 35
}

// The helpers' row in the side panel's head does what W, F9, Shift+F9 and K do, each
// lit under the mouse; once the board is solved only the combinations act.
TEST_F(Pomoce, TheHelpersRowActsAsItsKeys) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzPierwsza();
  const auto srodek = [](const char* n) {
    const uklad::TObszar& o = uklad::Obszar(n);
    return QPoint((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2);
  };
  const QRect glowa(812, 33, 201, 31);
  const QImage spokojna = O().Bufor().copy(glowa);
  QTest::mouseMove(&O(), srodek("gra.krok"));
  Klatka();
  EXPECT_NE(O().Bufor().copy(glowa), spokojna) << "lit under the mouse";
  EXPECT_TRUE(S().reka);
  QTest::mouseMove(&O(), QPoint(700, 700));
  Klatka();
  EXPECT_EQ(O().Bufor().copy(glowa), spokojna);

  // W: the next step is shown and told.
  std::vector<std::string> teksty;
  auto czytaj = [&] {
    sekretarka->odpowiedzi.push_back([&](QWidget* w) {
      teksty.push_back(Tresc(w));
      Stuknij(Qt::Key_Escape);
    });
  };
  czytaj();
  Klik(srodek("gra.krok").x(), srodek("gra.krok").y());
  Czekaj(50);
  EXPECT_TRUE(S().pomoc.krok_pokazany);
  ASSERT_EQ(teksty.size(), 1u);
  teksty.clear();
  Cyfra(1, 1, Qt::Key_1);
  czytaj();
  Klik(srodek("gra.bledy").x(), srodek("gra.bledy").y());
  Czekaj(50);
  Cyfra(2, 1, Qt::Key_5);  // wrong
  Cyfra(1, 2, Qt::Key_2);  // right, typed after it
  czytaj();
  Klik(srodek("gra.wstecz").x(), srodek("gra.wstecz").y());
  Czekaj(50);
  EXPECT_EQ(teksty, (std::vector<std::string>{"Wszystkie wpisane cyfry są poprawne.",
                                              "Cofnięto 2 ruchy — Ctrl+Y przywraca"}));
  EXPECT_EQ(S().plansza.wartosci[2][1], 0);
  EXPECT_EQ(S().plansza.wartosci[1][2], 0);
  const bool kombinacje = S().Gracz().kombinacje;
  Klik(srodek("gra.sumy").x(), srodek("gra.sumy").y());
  EXPECT_NE(S().Gracz().kombinacje, kombinacje);

  // Solved: the first three rest, the combinations still switch.
  sekretarka->odpowiedzi.push_back([&](QWidget*) { Stuknij(Qt::Key_Escape); });
  for (auto [x, y, k] : {std::tuple{2, 1, Qt::Key_3}, {1, 2, Qt::Key_2}, {2, 2, Qt::Key_1}}) Cyfra(x, y, k);
  Czekaj(50);
  ASSERT_EQ(S().stan.stan_gry, GRA_ZAKONCZONA);
  const int pomocy = Pomocy();
  for (const char* n : {"gra.krok", "gra.bledy", "gra.wstecz"}) Klik(srodek(n).x(), srodek(n).y());
  Czekaj(50);
  EXPECT_EQ(Pomocy(), pomocy);
  EXPECT_FALSE(S().pomoc.krok_pokazany);
  Klik(srodek("gra.sumy").x(), srodek("gra.sumy").y());
  EXPECT_EQ(S().Gracz().kombinacje, kombinacje);
}

// BRAWO! and its ways on, answered with real clicks in the real box.
class Brawo : public PlanszeWlasne {
 protected:
  void Przygotuj() override {
    TMagazyn m(program, uzytkownik);
    ASSERT_TRUE(m.ZmienLiczniki(1, 102, 1, [](TLiczniki& l) { l.il_sukcesow = 1; }).ok());
  }
  // Types MALA's solution into the board on screen; the BRAWO! box that follows is
  // answered with a click on the button `przycisk` picks, a box after it by `potem`.
  // Returns BRAWO!'s text.
  std::string Rozwiaz(std::function<QWidget*(TPytanieBrawo*)> przycisk, std::function<void(QWidget*)> potem = {}) {
    std::string tresc;
    sekretarka->odpowiedzi.push_back([&tresc, przycisk](QWidget* w) {
      tresc = Tekst(w);
      auto* b = dynamic_cast<TPytanieBrawo*>(w);
      if (!b) {
        ADD_FAILURE() << "no BRAWO! box";
        w->close();
        return;
      }
      QTest::mouseClick(przycisk(b), Qt::LeftButton);
    });
    if (potem) sekretarka->odpowiedzi.push_back(potem);
    for (auto [x, y, k] : {std::tuple{1, 1, Qt::Key_1}, {2, 1, Qt::Key_3}, {1, 2, Qt::Key_2}, {2, 2, Qt::Key_1}}) {
      S().stan.kursor_x = x;
      S().stan.kursor_y = y;
      Stuknij(k);
      Klatka();
    }
    (void)QTest::qWaitFor([&] { return !tresc.empty(); }, 3000);
    Klatka();
    return tresc;
  }
  static QWidget* Nastepna(TPytanieBrawo* b) { return b->prz_nastepna(); }
  static QWidget* Lista(TPytanieBrawo* b) { return b->prz_lista(); }
  static QWidget* Zamknij(TPytanieBrawo* b) { return b->prz_zamknij(); }
};

// Następna plansza passes over a board solved before; Lista returns to the choice
// screen on the board just solved; Zamknij stays on it. The caption names each board.
TEST_F(Brawo, NextBoardPassesOverSolvedOnesAndListReturnsToTheSolvedBoard) {
  OtworzPierwsza();
  ASSERT_EQ(S().stan.nr_planszy_gry, 101);
  EXPECT_EQ(TytulGry(S()), "1. STANDARD · łatwy · plansza 101");
  const std::string t = Rozwiaz(Nastepna);
  EXPECT_EQ(t.rfind("BRAWO!", 0), 0u) << t;
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().stan.nr_planszy_gry, 103);
  EXPECT_LT(S().stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(TytulGry(S()), "1. STANDARD · łatwy · plansza 103");
  EXPECT_EQ(Licznik(1, 101, "IL_SUKCESOW"), 1);
  EXPECT_EQ(Licznik(1, 103, "IL_PROB"), 1);
  EXPECT_EQ(Licznik(1, 102, "IL_PROB"), 0);

  Rozwiaz(Zamknij);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(S().stan.nr_planszy_gry, 103);
  // The same solved board again: Lista.
  Ctrl(Qt::Key_N);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  ASSERT_EQ(S().WybranyWiersz().nr_planszy, 103);
  OtworzPierwsza();
  ASSERT_EQ(S().stan.nr_planszy_gry, 103);
  Rozwiaz(Lista);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(S().WybranyWiersz().nr_planszy, 103);
  EXPECT_EQ(S().WybranyWiersz().il_sukcesow, 2);
  EXPECT_EQ(TytulGry(S()), "");
}

// With every other board of the list solved, Następna plansza says so and leaves the
// player on the list.
TEST_F(Brawo, WhenEveryBoardIsSolvedTheListSaysSo) {
  for (int nr = 103; nr <= 120; ++nr)
    ASSERT_TRUE(S().magazyn.ZmienLiczniki(1, nr, 1, [](TLiczniki& l) { l.il_sukcesow = 1; }).ok());
  OtworzPierwsza();
  ASSERT_EQ(S().stan.nr_planszy_gry, 101);
  std::string slowo;
  Rozwiaz(Nastepna, [&](QWidget* w) {
    if (auto* k = dynamic_cast<TKomunikat*>(w)) slowo = k->lbl1()->text().toStdString();
    Stuknij(Qt::Key_Return);
  });
  Czekaj(50);
  EXPECT_EQ(slowo, "Wszystkie plansze tej listy są już rozwiązane.");
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(S().WybranyWiersz().nr_planszy, 101);
}

// On an own board the next unsolved own board opens, by the own tab's order.
TEST_F(Brawo, OnAnOwnBoardTheNextOwnBoardOpens) {
  Otworz("pierwsza");
  ASSERT_TRUE(S().stan.gra_wlasna);
  EXPECT_EQ(TytulGry(S()), "Plansza gracza: „pierwsza”");
  Rozwiaz(Nastepna);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().wlasna.opis, "druga");
  EXPECT_EQ(S().stan.rodz_gry, RODZAJ_GRACZY);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 1, "IL_SUKCESOW"), 1);
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 1);
  // Lista from an own board: the saved-games dialog on its own tab, the solved board listed.
  bool wlasne = false;
  QStringList wiersze;
  Rozwiaz(Lista, [&](QWidget* w) {
    if (auto* d = dynamic_cast<TfrmListaZapisow*>(w)) {
      wlasne = d->Wlasne();
      for (int i = 0; i < d->ListBoxZapisow()->count(); ++i) wiersze << d->ListBoxZapisow()->item(i)->text();
    }
    Stuknij(Qt::Key_Escape);
  });
  Czekaj(50);
  EXPECT_TRUE(wlasne);
  EXPECT_TRUE(wiersze.contains("druga")) << wiersze.join(", ").toStdString();
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_FALSE(S().zapisy_od_wlasnych);
}

}  // namespace
}  // namespace sumora::test
