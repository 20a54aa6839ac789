// The game in progress outlives the end of the session: SIGTERM, SIGHUP and a kill of
// a real game process, the recovery copy it leaves, the question at the next start,
// and the player's own endings that remove the copy.
#include <signal.h>

#include <QProcess>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <pugixml.hpp>

#include "gra_okna.h"
#include "komunikat.h"
#include "klatka.h"
#include "odzysk_gry.h"
#include "okno_gry.h"
#include "przebieg_gry.h"

namespace sumora::test {
namespace {

constexpr int GRACZ = 1;  // the only player of these tests

class Odzysk : public TOknoGry {
 protected:
  bool Start() {
    if (!TOknoGry::Start(&dialogi)) return false;
    QCoreApplication::processEvents();  // the offer waits for the event loop
    return true;
  }
  void Zakoncz() {
    if (prog) prog->Sesja().koniec_programu = true;
    prog.reset();
    aktywna = nullptr;
  }
  fs::path Kopia() const { return PlikOdzysku(uzytkownik, GRACZ); }
  TOdzysk CzytajKopie() const {
    TOdzysk o;
    EXPECT_TRUE(CzytajOdzysk(Kopia(), o).ok());
    return o;
  }
  // The entry of cell (x, y) as the copy on disk holds it.
  std::string Pole(int x, int y) const { return std::string(RozbijWiersz(CzytajKopie().plansza[x])[y]); }
  static std::string CzytajPlik(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A value of the player's records on disk, by XPath below the root.
  std::string Wartosc(const fs::path& plik, const std::string& xpath) const {
    pugi::xml_document d;
    if (!d.load_file(plik.c_str())) return "?";
    return d.select_node(xpath.c_str()).node().text().as_string("-");
  }
  std::string Czas(int rodzaj, int nr_planszy, const char* co = "CZAS") const {
    return Wartosc(PlikGier(rodzaj), "//SUDOKU[DANE/NR_PLANSZY=" + std::to_string(nr_planszy) +
                                         "]/GRACZ[NR_GRACZA=1]/" + co);
  }
  std::string RodzinaGracza() const {
    return Wartosc(uzytkownik / "Dane" / "dane.xml", "//GRACZ[NR_GRACZA=1]/OST_RODZ_SUD");
  }

  // Runs the game process to its scene, then sends the signal. The exit code, or
  // minus the signal that killed it; below -100 when it did not get that far.
  int Dziecko(const char* scena, int sygnal, const std::function<void()>& gdy_gotowe = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(SUMORA_DZIECKO_GRY, {QString::fromStdString(program.string()),
                                 QString::fromStdString(uzytkownik.string()), scena});
    if (!p.waitForStarted(10000)) return -101;
    QByteArray wyjscie;
    while (!wyjscie.contains("gotowe")) {
      if (!p.waitForReadyRead(30000)) {
        p.kill();
        p.waitForFinished();
        return -102;
      }
      wyjscie += p.readAllStandardOutput();
    }
    if (gdy_gotowe) gdy_gotowe();
    ::kill(static_cast<pid_t>(p.processId()), sygnal);
    if (!p.waitForFinished(10000)) {
      p.kill();
      p.waitForFinished();
      return -103;
    }
    return p.exitStatus() == QProcess::CrashExit ? -sygnal : p.exitCode();
  }

  // Board 101 opened with Enter, a 1 typed, the copy written five seconds later.
  void GraZKopia() {
    QTest::keyClick(&O(), Qt::Key_Return);
    Klatka();
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
    QTest::keyClick(&O(), Qt::Key_1);
    zegar.teraz += 5;
    Klatka();
    ASSERT_TRUE(fs::exists(Kopia()));
  }
};

TEST_F(Odzysk, SigtermSixSecondsIntoANewGameBooksTheClockAndTheNextStartResumesIt) {
  Gracze({"Ala"});
  ASSERT_EQ(Dziecko("nowa", SIGTERM), 0);
  EXPECT_EQ(Czas(2, 1102), "6");
  EXPECT_EQ(RodzinaGracza(), "2");  // the player was written
  const TOdzysk o = CzytajKopie();
  EXPECT_EQ(o.rodzaj, 2);
  EXPECT_EQ(o.nr_planszy, 1102);
  EXPECT_EQ(o.czas, 6);
  EXPECT_EQ(o.nierozliczone, 0);  // booked already
  EXPECT_FALSE(o.zapisana);

  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(Start());
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>{"Przywrócić niezakończoną grę?\r\nHOLEY, łatwy, plansza 1102, 0:06 gry"});
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().stan.rodz_sud, 2);
  EXPECT_EQ(S().WybranyWiersz().nr_planszy, 1102);
  EXPECT_EQ(Czas(2, 1102, "IL_PROB"), "2");
  zegar.teraz += 4;
  Klatka();
  EXPECT_EQ(ZegarGry(S()).prawa, 10);  // the clock goes on from six
  ZakonczBezPytania(S());
  EXPECT_EQ(Czas(2, 1102), "10");
}

TEST_F(Odzysk, AGameKilledMidMoveComesBackWithItsEntriesNotesAndClockAndItsSaveUntouched) {
  Gracze({"Ala"});
  ASSERT_EQ(Dziecko("ruchy", SIGKILL), -SIGKILL);
  const fs::path zapisane = uzytkownik / "Gra" / "gra_tl1.xml";
  const std::string zapis = CzytajPlik(zapisane);
  ASSERT_FALSE(zapis.empty());
  EXPECT_EQ(CzytajKopie().czas, 40);

  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(Start());
  ASSERT_EQ(dialogi.pytania.size(), 1u);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  const TPlansza& p = S().plansza;
  EXPECT_EQ(p.wartosci[1][1], 1);
  EXPECT_EQ(p.wartosci[2][1], 3);  // typed after the save
  EXPECT_EQ(p.notatki[1][2], "79");
  EXPECT_EQ(S().stan.czas_bazowy, 40);
  EXPECT_TRUE(S().stan.gra_zapisana);
  EXPECT_EQ(Czas(1, 101, "IL_PROB"), "2");
  EXPECT_EQ(Czas(1, 101, "IL_ZAPISOW"), "1");
  EXPECT_EQ(Czas(1, 101, "CZAS"), "40");
  EXPECT_EQ(CzytajPlik(zapisane), zapis);  // the explicit save is not the copy
  EXPECT_TRUE(fs::exists(Kopia()));

  // The recovered moves are unsaved: closing asks, and the answer ends the game.
  dialogi.odpowiedzi = {1};
  zegar.teraz += 2;
  Klatka();
  EXPECT_TRUE(O().close());
  EXPECT_EQ(dialogi.pytania.back(), PYTANIE_WYJSCIE);
  EXPECT_FALSE(fs::exists(Kopia()));
  EXPECT_EQ(Czas(1, 101, "CZAS_OST_ZAPIS"), "42");
  EXPECT_EQ(Czas(1, 101, "CZAS"), "42");  // the killed run's forty seconds booked once
  EXPECT_EQ(CzytajPlik(zapisane), zapis);
}

// A help before a kill and three after the restore: BRAWO! counts all four, as the record does.
TEST_F(Odzysk, HelpsBeforeAKillCountInTheBravoOfTheRestoredGame) {
  Gracze({"Ala"});
  ASSERT_EQ(Dziecko("pomoc", SIGKILL), -SIGKILL);
  EXPECT_EQ(CzytajKopie().pomoce, 1);
  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(Start());
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  ASSERT_EQ(S().stan.nr_planszy_gry, 101);
  for (auto [x, y] : {std::pair{2, 1}, {1, 2}, {2, 2}}) {
    S().stan.kursor_x = x;
    S().stan.kursor_y = y;
    PokazWZaznaczonymPolu(S());
  }
  ASSERT_EQ(S().stan.stan_gry, GRA_ZAKONCZONA);
  ASSERT_FALSE(dialogi.komunikaty.empty());
  EXPECT_NE(dialogi.komunikaty.back().tresc.find("Użyte podpowiedzi: 4"), std::string::npos)
      << dialogi.komunikaty.back().tresc;
  EXPECT_EQ(Czas(1, 101, "IL_PODPOWIEDZI"), "4");
}

TEST_F(Odzysk, ASignalWhileABoxIsUpEndsTheProgramWithThePlayerWritten) {
  Gracze({"Ala"});
  ASSERT_EQ(Dziecko("okno", SIGHUP), 0);
  EXPECT_EQ(RodzinaGracza(), "2");
  EXPECT_EQ(Czas(2, 1102), "5");
  const TOdzysk o = CzytajKopie();
  EXPECT_EQ(o.czas, 5);
  EXPECT_EQ(Pole(1, 1), "1");
}

TEST_F(Odzysk, TheEventLoopEndedWithTheWindowOpenBooksAsTheSessionsEndDoes) {
  Gracze({"Ala"});
  ASSERT_EQ(Dziecko("wyjscie", 0), 0);  // no signal: it ends by itself
  EXPECT_EQ(Czas(1, 101), "3");
  EXPECT_EQ(Pole(1, 1), "4");
}

TEST_F(Odzysk, ASignalDuringTheUpdatesDownloadAbandonsItAndRemovesThePartialFile) {
  Gracze({"Ala"});
  ASSERT_EQ(Dziecko("pobieranie", SIGTERM), 0);  // a whole download takes fifty seconds
  for (const auto& e : fs::directory_iterator(program))
    EXPECT_EQ(e.path().filename().string().rfind("sum.cab", 0), std::string::npos) << e.path();
}

TEST_F(Odzysk, NoRemovesTheCopyAndAskingIsOncePerRun) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  GraZKopia();
  ZakonczBezPytania(S());
  Zakoncz();
  dialogi.odpowiedzi = {0};
  ASSERT_TRUE(Start());
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>{"Przywrócić niezakończoną grę?\r\nSTANDARD, łatwy, plansza 101, 0:05 gry"});
  EXPECT_FALSE(fs::exists(Kopia()));
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(Czas(1, 101, "IL_PROB"), "1");
  ZaproponujOdzysk(S());  // nothing left, and asked already
  EXPECT_EQ(dialogi.pytania.size(), 1u);
}

TEST_F(Odzysk, AnOwnBoardComesBackThroughItsOwnFiles) {
  std::vector<TPlanszaTestowa> wlasne = Kopie(1, 2, 0);
  std::ofstream(program / "Plansza" / "plansza11.xml") << TekstPlikuPlansz(wlasne);
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  ASSERT_EQ(WypelnijZapisyWlasne(S()), 2);
  ASSERT_TRUE(OtworzZListyZapisow(S(), true, 1));
  S().stan.kursor_x = S().stan.kursor_y = 1;
  WpiszCyfreOkna(S(), 2);
  zegar.teraz += 4;
  Klatka();
  ZakonczBezPytania(S());
  EXPECT_EQ(CzytajKopie().rodzaj, RODZAJ_WLASNY);
  Zakoncz();

  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(Start());
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_TRUE(S().stan.gra_wlasna);
  EXPECT_EQ(S().stan.nr_planszy_gry, S().wlasna.nr_planszy);
  EXPECT_EQ(S().stan.rodz_gry, RODZAJ_WLASNY);
  EXPECT_EQ(S().plansza.wartosci[1][1], 2);
  EXPECT_EQ(S().stan.czas_bazowy, 4);
  EXPECT_EQ(Czas(RODZAJ_WLASNY, 2, "IL_PROB"), "2");
  EXPECT_EQ(Czas(RODZAJ_WLASNY, 1, "IL_PROB"), "-");
  dialogi.odpowiedzi = {1};
  ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
  EXPECT_FALSE(fs::exists(Kopia()));
  EXPECT_EQ(Czas(RODZAJ_WLASNY, 2, "CZAS"), "4");
}

TEST_F(Odzysk, APlayerChosenInThePlayersDialogIsOfferedHisCopy) {
  Gracze({"Ala", "Ola"});
  TOdzysk o;
  o.nr_gracza = 2;
  o.rodzaj = 1;
  o.nr_planszy = 102;
  o.czas = 12;
  std::array<std::int32_t, ROZMIAR> kolumna{};
  kolumna[1] = 5;
  o.plansza[1] = ZapiszWierszLiczb(kolumna);
  ASSERT_TRUE(ZapiszOdzysk(PlikOdzysku(uzytkownik, 2), o).ok());
  ASSERT_TRUE(Start());
  EXPECT_TRUE(dialogi.pytania.empty());  // Ala has none
  dialogi.gracze = [](TMagazyn&, TStanGry& st) { st.nr_gracza = 2; };
  dialogi.odpowiedzi = {1};
  okienko_graczy(S());
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>{"Przywrócić niezakończoną grę?\r\nSTANDARD, łatwy, plansza 102, 0:12 gry"});
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_EQ(S().WybranyWiersz().nr_planszy, 102);
  EXPECT_EQ(S().plansza.wartosci[1][1], 5);
  EXPECT_EQ(S().stan.czas_bazowy, 12);
}

TEST_F(Odzysk, ACopyThatCannotComeBackIsMovedAsideWithAMessage) {
  struct TPrzypadek {
    const char* nazwa;
    std::function<void(const fs::path&)> pisz;
    std::size_t pytan;
  };
  const std::vector<TPrzypadek> przypadki = {
      {"cut short", [](const fs::path& p) { std::ofstream(p) << "<ODZYSK><NR_GRACZA>1</NR_"; }, 0},
      {"wrong root", [](const fs::path& p) { std::ofstream(p) << "<GRY/>"; }, 0},
      {"a bad family", [](const fs::path& p) {
         TOdzysk o;
         o.nr_gracza = 1;
         o.rodzaj = 13;
         ASSERT_TRUE(ZapiszOdzysk(p, o).ok());
         std::string t = CzytajPlik(p);
         std::ofstream(p) << t;
       }, 0},
      {"a board no longer there", [](const fs::path& p) {
         TOdzysk o;
         o.nr_gracza = 1;
         o.rodzaj = 1;
         o.nr_planszy = 999;
         ASSERT_TRUE(ZapiszOdzysk(p, o).ok());
       }, 1},
  };
  Gracze({"Ala"});
  for (const TPrzypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    fs::create_directories(Kopia().parent_path());
    fs::remove(fs::path(Kopia()).concat(".damaged"));
    c.pisz(Kopia());
    dialogi.pytania.clear();
    dialogi.komunikaty.clear();
    dialogi.odpowiedzi = {1};
    ASSERT_TRUE(Start());
    EXPECT_EQ(dialogi.pytania.size(), c.pytan);
    EXPECT_FALSE(fs::exists(Kopia()));
    EXPECT_TRUE(fs::exists(fs::path(Kopia()).concat(".damaged")));
    ASSERT_FALSE(dialogi.komunikaty.empty());
    EXPECT_NE(dialogi.komunikaty.back().tresc.find(".damaged"), std::string::npos);
    EXPECT_EQ(S().stan.tryb_ekranu, ekran_wyboru);
    Zakoncz();
  }
}

TEST_F(Odzysk, WrittenAFewSecondsAfterAChangeAndTheClockAloneLessOften) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  QTest::keyClick(&O(), Qt::Key_Return);
  Klatka();
  QTest::keyClick(&O(), Qt::Key_4);
  Klatka();
  EXPECT_FALSE(fs::exists(Kopia()));  // the game opened less than three seconds ago
  zegar.teraz += ODSTEP_ODZYSKU;
  Klatka();
  ASSERT_TRUE(fs::exists(Kopia()));
  EXPECT_EQ(Pole(1, 1), "4");
  QTest::keyClick(&O(), Qt::Key_Right);
  QTest::keyClick(&O(), Qt::Key_2);
  zegar.teraz += 1;
  Klatka();
  EXPECT_EQ(Pole(2, 1), "");  // not yet
  zegar.teraz += ODSTEP_ODZYSKU - 1;
  Klatka();
  EXPECT_EQ(Pole(2, 1), "2");
  EXPECT_EQ(CzytajKopie().czas, 6);
  zegar.teraz += ODSTEP_ODZYSKU_ZEGARA - 1;
  Klatka();
  EXPECT_EQ(CzytajKopie().czas, 6);  // the clock alone waits longer
  zegar.teraz += 1;
  Klatka();
  EXPECT_EQ(CzytajKopie().czas, 6 + ODSTEP_ODZYSKU_ZEGARA);
}

TEST_F(Odzysk, AFailedWriteIsToldOnceAfterTheFrameAndTheGameGoesOn) {
  Gracze({"Ala"});
  fs::create_directories(Kopia() / "zajete");  // a folder where the copy should go
  ASSERT_TRUE(Start());
  QTest::keyClick(&O(), Qt::Key_Return);
  Klatka();
  for (int d : {1, 2}) {
    QTest::keyClick(&O(), Qt::Key(Qt::Key_0 + d));
    const std::size_t przed = dialogi.komunikaty.size();
    zegar.teraz += ODSTEP_ODZYSKU;
    Klatka();
    Klatka();
    EXPECT_EQ(dialogi.komunikaty.size(), przed);  // nothing shown inside the frames
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc.rfind("Nie można zapisać kopii niezakończonej gry.", 0), 0u);
  EXPECT_EQ(S().plansza.wartosci[1][1], 2);
  EXPECT_EQ(S().stan.tryb_ekranu, ekran_gry);
}

TEST_F(Odzysk, ThePlayersOwnEndingsRemoveTheCopyTheSessionsEndKeepsIt) {
  struct TKoniec {
    const char* nazwa;
    std::deque<int> odpowiedzi;
    std::function<void(TSesja&, TGlowna&)> zrob;
    bool zostaje;
  };
  const std::vector<TKoniec> konce = {
      {"leaves for the list", {1}, [](TSesja& s, TGlowna&) { ZakonczGre(s, PYTANIE_NOWA_GRA); }, false},
      {"restarts", {1}, [](TSesja& s, TGlowna&) { ZacznijOdNowa(s); }, false},
      {"opens another board", {1},
       [](TSesja& s, TGlowna&) {
         ZakonczGre(s, PYTANIE_NOWA_GRA);
         OtworzNowaGre(s, 3);
       },
       false},
      {"solves", {}, [](TSesja& s, TGlowna&) { WpiszRozwiazanie(s); }, false},
      {"gives up", {1}, [](TSesja& s, TGlowna&) { PoddajeSie(s); }, false},
      {"closes answering yes", {1}, [](TSesja&, TGlowna& o) { EXPECT_TRUE(o.close()); }, false},
      {"closing answered no", {0}, [](TSesja&, TGlowna& o) { EXPECT_FALSE(o.close()); }, true},
      {"the session ends", {}, [](TSesja& s, TGlowna&) { ZakonczBezPytania(s); }, true},
      // Last: the saved game opens in the rows after it.
      {"saves", {}, [](TSesja& s, TGlowna&) { ZapiszGre(s); }, false},
  };
  Gracze({"Ala"});
  for (const TKoniec& k : konce) {
    SCOPED_TRACE(k.nazwa);
    fs::remove(Kopia());
    ASSERT_TRUE(Start());
    GraZKopia();
    dialogi.odpowiedzi = k.odpowiedzi;
    k.zrob(S(), O());
    Klatka();
    EXPECT_EQ(fs::exists(Kopia()), k.zostaje);
    EXPECT_TRUE(dialogi.odpowiedzi.empty());
    Zakoncz();
  }
}

// The question names the copy's board: its family (own boards as such), level, number
// and the time played so far.
TEST(PytanieOdzysku, NamesTheFamilyLevelBoardAndTime) {
  const struct {
    int rodzaj, trudnosc, nr, czas;
    const char* tekst;
  } przypadki[] = {
      {1, 0, 12, 271, "STANDARD, łatwy, plansza 12, 4:31 gry"},
      {10, 2, 10007, 3 * 3600 + 5, "SOHEI, trudny, plansza 10007, 3:00:05 gry"},
      {RODZAJ_WLASNY, 1, 4, 0, "Własne, średni, plansza 4, 0:00 gry"},
      {RODZAJ_GRACZY, 1, 2, 59, "Własne, średni, plansza 2, 0:59 gry"},
      {2, 0, 1101, 50, "HOLEY, łatwy, plansza 1101, 0:50 gry"},
      {2, 0, 1102, 179, "HOLEY, łatwy, plansza 1102, 2:59 gry"},
      {2, 0, 1103, 3600, "HOLEY, łatwy, plansza 1103, 1:00:00 gry"},
  };
  for (const auto& p : przypadki) {
    TOdzysk o;
    o.rodzaj = p.rodzaj;
    o.trudnosc = p.trudnosc;
    o.nr_planszy = p.nr;
    o.czas = p.czas;
    EXPECT_EQ(PytanieOdzysku(o), std::string("Przywrócić niezakończoną grę?\r\n") + p.tekst);
  }
}

// The game's own boxes during start-up: each message and question read, then answered
// from the keyboard (questions with `odpowiedz`).
struct TOdpowiadacz {
  explicit TOdpowiadacz(Qt::Key odpowiedz) {
    QObject::connect(&zegar, &QTimer::timeout, [this, odpowiedz] {
      QWidget* okno = QApplication::activeModalWidget();
      if (auto* k = dynamic_cast<TKomunikat*>(okno)) {
        teksty << k->lbl1()->text();
        QTest::keyClick(k, Qt::Key_Return);
      } else if (auto* p = dynamic_cast<TPytanie*>(okno)) {
        teksty << "?" + p->lbl1()->text();
        QTest::keyClick(p, odpowiedz);
      }
    });
    zegar.start(20);
  }
  QTimer zegar;
  QStringList teksty;
};

// The single-copy lock: held by a live game process it means another copy runs; a data
// folder that cannot be written is told with its place and cause, and the player
// chooses between going on without saving and ending.
TEST_F(Odzysk, TheLockTellsAnotherRunningCopyFromADataFolderThatCannotBeWritten) {
  Gracze({"Ala"});
  QStringList druga_kopia;
  int kod = -1;
  ASSERT_EQ(Dziecko("nowa", SIGTERM,
                    [&] {
                      TOdpowiadacz boxy(Qt::Key_A);
                      TProgram p(TFoldery{program, uzytkownik}, zegar);
                      EXPECT_FALSE(p.Start());
                      kod = p.kod_wyjscia;
                      druga_kopia = boxy.teksty;
                    }),
            0);
  EXPECT_EQ(druga_kopia, QStringList{"Sprytne SUMORA jest już uruchomione."});
  EXPECT_EQ(kod, 1);

  // The data folder's place taken by a regular file: nothing can be created there.
  fs::remove_all(uzytkownik);
  { std::ofstream(uzytkownik) << "nie folder"; }
  for (const Qt::Key odpowiedz : {Qt::Key_A, Qt::Key_T}) {
    TOdpowiadacz boxy(odpowiedz);
    TProgram p(TFoldery{program, uzytkownik}, zegar);
    EXPECT_FALSE(p.Start());
    EXPECT_EQ(p.kod_wyjscia, 1);
    ASSERT_GE(boxy.teksty.size(), 1);
    const QString pytanie = boxy.teksty[0];
    EXPECT_TRUE(pytanie.startsWith("?Nie można zapisywać w folderze danych gry:")) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains(QString::fromStdString(uzytkownik.string()))) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains("w miejscu folderu jest plik")) << pytanie.toStdString();
    EXPECT_FALSE(boxy.teksty.join("|").contains("już uruchomione"));
    if (odpowiedz == Qt::Key_A) {
      EXPECT_EQ(boxy.teksty.size(), 1);  // ended at once
    } else {
      // Going on: the settings and the players file cannot be read in that place; both are
      // told, and the game ends without its players.
      ASSERT_EQ(boxy.teksty.size(), 3) << boxy.teksty.join("|").toStdString();
      EXPECT_TRUE(QString(boxy.teksty[1]).remove(QChar(0x200B)).contains("settings.ini")) << boxy.teksty[1].toStdString();
      EXPECT_TRUE(boxy.teksty[2].startsWith("Nie można odczytać pliku graczy.")) << boxy.teksty[2].toStdString();
    }
    EXPECT_EQ(CzytajPlik(uzytkownik), "nie folder");
  }
}

}  // namespace
}  // namespace sumora::test
