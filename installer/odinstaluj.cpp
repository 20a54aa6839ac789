/*
 * Removes an installation described by mt.dat in the game folder, and keeps the record of the last
 * install folder. CzytajMtDat reads mt.dat's lines by position. Odinstaluj checks that mt.dat
 * names its own folder, then removes the uninstall, menu and desktop entries with any folders they
 * leave empty. It then deletes the game folder, the vendor folder when empty, and the record when
 * it points here, and on request the player's data. ZainstalowanyFolder and
 * ZapiszZainstalowanyFolder read and replace that record.
 */
#include "odinstaluj.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace instalator {

namespace {

// Made absolute and cleaned so that comparisons ignore relative forms, "." and "..".
QString Czysta(const QString& sciezka) { return QDir::cleanPath(QDir(sciezka).absolutePath()); }

// Removes `folder` and then each parent while it is empty, never `granica` or above it.
void UsunPusteDo(QString folder, const QString& granica) {
  const QString g = Czysta(granica);
  folder = Czysta(folder);
  // Because of the `g + "/"` prefix test, `granica` itself is never removed; with granica /a, the
  // path /a/b/c goes, then /a/b if empty, and the loop stops at /a.
  while (folder.startsWith(g + "/") && QDir(folder).exists() && CzyKatalogPusty(folder)) {
    if (!QDir().rmdir(folder)) return;
    folder = QFileInfo(folder).path();
  }
}

// Removes a desktop entry the installation made, then its folders left empty.
void UsunSkrot(const QString& skrot, const QString& granica) {
  // Only an existing regular file ending in ".desktop" is removed, so an empty or foreign path
  // from mt.dat is ignored.
  if (skrot.isEmpty() || !skrot.endsWith(".desktop") || !QFileInfo(skrot).isFile()) return;
  QFile::remove(skrot);
  UsunPusteDo(QFileInfo(skrot).path(), granica);
}

}  // namespace

std::optional<TSkrotyInstalacji> CzytajMtDat(const QString& folder_gry) {
  QFile f(QDir(folder_gry).filePath("mt.dat"));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  // Lines are split on CRLF only; a file with bare LF endings reads as one line and is rejected as
  // too short.
  const QStringList wiersze = QString::fromUtf8(f.readAll()).split("\r\n");
  if (wiersze.size() < 8 || wiersze[0] != "[SKROTY]") return std::nullopt;
  const auto wartosc = [&](int i, const char* klucz) {
    const QString w = wiersze[i], k = QString(klucz) + "=";
    return w.startsWith(k) ? w.mid(k.size()) : QString();
  };
  return TSkrotyInstalacji{wartosc(2, "pulpit"), wartosc(3, "grupa"), wartosc(4, "odinstaluj"), wartosc(6, "skasuj")};
}

QString FolderDanychGracza(const TFolderySystemowe& foldery) {
  return ZbijSeparatory(DodajSeparator(foldery.dane_lokalne) + FOLDER_PRODUKTU);
}

QString ZainstalowanyFolder(const TFolderySystemowe& foldery) {
  QFile f(FolderRodziny(foldery) + PLIK_ZAPISU_INSTALACJI);
  if (!f.open(QIODevice::ReadOnly)) return {};
  for (const QString& w : QString::fromUtf8(f.readAll()).split("\r\n"))
    if (w.startsWith("folder=") && CzytajMtDat(w.mid(7))) return w.mid(7);
  return {};
}

void ZapiszZainstalowanyFolder(const TFolderySystemowe& foldery, const QString& folder_gry) {
  QSaveFile f(FolderRodziny(foldery) + PLIK_ZAPISU_INSTALACJI);
  if (f.open(QIODevice::WriteOnly)) {
    // QSaveFile replaces the file only on commit, so a failed write leaves the previous record in
    // place.
    f.write(("[Instalacja]\r\nfolder=" + folder_gry + "\r\n").toUtf8());
    f.commit();
  }
}

TWynikOdinstalowania Odinstaluj(const QString& folder_gry, const TFolderySystemowe& foldery, bool usun_dane,
                                const QString& gra_systemowa) {
  const std::optional<TSkrotyInstalacji> mt = CzytajMtDat(folder_gry);
  if (!mt) return {false, QStringLiteral("Nie znaleziono pliku mt.dat w folderze:\n%1").arg(folder_gry)};
  // Only the folder that holds this mt.dat and names itself there is removed.
  if (Czysta(mt->skasuj) != Czysta(folder_gry) || Czysta(folder_gry) == "/")
    return {false, QStringLiteral("Plik mt.dat nie opisuje folderu:\n%1").arg(folder_gry)};

  if (!mt->grupa.isEmpty())
    UsunSkrot(QFileInfo(mt->grupa).dir().filePath(NAZWA_SKROTU_ODINSTALOWANIA + ".desktop"), foldery.programy);
  UsunSkrot(mt->grupa, foldery.programy);
  UsunSkrot(mt->pulpit, foldery.pulpit);

  const QString folder = Czysta(folder_gry);
  // This must be checked before the folder is deleted, because ZainstalowanyFolder needs that
  // folder's mt.dat.
  const bool zapisany = Czysta(ZainstalowanyFolder(foldery)) == folder;
  if (!QDir(folder).removeRecursively())
    return {false, QStringLiteral("Nie można usunąć folderu gry:\n%1").arg(folder)};
  // The vendor's folder around the game, when nothing else is in it.
  const QString producent = QFileInfo(folder).path();
  // The parent is removed only when it is empty and has the same name as the family folder.
  if (QFileInfo(producent).fileName() == QFileInfo(Czysta(FolderRodziny(foldery))).fileName() &&
      CzyKatalogPusty(producent))
    QDir().rmdir(producent);

  const QString zapis = FolderRodziny(foldery) + PLIK_ZAPISU_INSTALACJI;
  if (zapisany) QFile::remove(zapis);
  if (CzyKatalogPusty(FolderRodziny(foldery))) QDir().rmdir(FolderRodziny(foldery));

  // The player's data is kept whenever the system package's game exists.
  if (usun_dane && !QFileInfo::exists(gra_systemowa)) QDir(FolderDanychGracza(foldery)).removeRecursively();
  return {true, {}};
}

}  // namespace instalator
