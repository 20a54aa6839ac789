// Frames of both screens, opening a game and start-up to the first frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "gra_okna.h"
#include "klatka.h"
#include "kombinacje_okna.h"
#include "plansze_testowe.h"
#include "przebieg_gry.h"
#include "rysuj_klatke.h"
#include "start.h"
#include "wiersz.h"

namespace sumora {
namespace {

namespace fs = std::filesystem;

class TCiche : public TUslugiDialogow {
 public:
  void PokazKomunikat(const std::string&, int) override {}
  int PytanieTakAnuluj(const std::string&) override { return 1; }
  int PytanieZastapNowaAnuluj(const std::string&) override { return zastap_anuluj; }
  void OknoGraczy(TMagazyn&, TStanGry&) override {}
  void OknoZapisow() override {}
  void OknoOpcji() override {}
  void OknoPomocy() override {}
  void OknoTajemnic() override {}
  void OknoWiadomosci() override {}
  void OknoDrukowania(int) override {}
};

void Aplikacja() {
  static int argc = 1;
  static char n[] = "bench";
  static char* argv[] = {n, nullptr};
  if (!QApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
}

// A program folder with one 21 x 21 board of family 1 and one player.
struct TSwiat {
  fs::path korzen, program, uzytkownik;
  TSwiat() {
    std::string wzor = (fs::temp_directory_path() / "sumora-bench-XXXXXX").string();
    korzen = mkdtemp(wzor.data());
    program = korzen / "program";
    uzytkownik = korzen / "uzytkownik";
    fs::create_directories(program / "Plansza");
    fs::create_directories(uzytkownik);
    fs::create_directory_symlink(SUMORA_STAGE_DANE, program / "Dane");
    const TPlansza p = test::LosowaPlansza(7, 21, 21);
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLANSZE><SUDOKU><DANE><NR_PLANSZY>1</NR_PLANSZY>"
                    "<TRUDNOSC>0</TRUDNOSC></DANE><PLANSZA>";
    for (int x = 0; x < ROZMIAR; ++x) {
      std::array<std::int32_t, ROZMIAR> k{};
      for (int y = 0; y < ROZMIAR; ++y) k[y] = p.stale[x][y] ? p.wartosci[x][y] : 0;
      t += "<X_" + std::to_string(x) + ">" + ZapiszWierszLiczb(k) + "</X_" + std::to_string(x) + ">";
    }
    t += "</PLANSZA><KWADRAT>";
    for (int x = 0; x < ROZMIAR; ++x)
      t += "<X_" + std::to_string(x) + ">" + ZapiszWierszLiczb(p.kwadrat[x]) + "</X_" + std::to_string(x) + ">";
    t += "</KWADRAT></SUDOKU></PLANSZE>\n";
    std::ofstream(program / "Plansza" / "plansza1.xml") << t;
    TStanGry st;
    TMagazyn m(program, uzytkownik);
    m.NaprawPlikGraczy(m.OtworzPlikGraczy());
    m.DodajGracza("Ala", st);
    m.ZapiszPlikGraczy();
  }
  ~TSwiat() { fs::remove_all(korzen); }
};

// A session on the board-choice screen of that world, and a back buffer.
struct TGotowa {
  TSwiat w;
  TCiche d;
  TZegarSystemowy z;
  std::unique_ptr<TSesja> s;
  QImage bufor{SZER_OKNA, WYS_OKNA, QImage::Format_RGB32};
  TKlatki klatki;  // as the window paints: what changed since the last frame
  TGotowa() {
    s = std::make_unique<TSesja>(w.program, w.uzytkownik, d, z);
    PoczatkowaIloscGraczy(*s);
    UruchomGre(*s);
  }
  void Klatki(benchmark::State& state) {
    for (auto _ : state) {
      KrokKlatki(*s);
      benchmark::DoNotOptimize(klatki.Rysuj(bufor, *s, false));
    }
  }
};

void BM_KlatkaWyboru(benchmark::State& state) {
  Aplikacja();
  TGotowa g;
  g.Klatki(state);
}
BENCHMARK(BM_KlatkaWyboru)->Unit(benchmark::kMillisecond);

// A play frame of a 21 x 21 board with candidates and the picker; every frame a
// digit changes and the cursor moves on, as when a player types.
void BM_KlatkaGry(benchmark::State& state) {
  Aplikacja();
  TGotowa g;
  TSesja& s = *g.s;
  OtworzNowaGre(s, 0);
  PrzelaczPodpowiedzi(s);  // candidates in every empty cell
  s.stan.wybor_cyfry = true;
  s.stan.wybor_x = 400;
  int cyfra = 0;
  for (auto _ : state) {
    TStanGry& st = s.stan;
    s.plansza.wartosci[st.kursor_x][st.kursor_y] = cyfra % 10;
    cyfra += 7;
    const TPunkt k = NastepnePoleGry(s.plansza, st.kursor_x, st.kursor_y);
    st.kursor_x = k.x;
    st.kursor_y = k.y;
    KrokKlatki(s);
    benchmark::DoNotOptimize(g.klatki.Rysuj(g.bufor, s, false));
  }
}
BENCHMARK(BM_KlatkaGry)->Unit(benchmark::kMillisecond);

// The same board when nothing changes: what an idle game spends each tick.
void BM_KlatkaBezZmian(benchmark::State& state) {
  Aplikacja();
  TGotowa g;
  OtworzNowaGre(*g.s, 0);
  PrzelaczPodpowiedzi(*g.s);
  g.Klatki(state);
}
BENCHMARK(BM_KlatkaBezZmian)->Unit(benchmark::kMicrosecond);

// The same idle game with the combinations panel shown.
void BM_KlatkaBezZmianZKombinacjami(benchmark::State& state) {
  Aplikacja();
  TGotowa g;
  OtworzNowaGre(*g.s, 0);
  PrzelaczPodpowiedzi(*g.s);
  PrzelaczKombinacje(*g.s);
  g.Klatki(state);
}
BENCHMARK(BM_KlatkaBezZmianZKombinacjami)->Unit(benchmark::kMicrosecond);

void BM_OtworzNowaGre(benchmark::State& state) {
  Aplikacja();
  TGotowa g;
  for (auto _ : state) {
    OtworzNowaGre(*g.s, 0);
    g.s->stan.tryb_ekranu = ekran_wyboru;
  }
}
BENCHMARK(BM_OtworzNowaGre)->Unit(benchmark::kMillisecond);

// The choice screen's preview of the selected board over the shipped library: each
// frame the list moves one row down (a held arrow key), so every frame draws a board
// it has not drawn before, and paints it. Arg 0..2: the level (board sizes up to 12,
// 16, 21).
void BM_PodgladPlanszy(benchmark::State& state) {
  Aplikacja();
  TGotowa g;
  TSesja& s = *g.s;
  fs::remove(g.w.program / "Plansza" / "plansza1.xml");
  fs::create_symlink(fs::path(SUMORA_PLANSZE) / "plansza1.xml", g.w.program / "Plansza" / "plansza1.xml");
  fs::remove_all(g.w.uzytkownik / "Gra");  // the games file comes anew from the library's
  s.stan.rodz_sud_wczytany = 0;
  UruchomGre(s);
  UstawPoziom(s, static_cast<int>(state.range(0)));
  KrokKlatki(s);
  g.klatki.Rysuj(g.bufor, s, false);
  for (auto _ : state) {
    if (s.stan.poz_listy >= s.stan.ost_poz_listy) UstawNaPozycji(s, 0);
    else ListaGierWDol(s);
    KrokKlatki(s);
    benchmark::DoNotOptimize(g.klatki.Rysuj(g.bufor, s, false));
  }
}
BENCHMARK(BM_PodgladPlanszy)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_StartDoPierwszejKlatki(benchmark::State& state) {
  Aplikacja();
  TSwiat w;
  TCiche d;
  TZegarSystemowy z;
  for (auto _ : state) {
    TProgram p(TFoldery{w.program, w.uzytkownik}, z, &d);
    benchmark::DoNotOptimize(p.Start());
    p.Sesja().koniec_programu = true;
  }
}
BENCHMARK(BM_StartDoPierwszejKlatki)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumora
