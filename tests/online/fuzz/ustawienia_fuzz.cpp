// Fuzz program over settings.ini: every setting read from the input as the file, then
// one setting written, which must read back as written and leave the others as they
// were. The settings are read from disk, so each input is one file of a temporary folder.

#include <QFile>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>

#include "ustawienia.h"
#include "wspolne_fuzz.h"

namespace {

namespace fs = std::filesystem;
using namespace sumora;

using sumora::fuzz::Wymagaj;

const fs::path& Folder() {
  static const fs::path folder = fuzz::NowyFolder("sumora-fuzz-ustawienia");
  return folder;
}

constexpr TSerwer SERWERY[] = {TSerwer::komunikaty, TSerwer::aktualizacje, TSerwer::wiadomosci,
                               TSerwer::inne_programy};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  // A new name for every input, so no input sees what an earlier one left.
  static unsigned long licznik = 0;
  const fs::path plik = Folder() / ("settings" + std::to_string(++licznik) + ".ini");
  {
    QFile f(QString::fromStdString(plik.string()));
    Wymagaj(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(dane), static_cast<qint64>(rozmiar));
  }
  TUstawienia u(QString::fromStdString(plik.string()));
  const bool pobieraj = u.CzyPobieraj();
  const QString brak_uprawnien = u.BrakUprawnien();
  int komunikaty[4];
  for (int nr = 0; nr < 4; ++nr) komunikaty[nr] = u.Komunikat(nr);
  QString adresy[4];
  for (int i = 0; i < 4; ++i) adresy[i] = u.Adres(SERWERY[i]);

  Wymagaj(u.ZapiszCzyPobieraj(!pobieraj));
  Wymagaj(u.CzyPobieraj() == !pobieraj);
  // The other settings stay, or all of them take their defaults where the file was
  // unreadable and moved aside.
  const bool odlozony = fs::exists(fs::path(plik.string() + ".damaged"));
  Wymagaj(u.BrakUprawnien() == (odlozony ? QString() : brak_uprawnien));
  for (int nr = 0; nr < 4; ++nr) Wymagaj(u.Komunikat(nr) == (odlozony ? 0 : komunikaty[nr]));
  for (int i = 0; i < 4; ++i) Wymagaj(u.Adres(SERWERY[i]) == (odlozony ? QString() : adresy[i]));

  std::error_code ec;
  fs::remove(plik, ec);
  fs::remove(fs::path(plik.string() + ".damaged"), ec);
  return 0;
}
