#pragma once
// The dialog service with the game's own Qt windows.

#include <QString>
#include <functional>
#include <memory>

#include "komunikaty.h"
#include "rysunki.h"
#include "uslugi_dialogow.h"

class QWidget;

namespace sumora {

struct TPlansza;
struct TSesja;

class TDialogiQt : public TUslugiDialogow {
 public:
  // skorka gives the active player's skin each time a window opens.
  TDialogiQt(const TFRys& rysunki, std::function<int()> skorka);
  void UstawRodzica(QWidget* rodzic) { rodzic_ = rodzic; }
  // Runs before a message, a question or the players dialog shows (start-up closes
  // its splash windows there).
  std::function<void()> przed_oknem;
  // The game the help, news and print windows work on: its folders, board, players and
  // lists. Without it they open nothing.
  void UstawGre(const TStanGry& stan, const TPlansza& plansza, const TMagazyn& magazyn);
  // The program's first command-line parameter: the help page to open first.
  QString strona_pomocy;
  // The feed's notice; the news window marks it seen. Without a feed: 800 x 500.
  TStanKomunikatow* komunikaty = nullptr;
  // Fetches the news page; Qt Network unless replaced.
  std::shared_ptr<TKlientHttp> klient_http;

  void PokazKomunikat(const std::string& tresc, int znaczek) override;
  int PytanieTakAnuluj(const std::string& tresc) override;
  int PytanieZastapNowaAnuluj(const std::string& tresc) override;
  int PytanieBrawo(const std::string& tresc) override;
  void OknoGraczy(TMagazyn& magazyn, TStanGry& stan) override;
  // The session the options and saved-games dialogs change; without it they open nothing.
  void UstawSesje(TSesja& s) { sesja_ = &s; }
  // The options' check-now button.
  std::function<void()> sprawdz_teraz;
  void OknoZapisow() override;
  void OknoOpcji() override;
  void OknoPomocy() override;
  void OknoTajemnic() override;
  void OknoWiadomosci() override;
  void OknoDrukowania(int rodzaj) override;
  bool OknoSumKreatora(int& poziom, int& pion) override;
  bool PodajTekst(const std::string& pytanie, std::string& tekst, int maks) override;
  int OknoKoduPlanszy() override;
  std::string Schowek() override;
  void DoSchowka(const std::string& tekst) override;

 private:
  // Shows a question box of that kind and returns its answer.
  template <class TOkno>
  int Zapytaj(const std::string& tresc);
  const TFRys& rysunki_;
  std::function<int()> skorka_;
  QWidget* rodzic_ = nullptr;
  const TStanGry* stan_ = nullptr;
  const TPlansza* plansza_ = nullptr;
  const TMagazyn* magazyn_ = nullptr;
  TSesja* sesja_ = nullptr;
  TStanKomunikatow komunikaty_bez_serwera_;
};

}  // namespace sumora
