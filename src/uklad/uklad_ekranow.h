#pragma once
// Where each picture of the three screens lies on the 1024 x 768 window, and
// where each click area is: the game's painter and input, and the painter of the
// pictures, all read these tables.
// A ".2" picture entry overrides the place for the chestnut skin.

#include <string_view>

namespace sumora::uklad {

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
    {"gra.zapisano", 638, 3, 66, 16},  // between the menus and the news, clear of both
    // What is played: a line between the top bar and the cells of the largest board.
    {"gra.tytul", 8, 22, 786, 13},
    // The helpers' row in the side panel's head: W, F9, Shift+F9, K.
    {"gra.pomocnicy", 812, 33, 201, 31},
    {"gra.pomocnik", 0, 0, 48, 31},
    // Gra menu: drop-downs and entries.
    {"menu.lista_gry", 109, 20, 343, 226},
    {"menu.lista_wyboru", 109, 20, 343, 114},
    {"menu.gra1", 114, 28, 330, 20},
    {"menu.gra2", 114, 58, 330, 20},
    {"menu.gra3", 114, 78, 330, 20},
    {"menu.gra4", 114, 98, 330, 20},
    {"menu.gra5", 114, 128, 330, 20},
    {"menu.gra6", 114, 158, 330, 20},
    {"menu.gra7", 114, 178, 330, 20},
    {"menu.gra8", 114, 198, 330, 20},
    {"menu.gra9", 114, 218, 330, 20},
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
    // The combinations panel: where it may lie, its three shapes (placed by the
    // game) and a digit of a set (and a strike through n of them).
    {"gra.obszar_kombinacji", 0, 22, 798, 746},
    {"gra.kombinacje", 0, 0, 260, 250},
    {"gra.kombinacje_waskie", 0, 0, 136, 590},
    {"gra.kombinacje_niskie", 0, 0, 800, 92},
    {"gra.kombinacje_cyfra", 0, 0, 14, 18},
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
    {"wybor.znak_zapisu", 735, 686, 150, 24},  // under the panel, clear of its last line
    {"wybor.napisy", 703, 448, 196, 230},
    // The selected board drawn in the family picture.
    {"wybor.podglad", 55, 118, 310, 337},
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
// X of the helpers' buttons in their row (the click areas gra.krok .. gra.sumy).
inline constexpr int X_POMOCNIKOW[4] = {812, 863, 914, 965};
// Clock digit places (drawn one pixel above y 686).
inline constexpr int X_CYFR_ZEGARA[4] = {855, 880, 921, 946};
inline constexpr int Y_CYFR_ZEGARA = 685;
// Y of the board-choice panel texts written at x 900.
inline constexpr int Y_NAPISOW[10] = {452, 479, 499, 519, 549, 569, 589, 619, 639, 659};
inline constexpr int X_NAPISOW = 900;

// Inside the combinations panel: the across and down parts, each a line of text
// (clue and length) and below it the sets in rows, columns apart by a gap. Each
// shape has its plate picture, its parts' corners and their width; the wide one
// (with a title) is tried first and is the one a player drags.
struct TKsztaltKombinacji {
  std::string_view miejsce, obrazek;
  int x[2], y[2];  // corners of the across and down parts
  int szer;        // width of a part's grid of sets
  bool tytul;
};
inline constexpr TKsztaltKombinacji KSZTALTY_KOMBINACJI[3] = {
    {"gra.kombinacje", "kombinacje", {10, 10}, {32, 142}, 240, true},
    {"gra.kombinacje_waskie", "kombinacje_waskie", {5, 5}, {32, 312}, 126, true},
    {"gra.kombinacje_niskie", "kombinacje_niskie", {10, 410}, {6, 6}, 380, false},
};
inline constexpr int Y_ZESTAWOW = 20;
inline constexpr int WIERSZ_ZESTAWOW = 20;
inline constexpr int ODSTEP_ZESTAWOW = 12;
// Cell sides of the board preview, for boards of up to 9, 12, 16 and 21 cells across.
inline constexpr int BOK_PODGLADU[4] = {34, 25, 19, 14};
inline constexpr int ROZMIAR_PODGLADU[4] = {9, 12, 16, 21};

// A click area: x1..x2 by y1..y2, both ends included, the same in every skin.
struct TObszar {
  std::string_view nazwa;  // "screen.area"
  int x1, y1, x2, y2;
  constexpr bool Zawiera(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

inline constexpr TObszar OBSZARY[] = {
    // Top bar of the play and board-choice screens, and of the creator.
    {"gora.pomoc", 1, 2, 108, 19},
    {"gora.gra", 111, 2, 188, 19},
    {"gora.gracze", 189, 2, 288, 19},
    {"gora.opcje", 289, 2, 430, 19},
    {"gora.inne", 431, 2, 630, 19},
    {"gora_kreatora.pomoc", 1, 2, 108, 19},
    {"gora_kreatora.opcje", 109, 2, 250, 19},
    {"gora_kreatora.inne", 251, 2, 450, 19},
    // On every screen; "zamknij_menu" only closes the menus and lets the click go on.
    {"pasek.zamknij_menu", 658, 5, 930, 47},
    {"pasek.wiadomosc_nowa", 710, 2, 944, 19},
    {"pasek.wiadomosci", 764, 2, 944, 19},
    {"pasek.zamknij", 1000, 6, 1018, 24},
    // The open Gra menu: the drop-down (clicks beyond it close the menu) and entries.
    {"menu.gry", 111, 2, 451, 262},
    {"menu_gry.1", 113, 27, 443, 47},
    {"menu_gry.2", 113, 58, 443, 78},
    {"menu_gry.3", 113, 78, 443, 98},
    {"menu_gry.4", 113, 98, 443, 118},
    {"menu_gry.5", 113, 128, 443, 148},
    {"menu_gry.6", 113, 158, 443, 177},
    {"menu_gry.7", 113, 178, 443, 197},
    {"menu_gry.8", 113, 198, 443, 217},
    {"menu_gry.9", 113, 218, 443, 238},
    {"menu.wyboru", 111, 2, 451, 130},
    {"menu_wyboru.1", 113, 27, 443, 47},
    {"menu_wyboru.2", 113, 47, 443, 67},
    {"menu_wyboru.3", 113, 78, 443, 98},
    {"menu_wyboru.4", 113, 109, 443, 129},
    // Play screen: side buttons, clock modes.
    {"gra.podpowiedzi", 812, 67, 1012, 128},
    {"gra.konflikty", 812, 147, 1012, 208},
    {"gra.sprawdz", 812, 227, 1012, 288},
    {"gra.losowe", 812, 307, 1012, 368},
    {"gra.zaznaczone", 812, 388, 1012, 448},
    {"gra.poddaj", 812, 467, 1012, 528},
    {"gra.cofnij", 812, 548, 907, 585},
    {"gra.powtorz", 917, 548, 1012, 585},
    {"gra.pauza", 812, 604, 1012, 641},
    {"gra.zegar0", 830, 662, 906, 678},
    {"gra.zegar1", 936, 662, 996, 678},
    {"gra.zegar2", 830, 736, 917, 752},
    {"gra.krok", 812, 33, 859, 63},
    {"gra.bledy", 863, 33, 910, 63},
    {"gra.wstecz", 914, 33, 961, 63},
    {"gra.sumy", 965, 33, 1012, 63},
    // Board choice.
    {"wybor.rodzaj1", 703, 49, 1012, 75},
    {"wybor.rodzaj2", 703, 89, 1012, 115},
    {"wybor.rodzaj3", 703, 129, 1012, 155},
    {"wybor.rodzaj4", 703, 169, 1012, 195},
    {"wybor.rodzaj5", 703, 209, 1012, 235},
    {"wybor.rodzaj6", 703, 249, 1012, 275},
    {"wybor.rodzaj7", 703, 289, 1012, 315},
    {"wybor.rodzaj8", 703, 329, 1012, 355},
    {"wybor.rodzaj9", 703, 369, 1012, 395},
    {"wybor.rodzaj10", 703, 409, 1012, 435},
    {"wybor.latwy", 419, 139, 503, 165},
    {"wybor.sredni", 419, 179, 503, 205},
    {"wybor.trudny", 419, 219, 503, 245},
    {"wybor.lista_gora", 636, 122, 650, 135},
    {"wybor.lista_dol", 636, 383, 650, 396},
    {"wybor.losuj", 549, 402, 634, 429},
    {"wybor.nowa", 853, 719, 1013, 746},
    {"wybor.otworz", 703, 719, 841, 746},
    {"wybor.los_proby", 412, 347, 513, 363},
    {"wybor.los_sukcesy", 412, 367, 513, 383},
    {"wybor.los_poddania", 412, 387, 513, 403},
    {"wybor.los_zapisy", 412, 407, 513, 423},
    // Creator: tools, the buttons that act, and the seven lit buttons.
    {"kreator.gumka", 806, 571, 876, 674},
    {"kreator.suma", 877, 571, 946, 674},
    {"kreator.pole", 947, 571, 1016, 674},
    {"kreator.wyczysc", 812, 227, 1012, 288},
    {"kreator.zapisz", 812, 307, 1012, 368},
    {"kreator.kod", 812, 388, 1012, 448},
    {"kreator.sprawdz", 812, 467, 1012, 527},
    {"kreator.wyjdz", 812, 693, 1012, 752},
    {"kreator_jasny.1", 812, 67, 1012, 128},
    {"kreator_jasny.2", 812, 147, 1012, 208},
    {"kreator_jasny.3", 812, 227, 1012, 288},
    {"kreator_jasny.4", 812, 307, 1012, 368},
    {"kreator_jasny.5", 812, 388, 1012, 448},
    {"kreator_jasny.6", 812, 467, 1012, 528},
    {"kreator_jasny.7", 812, 694, 1012, 754},
};

// The area of that name; a name the table does not have ends the program.
const TObszar& Obszar(std::string_view nazwa);
// The first area of a screen ("gra", "wybor", ...) under the point: the part of its
// name after the screen's, "" when none.
std::string_view ObszarPod(std::string_view ekran, int x, int y);

}  // namespace sumora::uklad
