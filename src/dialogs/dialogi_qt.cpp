#include "dialogi_qt.h"

#include "komunikat.h"
#include "lista_graczy.h"

namespace sumora {

TDialogiQt::TDialogiQt(const TFRys& rysunki, std::function<int()> skorka)
    : rysunki_(rysunki), skorka_(std::move(skorka)) {}

void TDialogiQt::PokazKomunikat(const std::string& tresc, int znaczek) {
  TKomunikat k(rysunki_, skorka_(), tresc, znaczek, rodzic_);
  k.exec();
}

int TDialogiQt::PytanieTakAnuluj(const std::string& tresc) {
  TPytanieTakAnuluj p(rysunki_, skorka_(), tresc, rodzic_);
  p.exec();
  return p.wynik_pytania();
}

void TDialogiQt::OknoGraczy(TMagazyn& magazyn, TStanGry& stan) {
  if (przed_oknem_graczy) przed_oknem_graczy();
  TfrmListaGraczy d(magazyn, stan, *this, rysunki_, skorka_(), rodzic_);
  d.exec();
}

}  // namespace sumora
