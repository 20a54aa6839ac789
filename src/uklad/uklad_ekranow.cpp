/*
 * Looks up the fixed layout tables by name: picture places with an optional chestnut-skin
 * override, click areas by full name, and the first area of a screen under a point. Any name
 * missing from the tables ends the program.
 */
#include "uklad_ekranow.h"

#include <cstdio>
#include <cstdlib>

namespace sumora::uklad {

namespace {

[[noreturn]] void Brak(std::string_view nazwa) {
  std::fprintf(stderr, "no layout entry %.*s\n", static_cast<int>(nazwa.size()), nazwa.data());
  std::abort();
}

}  // namespace

const TMiejsce& Miejsce(std::string_view nazwa, int skorka) {
  // Only skin 2 checks for an exact "<name>.2" entry first; "gora.inne" finds "gora.inne.2", while
  // "gra.zegar" has none and falls back to its plain entry.
  if (skorka == 2)
    for (const TMiejsce& m : UKLAD)
      if (m.nazwa.size() == nazwa.size() + 2 && m.nazwa.substr(0, nazwa.size()) == nazwa &&
          m.nazwa.substr(nazwa.size()) == ".2")
        return m;
  for (const TMiejsce& m : UKLAD)
    if (m.nazwa == nazwa) return m;
  Brak(nazwa);
}

const TObszar& Obszar(std::string_view nazwa) {
  for (const TObszar& o : OBSZARY)
    if (o.nazwa == nazwa) return o;
  Brak(nazwa);
}

std::string_view ObszarPod(std::string_view ekran, int x, int y) {
  for (const TObszar& o : OBSZARY) {
    const std::string_view n = o.nazwa;
    // The dot after the screen prefix stops "gora" from matching "gora_kreatora.pomoc"; when areas
    // overlap, the earliest in the table wins.
    if (n.size() > ekran.size() && n.substr(0, ekran.size()) == ekran && n[ekran.size()] == '.' && o.Zawiera(x, y))
      return n.substr(ekran.size() + 1);
  }
  return {};
}

}  // namespace sumora::uklad
