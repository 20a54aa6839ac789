#pragma once
// Skins and the picture collections the screens draw from.

#include <filesystem>

#include "kolekcja_obrazow.h"

namespace sumora {

struct TPlansza;

enum TSkorka : int { skJaponskie = 0, skZielone = 1, skKasztanowe = 2 };
inline constexpr int LICZBA_SKOREK = 3;
const char* PrefiksSkorki(int skorka);  // "japonskie", "zielone", "kasztanowe"

// Status of the loads: 0 done, GRAFIKA_BRAK_PLIKOW when a skin file is missing
// or unreadable (message #328), GRAFIKA_BLAD_TEMP when the play background was
// built but Dane/temp.dxg could not be written or read back.
inline constexpr int GRAFIKA_OK = 0;
inline constexpr int GRAFIKA_BRAK_PLIKOW = 328;
inline constexpr int GRAFIKA_BLAD_TEMP = 1;

// Sizes every screen relies on.
inline constexpr int SZER_OKNA = 1024;
inline constexpr int WYS_OKNA = 768;
inline constexpr int IL_CYFEREK = 171;
inline constexpr int MIN_DO_GRY = 64;
inline constexpr int MIN_MENU = 48;
inline constexpr int MIN_WYBOR_GRY = 47;
inline constexpr int MIN_KREATOR = 14;

struct TGrafika {
  TKolekcjaObrazow il_do_gry, il_menu, il_wybor_gry, il_kreator, il_cyferki;
  TKolekcjaObrazow aaa;  // 0 "tlo": play background with shadows, 1 "biala": black
  int klasa_cyferek = 0;  // 12, 16 or 21 once loaded
  TGrafika();
};

// 12, 16 or 21: the digits file of a board of this extent.
int KlasaCyferek(int rozm_planszy);
// Cell side of a size class: 60, 45, 34.
int BokCyferek(int klasa);

std::filesystem::path PlikSkorki(const std::filesystem::path& folder_programu, int skorka,
                                 const char* przyrostek);

int ZaladujGrafikeSkorki(TGrafika& g, const std::filesystem::path& folder_programu, int skorka);
int ZaladujCyferki(TGrafika& g, const std::filesystem::path& folder_programu, int skorka,
                   int klasa);

// Builds item 0 of aaa for the board now loaded: the skin's play background
// darkened by the soft shadow of the board, then written to and read back from
// Dane/temp.dxg of the user data folder. Loads the board's digits file first.
int ZrobCien(TGrafika& g, const TPlansza& p, int skorka,
             const std::filesystem::path& folder_programu,
             const std::filesystem::path& folder_uzytkownika);

}  // namespace sumora
