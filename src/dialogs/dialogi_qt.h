#pragma once
// The dialog service with the game's own Qt windows.

#include <functional>

#include "rysunki.h"
#include "uslugi_dialogow.h"

class QWidget;

namespace sumora {

class TDialogiQt : public TUslugiDialogow {
 public:
  // skorka gives the active player's skin each time a window opens.
  TDialogiQt(const TFRys& rysunki, std::function<int()> skorka);
  void UstawRodzica(QWidget* rodzic) { rodzic_ = rodzic; }
  // Runs when the players dialog is about to show (start-up closes its splash).
  std::function<void()> przed_oknem_graczy;

  void PokazKomunikat(const std::string& tresc, int znaczek) override;
  int PytanieTakAnuluj(const std::string& tresc) override;
  void OknoGraczy(TMagazyn& magazyn, TStanGry& stan) override;
  // Windows of the options, saved games, help, news, other programs and printing
  // are not part of this version: their entries open nothing yet.
  void OknoZapisow() override {}
  void OknoOpcji() override {}
  void OknoPomocy() override {}
  void OknoTajemnic() override {}
  void OknoWiadomosci() override {}
  void OknoDrukowania(int) override {}

 private:
  const TFRys& rysunki_;
  std::function<int()> skorka_;
  QWidget* rodzic_ = nullptr;
};

}  // namespace sumora
