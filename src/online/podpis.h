#pragma once
// Ed25519 signatures of update archives. Keys are raw 32-byte values, written as hex
// in settings and key files; signatures travel as base64 in the version reply.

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

std::string DoHex(const TBajty& bajty);
std::optional<TBajty> ZHex(const std::string& tekst);  // surrounding blanks allowed
std::string DoBase64(const TBajty& bajty);
std::optional<TBajty> ZBase64(const std::string& tekst);  // strict: padded, canonical

}  // namespace sumora
