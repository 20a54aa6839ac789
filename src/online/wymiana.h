#pragma once
// Replacing files of the program folder as one transaction, with a journal that a later
// start rolls back (or completes) when the replacing process died half-way.
//
// Everything lives in the exchange folder ".sumora-wymiana" inside the program folder:
//   nowe/      the new files, laid out as in the program folder, prepared before any
//              file of the program is touched;
//   stare/     a copy of every file about to be replaced, under its own relative path
//              (a hard link, or a complete copy where links are not possible);
//   dziennik   the journal, UTF-8 text, one record per line ended by LF:
//                SUMORA-WYMIANA 1          first line, the format
//                folder <path>             the folder <path> did not exist and is made
//                dodany <path>             the file <path> did not exist and is added
//                zastapiony <path>         the file <path> is replaced; its copy is stare/<path>
//                koniec                    every file is in place: the exchange is done
//              <path> is relative to the program folder, "/" separated, with no ".." part.
//              A record is written and flushed to disk before what it names is done, so
//              a line cut short by a crash names nothing done yet and is ignored.
// Rolling back undoes the records from the last to the first: stare/<path> goes back over
// <path> when it is there, an added file is removed, a made folder is removed when empty.
// A journal that ends in "koniec" is completed instead: only the exchange folder goes.
// The process at work holds an exclusive flock(2) on the exchange folder, so a program
// starting meanwhile leaves it alone; the lock goes with the process, however it ends.
// The installer keeps its own copy of this code with the same format.

#include <QString>
#include <functional>

namespace sumora {

inline const QString kFolderWymiany = QStringLiteral(".sumora-wymiana");

// Moves a file into place (rename(2): replaces the target at once). Tests pass their own
// to fail or to stop the process half-way.
using TPrzeniesPlik = std::function<bool(const QString& z, const QString& na)>;
bool PrzeniesPlik(const QString& z, const QString& na);
// Whether files may be made and replaced in the folder (access(2)); tests pass their
// own, since permission bits do not stop root.
using TDostepDoZapisu = std::function<bool(const QString& folder)>;
bool DostepDoZapisu(const QString& folder);

enum class TStanWymiany {
  brak,        // no exchange folder
  wycofano,    // an unfinished exchange was rolled back
  dokonczono,  // a finished exchange was cleared away
  zajeta,      // another process is at work in it
  blad         // the journal cannot be read or a file cannot be put back; all is left as found
};

// At start-up, before anything else: rolls back or completes what a dead process left.
TStanWymiany DokonczPrzerwanaWymiane(const QString& folder);

// A real trial write: the exchange folder is made (or found), a file is written in it,
// and both are removed again. False when the update could not be installed here.
bool MoznaPisac(const QString& folder);

class TWymianaPlikow {
 public:
  explicit TWymianaPlikow(QString folder, TPrzeniesPlik przenies = PrzeniesPlik);
  // An exchange begun and not committed is rolled back.
  ~TWymianaPlikow();
  TWymianaPlikow(const TWymianaPlikow&) = delete;
  TWymianaPlikow& operator=(const TWymianaPlikow&) = delete;

  // Rolls back what a dead process left, makes the exchange folder, locks it and starts
  // the journal. Nothing of the program folder is touched yet.
  bool Rozpocznij(QString& powod);
  // Where the new files are prepared: Nowe() + "/" + relative path.
  QString Nowe() const;
  // Puts the prepared file `wzgledna` in place; the file it replaces is kept in stare/.
  bool Zastap(const QString& wzgledna, QString& powod);
  // Makes the folder `wzgledna` (and its parents) when missing.
  bool Folder(const QString& wzgledna, QString& powod);
  // Puts a copy of the program folder's file `z` in place as `na` (the old program as
  // "_bcp"); `z` itself stays where it is.
  bool Kopia(const QString& z, const QString& na, QString& powod);
  // Records the end, then removes the exchange folder.
  bool Zatwierdz(QString& powod);
  // Puts every file back and removes what was added.
  void Wycofaj();

 private:
  bool Zapisz(const QString& rekord, QString& powod);
  bool FolderRodzica(const QString& wzgledna, QString& powod);

  QString folder_;
  TPrzeniesPlik przenies_;
  int blokada_ = -1;   // descriptor of the exchange folder, locked
  int dziennik_ = -1;  // descriptor of the journal
  bool otwarta_ = false;
};

}  // namespace sumora
