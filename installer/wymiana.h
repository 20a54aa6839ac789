// Moving the staged files into an existing installation as one transaction. The game
// undoes an unfinished one at its start with the same journal; the installer keeps its
// own code for it (it links nothing of the game).
//
// The exchange folder ".sumora-wymiana" inside the install folder holds:
//   nowe/      the staged files, laid out as in the install folder;
//   stare/     a copy (hard link, or a complete copy) of every file about to be replaced;
//   dziennik   the journal, UTF-8 lines ended by LF:
//                SUMORA-WYMIANA 1      the format
//                folder <path>         the folder did not exist and is made
//                dodany <path>         the file did not exist and is added
//                zastapiony <path>     the file is replaced; its copy is stare/<path>
//                koniec                every file is in place
//              <path> is relative to the install folder, "/" separated, without "." or
//              ".." parts. Each record reaches the disk before what it names is done, so
//              a line cut short names nothing done.
// Undoing goes from the last record to the first: stare/<path> back over <path> when it
// is there, added files removed, made folders removed when empty. A journal ending in
// "koniec" is only cleared away. The working process holds flock(2) on the folder.
#pragma once
#include <QString>
#include <functional>

namespace instalator {

inline const QString FOLDER_WYMIANY = QStringLiteral(".sumora-wymiana");

// Moves a file into place with rename(2); tests pass their own to fail or stop half-way.
using TPrzeniesPlik = std::function<bool(const QString& z, const QString& na)>;
bool PrzeniesPlik(const QString& z, const QString& na);

enum class TStanWymiany { brak, wycofano, dokonczono, zajeta, blad };

// Undoes (or clears away, when finished) what a dead installation or update left.
TStanWymiany DokonczPrzerwanaWymiane(const QString& folder);

class TWymiana {
 public:
  explicit TWymiana(QString folder, TPrzeniesPlik przenies = PrzeniesPlik);
  ~TWymiana();  // undoes an exchange that was begun and not committed
  TWymiana(const TWymiana&) = delete;
  TWymiana& operator=(const TWymiana&) = delete;

  // Settles what a dead process left, then makes, locks and journals the exchange
  // folder. On failure `blad` says why, for the user.
  bool Rozpocznij(QString& blad);
  QString Nowe() const;
  // Puts the staged file (or makes the folder) `wzgledna` in place.
  bool Zastap(const QString& wzgledna, QString& blad);
  bool Folder(const QString& wzgledna, QString& blad);
  bool Zatwierdz(QString& blad);
  void Wycofaj();

 private:
  bool Zapisz(const QString& rekord, QString& blad);
  bool Foldery(const QStringList& czesci, QString& blad);

  QString folder_;
  TPrzeniesPlik przenies_;
  int blokada_ = -1;
  int dziennik_ = -1;
  bool otwarta_ = false;
};

}  // namespace instalator
