#pragma once
// The player's actions a sequence is made of. A step names what it acts on by what
// the player sees (a board's number or description, a player's name), so it can be
// replayed in any state; where it does not apply it does nothing. Each step prints as
// the call that makes it, so a sequence found can be pasted into a test.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model.h"

namespace sumora::przeplywy {

enum class TRodzajKroku {
  nowa_z_listy,        // choice screen: family, level, the row of that number, "Nowa gra"
  zapisana_z_listy,    // the same with "Otwórz" (its saved game)
  losuj,               // "Losuj", then "Nowa gra" on the board it selected
  zapis_producenta,    // Ctrl+O, maker's tab: the row of that family and number
  zapis_wlasny,        // Ctrl+O, own tab: the row of that description
  cyfra,               // a click on the cell, its digit typed (0 erases)
  notatka,             // a click on the cell, Ctrl + digit
  nastepny_krok,       // W
  sprawdz_bledy,       // F9
  wroc_do_poprawnej,   // Shift+F9
  podpowiedz_losowa,   // the random-cell hint button
  podpowiedz_w_polu,   // a click on the cell, the selected-cell hint button
  cofnij,              // Ctrl+Z
  zapisz,              // Ctrl+S
  poddaj,              // the give-up button
  rozwiaz,             // the solution's digits typed where they are missing
  od_nowa,             // N: the same board again
  zakoncz,             // Ctrl+N: back to the choice screen
  kreator,             // the Gra menu's creator entry
  rysuj,               // the creator: a shape laid by keys and the sum dialog
  sprawdz_kreator,     // the creator's check button
  zapisz_kreator,      // the creator's Ctrl+S, with a description
  wyczysc_kreator,     // the creator's clear button
  wyjdz_z_kreatora,    // the creator's exit button
  edytuj,              // Ctrl+O, own tab: Edytuj on the row of that description
  usun,                // Ctrl+O, own tab: Usuń on the row of that description
  usun_zapis,          // Ctrl+O, maker's tab: Usuń on the row of that family and number
  gracz,               // F3: the players dialog picks that player
  zamknij,             // the window's close box; the program starts again as that player
  sigterm,             // the end of the session; the program starts again
  zabij,               // killed once its recovery copy caught up; the program starts again
  zabij_teraz,         // killed at once; the program starts again
  czekaj,              // the clock moves on by whole seconds, one frame
  uszkodz_trudnosc,    // TRUDNOSC of a board in a games file becomes "x"
  uszkodz_licznik,     // one counter of a player's record becomes "x7"
  uszkodz_wiersz,      // one row of a player's saved game becomes "x"
};

struct TKrok {
  TRodzajKroku rodzaj{};
  int rodz = 0, poziom = 0, nr = 0;  // a board; nr also the shape, the seconds, the draw
  int pole = 0, cyfra = 0;           // a cell (index in POLA) and a digit
  std::string tekst;                 // a description, a player's name
  std::string licznik;               // a counter's element name
  bool tak = true;                   // the answer to the step's yes/cancel questions
  int zastap = 0;                    // the answer to the replace/new/cancel question
  int brawo = 0;                     // BRAWO!'s answer: stay, the next unsolved board, the list

  // The same step answering "cancel" to its questions.
  TKrok Nie() const;
};

std::string Tekst(const TKrok& k);
std::string Tekst(const std::vector<TKrok>& kroki);

namespace kroki {
TKrok NowaZListy(int rodz, int poziom, int nr);
TKrok ZapisanaZListy(int rodz, int poziom, int nr);
TKrok Losuj(int los);
TKrok ZapisProducenta(int rodz, int nr);
TKrok ZapisWlasny(const std::string& opis);
TKrok Cyfra(int x, int y, int cyfra);
TKrok Notatka(int x, int y, int cyfra);
TKrok NastepnyKrok();
TKrok SprawdzBledy();
TKrok WrocDoPoprawnej();
TKrok PodpowiedzLosowa();
TKrok PodpowiedzWPolu(int x, int y);
TKrok Cofnij();
TKrok Zapisz();
TKrok Poddaj();
// The solution typed; BRAWO! answered with `brawo` (TUslugiDialogow::TOdpowiedzBrawo).
TKrok Rozwiaz(int brawo = 0);
TKrok OdNowa();
TKrok Zakoncz();
TKrok Kreator();
TKrok Rysuj(int wzor);
TKrok SprawdzKreator();
TKrok ZapiszKreator(const std::string& opis, int zastap = 0);
TKrok WyczyscKreator();
TKrok WyjdzZKreatora();
TKrok Edytuj(const std::string& opis);
TKrok Usun(const std::string& opis);
TKrok UsunZapis(int rodz, int nr);
TKrok Gracz(const std::string& nazwa);
TKrok Zamknij(const std::string& nazwa);
TKrok Sigterm(const std::string& nazwa);
TKrok Zabij(const std::string& nazwa);
TKrok ZabijTeraz(const std::string& nazwa);
TKrok Czekaj(int sekundy);
TKrok UszkodzTrudnosc(int rodz, int nr);
TKrok UszkodzLicznik(int rodz, int nr, const std::string& gracz, const std::string& licznik);
TKrok UszkodzWiersz(int rodz, int nr, const std::string& gracz);
}  // namespace kroki

// A next step that suits the state the model is in. `opisy` numbers the
// descriptions of boards saved from the creator, so none repeats in a sequence.
TKrok LosujKrok(const TModel& m, std::mt19937_64& los, int& opisy);

}  // namespace sumora::przeplywy
