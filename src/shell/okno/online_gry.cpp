#include "online_gry.h"

#include <QWidget>

#include "przebieg_gry.h"

namespace sumora {

void TOnlineGry::PolaczZOknem(TSesja& s, QWidget& okno) {
  okno_.rodzic = &okno;
  // Once the session ended during a download nothing more is shown; after the update's
  // own close, its outcome still is.
  okno_.PokazKomunikat = [this, &s](const QString& tresc, int znaczek) {
    if (!s.koniec_programu || koniec_) s.dialogi.PokazKomunikat(tresc.toStdString(), znaczek);
  };
  okno_.PytanieTakAnuluj = [&s](const QString& tresc) {
    return s.dialogi.PytanieTakAnuluj(tresc.toStdString()) == 1;
  };
  // The close box's question and bookkeeping; the window itself goes once the update
  // has finished with its own windows.
  okno_.ZakonczGre = [this, &s] {
    if (!FormCloseQuery(s)) return false;
    s.koniec_programu = true;  // saved: nothing more to ask or write
    koniec_ = true;
    return true;
  };
}

void TOnlineGry::SprawdzTeraz() {
  if (!aktualizacje_) {
    if (okno_.PokazKomunikat) okno_.PokazKomunikat(kTekstAktualizacjiZPakietu, 0);
    return;
  }
  serwis_.SprawdzTeraz(okno_);
  if (koniec_ && okno_.rodzic) okno_.rodzic->close();
}

}  // namespace sumora
