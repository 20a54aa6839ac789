#pragma once
// Ed25519 signatures of update releases. Keys are raw 32-byte values, written as hex in
// key files and in the build's option; signatures travel as base64 in the version reply.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sumora {

using TBajty = std::vector<unsigned char>;

struct TParaKluczy {
  TBajty prywatny;  // the 32-byte seed
  TBajty publiczny;
};

std::optional<TParaKluczy> NowaParaKluczy();
std::optional<TBajty> KluczPublicznyZPrywatnego(const TBajty& prywatny);
std::optional<TBajty> Podpisz(const TBajty& prywatny, const unsigned char* dane, std::size_t dlugosc);
// True only for a well-formed key and a signature that matches every byte of the data.
bool SprawdzPodpis(const TBajty& publiczny, const unsigned char* dane, std::size_t dlugosc,
                   const TBajty& podpis);

// The product a release is signed for, as the version query names it.
inline constexpr char kProduktWydania[] = "SUMORA_FREE";

// The statement the vendor signs for one release, byte for byte:
//   "SUMORA_FREE" LF <version> LF <SHA-256 of the archive, 64 lower-case hex digits> LF
// <version> is the announced text exactly as sent, with surrounding white space
// (space, tab, CR, LF, VT, FF) trimmed. The signature binds the product, the version
// and the archive together: an old archive announced as newer, an archive of another
// product or a version changed in transit no longer matches.
std::string TrescWydania(const std::string& wersja, const unsigned char* archiwum, std::size_t dlugosc);
// True when `podpis` signs the statement of this version and archive.
bool SprawdzPodpisWydania(const TBajty& publiczny, const std::string& wersja,
                          const unsigned char* archiwum, std::size_t dlugosc, const TBajty& podpis);
std::string Sha256Hex(const unsigned char* dane, std::size_t dlugosc);
// The text without white space (space, tab, CR, LF, VT, FF) at either end.
std::string PrzytnijBiale(const std::string& tekst);

std::string DoHex(const TBajty& bajty);
std::optional<TBajty> ZHex(const std::string& tekst);  // surrounding blanks allowed
std::string DoBase64(const TBajty& bajty);
std::optional<TBajty> ZBase64(const std::string& tekst);  // strict: padded, canonical

}  // namespace sumora
