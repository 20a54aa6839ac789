// sumora-podpis: the vendor's side of update signing.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "podpis.h"

namespace {

// Printed to stdout for --help and -h. It is also printed to stderr for an unknown command or a
// wrong argument count.
const char* kPomoc =
    "Usage:\n"
    "  sumora-podpis klucze KEY_FILE\n"
    "      create a key pair; the private key goes to KEY_FILE (never overwritten), the\n"
    "      public key (hex) to stdout. The game is built with it:\n"
    "      cmake -DSUMORA_KLUCZ_PUBLICZNY=<public hex> ...\n"
    "  sumora-podpis publiczny KEY_FILE\n"
    "      print the public key (hex) of a private key file\n"
    "  sumora-podpis podpisz KEY_FILE VERSION ARCHIVE --url URL\n"
    "      sign a release and print the lines the update service must send, e.g.\n"
    "        wersja=1.0.3.0\n"
    "        adres_url=https://example.com/sum.zip\n"
    "        rozmiar=812          (the archive's size in 1024-byte blocks, rounded up)\n"
    "        podpis=<base64>      (the Ed25519 signature of the statement below)\n"
    "  sumora-podpis sprawdz PUBLIC_HEX VERSION ARCHIVE SIGNATURE\n"
    "      exit 0 when SIGNATURE signs the statement of VERSION and ARCHIVE\n"
    "\n"
    "The signed statement is exactly these bytes (LF is one line-feed byte, 0x0A):\n"
    "  SUMORA_FREE LF VERSION LF SHA256 LF\n"
    "where VERSION is the version as the service sends it, with surrounding white space\n"
    "(space, tab, CR, LF, VT, FF) removed, and SHA256 is the SHA-256 of the archive's\n"
    "bytes in 64 lower-case hex digits. For version 1.0.3.0:\n"
    "  \"SUMORA_FREE\\n1.0.3.0\\n\" + sha256(archive) + \"\\n\"\n"
    "The game rebuilds the statement from the announced version and the downloaded bytes\n"
    "and installs only when the signature matches and the version is newer than its own.\n"
    "VERSION is dotted decimal numbers; URL may contain no '&' and no white space (the\n"
    "service's reply splits at them).\n";

// Reads the whole file as raw bytes. Reaching end of file sets failbit, so only bad() marks a
// failed read.
bool CzytajPlik(const std::string& sciezka, std::string& tresc) {
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return false;
  tresc.assign(std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>());
  return !plik.bad();
}

// Accepts only content that ZHex decodes to exactly 32 bytes. Any other content gives nullopt,
// which callers report as not a private key file.
std::optional<sumora::TBajty> CzytajKlucz(const std::string& sciezka) {
  std::string tresc;
  if (!CzytajPlik(sciezka, tresc)) return std::nullopt;
  auto klucz = sumora::ZHex(tresc);
  if (!klucz || klucz->size() != 32) return std::nullopt;
  return klucz;
}

// Every usage or I/O error exits with 2. Sprawdz exits with 1 for a well-formed but non-matching
// signature, so scripts can tell the two cases apart.
int Blad(const std::string& tekst) {
  std::cerr << "sumora-podpis: " << tekst << "\n";
  return 2;
}

int Klucze(const std::string& sciezka) {
  auto para = sumora::NowaParaKluczy();
  if (!para) return Blad("cannot create a key pair");
  // The "x" flag makes fopen fail when the file already exists, so an existing key is never
  // overwritten. fchmod limits the file to its owner before the key is written.
  std::FILE* plik = std::fopen(sciezka.c_str(), "wx");
  if (!plik) return Blad("cannot create " + sciezka + " (it must not exist yet)");
  ::fchmod(fileno(plik), 0600);
  const std::string hex = sumora::DoHex(para->prywatny) + "\n";
  const bool zapisano = std::fwrite(hex.data(), 1, hex.size(), plik) == hex.size();
  // fclose runs even after a short write, so the handle is always released. The public key is
  // printed only after the private key is fully written.
  if (std::fclose(plik) != 0 || !zapisano) return Blad("cannot write " + sciezka);
  std::cout << sumora::DoHex(para->publiczny) << "\n";
  return 0;
}

int Publiczny(const std::string& sciezka) {
  auto klucz = CzytajKlucz(sciezka);
  if (!klucz) return Blad("not a private key file: " + sciezka);
  auto publiczny = sumora::KluczPublicznyZPrywatnego(*klucz);
  if (!publiczny) return Blad("not a private key file: " + sciezka);
  std::cout << sumora::DoHex(*publiczny) << "\n";
  return 0;
}

// Dotted decimal numbers, as the game compares versions.
bool PoprawnaWersja(const std::string& wersja) {
  if (wersja.empty()) return false;
  bool cyfra = false;
  for (char z : wersja) {
    if (z == '.') {
      if (!cyfra) return false;
      cyfra = false;
    } else if (z >= '0' && z <= '9') {
      cyfra = true;
    } else {
      return false;
    }
  }
  return cyfra;
}

bool PoprawnyAdres(const std::string& adres) {
  if (adres.empty()) return false;
  // The loop variable is unsigned char, so bytes above 0x7f pass instead of testing as negative.
  // Space, every control byte and DEL are rejected.
  for (unsigned char z : adres)
    if (z == '&' || z <= ' ' || z == 0x7f) return false;
  return true;
}

int Podpisz(const std::string& sciezka_klucza, const std::string& surowa_wersja,
            const std::string& archiwum, const std::string& adres) {
  auto klucz = CzytajKlucz(sciezka_klucza);
  if (!klucz) return Blad("not a private key file: " + sciezka_klucza);
  // The version is trimmed before it is checked and signed. The trimmed form is printed, so the
  // service sends exactly the signed text.
  const std::string wersja = sumora::PrzytnijBiale(surowa_wersja);
  if (!PoprawnaWersja(wersja)) return Blad("not a dotted decimal version: " + surowa_wersja);
  if (!PoprawnyAdres(adres)) return Blad("the address is empty or holds '&' or white space: " + adres);
  std::string dane;
  if (!CzytajPlik(archiwum, dane)) return Blad("cannot read " + archiwum);
  const auto* bajty = reinterpret_cast<const unsigned char*>(dane.data());
  const std::string tresc = sumora::TrescWydania(wersja, bajty, dane.size());
  auto podpis = sumora::Podpisz(*klucz, reinterpret_cast<const unsigned char*>(tresc.data()),
                                tresc.size());
  if (!podpis) return Blad("cannot sign");
  std::cout << "wersja=" << wersja << "\n"
            << "adres_url=" << adres << "\n"
            << "rozmiar=" << (dane.size() + 1023) / 1024 << "\n"
            << "podpis=" << sumora::DoBase64(*podpis) << "\n";
  return 0;
}

int Sprawdz(const std::string& publiczny_hex, const std::string& wersja,
            const std::string& archiwum, const std::string& podpis_b64) {
  auto publiczny = sumora::ZHex(publiczny_hex);
  auto podpis = sumora::ZBase64(podpis_b64);
  std::string dane;
  // Key and signature are decoded before the archive is read, so malformed input is reported
  // without touching the file.
  if (!publiczny || !podpis) return Blad("malformed key or signature");
  if (!CzytajPlik(archiwum, dane)) return Blad("cannot read " + archiwum);
  const bool zgodny = sumora::SprawdzPodpisWydania(
      *publiczny, wersja, reinterpret_cast<const unsigned char*>(dane.data()), dane.size(), *podpis);
  std::cout << (zgodny ? "valid" : "INVALID") << "\n";
  // Exits with 0 when the signature matches, 1 when it does not.
  return zgodny ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // With no command the string is empty, which matches nothing and falls through to the usage
  // text.
  const std::string polecenie = argc > 1 ? argv[1] : "";
  if (polecenie == "--help" || polecenie == "-h") {
    std::cout << kPomoc;
    return 0;
  }
  if (polecenie == "--version") {
    std::cout << "sumora-podpis " SUMORA_VERSION "\n";
    return 0;
  }
  if (polecenie == "klucze" && argc == 3) return Klucze(argv[2]);
  if (polecenie == "publiczny" && argc == 3) return Publiczny(argv[2]);
  // argc 7 means the program name plus six arguments, and "--url" must be the fifth of them.
  if (polecenie == "podpisz" && argc == 7 && std::string(argv[5]) == "--url")
    return Podpisz(argv[2], argv[3], argv[4], argv[6]);
  if (polecenie == "sprawdz" && argc == 6) return Sprawdz(argv[2], argv[3], argv[4], argv[5]);
  std::cerr << kPomoc;
  return 2;
}
