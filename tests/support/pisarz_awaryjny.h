#pragma once
// A writer of atomic saves that fails one step for the files of one name, as a full
// disk or a failing device would.
#include <cerrno>
#include <cstring>
#include <string>

#include "dokument.h"

namespace sumora::test {

enum class TAwaria { brak, brak_miejsca, zapis, zamiana, synchronizacja_folderu };

inline const char* NazwaAwarii(TAwaria a) {
  switch (a) {
    case TAwaria::brak: return "brak";
    case TAwaria::brak_miejsca: return "brak miejsca";
    case TAwaria::zapis: return "zapis";
    case TAwaria::zamiana: return "zamiana";
    case TAwaria::synchronizacja_folderu: return "synchronizacja folderu";
  }
  return "";
}

// The cause and the step each failure shows in its message.
inline const char* PrzyczynaAwarii(TAwaria a) {
  return a == TAwaria::brak_miejsca ? "zapis danych: brak miejsca na dysku"
         : a == TAwaria::zapis      ? "zapis danych: błąd urządzenia"
         : a == TAwaria::zamiana    ? "zamiana pliku: błąd urządzenia"
                                    : "zapis folderu na dysk: błąd urządzenia";
}

class TPisarzAwaryjny : public TPisarzPlikow {
 public:
  // Fails `awaria` while writing a file whose name is `nazwa` (its temporary file included).
  void Ustaw(TAwaria a, std::string nazwa) {
    awaria = a;
    nazwa_ = std::move(nazwa);
  }
  int Otworz(const char* plik) override {
    const int fd = TPisarzPlikow::Otworz(plik);
    if (fd >= 0) fd_celu_ = Dotyczy(plik) ? fd : fd_celu_;
    return fd;
  }
  long Pisz(int fd, const char* dane, std::size_t ile) override {
    if (fd != fd_celu_ || (awaria != TAwaria::brak_miejsca && awaria != TAwaria::zapis))
      return TPisarzPlikow::Pisz(fd, dane, ile);
    if (awaria == TAwaria::zapis) return errno = EIO, -1;
    if (ile > 1) return TPisarzPlikow::Pisz(fd, dane, ile / 2);  // part goes, then the disk is full
    return errno = ENOSPC, -1;
  }
  int Zamknij(int fd) override {
    if (fd == fd_celu_) fd_celu_ = -1;
    return TPisarzPlikow::Zamknij(fd);
  }
  int ZmienNazwe(const char* z, const char* na) override {
    const bool dotyczy = Dotyczy(na);  // the folder sync after this rename fails too
    if (awaria == TAwaria::zamiana && dotyczy) return errno = EIO, -1;
    return TPisarzPlikow::ZmienNazwe(z, na);
  }
  int FolderNaDysk(const char* folder) override {
    if (awaria == TAwaria::synchronizacja_folderu && ostatnia_zamiana_dotyczy_) return errno = EIO, -1;
    return TPisarzPlikow::FolderNaDysk(folder);
  }

  TAwaria awaria = TAwaria::brak;

 private:
  bool Dotyczy(const char* plik) {
    const std::string nazwa = std::strrchr(plik, '/') ? std::strrchr(plik, '/') + 1 : plik;
    ostatnia_zamiana_dotyczy_ = !nazwa_.empty() && (nazwa == nazwa_ || nazwa == "." + nazwa_ + ".tmp" ||
                                                          nazwa == "." + nazwa_ + ".razem.tmp");
    return ostatnia_zamiana_dotyczy_;
  }
  std::string nazwa_;
  int fd_celu_ = -1;
  bool ostatnia_zamiana_dotyczy_ = false;
};

}  // namespace sumora::test
