/*
 * Carries out the journalled exchange with POSIX calls and std::filesystem. Rozpocznij must come
 * first: it settles any leftover exchange, creates and locks the exchange folder and opens a new
 * journal. After that Folder and Zastap each journal a record and fsync it before acting.
 * Zatwierdz appends the final record; Wycofaj and the destructor undo. All of them end in
 * Rozstrzygnij, which DokonczPrzerwanaWymiane also runs for a folder a dead process left.
 */
#include "wymiana.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace instalator {

namespace {

namespace fs = std::filesystem;

const QByteArray NAGLOWEK = "SUMORA-WYMIANA 1";

fs::path Fs(const QString& s) { return fs::path(QFile::encodeName(s).toStdString()); }
QByteArray Sys(const QString& s) { return QFile::encodeName(s); }

// symlink_status does not follow links, so a symbolic link is judged as itself; errors are
// swallowed, and Jest counts them as absence.
fs::file_type Rodzaj(const QString& s) {
  std::error_code e;
  return fs::symlink_status(Fs(s), e).type();
}
bool Jest(const QString& s) {
  const fs::file_type r = Rodzaj(s);
  return r != fs::file_type::not_found && r != fs::file_type::none;
}

QString Wymiana(const QString& folder, const QString& w = {}) {
  return folder + "/" + FOLDER_WYMIANY + (w.isEmpty() ? QString() : "/" + w);
}

// -1: cannot be opened; -2: locked by another process.
int Zablokuj(const QString& folder) {
  // O_NOFOLLOW and O_DIRECTORY refuse anything but a real directory. LOCK_NB makes a second
  // process get -2 at once instead of waiting. The lock lasts while the returned descriptor stays
  // open.
  const int fd = ::open(Sys(Wymiana(folder)).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  return -2;
}

// A relative path without ".", ".." or empty parts, outside the exchange folder.
bool Poprawna(const QString& s) {
  if (s.isEmpty()) return false;
  const QStringList czesci = s.split('/');
  if (czesci.first() == FOLDER_WYMIANY) return false;
  for (const QString& c : czesci) {
    // Empty parts rule out leading, trailing and doubled slashes: "a//b" fails, as does any path
    // whose first part is the exchange folder.
    if (c.isEmpty() || c == "." || c == ".." || c.contains(':') || c.contains('\\')) return false;
    for (QChar z : c)
      if (z.unicode() < 0x20 || z.unicode() == 0x7f) return false;
  }
  return true;
}

struct TRekord {
  QString kod, sciezka;
};

// False for a file that is no journal of this format; complete lines only.
bool Dziennik(const QString& folder, std::vector<TRekord>& rekordy, bool& koniec) {
  koniec = false;
  QFile f(Wymiana(folder, "dziennik"));
  // A journal that does not exist means an exchange with no records; one that exists but cannot be
  // read is refused.
  if (!f.open(QIODevice::ReadOnly)) return !Jest(f.fileName());
  const QByteArray tresc = f.readAll();
  const qsizetype k = tresc.lastIndexOf('\n');
  // With no line feed at all, only a cut-short header, or nothing, is accepted.
  if (k < 0) return NAGLOWEK.startsWith(tresc);
  const QList<QByteArray> linie = tresc.left(k).split('\n');
  if (linie.first() != NAGLOWEK) return false;
  for (qsizetype i = 1; i < linie.size(); ++i) {
    if (koniec) return false;
    const QString l = QString::fromUtf8(linie[i]);
    if (l == "koniec") {
      koniec = true;
      continue;
    }
    // Only the first space divides code from path, so a path may contain spaces.
    const QString kod = l.section(' ', 0, 0), sciezka = l.section(' ', 1);
    if ((kod != "folder" && kod != "dodany" && kod != "zastapiony") || !Poprawna(sciezka)) return false;
    rekordy.push_back({kod, sciezka});
  }
  return true;
}

TStanWymiany Rozstrzygnij(const QString& folder) {
  std::vector<TRekord> rekordy;
  bool koniec = false;
  if (!Dziennik(folder, rekordy, koniec)) return TStanWymiany::blad;
  bool ok = true;
  // Newest first, so files are undone before the folders made for them and rmdir finds those
  // empty. A "zastapiony" record without its copy names a file not yet replaced, because Kopia
  // makes the copy appear only whole and before the move. With "koniec" nothing is undone.
  for (auto r = rekordy.rbegin(); !koniec && r != rekordy.rend(); ++r) {
    const QString cel = folder + "/" + r->sciezka;
    const QString kopia = Wymiana(folder, "stare/" + r->sciezka);
    std::error_code e;
    if (r->kod == "zastapiony" && Jest(kopia))
      ok = PrzeniesPlik(kopia, cel) && ok;
    else if (r->kod == "dodany" && Jest(cel) && Rodzaj(cel) != fs::file_type::directory)
      ok = fs::remove(Fs(cel), e) && ok;
    else if (r->kod == "folder" && Rodzaj(cel) == fs::file_type::directory)
      ::rmdir(Sys(cel).constData());  // stays when not empty
  }
  // After a failed restore or removal the exchange folder stays, for a later run to retry.
  if (!ok) return TStanWymiany::blad;
  QDir(Wymiana(folder, "stare")).removeRecursively();
  QDir(Wymiana(folder, "nowe")).removeRecursively();
  QFile::remove(Wymiana(folder, "dziennik"));
  QDir(Wymiana(folder)).removeRecursively();
  return koniec ? TStanWymiany::dokonczono : TStanWymiany::wycofano;
}

// A copy of `z` as `na` that appears whole: a hard link, else a copy renamed in.
bool Kopia(const QString& z, const QString& na) {
  std::error_code e;
  if (!QDir().mkpath(QFileInfo(na).path())) return false;
  // A hard link keeps the old contents under stare/ after the new file is renamed over the target.
  if (fs::create_hard_link(Fs(z), Fs(na), e); !e) return true;
  // A stale .kopia is removed first because QFile::copy does not overwrite an existing file.
  QFile::remove(na + ".kopia");
  return QFile::copy(z, na + ".kopia") && PrzeniesPlik(na + ".kopia", na);
}

}  // namespace

bool PrzeniesPlik(const QString& z, const QString& na) {
  std::error_code e;
  // rename(2) replaces an existing target in one step but fails across filesystems.
  fs::rename(Fs(z), Fs(na), e);
  return !e;
}

TStanWymiany DokonczPrzerwanaWymiane(const QString& folder) {
  if (!Jest(Wymiana(folder))) return TStanWymiany::brak;
  const int fd = Zablokuj(folder);
  if (fd == -2) return TStanWymiany::zajeta;
  if (fd < 0) return TStanWymiany::blad;
  const TStanWymiany stan = Rozstrzygnij(folder);
  ::close(fd);
  return stan;
}

TWymiana::TWymiana(QString folder, TPrzeniesPlik przenies)
    : folder_(std::move(folder)), przenies_(std::move(przenies)) {}

TWymiana::~TWymiana() {
  Wycofaj();
  if (blokada_ >= 0) ::close(blokada_);
}

QString TWymiana::Nowe() const { return Wymiana(folder_, "nowe"); }

bool TWymiana::Rozpocznij(QString& blad) {
  const TStanWymiany stan = DokonczPrzerwanaWymiane(folder_);
  if (stan == TStanWymiany::zajeta || stan == TStanWymiany::blad) {
    blad = stan == TStanWymiany::zajeta
               ? QStringLiteral("Ten folder jest właśnie aktualizowany:\n%1").arg(folder_)
               : QStringLiteral("Nie można cofnąć przerwanej instalacji:\n%1").arg(Wymiana(folder_));
    return false;
  }
  blad = QStringLiteral("Nie można utworzyć folderu:\n%1").arg(Wymiana(folder_));
  if (::mkdir(Sys(Wymiana(folder_)).constData(), 0755) != 0) return false;
  blokada_ = Zablokuj(folder_);
  if (blokada_ < 0) return false;
  dziennik_ = ::open(Sys(Wymiana(folder_, "dziennik")).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // The exchange counts as open once the journal exists, so Wycofaj or the destructor settles a
  // failure in the rest of Rozpocznij.
  otwarta_ = dziennik_ >= 0;
  if (!otwarta_ || !QDir().mkpath(Nowe()) || !QDir().mkpath(Wymiana(folder_, "stare"))) return false;
  return Zapisz(QString::fromLatin1(NAGLOWEK), blad);
}

bool TWymiana::Zapisz(const QString& rekord, QString& blad) {
  const QByteArray linia = rekord.toUtf8() + '\n';
  // A short write counts as failure; fsync puts each record on disk before the step it names.
  if (::write(dziennik_, linia.constData(), linia.size()) == linia.size() && ::fsync(dziennik_) == 0) return true;
  blad = QStringLiteral("Nie można zapisać pliku:\n%1").arg(Wymiana(folder_, "dziennik"));
  return false;
}

bool TWymiana::Foldery(const QStringList& czesci, QString& blad) {
  // Prefixes in order: {"a", "b"} makes "a" and then "a/b", each journalled just before its mkdir.
  // Existing folders get no record.
  for (qsizetype i = 1; i <= czesci.size(); ++i) {
    const QString wzgledna = czesci.mid(0, i).join('/');
    const QString sciezka = folder_ + "/" + wzgledna;
    if (QFileInfo(sciezka).isDir()) continue;
    if (!Zapisz("folder " + wzgledna, blad)) return false;
    if (!QDir().mkdir(sciezka)) {
      blad = QStringLiteral("Nie można utworzyć folderu:\n%1").arg(sciezka);
      return false;
    }
  }
  return true;
}

bool TWymiana::Folder(const QString& wzgledna, QString& blad) {
  blad = QStringLiteral("Nie można utworzyć folderu:\n%1").arg(wzgledna);
  return otwarta_ && Poprawna(wzgledna) && Foldery(wzgledna.split('/'), blad);
}

bool TWymiana::Zastap(const QString& wzgledna, QString& blad) {
  const QString cel = folder_ + "/" + wzgledna;
  blad = QStringLiteral("Nie można zastąpić pliku:\n%1").arg(cel);
  if (!otwarta_ || !Poprawna(wzgledna)) return false;
  QStringList rodzic = wzgledna.split('/');
  rodzic.removeLast();
  if (!Foldery(rodzic, blad)) return false;
  blad = QStringLiteral("Nie można zastąpić pliku:\n%1").arg(cel);
  if (Rodzaj(cel) == fs::file_type::directory) return false;
  if (Jest(cel)) {
    if (!Zapisz("zastapiony " + wzgledna, blad)) return false;
    blad = QStringLiteral("Nie można zastąpić pliku:\n%1").arg(cel);
    if (!Kopia(cel, Wymiana(folder_, "stare/" + wzgledna))) return false;
  } else if (!Zapisz("dodany " + wzgledna, blad)) {
    return false;
  }
  return przenies_(Nowe() + "/" + wzgledna, cel);
}

bool TWymiana::Zatwierdz(QString& blad) {
  if (!otwarta_ || !Zapisz("koniec", blad)) return false;
  ::close(dziennik_);
  // Closing the journal and clearing otwarta_ keeps Wycofaj and the destructor from undoing a
  // committed exchange. Rozstrzygnij then only clears the folder, and its result is ignored.
  dziennik_ = -1;
  otwarta_ = false;
  Rozstrzygnij(folder_);
  return true;
}

void TWymiana::Wycofaj() {
  if (dziennik_ >= 0) ::close(dziennik_);
  dziennik_ = -1;
  // A second call does nothing, as otwarta_ is already false.
  if (!otwarta_) return;
  otwarta_ = false;
  Rozstrzygnij(folder_);
}

}  // namespace instalator
