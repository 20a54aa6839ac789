#pragma once
// What the player did, kept beside the game: per player and board the counters,
// times and saved game the files must hold, the players' own boards, the game on
// screen and the creator's grid. Its rules:
//  - every record belongs to its board by family and NR_PLANSZY, never by a place in a list;
//  - opening a game counts a try; a saved game opens with its entries and its clock
//    from CZAS_OST_ZAPIS; the own tab opens a board that way too (empty when the
//    player has no save of it);
//  - CZAS gains the seconds played whenever the game's time is booked (leaving it,
//    restarting it, closing or ending the program, giving up on a board that cannot
//    be solved); a game with a save books its clock into CZAS_OST_ZAPIS then too;
//  - a save counts in IL_ZAPISOW and keeps the entries and the clock (CZAS_OST_ZAPIS),
//    on every board; removing a save (asked) drops it and sets IL_ZAPISOW to 0, the
//    other counters staying, and a game on screen on that board goes on unsaved;
//  - each help the program gives (a step shown, a mistake check, a step back, a hint)
//    counts once in IL_PODPOWIEDZI;
//  - solving counts a success, keeps the shortest clock in NAJLEPSZY_CZAS and removes
//    the player's save of the board as above; BRAWO!
//    names the game's clock and the helps used in that game since its new start,
//    carried through saves and recovery copies;
//  - giving up counts a surrender;
//  - when the program asks, the player's answer decides; what the player sees (list
//    rows, digits a helper placed, whether the game has unsaved moves) is taken
//    from the screen;
//  - the end of the session leaves a recovery copy of a running game, its time
//    booked; a kill loses what came after the last copy; a copy is offered when its
//    player starts the program and brings back the board, entries and clock it
//    holds, booking its unbooked seconds (helps given after it may be lost);
//  - a damaged counter reads as 0 and the next booking adds to 0; a damaged TRUDNOSC
//    is repaired from the board file and changes nothing else; a saved game with a
//    damaged row either opens with that row's cells empty or is refused with a
//    message, counting nothing;
//  - a player's board saved anew takes a number no board of the collection ever had;
//    a board saved from an edit keeps its number, and its records unless its clues
//    changed; clearing the creator starts a new board (asked, the player decides);
//    removing a board removes its records and saved games.

#include <array>
#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plansza.h"
#include "stan_gry.h"

namespace sumora::przeplywy {

namespace fs = std::filesystem;

// A board by its identity.
struct TId {
  int rodzaj = 0, nr = 0;
  auto operator<=>(const TId&) const = default;
};
std::string Nazwa(TId id);

// Every board here is 2 x 2 play cells under its clues; these are its cells.
inline constexpr TPunkt POLA[4] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
using TCyfry = std::array<int, 4>;

// The shapes boards take: 0 is the board of every shipped family.
inline constexpr int WZOROW = 3;
const std::vector<std::string>& Wzor(int wzor);
const TCyfry& Rozwiazanie(int wzor);
TCyfry CyfryPlanszy(const TPlansza& p);
std::string Tekst(const TCyfry& c);  // "1321"

struct TRekord {
  int il_prob = 0, il_sukcesow = 0, il_poddan = 0, il_zapisow = 0, il_podpowiedzi = 0;
  int czas = 0, czas_ost_zapis = 0, najlepszy_czas = 0;
};
// The counters by their element names, in the order they are compared.
inline constexpr const char* LICZNIKI[] = {"IL_PROB", "IL_SUKCESOW", "IL_PODDAN", "IL_ZAPISOW",
                                           "IL_PODPOWIEDZI", "CZAS", "CZAS_OST_ZAPIS", "NAJLEPSZY_CZAS"};
int& Licznik(TRekord& r, std::string_view nazwa);
int Licznik(const TRekord& r, std::string_view nazwa);

// Helps of a game: exact, or a range after a kill whose copy may be older than the last help.
struct TPomoce {
  int od = 0, doo = 0;
  void Dodaj() { ++od, ++doo; }
};

struct TZapis {
  TCyfry cyfry{};
  TPomoce pomoce;            // helps of the game when it was saved
  bool uszkodzony = false;   // a row of it was damaged on disk
};

struct TPlanszaModelu {
  TId id;
  int poziom = 0;
  int wzor = 0;
  std::string opis, autor;  // own boards
};

struct TGraModelu {
  TId id;
  int wzor = 0;
  TCyfry cyfry{};
  bool zapisana = false;  // leaving books CZAS_OST_ZAPIS
  int bazowy = 0;         // the clock when shown
  int sekundy = 0;        // played since shown
  int zaksiegowane = 0;   // of them, booked into CZAS already
  TPomoce pomoce;
  int pomoce_przy_otwarciu = 0;  // helps the game had when shown
  bool koniec = false;           // solved or given up
  int Zegar() const { return bazowy + sekundy; }
};

// A recovery copy the model expects on disk.
struct TKopia {
  TId id;
  TCyfry cyfry{};
  bool zapisana = false;
  int czas = 0;
  int nierozliczone = 0;
  TPomoce pomoce;
};

struct TKreatorModelu {
  int wzor = -1;                  // the grid holds this shape; -1 another or none
  bool sprawdzona = false;
  std::optional<int> edytowana;   // the own board being edited (or saved last)
  bool wyczyszczona = false;      // cleared since: a save makes a new board unless asked
  int zapisany = -1;              // the shape as last saved or loaded; -1 none
  // Leaving would lose a drawn shape: the program asks first.
  bool Niezapisana() const { return wzor >= 0 && wzor != zapisany; }
};

struct TModel {
  std::vector<std::pair<int, std::string>> gracze;  // number, name
  int gracz = 0;
  std::vector<TPlanszaModelu> plansze;  // in the order of their files
  std::map<int, std::string> numery_graczy;  // every number the players' collection gave, and to what
  std::map<std::pair<int, TId>, TRekord> rekordy;
  std::map<std::pair<int, TId>, TZapis> zapisy;
  std::map<int, TKopia> kopie;  // by player
  int ekran = ekran_wyboru;
  std::optional<TGraModelu> gra;
  TKreatorModelu kreator;

  TRekord& Rekord(TId id) { return rekordy[{gracz, id}]; }
  const TPlanszaModelu* Plansza(TId id) const;
  const TPlanszaModelu* PlanszaOOpisie(const std::string& opis) const;
  std::vector<int> Poziom(int rodzaj, int poziom) const;  // numbers in file order
  int NumerGracza(const std::string& nazwa) const;
  std::string NazwaGracza(int nr) const;

  // The game on screen shown anew: one try more.
  void Otworz(TId id, bool zapisana, int bazowy, const TCyfry& cyfry, TPomoce pomoce);
  // Its time booked: CZAS gains the unbooked seconds, CZAS_OST_ZAPIS the clock.
  void Ksieguj();
  // Left for the choice screen (time booked, the copy gone).
  void Opusc();
  // Solved with the digits on screen: true when this made it so.
  bool Rozwiazana();
  void Pomoc();
  void UsunPlansze(TId id);
  // The player's save of the board gone, its other counters kept.
  void UsunZapis(TId id);
};

}  // namespace sumora::przeplywy
