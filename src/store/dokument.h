#pragma once
// XML documents of the data store: opening, XPath selection, element access and
// atomic saving, on pugixml.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "status.h"
#include "wiersz.h"

namespace sumora {

// The system calls an atomic save is made of. Each returns what the system call
// returns, with errno set on failure; a test passes one that fails where it is told to.
class TPisarzPlikow {
 public:
  virtual ~TPisarzPlikow() = default;
  // A new or emptied file for writing (0644 before the umask).
  virtual int Otworz(const char* plik);
  virtual long Pisz(int fd, const char* dane, std::size_t ile);
  virtual int NaDysk(int fd);  // fsync
  virtual int Zamknij(int fd);
  virtual int ZmienNazwe(const char* z, const char* na);
  virtual int FolderNaDysk(const char* folder);  // fsync of the folder's entries
};
TPisarzPlikow& PisarzSystemowy();

// One file read whole, or why it was not.
struct TOdczytPliku {
  TWynikOtwarcia stan = plik_brak;  // plik_otwarty when `tekst` holds the file
  std::string tekst;
  int blad = 0;  // errno of a failed read
};

// Reads the store's files; a test passes one that fails where it is told to.
class TCzytelnikPlikow {
 public:
  virtual ~TCzytelnikPlikow() = default;
  // plik_otwarty, plik_brak (no such file), plik_nie_plik (a folder or a device) or
  // plik_nieczytelny (any other failure, with its errno). A symlink reads its target.
  virtual TOdczytPliku Czytaj(const std::filesystem::path& plik);
};
TCzytelnikPlikow& CzytelnikSystemowy();

// The cause of a failed system call in the player's words.
std::string PrzyczynaBledu(int kod);
// "<file>: nie można odczytać pliku: <cause>" for a file that is there but cannot be read.
std::string OpisNieczytelnego(const std::filesystem::path& plik, int kod);
// The store's status for such a file (nieczytelny_plik with that text).
TStatus Nieczytelny(const std::filesystem::path& plik, int kod);

// Whether a file's text is sound in its structure.
using TSprawdzenie = bool (*)(std::string_view tekst);

using TWezly = std::vector<pugi::xml_node>;

// Collects what pugixml writes into a text.
struct TPiszDoTekstu : pugi::xml_writer {
  std::string tekst;
  void write(const void* dane, size_t ile) override { tekst.append(static_cast<const char*>(dane), ile); }
};

// One open XML file. Every opening starts a fresh document, so nodes taken from
// the previous one must be dropped by the owner.
class TDokument {
 public:
  TDokument();

  // Opened, missing, not well-formed, unreadable or not a file (the document is then
  // empty; BladOdczytu() gives the errno of an unreadable one).
  TWynikOtwarcia Otworz(const std::filesystem::path& plik, TCzytelnikPlikow& czytelnik = CzytelnikSystemowy());
  // The same from text in memory (plik_otwarty or plik_uszkodzony).
  TWynikOtwarcia OtworzTekst(std::string_view tekst);
  // Replaces the document with an empty one.
  void Nowy();
  // Writes the whole document through a temporary file in the same folder; the
  // old file stays as it was when anything fails. With `zdrowy` the old file, when it
  // passes that check, is kept as "<name>.bak".
  TStatus Zapisz(const std::filesystem::path& plik, TPisarzPlikow& pisarz,
                 TSprawdzenie zdrowy = nullptr) const;
  TStatus Zapisz(const std::filesystem::path& plik) const;

  int BladOdczytu() const { return blad_odczytu_; }

  pugi::xml_document& Dok() { return *dok_; }
  const pugi::xml_document& Dok() const { return *dok_; }
  pugi::xml_node Korzen() const { return dok_->document_element(); }
  // XPath 1.0 from the root; the elements found, in document order.
  TWezly Wybierz(const std::string& selekcja) const;

 private:
  std::unique_ptr<pugi::xml_document> dok_;
  int blad_odczytu_ = 0;
};

// The document's text as a save writes it.
std::string TekstDoZapisu(const TDokument& d);
// The document's text as the comparisons of the store print it.
std::string TekstDokumentu(const TDokument& d);

// The element of that name below the node: its first descendant in document order.
pugi::xml_node Element(pugi::xml_node wezel, const char* nazwa);
// All descendant elements of that name, in document order.
TWezly Elementy(pugi::xml_node wezel, const char* nazwa);
// The element children of the node, in document order.
TWezly Dzieci(pugi::xml_node wezel);
// Element children of that name after the node's first child (the first is DANE).
TWezly RekordyGraczy(pugi::xml_node plansza);

// The concatenated text of an element.
std::string TekstElementu(pugi::xml_node e);
// Replaces an element's content with the text.
void UstawTekst(pugi::xml_node e, std::string_view tekst);

// Decimal text of a signed 32-bit integer (blanks around allowed); empty = 0.
std::optional<std::int32_t> CzytajLiczbeZTekstu(std::string_view tekst);

std::string CzytajTekst(pugi::xml_node wezel, const char* nazwa);
// 0 when the node is null or the element is missing or empty; nothing when its
// text is not an integer.
std::optional<std::int32_t> CzytajLiczbe(pugi::xml_node wezel, const char* nazwa);
std::optional<bool> CzytajLogiczna(pugi::xml_node wezel, const char* nazwa);
// Create the element as the last child when the node has no such descendant, then
// set the text of the first one. Return that element.
pugi::xml_node ZapiszTekst(pugi::xml_node wezel, const char* nazwa, std::string_view tekst);
pugi::xml_node ZapiszLiczbe(pugi::xml_node wezel, const char* nazwa, std::int32_t liczba);
pugi::xml_node ZapiszLogiczna(pugi::xml_node wezel, const char* nazwa, bool flaga);
// Row element X_<i> of a PLANSZA, KWADRAT or NOTATKI element.
std::string CzytajWiersz(pugi::xml_node wiersze, int i);
void ZapiszWiersz(pugi::xml_node wiersze, int i, std::string_view tekst);
TWiersze CzytajWiersze(pugi::xml_node wiersze);

// Reads the fields of one record: a bad value reads as 0 (false); the first one is
// kept as the error and the names of all of them are listed.
class TOdczyt {
 public:
  std::int32_t Liczba(pugi::xml_node wezel, const char* nazwa, std::int32_t od, std::int32_t do_);
  std::int32_t Licznik(pugi::xml_node wezel, const char* nazwa);  // 0 and up
  bool Logiczna(pugi::xml_node wezel, const char* nazwa);
  const std::optional<TStatus>& Blad() const { return blad_; }
  const std::vector<std::string>& BlednePola() const { return pola_; }

 private:
  void Zle(const char* nazwa, std::string opis);
  std::optional<TStatus> blad_;
  std::vector<std::string> pola_;
};

// Writes the text to the file atomically: the temporary file "."<name>".tmp" in the
// same folder, written and synced to disk, renamed over the file, the folder synced.
// With `zdrowy`, the file's previous text, when it passes the check, is first kept
// the same way as "<name>.bak". Any failure before the rename leaves the file as it
// was; a failed folder sync is reported though the file is replaced (the previous
// version then stays in the .bak). The error names the file, the step and the cause.
// A symlink is written through (CelZapisu); the file's permission bits are kept.
TStatus ZapiszPlikAtomowo(const std::filesystem::path& plik, std::string_view tekst,
                          TPisarzPlikow& pisarz = PisarzSystemowy(), TSprawdzenie zdrowy = nullptr);
// The first of "<name>.damaged", "<name>.damaged1", "<name>.damaged2", ... that does
// not exist: a copy set aside never replaces an earlier one.
std::filesystem::path WolnyPlikUszkodzony(const std::filesystem::path& plik);
// Moves a damaged file aside under the free name WolnyPlikUszkodzony gives (into *gdzie).
TStatus OdlozUszkodzony(const std::filesystem::path& plik, std::filesystem::path* gdzie = nullptr);
// The whole text of a file; nothing when it cannot be read.
std::optional<std::string> CzytajCalyPlik(const std::filesystem::path& plik,
                                          TCzytelnikPlikow& czytelnik = CzytelnikSystemowy());
std::filesystem::path PlikZPrzyrostkiem(const std::filesystem::path& plik, const char* przyrostek);
// A structurally damaged file comes back from "<name>.bak" when that copy passes
// the check: the damaged text is kept under a free ".damaged" name first (into *gdzie), then the copy is
// written over the file. False (and nothing touched) when there is no sound copy.
// A missing file or a folder in its place is set aside (when there) and restored the same
// way. A file that is there but cannot be read is never touched (nieczytelny_plik).
TStatus PrzywrocZKopii(const std::filesystem::path& plik, TSprawdzenie zdrowy, TPisarzPlikow& pisarz,
                       bool& przywrocono, std::filesystem::path* gdzie = nullptr,
                       TCzytelnikPlikow& czytelnik = CzytelnikSystemowy());

// The file a save replaces: a symlink is followed to its target, which is written
// atomically beside itself (the link stays).
std::filesystem::path CelZapisu(const std::filesystem::path& plik);

// One file of a set written together.
struct TPlikRazem {
  std::filesystem::path plik;
  std::string tekst;
  TSprawdzenie zdrowy = nullptr;  // as for ZapiszPlikAtomowo: the sound old version kept as .bak
};
// Files that belong together: every new version goes to a temporary file first
// (".<name>.razem.tmp"); only when all are written does a journal beside the first file
// (".<name>.razem") name them, and they are renamed in order. A failed rename puts back
// what was renamed before it; a program killed during the renames leaves the journal,
// and DokonczZapisRazem finishes them at the next opening. Either all files change or none.
TStatus ZapiszRazem(const std::vector<TPlikRazem>& pliki, TPisarzPlikow& pisarz = PisarzSystemowy());
// Finishes the renames of a set whose first file is `pierwszy` when its journal is there; true then.
bool DokonczZapisRazem(const std::filesystem::path& pierwszy, TPisarzPlikow& pisarz = PisarzSystemowy());
// Drops the temporary files of the file a set killed before its journal left (the
// journals of every set the file belongs to finished first).
void PorzucNiedokonczonyZapis(const std::filesystem::path& plik);
// The file's modification time as "dd.mm.rrrr gg:mm"; empty when it cannot be read.
std::string DataPliku(const std::filesystem::path& plik);

}  // namespace sumora
