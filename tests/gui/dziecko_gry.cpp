// The game in a process of its own, for the tests that end it from outside: started
// in the given folders with a hand-stepped clock and the game's own dialogs, brought
// to a scene, then "gotowe" on stdout and the event loop until the end comes.
//   dziecko_gry <program folder> <user folder> nowa|ruchy|pomoc|okno|pobieranie|wyjscie
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "gra_okna.h"
#include "online_gry.h"
#include "przebieg_gry.h"
#include "serwer_http.h"
#include "srodowisko_gry.h"
#include "start.h"
#include "zasady.h"

using namespace sumora;

namespace {

void Gotowe() {
  std::puts("gotowe");
  std::fflush(stdout);
}

// An update offered at start and accepted; its archive comes slowly (fifty seconds).
// "gotowe" once the download has begun.
int Pobieranie(const QString& program, const QString& uzytkownik) {
  test::TSerwerHttp serwer;
  serwer.Ustaw("/sum.cab", {200, QByteArray(1024 * 1024, 'x'), test::TOdpowiedzSerwera::powoli, 50});
  const QString zapytanie = "/usage/komunikacja/mt-online/?wer=" + kWersjaProgramu +
                            "&rodz=SUMORA_FREE&typ=SUMORA_FREE&task=3";
  serwer.Ustaw(zapytanie, "wersja=99.0.0.0&adres_url=" + serwer.Adres().toUtf8() + "/sum.cab&rozmiar=1024&podpis=" +
                              QByteArray(64, '\0').toBase64());
  QDir().mkpath(uzytkownik);
  TUstawienia(uzytkownik + "/settings.ini").ZapiszAdres(TSerwer::aktualizacje, serwer.Adres());
  TSerwisOnline serwis(TMiejsceProgramu{program, "sprytne-sumora"}, uzytkownik);
  TOnlineGry online(serwis);
  test::TDialogiSkryptowe dialogi;
  dialogi.odpowiedzi = {1};
  test::TZegarTestowy zegar;
  TProgram prog(TFoldery{program.toStdString(), uzytkownik.toStdString()}, zegar, &dialogi, &online);
  prog.PilnujKoncaSesji();
  QTimer straz;
  QObject::connect(&straz, &QTimer::timeout, [&] {
    if (serwer.Ile("/sum.cab") == 0) return;
    straz.stop();
    Gotowe();
  });
  straz.start(20);
  prog.Start();
  return prog.KoniecSesji() ? 0 : 5;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  QApplication app(argc, argv);
  if (!std::strcmp(argv[3], "pobieranie")) return Pobieranie(argv[1], argv[2]);
  test::TZegarTestowy zegar;
  TProgram prog(TFoldery{argv[1], argv[2]}, zegar);
  prog.PilnujKoncaSesji();
  if (!prog.Start()) return 3;
  TSesja& s = prog.Sesja();
  auto klatka = [&](double sekundy) {
    zegar.teraz += sekundy;
    prog.Okno().DXTimerTimer();
  };
  const std::string scena = argv[3];
  if (scena == "nowa") {
    // Six seconds into a new game of family 2, board 1102, with no move.
    WybierzRodzine(s, 2);
    if (!OtworzNowaGre(s, 1)) return 4;
    klatka(6);
    Gotowe();
  } else if (scena == "ruchy") {
    // Board 101: a 1 saved, then a 3 and a pencil mark 7 9 after the save, 40 seconds
    // on the clock, the copy written; then the kill comes.
    if (!OtworzNowaGre(s, 0)) return 4;
    s.stan.kursor_x = 1, s.stan.kursor_y = 1;
    WpiszCyfreOkna(s, 1);
    klatka(10);
    ZapiszGre(s);
    s.stan.kursor_x = 2;
    WpiszCyfreOkna(s, 3);
    TGra g = s.Gra();
    s.stan.kursor_x = 1, s.stan.kursor_y = 2;
    PrzelaczNotatke(g, 7);
    PrzelaczNotatke(g, 9);
    klatka(30);
    Gotowe();
  } else if (scena == "pomoc") {
    // Board 101: one hint in cell (1, 1), the copy written five seconds later; then the kill.
    if (!OtworzNowaGre(s, 0)) return 4;
    s.stan.kursor_x = s.stan.kursor_y = 1;
    PokazWZaznaczonymPolu(s);
    klatka(5);
    Gotowe();
  } else if (scena == "okno") {
    // Family 2, board 1102, five seconds, then a message box waits for a click.
    WybierzRodzine(s, 2);
    if (!OtworzNowaGre(s, 1)) return 4;
    WpiszCyfreOkna(s, 1);
    klatka(5);
    QTimer::singleShot(0, &prog.Okno(), [&] {
      QTimer::singleShot(50, Gotowe);
      s.dialogi.PokazKomunikat("Czekam.", znaczek_brak);
    });
  } else if (scena == "wyjscie") {
    // Board 101, a 4 and three seconds; then the event loop is ended from inside,
    // with the window still open and no close asked of it.
    if (!OtworzNowaGre(s, 0)) return 4;
    s.stan.kursor_x = s.stan.kursor_y = 1;
    WpiszCyfreOkna(s, 4);
    klatka(3);
    Gotowe();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  } else {
    return 2;
  }
  return prog.KoniecSesji() ? 0 : app.exec();
}
