#pragma once
// Where each picture of the three screens lies on the 1024 x 768 window: one
// table, so that the painter and its checks agree on every rectangle.
// A ".2" entry overrides the place for the chestnut skin.

#include <string_view>

namespace sumora::art {

struct TMiejsce {
  std::string_view nazwa;
  int x, y, w, h;
  int Prawo() const { return x + w - 1; }
  int Dol() const { return y + h - 1; }
};

inline constexpr TMiejsce UKLAD[] = {
    // Top bar, items of IL_MENU (the creator puts options at 109 and "other" at 251).
    {"gora.pomoc", 1, 2, 108, 18},
    {"gora.pomoc.2", 1, 1, 108, 19},
    {"gora.gra", 109, 2, 80, 18},
    {"gora.gracze", 189, 2, 100, 18},
    {"gora.opcje", 289, 2, 142, 18},
    {"gora.inne", 431, 2, 200, 18},
    {"gora.inne.2", 431, 0, 200, 20},
    {"gora.opcje_kreator", 109, 2, 142, 18},
    {"gora.inne_kreator", 251, 2, 200, 18},
    {"gora.inne_kreator.2", 251, 0, 200, 20},
    {"gora.wiadomosc_nowa", 710, 2, 235, 18},
    {"gora.wiadomosc_nowa.2", 756, 0, 189, 20},
    {"gora.wiadomosci", 764, 2, 181, 18},
    {"gora.wiadomosci.2", 823, 0, 122, 20},
    {"gora.naroznik", 946, 1, 78, 30},
    {"gora.zamknij", 999, 5, 20, 20},
    {"gora.pasek", 0, 0, 1024, 22},
    // Gra menu: drop-downs and entries.
    {"menu.lista_gry", 109, 20, 343, 136},
    {"menu.lista_wyboru", 109, 20, 343, 114},
    {"menu.gra1", 114, 28, 330, 20},
    {"menu.gra2", 114, 58, 330, 20},
    {"menu.gra3", 114, 78, 330, 20},
    {"menu.gra4", 114, 98, 330, 20},
    {"menu.gra5", 114, 128, 330, 20},
    {"menu.wybor1", 114, 28, 330, 20},
    {"menu.wybor2", 114, 48, 330, 20},
    {"menu.wybor3", 114, 78, 330, 20},
    {"menu.wybor4", 114, 108, 330, 20},
    // Play screen: side buttons (drawn at x + s, y + s), clock, cover, picker.
    {"gra.plansza", 0, 22, 812, 746},
    {"gra.panel", 802, 30, 222, 738},
    {"gra.podpowiedzi", 812, 67, 201, 62},
    {"gra.konflikty", 812, 147, 201, 62},
    {"gra.sprawdz", 812, 227, 201, 62},
    {"gra.losowe", 812, 307, 201, 62},
    {"gra.zaznaczone", 812, 387, 201, 62},
    {"gra.poddaj", 812, 467, 201, 62},
    {"gra.cofnij", 812, 547, 96, 39},
    {"gra.powtorz", 917, 547, 96, 39},
    {"gra.pauza", 812, 604, 201, 38},
    {"gra.tryb0", 829, 663, 78, 16},
    {"gra.tryb0.2", 824, 663, 84, 16},
    {"gra.tryb1", 935, 663, 62, 16},
    {"gra.tryb1.2", 930, 663, 67, 16},
    {"gra.tryb2", 829, 736, 89, 17},
    {"gra.tryb2.2", 823, 736, 95, 17},
    {"gra.zegar", 826, 681, 176, 50},
    {"gra.cyfra_zegara", 0, 0, 24, 40},
    {"gra.dwukropek", 907, 692, 10, 28},
    {"gra.zaslona", 33, 13, 762, 755},
    {"gra.wybor_wartosci", 0, 0, 219, 110},
    {"gra.wybor_notatek", 0, 110, 219, 108},
    {"gra.znacznik_notatki", 7, 132, 41, 41},
    // Board choice.
    {"wybor.rodzaj1", 703, 49, 310, 27},
    {"wybor.obrazek", 39, 50, 342, 421},
    {"wybor.ramka", 39, 476, 342, 272},
    {"wybor.poziomy", 405, 128, 100, 124},
    {"wybor.latwy", 419, 139, 85, 27},
    {"wybor.sredni", 419, 179, 85, 27},
    {"wybor.trudny", 419, 219, 85, 27},
    {"wybor.lista", 551, 124, 82, 270},
    {"wybor.pasek", 551, 124, 82, 18},
    {"wybor.zapis_wiersza", 553, 126, 14, 14},
    {"wybor.suwak", 636, 122, 15, 275},
    {"wybor.suwak_gora", 636, 122, 15, 14},
    {"wybor.suwak_dol", 636, 383, 15, 14},
    {"wybor.uchwyt", 636, 135, 15, 14},
    {"wybor.losuj", 549, 402, 86, 28},
    {"wybor.filtr1", 412, 347, 102, 17},
    {"wybor.ptaszek", 418, 352, 10, 10},
    {"wybor.nowa", 853, 719, 161, 28},
    {"wybor.otworz", 694, 715, 148, 32},
    {"wybor.znak_zapisu", 735, 667, 150, 24},
    {"wybor.napisy", 703, 448, 196, 230},
    // Creator.
    {"kreator.siatka", 58, 34, 720, 720},
    {"kreator.przycisk1", 812, 67, 201, 62},
    {"kreator.przycisk7", 812, 693, 201, 62},
    {"kreator.narzedzie0", 806, 571, 71, 104},
    {"kreator.narzedzie1", 876, 571, 71, 104},
    {"kreator.narzedzie2", 946, 571, 71, 104},
    {"kreator.kursor", 0, 0, 60, 60},
};

// The place of `nazwa` for a skin (the ".2" entry when the chestnut skin has one).
const TMiejsce& Miejsce(std::string_view nazwa, int skorka = 0);

// Y of the side buttons 1..7 on the play and creator screens.
inline constexpr int Y_PRZYCISKOW[7] = {67, 147, 227, 307, 387, 467, 547};
inline constexpr int Y_PRZYCISKOW_KREATORA[7] = {67, 147, 227, 307, 387, 467, 693};
// Clock digit places (drawn one pixel above y 686).
inline constexpr int X_CYFR_ZEGARA[4] = {855, 880, 921, 946};
inline constexpr int Y_CYFR_ZEGARA = 685;
// Y of the board-choice panel texts written at x 900.
inline constexpr int Y_NAPISOW[10] = {452, 479, 499, 519, 549, 569, 589, 619, 639, 659};
inline constexpr int X_NAPISOW = 900;

}  // namespace sumora::art
