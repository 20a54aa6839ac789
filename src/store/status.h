#pragma once
// What an operation of the data store reports instead of showing a message.

#include <string>

namespace sumora {

// Status of opening an XML file.
// Status of opening an XML file: open; missing; not well-formed or of another kind;
// there but not readable (permissions, a device error, a file where a folder of its path
// should be); a folder or a device in the file's place.
enum TWynikOtwarcia : int {
  plik_otwarty = 0,
  plik_brak = 1,
  plik_uszkodzony = 2,
  plik_nieczytelny = 3,
  plik_nie_plik = 4
};

enum class TKodStatusu {
  ok,
  brak_pliku,       // a file the operation needs does not exist
  uszkodzony_plik,  // still not well-formed after its repair
  bledne_dane,      // a value in a file is not a number or lies outside its range
  poza_lista,       // a position or number that no list holds
  inna_rodzina,     // the open document belongs to another family
  blad_zapisu,      // the file could not be written; the old one is intact
  nieczytelny_plik,  // a file that is there could not be read; nothing was changed
};

struct TStatus {
  TKodStatusu kod = TKodStatusu::ok;
  std::string opis;

  bool ok() const { return kod == TKodStatusu::ok; }
  static TStatus Ok() { return {}; }
};

}  // namespace sumora
