// libFuzzer program over what the vendor's servers send: the messages reply, the version
// reply (with its version and size texts and the signature of the release's statement,
// checked against the announced version and the rest of the input as the archive) and
// archive entry names.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string>

#include "aktualizacja.h"
#include "instalacja.h"
#include "komunikaty.h"
#include "podpis.h"

namespace {

void Wymagaj(bool warunek) {
  if (!warunek) __builtin_trap();
}

// A vendor key the fuzzer has no private half of: nothing it makes may verify.
const sumora::TBajty& Klucz() {
  static const sumora::TBajty klucz = *sumora::ZHex(
      "92a7d85cf1b610fc4d86198c50ed29f17068db42802e00b85c4552e0904a31bd");
  return klucz;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace sumora;
  const std::string surowe(reinterpret_cast<const char*>(dane), rozmiar);
  const QString tekst = QString::fromUtf8(surowe.data(), static_cast<qsizetype>(surowe.size()));

  const TTrescKomunikatu tresc = CzytajOdpowiedzKomunikatow(tekst.split('\n'));
  Wymagaj(!tresc.jest_rozmiar || (tresc.jest_komunikat && tresc.szer > 0 && tresc.wys > 0));

  const TOdpowiedzAktualizacji oferta = CzytajOdpowiedzAktualizacji(tekst);
  Wymagaj(!(CzyNowszaWersja(oferta.wersja, oferta.wersja)));
  Wymagaj(LiczbaBlokow(oferta.rozmiar) > 0);
  if (const auto podpis = ZBase64(oferta.podpis.toStdString())) {
    Wymagaj(DoBase64(*podpis) == oferta.podpis.toStdString());
    // The statement the game rebuilds: product, the version trimmed, the digest of the
    // archive (here the whole input), three lines.
    const std::string wersja = oferta.wersja.toStdString();
    const auto* bajty = reinterpret_cast<const unsigned char*>(surowe.data());
    const std::string tresc = TrescWydania(wersja, bajty, surowe.size());
    const std::string przyciete = PrzytnijBiale(wersja);
    Wymagaj(tresc == std::string(kProduktWydania) + "\n" + przyciete + "\n" +
                         Sha256Hex(bajty, surowe.size()) + "\n");
    Wymagaj(przyciete.find_first_of("\r\n&") == std::string::npos);
    Wymagaj(!SprawdzPodpisWydania(Klucz(), wersja, bajty, surowe.size(), *podpis));
  }
  if (const auto hex = ZHex(surowe)) Wymagaj(hex->size() * 2 <= surowe.size());

  for (const QString& nazwa : tekst.split('\n')) {
    const QString sciezka = BezpiecznaSciezkaWpisu(nazwa);
    if (sciezka.isEmpty()) continue;
    Wymagaj(!sciezka.startsWith('/') && !sciezka.contains(':') && !sciezka.contains('\\'));
    for (const QString& czesc : sciezka.split('/')) Wymagaj(!czesc.isEmpty() && czesc != ".." && czesc != ".");
  }
  return 0;
}
