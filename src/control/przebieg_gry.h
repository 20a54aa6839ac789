#pragma once
// The way between the board-choice screen and a game: families, levels, the list
// and its slider, the draw, opening, saving, leaving and the players dialog. The list
// and the messages live in przebieg_gry.cpp, opening and leaving a game in
// otwarcie_gry.cpp, records, saves and the saved-games rows in zapisy_gry.cpp, the
// players, start-up, closing and the creator's door in gracze_gry.cpp.

#include <functional>
#include <string>

#include "kreator.h"
#include "sesja.h"

namespace sumora {

inline constexpr int WIERSZY_LISTY = 15;
inline constexpr int SUWAK_GORA = 135, SUWAK_DOL = 370;

extern const char* const PYTANIE_NOWA_GRA;
extern const char* const PYTANIE_LISTA_GRACZY;
extern const char* const PYTANIE_KREATOR;
extern const char* const PYTANIE_KREATOR_WYJSCIE;
extern const char* const PYTANIE_WYJSCIE;
extern const char* const PYTANIE_ZASTAPIC;

// Ends the program after a numbered message (#135, #147, #328); nothing more is written.
void KoniecProgramu(TSesja& s, int numer);
void ZglosBlad(TSesja& s, const std::string& co, const TStatus& st);
// One message about what the store's repairs did since the last one (a damaged file
// restored from its copy or made anew, saved-game counters corrected); nothing when none.
void ZglosNaprawy(TSesja& s);
// Whether the player has saved games (or there are own boards), the repairs reported.
bool CzySaZapisaneGry(TSesja& s);

bool CzyPozycjaNaLiscie(const TSesja& s, int nr);
void ZaladujPlikZSudoku(TSesja& s);
void WczytajListePoziomu(TSesja& s);
void UstawPoziom(TSesja& s, int poziom);
inline void UstawPoziomLatwy(TSesja& s) { UstawPoziom(s, 0); }
inline void UstawPoziomSredni(TSesja& s) { UstawPoziom(s, 1); }
inline void ustawPoziomTrudny(TSesja& s) { UstawPoziom(s, 2); }
void WybierzRodzine(TSesja& s, int rodzaj);
void UstawNaPozycji(TSesja& s, int nr);
void UstawNaPozycjiEx(TSesja& s, int nr);
void ListaGierWDol(TSesja& s);
void ListaGierWGore(TSesja& s);
void UstawSuwak(TSesja& s);
void UstawGreWgSuwaka(TSesja& s);
void Losuj(TSesja& s);
void ZapamietajPozycje(TSesja& s);

// Both return false when the game could not be opened (the choice screen stays).
bool OtworzNowaGre(TSesja& s, int nr);
bool OtworzZapisanaGre(TSesja& s, int nr);
// Enter and double click on the list: a new game, or the saved one when the board has
// one and the player prefers it.
bool OtworzJakDwuklik(TSesja& s, int nr);
// After a solved board: the next board of its list the player has not solved (after
// it, round from the top) opened as a double click opens it; the list of own boards
// for an own board. When every board is solved the choice screen says so. False when
// nothing was opened.
bool OtworzNastepnaPlansze(TSesja& s);
// After a solved board: the choice screen on it, or the own boards' list for an own one.
void WrocDoListy(TSesja& s);
// Reloads the board of the game without the player's entries (giving up).
bool WczytajPlanszeOdNowa(TSesja& s);
// Saves the game on screen on its board (the player's saved game and its counters).
void ZapiszGre(TSesja& s);
// Moves since the game was opened or saved, or a game back from its recovery copy.
bool SaNiezapisaneRuchy(const TSesja& s);
// Opens the game of a recovery copy as a saved game opens (one more try counted), with
// the copy's entries, notes and clock; false when its board is not there any more.
bool PrzywrocGre(TSesja& s, const TOdzysk& o);
// False (and told) when the seconds could not be added to the record.
bool RozliczCzasGry(TSesja& s);
// Starts the same board again; asks first when there are unsaved moves.
void ZacznijOdNowa(TSesja& s);
// Leaves the game for the choice screen; false when the answer was not yes.
bool ZakonczGre(TSesja& s, const std::string& pytanie);
void ZamknijMenu(TSesja& s);
void okienko_graczy(TSesja& s);
void okienko_zapisow(TSesja& s);
void ZapiszGracza(TSesja& s);

// The creator screen: entered from the choice screen's menu with the 12-pixel
// digits of the skin; left for the choice screen (an own board's family files
// are reloaded first).
TKreator KreatorSesji(TSesja& s);
void WejdzDoKreatora(TSesja& s);
// Leaving the creator: a grid changed since it was entered, loaded or saved (an empty one
// never) is given up only after a question.
void WyjdzZKreatora(TSesja& s);
// True when nothing drawn would be lost, or the player agreed to `pytanie`.
bool PorzucicSiatke(TSesja& s, const char* pytanie);
// The creator's grid counts as saved from now.
void ZapamietajSiatke(TSesja& s);
// Games on own boards (family 11, or 12 when the row says so): the board of the row's
// number; false when the game could not be opened.
bool OtworzNowaGreKreator(TSesja& s, const TZapisNaLiscie& wiersz);
bool OtworzZapisanaGreKreator(TSesja& s, const TZapisNaLiscie& wiersz);
// Changes and writes the player's record of the board in play (found by its family
// and number); an own board's counters in s.wlasna follow.
TStatus ZmienRekordGry(TSesja& s, const std::function<void(TLiczniki&)>& zmien);
// The game's clock into a record: the seconds not added to its time yet, and the time
// of its save when it has one. The caller notes them as added once it is written.
void ZaliczCzas(const TStanGry& st, TLiczniki& l);
// The family of an own-tab row: 11 for the boards we ship, 12 for the players' own.
int RodzajWlasnej(const TZapisNaLiscie& wiersz);

// The creator's save: the checked board goes into the players' own collection, as a
// new board or in place of the one being edited, after its description is asked.
void ZapiszPlanszeKreatora(TSesja& s);
// The own tab's Usuń and Edytuj on row `wiersz` (boards the players made only; Usuń
// asks first). False when nothing happened.
bool UsunPlanszeZListy(TSesja& s, int wiersz);
bool EdytujPlanszeZListy(TSesja& s, int wiersz);

// The saved-games dialog's rows: the player's saves of families 1..10 in family
// order, or every own board. Returns the number of rows.
int WypelnijZapisyProducenta(TSesja& s);
int WypelnijZapisyWlasne(TSesja& s);
// Opens row `wiersz` of the dialog's list: a maker's board at its family, level and
// list place (its save, or with `nowa` a new game on it), or an own board through the
// creator. A game on screen is left first as ZakonczGre leaves it; false when the
// player stays in it or nothing was opened.
bool OtworzZListyZapisow(TSesja& s, bool wlasne, int wiersz, bool nowa = false);
// The maker's tab's Usuń on row `wiersz`: the player's saved game of that board goes
// after a question naming the board; its results stay. False when nothing happened.
bool UsunZapisZListy(TSesja& s, int wiersz);
// The question UsunZapisZListy asks about a row.
std::string PytanieUsunZapis(const TZapisNaLiscie& wiersz);

// Loads the active player's skin when it is not loaded yet; false on #328.
bool ZaladujSkorkeGracza(TSesja& s);
// Start-up: opens the players file and chooses the player (with the players dialog
// when there is none or several), then loads his skin. False when the program ends.
bool PoczatkowaIloscGraczy(TSesja& s);
// Prepares the first screen for the active player (also Z on the choice screen).
void UruchomGre(TSesja& s);
// The close query of the main window: true when the window may close.
bool FormCloseQuery(TSesja& s);

}  // namespace sumora
