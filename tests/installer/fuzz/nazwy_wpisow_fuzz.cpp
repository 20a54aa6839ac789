// Fuzz program over archive entry names, one a line: the installer's check and the
// update's path of an entry. A name either check lets through must stay inside the
// folder it is unpacked to.

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "instalacja.h"
#include "rozpakuj.h"
#include "wspolne_fuzz.h"

namespace {

using sumora::fuzz::Wymagaj;

// The path relative to the unpacking folder lies inside it: no root, no "..", not the folder itself.
void WewnatrzCelu(const QString& wzgledna) {
  Wymagaj(!wzgledna.isEmpty() && !wzgledna.startsWith('/') && !wzgledna.contains(QChar(0)));
  const QString cel = QStringLiteral("/cel/rozpakowania");
  const QString sciezka = QDir::cleanPath(cel + '/' + wzgledna);
  Wymagaj(sciezka.startsWith(cel + '/'));
  for (const QString& czesc : wzgledna.split('/')) Wymagaj(czesc != "..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
  for (const QString& nazwa : tekst.split('\n')) {
    if (instalator::CzyBezpiecznaNazwa(nazwa)) WewnatrzCelu(QDir::cleanPath(QString(nazwa).replace('\\', '/')));
    const QString sciezka = sumora::BezpiecznaSciezkaWpisu(nazwa);
    if (!sciezka.isEmpty()) {
      WewnatrzCelu(sciezka);
      Wymagaj(!sciezka.contains(':') && !sciezka.contains('\\'));
    }
  }
  return 0;
}
