/*
 * Installs the game from a source folder and provides the path and disk-space helpers the wizard
 * uses. Kroki first checks the program file and archives, then stages the program, an installer
 * copy, optional helper files and the unpacked archives in TWymiana's exchange folder, and moves
 * them in as one transaction. Only after that move does it write the settings files and the menu
 * and desktop entries. Each step reports failure by throwing TBlad through Wymagaj, and Instaluj
 * turns it into wynik.blad with ok left false, so the steps need no error returns.
 */
#include "instaluj.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include "odinstaluj.h"
#include "rozpakuj.h"
#include "skroty.h"
#include "wymiana.h"

namespace instalator {

namespace {

// Thrown only by Wymagaj in this file and caught only in Instaluj; opis is the message shown to
// the user.
struct TBlad {
  QString opis;
};

void Wymagaj(bool warunek, const QString& opis) {
  if (!warunek) throw TBlad{opis};
}

// QDir::mkpath also returns true when the folder already exists, so calling this on an existing
// folder is harmless.
void UtworzFolder(const QString& folder) {
  Wymagaj(QDir().mkpath(folder), QStringLiteral("Nie można utworzyć folderu:\n%1").arg(folder));
}

// QFile::copy never overwrites an existing target, so the old file is removed first; if that
// removal fails, the copy fails and raises the error.
void Kopiuj(const QString& z, const QString& do_) {
  QFile::remove(do_);
  Wymagaj(QFile::copy(z, do_), QStringLiteral("Nie można skopiować pliku:\n%1").arg(z));
}

// QSaveFile writes to a temporary file and commit replaces the target only if every write
// succeeded. Once ok turns false, no further lines are written. Lines end with CRLF.
void ZapiszTekst(const QString& plik, const QStringList& wiersze) {
  QSaveFile f(plik);
  bool ok = f.open(QIODevice::WriteOnly);
  for (const QString& w : wiersze) ok = ok && f.write((w + "\r\n").toUtf8()) >= 0;
  Wymagaj(ok && f.commit(), QStringLiteral("Nie można zapisać pliku:\n%1").arg(plik));
}

// Moves every staged file into the install folder as one transaction: a failure puts
// the previous installation back as it was.
void PrzeniesNaMiejsce(TWymiana& wymiana) {
  const QDir etap(wymiana.Nowe());
  QStringList foldery, pliki;
  // Hidden and system entries are included. Links are not followed, so a link to a folder goes
  // into pliki and Zastap handles the link itself.
  QDirIterator it(etap.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    (f.isDir() && !f.isSymLink() ? foldery : pliki) << etap.relativeFilePath(f.filePath());
  }
  // Sorting puts each parent before its children, because "a" sorts before "a/b", so Folder
  // creates folders top-down before any file is placed in them.
  foldery.sort();
  pliki.sort();
  QString blad;
  for (const QString& f : foldery) Wymagaj(wymiana.Folder(f, blad), blad);
  for (const QString& p : pliki) Wymagaj(wymiana.Zastap(p, blad), blad);
  Wymagaj(wymiana.Zatwierdz(blad), blad);
}

// An entry named `nazwa` in `folder` that starts the installed `program` with `argumenty`.
QString UtworzSkrotDo(const TZadanieInstalacji& z, const QString& folder, const QString& nazwa,
                      const QString& program, const QStringList& argumenty = {}) {
  // ZbijSeparatory removes doubled slashes; for example, "/x/" plus "Gra.desktop" stays
  // "/x/Gra.desktop".
  const QString plik = ZbijSeparatory(DodajSeparator(folder) + nazwa + ".desktop");
  const QString sciezka = ZbijSeparatory(DodajSeparator(z.folder_instalacji) + program);
  const QString ikona = ZbijSeparatory(DodajSeparator(z.folder_instalacji) + IKONA_GRY);
  UtworzFolder(folder);
  // The icon is passed only when the installed icon file exists; otherwise it is an empty string.
  Wymagaj(UtworzSkrot(sciezka, plik, z.folder_instalacji, nazwa, QFileInfo(ikona).isFile() ? ikona : QString(),
                      argumenty),
          QStringLiteral("Nie można zapisać skrótu:\n%1").arg(plik));
  return plik;
}

void RozpakujArchiwum(const QString& archiwum, const QString& cel, const TPostep& postep) {
  QString blad;
  Wymagaj(Rozpakuj(archiwum, cel, postep.pasek, &blad), blad);
}

// Runs before anything is written. The program file must exist and the main archive's listing must
// be readable. The extra archive is checked only when it is present.
void Sprawdz(const TZadanieInstalacji& z) {
  const QDir zrodlo(z.folder_zrodlowy);
  Wymagaj(QFileInfo(zrodlo.filePath(PLIK_PROGRAMU)).isFile(),
          QStringLiteral("Brak pliku programu:\n%1").arg(zrodlo.filePath(PLIK_PROGRAMU)));
  QString blad;
  Wymagaj(SpisArchiwum(zrodlo.filePath(z.archiwum), &blad).has_value(), blad);
  if (QFileInfo::exists(zrodlo.filePath(ARCHIWUM_DODATKOWE)))
    Wymagaj(SpisArchiwum(zrodlo.filePath(ARCHIWUM_DODATKOWE), &blad).has_value(), blad);
}

void Kroki(const TZadanieInstalacji& z, const TFolderySystemowe& foldery, const TTekstyPostepu& teksty,
           const TPostep& postep, const TPrzeniesPlik& przenies, TWynikInstalacji& wynik) {
  const auto pokaz = [&](const QString& tekst, const QString& sciezka) {
    if (postep.pokaz) postep.pokaz(tekst, sciezka);
  };
  const QDir zrodlo(z.folder_zrodlowy);
  const QString folder = z.folder_instalacji;
  Sprawdz(z);
  // The folder is created only when it is absent, with its own progress message.
  if (!QFileInfo(folder).isDir()) {
    pokaz(teksty.komunikat1, folder);
    UtworzFolder(folder);
  }
  // Everything new is staged in the exchange folder and moved in only when complete;
  // what a dead installation or update left there is undone first.
  TWymiana wymiana(folder, przenies ? przenies : TPrzeniesPlik(PrzeniesPlik));
  QString blad;
  // Must succeed before anything is staged; etap below is the staging folder every copy and unpack
  // targets.
  Wymagaj(wymiana.Rozpocznij(blad), blad);
  const QDir etap(wymiana.Nowe());

  pokaz(teksty.komunikat2, ZbijSeparatory(DodajSeparator(folder) + z.nazwa_programu));
  // The program is stored under z.nazwa_programu, not under its source name PLIK_PROGRAMU.
  const QString program = etap.filePath(z.nazwa_programu);
  Kopiuj(zrodlo.filePath(PLIK_PROGRAMU), program);
  QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ReadOwner |
                                     QFile::ExeGroup | QFile::ReadGroup | QFile::ExeOther |
                                     QFile::ReadOther);
  UtworzFolder(FolderRodziny(foldery));
  // The installer copy is made only when a path is given and the file exists; the uninstall entry
  // and mt.dat's odinstaluj line depend on it.
  if (!z.instalator.isEmpty() && QFileInfo(z.instalator).isFile()) {
    const QString kopia = etap.filePath(NAZWA_INSTALATORA);
    Kopiuj(z.instalator, kopia);
    QFile::setPermissions(kopia, QFile::permissions(kopia) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  }
  // Optional files: each one is copied only if it exists in the source, and an empty plik_wsadowy
  // is skipped.
  for (const QString& plik : {QStringLiteral("MTUnInstall"), z.plik_wsadowy})
    if (!plik.isEmpty() && QFileInfo(zrodlo.filePath(plik)).isFile()) Kopiuj(zrodlo.filePath(plik), etap.filePath(plik));
  // The progress bar restarts at 0 for each archive. An absent extra archive is skipped; the main
  // one exists because Sprawdz checked it.
  for (const QString& archiwum : {z.archiwum, ARCHIWUM_DODATKOWE}) {
    if (!QFileInfo::exists(zrodlo.filePath(archiwum))) continue;
    if (postep.pasek) postep.pasek(0);
    pokaz(teksty.komunikat3, folder);
    RozpakujArchiwum(zrodlo.filePath(archiwum), etap.path(), postep);
  }
  // From here on, writes go straight into the install folder and are not part of the transaction.
  PrzeniesNaMiejsce(wymiana);

  ZapiszTekst(QDir(folder).filePath("dates.dat"), {"[Jezyk]", "domysl=pl"});
  // One menu entry, in the vendor's group, when asked for; the desktop entry when asked for.
  if (z.skrot_w_menu_start) {
    // Builds the group one level at a time. For example, grupa "Mentora/Gry" yields
    // programy/Mentora/ and then programy/Mentora/Gry/. SkipEmptyParts makes a leading slash or
    // "a//b" add no empty level.
    QString grupa = DodajSeparator(foldery.programy);
    for (const QString& poziom : z.grupa.split('/', Qt::SkipEmptyParts)) {
      grupa = ZbijSeparatory(grupa + poziom + "/");
      if (!QFileInfo(grupa).isDir()) {
        pokaz(ZAKLADANIE_GRUPY, grupa);
        UtworzFolder(grupa);
      }
    }
    wynik.skrot_grupy = UtworzSkrotDo(z, grupa, z.nazwa_skrotu, z.nazwa_programu);
    // The uninstall entry is made only when the installer copy actually reached the install
    // folder.
    if (QFileInfo(DodajSeparator(folder) + NAZWA_INSTALATORA).isFile())
      wynik.skrot_odinstalowania =
          UtworzSkrotDo(z, grupa, NAZWA_SKROTU_ODINSTALOWANIA, NAZWA_INSTALATORA, {OPCJA_ODINSTALUJ});
  }
  if (z.skrot_na_pulpicie) wynik.skrot_pulpit = UtworzSkrotDo(z, foldery.pulpit, z.nazwa_skrotu, z.nazwa_programu);
  const QString odinstalator = DodajSeparator(folder) + NAZWA_INSTALATORA;
  // Records the created entries. An entry that was not made leaves its value empty, as does
  // odinstaluj when there is no installer copy.
  ZapiszTekst(QDir(folder).filePath("mt.dat"),
              {"[SKROTY]", "start=", "pulpit=" + wynik.skrot_pulpit,
               "grupa=" + wynik.skrot_grupy,
               "odinstaluj=" + (QFileInfo(odinstalator).isFile() ? ZbijSeparatory(odinstalator) : QString()),
               "prezent=", "skasuj=" + folder, "klucz=SprytneSUMORA"});
  ZapiszZainstalowanyFolder(foldery, folder);
}

}  // namespace

// An effective user id of 0 (root) selects the system-wide folders.
TFolderySystemowe TFolderySystemowe::Xdg() { return Xdg(geteuid() == 0); }

// An administrator installs for every user: programs in /opt, menu entries where every
// user's menu looks.
TFolderySystemowe TFolderySystemowe::Xdg(bool administrator) {
  const QString aplikacje = administrator ? QStringLiteral("/usr/local/share/applications")
                                          : QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  return {aplikacje, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
          QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
          administrator ? QStringLiteral("/opt/") : DodajSeparator(QDir::homePath()) + ".local/opt/"};
}

TWynikInstalacji Instaluj(const TZadanieInstalacji& zadanie, const TFolderySystemowe& foldery,
                          const TTekstyPostepu& teksty, const TPostep& postep, const TPrzeniesPlik& przenies) {
  TWynikInstalacji wynik;
  try {
    Kroki(zadanie, foldery, teksty, postep, przenies, wynik);
    wynik.ok = true;
  } catch (const TBlad& b) {
    wynik.blad = b.opis;
  }
  return wynik;
}

// Returns -1 when the program file is missing or the main archive's unpacked size can't be read.
// An unreadable extra archive counts as 0: for example, a 2 MB program plus a 30 MB archive gives
// 32 MB. It measures the fixed ARCHIWUM, not a task's archive.
qint64 PotrzebneMiejsce(const QString& folder_zrodlowy) {
  const QDir zrodlo(folder_zrodlowy);
  const QFileInfo program(zrodlo.filePath(PLIK_PROGRAMU));
  const qint64 archiwum = RozmiarPoRozpakowaniu(zrodlo.filePath(ARCHIWUM));
  if (!program.isFile() || archiwum < 0) return -1;
  qint64 suma = program.size() + archiwum;
  if (QFileInfo::exists(zrodlo.filePath(ARCHIWUM_DODATKOWE)))
    suma += std::max<qint64>(0, RozmiarPoRozpakowaniu(zrodlo.filePath(ARCHIWUM_DODATKOWE)));
  return suma;
}

// Walks up until it reaches an existing folder, stopping at "/". For example, a missing
// /home/u/opt/Gra gives /home/u/opt if that folder exists.
QString IstniejacyPrzodek(const QString& sciezka) {
  QString s = QDir::cleanPath(QDir(sciezka).absolutePath());
  while (!QFileInfo(s).isDir() && s != "/") s = QFileInfo(s).path();
  return s;
}

// An empty path means the current folder; a disk QStorageInfo can't read reports 0 free bytes.
qint64 WolneMiejsce(const QString& sciezka) {
  const QStorageInfo dysk(IstniejacyPrzodek(sciezka.isEmpty() ? QDir::currentPath() : sciezka));
  return dysk.isValid() ? dysk.bytesAvailable() : 0;
}

// A folder that does not exist counts as empty.
bool CzyKatalogPusty(const QString& folder) {
  const QDir d(folder);
  return !d.exists() || d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

QString DodajSeparator(const QString& folder) {
  return folder.endsWith('/') ? folder : folder + '/';
}

// One replace pass is not enough: "///" becomes "//" after a single pass, so the loop repeats
// until no "//" is left.
QString ZbijSeparatory(QString sciezka) {
  while (sciezka.contains(QStringLiteral("//"))) sciezka.replace(QStringLiteral("//"), QStringLiteral("/"));
  return sciezka;
}

QString FolderProgramow() { return TFolderySystemowe::Xdg().programy_docelowe; }

// The shared vendor folder under the local data folder, always ending in a slash.
QString FolderRodziny(const TFolderySystemowe& foldery) {
  return DodajSeparator(foldery.dane_lokalne) + "Mentora/";
}

}  // namespace instalator
