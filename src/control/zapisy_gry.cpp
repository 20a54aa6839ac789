// A game's records: its saves, its booked time and counters, and the saved-games dialog's rows.
#include "przebieg_gry.h"

#include <algorithm>

#include "odzysk_gry.h"
#include "przebieg_wewn.h"

namespace sumora {

// Does nothing and reports Ok when no family is set (rodz_gry <= 0). Otherwise the callback runs
// inside the store's update of the counters keyed by family, board number and player. The counters
// as they stand afterwards come back in po and, for an own game, are copied into s.wlasna so the
// shown record matches the stored one.
TStatus ZmienRekordGry(TSesja& s, const std::function<void(TLiczniki&)>& zmien) {
  TStanGry& st = s.stan;
  if (st.rodz_gry <= 0) return TStatus::Ok();
  TLiczniki po;
  const TStatus w = s.magazyn.ZmienLiczniki(st.rodz_gry, st.nr_planszy_gry, st.nr_gracza, zmien, &po);
  if (w.ok() && st.gra_wlasna) PrzepiszLiczniki(po, s.wlasna);
  return w;
}

void ZapiszGre(TSesja& s) {
  TStanGry& st = s.stan;
  // Only a game with moves to undo, or one brought back by recovery, is written; otherwise there
  // is nothing new to keep.
  if (!SaNiezapisaneRuchy(s)) return;
  ZamknijMenu(s);
  st.poz_menu = 0;
  if (st.rodz_gry <= 0) return;
  TLiczniki teraz;
  if (TStatus w = s.magazyn.CzytajLicznikiPlanszy(st.rodz_gry, st.nr_planszy_gry, st.nr_gracza, teraz); !w.ok())
    return ZglosBlad(s, "Nie udało się zapisać gry.\r\nGra nie została zapisana.", w);
  // A board that already has a save asks before overwriting it; a refusal leaves everything as it
  // was.
  if (teraz.il_zapisow > 0 && !Zapytaj(s, PYTANIE_ZASTAPIC)) return;
  // The board and its counters in one step; the history goes only when both are written.
  const int czas = st.czas_bazowy + st.sekundy_sesji;
  TLiczniki po;
  // The callback runs inside the store's write. Example: a board saved twice before gets
  // il_zapisow 3, and czas_ost_zapis becomes the total seconds so far, e.g. czas_bazowy 600 plus
  // sekundy_sesji 90 gives 690.
  if (TStatus w = s.magazyn.ZapiszPlanszeGracza(st.rodz_gry, st.nr_planszy_gry, st.nr_gracza, s.plansza,
                                                s.pomoc.uzyte,
                                                [czas](TLiczniki& l) {
                                                  l.il_zapisow += 1;
                                                  l.czas_ost_zapis = czas;
                                                },
                                                &po);
      !w.ok()) {
    ZglosBlad(s, "Nie udało się zapisać gry.\r\nGra nie została zapisana.", w);
    return;
  }
  if (st.gra_wlasna) PrzepiszLiczniki(po, s.wlasna);
  // Only after a successful write: menu item 2 is enabled, and history, undo and redo are cleared
  // so SaNiezapisaneRuchy turns false until the next move. The recovery copy is removed because
  // the save now holds this state.
  st.menu_aktywne[2] = true;
  WyczyscHistorie(st);
  st.mozna_cofnac = st.mozna_powtorzyc = false;
  st.gra_zapisana = true;
  s.zapisano_o = s.zegar.Teraz();
  UsunOdzysk(s);
}

// True for a recovered game even before any new move, so such a game can always be saved.
bool SaNiezapisaneRuchy(const TSesja& s) { return s.stan.mozna_cofnac || s.gra_odzyskana; }

// Books only the seconds not booked yet. Example: sekundy_sesji 300 and sekundy_zaliczone 120 add
// 180 to czas. For a saved game the last-save time is also moved to the current total.
void ZaliczCzas(const TStanGry& st, TLiczniki& l) {
  if (st.gra_zapisana) l.czas_ost_zapis = st.czas_bazowy + st.sekundy_sesji;
  l.czas += st.sekundy_sesji - st.sekundy_zaliczone;
}

bool RozliczCzasGry(TSesja& s) {
  TStanGry& st = s.stan;
  if (st.rodz_gry <= 0) return true;
  // On failure the error is shown and the session seconds stay as they are, so nothing is lost.
  const TStatus z = ZmienRekordGry(s, [&st](TLiczniki& l) { ZaliczCzas(st, l); });
  if (!z.ok()) return ZglosBlad(s, "Nie można zapisać czasu gry.", z), false;
  // The game ends after this: the booked seconds go into its total.
  st.czas_calkowity += st.sekundy_sesji;
  st.sekundy_sesji = st.sekundy_zaliczone = 0;
  return true;
}

void okienko_zapisow(TSesja& s) { s.dialogi.OknoZapisow(); }

// Clears the list and walks families 1..RODZIN, opening (and repairing) each save file and keeping
// only this player's games. Each family's rows are read in at row ile, so the list grows family
// after family. A family whose file fails or has no saves is skipped; a read error is reported and
// does not advance ile. Repairs are reported once, after the loop. Returns the row count.
int WypelnijZapisyProducenta(TSesja& s) {
  TMagazyn& m = s.magazyn;
  m.WyczyscListeZapisow(10000);
  int ile = 0;
  for (int rodz = 1; rodz <= RODZIN; ++rodz) {
    if (!m.NaprawPlikZapisow(rodz, m.OtworzPlikZapisow(rodz)).ok()) continue;
    m.WybierzZapisaneGryGracza(s.stan.nr_gracza);
    const int a = static_cast<int>(m.wybrane_zapisy.size());
    if (a == 0) continue;
    std::vector<std::int32_t> uszkodzone;
    if (TStatus w = m.WczytajListeZapisow(s.stan.nr_gracza, rodz, ile, a - 1, &uszkodzone); !w.ok()) {
      ZglosBlad(s, "Nie można odczytać zapisanych gier.", w);
      continue;
    }
    ZglosUszkodzoneRekordy(s, rodz, uszkodzone);
    ile += a;
  }
  ZglosNaprawy(s);
  return ile;
}

int WypelnijZapisyWlasne(TSesja& s) {
  TMagazyn& m = s.magazyn;
  m.WyczyscListeZapisow(10000);
  // The boards we ship, then those the players made.
  int ile = 0;
  // Unlike the producer list, every entry under the file's root is taken, whatever the player, and
  // repairs are reported after each file.
  for (const int rodz : {RODZAJ_WLASNY, RODZAJ_GRACZY}) {
    const bool otwarty = m.NaprawPlikZapisow(rodz, m.OtworzPlikZapisow(rodz)).ok();
    ZglosNaprawy(s);
    if (!otwarty) continue;
    m.wybrane_zapisy = Dzieci(m.dok_zapisow.Korzen());
    const int a = static_cast<int>(m.wybrane_zapisy.size());
    std::vector<std::int32_t> uszkodzone;
    if (TStatus w = m.WczytajListeZapisow(s.stan.nr_gracza, rodz == RODZAJ_WLASNY ? 0 : rodz, ile, a - 1, &uszkodzone);
        !w.ok()) {
      ZglosBlad(s, "Nie można odczytać plansz własnych.", w);
      continue;
    }
    ZglosUszkodzoneRekordy(s, rodz, uszkodzone);
    ile += a;
  }
  return ile;
}

// The choice screen at that family and level, on the board of that number (on the
// remembered one when the level has none). False when the family cannot be loaded.
bool UstawNaPlanszy(TSesja& s, int rodz, int trudnosc, int nr_planszy, bool* znaleziona) {
  TStanGry& st = s.stan;
  TMagazyn& m = s.magazyn;
  // An out-of-range family is rejected before any state is touched.
  if (rodz < 1 || rodz > RODZIN) return false;
  st.gra_wlasna = false;
  st.rodz_sud = rodz;
  s.Gracz().ost_rodz_sud = rodz;
  // The level is clamped, e.g. 5 becomes 2 and -1 becomes 0.
  s.Gracz().sud_trudnosc[rodz] = std::clamp(trudnosc, 0, 2);
  ZaladujPlikZSudoku(s);
  if (s.koniec_programu) return false;
  // Starts from the remembered list position; the search stops at the first board with a matching
  // NR_PLANSZY.
  int poz = st.poz_listy;
  bool jest = false;
  for (int k = 0; k < static_cast<int>(m.gry_poziomu.size()) && !jest; ++k)
    if (CzytajLiczbe(m.gry_poziomu[k], "NR_PLANSZY") == nr_planszy) {
      poz = k;
      jest = true;
    }
  if (znaleziona) *znaleziona = jest;
  // The chosen board also becomes the first visible row.
  st.pierwszy_wiersz = poz;
  UstawNaPozycji(s, poz);
  return true;
}

// Opens a row of the saved-games list. The row is checked against the list and copied before
// anything else runs. A running game must be ended first, and the player may refuse. Own games go
// to the creator's opener; others move the choice screen to that board and open it new or from its
// save.
bool OtworzZListyZapisow(TSesja& s, bool wlasne, int wiersz, bool nowa) {
  TStanGry& st = s.stan;
  TMagazyn& m = s.magazyn;
  if (wiersz < 0 || wiersz >= static_cast<int>(m.lista_zapisow_okna.size())) return false;
  const TZapisNaLiscie r = m.lista_zapisow_okna[wiersz];
  if (st.tryb_ekranu == ekran_gry && !ZakonczGre(s, PYTANIE_NOWA_GRA)) return false;
  if (wlasne) return OtworzZapisanaGreKreator(s, r);
  bool jest = false;
  if (!UstawNaPlanszy(s, r.rodzaj_sud, r.trudnosc, r.nr_planszy, &jest)) return false;
  // Never another board of the list in its place.
  if (!jest)
    return ZglosBlad(s, "Nie można wczytać planszy.",
                     {TKodStatusu::poza_lista, "brak planszy nr " + std::to_string(r.nr_planszy)}),
           false;
  // The player's choices are stored before the game opens.
  ZapiszGracza(s);
  return nowa ? OtworzNowaGre(s, st.poz_listy) : OtworzZapisanaGre(s, st.poz_listy);
}

std::string PytanieUsunZapis(const TZapisNaLiscie& r) {
  return std::string("Czy na pewno usunąć zapisaną grę?\r\n") + NazwaRodzaju(r.rodzaj_sud) + ", poziom " +
         NazwaPoziomu(r.trudnosc) + ", plansza nr " + std::to_string(r.nr_planszy) +
         "\r\nWyniki planszy zostają.";
}

// Rows without a family in 1..RODZIN or with no saves cannot be deleted. Repairs are reported
// whether or not the deletion worked.
bool UsunZapisZListy(TSesja& s, int wiersz) {
  TStanGry& st = s.stan;
  const auto& lista = s.magazyn.lista_zapisow_okna;
  if (wiersz < 0 || wiersz >= static_cast<int>(lista.size())) return false;
  const TZapisNaLiscie r = lista[wiersz];
  if (r.rodzaj_sud < 1 || r.rodzaj_sud > RODZIN || r.il_zapisow <= 0) return false;
  if (!Zapytaj(s, PytanieUsunZapis(r))) return false;
  const TStatus w = s.magazyn.UsunZapisGracza(r.rodzaj_sud, r.nr_planszy, st.nr_gracza);
  ZglosNaprawy(s);
  if (!w.ok()) return ZglosBlad(s, "Nie udało się usunąć zapisanej gry.", w), false;
  // The game on screen goes on as a game not saved.
  if (st.tryb_ekranu == ekran_gry && st.rodz_gry == r.rodzaj_sud && st.nr_planszy_gry == r.nr_planszy)
    st.gra_zapisana = false;
  // Menu item 2 stays enabled only while saved games remain.
  st.menu_aktywne[2] = CzySaZapisaneGry(s);
  return true;
}

}  // namespace sumora
