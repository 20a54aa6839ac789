// ZIP archives of the installer: listing, unpacked size and extraction that
// never writes outside its target folder.
#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace instalator {

struct TWpisArchiwum {
  QString nazwa;  // relative path inside the archive, "/" separated
  qint64 rozmiar = 0;
  bool katalog = false;
};

// True for a relative name that stays inside its base folder (no root, no drive, no "..").
bool CzyBezpiecznaNazwa(const QString& nazwa);

// The entries of the archive; nothing and a reason in `blad` when it cannot be read
// or names a path outside its base folder.
std::optional<std::vector<TWpisArchiwum>> SpisArchiwum(const QString& plik, QString* blad);

// Sum of the unpacked sizes of the entries; -1 when the archive cannot be read.
qint64 RozmiarPoRozpakowaniu(const QString& plik);

// Extracts every entry into `cel` (created when missing), reporting 0..100 percent.
// On failure returns false with the reason; what was written stays inside `cel`.
bool Rozpakuj(const QString& plik, const QString& cel, const std::function<void(int)>& postep,
              QString* blad);

}  // namespace instalator
