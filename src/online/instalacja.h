#pragma once
// Downloading, checking and installing an update archive over the program folder.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "wymiana.h"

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
  QString podpis;         // base64, of TrescWydania(wersja_pliku, archive)
};

struct TWynikAktualizacji {
  // odlozono: verified, but the game did not end, so nothing was replaced;
  // nie_pobrano: the download failed; odrzucono: the download broke a rule (its address,
  // a redirect, its size); niepodpisana: the vendor's signature is missing or does not
  // cover this product, version and archive; blad: it could not be installed.
  enum TStan { zainstalowano, anulowano, odlozono, nie_pobrano, odrzucono, niepodpisana, blad } stan = blad;
  QString powod;
  bool gra_zakonczona = false;  // the game's close was asked and agreed to
};

inline constexpr qint64 kTwardyLimitPobierania = 256LL * 1024 * 1024;
inline constexpr qint64 kLimitRozpakowania = 1024LL * 1024 * 1024;

// Writes the body to `plik` only when all of it came, in time and within `limit` bytes;
// the bar counts 1024-byte blocks up to `bloki`. Otherwise nothing is left behind, and
// `odmowa` tells a refusal by rule (address, redirect, size) from a failure on the way.
bool PobierzPlik(TKlientHttp& klient, const QString& adres, const QString& plik, int bloki,
                 qint64 limit, TPostepAktualizacji& postep, QString* powod = nullptr,
                 bool* odmowa = nullptr);

// Why a signature (base64) cannot be the vendor's: missing or not 64 bytes; empty when
// its form is right.
QString BladPostaciPodpisu(const QString& podpis);

// An archive entry's name as a path inside the target folder, or empty when the name
// could reach outside it (absolute, a drive letter, "..") or is not a plain name.
QString BezpiecznaSciezkaWpisu(const QString& nazwa);

// Unpacks the archive over the program folder. Every entry is checked first and one bad
// entry abandons the whole update: a name that could leave the folder, two names of one
// file, a file and a folder of one name, the kept old program ("_bcp") or the exchange
// folder; the archive must hold the program file. Then every folder the archive writes
// in must be writable (`dostep`) and hold no file where a folder goes or a folder where
// a file goes, and an exchange a failed run left must be settled. `koniec_gry` is asked
// only after all that, before anything is touched. The files go in as
// one transaction (TWymianaPlikow): a failure puts every replaced file back and removes
// what was added. The previous program stays as "_bcp". Execute bits of the entries
// are kept; the program file is always executable. `przenies` moves each file into place.
TWynikAktualizacji ZainstalujArchiwum(const QByteArray& archiwum, const TMiejsceProgramu& miejsce,
                                      TPostepAktualizacji& postep,
                                      const std::function<bool()>& koniec_gry = {},
                                      const TPrzeniesPlik& przenies = {},
                                      const TDostepDoZapisu& dostep = {});

// The whole update: checks that the version is newer than the running one and the
// signature's form, downloads "sum.cab" (within the hard limit, whatever was announced),
// verifies the signature of the release's statement (TrescWydania: product, announced
// version, the archive's SHA-256) with the vendor key (hex) and checks every entry; then
// asks `koniec_gry` (the game's normal close; none means yes) and only after a yes
// installs. The archive is removed in every case.
TWynikAktualizacji Aktualizuj(TKlientHttp& klient, const TZadanieAktualizacji& zadanie,
                              const TMiejsceProgramu& miejsce, const QString& klucz_publiczny,
                              TPostepAktualizacji& postep,
                              const std::function<bool()>& koniec_gry = {},
                              const TPrzeniesPlik& przenies = {},
                              const TDostepDoZapisu& dostep = {});

}  // namespace sumora
