// sumora-art: paints every picture collection of the three skins.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "malarz.h"
#include "instalator.h"
#include "makieta.h"
#include "rysowanie.h"
#include "skorki.h"

#ifndef SUMORA_VERSION
// Fallback for --version when the build does not define a version.
#define SUMORA_VERSION "0"
#endif

namespace {

using namespace sumora;

const char* POMOC =
    "Usage: sumora-art [OPTIONS] [DANE_DIR]\n"
    "Paints the picture collections (.dxg) of the skins japonskie, zielone and kasztanowe\n"
    "and the dialog picture store rysunki.dxg into DANE_DIR, with the game's icon sumora.png.\n"
    "  --sheet DIR   also write one contact sheet PNG per collection into DIR\n"
    "  --mock DIR    compose mock screens from the collections in DANE_DIR into DIR\n"
    "  --wire DIR    with --mock: also draw the screen wireframes (play.png, choice.png,\n"
    "                creator.png in DIR) over the mock screens\n"
    "  --setup DIR   paint only the installer's pictures (PNG) into DIR\n"
    "  --help        show this help\n"
    "  --version     show the version\n";

// nazwa is the base file name for both the .dxg collection and its contact-sheet pages.
struct TZadanie {
  QString nazwa;
  TKolekcjaObrazow kolekcja;
};

// Each skin gets seven collections: do_gry, menu, wybor_gry, kreator and the digits for classes
// 12, 16 and 21. One skin-independent rysunki collection follows. Everything is painted in memory
// before any file is written.
std::vector<TZadanie> Maluj() {
  std::vector<TZadanie> z;
  for (int s = 0; s < LICZBA_SKOREK; ++s) {
    const QString prefiks = PrefiksSkorki(s);
    z.push_back({prefiks + "_do_gry", art::MalujDoGry(s)});
    z.push_back({prefiks + "_menu", art::MalujMenu(s)});
    z.push_back({prefiks + "_wybor_gry", art::MalujWyborGry(s)});
    z.push_back({prefiks + "_kreator", art::MalujKreator(s)});
    for (int klasa : {12, 16, 21})
      z.push_back({prefiks + QString("_cyferki_%1").arg(klasa), art::MalujCyferki(s, klasa)});
  }
  z.push_back({"rysunki", art::MalujRysunki()});
  return z;
}

// Reports on stderr and yields exit code 1 for main to return.
int Blad(const QString& tekst) {
  std::fprintf(stderr, "sumora-art: %s\n", qPrintable(tekst));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QString dane, arkusze, makiety, ramki;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    // Help is handled wherever it appears and ends the program with 0, even after other options.
    if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
      std::fputs(POMOC, stdout);
      return 0;
    }
    // --setup ignores every other argument. Without a following argument it falls through to the
    // unknown-option branch and exits with 2.
    if (!std::strcmp(a, "--setup") && i + 1 < argc) return art::MalujInstalator(argc, argv, argv[i + 1]);
    if (!std::strcmp(a, "--version")) {
      std::printf("sumora-art %s\n", SUMORA_VERSION);
      return 0;
    }
    // The third character picks the target: 's' for --sheet, 'm' for --mock, otherwise --wire. Any
    // of the three without a following argument is rejected as unknown.
    if ((!std::strcmp(a, "--sheet") || !std::strcmp(a, "--mock") || !std::strcmp(a, "--wire")) &&
        i + 1 < argc) {
      (a[2] == 's' ? arkusze : a[2] == 'm' ? makiety : ramki) = QString::fromLocal8Bit(argv[++i]);
    } else if (a[0] == '-') {
      std::fprintf(stderr, "sumora-art: unknown option %s\n%s", a, POMOC);
      return 2;
    } else {
      // A later positional argument replaces an earlier one.
      dane = QString::fromLocal8Bit(a);
    }
  }
  // DANE_DIR or --sheet is required. --mock alone stops here rather than at the later "--mock
  // needs DANE_DIR" check.
  if (dane.isEmpty() && arkusze.isEmpty()) {
    std::fputs(POMOC, stderr);
    return 2;
  }
  // The offscreen platform lets the tool run without a display unless the user has chosen a
  // platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!art::WybierzCzcionke()) return Blad("neither Liberation Sans nor DejaVu Sans is installed");

  const std::vector<TZadanie> zadania = Maluj();
  for (const QString& folder : {dane, arkusze})
    if (!folder.isEmpty() && !QDir().mkpath(folder)) return Blad("cannot create " + folder);
  for (const TZadanie& z : zadania) {
    // Writing stops at the first failure, leaving earlier files in place.
    if (!dane.isEmpty() && z.kolekcja.Zapisz(dane + "/" + z.nazwa + ".dxg") != TWynikKolekcji::ok)
      return Blad("cannot write " + z.nazwa + ".dxg");
    if (arkusze.isEmpty()) continue;
    const std::vector<QImage> strony = art::Arkusz(z.kolekcja, z.nazwa);
    for (size_t s = 0; s < strony.size(); ++s) {
      // The first page has no suffix. Later pages get _2, _3 and so on.
      const QString plik = arkusze + "/" + z.nazwa + (s ? QString("_%1").arg(s + 1) : QString()) + ".png";
      if (!strony[s].save(plik)) return Blad("cannot write the sheet " + plik);
    }
  }
  if (!dane.isEmpty() && !art::MalujIkone(256).save(dane + "/" + art::PLIK_IKONY))
    return Blad(QString("cannot write ") + art::PLIK_IKONY);
  if (!makiety.isEmpty()) {
    // The mock screens read back the .dxg files just written to DANE_DIR.
    if (dane.isEmpty()) return Blad("--mock needs DANE_DIR");
    const QString wynik = art::Makiety(dane, makiety, ramki);
    if (!wynik.isEmpty()) return Blad(wynik);
  }
  return 0;
}
