#pragma once
// Everything one run of the game works on: the state record, the board, the
// solver's state, the data store, the pictures, and the services the logic calls
// out to (dialogs, clock, the window, the online module).

#include <cstdint>
#include <functional>
#include <set>
#include <vector>
#include <utility>

#include "kolejka_klawiszy.h"
#include "magazyn.h"
#include "odzysk.h"
#include "plansza.h"
#include "podglad.h"
#include "rozwiazywanie.h"
#include "skorki.h"
#include "stan_gry.h"
#include "stan_pomocy.h"
#include "uslugi_dialogow.h"
#include "zasady.h"
#include "zegar.h"

class QWidget;

namespace sumora {

struct TSesja;
struct TStanKomunikatow;

// What the logic asks of the main window.
class TUslugiOkna {
 public:
  virtual ~TUslugiOkna() = default;
  virtual void ZamknijOkno() = 0;          // as the window's close box: asks when needed
  virtual bool CzyPelnyEkran() const = 0;  // the surface is in full-screen mode
  virtual void UstawPelnyEkran(bool pelny) = 0;
};

// Start-up steps of the online module: the messages feed and the update check.
// Without a server address they do nothing.
class TUslugiOnline {
 public:
  virtual ~TUslugiOnline() = default;
  // Lends the main window: messages, questions and its normal close.
  virtual void PolaczZOknem(TSesja& /*s*/, QWidget& /*okno*/) {}
  virtual void PobierzKomunikaty() {}
  virtual void SprawdzAktualizacje() {}
  // The options' check-now button: a newer version is offered whatever the switch.
  virtual void SprawdzTeraz() {}
  // False in a program that never updates itself: the options show no updates group.
  virtual bool Aktualizuje() const { return true; }
  virtual bool NowaWiadomosc() const { return false; }  // an unseen message waits
  virtual bool PokazWiadomosciNaStart() const { return false; }
  // The feed's notice, for the news window; null without a feed.
  virtual TStanKomunikatow* StanKomunikatow() { return nullptr; }
  // An accepted update has closed the game: the program ends.
  virtual bool KoniecGry() const { return false; }
};

struct TSesja {
  TSesja(const std::filesystem::path& program, const std::filesystem::path& uzytkownik, TUslugiDialogow& d,
         const TZegar& z);
  TSesja(const TSesja&) = delete;

  TStanGry stan;
  TPlansza plansza;
  TStanRozwiazania rozwiazanie;
  TMagazyn magazyn;
  TGrafika grafika;
  TUslugiDialogow& dialogi;
  const TZegar& zegar;
  TUslugiOkna* okno = nullptr;
  TUslugiOnline* online = nullptr;
  int skorka_wczytana = -1;  // skin whose collections are loaded
  // The own board in play (poz_wlasnych): its counters, apart from the rows the
  // saved-games dialog fills.
  TZapisNaLiscie wlasna;
  TLosowanie los = LosowanieZZegara();
  TKolejkaKlawiszy klawisze;  // typed in the main window, for the next frame
  TStanPomocy pomoc;          // the player's helpers in the game on screen
  TPodglad podglad;           // the selected board on the choice screen

  // Families (and players) whose damaged game records have been reported this run.
  std::set<std::pair<int, int>> zgloszone_uszkodzenia;

  bool reka = false;            // the pointer lies over an active rectangle
  bool okno_modalne = false;    // a dialog or box is up over the main window: the game clock stands
  // The combinations panel held by the pointer: the pointer's place in it (x -1 when
  // not held), and whether it has moved since it was taken.
  TPunkt kombinacje_chwyt;
  bool kombinacje_ruszone = false;
  // The program ends: after a fatal error without saving, after the close or the end
  // of the session with everything written. Nothing asks or writes any more.
  bool koniec_programu = false;

  // The recovery copy of the game on screen: the board and clock as last written (or
  // as the game was opened or saved), when that was, and whether the file is there.
  TOdzysk odzysk;
  double odzysk_czas = 0;
  std::uint64_t odzysk_odcisk = 0;  // fingerprint of the entries and marks of that copy
  bool odzysk_na_dysku = false;
  bool odzysk_blad_zgloszony = false;  // a failed write is told once a run
  std::string odzysk_blad;            // a failed write the window is to tell
  // The game came back from its recovery copy and has not been saved since: the
  // questions treat it as unsaved.
  bool gra_odzyskana = false;
  std::set<int> odzysk_zaproponowany;  // players whose copy has been offered this run
  // The creator's grid as last saved or loaded, and as an empty one: leaving another
  // grid asks first.
  std::vector<std::int32_t> kreator_zapisany, kreator_pusty;
  // When the last save of a game succeeded (the clock's seconds); the frame says so for a while.
  double zapisano_o = -1e9;
  // The saved-games dialog opens on its own tab (the way back from an own board).
  bool zapisy_od_wlasnych = false;

  // The active player; a blank record while there is none.
  TGracz& Gracz();
  const TGracz& Gracz() const;
  int Skorka() const;  // 0..2 whatever the file says
  // The family whose settings apply: ost_rodz_sud, family 1 when 0 or out of range.
  int Rodzina() const;
  int Poziom() const;  // sud_trudnosc of that family, 0..2
  bool NowaWiadomosc() const { return online && online->NowaWiadomosc(); }
  // The selected list row, or a blank row when the list is empty.
  const TWierszListy& WybranyWiersz() const;
  TWierszListy& Wiersz(int nr);

  TGra Gra();

 private:
  TGracz pusty_gracz_;
  TWierszListy pusty_wiersz_;
};

// Asks through the dialogs and keeps the answer in wynik_pytania; true on yes.
bool Zapytaj(TSesja& s, const std::string& pytanie);

}  // namespace sumora
