#pragma once
// The application-wide state record: screen, player, board list, game in progress,
// clock, key and pointer latches, hover marks, and the two folders.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace sumora {

enum TTrybEkranu : int { ekran_gry = 0, ekran_wyboru = 1, ekran_kreatora = 3 };

inline constexpr int ZASLONA_UKRYTA = -455;
inline constexpr int ZASLONA_POKAZANA = 113;

struct TStanGry {
  // Screen and run
  int tryb_ekranu = ekran_wyboru;
  int nr_gracza = 0;
  int ilosc_graczy = 0;
  int rodz_sud = 0;
  int rodz_sud_wczytany = 0;
  int poz_listy = 0;
  int ost_poz_listy = 0;
  int pierwszy_wiersz = 0;
  int suwak_y = 0;
  int suwak_chwyt = 0;
  bool gra_wlasna = false;
  // The board of the game on screen: its family and NR_PLANSZY, which its records follow.
  int rodz_gry = 0;
  int nr_planszy_gry = 0;
  int wynik_otwarcia = 0;
  bool pierwszy_gracz = false;
  bool wyjscie_przy_starcie = false;
  int wynik_pytania = 0;

  // Game in progress
  int kursor_x = 0, kursor_y = 0;
  bool mozna_cofnac = false;
  bool mozna_powtorzyc = false;
  bool gra_zapisana = false;
  int stan_gry = 0;  // 0..2 in progress, 3 finished
  bool pauza = false;
  int zaslona_y = ZASLONA_UKRYTA;
  std::vector<std::string> historia_ruchow;
  int poz_historii = 0;

  // Clock (time stamps are day counts, as the system clock gives them)
  int sekundy_sesji = 0;
  int sekundy_zaliczone = 0;  // of sekundy_sesji, those already added to the record's CZAS
  double czas_klatki = 0;
  double czas_sekundy = 0;
  int czas_bazowy = 0;
  int czas_calkowity = 0;
  int zegar_sek = 0, zegar_min = 0, zegar_godz = 0;

  // Input latches
  std::array<int, 4> klaw_ruch{};  // right, left, up, down
  int klaw_pgdn = 0, klaw_pgup = 0, klaw_home = 0, klaw_end = 0;
  bool klaw_ctrl = false;
  std::array<bool, 10> klaw_cyfra{};
  bool klaw_z = false, klaw_y = false, klaw_s = false, klaw_p = false;

  // Pointer hover and menus
  std::array<bool, 9> nad_przyciskiem{};
  std::array<bool, 4> nad_pomocnikiem{};  // the helpers' row: step, mistakes, back, combinations
  int nad_rodzajem = 0;
  std::array<bool, 3> nad_wyborem{};
  bool menu_otwarte = false;
  bool menu_gra = false;
  int poz_menu = 0;
  std::array<bool, 6> nad_menu{};
  std::array<bool, 7> nad_kreatorem{};
  int narzedzie_kreatora = 0;
  // Creator: the board passed the check with one solution and may be saved, with its
  // level 0..2; the cells where two solutions of the board differ; the players' own
  // board being edited (its NR_PLANSZY, -1 for a new board) and its description.
  bool plansza_sprawdzona = false;
  int trudnosc_kreatora = 0;
  std::array<std::array<bool, 12>, 12> rozne_pola{};
  int edytowana_plansza = -1;
  std::string opis_kreatora;
  std::array<bool, 5> menu_aktywne{};
  bool wybor_cyfry = false;
  int wybor_x = 0, wybor_y = 0;
  int mysz_x = 0, mysz_y = 0;
  unsigned short mysz_shift = 0;

  // Folders: the program's (executable, Dane/, Plansza/, Pomoc/) and the user's data
  std::filesystem::path folder_programu;
  std::filesystem::path folder_uzytkownika;
};

// Client size of the news window unless the messages feed says otherwise.
inline constexpr int SZER_WIADOMOSCI = 800;
inline constexpr int WYS_WIADOMOSCI = 500;

}  // namespace sumora
