#pragma once
// Downloading, checking and installing an update archive over the program folder.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace sumora {

class TKlientHttp;

// What the update window shows while the work goes on.
class TPostepAktualizacji {
 public:
  virtual ~TPostepAktualizacji() = default;
  virtual void Akcja(const QString& tekst) = 0;
  virtual void Zakres(int maksimum) = 0;
  virtual void Pozycja(int wartosc) = 0;
  // Asked between pieces of the download.
  virtual bool Anulowano() = 0;
  // Whether the player may cancel now (only while downloading).
  virtual void MoznaAnulowac(bool mozna) = 0;
};

// The installed program: its folder and the file name of its executable there.
struct TMiejsceProgramu {
  QString folder;
  QString plik;
  QString Sciezka() const { return folder + "/" + plik; }
  QString Kopia() const { return Sciezka() + "_bcp"; }
  QString Archiwum() const { return folder + "/sum.cab"; }
};

struct TZadanieAktualizacji {
  QString adres_pliku;
  int rozmiar_pliku = 0;  // 1024-byte blocks
  QString wersja_pliku;
  QString podpis;         // base64
};

struct TWynikAktualizacji {
  // odlozono: verified, but the game did not end, so nothing was replaced
  enum TStan { zainstalowano, anulowano, odlozono, blad } stan = blad;
  QString powod;
};

inline constexpr qint64 kTwardyLimitPobierania = 256LL * 1024 * 1024;
inline constexpr qint64 kLimitRozpakowania = 1024LL * 1024 * 1024;

// The most bytes a download announced as `bloki` blocks may bring.
qint64 LimitPobierania(int bloki);

// Writes the body to `plik` only when all of it came, in time and within `limit` bytes;
// the bar counts 1024-byte blocks up to `bloki`. Otherwise nothing is left behind.
bool PobierzPlik(TKlientHttp& klient, const QString& adres, const QString& plik, int bloki,
                 qint64 limit, TPostepAktualizacji& postep, QString* powod = nullptr);

// An archive entry's name as a path inside the target folder, or empty when the name
// could reach outside it (absolute, a drive letter, "..") or is not a plain name.
QString BezpiecznaSciezkaWpisu(const QString& nazwa);

// Unpacks the archive over the program folder. Every entry is checked first and one bad
// entry abandons the whole update; the archive must hold the program file. The program
// file is moved aside as "_bcp" and is restored from there when anything fails later.
// `koniec_gry` is asked once every entry has passed, before anything is touched.
TWynikAktualizacji ZainstalujArchiwum(const QByteArray& archiwum, const TMiejsceProgramu& miejsce,
                                      TPostepAktualizacji& postep,
                                      const std::function<bool()>& koniec_gry = {});

// The whole update: checks the signature's form, downloads "sum.cab", verifies its
// signature with the vendor key (hex) and checks every entry; then asks `koniec_gry`
// (the game's normal close; none means yes) and only after a yes installs. The archive
// is removed in every case.
TWynikAktualizacji Aktualizuj(TKlientHttp& klient, const TZadanieAktualizacji& zadanie,
                              const TMiejsceProgramu& miejsce, const QString& klucz_publiczny,
                              TPostepAktualizacji& postep,
                              const std::function<bool()>& koniec_gry = {});

}  // namespace sumora
