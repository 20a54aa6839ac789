#pragma once
// Every window the game logic opens goes through this service: messages, yes/cancel
// questions and the dialogs. The Qt dialogs implement it; tests answer from a script.

#include <functional>
#include <string>

namespace sumora {

class TMagazyn;
struct TStanGry;

// Signs of a message: none, success, error.
enum TZnaczek : int { znaczek_brak = 0, znaczek_ok = 1, znaczek_blad = 2 };

class TUslugiDialogow {
 public:
  virtual ~TUslugiDialogow() = default;

  // Shows a message and waits until it is closed.
  virtual void PokazKomunikat(const std::string& tresc, int znaczek) = 0;
  // Asks a yes/cancel question: 1 yes, 0 cancel (or closed any other way).
  virtual int PytanieTakAnuluj(const std::string& tresc) = 0;
  // Saving a board being edited: replace it, save it as a new board, or cancel
  // (also when closed any other way).
  enum TOdpowiedzZastap : int { zastap_anuluj = 0, zastap_zastap = 1, zastap_nowa = 2 };
  virtual int PytanieZastapNowaAnuluj(const std::string& tresc) = 0;
  // A board solved: on to the next unsolved board of its list, back to the list, or stay
  // on the solved board (also when closed any other way). Without a box of its own the
  // text is shown as a message and the player stays.
  enum TOdpowiedzBrawo : int { brawo_zostan = 0, brawo_nastepna = 1, brawo_lista = 2 };
  virtual int PytanieBrawo(const std::string& tresc) {
    PokazKomunikat(tresc, znaczek_brak);
    return brawo_zostan;
  }
  // The players dialog, modal; changes the players file, nr_gracza and
  // wyjscie_przy_starcie. Before the active player changes in it (chosen, added or
  // removed) it calls przed_zmiana_gracza when set; false keeps the player.
  virtual void OknoGraczy(TMagazyn& magazyn, TStanGry& stan) = 0;
  std::function<bool()> przed_zmiana_gracza;

  virtual void OknoZapisow() = 0;
  virtual void OknoOpcji() = 0;
  virtual void OknoPomocy() = 0;
  virtual void OknoTajemnic() = 0;
  virtual void OknoWiadomosci() = 0;
  virtual void OknoDrukowania(int rodzaj) = 0;
  // The creator's sum dialog: the across and down sums of the cell in, the chosen
  // ones out; false when it was cancelled.
  virtual bool OknoSumKreatora(int& /*poziom*/, int& /*pion*/) { return false; }
  // One line of text, at most `maks` characters: the text offered in, the typed one
  // out; false when cancelled.
  virtual bool PodajTekst(const std::string& /*pytanie*/, std::string& /*tekst*/, int /*maks*/) { return false; }
  // The creator's board-code choice: 1 copy the code, 2 paste one, 0 cancelled.
  virtual int OknoKoduPlanszy() { return 0; }
  // The text of the system clipboard, and putting one there.
  virtual std::string Schowek() { return {}; }
  virtual void DoSchowka(const std::string& /*tekst*/) {}
};

}  // namespace sumora
