/*
 * Places, fills and drags the combinations panel. PanelKombinacji keeps the player's own place
 * while it is held or still leaves the cell's runs in sight. Otherwise MiejscePanelu scores every
 * shape and candidate corner with three prefix-sum grids (TSumyPol): play cells, board cells and
 * the squares to keep visible. A drag keeps its grab offset in kombinacje_chwyt, each move writes
 * the player's place, and the release saves the player only if it moved.
 */
#include "kombinacje_okna.h"

#include <algorithm>
#include <tuple>

#include "klatka.h"
#include "przebieg_gry.h"
#include "uklad_ekranow.h"

namespace sumora {

namespace {

TProstokat Obszar() {
  const uklad::TMiejsce& m = uklad::Miejsce("gra.obszar_kombinacji");
  return {m.x, m.y, m.w, m.h};
}

TProstokat Ksztalt(int k) {
  const uklad::TMiejsce& m = uklad::Miejsce(uklad::KSZTALTY_KOMBINACJI[k].miejsce);
  return {0, 0, m.w, m.h};
}

// Rounds toward minus infinity: DzielWDol(-1, 40) is -1, where plain division gives 0. Corners
// left of or above the board need this.
int DzielWDol(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Sums over the board's cells by rectangles of whole cells.
class TSumyPol {
 public:
  // The table has an extra leading row and column of zeros, so S never reads before index 0.
  TSumyPol(int szer, int wys) : szer_(szer), wys_(wys), s_((szer + 1) * (wys + 1), 0) {}
  void Dodaj(int x, int y) { ++s_[(x + 1) * (wys_ + 1) + y + 1]; }
  // Must run once, after every Dodaj and before any Suma, to turn the counts into inclusive prefix
  // sums.
  void Zsumuj() {
    for (int x = 1; x <= szer_; ++x)
      for (int y = 1; y <= wys_; ++y) s_[x * (wys_ + 1) + y] += S(x - 1, y) + S(x, y - 1) - S(x - 1, y - 1);
  }
  // Cells x0..x1 by y0..y1, ends included.
  int Suma(int x0, int x1, int y0, int y1) const {
    // Inclusion-exclusion over the prefix table. Example: cells 1..2 by 0..0 give S(3,1) - S(1,1)
    // - S(3,0) + S(1,0).
    return S(x1 + 1, y1 + 1) - S(x0, y1 + 1) - S(x1 + 1, y0) + S(x0, y0);
  }

 private:
  int S(int x, int y) const { return s_[x * (wys_ + 1) + y]; }
  int szer_, wys_;
  std::vector<int> s_;
};

// Corners along one axis worth trying: the area's two ends and every place where an
// edge of the panel meets a border between cells.
std::vector<int> Polozenia(int od, int dlugosc, int bok_panelu, int poczatek, int bok, int pol) {
  // The caller skips shapes larger than the area, so max is never below od, as std::clamp
  // requires.
  const int max = od + dlugosc - bok_panelu;
  std::vector<int> r{od, max};
  for (int i = 0; i <= pol; ++i)
    for (int v : {poczatek + i * bok, poczatek + i * bok - bok_panelu}) r.push_back(std::clamp(v, od, max));
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

bool ZakrywaOdcinki(const TPlansza& p, int x, int y, const TProstokat& r) {
  const std::vector<TProstokat> odkryte = PolaOdcinkow(p, x, y);
  return std::any_of(odkryte.begin(), odkryte.end(), [&](const TProstokat& c) { return c.Przecina(r); });
}

}  // namespace

void PrzelaczKombinacje(TSesja& s) {
  TGracz& g = s.Gracz();
  g.kombinacje = !g.kombinacje;
}

std::vector<TProstokat> PolaOdcinkow(const TPlansza& p, int x, int y) {
  std::vector<TProstokat> r;
  auto dodaj = [&](TPunkt c) {
    const TPozycjaPola& q = p.pola[c.x][c.y];
    r.push_back({q.x, q.y, q.bok, q.bok});
  };
  if (x < 0 || y < 0 || x >= ROZMIAR || y >= ROZMIAR) return r;
  dodaj({x, y});
  for (bool poziomo : {true, false}) {
    const TOdcinek o = OdcinekPola(p, x, y, poziomo);
    // A negative x means the run has no clue cell.
    if (o.suma_pole.x >= 0) dodaj(o.suma_pole);
    for (TPunkt c : o.pola) dodaj(c);
  }
  return r;
}

TMiejsceKombinacji MiejscePanelu(const TPlansza& p, int x, int y) {
  const TUkladPlanszy& u = p.uklad;
  const int szer = std::max(u.szer_planszy, 1), wys = std::max(u.wys_planszy, 1);
  const int bok = std::max(p.pola[0][0].bok, 1), x0 = p.pola[0][0].x, y0 = p.pola[0][0].y;
  TSumyPol gra(szer, wys), plansza(szer, wys), odkryte(szer, wys);
  for (int a = 0; a < u.szer_planszy; ++a)
    for (int b = 0; b < u.wys_planszy; ++b) {
      if (CzyPoleGry(p, a, b)) gra.Dodaj(a, b);
      if (p.kwadrat[a][b] != 0) plansza.Dodaj(a, b);
    }
  // Each square goes back to a cell index through the first cell's corner and the side.
  for (const TProstokat& c : PolaOdcinkow(p, x, y)) odkryte.Dodaj((c.x - x0) / bok, (c.y - y0) / bok);
  gra.Zsumuj();
  plansza.Zsumuj();
  odkryte.Zsumuj();

  const TProstokat obszar = Obszar();
  // This default is kept only if every candidate touches the squares that must stay visible.
  TMiejsceKombinacji najlepsze{0, {obszar.x + obszar.w - Ksztalt(0).w, obszar.y, Ksztalt(0).w, Ksztalt(0).h}};
  // The start score exceeds any cell count, so the first valid candidate replaces it. The tuple
  // compares play cells, then board cells, then shape, then top, then right (through -px).
  std::tuple<int, int, int, int, int> wynik{ROZMIAR * ROZMIAR + 1, 0, 0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    const TProstokat ks = Ksztalt(k);
    if (ks.w > obszar.w || ks.h > obszar.h) continue;
    for (int px : Polozenia(obszar.x, obszar.w, ks.w, x0, bok, szer))
      for (int py : Polozenia(obszar.y, obszar.h, ks.h, y0, bok, wys)) {
        // The cell range under the candidate, clipped to the board. When it misses the board, nad
        // is false and it scores 0 and 0.
        const int a0 = std::max(DzielWDol(px - x0, bok), 0), a1 = std::min(DzielWDol(px + ks.w - 1 - x0, bok), szer - 1);
        const int b0 = std::max(DzielWDol(py - y0, bok), 0), b1 = std::min(DzielWDol(py + ks.h - 1 - y0, bok), wys - 1);
        const bool nad = a0 <= a1 && b0 <= b1;
        if (nad && odkryte.Suma(a0, a1, b0, b1) > 0) continue;
        const std::tuple<int, int, int, int, int> w{nad ? gra.Suma(a0, a1, b0, b1) : 0,
                                                    nad ? plansza.Suma(a0, a1, b0, b1) : 0, k, py, -px};
        if (w < wynik) {
          wynik = w;
          najlepsze = {k, {px, py, ks.w, ks.h}};
        }
      }
  }
  return najlepsze;
}

TProstokat PrzesunietyPanel(int x, int y) {
  const TProstokat o = Obszar(), k = Ksztalt(0);
  // Always uses shape 0's size, so a dragged panel is the wide one.
  return {std::clamp(x, o.x, o.x + o.w - k.w), std::clamp(y, o.y, o.y + o.h - k.h), k.w, k.h};
}

TPanelKombinacji PanelKombinacji(const TSesja& s) {
  TPanelKombinacji k;
  const TStanGry& st = s.stan;
  const TGracz& g = s.Gracz();
  if (!g.kombinacje || st.tryb_ekranu != ekran_gry || ZaslonaPokazana(st)) return k;
  const int x = st.kursor_x, y = st.kursor_y;
  if (x < 0 || y < 0 || x >= ROZMIAR || y >= ROZMIAR || !CzyPoleGry(s.plansza, x, y)) return k;
  k.widoczny = true;
  const TProstokat wlasne = PrzesunietyPanel(g.kombinacje_x, g.kombinacje_y);
  // A negative coordinate means the player has no place of his own. While held, the own place is
  // used even if it covers the runs.
  if (g.kombinacje_x >= 0 && g.kombinacje_y >= 0 &&
      (s.kombinacje_chwyt.x >= 0 || !ZakrywaOdcinki(s.plansza, x, y, wlasne))) {
    k.miejsce = wlasne;
  } else {
    const TMiejsceKombinacji m = MiejscePanelu(s.plansza, x, y);
    k.ksztalt = m.ksztalt;
    k.miejsce = m.miejsce;
  }
  k.odcinki[0] = KombinacjeOdcinka(OdcinekPola(s.plansza, x, y, true));
  k.odcinki[1] = KombinacjeOdcinka(OdcinekPola(s.plansza, x, y, false));
  return k;
}

bool ChwycKombinacje(TSesja& s, int x, int y) {
  const TPanelKombinacji k = PanelKombinacji(s);
  if (!k.widoczny || !k.miejsce.Przecina({x, y, 1, 1})) return false;
  // A narrow or low panel is taken as the wide one, under the pointer.
  const TProstokat w = Ksztalt(0);
  // The offset is capped to shape 0 because the panel is shown as shape 0 once moved.
  s.kombinacje_chwyt = {std::min(x - k.miejsce.x, w.w - 1), std::min(y - k.miejsce.y, w.h - 1)};
  s.kombinacje_ruszone = false;
  return true;
}

bool PrzesunKombinacje(TSesja& s, int x, int y) {
  if (s.kombinacje_chwyt.x < 0) return false;
  const TProstokat r = PrzesunietyPanel(x - s.kombinacje_chwyt.x, y - s.kombinacje_chwyt.y);
  TGracz& g = s.Gracz();
  g.kombinacje_x = r.x;
  g.kombinacje_y = r.y;
  s.kombinacje_ruszone = true;
  return true;
}

bool PuscKombinacje(TSesja& s) {
  if (s.kombinacje_chwyt.x < 0) return false;
  s.kombinacje_chwyt = {};
  // A click without a move writes nothing.
  if (s.kombinacje_ruszone) ZapiszGracza(s);
  s.kombinacje_ruszone = false;
  return true;
}

int KolumnyZestawow(int n, int szer) {
  const int w = std::max(n, 1) * uklad::Miejsce("gra.kombinacje_cyfra").w;
  // The gap is added to the width so the last column needs none. Example: digit 10, n 3, gap 5,
  // width 100 gives (100+5)/(30+5) = 3 columns, never fewer than 1.
  return std::max(1, (szer + uklad::ODSTEP_ZESTAWOW) / (w + uklad::ODSTEP_ZESTAWOW));
}

}  // namespace sumora
