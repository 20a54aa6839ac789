#pragma once
// Upper case and the sort key of player names.

#include <string>
#include <string_view>

namespace sumora {

// The UTF-8 text in upper case as UTF-16 code units: Latin (with every letter
// with diacritics), Greek and Cyrillic letters map to their capitals. Bytes that
// are not UTF-8 become U+FFFD.
std::u16string WielkieLitery(std::string_view utf8);

// The upper-case name with each Polish letter written as its base letter and a
// lower-case "z" ("Ł" -> "Lz"), so code-unit order gives the Polish alphabet.
std::u16string KluczSortowania(std::string_view nazwa);

}  // namespace sumora
