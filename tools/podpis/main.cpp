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

const char* kPomoc =
    "Usage:\n"
    "  sumora-podpis klucze KEY_FILE          create a key pair; the private key goes to KEY_FILE\n"
    "                                         (never overwritten), the public key (hex) to stdout\n"
    "  sumora-podpis publiczny KEY_FILE       print the public key (hex) of a private key file\n"
    "  sumora-podpis podpisz KEY_FILE ARCHIVE print the base64 signature of ARCHIVE's bytes;\n"
    "                                         the version reply carries it as podpis=...\n"
    "  sumora-podpis sprawdz PUBLIC_HEX ARCHIVE SIGNATURE\n"
    "                                         exit 0 when the signature matches\n";

bool CzytajPlik(const std::string& sciezka, std::string& tresc) {
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return false;
  tresc.assign(std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>());
  return !plik.bad();
}

std::optional<sumora::TBajty> CzytajKlucz(const std::string& sciezka) {
  std::string tresc;
  if (!CzytajPlik(sciezka, tresc)) return std::nullopt;
  auto klucz = sumora::ZHex(tresc);
  if (!klucz || klucz->size() != 32) return std::nullopt;
  return klucz;
}

int Blad(const std::string& tekst) {
  std::cerr << "sumora-podpis: " << tekst << "\n";
  return 2;
}

int Klucze(const std::string& sciezka) {
  auto para = sumora::NowaParaKluczy();
  if (!para) return Blad("cannot create a key pair");
  std::FILE* plik = std::fopen(sciezka.c_str(), "wx");
  if (!plik) return Blad("cannot create " + sciezka + " (it must not exist yet)");
  ::fchmod(fileno(plik), 0600);
  const std::string hex = sumora::DoHex(para->prywatny) + "\n";
  const bool zapisano = std::fwrite(hex.data(), 1, hex.size(), plik) == hex.size();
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

int Podpisz(const std::string& sciezka_klucza, const std::string& archiwum) {
  auto klucz = CzytajKlucz(sciezka_klucza);
  if (!klucz) return Blad("not a private key file: " + sciezka_klucza);
  std::string dane;
  if (!CzytajPlik(archiwum, dane)) return Blad("cannot read " + archiwum);
  auto podpis = sumora::Podpisz(*klucz, reinterpret_cast<const unsigned char*>(dane.data()),
                                dane.size());
  if (!podpis) return Blad("cannot sign");
  std::cout << sumora::DoBase64(*podpis) << "\n";
  return 0;
}

int Sprawdz(const std::string& publiczny_hex, const std::string& archiwum,
            const std::string& podpis_b64) {
  auto publiczny = sumora::ZHex(publiczny_hex);
  auto podpis = sumora::ZBase64(podpis_b64);
  std::string dane;
  if (!publiczny || !podpis) return Blad("malformed key or signature");
  if (!CzytajPlik(archiwum, dane)) return Blad("cannot read " + archiwum);
  const bool zgodny = sumora::SprawdzPodpis(
      *publiczny, reinterpret_cast<const unsigned char*>(dane.data()), dane.size(), *podpis);
  std::cout << (zgodny ? "valid" : "INVALID") << "\n";
  return zgodny ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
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
  if (polecenie == "podpisz" && argc == 4) return Podpisz(argv[2], argv[3]);
  if (polecenie == "sprawdz" && argc == 5) return Sprawdz(argv[2], argv[3], argv[4]);
  std::cerr << kPomoc;
  return 2;
}
