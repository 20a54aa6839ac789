/*
 * Replaces files of the program folder as one exchange that can be undone, journaled in an
 * exchange folder inside it that is held by a flock. Rozpocznij first settles any exchange a dead
 * process left, then creates the folder, locks it and opens a journal that starts with a header
 * line. Folder, Zastap and Kopia each write and fsync a record before changing the program folder;
 * they keep replaced files under stare and take new ones from nowe. Zatwierdz appends koniec, and
 * Rozstrzygnij then either keeps every change or undoes the records in reverse, and removes the
 * exchange folder. DokonczPrzerwanaWymiane runs the same settlement at start-up.
 */
#include "wymiana.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "instalacja.h"

namespace sumora {

namespace {

namespace fs = std::filesystem;

// The journal file, the two work subfolders, the exact first line and the record codes; any other
// line makes the journal unreadable.
const QString kDziennik = QStringLiteral("dziennik");
const QString kNowe = QStringLiteral("nowe");
const QString kStare = QStringLiteral("stare");
const QByteArray kNaglowek = "SUMORA-WYMIANA 1";
const QString kFolder = QStringLiteral("folder");
const QString kDodany = QStringLiteral("dodany");
const QString kZastapiony = QStringLiteral("zastapiony");
const QString kKoniec = QStringLiteral("koniec");

// Kept apart from -1, so callers can tell "held by another process" from "cannot be opened".
constexpr int kZajeta = -2;

// encodeName gives the locale's bytes for the path, the same bytes the POSIX calls here receive.
fs::path Sciezka(const QString& s) { return fs::path(QFile::encodeName(s).toStdString()); }

QString FolderWymiany(const QString& folder) { return folder + "/" + kFolderWymiany; }

// Whether anything stands at the path, a broken link included.
bool Istnieje(const QString& s) {
  // symlink_status does not follow links, so a broken link counts. The error_code form does not
  // throw: a failed status reads as absent.
  std::error_code e;
  return fs::exists(fs::symlink_status(Sciezka(s), e));
}

bool JestFolderem(const QString& s) {
  std::error_code e;
  // A link to a folder is not a folder here.
  return fs::is_directory(fs::symlink_status(Sciezka(s), e));
}

// The exchange folder opened and locked; kZajeta while another process holds it, -1
// when it cannot be opened (a link or a file is not followed).
int Zablokuj(const QString& folder_wymiany) {
  const int fd = ::open(QFile::encodeName(folder_wymiany).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  // A non-blocking exclusive flock; it is held while the descriptor is open and ends with close or
  // with the process.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return kZajeta;
  }
  return fd;
}

struct TRekord {
  QString kod;
  QString sciezka;
};

// A path as the journal may name it: relative, inside the program folder, not the
// exchange folder itself.
bool DozwolonaSciezka(const QString& s) {
  // BezpiecznaSciezkaWpisu must return the path unchanged, so any path it would rewrite is
  // refused. A first component naming the exchange folder is refused too, so records never touch
  // the backups.
  return !s.isEmpty() && BezpiecznaSciezkaWpisu(s) == s && s.split('/').first() != kFolderWymiany;
}

// The records of the journal's complete lines; false when it is not a journal of this
// format. A journal cut before the end of its first line names nothing done.
bool CzytajDziennik(const QString& plik, std::vector<TRekord>& rekordy, bool& koniec) {
  rekordy.clear();
  koniec = false;
  QFile f(plik);
  // A journal that cannot be opened is acceptable only when nothing stands there; the records are
  // then empty and not ended.
  if (!f.open(QIODevice::ReadOnly)) return !Istnieje(plik);
  const QByteArray dane = f.readAll();
  const qsizetype ostatni = dane.lastIndexOf('\n');
  // With no newline, any prefix of the header, the empty text included, is a journal cut
  // mid-header. Example: "SUMORA-WY" gives true with no records, "XYZ" gives false.
  if (ostatni < 0) return kNaglowek.startsWith(dane);
  // Text after the last newline is an unfinished record and is dropped. Example: "H\nfolder
  // a\nkon" yields the lines "H" and "folder a".
  const QList<QByteArray> linie = dane.left(ostatni).split('\n');
  if (linie.first() != kNaglowek) return false;
  for (qsizetype i = 1; i < linie.size(); ++i) {
    const QString linia = QString::fromUtf8(linie[i]);
    if (koniec) return false;  // nothing follows the end
    if (linia == kKoniec) {
      koniec = true;
      continue;
    }
    const qsizetype spacja = linia.indexOf(' ');
    // When there is no space, left(-1) gives the whole line; the spacja check right below rejects
    // it.
    const QString kod = linia.left(spacja), sciezka = linia.mid(spacja + 1);
    if (spacja < 0 || (kod != kFolder && kod != kDodany && kod != kZastapiony) ||
        !DozwolonaSciezka(sciezka))
      return false;
    rekordy.push_back({kod, sciezka});
  }
  return true;
}

// Undoes the records from the last to the first. Safe to repeat after a crash half-way.
bool Cofnij(const QString& folder, const std::vector<TRekord>& rekordy) {
  bool ok = true;
  // Reverse order removes a file before the folder recorded earlier for it. A missing stare copy
  // or an already absent added file is skipped, which lets a rerun after a half-done rollback go
  // on.
  for (auto r = rekordy.rbegin(); r != rekordy.rend(); ++r) {
    const QString cel = folder + "/" + r->sciezka;
    std::error_code e;
    if (r->kod == kZastapiony) {
      const QString kopia = FolderWymiany(folder) + "/" + kStare + "/" + r->sciezka;
      if (Istnieje(kopia) && !PrzeniesPlik(kopia, cel)) ok = false;
    } else if (r->kod == kDodany) {
      if (Istnieje(cel) && !JestFolderem(cel) && !fs::remove(Sciezka(cel), e)) ok = false;
    } else if (JestFolderem(cel)) {
      ::rmdir(QFile::encodeName(cel).constData());  // stays when something else is inside
    }
  }
  return ok;
}

// Rolls back or completes the exchange whose folder this process has locked, then
// removes the folder. The journal goes only after everything it names is settled.
TStanWymiany Rozstrzygnij(const QString& folder) {
  const QString w = FolderWymiany(folder);
  std::vector<TRekord> rekordy;
  bool koniec = false;
  // A journal that cannot be read keeps the folder in place, and every later Rozpocznij refuses.
  if (!CzytajDziennik(w + "/" + kDziennik, rekordy, koniec)) return TStanWymiany::blad;
  // A failed rollback also leaves the journal and backups, so the next start tries again. With
  // koniec nothing is undone.
  if (!koniec && !Cofnij(folder, rekordy)) return TStanWymiany::blad;
  QDir(w + "/" + kStare).removeRecursively();
  QDir(w + "/" + kNowe).removeRecursively();
  QFile::remove(w + "/" + kDziennik);
  QDir(w).removeRecursively();
  return koniec ? TStanWymiany::dokonczono : TStanWymiany::wycofano;
}

// Keeps a copy of `z` as `na`: a hard link, or a copy that appears only when complete.
bool Zachowaj(const QString& z, const QString& na) {
  std::error_code e;
  if (!QDir().mkpath(QFileInfo(na).path())) return false;
  // A hard link keeps the old content under stare even after rename puts a new file at the
  // original name. When linking fails, for example across file systems, the code falls back to a
  // copy.
  fs::create_hard_link(Sciezka(z), Sciezka(na), e);
  if (!e) return true;
  const QString tymczasowa = na + ".kopia";
  // QFile::copy does not overwrite, so a temporary left by an earlier attempt is removed first.
  QFile::remove(tymczasowa);
  return QFile::copy(z, tymczasowa) && PrzeniesPlik(tymczasowa, na);
}

}  // namespace

bool PrzeniesPlik(const QString& z, const QString& na) {
  std::error_code e;
  // rename replaces the target in one step on the same file system and fails across file systems.
  fs::rename(Sciezka(z), Sciezka(na), e);
  return !e;
}

bool DostepDoZapisu(const QString& folder) {
  // access checks the process's real user and group IDs.
  return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

TStanWymiany DokonczPrzerwanaWymiane(const QString& folder) {
  const QString w = FolderWymiany(folder);
  if (!Istnieje(w)) return TStanWymiany::brak;
  const int fd = Zablokuj(w);
  if (fd == kZajeta) return TStanWymiany::zajeta;
  if (fd < 0) return TStanWymiany::blad;
  const TStanWymiany stan = Rozstrzygnij(folder);
  ::close(fd);
  return stan;
}

bool MoznaPisac(const QString& folder) {
  const QString w = FolderWymiany(folder);
  // The trial file goes into the exchange folder. A folder created here is removed afterwards, and
  // an existing one is kept; a non-folder with that name gives false.
  const bool zrobiony = ::mkdir(QFile::encodeName(w).constData(), 0755) == 0;
  if (!zrobiony && !JestFolderem(w)) return false;
  QByteArray wzor = QFile::encodeName(w + "/proba-XXXXXX");
  const int fd = ::mkstemp(wzor.data());
  const bool zapisano = fd >= 0 && ::write(fd, "1", 1) == 1;
  if (fd >= 0) {
    ::close(fd);
    ::unlink(wzor.constData());
  }
  if (zrobiony) ::rmdir(QFile::encodeName(w).constData());
  return zapisano;
}

TWymianaPlikow::TWymianaPlikow(QString folder, TPrzeniesPlik przenies)
    : folder_(std::move(folder)), przenies_(std::move(przenies)) {}

// Without Zatwierdz every change is undone here. Rozstrzygnij runs while the lock is still held,
// and the lock is released only after it.
TWymianaPlikow::~TWymianaPlikow() {
  Wycofaj();
  if (blokada_ >= 0) ::close(blokada_);
}

QString TWymianaPlikow::Nowe() const { return FolderWymiany(folder_) + "/" + kNowe; }

bool TWymianaPlikow::Rozpocznij(QString& powod) {
  const QString w = FolderWymiany(folder_);
  // An exchange left by a dead process is settled first. brak, wycofano and dokonczono all let the
  // new exchange start.
  switch (DokonczPrzerwanaWymiane(folder_)) {
    case TStanWymiany::zajeta: powod = "trwa inna aktualizacja tego folderu"; return false;
    case TStanWymiany::blad: powod = "nie można dokończyć poprzedniej aktualizacji (" + w + ")"; return false;
    default: break;
  }
  // mkdir must create the folder anew; failure means the folder cannot be written or something
  // already stands there.
  if (::mkdir(QFile::encodeName(w).constData(), 0755) != 0) {
    powod = "nie można pisać w folderze " + folder_;
    return false;
  }
  // Both -1 and kZajeta end here with the same reason.
  blokada_ = Zablokuj(w);
  if (blokada_ < 0) {
    powod = "trwa inna aktualizacja tego folderu";
    return false;
  }
  const int fd = ::open(QFile::encodeName(w + "/" + kDziennik).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0 || !QDir().mkpath(Nowe()) || !QDir().mkpath(w + "/" + kStare)) {
    if (fd >= 0) ::close(fd);
    QDir(w).removeRecursively();
    powod = "nie można pisać w folderze " + folder_;
    return false;
  }
  dziennik_ = fd;
  // otwarta_ is set before the header is written, so a failed header write still leaves Wycofaj to
  // remove the folder.
  otwarta_ = true;
  return Zapisz(QString::fromLatin1(kNaglowek), powod);
}

bool TWymianaPlikow::Zapisz(const QString& rekord, QString& powod) {
  const QByteArray linia = rekord.toUtf8() + '\n';
  if (dziennik_ < 0 || ::write(dziennik_, linia.constData(), linia.size()) != linia.size() ||
      ::fsync(dziennik_) != 0) {
    powod = "nie można zapisać dziennika aktualizacji";
    return false;
  }
  return true;
}

bool TWymianaPlikow::FolderRodzica(const QString& wzgledna, QString& powod) {
  // For "a/b/c.txt" the loop checks "a" and then "a/b". Each missing one is recorded and then
  // created, and the last component is skipped. isDir follows links.
  const QStringList czesci = wzgledna.split('/');
  for (qsizetype i = 1; i < czesci.size(); ++i) {
    const QString czesc = czesci.mid(0, i).join('/');
    const QString sciezka = folder_ + "/" + czesc;
    if (QFileInfo(sciezka).isDir()) continue;
    if (!Zapisz(kFolder + " " + czesc, powod)) return false;
    if (!QDir().mkdir(sciezka)) {
      powod = "nie można utworzyć folderu " + czesc;
      return false;
    }
  }
  return true;
}

bool TWymianaPlikow::Folder(const QString& wzgledna, QString& powod) {
  if (!otwarta_ || !DozwolonaSciezka(wzgledna)) {
    powod = "niedozwolona ścieżka " + wzgledna;
    return false;
  }
  // Appending "/." makes the folder itself the last parent. Example: "dane" splits into "dane" and
  // ".", so "dane" is created.
  return FolderRodzica(wzgledna + "/.", powod);
}

bool TWymianaPlikow::Zastap(const QString& wzgledna, QString& powod) {
  if (!otwarta_ || !DozwolonaSciezka(wzgledna)) {
    powod = "niedozwolona ścieżka " + wzgledna;
    return false;
  }
  if (!FolderRodzica(wzgledna, powod)) return false;
  const QString cel = folder_ + "/" + wzgledna;
  if (JestFolderem(cel)) {
    powod = "folder stoi w miejscu pliku " + wzgledna;
    return false;
  }
  // An existing target is recorded and kept under stare before the move; a missing one is recorded
  // as added. The new file must already be waiting at nowe/<path>.
  if (Istnieje(cel)) {
    if (!Zapisz(kZastapiony + " " + wzgledna, powod)) return false;
    if (!Zachowaj(cel, FolderWymiany(folder_) + "/" + kStare + "/" + wzgledna)) {
      powod = "nie można zachować kopii " + wzgledna;
      return false;
    }
  } else if (!Zapisz(kDodany + " " + wzgledna, powod)) {
    return false;
  }
  // If the move fails, the record is already written, so a rollback restores the kept copy.
  if (!przenies_(Nowe() + "/" + wzgledna, cel)) {
    powod = "nie można zapisać " + wzgledna;
    return false;
  }
  return true;
}

bool TWymianaPlikow::Kopia(const QString& z, const QString& na, QString& powod) {
  // Copies an existing program file z into nowe as na, then installs it through Zastap like any
  // downloaded file.
  if (!otwarta_ || !DozwolonaSciezka(z) || !DozwolonaSciezka(na) ||
      !Zachowaj(folder_ + "/" + z, Nowe() + "/" + na)) {
    powod = "nie można zachować kopii " + z;
    return false;
  }
  return Zastap(na, powod);
}

bool TWymianaPlikow::Zatwierdz(QString& powod) {
  // The fsynced koniec line is the commit point: from then on Rozstrzygnij keeps every change,
  // even after a crash.
  if (!otwarta_ || !Zapisz(kKoniec, powod)) return false;
  ::close(dziennik_);
  dziennik_ = -1;
  otwarta_ = false;
  Rozstrzygnij(folder_);
  return true;
}

void TWymianaPlikow::Wycofaj() {
  // After Zatwierdz or an earlier Wycofaj this returns at once; otherwise the journal has no
  // koniec, and Rozstrzygnij undoes everything.
  if (!otwarta_) return;
  ::close(dziennik_);
  dziennik_ = -1;
  otwarta_ = false;
  Rozstrzygnij(folder_);
}

}  // namespace sumora
