/*
 * Reads, parses, queries and saves the store's XML files, and replaces files on disk so that a
 * failure before the final rename leaves the old text in place. TDokument holds a pugixml document
 * that every opening resets. Reading goes through a TCzytelnikPlikow and writing through a
 * TPisarzPlikow, so a test can make any single system call fail. One save writes a dot-prefixed
 * temporary file beside the target, syncs it, renames it over the target and syncs the folder,
 * optionally keeping a sound old version as .bak. ZapiszRazem extends this to a set of files with
 * a journal that DokonczZapisRazem replays, PrzywrocZKopii restores a damaged file from its .bak,
 * and the free functions at the end read and write element text and integers.
 */
#include "dokument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace sumora {

namespace fs = std::filesystem;

TDokument::TDokument() : dok_(std::make_unique<pugi::xml_document>()) {}

void TDokument::Nowy() { dok_ = std::make_unique<pugi::xml_document>(); }

TWynikOtwarcia TDokument::Otworz(const fs::path& plik, TCzytelnikPlikow& czytelnik) {
  // Resetting first means any failure below returns with an empty document, and blad_odczytu_ is
  // overwritten on every call (0 after a successful read).
  Nowy();
  TOdczytPliku o = czytelnik.Czytaj(plik);
  blad_odczytu_ = o.blad;
  if (o.stan != plik_otwarty) return o.stan;
  return OtworzTekst(o.tekst);
}

// Maps open errors as ENOENT to plik_brak, EISDIR to plik_nie_plik and anything else to
// plik_nieczytelny. After opening, fstat rejects anything that is not a regular file, such as a
// FIFO or a device, before any read is attempted.
TOdczytPliku TCzytelnikPlikow::Czytaj(const fs::path& plik) {
  // O_NONBLOCK: a pipe in the file's place must not stop the game.
  const int fd = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return {errno == ENOENT ? plik_brak : errno == EISDIR ? plik_nie_plik : plik_nieczytelny, {}, errno};
  // Every failure after a successful open goes through here so the descriptor is closed; errno is
  // passed in because close may change it.
  auto porazka = [fd](TWynikOtwarcia stan, int blad) {
    ::close(fd);
    return TOdczytPliku{stan, {}, blad};
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return porazka(plik_nieczytelny, errno);
  // A folder reports EISDIR and every other non-regular type EINVAL, so PrzyczynaBledu gives the
  // player a specific cause.
  if (!S_ISREG(st.st_mode)) return porazka(plik_nie_plik, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  TOdczytPliku o{plik_otwarty, {}, 0};
  // The size only pre-sizes the string; the loop reads until read returns 0, so the whole file is
  // taken even if it is larger or smaller than fstat reported.
  if (st.st_size > 0) o.tekst.reserve(static_cast<std::size_t>(st.st_size));
  char bufor[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bufor, sizeof bufor);
    // A read interrupted by a signal is retried, not reported.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return porazka(plik_nieczytelny, errno);
    if (n == 0) break;
    o.tekst.append(bufor, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return o;
}

TCzytelnikPlikow& CzytelnikSystemowy() {
  // Function-local static: one shared reader for every caller that relies on the default argument.
  static TCzytelnikPlikow czytelnik;
  return czytelnik;
}

TWynikOtwarcia TDokument::OtworzTekst(std::string_view tekst) {
  Nowy();
  // Reset again on a parse failure so the caller gets an empty document along with
  // plik_uszkodzony, as the header promises.
  if (!dok_->load_buffer(tekst.data(), tekst.size())) {
    Nowy();
    return plik_uszkodzony;
  }
  return plik_otwarty;
}

// The cause of a failed system call in the player's words.
std::string PrzyczynaBledu(int kod) {
  // EACCES and EPERM share one text; any code not listed falls back to strerror with a prefix.
  switch (kod) {
    case ENOSPC: return "brak miejsca na dysku";
    case EDQUOT: return "przekroczony przydział miejsca na dysku";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case EROFS: return "dysk tylko do odczytu";
    case EIO: return "błąd urządzenia";
    case ENOENT: return "brak folderu";
    case ENOTDIR: return "w miejscu folderu jest plik";
    case EISDIR: return "w miejscu pliku jest folder";
    case ELOOP: return "zbyt wiele dowiązań w ścieżce";
    default: return std::string("błąd systemu: ") + std::strerror(kod);
  }
}

std::string OpisNieczytelnego(const fs::path& plik, int kod) {
  return plik.string() + ": nie można odczytać pliku: " + PrzyczynaBledu(kod);
}

TStatus Nieczytelny(const fs::path& plik, int kod) { return {TKodStatusu::nieczytelny_plik, OpisNieczytelnego(plik, kod)}; }

namespace {

TStatus BladZapisu(const fs::path& plik, const std::string& co, int kod) {
  return {TKodStatusu::blad_zapisu, plik.string() + ": " + co + ": " + PrzyczynaBledu(kod)};
}

// Writes the text into a new file and syncs it; the file is removed on failure.
TStatus ZapiszTymczasowy(const fs::path& cel, const fs::path& tymczasowy, std::string_view tekst,
                         TPisarzPlikow& pisarz, const std::string& kopia) {
  // The writer's open truncates a leftover temporary file from an earlier crash and refuses to
  // follow a symlink placed at that name.
  const int fd = pisarz.Otworz(tymczasowy.c_str());
  if (fd < 0) return BladZapisu(cel, kopia + "utworzenie pliku tymczasowego", errno);
  // errno is captured before closing and unlinking, which may overwrite it, so the reported cause
  // is that of the failing step.
  auto porzuc = [&](const char* co) {
    const int kod = errno;
    pisarz.Zamknij(fd);
    ::unlink(tymczasowy.c_str());
    return BladZapisu(cel, kopia + co, kod);
  };
  // Short writes are continued from the offset reached, so for 100 bytes written as 60 then 40 the
  // loop ends with zapisane == 100.
  for (std::size_t zapisane = 0; zapisane < tekst.size();) {
    const long n = pisarz.Pisz(fd, tekst.data() + zapisane, tekst.size() - zapisane);
    if (n < 0 && errno == EINTR) continue;
    // A write that accepts nothing is treated as a full disk; otherwise the loop would retry
    // forever.
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return porzuc("zapis danych");
    zapisane += static_cast<std::size_t>(n);
  }
  // Syncing before the rename makes the data durable before any name points at it.
  if (pisarz.NaDysk(fd) != 0) return porzuc("zapis na dysk");
  // Not routed through porzuc: the descriptor is already released, and closing it a second time
  // must not happen.
  if (pisarz.Zamknij(fd) != 0) {
    const int kod = errno;
    ::unlink(tymczasowy.c_str());
    return BladZapisu(cel, kopia + "zamknięcie pliku", kod);
  }
  return TStatus::Ok();
}

fs::path Tymczasowy(const fs::path& plik, const char* przyrostek = ".tmp") {
  // Same folder as the file, so the later rename stays on one file system; "/s/gra.xml" gives
  // "/s/.gra.xml.tmp", or "/s/.gra.xml.razem" with ".razem".
  return plik.parent_path() / ("." + plik.filename().string() + przyrostek);
}

// The permission bits of an existing file, to give its new version.
std::optional<mode_t> Tryb(const fs::path& plik) {
  struct stat st {};
  // stat follows links. A missing or non-regular target gives nothing, so the new file keeps the
  // mode open gave it; 07777 keeps the setuid, setgid and sticky bits as well as rwx.
  if (::stat(plik.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_mode & 07777;
}

// Writes the text as the file: temporary file with the old file's mode, rename.
TStatus Zamien(const fs::path& plik, const fs::path& cel, std::string_view tekst, TPisarzPlikow& pisarz,
               const std::string& kopia) {
  // The temporary name comes from the resolved target cel, while error messages name plik, the
  // path the caller passed. A failed chmod is ignored and the rename still proceeds.
  const fs::path tymczasowy = Tymczasowy(cel);
  if (TStatus s = ZapiszTymczasowy(plik, tymczasowy, tekst, pisarz, kopia); !s.ok()) return s;
  if (const auto tryb = Tryb(cel)) ::chmod(tymczasowy.c_str(), *tryb);
  if (pisarz.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
    const int kod = errno;
    ::unlink(tymczasowy.c_str());
    return BladZapisu(plik, kopia + "zamiana pliku", kod);
  }
  return TStatus::Ok();
}

TStatus SynchronizujFolder(const fs::path& plik, TPisarzPlikow& pisarz) {
  const fs::path folder = plik.parent_path();
  // A bare name such as "gra.xml" has an empty parent, which is synced as the current folder.
  if (pisarz.FolderNaDysk(folder.empty() ? "." : folder.c_str()) == 0) return TStatus::Ok();
  if (errno == EINVAL || errno == ENOTSUP) return TStatus::Ok();  // a file system that cannot sync folders
  return BladZapisu(plik, "zapis folderu na dysk", errno);
}

}  // namespace

int TPisarzPlikow::Otworz(const char* plik) {
  return ::open(plik, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
}
long TPisarzPlikow::Pisz(int fd, const char* dane, std::size_t ile) { return ::write(fd, dane, ile); }
int TPisarzPlikow::NaDysk(int fd) { return ::fsync(fd); }
int TPisarzPlikow::Zamknij(int fd) { return ::close(fd); }
int TPisarzPlikow::ZmienNazwe(const char* z, const char* na) { return ::rename(z, na); }
// errno from fsync is saved across close and restored, so a caller inspecting errno after a -1
// sees the sync failure.
int TPisarzPlikow::FolderNaDysk(const char* folder) {
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES ? 0 : -1;  // a folder we may write but not read
  const int w = ::fsync(fd);
  const int kod = errno;
  ::close(fd);
  errno = kod;
  return w;
}

TPisarzPlikow& PisarzSystemowy() {
  static TPisarzPlikow pisarz;
  return pisarz;
}

TStatus TDokument::Zapisz(const fs::path& plik, TPisarzPlikow& pisarz, TSprawdzenie zdrowy) const {
  // A document without a root element is refused, so a save never writes a file that has no root
  // element.
  if (!Korzen()) return {TKodStatusu::blad_zapisu, plik.string() + ": dokument bez elementu głównego"};
  return ZapiszPlikAtomowo(plik, TekstDoZapisu(*this), pisarz, zdrowy);
}

std::string TekstDoZapisu(const TDokument& d) {
  TPiszDoTekstu out;
  // save on the document, unlike print of the root in TekstDokumentu, also writes the XML
  // declaration; tabs indent nested elements.
  d.Dok().save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return out.tekst;
}

TStatus TDokument::Zapisz(const fs::path& plik) const { return Zapisz(plik, PisarzSystemowy()); }

fs::path CelZapisu(const fs::path& plik) {
  std::error_code ec;
  fs::path cel = plik;
  // A link is followed to the file it names; a loop or a broken link is written as it is.
  for (int krok = 0; krok < 40 && fs::is_symlink(cel, ec); ++krok) {
    fs::path dalej = fs::read_symlink(cel, ec);
    if (ec) return plik;
    cel = dalej.is_absolute() ? dalej : cel.parent_path() / dalej;
  }
  // A path that still names a link after 40 hops is taken as a loop, and the original path is
  // returned, as it is when read_symlink fails.
  return fs::is_symlink(cel, ec) ? plik : cel;
}

TStatus ZapiszPlikAtomowo(const fs::path& plik, std::string_view tekst, TPisarzPlikow& pisarz,
                          TSprawdzenie zdrowy) {
  const fs::path cel = CelZapisu(plik);
  std::error_code ec;
  // Whether the target existed is taken before anything changes; it decides whether a rollback
  // deletes a newly created file.
  const bool byl = fs::exists(cel, ec);
  // The old text is read only when a check is given, so without zdrowy there is no .bak and
  // nothing to restore later.
  const std::optional<std::string> stary = zdrowy ? CzytajCalyPlik(cel) : std::nullopt;
  // The backup is written before the file is replaced, and under the name the caller gave:
  // "gra.xml" gives "gra.xml.bak" even when gra.xml is a link.
  if (stary && zdrowy(*stary))
    if (TStatus s = Zamien(plik, PlikZPrzyrostkiem(plik, ".bak"), *stary, pisarz, "kopia zapasowa: "); !s.ok())
      return s;
  if (TStatus s = Zamien(plik, cel, tekst, pisarz, ""); !s.ok()) return s;
  const TStatus blad = SynchronizujFolder(cel, pisarz);
  // Only a folder sync failure reaches the lines below; the rollback's own result is ignored and
  // the sync error is returned.
  if (blad.ok()) return blad;
  // The new text may not last: the previous one goes back, as after any failed save.
  if (stary)
    Zamien(plik, cel, *stary, pisarz, "");
  else if (zdrowy && !byl)
    ::unlink(cel.c_str());
  return blad;
}

namespace {

// Suffixes for a set's files: the waiting new version, and a hard link that keeps the old version
// reachable during the renames.
constexpr const char* RAZEM_TMP = ".razem.tmp";
constexpr const char* RAZEM_STARY = ".razem.old";

// The journal sits beside the first file's resolved target: "/s/a.xml" gives "/s/.a.xml.razem".
fs::path Dziennik(const fs::path& pierwszy) { return Tymczasowy(CelZapisu(pierwszy), ".razem"); }

// Renames what a journal lists whose new version is still waiting; drops the rest.
void Dokoncz(const std::vector<fs::path>& cele, TPisarzPlikow& pisarz) {
  std::error_code ec;
  for (const fs::path& cel : cele) {
    const fs::path nowy = Tymczasowy(cel, RAZEM_TMP);
    if (fs::exists(fs::symlink_status(nowy, ec))) pisarz.ZmienNazwe(nowy.c_str(), cel.c_str());
  }
  for (const fs::path& cel : cele) {
    SynchronizujFolder(cel, pisarz);
    ::unlink(Tymczasowy(cel, RAZEM_STARY).c_str());
  }
}

// One path per line; empty lines are dropped and text after the last newline is ignored, so
// "a\n\nb\n" gives {a, b}.
std::vector<fs::path> CzytajDziennik(const std::string& tekst) {
  std::vector<fs::path> cele;
  std::size_t od = 0;
  for (std::size_t nl; (nl = tekst.find('\n', od)) != std::string::npos; od = nl + 1)
    if (nl > od) cele.emplace_back(tekst.substr(od, nl - od));
  return cele;
}

}  // namespace

TStatus ZapiszRazem(const std::vector<TPlikRazem>& pliki, TPisarzPlikow& pisarz) {
  // An empty set returns at once without touching any file.
  if (pliki.empty()) return TStatus::Ok();
  std::vector<fs::path> cele;
  std::vector<std::optional<std::string>> stare;
  for (const TPlikRazem& p : pliki) {
    cele.push_back(CelZapisu(p.plik));
    // Old texts are read up front: they feed the .bak checks and the rollback of a file whose old
    // link could not be made.
    stare.push_back(CzytajCalyPlik(cele.back()));
  }
  auto sprzatnij = [&] {
    for (const fs::path& cel : cele) ::unlink(Tymczasowy(cel, RAZEM_TMP).c_str());
  };
  // Every new version is written in full before anything changes.
  for (std::size_t i = 0; i < pliki.size(); ++i) {
    const fs::path nowy = Tymczasowy(cele[i], RAZEM_TMP);
    if (TStatus s = ZapiszTymczasowy(pliki[i].plik, nowy, pliki[i].tekst, pisarz, ""); !s.ok())
      return sprzatnij(), s;
    if (const auto tryb = Tryb(cele[i])) ::chmod(nowy.c_str(), *tryb);
  }
  for (std::size_t i = 0; i < pliki.size(); ++i)
    if (pliki[i].zdrowy && stare[i] && pliki[i].zdrowy(*stare[i]))
      if (TStatus s = Zamien(pliki[i].plik, PlikZPrzyrostkiem(pliki[i].plik, ".bak"), *stare[i], pisarz,
                             "kopia zapasowa: ");
          !s.ok())
        return sprzatnij(), s;
  // The journal names the files; once it is on disk the next opening finishes the renames.
  std::string spis;
  // The journal lists resolved targets, one per line, in the order they are renamed below.
  for (const fs::path& cel : cele) spis += cel.string() + "\n";
  const fs::path dziennik = Dziennik(pliki.front().plik);
  // Until this write succeeds no target has changed, so the cleanup of temporary files is the
  // whole undo.
  if (TStatus s = ZapiszPlikAtomowo(dziennik, spis, pisarz); !s.ok()) return sprzatnij(), s;
  for (std::size_t i = 0; i < pliki.size(); ++i) {
    // The old version stays reachable under a second name until all are renamed.
    const fs::path stary = Tymczasowy(cele[i], RAZEM_STARY);
    ::unlink(stary.c_str());
    // link fails when the name exists, hence the unlink just above. A failed link leaves no second
    // name, and that file's rollback falls back to rewriting the old text.
    if (stare[i] && ::link(cele[i].c_str(), stary.c_str()) != 0) ::unlink(stary.c_str());
    const fs::path nowy = Tymczasowy(cele[i], RAZEM_TMP);
    TStatus blad = TStatus::Ok();
    // Rollback covers files 0..zmienione-1: with three files, a failed rename of the second leaves
    // zmienione at 1; a successful rename followed by a failed folder sync gives 2.
    std::size_t zmienione = i;  // files renamed so far
    if (pisarz.ZmienNazwe(nowy.c_str(), cele[i].c_str()) != 0) {
      blad = BladZapisu(pliki[i].plik, "zamiana pliku", errno);
    } else {
      zmienione = i + 1;
      blad = SynchronizujFolder(cele[i], pisarz);  // a rename that may not last counts as failed
    }
    if (blad.ok()) continue;
    // What was renamed goes back (from its second name, or written again); the journal goes last.
    for (std::size_t j = 0; j < zmienione; ++j) {
      const fs::path s = Tymczasowy(cele[j], RAZEM_STARY);
      // A file that did not exist before the set is removed; otherwise the old link is renamed
      // back, and if that fails the old text is written again.
      if (!stare[j])
        ::unlink(cele[j].c_str());
      else if (::rename(s.c_str(), cele[j].c_str()) != 0)
        Zamien(pliki[j].plik, cele[j], *stare[j], pisarz, "");
    }
    for (const fs::path& cel : cele) ::unlink(Tymczasowy(cel, RAZEM_STARY).c_str());
    sprzatnij();
    ::unlink(dziennik.c_str());
    return blad;
  }
  // On success the old links and the journal go, and the journal's folder is synced so its removal
  // lasts; these results are ignored.
  for (const fs::path& cel : cele) ::unlink(Tymczasowy(cel, RAZEM_STARY).c_str());
  ::unlink(dziennik.c_str());
  SynchronizujFolder(dziennik, pisarz);
  return TStatus::Ok();
}

bool DokonczZapisRazem(const fs::path& pierwszy, TPisarzPlikow& pisarz) {
  const fs::path dziennik = Dziennik(pierwszy);
  const std::optional<std::string> spis = CzytajCalyPlik(dziennik);
  // Without a readable journal nothing is touched and false tells the caller no set was pending.
  if (!spis) return false;
  Dokoncz(CzytajDziennik(*spis), pisarz);
  ::unlink(dziennik.c_str());
  SynchronizujFolder(dziennik, pisarz);
  return true;
}

void PorzucNiedokonczonyZapis(const fs::path& plik) {
  // Targets are resolved first so the names match those ZapiszRazem used.
  const fs::path cel = CelZapisu(plik);
  ::unlink(Tymczasowy(cel, RAZEM_TMP).c_str());
  ::unlink(Tymczasowy(cel, RAZEM_STARY).c_str());
  ::unlink(Tymczasowy(Dziennik(plik)).c_str());  // a journal being written
}

std::string DataPliku(const fs::path& plik) {
  struct stat st {};
  // stat follows links, so a link reports its target's time; the text is in local time and fits
  // the buffer in 16 characters.
  if (::stat(plik.c_str(), &st) != 0) return {};
  std::tm t{};
  localtime_r(&st.st_mtime, &t);
  char tekst[32];
  std::strftime(tekst, sizeof tekst, "%d.%m.%Y %H:%M", &t);
  return tekst;
}

fs::path PlikZPrzyrostkiem(const fs::path& plik, const char* przyrostek) {
  fs::path p = plik;
  // Appends to the whole name without replacing the extension: "gra.xml" gives "gra.xml.bak".
  p += przyrostek;
  return p;
}

std::optional<std::string> CzytajCalyPlik(const fs::path& plik, TCzytelnikPlikow& czytelnik) {
  TOdczytPliku o = czytelnik.Czytaj(plik);
  // Every state other than plik_otwarty, a missing file included, gives nothing; the caller cannot
  // tell these apart.
  if (o.stan != plik_otwarty) return std::nullopt;
  return std::move(o.tekst);
}

fs::path WolnyPlikUszkodzony(const fs::path& plik) {
  fs::path cel = PlikZPrzyrostkiem(plik, ".damaged");
  std::error_code ec;
  // symlink_status makes a dangling link occupy its name too. When ".damaged" and ".damaged1"
  // exist the result is ".damaged2".
  for (int i = 1; fs::exists(fs::symlink_status(cel, ec)); ++i)
    cel = PlikZPrzyrostkiem(plik, (".damaged" + std::to_string(i)).c_str());
  return cel;
}

TStatus OdlozUszkodzony(const fs::path& plik, fs::path* gdzie) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(plik, ec))) return TStatus::Ok();
  const fs::path cel = WolnyPlikUszkodzony(plik);
  // *gdzie is filled before the rename, so it names the intended path even when the rename fails.
  if (gdzie) *gdzie = cel;
  fs::rename(plik, cel, ec);
  if (ec) return {TKodStatusu::blad_zapisu, plik.string() + ": nie można odłożyć: " + PrzyczynaBledu(ec.value())};
  const fs::path folder = plik.parent_path();
  // The folder sync result is ignored; a rename that may not last is not reported here.
  PisarzSystemowy().FolderNaDysk(folder.empty() ? "." : folder.c_str());  // the new name lasts
  return TStatus::Ok();
}

TStatus PrzywrocZKopii(const fs::path& plik, TSprawdzenie zdrowy, TPisarzPlikow& pisarz, bool& przywrocono,
                       fs::path* gdzie, TCzytelnikPlikow& czytelnik) {
  // Cleared first so every early return, the error paths included, reports that nothing was
  // restored.
  przywrocono = false;
  const std::optional<std::string> kopia = CzytajCalyPlik(PlikZPrzyrostkiem(plik, ".bak"), czytelnik);
  if (!kopia || !zdrowy(*kopia)) return TStatus::Ok();
  // The damaged text is kept before the file changes: a crash in between only repeats this.
  const TOdczytPliku zly = czytelnik.Czytaj(plik);
  // An unreadable file is reported before anything is written, so neither the file nor a .damaged
  // copy is created.
  if (zly.stan == plik_nieczytelny) return Nieczytelny(plik, zly.blad);
  if (zly.stan == plik_otwarty) {
    const fs::path cel = WolnyPlikUszkodzony(plik);
    if (gdzie) *gdzie = cel;
    // The damaged text is copied to its free name while the file itself stays until the backup is
    // written over it.
    if (TStatus s = ZapiszPlikAtomowo(cel, zly.tekst, pisarz); !s.ok()) return s;
  } else if (zly.stan == plik_nie_plik) {
    if (TStatus s = OdlozUszkodzony(plik, gdzie); !s.ok()) return s;
  }  // a missing file leaves nothing to keep; a link to it stays and is written through
  if (TStatus s = ZapiszPlikAtomowo(plik, *kopia, pisarz); !s.ok()) return s;
  przywrocono = true;
  return TStatus::Ok();
}

TWezly TDokument::Wybierz(const std::string& selekcja) const {
  TWezly wynik;
  try {
    pugi::xpath_node_set zbior = dok_->select_nodes(selekcja.c_str());
    // select_nodes may return nodes out of order; sort puts them in document order. Results
    // without a node, i.e. attributes, are skipped.
    zbior.sort();
    wynik.reserve(zbior.size());
    for (const pugi::xpath_node& w : zbior)
      if (w.node()) wynik.push_back(w.node());
  } catch (const pugi::xpath_exception&) {
    // An invalid expression gives an empty result rather than an exception reaching the caller.
    wynik.clear();
  }
  return wynik;
}

namespace {

bool CzyElement(pugi::xml_node n, const char* nazwa) {
  // Exact, case-sensitive name match on element nodes only; text, comments and other node types
  // never match.
  return n.type() == pugi::node_element && std::strcmp(n.name(), nazwa) == 0;
}

// The node after n in document order inside the subtree of korzen, or null.
pugi::xml_node Nastepny(pugi::xml_node n, pugi::xml_node korzen) {
  // Pre-order walk: under korzen with children A (holding A1) and B, the order is A, A1, B, then
  // null; it never climbs above korzen.
  if (n.first_child()) return n.first_child();
  while (n != korzen && !n.next_sibling()) n = n.parent();
  return n == korzen ? pugi::xml_node() : n.next_sibling();
}

}  // namespace

pugi::xml_node Element(pugi::xml_node wezel, const char* nazwa) {
  if (!wezel) return {};
  // find_node searches all descendants depth-first, so a nested match can be returned ahead of a
  // later direct child.
  return wezel.find_node([nazwa](pugi::xml_node n) { return CzyElement(n, nazwa); });
}

TWezly Elementy(pugi::xml_node wezel, const char* nazwa) {
  TWezly wynik;
  if (!wezel) return wynik;
  // Starts at the first child, so wezel itself is never part of the result even when its name
  // matches.
  for (pugi::xml_node n = wezel.first_child(); n; n = Nastepny(n, wezel))
    if (CzyElement(n, nazwa)) wynik.push_back(n);
  return wynik;
}

TWezly Dzieci(pugi::xml_node wezel) {
  TWezly wynik;
  for (pugi::xml_node n : wezel.children())
    if (n.type() == pugi::node_element) wynik.push_back(n);
  return wynik;
}

TWezly RekordyGraczy(pugi::xml_node plansza) {
  TWezly wynik;
  if (!plansza.first_child()) return wynik;
  // The first child is skipped whatever its type; only direct siblings named GRACZ after it are
  // collected.
  for (pugi::xml_node n = plansza.first_child().next_sibling(); n; n = n.next_sibling())
    if (CzyElement(n, "GRACZ")) wynik.push_back(n);
  return wynik;
}

std::string TekstDokumentu(const TDokument& d) {
  TPiszDoTekstu t;
  // Prints only the root element, without the XML declaration that TekstDoZapisu writes.
  d.Korzen().print(t, "\t", pugi::format_default, pugi::encoding_utf8);
  return t.tekst;
}

std::string TekstElementu(pugi::xml_node e) {
  pugi::xml_node pierwszy = e.first_child();
  const auto czy_tekst = [](pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
  };
  // Fast path for the common single text child; otherwise text from the whole subtree is joined,
  // so <A>x<B>y</B>z</A> gives "xyz".
  if (pierwszy && czy_tekst(pierwszy) && !pierwszy.next_sibling()) return pierwszy.value();
  std::string tekst;
  for (pugi::xml_node n = pierwszy; n; n = Nastepny(n, e))
    if (czy_tekst(n)) tekst += n.value();
  return tekst;
}

void UstawTekst(pugi::xml_node e, std::string_view tekst) {
  pugi::xml_node pierwszy = e.first_child();
  // A lone PCDATA child is reused; a lone CDATA child, or any mix of children, is replaced below.
  if (pierwszy && pierwszy.type() == pugi::node_pcdata && !pierwszy.next_sibling() && !tekst.empty()) {
    pierwszy.set_value(std::string(tekst).c_str());
    return;
  }
  e.remove_children();
  // Empty text leaves the element with no children at all, written as <e/>.
  if (!tekst.empty()) e.append_child(pugi::node_pcdata).set_value(std::string(tekst).c_str());
}

std::optional<std::int32_t> CzytajLiczbeZTekstu(std::string_view tekst) {
  constexpr std::string_view biale = " \t\r\n";
  const auto od = tekst.find_first_not_of(biale);
  // All-blank or empty text reads as 0 without parsing.
  if (od == std::string_view::npos) return 0;
  // Trims blanks on both sides: "  42\n" passes "42" on.
  tekst = tekst.substr(od, tekst.find_last_not_of(biale) - od + 1);
  return CzytajPoleLiczby(tekst);
}

std::string CzytajTekst(pugi::xml_node wezel, const char* nazwa) {
  return TekstElementu(Element(wezel, nazwa));
}

std::optional<std::int32_t> CzytajLiczbe(pugi::xml_node wezel, const char* nazwa) {
  // A missing element gives an empty text and so reads as 0.
  return CzytajLiczbeZTekstu(CzytajTekst(wezel, nazwa));
}

std::optional<bool> CzytajLogiczna(pugi::xml_node wezel, const char* nazwa) {
  const auto v = CzytajLiczbe(wezel, nazwa);
  if (!v) return std::nullopt;
  // Any nonzero value is true, so "2" reads as true.
  return *v != 0;
}

pugi::xml_node ZapiszTekst(pugi::xml_node wezel, const char* nazwa, std::string_view tekst) {
  // The lookup reaches any depth, so an existing nested element of that name is updated instead of
  // a new child being added.
  pugi::xml_node e = Element(wezel, nazwa);
  if (!e) e = wezel.append_child(nazwa);
  UstawTekst(e, tekst);
  return e;
}

pugi::xml_node ZapiszLiczbe(pugi::xml_node wezel, const char* nazwa, std::int32_t liczba) {
  return ZapiszTekst(wezel, nazwa, std::to_string(liczba));
}

pugi::xml_node ZapiszLogiczna(pugi::xml_node wezel, const char* nazwa, bool flaga) {
  // Written as "1" or "0", which CzytajLogiczna reads back as the same flag.
  return ZapiszTekst(wezel, nazwa, flaga ? "1" : "0");
}

namespace {
// Row 3 is the element "X_3".
std::string NazwaWiersza(int i) { return "X_" + std::to_string(i); }
}  // namespace

std::string CzytajWiersz(pugi::xml_node wiersze, int i) {
  return CzytajTekst(wiersze, NazwaWiersza(i).c_str());
}

void ZapiszWiersz(pugi::xml_node wiersze, int i, std::string_view tekst) {
  ZapiszTekst(wiersze, NazwaWiersza(i).c_str(), tekst);
}

TWiersze CzytajWiersze(pugi::xml_node wiersze) {
  TWiersze w;
  // Rows 0..ROZMIAR-1; a missing row reads as an empty text.
  for (int i = 0; i < ROZMIAR; ++i) w[i] = CzytajWiersz(wiersze, i);
  return w;
}

void TOdczyt::Zle(const char* nazwa, std::string opis) {
  // Only the first error is kept as the status, while every bad field name is appended, repeats
  // included.
  if (!blad_) blad_ = TStatus{TKodStatusu::bledne_dane, std::string(nazwa) + ": " + std::move(opis)};
  pola_.emplace_back(nazwa);
}

std::int32_t TOdczyt::Liczba(pugi::xml_node wezel, const char* nazwa, std::int32_t od, std::int32_t do_) {
  const auto v = CzytajLiczbe(wezel, nazwa);
  if (!v) {
    Zle(nazwa, "\"" + CzytajTekst(wezel, nazwa) + "\" nie jest liczbą");
    return 0;
  }
  // The range is inclusive. With od 1 and do_ 9, "12" records "12 poza zakresem 1..9" and returns
  // 0, even though 0 is outside that range too.
  if (*v < od || *v > do_) {
    Zle(nazwa, std::to_string(*v) + " poza zakresem " + std::to_string(od) + ".." + std::to_string(do_));
    return 0;
  }
  return *v;
}

std::int32_t TOdczyt::Licznik(pugi::xml_node wezel, const char* nazwa) {
  return Liczba(wezel, nazwa, 0, INT32_MAX);
}

bool TOdczyt::Logiczna(pugi::xml_node wezel, const char* nazwa) {
  // The full int32 range means only text that is not an integer is reported as bad.
  return Liczba(wezel, nazwa, INT32_MIN, INT32_MAX) != 0;
}

}  // namespace sumora
