/*
 * Converts UTF-8 player names into an upper-case UTF-16 form and a key for sorting them.
 * NastepnyZnak decodes one code point at a time, turning malformed input into U+FFFD. Wielka maps
 * it to its capital using range tables, and DopiszUtf16 appends it as one or two code units.
 * KluczSortowania runs over the output of WielkieLitery, so its table only needs capital letters.
 */
#include "klucz.h"

namespace sumora {

namespace {

constexpr char32_t ZASTEPCZY = 0xFFFD;

// Decodes one code point from s at i and moves i past it.
char32_t NastepnyZnak(std::string_view s, std::size_t& i) {
  const unsigned char b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int dalsze = 0;
  char32_t c = 0;
  if ((b & 0xE0) == 0xC0) {
    dalsze = 1;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    dalsze = 2;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    dalsze = 3;
    c = b & 0x07;
  } else {
    return ZASTEPCZY;
  }
  for (int k = 0; k < dalsze; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return ZASTEPCZY;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  static constexpr char32_t najmniejszy[] = {0, 0x80, 0x800, 0x10000};
  if (c < najmniejszy[dalsze] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return ZASTEPCZY;
  return c;
}

bool W(char32_t c, char32_t od, char32_t do_) { return c >= od && c <= do_; }

// Pairs where the capital stands first (even code point when `parzyste`).
char32_t ZPary(char32_t c, bool parzyste) {
  return (c % 2 == 0) == parzyste ? c : c - 1;
}

char32_t Wielka(char32_t c) {
  if (W(c, 'a', 'z')) return c - 32;
  if (c < 0xB5) return c;
  if (c == 0xB5) return 0x39C;
  if (W(c, 0xE0, 0xFE) && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (W(c, 0x100, 0x12F) || W(c, 0x132, 0x137) || W(c, 0x14A, 0x177)) return ZPary(c, true);
  if (c == 0x131) return 'I';
  if (W(c, 0x139, 0x148) || W(c, 0x179, 0x17E)) return ZPary(c, false);
  if (c == 0x17F) return 'S';
  if (c == 0x180) return 0x243;
  // Each group of three (capital, title case, small) maps to its first member. For example, 0x1C5
  // gives 0x1C5 - 1 % 3 = 0x1C4, and 0x1C9 gives 0x1C9 - 5 % 3 = 0x1C7.
  if (W(c, 0x1C4, 0x1CC)) return c - (c - 0x1C4) % 3;  // DŽ Dž dž, LJ Lj lj, NJ Nj nj
  if (W(c, 0x1CD, 0x1DC)) return ZPary(c, false);
  if (c == 0x1DD) return 0x18E;
  if (W(c, 0x1DE, 0x1EF) || W(c, 0x1F8, 0x21F) || W(c, 0x222, 0x233) || W(c, 0x246, 0x24F))
    return ZPary(c, true);
  if (W(c, 0x1F1, 0x1F3)) return 0x1F1;
  if (c == 0x1F5) return 0x1F4;
  if (c == 0x3AC) return 0x386;
  if (W(c, 0x3AD, 0x3AF)) return c - 37;
  if (c == 0x3C2) return 0x3A3;
  if (W(c, 0x3B1, 0x3CB)) return c - 32;
  if (c == 0x3CC) return 0x38C;
  if (W(c, 0x3CD, 0x3CE)) return c - 63;
  if (W(c, 0x430, 0x44F)) return c - 32;
  if (W(c, 0x450, 0x45F)) return c - 80;
  if (W(c, 0x460, 0x481) || W(c, 0x48A, 0x4BF) || W(c, 0x4D0, 0x52F)) return ZPary(c, true);
  if (W(c, 0x4C1, 0x4CE)) return ZPary(c, false);
  if (c == 0x4CF) return 0x4C0;
  if (W(c, 0x1E00, 0x1E95) || W(c, 0x1EA0, 0x1EFF)) return ZPary(c, true);
  return c;
}

// For a supplementary code point, 0x1F600 becomes 0xF600 after the subtraction. Its top ten bits
// give 0xD83D and its low ten bits give 0xDE00.
void DopiszUtf16(std::u16string& s, char32_t c) {
  if (c < 0x10000) {
    s.push_back(static_cast<char16_t>(c));
    return;
  }
  c -= 0x10000;
  s.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  s.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

std::u16string WielkieLitery(std::string_view utf8) {
  std::u16string wynik;
  // Every code point yields at most as many UTF-16 units as it had UTF-8 bytes, so this reserve
  // always suffices.
  wynik.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) DopiszUtf16(wynik, Wielka(NastepnyZnak(utf8, i)));
  return wynik;
}

std::u16string KluczSortowania(std::string_view nazwa) {
  struct Zamiana { char16_t litera; char16_t podstawa; };
  static constexpr Zamiana zamiany[] = {
      {u'Ą', u'A'}, {u'Ć', u'C'}, {u'Ę', u'E'}, {u'Ł', u'L'}, {u'Ń', u'N'},
      {u'Ó', u'O'}, {u'Ś', u'S'}, {u'Ż', u'Z'}, {u'Ź', u'Z'},
  };
  std::u16string klucz;
  // 'z' (0x7A) sorts above every capital ASCII letter, so "ŁZA" becomes "LzZA" and comes after
  // every name with L followed by a Latin capital. Ź and Ż both give "Zz" and therefore tie.
  for (char16_t c : WielkieLitery(nazwa)) {
    bool zamieniona = false;
    for (const Zamiana& z : zamiany)
      if (c == z.litera) {
        klucz += z.podstawa;
        klucz += u'z';
        zamieniona = true;
        break;
      }
    if (!zamieniona) klucz += c;
  }
  return klucz;
}

}  // namespace sumora
