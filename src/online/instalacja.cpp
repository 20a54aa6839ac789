/*
 * Downloads, verifies and installs a zipped update. Aktualizuj checks the publisher key, that the
 * version is newer and the signature's form. It then downloads the archive to a file with
 * PobierzPlik, reads it back, removes the file and checks the signature over version and bytes.
 * ZainstalujArchiwum opens the bytes as a zip, vets every entry, finishes any interrupted
 * exchange, checks the target places and asks the game to end. Only after all that does Zainstaluj
 * unpack into the exchange folder and swap the files in.
 */
#include "instalacja.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QHash>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "aktualizacja.h"
#include "klient_http.h"
#include "podpis.h"
#include "wymiana.h"

namespace sumora {

namespace {

// Progress during a download counts in blocks of this many bytes.
constexpr qint64 kBlok = 1024;

struct ZamknijArchiwum {
  void operator()(zip_t* a) const { zip_discard(a); }
};
struct ZamknijWpis {
  void operator()(zip_file_t* w) const { zip_fclose(w); }
};

struct TWpis {
  zip_uint64_t indeks;
  QString sciezka;
  bool katalog;
  QFileDevice::Permissions wykonywanie;  // the execute bits the archive gives it
};

TWynikAktualizacji Blad(const QString& powod) { return {TWynikAktualizacji::blad, powod}; }

constexpr QFileDevice::Permissions kWykonywanie =
    QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// The execute bits of a Unix mode as Qt names them (owner and user alike).
QFileDevice::Permissions Wykonywanie(zip_uint32_t tryb) {
  // A mode of 0755 gives all four execute flags; 0744 gives only owner and user.
  QFileDevice::Permissions p;
  if (tryb & S_IXUSR) p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
  if (tryb & S_IXGRP) p |= QFileDevice::ExeGroup;
  if (tryb & S_IXOTH) p |= QFileDevice::ExeOther;
  return p;
}

std::unique_ptr<zip_t, ZamknijArchiwum> OtworzArchiwum(const QByteArray& dane) {
  zip_error_t blad;
  zip_error_init(&blad);
  // With freep 0 libzip does not free the buffer, so dane must outlive the archive, as it does in
  // ZainstalujArchiwum.
  zip_source_t* zrodlo = zip_source_buffer_create(dane.constData(), dane.size(), 0, &blad);
  zip_t* archiwum = zrodlo ? zip_open_from_source(zrodlo, ZIP_RDONLY | ZIP_CHECKCONS, &blad) : nullptr;
  // On failure the source is freed here; on success the archive owns it.
  if (zrodlo && !archiwum) zip_source_free(zrodlo);
  zip_error_fini(&blad);
  return std::unique_ptr<zip_t, ZamknijArchiwum>(archiwum);
}

// Records the path and the folders above it; the path of a clash: the same file twice,
// or a file and a folder of one name.
QString Kolizja(QHash<QString, bool>& nazwy, const QString& sciezka, bool katalog) {
  // Each prefix is recorded with whether it is a folder. After the file "a/b", an entry "a/b/c"
  // finds "a/b" recorded as a file and returns "a/b". A second "a/b" file clashes at once, while
  // the folder "a" may recur.
  const QStringList czesci = sciezka.split('/');
  for (qsizetype i = 1; i <= czesci.size(); ++i) {
    const QString czesc = czesci.mid(0, i).join('/');
    const bool folder = i < czesci.size() || katalog;
    const auto byla = nazwy.constFind(czesc);
    if (byla != nazwy.cend() && (!folder || !*byla)) return czesc;
    nazwy.insert(czesc, folder);
  }
  return {};
}

// Lists the entries, refusing the archive at the first one that is not safe to unpack.
TWynikAktualizacji SprawdzWpisy(zip_t* archiwum, const TMiejsceProgramu& miejsce,
                                std::vector<TWpis>& wpisy) {
  // Entries are checked in archive order and the first failure returns at once.
  const zip_int64_t ile = zip_get_num_entries(archiwum, 0);
  qint64 razem = 0;
  bool jest_program = false;
  QHash<QString, bool> nazwy;  // every path the entries make, with whether it is a folder
  for (zip_int64_t i = 0; i < ile; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archiwum, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
      return Blad("uszkodzone archiwum");
    const QString nazwa = QString::fromUtf8(stat.name);
    const QString sciezka = BezpiecznaSciezkaWpisu(nazwa);
    if (sciezka.isEmpty()) return Blad("niedozwolona ścieżka w archiwum: " + nazwa);
    // No entry may land in the exchange folder or on the program's backup name.
    if (sciezka.section('/', 0, 0) == kFolderWymiany || sciezka == miejsce.plik + "_bcp")
      return Blad("archiwum nadpisałoby kopię, którą aktualizacja zachowuje: " + nazwa);
    zip_uint8_t system;
    zip_uint32_t atrybuty;
    const bool unix_ = zip_file_get_external_attributes(archiwum, i, 0, &system, &atrybuty) == 0 &&
                       system == ZIP_OPSYS_UNIX;
    // The upper 16 bits of a Unix entry's external attributes hold its mode, so symbolic links are
    // refused.
    if (unix_ && S_ISLNK(atrybuty >> 16)) return Blad("dowiązanie w archiwum: " + nazwa);
    // Folder entries are told by the raw name's trailing slash, which the cleaned path has
    // dropped.
    const bool katalog = nazwa.endsWith('/') || nazwa.endsWith('\\');
    if (const QString kolizja = Kolizja(nazwy, sciezka, katalog); !kolizja.isEmpty())
      return Blad("dwa wpisy archiwum dotyczą tej samej ścieżki " + kolizja + " (" + nazwa + ")");
    if (!katalog) {
      // Declared sizes are summed, an unknown one as 0; Rozpakuj counts the real bytes against the
      // same limit.
      razem += (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(stat.size) : 0;
      if (razem > kLimitRozpakowania) return Blad("archiwum jest za duże");
      if (sciezka == miejsce.plik) jest_program = true;
    }
    wpisy.push_back({static_cast<zip_uint64_t>(i), sciezka, katalog,
                     unix_ ? Wykonywanie(atrybuty >> 16) : QFileDevice::Permissions()});
  }
  if (!jest_program) return Blad("w archiwum brak pliku programu " + miejsce.plik);
  return {TWynikAktualizacji::zainstalowano, {}};
}

// Whether the entries can go in: no file stands where one of their folders goes, no
// folder where a file goes, and every folder they are written into (or, for a folder
// still to be made, the nearest one that is there) may be written.
bool SprawdzMiejsca(const std::vector<TWpis>& wpisy, const TMiejsceProgramu& miejsce,
                    const TDostepDoZapisu& dostep, QString& powod) {
  // Each folder is put to dostep once; the first refusal is named in powod.
  QSet<QString> sprawdzone;
  auto pisalny = [&](const QString& folder) {
    if (sprawdzone.contains(folder)) return true;
    sprawdzone.insert(folder);
    if (dostep(folder)) return true;
    powod = "brak uprawnień do zapisu w folderze " + folder;
    return false;
  };
  // The program folder itself must be writable, whatever the entries hold.
  if (!pisalny(miejsce.folder)) return false;
  for (const TWpis& wpis : wpisy) {
    const QStringList czesci = wpis.sciezka.split('/');
    QString folder = miejsce.folder;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
      const QFileInfo f(folder + "/" + czesci[i]);
      const bool ostatnia = i + 1 == czesci.size();
      // Walks the path from the program folder and stops at the first part that is not there; a
      // dangling link still counts as there.
      if (!f.exists() && !f.isSymLink()) break;
      if (ostatnia && !wpis.katalog) {
        if (f.isDir() && !f.isSymLink()) {
          powod = "w miejscu pliku " + wpis.sciezka + " jest folder";
          return false;
        }
        break;
      }
      // A link stands for a file here even when it points at a folder, so nothing is written
      // through it.
      if (!f.isDir() || f.isSymLink()) {
        powod = "w miejscu folderu " + czesci.mid(0, i + 1).join('/') + " jest plik";
        return false;
      }
      folder = f.filePath();
    }
    // For "dane/obrazy/a.png" where only "dane" exists, the walk stops at "obrazy" and "dane" is
    // the folder checked.
    if (!pisalny(folder)) return false;
  }
  return true;
}

// Unpacks one entry to `cel`; `rozpakowano` counts the bytes of every entry so far,
// which may not pass the limit whatever the entries declared.
bool Rozpakuj(zip_t* archiwum, const TWpis& wpis, const QString& cel, qint64& rozpakowano,
              QString& powod) {
  std::unique_ptr<zip_file_t, ZamknijWpis> plik(zip_fopen_index(archiwum, wpis.indeks, 0));
  QFile wyjscie(cel);
  // Missing parent folders of the target are made first.
  if (!plik || !QDir().mkpath(QFileInfo(cel).absolutePath()) || !wyjscie.open(QIODevice::WriteOnly)) {
    powod = "nie można rozpakować " + wpis.sciezka;
    return false;
  }
  char bufor[64 * 1024];
  for (;;) {
    const zip_int64_t n = zip_fread(plik.get(), bufor, sizeof bufor);
    if (n < 0) {
      powod = "uszkodzone archiwum: " + wpis.sciezka;
      return false;
    }
    if (n == 0) break;
    // The real bytes are counted, so an entry that declared less than it holds still hits the
    // limit.
    rozpakowano += n;
    if (rozpakowano > kLimitRozpakowania) {
      powod = "archiwum jest za duże";
      return false;
    }
    if (wyjscie.write(bufor, n) != n) {
      powod = "nie można rozpakować " + wpis.sciezka;
      return false;
    }
  }
  if (!wyjscie.flush()) {
    powod = "nie można zapisać " + wpis.sciezka;
    return false;
  }
  if (wpis.wykonywanie) wyjscie.setPermissions(wyjscie.permissions() | wpis.wykonywanie);
  return true;
}

TWynikAktualizacji Zainstaluj(zip_t* archiwum, const std::vector<TWpis>& wpisy, const TMiejsceProgramu& miejsce,
                              TPostepAktualizacji& postep, const TPrzeniesPlik& przenies) {
  // Everything is unpacked into the exchange folder first, so a damaged archive touches
  // nothing; then the files go in as one transaction.
  TWymianaPlikow wymiana(miejsce.folder, przenies ? przenies : TPrzeniesPlik(PrzeniesPlik));
  QString powod;
  if (!wymiana.Rozpocznij(powod)) return Blad(powod);
  // Progress is a percentage of the entries, folders included: with 4 entries it reads 25, 50, 75
  // and 100.
  postep.Zakres(100);
  postep.Pozycja(0);
  qint64 rozpakowano = 0;
  for (std::size_t i = 0; i < wpisy.size(); ++i) {
    if (!wpisy[i].katalog && !Rozpakuj(archiwum, wpisy[i], wymiana.Nowe() + "/" + wpisy[i].sciezka,
                                       rozpakowano, powod))
      return Blad(powod);
    postep.Pozycja(static_cast<int>((i + 1) * 100 / wpisy.size()));
  }
  // The program runs whatever the archive says of its mode.
  const QString program = wymiana.Nowe() + "/" + miejsce.plik;
  // Execute and read bits for everyone are added to the program's current permissions.
  QFile::setPermissions(program, QFile::permissions(program) | kWykonywanie | QFileDevice::ReadOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ReadOther);

  // The old program stays as "_bcp"; the new one is renamed over it, so a program file
  // is there at every moment.
  if (!wymiana.Kopia(miejsce.plik, miejsce.plik + "_bcp", powod)) return Blad(powod);
  // Folders are made and files replaced in archive order; the first failure returns before
  // Zatwierdz.
  for (const TWpis& wpis : wpisy)
    if (!(wpis.katalog ? wymiana.Folder(wpis.sciezka, powod) : wymiana.Zastap(wpis.sciezka, powod)))
      return Blad(powod);
  if (!wymiana.Zatwierdz(powod)) return Blad(powod);
  return {TWynikAktualizacji::zainstalowano, {}};
}

}  // namespace

bool PobierzPlik(TKlientHttp& klient, const QString& adres, const QString& plik, int bloki,
                 qint64 limit, TPostepAktualizacji& postep, QString* powod, bool* odmowa) {
  postep.Zakres(bloki);
  postep.Pozycja(0);
  // QSaveFile writes beside the target and only commit puts it in place, so a failed download
  // leaves any earlier file as it was.
  QSaveFile wyjscie(plik);
  if (!wyjscie.open(QIODevice::WriteOnly)) {
    if (powod) *powod = "nie można utworzyć " + plik;
    return false;
  }
  qint64 razem = 0;
  QString blad;
  bool za_duzo = false, anulowano = false;
  // The length callback flags a declared length over the limit, and the first chunk then stops the
  // transfer.
  const bool ok = klient.Pobierz(
      adres, kLimityPobierania,
      [&](qint64 dlugosc) { za_duzo = dlugosc > limit; },
      [&](const QByteArray& kawalek) {
        razem += kawalek.size();
        // Setting the flag and returning false ends the transfer; the size check comes before the
        // cancel check.
        if (za_duzo || razem > limit) return !(za_duzo = true);
        if (postep.Anulowano()) return !(anulowano = true);
        if (wyjscie.write(kawalek) != kawalek.size()) return false;
        // Position in 1024-byte blocks, capped at bloki: 512000 bytes show as 500.
        postep.Pozycja(static_cast<int>(std::min<qint64>(razem / kBlok, bloki)));
        return true;
      },
      &blad);
  if (ok && !za_duzo && !anulowano && wyjscie.commit()) return true;
  wyjscie.cancelWriting();
  // odmowa covers a file that is too big and the client's refusals of an address or a redirect.
  if (odmowa) *odmowa = za_duzo || blad == kOdmowaAdresu || blad == kOdmowaPrzekierowania;
  // The reason names a cancel first, then a size overrun, then the client's error, or the save
  // failing when the client gave none.
  if (powod)
    *powod = anulowano ? QStringLiteral("przerwane przez gracza")
             : za_duzo ? QStringLiteral("plik aktualizacji jest za duży")
             : blad.isEmpty() ? QStringLiteral("nie można zapisać ") + plik : blad;
  return false;
}

QString BladPostaciPodpisu(const QString& podpis) {
  if (podpis.trimmed().isEmpty()) return QStringLiteral("brak podpisu");
  const auto bajty = ZBase64(podpis.trimmed().toStdString());
  // An Ed25519 signature is 64 bytes; text that decodes to another length, or does not decode, is
  // refused.
  return bajty && bajty->size() == 64 ? QString() : QStringLiteral("niepoprawny podpis");
}

QString BezpiecznaSciezkaWpisu(const QString& nazwa) {
  QString n = nazwa;
  n.replace('\\', '/');
  // Backslashes count as separators; names starting with '/' or holding ':', such as drive
  // letters, are refused.
  if (n.isEmpty() || n.startsWith('/') || n.contains(':')) return {};
  QStringList czesci;
  for (const QString& czesc : n.split('/')) {
    // Empty and "." parts are dropped and ".." refuses the name: "./a//b\c" gives "a/b/c" and
    // "a/../b" gives "". A lone "." also gives "", which the caller refuses.
    if (czesc.isEmpty() || czesc == ".") continue;
    if (czesc == "..") return {};
    for (QChar z : czesc)
      if (z.unicode() < 0x20 || z.unicode() == 0x7f) return {};
    czesci << czesc;
  }
  return czesci.join('/');
}

TWynikAktualizacji ZainstalujArchiwum(const QByteArray& dane, const TMiejsceProgramu& miejsce,
                                      TPostepAktualizacji& postep,
                                      const std::function<bool()>& koniec_gry,
                                      const TPrzeniesPlik& przenies, const TDostepDoZapisu& dostep) {
  auto archiwum = OtworzArchiwum(dane);
  if (!archiwum) return Blad("uszkodzone archiwum");
  std::vector<TWpis> wpisy;
  if (auto wynik = SprawdzWpisy(archiwum.get(), miejsce, wpisy);
      wynik.stan != TWynikAktualizacji::zainstalowano)
    return wynik;
  QString powod;
  // An update left half done in this folder is finished first; one still running elsewhere refuses
  // this one.
  switch (DokonczPrzerwanaWymiane(miejsce.folder)) {
    case TStanWymiany::zajeta: return Blad("trwa inna aktualizacja tego folderu");
    case TStanWymiany::blad:
      return Blad("nie można dokończyć poprzedniej aktualizacji (" + miejsce.folder + "/" + kFolderWymiany + ")");
    default: break;
  }
  // The places are checked before the game is asked to end, so a refusal here leaves the game
  // running.
  if (!SprawdzMiejsca(wpisy, miejsce, dostep ? dostep : TDostepDoZapisu(DostepDoZapisu), powod)) return Blad(powod);
  // A game that will not end postpones the update with nothing changed.
  if (koniec_gry && !koniec_gry()) return {TWynikAktualizacji::odlozono, {}};
  TWynikAktualizacji wynik = Zainstaluj(archiwum.get(), wpisy, miejsce, postep, przenies);
  // Set whenever koniec_gry was given, since by here it has returned true, even if installing then
  // failed.
  wynik.gra_zakonczona = static_cast<bool>(koniec_gry);
  return wynik;
}

TWynikAktualizacji Aktualizuj(TKlientHttp& klient, const TZadanieAktualizacji& zadanie,
                              const TMiejsceProgramu& miejsce, const QString& klucz_publiczny,
                              TPostepAktualizacji& postep,
                              const std::function<bool()>& koniec_gry,
                              const TPrzeniesPlik& przenies, const TDostepDoZapisu& dostep) {
  const auto klucz = ZHex(klucz_publiczny.toStdString());
  // podpis is dereferenced later only because BladPostaciPodpisu has by then checked that it
  // decodes to 64 bytes.
  const auto podpis = ZBase64(zadanie.podpis.trimmed().toStdString());
  if (!klucz || klucz->size() != 32) return Blad("niepoprawny klucz wydawcy");
  if (!CzyNowszaWersja(zadanie.wersja_pliku))
    return Blad("wersja " + zadanie.wersja_pliku + " nie jest nowsza od " + kWersjaProgramu);
  if (const QString zly = BladPostaciPodpisu(zadanie.podpis); !zly.isEmpty())
    return {TWynikAktualizacji::niepodpisana, zly};

  postep.Akcja(QStringLiteral("pobieram nową wersję..."));
  postep.MoznaAnulowac(true);
  QString powod;
  bool odmowa = false;
  const bool pobrano = PobierzPlik(klient, zadanie.adres_pliku, miejsce.Archiwum(), zadanie.rozmiar_pliku,
                                   kTwardyLimitPobierania, postep, &powod, &odmowa);
  // Read before cancelling is switched off, to tell a cancel from other failures.
  const bool anulowano = postep.Anulowano();
  postep.MoznaAnulowac(false);
  if (!pobrano)
    return {anulowano ? TWynikAktualizacji::anulowano
            : odmowa  ? TWynikAktualizacji::odrzucono
                      : TWynikAktualizacji::nie_pobrano,
            powod};

  QFile plik(miejsce.Archiwum());
  QByteArray dane;
  // At most one byte over the limit is read, and the file is removed whether or not it could be
  // read.
  if (plik.open(QIODevice::ReadOnly)) dane = plik.read(kTwardyLimitPobierania + 1);
  plik.close();
  QFile::remove(miejsce.Archiwum());
  if (dane.isEmpty()) return {TWynikAktualizacji::nie_pobrano, "nie można odczytać pobranego pliku"};
  // The signature must cover this product, the announced version and these bytes.
  if (!SprawdzPodpisWydania(*klucz, zadanie.wersja_pliku.toStdString(),
                            reinterpret_cast<const unsigned char*>(dane.constData()),
                            static_cast<std::size_t>(dane.size()), *podpis))
    return {TWynikAktualizacji::niepodpisana,
            "podpis nie pasuje do wersji " + zadanie.wersja_pliku.trimmed() + " i pobranego pliku"};

  postep.Akcja(QStringLiteral("aktualizuję..."));
  // From here nothing can be cancelled; the install result is returned as it is.
  return ZainstalujArchiwum(dane, miejsce, postep, koniec_gry, przenies, dostep);
}

}  // namespace sumora
