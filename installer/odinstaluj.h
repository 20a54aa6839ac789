// Removing an installation: the entries mt.dat names, the install folder, the group and
// vendor folders left empty, and on request the player's data.
#pragma once
#include <QString>
#include <optional>

#include "instaluj.h"

namespace instalator {

inline const QString NAZWA_INSTALATORA = QStringLiteral("sumora_setup");
inline const QString OPCJA_ODINSTALUJ = QStringLiteral("--odinstaluj");
inline const QString NAZWA_SKROTU_ODINSTALOWANIA = QStringLiteral("Odinstaluj Sprytne SUMORA");
// The record of the last installation, in the vendor's data folder.
inline const QString PLIK_ZAPISU_INSTALACJI = QStringLiteral("Sprytne SUMORA.ini");
// The game of the system package; its players' data is never removed while it is there.
inline const QString GRA_SYSTEMOWA = QStringLiteral("/usr/games/sprytne-sumora");

// The lines of mt.dat that name what the installation made.
struct TSkrotyInstalacji {
  QString pulpit, grupa, odinstaluj, skasuj;
};
std::optional<TSkrotyInstalacji> CzytajMtDat(const QString& folder_gry);

// The game folder the last installation recorded, when it still holds its mt.dat; else empty.
QString ZainstalowanyFolder(const TFolderySystemowe& foldery);
void ZapiszZainstalowanyFolder(const TFolderySystemowe& foldery, const QString& folder_gry);
// $XDG_DATA_HOME/Sprytne SUMORA: the players, their records and settings.
QString FolderDanychGracza(const TFolderySystemowe& foldery);

struct TWynikOdinstalowania {
  bool ok = false;
  QString blad;
};

// Removes the installation whose mt.dat lies in `folder_gry`. The player's data goes only
// when `usun_dane` and `gra_systemowa` does not exist.
TWynikOdinstalowania Odinstaluj(const QString& folder_gry, const TFolderySystemowe& foldery, bool usun_dane,
                                const QString& gra_systemowa = GRA_SYSTEMOWA);

}  // namespace instalator
