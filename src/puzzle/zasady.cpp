/*
 * Carries out the player's actions on a TGra. Each digit, note or hint change is recorded through
 * DodajDoHistorii as a text entry "kind(x,y)old/new". `poz_historii` counts the entries currently
 * applied: entries before it can be undone and entries from it onward can be redone. CofnijWpis
 * and PowtorzWpis parse an entry back with CzytajWpis and write its old or new value. When hints
 * or conflicts are shown, candidates are refreshed by copying the board to its working grid and
 * running the solver again.
 */
#include "zasady.h"

#include <algorithm>
#include <cstdio>

namespace sumora {

namespace {

// Indexes into `menu_aktywne`.
constexpr int MENU_ZAPISZ = 3, MENU_DRUKUJ = 4;

struct TWpisHistorii {
  int rodzaj = 0, x = 0, y = 0;
  std::string stare, nowe;
};

// "1(3,7)0/4": kind, cell, old value, new value.
TWpisHistorii CzytajWpis(const std::string& t) {
  TWpisHistorii w;
  const auto nawias = t.find('('), przecinek = t.find(','), zamkniecie = t.find(')'), ukosnik = t.find('/');
  w.rodzaj = std::stoi(t.substr(0, nawias));
  w.x = std::stoi(t.substr(nawias + 1, przecinek - nawias - 1));
  w.y = std::stoi(t.substr(przecinek + 1, zamkniecie - przecinek - 1));
  w.stare = t.substr(zamkniecie + 1, ukosnik - zamkniecie - 1);
  w.nowe = t.substr(ukosnik + 1);
  return w;
}

void Zastosuj(TGra& g, const TWpisHistorii& w, const std::string& wartosc) {
  // An empty digit value means 0. The cursor follows the changed cell.
  if (w.rodzaj == wpis_cyfra)
    g.plansza.wartosci[w.x][w.y] = wartosc.empty() ? 0 : std::stoi(wartosc);
  else
    g.plansza.notatki[w.x][w.y] = wartosc;
  g.stan.kursor_x = w.x;
  g.stan.kursor_y = w.y;
}

void ZmianaGracza(TStanGry& s) {
  // A new action by the player makes the redo tail unreachable.
  s.mozna_cofnac = true;
  s.mozna_powtorzyc = false;
}

void OdswiezJesliWidac(TGra& g) {
  if (g.pokaz_podpowiedzi || g.pokaz_konflikty) OdswiezPodpowiedzi(g);
}

}  // namespace

std::vector<TPunkt> BledneWpisy(const TPlansza& p, const Siatka<std::int32_t>& rozwiazanie) {
  std::vector<TPunkt> w;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (CzyPoleGry(p, x, y) && p.wartosci[x][y] != 0 && p.wartosci[x][y] != rozwiazanie[x][y]) w.push_back({x, y});
  return w;
}

int CofnieciaDoPoprawnej(const TPlansza& p, const TStanGry& s, const Siatka<std::int32_t>& rozwiazanie) {
  // Undo is simulated on a copy, and the count of wrong digits is updated per step: the cell's
  // contribution is removed, its old value is restored, and the contribution is added again.
  // Example: the last entry put a wrong 7 over 0 and is the only error, so bledne is 1 at k 0;
  // reverting it brings bledne to 0, and the result is 1.
  TPlansza q = p;
  int bledne = static_cast<int>(BledneWpisy(q, rozwiazanie).size());
  for (int k = 0;; ++k) {
    if (bledne == 0) return k;
    const int i = s.poz_historii - 1 - k;
    if (i < 0 || i >= static_cast<int>(s.historia_ruchow.size())) return -1;
    const TWpisHistorii w = CzytajWpis(s.historia_ruchow[i]);
    // Note entries and entries on non-play cells still count as one undo step.
    if (w.rodzaj != wpis_cyfra || !CzyPoleGry(q, w.x, w.y)) continue;
    auto zly = [&] { return q.wartosci[w.x][w.y] != 0 && q.wartosci[w.x][w.y] != rozwiazanie[w.x][w.y]; };
    bledne -= zly();
    q.wartosci[w.x][w.y] = w.stare.empty() ? 0 : std::stoi(w.stare);
    bledne += zly();
  }
}

void DodajDoHistorii(TStanGry& s, int rodzaj, int x, int y, const std::string& stare, const std::string& nowe) {
  auto& h = s.historia_ruchow;
  // Drops the redo tail beyond the current position.
  h.resize(std::min<std::size_t>(h.size(), static_cast<std::size_t>(s.poz_historii)));
  // At the cap, the oldest entry is dropped and the position shifts with it.
  if (static_cast<int>(h.size()) >= MAKS_HISTORII) {
    h.erase(h.begin());
    --s.poz_historii;
  }
  // An edit that changes nothing is not recorded, but it still discards the redo tail and enables
  // saving.
  if (stare != nowe) {
    h.push_back(std::to_string(rodzaj) + "(" + std::to_string(x) + "," + std::to_string(y) + ")" + stare + "/" +
                nowe);
    ++s.poz_historii;
  }
  s.menu_aktywne[MENU_ZAPISZ] = true;
}

bool CofnijWpis(TGra& g) {
  TStanGry& s = g.stan;
  // Returning false tells Cofnij that nothing is left to undo.
  if (s.poz_historii == 0) {
    s.menu_aktywne[MENU_ZAPISZ] = false;
    return false;
  }
  s.menu_aktywne[MENU_ZAPISZ] = true;
  const TWpisHistorii w = CzytajWpis(s.historia_ruchow[s.poz_historii - 1]);
  Zastosuj(g, w, w.stare);
  --s.poz_historii;
  if (s.poz_historii == 0) {
    s.menu_aktywne[MENU_ZAPISZ] = false;
    return false;
  }
  return true;
}

bool PowtorzWpis(TGra& g) {
  TStanGry& s = g.stan;
  s.menu_aktywne[MENU_ZAPISZ] = true;
  // The result says whether any further entry is left to redo.
  if (s.poz_historii >= static_cast<int>(s.historia_ruchow.size())) return false;
  const TWpisHistorii w = CzytajWpis(s.historia_ruchow[s.poz_historii]);
  Zastosuj(g, w, w.nowe);
  ++s.poz_historii;
  return s.poz_historii < static_cast<int>(s.historia_ruchow.size());
}

void WyczyscHistorie(TStanGry& s) {
  s.historia_ruchow.clear();
  s.poz_historii = 0;
}

void Cofnij(TGra& g, int ile) {
  bool dalej = true;
  // Stops early once CofnijWpis reports that the history start is reached.
  for (int i = 0; i < ile && dalej; ++i) dalej = CofnijWpis(g);
  g.stan.mozna_cofnac = dalej;
  g.stan.mozna_powtorzyc = true;
  OdswiezJesliWidac(g);
}

void Powtorz(TGra& g) {
  g.stan.mozna_powtorzyc = PowtorzWpis(g);
  g.stan.mozna_cofnac = true;
  OdswiezJesliWidac(g);
}

void OdswiezPodpowiedzi(TGra& g) {
  KopiujDoRoboczych(g.plansza);
  PrzeliczKandydatow(g.plansza, g.rozwiazanie, false);
}

void WyczyscKonflikty(TPlansza& p) {
  for (auto& kol : p.konflikty) kol.fill(0);
}

int WpiszCyfre(TGra& g, int d) {
  const int x = g.stan.kursor_x, y = g.stan.kursor_y;
  // An empty cell is recorded as "0", which Zastosuj reads back as 0.
  DodajDoHistorii(g.stan, wpis_cyfra, x, y, std::to_string(g.plansza.wartosci[x][y]), std::to_string(d));
  ZmianaGracza(g.stan);
  g.plansza.wartosci[x][y] = d;
  OdswiezJesliWidac(g);
  // Completion is checked only while the game is still running.
  return g.stan.stan_gry < GRA_ZAKONCZONA ? CzyUkonczona(g) : 0;
}

namespace {
void ZmienNotatki(TGra& g, const std::string& nowe) {
  const int x = g.stan.kursor_x, y = g.stan.kursor_y;
  const std::string stare = g.plansza.notatki[x][y];
  g.plansza.notatki[x][y] = nowe;
  DodajDoHistorii(g.stan, wpis_notatki, x, y, stare, nowe);
  ZmianaGracza(g.stan);
}
bool MoznaNotowac(const TGra& g) {
  // Notes are taken only in empty cells, and only while hints are hidden.
  return g.plansza.wartosci[g.stan.kursor_x][g.stan.kursor_y] == 0 && !g.pokaz_podpowiedzi;
}
}  // namespace

void PrzelaczNotatke(TGra& g, int d) {
  if (!MoznaNotowac(g) || d < 1 || d > 9) return;
  std::string n = g.plansza.notatki[g.stan.kursor_x][g.stan.kursor_y];
  const char c = static_cast<char>('0' + d);
  // A digit is appended if missing and removed if present, so notes keep the order in which they
  // were added.
  if (const auto poz = n.find(c); poz == std::string::npos)
    n.push_back(c);
  else
    n.erase(poz, 1);
  ZmienNotatki(g, n);
}

void WyczyscNotatki(TGra& g) {
  if (MoznaNotowac(g)) ZmienNotatki(g, "");
}

int CzyUkonczona(TGra& g) {
  TPlansza& p = g.plansza;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.kwadrat[x][y] > 0 && p.wartosci[x][y] == 0) return 0;
  KopiujDoRoboczych(p);
  PrzeliczKandydatow(p, g.rozwiazanie, true);
  return g.rozwiazanie.bledna ? 1 : 2;
}

void Podpowiedz(TGra& g, int x, int y, const TLosowanie& losuj) {
  const auto& stos = g.rozwiazanie.stos_prob;
  // Needs the solver's state from an earlier run.
  if (g.rozwiazanie.liczba_poczatkowa <= 0) return;
  TPlansza& p = g.plansza;
  int nowa;
  if (x == -1 || y == -1) {
    const int n = static_cast<int>(stos.size());
    if (n == 0) return;
    int e = losuj(n);
    // A marker has no cell, so a drawn marker is replaced by the entry after it. That entry can
    // therefore be reached by two different draws.
    if (stos[e].rodzaj == TWpisStosu::znacznik && e + 1 < n) ++e;
    x = stos[e].x;
    y = stos[e].y;
    nowa = stos[e].cyfra;
  } else {
    // The working grid's digit, as left by the last solver run.
    nowa = p.robocze[x][y];
  }
  const int stara = p.wartosci[x][y];
  p.wartosci[x][y] = nowa;
  g.stan.kursor_x = x;
  g.stan.kursor_y = y;
  // Recorded in the history, so a hint can be undone.
  DodajDoHistorii(g.stan, wpis_cyfra, x, y, std::to_string(stara), std::to_string(nowa));
  ZmianaGracza(g.stan);
}

void PokazRozwiazanie(TGra& g) {
  // The working grid is copied from the board and cleared of player entries before solving, and
  // the result is copied back.
  KopiujDoRoboczych(g.plansza);
  WyczyscWpisyRobocze(g.plansza);
  PrzygotujRozwiazywanie(g.plansza, g.rozwiazanie);
  Rozwiazuj(g.plansza, g.rozwiazanie);
  KopiujZRoboczych(g.plansza);
  g.stan.stan_gry = GRA_ZAKONCZONA;
  g.stan.menu_aktywne[MENU_ZAPISZ] = false;
  g.stan.menu_aktywne[MENU_DRUKUJ] = false;
}

std::string TekstCzasu(int sekundy) {
  // Negative times are clamped to 0. Example: 3725 gives 1:02:05, and 179 gives 2:59.
  sekundy = std::max(sekundy, 0);
  const int godz = sekundy / 3600, min = sekundy % 3600 / 60, sek = sekundy % 60;
  char t[32];
  if (godz > 0) std::snprintf(t, sizeof t, "%d:%02d:%02d", godz, min, sek);
  else std::snprintf(t, sizeof t, "%d:%02d", min, sek);
  return t;
}

std::string TekstBrawo(int sekundy) { return "BRAWO!\r\nPlanszę rozwiązano w czasie " + TekstCzasu(sekundy) + "."; }

}  // namespace sumora
