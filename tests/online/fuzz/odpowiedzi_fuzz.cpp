// libFuzzer program over what the vendor's servers send: the messages reply, the version
// reply (with its version and size texts and signature) and archive entry names.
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
  if (const auto podpis = ZBase64(oferta.podpis.toStdString()))
    Wymagaj(DoBase64(*podpis) == oferta.podpis.toStdString());
  if (const auto hex = ZHex(surowe)) Wymagaj(hex->size() * 2 <= surowe.size());

  for (const QString& nazwa : tekst.split('\n')) {
    const QString sciezka = BezpiecznaSciezkaWpisu(nazwa);
    if (sciezka.isEmpty()) continue;
    Wymagaj(!sciezka.startsWith('/') && !sciezka.contains(':') && !sciezka.contains('\\'));
    for (const QString& czesc : sciezka.split('/')) Wymagaj(!czesc.isEmpty() && czesc != ".." && czesc != ".");
  }
  return 0;
}
