// sumora-pamiec: the peak resident memory (VmHWM) of a fresh game process after
// start-up and opening a 21 x 21 board, with the resident size after each step.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "przebieg_gry.h"
#include "start.h"

namespace {

namespace fs = std::filesystem;

// A field of /proc/self/status in kB.
long Status(const char* pole) {
  // The file is reread on every call, so each value is current.
  std::ifstream f("/proc/self/status");
  std::string linia;
  const std::size_t n = std::strlen(pole);
  // A line matches only when the field name is followed directly by ':', so "VmRSS" does not match
  // a longer field that begins with it. atol skips the spaces after the colon and stops at " kB".
  // When no line matches, the result is -1.
  while (std::getline(f, linia))
    if (linia.compare(0, n, pole) == 0 && linia.size() > n && linia[n] == ':') return std::atol(linia.c_str() + n + 1);
  return -1;
}

void Krok(const char* co) { std::printf("%-34s VmRSS %7ld kB   VmHWM %7ld kB\n", co, Status("VmRSS"), Status("VmHWM")); }

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help")) {
      std::puts("Usage: sumora-pamiec [STAGE]\n"
                "Starts the game offscreen from the staged program folder STAGE (default: the build's),\n"
                "opens a 21 x 21 board and prints the resident memory after each step.");
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::puts("sumora-pamiec " SUMORA_VERSION);
      return 0;
    }
  }
  // Only argv[1] is taken as the stage folder; --help and --version have already been handled by
  // this point.
  const fs::path stage = argc > 1 ? fs::path(argv[1]) : fs::path(SUMORA_STAGE);
  Krok("process");
  // The offscreen platform is used only when the caller has set no platform of their own.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Krok("Qt application");

  std::string wzor = (fs::temp_directory_path() / "sumora-pamiec-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in wzor in place, so afterwards wzor names the folder it created.
  if (!mkdtemp(wzor.data())) return 1;
  const fs::path korzen = wzor, program = korzen / "program", uzytkownik = korzen / "uzytkownik";
  fs::create_directories(program);
  fs::create_directories(uzytkownik / "Dane");
  // The staged folders are linked rather than copied. A folder missing from the stage is simply
  // skipped.
  for (const char* f : {"Dane", "Plansza", "Pomoc"})
    if (fs::exists(stage / f)) fs::create_directory_symlink(fs::absolute(stage / f), program / f);
  // The players file is written before TProgram is built, so start-up finds exactly one player,
  // numbered 1, who is both active and last.
  std::ofstream(uzytkownik / "Dane" / "dane.xml")
      << "<?xml version=\"1.0\"?>\n<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRACZ_AKTYWNY>"
         "<NR_GRACZ_OSTATNI>1</NR_GRACZ_OSTATNI></DANE><GRACZ><NR_GRACZA>1</NR_GRACZA>"
         "<NAZWA>Ala</NAZWA><OST_RODZ_SUD>1</OST_RODZ_SUD></GRACZ></ROOT>\n";
  int kod = 0;
  {
    sumora::TZegarSystemowy zegar;
    sumora::TProgram prog({program, uzytkownik}, zegar);
    Krok("program (dialog pictures)");
    if (!prog.Start()) {
      std::fputs("sumora-pamiec: the game did not start\n", stderr);
      kod = 1;
    } else {
      app.processEvents();
      Krok("start-up, board choice");
      sumora::TSesja& s = prog.Sesja();
      sumora::UstawPoziom(s, 2);
      bool otwarta = false;
      // Tries each list row in turn at level 2 and stops at the first one that opens with board
      // size 21.
      for (int nr = 0; nr < static_cast<int>(s.magazyn.wiersze_listy.size()) && !otwarta; ++nr)
        otwarta = sumora::OtworzNowaGre(s, nr) && s.plansza.uklad.rozm_planszy == 21;
      // Calls the window's timer handler directly three times, so its work on the opened board
      // runs before the measurement.
      for (int i = 0; i < 3; ++i) prog.Okno().DXTimerTimer();
      app.processEvents();
      Krok(otwarta ? "21 x 21 board open" : "no 21 x 21 board found");
      kod = otwarta ? 0 : 1;
      s.koniec_programu = true;  // no question at the end
    }
  }
  fs::remove_all(korzen);
  // VmHWM is the peak over the whole life of the process, so it still includes start-up after
  // everything has been freed.
  std::printf("peak resident (VmHWM): %ld kB\n", Status("VmHWM"));
  return kod;
}
