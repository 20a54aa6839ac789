#include "instalacja.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "klient_http.h"
#include "podpis.h"

namespace sumora {

namespace {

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
};

TWynikAktualizacji Blad(const QString& powod) { return {TWynikAktualizacji::blad, powod}; }

std::unique_ptr<zip_t, ZamknijArchiwum> OtworzArchiwum(const QByteArray& dane) {
  zip_error_t blad;
  zip_error_init(&blad);
  zip_source_t* zrodlo = zip_source_buffer_create(dane.constData(), dane.size(), 0, &blad);
  zip_t* archiwum = zrodlo ? zip_open_from_source(zrodlo, ZIP_RDONLY | ZIP_CHECKCONS, &blad) : nullptr;
  if (zrodlo && !archiwum) zip_source_free(zrodlo);
  zip_error_fini(&blad);
  return std::unique_ptr<zip_t, ZamknijArchiwum>(archiwum);
}

// Lists the entries, refusing the archive at the first one that is not safe to unpack.
TWynikAktualizacji SprawdzWpisy(zip_t* archiwum, const TMiejsceProgramu& miejsce,
                                std::vector<TWpis>& wpisy) {
  const zip_int64_t ile = zip_get_num_entries(archiwum, 0);
  qint64 razem = 0;
  bool jest_program = false;
  for (zip_int64_t i = 0; i < ile; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archiwum, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
      return Blad("uszkodzone archiwum");
    const QString nazwa = QString::fromUtf8(stat.name);
    const QString sciezka = BezpiecznaSciezkaWpisu(nazwa);
    if (sciezka.isEmpty()) return Blad("niedozwolona ścieżka w archiwum: " + nazwa);
    zip_uint8_t system;
    zip_uint32_t atrybuty;
    if (zip_file_get_external_attributes(archiwum, i, 0, &system, &atrybuty) == 0 &&
        system == ZIP_OPSYS_UNIX && S_ISLNK(atrybuty >> 16))
      return Blad("dowiązanie w archiwum: " + nazwa);
    const bool katalog = nazwa.endsWith('/') || nazwa.endsWith('\\');
    if (!katalog) {
      razem += (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(stat.size) : 0;
      if (razem > kLimitRozpakowania) return Blad("archiwum jest za duże");
      if (sciezka == miejsce.plik) jest_program = true;
    }
    wpisy.push_back({static_cast<zip_uint64_t>(i), sciezka, katalog});
  }
  if (!jest_program) return Blad("w archiwum brak pliku programu " + miejsce.plik);
  return {TWynikAktualizacji::zainstalowano, {}};
}

bool Rozpakuj(zip_t* archiwum, const TWpis& wpis, const QString& cel, QString& powod) {
  std::unique_ptr<zip_file_t, ZamknijWpis> plik(zip_fopen_index(archiwum, wpis.indeks, 0));
  QFile wyjscie(cel);
  if (!plik || !QDir().mkpath(QFileInfo(cel).absolutePath()) || !wyjscie.open(QIODevice::WriteOnly)) {
    powod = "nie można rozpakować " + wpis.sciezka;
    return false;
  }
  char bufor[64 * 1024];
  qint64 razem = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(plik.get(), bufor, sizeof bufor);
    if (n < 0) {
      powod = "uszkodzone archiwum: " + wpis.sciezka;
      return false;
    }
    if (n == 0) break;
    razem += n;
    if (razem > kLimitRozpakowania || wyjscie.write(bufor, n) != n) {
      powod = "nie można rozpakować " + wpis.sciezka;
      return false;
    }
  }
  if (!wyjscie.flush()) {
    powod = "nie można zapisać " + wpis.sciezka;
    return false;
  }
  return true;
}

bool PrzeniesNaMiejsce(const QString& z, const QString& na) {
  std::error_code blad;
  std::filesystem::rename(z.toStdString(), na.toStdString(), blad);
  return !blad;
}

// Puts the previous program file back; the one from the archive (if placed) goes.
void PrzywrocProgram(const TMiejsceProgramu& miejsce) {
  if (!QFileInfo::exists(miejsce.Kopia())) return;
  QFile::remove(miejsce.Sciezka());
  if (!PrzeniesNaMiejsce(miejsce.Kopia(), miejsce.Sciezka()))
    QFile::copy(miejsce.Kopia(), miejsce.Sciezka());
}

}  // namespace

qint64 LimitPobierania(int bloki) {
  return std::min<qint64>(kTwardyLimitPobierania, 4 * kBlok * std::max(bloki, 1));
}

bool PobierzPlik(TKlientHttp& klient, const QString& adres, const QString& plik, int bloki,
                 qint64 limit, TPostepAktualizacji& postep, QString* powod) {
  postep.Zakres(bloki);
  postep.Pozycja(0);
  QSaveFile wyjscie(plik);
  if (!wyjscie.open(QIODevice::WriteOnly)) {
    if (powod) *powod = "nie można utworzyć " + plik;
    return false;
  }
  qint64 razem = 0;
  QString blad;
  bool za_duzo = false, anulowano = false;
  const bool ok = klient.Pobierz(
      adres, kLimityPobierania,
      [&](qint64 dlugosc) { za_duzo = dlugosc > limit; },
      [&](const QByteArray& kawalek) {
        razem += kawalek.size();
        if (za_duzo || razem > limit) return !(za_duzo = true);
        if (postep.Anulowano()) return !(anulowano = true);
        if (wyjscie.write(kawalek) != kawalek.size()) return false;
        postep.Pozycja(static_cast<int>(std::min<qint64>(razem / kBlok, bloki)));
        return true;
      },
      &blad);
  if (ok && !za_duzo && !anulowano && wyjscie.commit()) return true;
  wyjscie.cancelWriting();
  if (powod)
    *powod = anulowano ? QStringLiteral("przerwane przez gracza")
             : za_duzo ? QStringLiteral("plik jest większy niż zapowiedziano")
             : blad.isEmpty() ? QStringLiteral("nie można zapisać ") + plik : blad;
  return false;
}

QString BezpiecznaSciezkaWpisu(const QString& nazwa) {
  QString n = nazwa;
  n.replace('\\', '/');
  if (n.isEmpty() || n.startsWith('/') || n.contains(':')) return {};
  QStringList czesci;
  for (const QString& czesc : n.split('/')) {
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
                                      const std::function<bool()>& koniec_gry) {
  auto archiwum = OtworzArchiwum(dane);
  if (!archiwum) return Blad("uszkodzone archiwum");
  std::vector<TWpis> wpisy;
  if (auto wynik = SprawdzWpisy(archiwum.get(), miejsce, wpisy);
      wynik.stan != TWynikAktualizacji::zainstalowano)
    return wynik;
  if (koniec_gry && !koniec_gry()) return {TWynikAktualizacji::odlozono, {}};

  // Everything is unpacked beside the program first, so a damaged archive touches nothing.
  QTemporaryDir tymczasowy(miejsce.folder + "/.aktualizacja-XXXXXX");
  if (!tymczasowy.isValid()) return Blad("nie można pisać w folderze programu");
  postep.Zakres(100);
  postep.Pozycja(0);
  QString powod;
  for (std::size_t i = 0; i < wpisy.size(); ++i) {
    if (!wpisy[i].katalog &&
        !Rozpakuj(archiwum.get(), wpisy[i], tymczasowy.filePath(wpisy[i].sciezka), powod))
      return Blad(powod);
    postep.Pozycja(static_cast<int>((i + 1) * 100 / wpisy.size()));
  }

  if (QFileInfo::exists(miejsce.Kopia()) && !QFile::remove(miejsce.Kopia()))
    return Blad("nie można usunąć " + miejsce.Kopia());
  if (!PrzeniesNaMiejsce(miejsce.Sciezka(), miejsce.Kopia()))
    return Blad("nie można odłożyć pliku programu");
  for (const TWpis& wpis : wpisy) {
    const QString cel = miejsce.folder + "/" + wpis.sciezka;
    const bool ok = wpis.katalog ? QDir().mkpath(cel)
                                 : QDir().mkpath(QFileInfo(cel).absolutePath()) &&
                                       PrzeniesNaMiejsce(tymczasowy.filePath(wpis.sciezka), cel);
    if (!ok) {
      PrzywrocProgram(miejsce);
      return Blad("nie można zapisać " + wpis.sciezka);
    }
  }
  QFile::setPermissions(miejsce.Sciezka(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
  return {TWynikAktualizacji::zainstalowano, {}};
}

TWynikAktualizacji Aktualizuj(TKlientHttp& klient, const TZadanieAktualizacji& zadanie,
                              const TMiejsceProgramu& miejsce, const QString& klucz_publiczny,
                              TPostepAktualizacji& postep,
                              const std::function<bool()>& koniec_gry) {
  const auto klucz = ZHex(klucz_publiczny.toStdString());
  const auto podpis = ZBase64(zadanie.podpis.trimmed().toStdString());
  if (!klucz || klucz->size() != 32) return Blad("niepoprawny klucz sprzedawcy");
  if (zadanie.podpis.trimmed().isEmpty()) return Blad("aktualizacja nie jest podpisana");
  if (!podpis || podpis->size() != 64) return Blad("niepoprawny podpis aktualizacji");

  postep.Akcja(QStringLiteral("pobieram nową wersję..."));
  postep.MoznaAnulowac(true);
  QString powod;
  const bool pobrano =
      PobierzPlik(klient, zadanie.adres_pliku, miejsce.Archiwum(), zadanie.rozmiar_pliku,
                  LimitPobierania(zadanie.rozmiar_pliku), postep, &powod);
  const bool anulowano = postep.Anulowano();
  postep.MoznaAnulowac(false);
  if (!pobrano)
    return {anulowano ? TWynikAktualizacji::anulowano : TWynikAktualizacji::blad, powod};

  QFile plik(miejsce.Archiwum());
  QByteArray dane;
  if (plik.open(QIODevice::ReadOnly)) dane = plik.read(kTwardyLimitPobierania + 1);
  plik.close();
  QFile::remove(miejsce.Archiwum());
  if (dane.isEmpty()) return Blad("nie można odczytać pobranego pliku");
  if (!SprawdzPodpis(*klucz, reinterpret_cast<const unsigned char*>(dane.constData()),
                     static_cast<std::size_t>(dane.size()), *podpis))
    return Blad("podpis aktualizacji się nie zgadza");

  postep.Akcja(QStringLiteral("aktualizuję..."));
  return ZainstalujArchiwum(dane, miejsce, postep, koniec_gry);
}

}  // namespace sumora
