// The players and their skins, the start and the close of the program, and the way into
// and out of the creator.
#include "przebieg_gry.h"

#include "odzysk_gry.h"

namespace sumora {

namespace {

// Runs after the players dialog. If the active number is no longer in the store, the first listed
// player takes over. Then the skin, the family's board file, the level, the menu marks and the
// recovery offer follow. It stops early when the skin fails or loading the file ends the program.
void PoOknieGraczy(TSesja& s) {
  TStanGry& st = s.stan;
  if (!s.magazyn.gracze.count(st.nr_gracza) && !s.magazyn.lista_graczy.empty())
    st.nr_gracza = s.magazyn.lista_graczy.front().id_gracza;
  if (!ZaladujSkorkeGracza(s)) return;
  st.rodz_sud = s.Rodzina();
  ZaladujPlikZSudoku(s);
  if (s.koniec_programu) return;
  UstawPoziom(s, s.Poziom());
  // Only the third menu mark depends on the state, here on whether any saved game exists.
  st.menu_aktywne = {true, true, CzySaZapisaneGry(s), true, true};
  // ZaproponujOdzysk acts only on the choice screen, and only once per player in a session.
  ZaproponujOdzysk(s);
}

}  // namespace

// Does nothing while no player is active (number 0 or below).
void ZapiszGracza(TSesja& s) {
  if (s.stan.nr_gracza <= 0) return;
  const int aktywny = s.stan.nr_gracza;
  if (TStatus st = s.magazyn.ZapiszGracza(aktywny, s.stan); !st.ok())
    ZglosBlad(s, "Nie można zapisać ustawień gracza.", st);
  // Puts the active number back as it was before the write, whatever the store left in the state.
  s.stan.nr_gracza = aktywny;
}

void okienko_graczy(TSesja& s) {
  TStanGry& st = s.stan;
  // The current player's settings are written before the dialog can make another player active.
  ZapiszGracza(s);
  // A game in play ends only when another player is to become active, asked then inside
  // the dialog, its time booked for the player who played it.
  const bool w_grze = st.rodz_sud > 0 && st.tryb_ekranu == ekran_gry;
  // The callback lives only while the dialog is open and is cleared right after, so it never
  // outlives the call. Off the play screen it always allows the change.
  s.dialogi.przed_zmiana_gracza = [&s] {
    return s.stan.tryb_ekranu != ekran_gry || ZakonczGre(s, PYTANIE_LISTA_GRACZY);
  };
  s.dialogi.OknoGraczy(s.magazyn, st);
  s.dialogi.przed_zmiana_gracza = nullptr;
  // A game still in play means the change was refused or no other player was chosen, so the skin,
  // file and menu stay as they are.
  if (st.wyjscie_przy_starcie || (w_grze && st.tryb_ekranu == ekran_gry)) return;
  PoOknieGraczy(s);
}

TKreator KreatorSesji(TSesja& s) { return {s.plansza, s.stan, s.rozwiazanie, s.dialogi}; }

void WejdzDoKreatora(TSesja& s) {
  ZamknijMenu(s);
  // The digits are loaded for the skin at size 12. If that fails, the program ends with code 328.
  if (ZaladujCyferki(s.grafika, s.stan.folder_programu, s.Skorka(), 12) != GRAFIKA_OK) return KoniecProgramu(s, 328);
  TKreator k = KreatorSesji(s);
  WejdzDoKreatora(k);
  // Both snapshots start as the empty grid, so leaving an untouched grid asks nothing.
  s.kreator_pusty = s.kreator_zapisany = ObrazSiatki(s.plansza);
}

void ZapamietajSiatke(TSesja& s) { s.kreator_zapisany = ObrazSiatki(s.plansza); }

// Returns true without asking off the creator, or when the grid equals the last stored or the
// empty snapshot. Otherwise it returns the player's answer.
bool PorzucicSiatke(TSesja& s, const char* pytanie) {
  if (s.stan.tryb_ekranu != ekran_kreatora) return true;
  const std::vector<std::int32_t> teraz = ObrazSiatki(s.plansza);
  if (teraz == s.kreator_zapisany || teraz == s.kreator_pusty) return true;
  return Zapytaj(s, pytanie);
}

void WyjdzZKreatora(TSesja& s) {
  TStanGry& st = s.stan;
  if (!PorzucicSiatke(s, PYTANIE_KREATOR)) return;
  if (st.gra_wlasna) {
    st.rodz_sud_wczytany = 0;
    ZaladujPlikZSudoku(s);
  }
  st.tryb_ekranu = ekran_wyboru;
  st.gra_wlasna = false;
  st.rodz_gry = st.nr_planszy_gry = 0;
}

// Loads the skin only when it differs from skorka_wczytana. On failure the program ends and the
// mark is left unchanged.
bool ZaladujSkorkeGracza(TSesja& s) {
  const int k = s.Skorka();
  if (s.skorka_wczytana == k) return true;
  if (ZaladujGrafikeSkorki(s.grafika, s.stan.folder_programu, k) != GRAFIKA_OK ||
      ZaladujCyferki(s.grafika, s.stan.folder_programu, k, 12) != GRAFIKA_OK) {
    KoniecProgramu(s, 328);
    return false;
  }
  s.skorka_wczytana = k;
  return true;
}

bool PoczatkowaIloscGraczy(TSesja& s) {
  TStanGry& st = s.stan;
  st.wynik_otwarcia = s.magazyn.OtworzPlikGraczy();
  const std::string plik = s.magazyn.PlikGraczy().string();
  // Only an unreadable players file stops the start. Other preparation failures are reported and
  // the start goes on.
  if (TStatus n = s.magazyn.NaprawPlikGraczy(static_cast<TWynikOtwarcia>(st.wynik_otwarcia)); !n.ok()) {
    // A players file that is there but cannot be read is not replaced: the game ends.
    if (n.kod == TKodStatusu::nieczytelny_plik)
      return ZglosBlad(s, "Nie można odczytać pliku graczy.\r\nPlik nie został zmieniony; gra zostanie zakończona.", n),
             false;
    ZglosBlad(s, "Nie można przygotować pliku graczy.", n);
  }
  ZglosNaprawy(s);
  if (TStatus w = s.magazyn.WczytajGraczy(st); !w.ok()) {
    ZglosBlad(s, "Nie można odczytać pliku graczy.", w);
    return false;
  }
  if (!s.magazyn.bledy_graczy.empty()) {
    std::string co;
    // All bad values are gathered into one message, each on its own line.
    for (const std::string& b : s.magazyn.bledy_graczy) co += "\r\n" + b;
    s.dialogi.PokazKomunikat("Plik graczy " + plik + " zawiera błędne wartości:" + co +
                                 "\r\nBłędne ustawienia przyjęły wartości domyślne; pominięci gracze "
                                 "zostają w pliku bez zmian.",
                             znaczek_blad);
  }
  // The dialog shows unless exactly one player exists. pierwszy_gracz is set when there are none.
  if (st.ilosc_graczy != 1) {
    st.pierwszy_gracz = st.ilosc_graczy == 0;
    s.dialogi.OknoGraczy(s.magazyn, st);
    if (st.wyjscie_przy_starcie) return false;
  }
  if (!s.magazyn.gracze.count(st.nr_gracza) && !s.magazyn.lista_graczy.empty())
    st.nr_gracza = s.magazyn.lista_graczy.front().id_gracza;
  // False when, after the dialog, the store still holds no player.
  if (s.magazyn.gracze.empty()) return false;
  return ZaladujSkorkeGracza(s);
}

void UruchomGre(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.wyjscie_przy_starcie) return;
  st.pierwszy_gracz = false;
  st.rodz_sud = s.Rodzina();
  ZaladujPlikZSudoku(s);
  if (s.koniec_programu) return;
  st.menu_aktywne = {true, true, CzySaZapisaneGry(s), true, true};
  WyczyscHistorie(st);
  st.mozna_cofnac = st.mozna_powtorzyc = false;
}

bool FormCloseQuery(TSesja& s) {
  TStanGry& st = s.stan;
  if (s.koniec_programu) return true;
  // Asks only for unsaved moves of a game on the play screen that is not over. A refusal keeps the
  // window open.
  if (SaNiezapisaneRuchy(s) && st.tryb_ekranu == ekran_gry && st.stan_gry < GRA_ZAKONCZONA &&
      !Zapytaj(s, PYTANIE_WYJSCIE))
    return false;
  if (!PorzucicSiatke(s, PYTANIE_KREATOR_WYJSCIE)) return false;
  // The player ends the game himself: its clock is booked and its recovery copy goes,
  // or stays with the seconds that could not be booked.
  if (st.tryb_ekranu == ekran_gry) {
    // When the clock is booked, the recovery copy is removed. Otherwise it is written with the
    // unbooked seconds.
    if (RozliczCzasGry(s)) UsunOdzysk(s);
    else ZapiszOdzyskGry(s);
  }
  ZapiszGracza(s);
  s.koniec_programu = true;
  return true;
}

}  // namespace sumora
