#pragma once
// The game data store: the board library, the games and saved-boards files of a
// family and the players file, with the lists the windows show.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dokument.h"
#include "plansza.h"
#include "selekcje.h"
#include "stan_gry.h"
#include "status.h"

namespace sumora {

// One row of the board-choice list.
struct TWierszListy {
  bool wczytany = false;
  std::int32_t nr_gracza = 0;
  std::int32_t nr_planszy = 0;
  std::int32_t trudnosc = 0;
  std::int32_t czas = 0;
  std::int32_t czas_ost_zapis = 0;
  std::int32_t najlepszy_czas = 0;
  std::int32_t il_podpowiedzi = 0;
  std::int32_t il_prob = 0;
  std::int32_t il_sukcesow = 0;
  std::int32_t il_poddan = 0;
  std::int32_t il_zapisow = 0;
  bool operator==(const TWierszListy&) const = default;
};

// One row of the saved-games dialog.
struct TZapisNaLiscie {
  std::int32_t rodzaj_sud = 0;  // 0 for own boards
  std::int32_t nr_gracza = 0;
  std::int32_t nr_planszy = 0;
  std::int32_t trudnosc = 0;
  std::int32_t czas = 0;
  std::int32_t najlepszy_czas = 0;
  std::int32_t czas_ost_zapis = 0;
  std::int32_t il_podpowiedzi = 0;
  std::int32_t il_prob = 0;
  std::int32_t il_sukcesow = 0;
  std::int32_t il_poddan = 0;
  std::int32_t il_zapisow = 0;
  std::string autor;  // at most 100 characters
  std::string opis;
  bool operator==(const TZapisNaLiscie&) const = default;
};

// A player's counters of one board.
struct TLiczniki {
  std::int32_t nr_gracza = 0, czas = 0, czas_ost_zapis = 0, najlepszy_czas = 0, il_podpowiedzi = 0,
               il_prob = 0, il_sukcesow = 0, il_poddan = 0, il_zapisow = 0;
  bool operator==(const TLiczniki&) const = default;
};

// The helps of a saved game, after NOTATKI in the player's record of a saved-boards file.
inline constexpr const char* POMOCE_ZAPISU = "POMOCE_W_GRZE";
// The root attribute of the players' board file that keeps the next board number.
inline constexpr const char* NASTEPNY_NR = "NASTEPNY_NR";

// The counters into a list row (TWierszListy, TZapisNaLiscie).
template <class TWiersz>
inline void PrzepiszLiczniki(const TLiczniki& l, TWiersz& w) {
  w.nr_gracza = l.nr_gracza;
  w.czas = l.czas;
  w.czas_ost_zapis = l.czas_ost_zapis;
  w.najlepszy_czas = l.najlepszy_czas;
  w.il_podpowiedzi = l.il_podpowiedzi;
  w.il_prob = l.il_prob;
  w.il_sukcesow = l.il_sukcesow;
  w.il_poddan = l.il_poddan;
  w.il_zapisow = l.il_zapisow;
}

inline constexpr int RODZIN = 10;  // families 1..10 have levels and player settings

// One player and his settings.
struct TGracz {
  std::int32_t id_gracza = 0;
  std::string nazwa;
  std::int32_t ost_rodz_sud = 0;
  std::int32_t skorka = 0;
  std::int32_t wyswietl_czas = 0;
  std::int32_t rodz_znakow = 0;
  bool pokaz_podpowiedzi = false;
  bool pokaz_konflikty = false;
  bool pelny_ekran = false;
  std::int32_t dwuklik_listy_gier = 0;
  bool los_proby = false;
  bool los_sukcesy = false;
  bool los_poddania = false;
  bool los_zapisy = false;
  std::array<std::array<std::int32_t, 3>, RODZIN + 1> sud_plansza{};  // [family 1..10][level]
  std::array<std::int32_t, RODZIN + 1> sud_trudnosc{};                // [family 1..10]
  bool kombinacje = false;  // the combinations panel in play
  // Where the player left the combinations panel, in scene units; -1 none.
  std::int32_t kombinacje_x = -1, kombinacje_y = -1;
  bool operator==(const TGracz&) const = default;
};

TWarunkiLosowania WarunkiLosowania(const TGracz& g);

// One row of the players list; the key orders it.
struct TListaPomocnicza {
  std::int32_t id_gracza = 0;
  std::string nazwa;
  std::u16string nazwa_uppercase;
};

// Random whole number 0..n-1.
using TLosowanie = std::function<int(int n)>;
TLosowanie LosowanieZZegara();

// Results of LosujPlansze besides a position.
inline constexpr int LOS_BRAK = -2;           // no board meets the conditions
inline constexpr int LOS_TYLKO_BIEZACA = -1;  // the only one is the current board
inline constexpr int LOS_BLEDNE_DANE = -3;    // a board number in the file is not a number

// Whether a file's text is sound in its structure: well-formed XML with the root a
// players file has (ROOT), or with only boards (SUDOKU) below the root.
bool CzyZdrowyPlikGraczy(std::string_view tekst);
// The first board of that number among the root's children of a board, games or
// saved-boards document.
pugi::xml_node PlanszaONumerze(pugi::xml_node korzen, std::int32_t nr);
bool CzyZdrowyPlikGier(std::string_view tekst);

// What a repair did to a file, for the one message the game shows about it.
struct TNaprawa {
  enum TRodzaj {
    z_kopii,           // damaged; its last good copy (.bak) came back
    brak_z_kopii,      // missing; its last good copy came back
    nie_plik_z_kopii,  // a folder or a device in its place, set aside in `kopia`; its last good copy came back
    od_nowa,           // damaged, and so was its copy: made anew
    wyzerowane_zapisy,  // records said a saved game exists for boards without one
    odlozone_rekordy,   // records of boards the board file does not have, kept in `kopia`
    poprawiony_poziom   // a bad or missing level, taken from the board file
  } rodzaj;
  std::filesystem::path plik;
  std::vector<std::int32_t> plansze;  // the boards' numbers
  std::filesystem::path kopia;
  std::string data_kopii;  // when the .bak that came back was written
};

// The player's saved game on the board at `pozycja` of a level's list (a position the
// join keeps in step with the board file) in a
// saved-boards document of that family, laid over p; nothing laid when he has none.
TStatus WczytajZapisZDokumentu(const TDokument& dok, int rodzaj, int poziom, int pozycja, int gracz, TPlansza& p);

class TMagazyn {
 public:
  TMagazyn(std::filesystem::path folder_programu, std::filesystem::path folder_uzytkownika);
  explicit TMagazyn(const TStanGry& stan) : TMagazyn(stan.folder_programu, stan.folder_uzytkownika) {}

  std::filesystem::path PlikPlansz(int rodzaj) const;
  std::filesystem::path PlikGier(int rodzaj) const;
  std::filesystem::path PlikZapisanych(int rodzaj) const;
  std::filesystem::path PlikGraczy() const;

  // Board library.
  TWynikOtwarcia OtworzPlikPlansz(int rodzaj);
  void WybierzPlanszePoziomu(bool latwy, bool sredni, bool trudny);
  TStatus WczytajPlansze(int pozycja, TPlansza& p) const;
  // The first board of that number in the open board file.
  TStatus WczytajPlanszeNr(std::int32_t nr_planszy, TPlansza& p) const;
  // A position in gry_poziomu, or LOS_BRAK, LOS_TYLKO_BIEZACA, LOS_BLEDNE_DANE.
  // The current board is the one of row poz_listy of wiersze_listy.
  int LosujPlansze(int gracz, const TWarunkiLosowania& w, bool latwy, bool sredni, bool trudny,
                   int poz_listy, const TLosowanie& los) const;

  // Games and saved-boards files.
  TWynikOtwarcia OtworzPlikGier(int rodzaj);
  TStatus NaprawPlikGier(int rodzaj, TWynikOtwarcia status);
  TWynikOtwarcia OtworzPlikZapisanych(int rodzaj);
  TStatus NaprawPlikZapisanych(int rodzaj, TWynikOtwarcia status);
  TWynikOtwarcia OtworzPlikZapisow(int rodzaj);
  TStatus NaprawPlikZapisow(int rodzaj, TWynikOtwarcia status);
  TStatus UtworzPlikGier(int rodzaj) const;
  TStatus UtworzPlikZapisanych(int rodzaj) const;
  // Family 11 lists all children of the root whatever the levels.
  void WybierzGryPoziomu(bool latwy, bool sredni, bool trudny);
  void WybierzZapisanePoziomu(bool latwy, bool sredni, bool trudny);
  void WyczyscWierszeListy(int ostatni);
  void WyczyscListeZapisow(int ostatni);
  // Rows are read one by one: a damaged record reads its bad values as 0 and its bad
  // TRUDNOSC from the board file; the other rows read as they are.
  TStatus WczytajWierszeListy(int gracz, int pierwszy);
  // Reads the row at that position of gry_poziomu unless it is read already.
  void DoczytajWiersz(int gracz, int pozycja);
  // NR_PLANSZY of the boards of dok_gier whose record of the player (or whose own
  // number or level) holds a bad value.
  std::vector<std::int32_t> UszkodzoneRekordy(int gracz) const;
  // A record is found by its board's family and NR_PLANSZY in the file on disk (the
  // family repaired and joined first when the board is not there): read, or read,
  // changed and written back; a bad value reads as 0. The open games document and
  // the list row of that board follow.
  TStatus CzytajLicznikiPlanszy(int rodzaj, std::int32_t nr_planszy, int gracz, TLiczniki& l);
  TStatus ZmienLiczniki(int rodzaj, std::int32_t nr_planszy, int gracz, const std::function<void(TLiczniki&)>& zmien,
                        TLiczniki* po = nullptr);
  // The player's saved game of that board with the helps used so far, the same way; with
  // `zmien` his counters change in the same step (both files change or neither).
  TStatus ZapiszPlanszeGracza(int rodzaj, std::int32_t nr_planszy, int gracz, const TPlansza& p, int pomoce = 0,
                              const std::function<void(TLiczniki&)>& zmien = {}, TLiczniki* po = nullptr);
  // Removes the player's saved game of that board: his record in the saved-boards file
  // goes and IL_ZAPISOW becomes 0, the other counters staying; with `zmien` they
  // change in the same step. Both files change or neither.
  TStatus UsunZapisGracza(int rodzaj, std::int32_t nr_planszy, int gracz,
                          const std::function<void(TLiczniki&)>& zmien = {}, TLiczniki* po = nullptr);
  // From the open saved-boards document.
  TStatus WczytajZapisanaPlansze(std::int32_t nr_planszy, int gracz, TPlansza& p, int* pomoce = nullptr) const;
  bool CzySaWlasnePlansze();
  bool CzySaZapisaneGry(int gracz);
  void WybierzZapisaneGryGracza(int gracz);
  // Row by row as WczytajWierszeListy; the numbers of damaged records go to `uszkodzone`.
  TStatus WczytajListeZapisow(int gracz, int rodzaj, int pierwszy, int ostatni,
                              std::vector<std::int32_t>* uszkodzone = nullptr);

  // The players' own boards (family 12): a board file in the user's folder whose games
  // and saved-boards files follow it board for board. A damaged board file comes back
  // from its .bak, or the collection starts empty (the damaged file kept aside).
  // Boards are found by NR_PLANSZY; a number is never given twice.
  TStatus NaprawKolekcjeGraczy();
  int IlePlanszGraczy();
  // Adds a board at the end with the next number (written to *nr).
  TStatus DodajPlanszeGraczy(const TPlansza& p, int trudnosc, const std::string& autor, const std::string& opis,
                             int* nr = nullptr);
  // Replaces the board of that number; its records stay only when its clues and
  // shape did not change (*rekordy_zachowane tells).
  TStatus ZastapPlanszeGraczy(std::int32_t nr, const TPlansza& p, int trudnosc, const std::string& opis,
                              bool* rekordy_zachowane = nullptr);
  // Removes the board and its records and saved games.
  TStatus UsunPlanszeGraczy(std::int32_t nr);
  TStatus WczytajPlanszeGraczy(std::int32_t nr, TPlansza& p, std::string* opis = nullptr);

  // Players file.
  TWynikOtwarcia OtworzPlikGraczy();
  TStatus NaprawPlikGraczy(TWynikOtwarcia status);
  // Sets nr_gracza and ilosc_graczy of the state. A bad setting takes its default; a
  // player without a good, single NR_GRACZA is left out (and left in the file); both
  // are listed in bledy_graczy.
  TStatus WczytajGraczy(TStanGry& stan);
  TStatus ZapiszGracza(int nr, TStanGry& stan);
  void ZapiszAktywnegoGracza(int nr_gracza);
  TStatus DodajGracza(const std::string& nazwa, TStanGry& stan);
  TStatus UsunGracza(int nr, int nowy_aktywny, TStanGry& stan);
  TStatus ZapiszPlikGraczy() const;
  bool CzyGraczIstnieje(const std::string& nazwa, int ostatni) const;
  int IndeksNaLiscieGraczy(int nr, int ostatni) const;
  void SortujListeGraczy(int ostatni);
  int NajwiekszyNumerGracza() const;

  // Every save goes through this writer; a test passes one that fails.
  TPisarzPlikow* pisarz = &PisarzSystemowy();
  // Every file is read through this reader; a test passes one that fails.
  TCzytelnikPlikow* czytelnik = &CzytelnikSystemowy();
  // What the repairs did since the caller last reported and emptied it.
  std::vector<TNaprawa> naprawy;

  // Board library
  TDokument dok_plansz;
  int rodzaj_plansz = 0;  // family held by dok_plansz
  TWezly plansze_poziomu;

  // Games and saved boards
  TDokument dok_gier;
  int rodzaj_gier = 0;
  TWezly gry_poziomu;
  TDokument dok_zapisanych;
  int rodzaj_zapisanych = 0;
  TWezly zapisane_poziomu;
  TDokument dok_zapisow;
  TWezly wybrane_zapisy;
  std::vector<TWierszListy> wiersze_listy;
  std::vector<TZapisNaLiscie> lista_zapisow_okna;

  // Players
  TDokument dok_graczy;
  TWezly elementy_graczy;
  std::map<int, TGracz> gracze;  // by player number
  std::vector<TListaPomocnicza> lista_graczy;
  std::vector<std::string> bledy_graczy;  // what the last WczytajGraczy could not take as it stood

 private:
  TWezly ListaRodziny(const TDokument& dok, int rodzaj, bool latwy, bool sredni, bool trudny) const;
  TStatus Wyprowadz(int rodzaj, bool zapisane) const;
  // A games (or saved-boards) document made from a board file's document.
  static TDokument Pochodny(const TDokument& plansze, bool zapisane);
  // The players' board file, repaired, into `d`.
  TStatus OtworzKolekcjeGraczy(TDokument& d);
  // Games and saved-boards files of the family joined to its board file by number,
  // each board keeping the records of its number except the numbers in `bez_rekordow`.
  // The files that change are added to `zapisy`.
  TStatus UzgodnijRodzine(int rodzaj, const TDokument& plansze, const std::vector<std::int32_t>& bez_rekordow,
                          std::vector<TPlikRazem>& zapisy);
  // The family's games or saved-boards file from disk and the board of that number in it.
  TStatus OtworzDoZmiany(int rodzaj, bool zapisane, std::int32_t nr_planszy, TDokument& d, pugi::xml_node& plansza);
  // The open games document again after a change on disk; the row of that board with `l`.
  void OdswiezGry(std::int32_t nr_planszy, const TLiczniki& l);
  // The open saved-boards document again after a change on disk, when it is that family's.
  void OdswiezZapisane(int rodzaj);
  TStatus ZapiszKolekcjeGraczy(const TDokument& plansze, const std::vector<std::int32_t>& bez_rekordow);
  // Makes both files of the family sound and in agreement; true when a file changed.
  TStatus NaprawPare(int rodzaj, bool& zmiana);
  TStatus NaprawRodzine(int rodzaj, TWynikOtwarcia status, TWynikOtwarcia (TMagazyn::*otworz)(int));
  TStatus NowyPlikGraczy();
  // A file found missing, damaged or not a file comes back from its sound .bak (noted in
  // `naprawy`); one that cannot be read is an error and nothing is touched.
  TStatus PrzywrocPlik(const std::filesystem::path& plik, TWynikOtwarcia st, int blad, TSprawdzenie zdrowy,
                       bool& przywrocono);
  // TRUDNOSC of the board of that number in the family's board file; 0 when unknown.
  std::int32_t TrudnoscZPlikuPlansz(int rodzaj, std::int32_t nr_planszy) const;

  std::array<bool, 3> poziomy_gier_{true, true, true};        // levels of gry_poziomu
  std::array<bool, 3> poziomy_zapisanych_{true, true, true};  // and of zapisane_poziomu
  std::filesystem::path folder_programu_;
  std::filesystem::path folder_uzytkownika_;
};

}  // namespace sumora
