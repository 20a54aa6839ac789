// The installation steps: program, data archives, the two text files and the shortcuts.
#pragma once
#include <QString>
#include <functional>

#include "wymiana.h"

namespace instalator {

inline const QString PLIK_PROGRAMU = QStringLiteral("control.mt_");
inline const QString ARCHIWUM = QStringLiteral("su.cab");
inline const QString ARCHIWUM_DODATKOWE = QStringLiteral("su_dodatki.cab");
inline const QString PLIK_ODINSTALOWANIA = QStringLiteral("odinstaluj.sh");
inline const QString FOLDER_PRODUKTU = QStringLiteral("Sprytne SUMORA");
// The game's icon inside the install folder, named by the shortcuts when the archive brought it.
inline const QString IKONA_GRY = QStringLiteral("Dane/sumora.png");
inline const QString ZAKLADANIE_GRUPY = QStringLiteral("Zakładanie folderu w Menu Start");

// Folders of the desktop the installation writes into (values, so tests can point them anywhere).
struct TFolderySystemowe {
  QString programy;      // menu group root
  QString pulpit;        // desktop
  QString dane_lokalne;  // the user's data home
  QString programy_docelowe;  // the default parent of installed programs
  static TFolderySystemowe Xdg();  // as the running user
  static TFolderySystemowe Xdg(bool administrator);
};

struct TZadanieInstalacji {
  QString folder_zrodlowy;    // where control.mt_ and su.cab lie
  QString folder_instalacji;  // target + "/Sprytne SUMORA"
  QString nazwa_programu;
  QString grupa;  // relative to the menu group root, "/" separated
  QString nazwa_skrotu;
  QString instalator;  // the wizard, copied beside the game as its uninstaller; empty: none
  QString archiwum = ARCHIWUM;
  QString plik_wsadowy = PLIK_ODINSTALOWANIA;
  bool skrot_na_pulpicie = true;
  bool skrot_w_menu_start = true;
};

struct TTekstyPostepu {
  QString komunikat1, komunikat2, komunikat3;
};

struct TPostep {
  std::function<void(const QString& tekst, const QString& sciezka)> pokaz;
  std::function<void(int procent)> pasek;
};

struct TWynikInstalacji {
  bool ok = false;
  QString blad;  // what failed, for the user
  QString skrot_grupy, skrot_pulpit, skrot_odinstalowania;  // shortcuts made, empty when none
};

// The steps in order. The program, the companion files and the archives are staged in
// the install folder's exchange folder and moved in as one transaction (TWymiana), after
// what a dead installation or update left there has been undone; `przenies` moves each
// file into place.
TWynikInstalacji Instaluj(const TZadanieInstalacji& zadanie, const TFolderySystemowe& foldery,
                          const TTekstyPostepu& teksty, const TPostep& postep,
                          const TPrzeniesPlik& przenies = {});

// Bytes the installation takes: the program plus the unpacked archives; -1 when
// the program or the archive is missing or unreadable.
qint64 PotrzebneMiejsce(const QString& folder_zrodlowy);
// Bytes free on the file system that holds `sciezka` (or its nearest existing ancestor).
qint64 WolneMiejsce(const QString& sciezka);
bool CzyKatalogPusty(const QString& folder);
QString DodajSeparator(const QString& folder);
QString ZbijSeparatory(QString sciezka);
// The folder programs go into: /opt/ for root, else ~/.local/opt/.
QString FolderProgramow();
QString FolderRodziny(const TFolderySystemowe& foldery);
// Strips the last component of the path until the folder exists; "/" at the latest.
QString IstniejacyPrzodek(const QString& sciezka);

}  // namespace instalator
