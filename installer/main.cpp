// sumora_setup: installs Sprytne SUMORA from the folder it lies in.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "glowna.h"
#include "jedna_instancja.h"

#ifndef SUMORA_VERSION
// The text that --version prints when the build defines no SUMORA_VERSION.
#define SUMORA_VERSION "0"
#endif

int main(int argc, char** argv) {
  // --help and --version are answered before the QApplication is created, and the program exits at
  // once.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help")) {
      std::puts("Usage: sumora_setup [--odinstaluj]\n"
                "Installs Sprytne SUMORA from the files beside this program (control.mt_, su.cab,\n"
                "lang_su.ini, index_lic.html, Resource/) into ~/.local/opt (or /opt as root) and\n"
                "makes its menu and desktop entries.\n"
                "  --odinstaluj  run from the game folder (where the installation copies it):\n"
                "                removes the installed game, asking whether to keep the players' data");
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::puts("sumora_setup " SUMORA_VERSION);
      return 0;
    }
  }
  QApplication app(argc, argv);
  const QString folder = QCoreApplication::applicationDirPath();
  // The uninstall mode runs before the one-instance lock is taken, so it never waits on or blocks
  // an installer in the same folder.
  if (QCoreApplication::arguments().contains(instalator::OPCJA_ODINSTALUJ)) {
    QApplication::setApplicationName("Sprytne SUMORA");
    instalator::TDialogiQt dialogi;
    // Whatever OdinstalujZPytaniami returns becomes the process exit code.
    return instalator::OdinstalujZPytaniami(folder, dialogi, instalator::TFolderySystemowe::Xdg());
  }
  const auto blokada = instalator::JednaInstancja(folder);
  // A second installer started from the same folder exits quietly with 0. `blokada` lives until
  // main returns, so the lock is held for the whole run.
  if (!blokada) return 0;
  QApplication::setApplicationName("Sprytne SUMORA");
  QApplication::setApplicationDisplayName("Sprytne SUMORA – instalator");
  instalator::TDialogiQt dialogi;
  instalator::TfrmInstalator okno(folder, dialogi);
  okno.show();
  return app.exec();
}
