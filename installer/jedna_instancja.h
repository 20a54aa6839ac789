// One installer per folder: a lock file named after the installer's folder.
#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace instalator {

// The lock file's path: the folder with every "/" turned into "#", in the runtime folder.
QString NazwaBlokady(const QString& folder_instalatora);
// The held lock, or nothing when another installer from the same folder runs.
std::unique_ptr<QLockFile> JednaInstancja(const QString& folder_instalatora);

}  // namespace instalator
