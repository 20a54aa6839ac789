#pragma once
// The board creator without its windows: the 12 x 12 grid, the tools, the eight
// structural tests, the needless sums and the check with the solver. Questions,
// messages and the sum dialog go through the dialog service.

#include <string>
#include <vector>

#include "plansza.h"
#include "rozwiazywanie.h"
#include "stan_gry.h"
#include "uslugi_dialogow.h"

namespace sumora {

inline constexpr int SIATKA_KREATORA = 12;
inline constexpr int BOK_KREATORA = 60;

enum TNarzedzie : int { narz_gumka = 0, narz_suma = 1, narz_pole = 2 };

extern const char* const PYTANIE_WYCZYSC_KREATOR;
extern const char* const PYTANIE_NIEPOTRZEBNE_SUMY;
extern const char* const KOMUNIKAT_NIE_DO_ROZWIAZANIA;
extern const char* const PYTANIE_PRZYKLADOWE_ROZWIAZANIE;

// Squares of every cell at 58 + 60x, 34 + 60y; the clue offsets of the 60-pixel digits.
void UstawGeometrieKreatora(TPlansza& p);
// The cell whose square holds the point, borders inclusive, lower index first; (-1, -1) none.
TPunkt PoleKreatoraPodKursorem(const TPlansza& p, int px, int py);

// Cell states the creator makes.
void UstawNic(TPlansza& p, int x, int y);
void UstawPoleGry(TPlansza& p, int x, int y, int cyfra);
// 0 and 0 make a blank clue cell.
void UstawSumy(TPlansza& p, int x, int y, int poziom, int pion);

struct TKodKreatora {
  int kod = 0;  // 0 passed, 1..8 the first failing test
  int x = -1, y = -1;
  int dlugosc = 0;  // run length of codes 7 and 8
  int suma = 0;     // the sum that cannot be made (codes 7 and 8)
  bool operator==(const TKodKreatora&) const = default;
};

TKodKreatora CzyBrzegBezPolGry(const TPlansza& p);
TKodKreatora CzySaPolaGry(const TPlansza& p);
TKodKreatora CzyCiagiDwuPolowe(const TPlansza& p);
TKodKreatora CzyPolaOpisanePion(const TPlansza& p);
TKodKreatora CzyPolaOpisanePoziom(const TPlansza& p);
TKodKreatora CzyPolaPolaczone(const TPlansza& p);
TKodKreatora CzySumyMozliwePion(const TPlansza& p);
TKodKreatora CzySumyMozliwePoziom(const TPlansza& p);
// The eight tests in their order; the first failing one decides.
TKodKreatora SprawdzPlanszeKreatora(const TPlansza& p);
// The message of a failing code; "" for 0.
std::string TekstKodu(const TKodKreatora& k);

// True when no clue cell carries a sum without a play field after it.
bool CzyBrakNiepotrzebnychSum(const TPlansza& p);
void UsunNiepotrzebneSumy(TPlansza& p);

// What the check says of a board that passed the structural tests: its clues alone,
// trial digits ignored.
struct TWerdykt {
  int rozwiazan = 0;          // 0, 1, or 2 for two and more
  std::vector<TPunkt> rozne;  // cells where two solutions differ
  int trudnosc = 0;           // 0 łatwa, 1 średnia, 2 trudna
  bool wymaga_prob = false;   // only trials finish it
};
TWerdykt OcenPlansze(const TPlansza& p);
// The second paragraph of the check's last message.
std::string TekstWerdyktu(const TWerdykt& w);
// The level of a board with one solution on the technique ladder; wymaga_prob when
// only trials finish it.
int TrudnoscPlanszy(const TPlansza& p, bool& wymaga_prob);
// The grid without trial digits and needless sums: the board as it is saved and coded.
TPlansza PlanszaDoZapisu(const TPlansza& p);
// The grid as drawn: each cell's kind and its clue's sums (not the digits of a check).
std::vector<std::int32_t> ObrazSiatki(const TPlansza& p);

extern const char* const KOMUNIKAT_NAJPIERW_SPRAWDZ;
extern const char* const KOMUNIKAT_KOD_SKOPIOWANY;
extern const char* const PYTANIE_ZASTAPIC_PLANSZE;

// The creator's screen state and the services its actions use.
struct TKreator {
  TPlansza& plansza;
  TStanGry& stan;
  TStanRozwiazania& rozwiazanie;
  TUslugiDialogow& dialogi;
};

// Entering: geometry, an empty grid, cell (0, 0); the tool stays.
void WejdzDoKreatora(TKreator& k);
void OdswiezPodpowiedziKreatora(TKreator& k);
// The selected tool on cell (x, y), which becomes the cursor.
void ZastosujNarzedzie(TKreator& k, int x, int y);
// The sum dialog on the cursor cell.
void OknoSumKreatora(TKreator& k);
// The clear-board button: asks first.
void WyczyscPlanszeKreatora(TKreator& k);
// The check button: tests, needless sums, solvability, the example solution.
// Returns the code of the structural tests.
int SprawdzPlanszeOkna(TKreator& k);
// Keys released on the creator screen.
enum TKlawiszKreatora : int { kk_usun, kk_wstaw, kk_spacja, kk_enter, kk_cyfra };
// cyfra: the digit of kk_cyfra, 0..9.
void KlawiszKreatora(TKreator& k, TKlawiszKreatora klawisz, int cyfra = 0);
// The board-code button: copy the grid's code to the clipboard or paste one.
void KodPlanszyOkna(TKreator& k);
void KopiujKodPlanszy(TKreator& k);
// A pasted board replaces the grid only when its code is sound and it fits 12 x 12;
// then it goes through the check. False when nothing changed.
bool WklejKodPlanszy(TKreator& k);
// A board read from a file or a code, at most 12 x 12, becomes the grid.
void PolozWKreatorze(TKreator& k, const TPlansza& z);
// Any edit of the grid: the board needs the check again before it can be saved.
void ZmianaKreatora(TKreator& k);
// The frame's cursor latches in the order left, right, down, up.
void RuchKursoraKreatora(TStanGry& st);

}  // namespace sumora
