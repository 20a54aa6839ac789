#include "generator.h"

#include <algorithm>
#include <bit>

#include "dokladny.h"
#include "kombinacje.h"
#include "ksztalty.h"
#include "losowanie.h"
#include "rozwiazywanie.h"
#include "siec.h"

namespace sumora::plansze {

namespace {

struct TParametry {
  int czarne_procent;   // share of cells made black before the repairs
  int maks_przebieg;    // longest run
  int maks_kwadrat;     // side of the smallest all-white square that is broken up
  int zmiany;           // changes of the filling before the pattern is dropped
  int skrajne_procent;  // share of runs whose filling leans to small or large digits
};

TParametry Parametry(int poziom) {
  switch (poziom) {
    case 0: return {14, 6, 3, 150, 85};
    case 1: return {18, 7, 3, 200, 65};
    default: return {24, 8, 3, 200, 50};
  }
}

template <class T>
void Tasuj(std::vector<T>& v, TLosowe& los) {
  for (std::size_t j = v.size(); j > 1; --j) std::swap(v[j - 1], v[los.Zakres(static_cast<int>(j))]);
}

class TWzor {
 public:
  TWzor(const TKsztalt& k, const TParametry& par, TLosowe& los) : k_(k), par_(par), los_(los) {}

  // A connected symmetric pattern with runs of 2..maks cells and no large all-white
  // square; black cells go in one pair at a time, each kept only when the pattern
  // stays that way. False when the area does not give one.
  bool Uloz() {
    int obszar = 0;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) {
        biale[x][y] = k_.obszar[x][y];
        obszar += k_.obszar[x][y];
      }
    // Narrow parts of the shape cannot hold runs.
    while (UsunPojedyncze()) {
    }
    if (!Spojne()) return false;
    const int cel_czarnych = obszar * par_.czarne_procent / 100;
    int czarne = obszar - Biale();
    for (int krok = 0; krok < 3000; ++krok) {
      std::vector<TPunkt> wadliwe = Wadliwe();
      if (wadliwe.empty()) {
        if (czarne >= cel_czarnych) break;
        const TPunkt c = {1 + los_.Zakres(k_.szer), 1 + los_.Zakres(k_.wys)};
        if (biale[c.x][c.y] && Sprobuj(c, false)) czarne = obszar - Biale();
        continue;
      }
      // Every cell that would mend a fault is tried; when none does, a black pair
      // next to the fault goes white again and the search moves on from there.
      Tasuj(wadliwe, los_);
      bool naprawione = false;
      for (const TPunkt c : wadliwe)
        if ((naprawione = Sprobuj(c, false))) break;
      if (!naprawione) {
        const TPunkt w = wadliwe.front();
        std::vector<TPunkt> czarne_obok;
        for (int dx = -2; dx <= 2; ++dx)
          for (int dy = -2; dy <= 2; ++dy) {
            const int x = w.x + dx, y = w.y + dy;
            if (x >= 0 && y >= 0 && x < ROZMIAR && y < ROZMIAR && k_.obszar[x][y] && !biale[x][y]) czarne_obok.push_back({x, y});
          }
        Tasuj(czarne_obok, los_);
        for (const TPunkt c : czarne_obok)
          if (Sprobuj(c, true)) break;
      }
      czarne = obszar - Biale();
    }
    if (!Wadliwe().empty()) return false;
    return Biale() * 100 >= obszar * 50 && Biale() >= 12;
  }

  TObszar biale{};

 private:
  void Zaczern(int x, int y, bool kolor = false) {
    biale[x][y] = kolor;
    const TPunkt o = Obraz(k_, x, y);
    if (o.x >= 0 && o.x < ROZMIAR && o.y >= 0 && o.y < ROZMIAR) biale[o.x][o.y] = kolor;
  }
  // Makes the cell and its image black (or white again); cells left alone in a run
  // go black too, a few at most. Kept only when the play cells stay connected.
  bool Sprobuj(TPunkt c, bool bialy) {
    const TObszar kopia = biale;
    const int przed = Biale();
    Zaczern(c.x, c.y, bialy);
    if (!bialy)
      while (UsunPojedyncze()) {
      }
    if (BezPojedynczych() && przed - Biale() <= 6 && Spojne()) return true;
    biale = kopia;
    return false;
  }
  bool Jest(int x, int y) const { return x >= 0 && y >= 0 && x < ROZMIAR && y < ROZMIAR && biale[x][y]; }
  int Biale() const {
    int n = 0;
    for (const auto& kol : biale)
      for (bool b : kol) n += b;
    return n;
  }

  // Length of the run through (x, y) in the direction.
  int Dlugosc(int x, int y, int dx, int dy) const {
    int n = 1;
    for (int i = 1; Jest(x - i * dx, y - i * dy); ++i) ++n;
    for (int i = 1; Jest(x + i * dx, y + i * dy); ++i) ++n;
    return n;
  }

  bool BezPojedynczych() const {
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (biale[x][y] && (Dlugosc(x, y, 1, 0) == 1 || Dlugosc(x, y, 0, 1) == 1)) return false;
    return true;
  }

  bool UsunPojedyncze() {
    bool zmiana = false;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (biale[x][y] && (Dlugosc(x, y, 1, 0) == 1 || Dlugosc(x, y, 0, 1) == 1)) Zaczern(x, y), zmiana = true;
    return zmiana;
  }

  // Cells that would break a run that is too long (away from its ends, so both
  // parts keep two cells), or else the cells of all-white squares; empty if none.
  std::vector<TPunkt> Wadliwe() const {
    std::vector<TPunkt> w;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) {
        if (!biale[x][y]) continue;
        for (int kierunek = 0; kierunek < 2; ++kierunek) {
          const int dx = kierunek == 0, dy = kierunek == 1;
          const int n = Dlugosc(x, y, dx, dy);
          if (n <= par_.maks_przebieg) continue;
          int przed = 0;
          while (Jest(x - (przed + 1) * dx, y - (przed + 1) * dy)) ++przed;
          if (przed >= 2 && n - przed - 1 >= 2) w.push_back({x, y});
        }
      }
    const int q = par_.maks_kwadrat;
    for (int x = 0; x + q <= ROZMIAR && w.empty(); ++x)
      for (int y = 0; y + q <= ROZMIAR; ++y) {
        bool pelny = true;
        for (int i = 0; i < q && pelny; ++i)
          for (int j = 0; j < q && pelny; ++j) pelny = biale[x + i][y + j];
        if (!pelny) continue;
        for (int i = 0; i < q; ++i)
          for (int j = 0; j < q; ++j) w.push_back({x + i, y + j});
      }
    return w;
  }

  bool Spojne() const {
    Siatka<bool> byl{};
    std::vector<TPunkt> stos;
    int ile = 0;
    for (int x = 0; x < ROZMIAR && stos.empty(); ++x)
      for (int y = 0; y < ROZMIAR && stos.empty(); ++y)
        if (biale[x][y]) stos.push_back({x, y}), byl[x][y] = true;
    while (!stos.empty()) {
      const TPunkt p = stos.back();
      stos.pop_back();
      ++ile;
      for (const TPunkt d : {TPunkt{1, 0}, TPunkt{-1, 0}, TPunkt{0, 1}, TPunkt{0, -1}}) {
        const int nx = p.x + d.x, ny = p.y + d.y;
        if (Jest(nx, ny) && !byl[nx][ny]) byl[nx][ny] = true, stos.push_back({nx, ny});
      }
    }
    return ile == Biale();
  }

  const TKsztalt& k_;
  const TParametry& par_;
  TLosowe& los_;
};

// The board of a pattern: play cells, clue cells heading their runs (sums still 0),
// blocked cells for the rest of the area.
TPlansza PlanszaWzoru(const TKsztalt& k, const TObszar& biale) {
  TPlansza p;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      if (biale[x][y]) {
        p.kwadrat[x][y] = 1;
        continue;
      }
      const bool naglowek = (x + 1 < ROZMIAR && biale[x + 1][y]) || (y + 1 < ROZMIAR && biale[x][y + 1]);
      if (naglowek) {
        p.kwadrat[x][y] = 1;
        p.stale[x][y] = 1;
      } else if (k.obszar[x][y] || k.WRamce(x, y)) {
        p.kwadrat[x][y] = -1;
      }
    }
  return p;
}

class TWypelnienie {
 public:
  TWypelnienie(const TSiec& s, TLosowe& los) : cyfry(s.pola.size(), 0), s_(s), los_(los) {}

  // Runs that lean to small or large digits get sums with few digit sets, which
  // give the solver its footholds.
  bool Wypelnij(int skrajne_procent) {
    uzyte_.assign(s_.przebiegi.size(), 0);
    sklon_.assign(s_.przebiegi.size(), 0);
    for (int& k : sklon_)
      if (los_.Szansa(skrajne_procent)) k = los_.Szansa(50) ? 1 : -1;
    kroki_ = 0;
    return Dalej(0);
  }

  // The other digits cell c can take with its runs kept distinct.
  std::vector<int> Mozliwe(int c) const {
    MaskaCyfr zajete = Bit(cyfry[c]);
    for (int r : s_.przebiegi_pola[c])
      for (int d : s_.przebiegi[r].pola) zajete |= Bit(cyfry[d]);
    std::vector<int> w;
    for (int d = 1; d <= 9; ++d)
      if (!(zajete & Bit(d))) w.push_back(d);
    return w;
  }

  // Another digit for cell c, kept distinct in its runs, mostly the one that leaves
  // its runs the fewest digit sets; false when none fits.
  bool Zmien(int c, int proste_procent) {
    MaskaCyfr zajete = Bit(cyfry[c]);
    for (int r : s_.przebiegi_pola[c])
      for (int d : s_.przebiegi[r].pola) zajete |= Bit(cyfry[d]);
    std::vector<int> mozliwe;
    for (int d = 1; d <= 9; ++d)
      if (!(zajete & Bit(d))) mozliwe.push_back(d);
    if (mozliwe.empty()) return false;
    int wybrana = mozliwe[los_.Zakres(static_cast<int>(mozliwe.size()))];
    if (los_.Szansa(proste_procent)) {
      int najlepsza = 1 << 30;
      for (int d : mozliwe) {
        int ile = 0;
        for (int r : s_.przebiegi_pola[c]) {
          const TPrzebieg& p = s_.przebiegi[r];
          ile += LiczbaKombinacji(Suma(r) - cyfry[c] + d, static_cast<int>(p.pola.size()));
        }
        ile = ile * 8 + los_.Zakres(8);
        if (ile < najlepsza) najlepsza = ile, wybrana = d;
      }
    }
    cyfry[c] = wybrana;
    return true;
  }

  int Suma(int r) const {
    int s = 0;
    for (int c : s_.przebiegi[r].pola) s += cyfry[c];
    return s;
  }

  std::vector<int> cyfry;

 private:
  bool Dalej(int i) {
    if (i == static_cast<int>(cyfry.size())) return true;
    if (++kroki_ > 20000) return false;
    const auto& r = s_.przebiegi_pola[i];
    const MaskaCyfr wolne = WSZYSTKIE_CYFRY & ~(uzyte_[r[0]] | uzyte_[r[1]]);
    std::array<std::pair<int, int>, 9> kolejnosc{};
    int n = 0;
    const int sklon = sklon_[r[0]] + sklon_[r[1]];
    for (int d = 1; d <= 9; ++d)
      if (wolne & Bit(d)) kolejnosc[n++] = {-(sklon * (d - 5) * 10 + los_.Zakres(40)), d};
    std::sort(kolejnosc.begin(), kolejnosc.begin() + n);
    for (int j = 0; j < n; ++j) {
      const int d = kolejnosc[j].second;
      cyfry[i] = d;
      uzyte_[r[0]] |= Bit(d);
      uzyte_[r[1]] |= Bit(d);
      if (Dalej(i + 1)) return true;
      uzyte_[r[0]] &= ~Bit(d);
      uzyte_[r[1]] &= ~Bit(d);
    }
    cyfry[i] = 0;
    return false;
  }

  const TSiec& s_;
  TLosowe& los_;
  std::vector<MaskaCyfr> uzyte_;
  std::vector<int> sklon_;  // -1 small digits, 1 large, 0 any
  int kroki_ = 0;
};

// The game's own solver completes it from empty without handing over to the exact one.
bool GraRozwiazuje(TPlansza p) {
  TStanRozwiazania st;
  CzyRozwiazywalna(p, st);
  return !st.przerwano && !st.rozstrzygnal_dokladny;
}

void WpiszSumy(TPlansza& p, const TSiec& s) {
  for (const TPrzebieg& r : s.przebiegi) {
    const auto [x, y] = r.naglowek;
    p.wartosci[x][y] += r.kierunek == 0 ? KodSumy(r.suma, 0) : r.suma;
  }
}

}  // namespace

const char* OpisPoziomu(int poziom) {
  return poziom == 0 ? "łatwa" : poziom == 1 ? "średnia" : "trudna";
}

std::optional<TWygenerowana> GenerujPlansze(int rodzaj, int poziom, std::uint64_t ziarno) {
  const std::vector<const TKsztalt*> ksztalty = KsztaltyPoziomu(rodzaj, poziom);
  if (ksztalty.empty()) return std::nullopt;
  const TParametry par = Parametry(rodzaj == RODZAJ_WLASNY ? std::min(poziom, 1) : poziom);
  TLosowe los(ziarno);
  // Hard boards are made with rungs up to 4: trials cost too much inside the search.
  const int maks = std::min(MaksStopien(poziom), 4);
  TRozwiazywaczDokladny dokladny;
  for (int proba = 1; proba <= 200; ++proba) {
    const TKsztalt& k = *ksztalty[los.Zakres(static_cast<int>(ksztalty.size()))];
    TWzor wzor(k, par, los);
    if (!wzor.Uloz()) continue;
    TPlansza p = PlanszaWzoru(k, wzor.biale);
    TSiec s = ZbudujSiec(p);
    TWypelnienie w(s, los);
    if (!w.Wypelnij(par.skrajne_procent)) continue;
    // Hill climbing on the cells the grader leaves open: a change of one digit is
    // kept when it leaves no more candidates open (now and then even when it does).
    // The grader itself runs only once the quick end point shows a solved board.
    TUstalanie ustalanie(s);
    std::vector<MaskaCyfr> kandydaci;
    const auto sumy = [&] {
      for (std::size_t r = 0; r < s.przebiegi.size(); ++r) s.przebiegi[r].suma = w.Suma(static_cast<int>(r));
    };
    const auto otwarte = [&] {
      sumy();
      if (!ustalanie.Ustal(maks)) return 1 << 20;
      int n = 0;
      for (MaskaCyfr m : ustalanie.Kandydaci()) n += std::popcount(m) - 1;
      return n;
    };
    int ile_otwartych = otwarte();
    kandydaci = ustalanie.Kandydaci();
    const int zmiany = std::max(par.zmiany, 3 * static_cast<int>(s.pola.size()));
    for (int zmiana = 0; zmiana < zmiany; ++zmiana) {
      if (ile_otwartych == 0) {
        sumy();
        TOcena o = Ocen(s, maks);
        if (o.rozwiazana && o.Poziom() == poziom) {
          TPlansza gotowa = p;
          WpiszSumy(gotowa, s);
          KopiujDoRoboczych(gotowa);
          if (dokladny.Policz(gotowa, 2).liczba_rozwiazan == 1 && GraRozwiazuje(gotowa)) {
            TWygenerowana g;
            g.plansza.trudnosc = poziom;
            g.plansza.autor = AUTOR_PLANSZ;
            g.plansza.opis = std::string(NazwaKsztaltu(k.rodzaj)) + " " + std::to_string(k.szer + 1) + " x " +
                             std::to_string(k.wys + 1) + ", " + OpisPoziomu(poziom);
            g.plansza.plansza = gotowa;
            g.ocena = std::move(o);
            g.proby = proba;
            return g;
          }
        }
        // Solved, but not at the level asked for: a random change to move on.
        if (!w.Zmien(los.Zakres(static_cast<int>(s.pola.size())), 0)) continue;
        ile_otwartych = otwarte();
        kandydaci = ustalanie.Kandydaci();
        continue;
      }
      std::vector<int> otwarte_pola;
      for (int i = 0; i < static_cast<int>(kandydaci.size()); ++i)
        if (std::popcount(kandydaci[i]) > 1) otwarte_pola.push_back(i);
      const int c = otwarte_pola.empty() ? los.Zakres(static_cast<int>(s.pola.size()))
                                         : otwarte_pola[los.Zakres(static_cast<int>(otwarte_pola.size()))];
      // The best other digit of the cell.
      const int stara = w.cyfry[c];
      int najlepsza_cyfra = 0, najmniej = 1 << 30;
      std::vector<MaskaCyfr> najlepsze;
      std::vector<int> mozliwe = w.Mozliwe(c);
      Tasuj(mozliwe, los);
      if (mozliwe.size() > 4) mozliwe.resize(4);
      for (int d : mozliwe) {
        w.cyfry[c] = d;
        const int ile = otwarte() * 4 + los.Zakres(4);
        if (ile < najmniej) najmniej = ile, najlepsza_cyfra = d, najlepsze = ustalanie.Kandydaci();
      }
      if (najlepsza_cyfra && (najmniej / 4 <= ile_otwartych || los.Szansa(5))) {
        w.cyfry[c] = najlepsza_cyfra;
        kandydaci = std::move(najlepsze);
        ile_otwartych = najmniej / 4;
      } else {
        w.cyfry[c] = stara;
      }
    }
  }
  return std::nullopt;
}

std::vector<TPlanszaPliku> GenerujRodzine(int rodzaj, std::uint64_t ziarno, int na_poziom,
                                         const std::function<void(int, int)>& postep) {
  std::vector<TPlanszaPliku> w;
  for (int poziom = 0; poziom < 3; ++poziom)
    for (int i = 0, kolejna = 0; i < na_poziom && kolejna < 20 * na_poziom + 20; ++kolejna) {
      auto g = GenerujPlansze(rodzaj, poziom, ZiarnoPlanszy(ziarno, rodzaj, poziom, kolejna));
      if (!g) continue;
      g->plansza.nr = static_cast<int>(w.size()) + 1;
      w.push_back(std::move(g->plansza));
      ++i;
      if (postep) postep(poziom, w.back().nr);
    }
  return w;
}

}  // namespace sumora::plansze
