/*
 * Tests WielkieLitery and KluczSortowania on UTF-8 input, checking their UTF-16 results after
 * converting them back to UTF-8 with Utf8, so each expectation can be written as plain text. The
 * cases cover Latin, Greek and Cyrillic uppercasing, Polish letters sorting right after their base
 * letter, and ordering by UTF-16 code units rather than by code points.
 */
#include "klucz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sumora {
namespace {

// Encodes UTF-16 as UTF-8 and joins a high surrogate with the unit after it. For example, D83D
// DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is written as four bytes. A high
// surrogate in the last position is encoded on its own.
std::string Utf8(const std::u16string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size()) c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TEST(Klucz, UpperCaseOfLatinLettersWithDiacritics) {
  struct { const char* male; const char* wielkie; } przypadki[] = {
      {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"},
      {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ"},
      {"āăčďđėěğīıĺľňőŕřşšťůűŵŷž", "ĀĂČĎĐĖĚĞĪIĹĽŇŐŔŘŞŠŤŮŰŴŶŽ"},
      {"ǎǐǒǔǖǘǚǜșțȟ", "ǍǏǑǓǕǗǙǛȘȚȞ"},
      {"ḃẁẃẅỳạếữ", "ḂẀẂẄỲẠẾỮ"},
      {"αβγωάέήίόύώς", "ΑΒΓΩΆΈΉΊΌΎΏΣ"},
      {"жёщї", "ЖЁЩЇ"},
      {"ß×÷1 -Z", "ß×÷1 -Z"},  // no single capital, and non-letters, stay
      {"abc\xff" "d", "ABC\xEF\xBF\xBD" "D"},  // a stray byte becomes U+FFFD
      {"😀a", "😀A"},
  };
  for (const auto& c : przypadki) EXPECT_EQ(Utf8(WielkieLitery(c.male)), c.wielkie) << c.male;
}

TEST(Klucz, PolishLettersSortAfterTheirBaseLetter) {
  EXPECT_EQ(Utf8(KluczSortowania("Łukasz")), "LzUKASZ");
  EXPECT_EQ(Utf8(KluczSortowania("żźąćęńóś")), "ZzZzAzCzEzNzOzSz");
  // Ą keys as "Az". 'Z' (0x5A) is below 'z' (0x7A), so "AZ" comes first, and "Az" is below "B".
  EXPECT_LT(KluczSortowania("AZ"), KluczSortowania("Ą"));
  EXPECT_LT(KluczSortowania("Ą"), KluczSortowania("B"));
  // Ż and ź both key as "Zz", so case is lost and the two letters tie.
  EXPECT_EQ(KluczSortowania("Żaba"), KluczSortowania("źaba"));
  std::vector<std::string> imiona = {"Zosia", "Łukasz", "Lena", "Ewa", "Ćma", "Celina", "Ela", "Ęka"};
  std::stable_sort(imiona.begin(), imiona.end(),
                   [](const auto& a, const auto& b) { return KluczSortowania(a) < KluczSortowania(b); });
  EXPECT_EQ(imiona, (std::vector<std::string>{"Celina", "Ćma", "Ela", "Ewa", "Ęka", "Lena", "Łukasz", "Zosia"}));
}

TEST(Klucz, ComparisonIsByUtf16CodeUnits) {
  // U+FF21 (fullwidth A) lies above a surrogate pair in UTF-16, below it in code points.
  EXPECT_LT(KluczSortowania("😀"), KluczSortowania("Ａ"));
}

}  // namespace
}  // namespace sumora
