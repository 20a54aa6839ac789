/*
 * Keeps to one installer per folder by taking a non-blocking lock on a file named after the
 * installer's absolute, cleaned folder path. The caller must keep the returned lock alive for as
 * long as it should be held.
 */
#include "jedna_instancja.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace instalator {

QString NazwaBlokady(const QString& folder_instalatora) {
  QString nazwa = QDir::cleanPath(QDir(folder_instalatora).absolutePath()).replace('/', '#');
  // Past 200 UTF-8 bytes the mangled path becomes its 40-character hex SHA-1, which keeps the lock
  // file name short.
  if (nazwa.toUtf8().size() > 200)
    nazwa = QCryptographicHash::hash(nazwa.toUtf8(), QCryptographicHash::Sha1).toHex();
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath("sumora_setup" + nazwa + ".lock");
}

std::unique_ptr<QLockFile> JednaInstancja(const QString& folder_instalatora) {
  auto blokada = std::make_unique<QLockFile>(NazwaBlokady(folder_instalatora));
  blokada->setStaleLockTime(0);
  if (!blokada->tryLock(0)) return nullptr;
  return blokada;
}

}  // namespace instalator
