// Sprytne SUMORA: the game.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "online_gry.h"
#include "start.h"
#include "tlumaczenia_qt.h"

namespace {

#ifdef SUMORA_PAKIET
constexpr bool AKTUALIZACJE = false;  // the system's package manager owns the program's files
#else
constexpr bool AKTUALIZACJE = true;
#endif

bool JestEkran() {
  const char* platforma = std::getenv("QT_QPA_PLATFORM");
  if (platforma && *platforma) return true;
  for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(zmienna); v && *v) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help")) {
      std::puts("Usage: sprytne-sumora [PAGE]\n"
                "Sprytne SUMORA, a cross-sum puzzle game. PAGE names a help page under Pomoc/.\n"
                "The user's data lives in $XDG_DATA_HOME/Sprytne SUMORA (~/.local/share/...).");
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::puts("sprytne-sumora " SUMORA_VERSION);
      return 0;
    }
  }
  if (!JestEkran()) {
    std::fputs("sprytne-sumora: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(SUMORA_KLASA_OKNA);  // also the windows' WM_CLASS class
  sumora::ZaladujTlumaczeniaQt(app);
#ifdef SUMORA_PAKIET
  QGuiApplication::setDesktopFileName("pl.mentora.SprytneSumora");  // the package's menu entry
#endif
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  const sumora::TFoldery foldery{
      sumora::FolderDanychProgramu(QCoreApplication::applicationDirPath().toStdString()),
      sumora::FolderUzytkownikaXdg()};
  // The game's icon for its windows, as the menu entries show it.
  QApplication::setWindowIcon(QIcon(QString::fromStdString((foldery.program / "Dane" / "sumora.png").string())));
  sumora::TZegarSystemowy zegar;
  sumora::TSerwisOnline serwis(sumora::MiejsceUruchomionegoProgramu(),
                               QString::fromStdString(foldery.uzytkownik.string()));
  sumora::TOnlineGry online(serwis, AKTUALIZACJE);
  int kod = 0;
  {
    sumora::TProgram program(foldery, zegar, nullptr, &online);
    program.PilnujKoncaSesji();
    if (program.Start() && !program.KoniecSesji()) kod = app.exec();
    else kod = program.kod_wyjscia;
    program.ZwolnijBlokade();
  }
  // An accepted update: the new program, now that this one has let go of the lock.
  serwis.UruchomPoAktualizacji();
  return kod;
}
