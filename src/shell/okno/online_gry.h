#pragma once
// The online services as the game uses them: the messages feed before the window,
// the update check before the splash, the news sign and window, the options'
// check-now button. An accepted update closes the game the normal way first.
// A program installed from a system package never updates itself: its package
// manager owns its files; the messages feed stays.

#include "sesja.h"
#include "uslugi_online.h"

namespace sumora {

inline const QString kTekstAktualizacjiZPakietu = QStringLiteral(
    "Program zainstalowano z pakietu systemu.\r\nNowe wersje instaluje menedżer pakietów.");

class TOnlineGry : public TUslugiOnline {
 public:
  // aktualizacje: false in a packaged program (no version request; check-now says why).
  explicit TOnlineGry(TSerwisOnline& serwis, bool aktualizacje = true)
      : serwis_(serwis), aktualizacje_(aktualizacje) {}

  void PolaczZOknem(TSesja& s, QWidget& okno) override;
  void PobierzKomunikaty() override { serwis_.SprawdzKomunikaty(); }
  void SprawdzAktualizacje() override {
    if (aktualizacje_) serwis_.SprawdzAktualizacje(false, okno_);
  }
  void SprawdzTeraz() override;
  bool Aktualizuje() const override { return aktualizacje_; }
  bool NowaWiadomosc() const override { return serwis_.Komunikaty().nieprzeczytany_komunikat; }
  bool PokazWiadomosciNaStart() const override { return serwis_.PokazWiadomosciNaStart(); }
  TStanKomunikatow* StanKomunikatow() override { return &serwis_.Komunikaty(); }
  bool KoniecGry() const override { return koniec_; }

  // What the services were lent of the window.
  TOknoDlaOnline& Okno() { return okno_; }

 private:
  TSerwisOnline& serwis_;
  bool aktualizacje_;
  TOknoDlaOnline okno_;
  bool koniec_ = false;
};

}  // namespace sumora
