#pragma once
// The one board of the game: 21 x 21 cell arrays indexed [x][y], x the column.

#include <array>
#include <cstdint>
#include <string>

namespace sumora {

inline constexpr int ROZMIAR = 21;

template <class T>
using Siatka = std::array<std::array<T, ROZMIAR>, ROZMIAR>;

// Set of digits: bit d stands for digit d (1..9).
using MaskaCyfr = std::uint16_t;
inline constexpr MaskaCyfr WSZYSTKIE_CYFRY = 0x3FE;
constexpr MaskaCyfr Bit(int d) { return static_cast<MaskaCyfr>(1u << d); }
std::string TekstCyfr(MaskaCyfr m);          // "1368": ascending digits
int LiczbaCyfr(MaskaCyfr m);

struct TPozycjaPola {
  int x = 0, y = 0, bok = 0;
};

struct TUkladPlanszy {
  int szer_planszy = 0, wys_planszy = 0, rozm_planszy = 0;
  int ramka_lewo = 0, ramka_gora = 0, ramka_prawo = 0, ramka_dol = 0;
  int suma_poziom_dx = 0, suma_poziom_dy = 0, suma_pion_dx = 0, suma_pion_dy = 0;
  int siatka_kreatora = 0;
};

struct TPlansza {
  Siatka<std::int32_t> wartosci{};   // clue code, or the player's digit 0..9
  Siatka<std::int32_t> stale{};      // 1 = clue cell
  Siatka<std::int32_t> robocze{};    // working copy for checks and the solver
  Siatka<std::int32_t> kwadrat{};    // < 0 blocked, 0 outside, > 0 part of the board
  Siatka<std::int32_t> konflikty{};  // 1 = the digit breaks a rule
  Siatka<MaskaCyfr> uzyte{};         // digits placed in the runs of an empty cell
  Siatka<MaskaCyfr> kandydaci{};     // candidates of an empty cell
  Siatka<MaskaCyfr> dozwolone_pion{};    // solver scratch: allowed by the down run
  Siatka<MaskaCyfr> dozwolone_poziom{};  // and by the across run
  Siatka<std::string> notatki;       // pencil marks in the order they were added
  Siatka<TPozycjaPola> pola{};
  TUkladPlanszy uklad{};
};

enum class TRodzajPola { zablokowane, poza, suma, gra };

inline TRodzajPola RodzajPola(const TPlansza& p, int x, int y) {
  if (p.kwadrat[x][y] < 0) return TRodzajPola::zablokowane;
  if (p.kwadrat[x][y] == 0) return TRodzajPola::poza;
  return p.stale[x][y] != 0 ? TRodzajPola::suma : TRodzajPola::gra;
}
inline bool CzyPoleGry(const TPlansza& p, int x, int y) {
  return p.kwadrat[x][y] > 0 && p.stale[x][y] == 0;
}
inline bool CzyPoleSumy(const TPlansza& p, int x, int y) {
  return p.kwadrat[x][y] > 0 && p.stale[x][y] != 0;
}

// Clue code: 100 x across + down.
constexpr int SumaPoziom(int kod) { return kod / 100; }
constexpr int SumaPion(int kod) { return kod % 100; }
constexpr int KodSumy(int poziom, int pion) { return poziom * 100 + pion; }

// Board families and levels.
inline constexpr int RODZAJ_WLASNY = 11;
inline constexpr int RODZAJ_GRACZY = 12;  // boards the players made, kept in the user's folder
const char* NazwaRodzaju(int rodzaj);  // "STANDARD" .. "SOHEI"; "" for own boards and others
const char* NazwaPoziomu(int poziom);  // "ŁATWY", "ŚREDNI", "TRUDNY"; "" otherwise
const char* PoziomWZdaniu(int poziom);  // "łatwy", "średni", "trudny", the level clamped to 0..2

void WyczyscPlansze(TPlansza& p);
void UstawGeometrie(TPlansza& p);
void KopiujDoRoboczych(TPlansza& p);
void KopiujZRoboczych(TPlansza& p);
void WyczyscWpisyRobocze(TPlansza& p);

struct TPunkt {
  int x = -1, y = -1;
  bool operator==(const TPunkt&) const = default;
};
TPunkt PolePodKursorem(const TPlansza& p, int px, int py);
TPunkt NastepnePoleGry(const TPlansza& p, int x, int y);
TPunkt PoprzedniePoleGry(const TPlansza& p, int x, int y);
TPunkt PoleGryPonizej(const TPlansza& p, int x, int y);
TPunkt PoleGryPowyzej(const TPlansza& p, int x, int y);
// Width and height of the board: the cells up to the last one that is part of it
// ((0, 0) for a board with none).
TPunkt RozmiarPlanszy(const TPlansza& p);
// The cursor's place on a freshly opened board: (0, 0) when it is a play cell,
// otherwise the next play cell after it.
TPunkt PierwszePoleGry(const TPlansza& p);

}  // namespace sumora
