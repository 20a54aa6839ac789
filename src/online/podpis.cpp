/*
 * Wraps OpenSSL's EVP interface for Ed25519, with raw 32-byte keys and 64-byte signatures, and
 * builds on it the check of a release. The signed statement is the product line, the trimmed
 * version and the archive's SHA-256 in hex, each ending in a newline. Every OpenSSL object sits in
 * a unique_ptr with its free function, so each early return releases it. The hex and base64
 * readers accept only the one form each byte string is written in.
 */
#include "podpis.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

namespace sumora {

namespace {

constexpr std::size_t kDlugoscKlucza = 32;
constexpr std::size_t kDlugoscPodpisu = 64;

struct ZwolnijKlucz {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ZwolnijKontekst {
  void operator()(EVP_MD_CTX* k) const { EVP_MD_CTX_free(k); }
};
struct ZwolnijKontekstKlucza {
  void operator()(EVP_PKEY_CTX* k) const { EVP_PKEY_CTX_free(k); }
};
using TKlucz = std::unique_ptr<EVP_PKEY, ZwolnijKlucz>;
using TKontekst = std::unique_ptr<EVP_MD_CTX, ZwolnijKontekst>;

// A key of any other length gives null, which Podpisz turns into nullopt.
TKlucz KluczPrywatny(const TBajty& prywatny) {
  if (prywatny.size() != kDlugoscKlucza) return nullptr;
  return TKlucz(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, prywatny.data(),
                                             prywatny.size()));
}

std::optional<TBajty> PublicznyZ(EVP_PKEY* klucz) {
  TBajty wynik(kDlugoscKlucza);
  std::size_t dlugosc = wynik.size();
  if (EVP_PKEY_get_raw_public_key(klucz, wynik.data(), &dlugosc) != 1 || dlugosc != kDlugoscKlucza)
    return std::nullopt;
  return wynik;
}

}  // namespace

std::optional<TParaKluczy> NowaParaKluczy() {
  std::unique_ptr<EVP_PKEY_CTX, ZwolnijKontekstKlucza> ctx(
      EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
  EVP_PKEY* surowy = nullptr;
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &surowy) != 1)
    return std::nullopt;
  // Owned right after generation, so the key is freed on the failure returns below.
  TKlucz klucz(surowy);
  TParaKluczy para;
  para.prywatny.resize(kDlugoscKlucza);
  std::size_t dlugosc = para.prywatny.size();
  if (EVP_PKEY_get_raw_private_key(klucz.get(), para.prywatny.data(), &dlugosc) != 1 ||
      dlugosc != kDlugoscKlucza)
    return std::nullopt;
  auto publiczny = PublicznyZ(klucz.get());
  if (!publiczny) return std::nullopt;
  para.publiczny = *publiczny;
  return para;
}

std::optional<TBajty> KluczPublicznyZPrywatnego(const TBajty& prywatny) {
  TKlucz klucz = KluczPrywatny(prywatny);
  if (!klucz) return std::nullopt;
  return PublicznyZ(klucz.get());
}

std::optional<TBajty> Podpisz(const TBajty& prywatny, const unsigned char* dane,
                              std::size_t dlugosc) {
  TKlucz klucz = KluczPrywatny(prywatny);
  TKontekst ctx(EVP_MD_CTX_new());
  if (!klucz || !ctx) return std::nullopt;
  TBajty podpis(kDlugoscPodpisu);
  std::size_t dlugosc_podpisu = podpis.size();
  // Ed25519 signs in one pass: no digest is named, and the whole message goes to EVP_DigestSign at
  // once.
  if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, klucz.get()) != 1 ||
      EVP_DigestSign(ctx.get(), podpis.data(), &dlugosc_podpisu, dane, dlugosc) != 1 ||
      dlugosc_podpisu != kDlugoscPodpisu)
    return std::nullopt;
  return podpis;
}

bool SprawdzPodpis(const TBajty& publiczny, const unsigned char* dane, std::size_t dlugosc,
                   const TBajty& podpis) {
  // Lengths are checked before OpenSSL sees the key, so an empty or truncated key or signature
  // simply fails.
  if (publiczny.size() != kDlugoscKlucza || podpis.size() != kDlugoscPodpisu) return false;
  TKlucz klucz(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publiczny.data(),
                                           publiczny.size()));
  TKontekst ctx(EVP_MD_CTX_new());
  if (!klucz || !ctx) return false;
  return EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, klucz.get()) == 1 &&
         EVP_DigestVerify(ctx.get(), podpis.data(), podpis.size(), dane, dlugosc) == 1;
}

std::string PrzytnijBiale(const std::string& tekst) {
  static const char* biale = " \t\r\n\v\f";
  const std::size_t p = tekst.find_first_not_of(biale);
  if (p == std::string::npos) return {};
  return tekst.substr(p, tekst.find_last_not_of(biale) - p + 1);
}

std::string Sha256Hex(const unsigned char* dane, std::size_t dlugosc) {
  TBajty skrot(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  // On failure an empty string comes back; otherwise 32 bytes give 64 lowercase hex digits.
  if (EVP_Digest(dane, dlugosc, skrot.data(), &n, EVP_sha256(), nullptr) != 1) return {};
  skrot.resize(n);
  return DoHex(skrot);
}

std::string TrescWydania(const std::string& wersja, const unsigned char* archiwum,
                         std::size_t dlugosc) {
  // Because of the trimming, " 2.1\n" and "2.1" sign the same text: product, newline, 2.1,
  // newline, 64 hex digits, newline.
  return std::string(kProduktWydania) + "\n" + PrzytnijBiale(wersja) + "\n" +
         Sha256Hex(archiwum, dlugosc) + "\n";
}

bool SprawdzPodpisWydania(const TBajty& publiczny, const std::string& wersja,
                          const unsigned char* archiwum, std::size_t dlugosc, const TBajty& podpis) {
  const std::string tresc = TrescWydania(wersja, archiwum, dlugosc);
  return SprawdzPodpis(publiczny, reinterpret_cast<const unsigned char*>(tresc.data()), tresc.size(),
                       podpis);
}

std::string DoHex(const TBajty& bajty) {
  static const char* cyfry = "0123456789abcdef";
  std::string wynik;
  for (unsigned char b : bajty) {
    // High nibble first, in lowercase: 0xA5 gives "a5".
    wynik += cyfry[b >> 4];
    wynik += cyfry[b & 15];
  }
  return wynik;
}

std::optional<TBajty> ZHex(const std::string& tekst) {
  const std::string s = PrzytnijBiale(tekst);
  // Blanks around the text are allowed, an odd digit count is not. Either letter case is read, so
  // "0A" and "0a" both give 10.
  if (s.size() % 2) return std::nullopt;
  auto wartosc = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  TBajty wynik;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    int g = wartosc(s[i]), d = wartosc(s[i + 1]);
    if (g < 0 || d < 0) return std::nullopt;
    wynik.push_back(static_cast<unsigned char>(g * 16 + d));
  }
  return wynik;
}

std::string DoBase64(const TBajty& bajty) {
  // EVP_EncodeBlock writes 4 characters per started 3 bytes plus a closing NUL; 64 bytes need 88
  // characters and that NUL. The size is then cut to the count returned.
  std::string wynik(4 * ((bajty.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(wynik.data()), bajty.data(),
                          static_cast<int>(bajty.size()));
  wynik.resize(static_cast<std::size_t>(n));
  return wynik;
}

std::optional<TBajty> ZBase64(const std::string& tekst) {
  // Empty text, or a length that is not a multiple of four, fails, so a missing signature never
  // decodes.
  if (tekst.empty() || tekst.size() % 4) return std::nullopt;
  for (char c : tekst)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/' && c != '=')
      return std::nullopt;
  std::size_t dopelnienie = 0;
  while (dopelnienie < tekst.size() && tekst[tekst.size() - 1 - dopelnienie] == '=') ++dopelnienie;
  const std::size_t pierwsze = tekst.find('=');
  // At most two '=' are allowed, and only at the very end; "A=AA" is refused here.
  if (dopelnienie > 2 || (pierwsze != std::string::npos && pierwsze != tekst.size() - dopelnienie))
    return std::nullopt;
  TBajty wynik(tekst.size() / 4 * 3);
  int n = EVP_DecodeBlock(wynik.data(), reinterpret_cast<const unsigned char*>(tekst.data()),
                          static_cast<int>(tekst.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padded positions as bytes, so the '=' count is taken off: "AAA="
  // reports 3 bytes and keeps 2. "AAB=" decodes to the same two zero bytes and is refused by the
  // comparison below.
  wynik.resize(static_cast<std::size_t>(n) - dopelnienie);
  // One text per value: stray bits in the last character are refused.
  if (DoBase64(wynik) != tekst) return std::nullopt;
  return wynik;
}

}  // namespace sumora
