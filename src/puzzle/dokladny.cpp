#include "dokladny.h"

#include <algorithm>
#include <array>
#include <bit>

namespace sumora {

namespace {

constexpr int MAKS_ZBIOROW = 12;  // most digit sets of one sum and size

struct TTabele {
  // Every set of distinct digits grouped by sum (1..45) and size (1..9).
  std::array<MaskaCyfr, 511> zbiory{};
  std::array<std::array<std::int16_t, 10>, 46> poczatek{}, ile{};
  std::array<std::array<MaskaCyfr, 10>, 46> cyfry{};  // the digits of all those sets
  std::array<std::uint8_t, 1024> liczebnosc{};
  // Packing of 5-bit groups: [maska][wartosc] keeps the bits of wartosc under maska,
  // side by side; rozpakuj puts them back.
  std::array<std::array<std::uint8_t, 32>, 32> spakuj{}, rozpakuj{};
};

constexpr TTabele ZbudujTabele() {
  TTabele t;
  for (unsigned m = 1; m < 1024; ++m)
    t.liczebnosc[m] = static_cast<std::uint8_t>(t.liczebnosc[m >> 1] + (m & 1));
  const auto suma = [](unsigned m) {
    int s = 0;
    for (int d = 1; d <= 9; ++d)
      if (m & (1u << d)) s += d;
    return s;
  };
  for (unsigned m = 2; m <= WSZYSTKIE_CYFRY; m += 2) {
    ++t.ile[suma(m)][t.liczebnosc[m]];
    t.cyfry[suma(m)][t.liczebnosc[m]] |= static_cast<MaskaCyfr>(m);
  }
  int k = 0;
  for (int s = 1; s <= 45; ++s)
    for (int n = 1; n <= 9; ++n) {
      t.poczatek[s][n] = static_cast<std::int16_t>(k);
      k += t.ile[s][n];
    }
  std::array<std::array<std::int16_t, 10>, 46> wolne = t.poczatek;
  for (unsigned m = 2; m <= WSZYSTKIE_CYFRY; m += 2)
    t.zbiory[wolne[suma(m)][t.liczebnosc[m]]++] = static_cast<MaskaCyfr>(m);
  for (unsigned maska = 0; maska < 32; ++maska)
    for (unsigned w = 0; w < 32; ++w) {
      unsigned spak = 0, rozp = 0;
      for (unsigned b = 0, j = 0; b < 5; ++b)
        if (maska & (1u << b)) {
          if (w & (1u << b)) spak |= 1u << j;
          if (w & (1u << j)) rozp |= 1u << b;
          ++j;
        }
      t.spakuj[maska][w] = static_cast<std::uint8_t>(spak);
      t.rozpakuj[maska][w] = static_cast<std::uint8_t>(rozp);
    }
  return t;
}

constexpr TTabele TABELE = ZbudujTabele();

int Ile(unsigned m) { return TABELE.liczebnosc[m & 0x3FF]; }

// A 9-digit mask packed to the digits of one chosen set `u`, and back.
struct TPakowanie {
  unsigned nizsze, wyzsze, ile_nizszych;
  explicit TPakowanie(unsigned u) : nizsze((u >> 1) & 31), wyzsze((u >> 6) & 15), ile_nizszych(Ile(nizsze)) {}
  unsigned Spakuj(unsigned m) const {
    return TABELE.spakuj[nizsze][(m >> 1) & 31] | TABELE.spakuj[wyzsze][(m >> 6) & 15] << ile_nizszych;
  }
  MaskaCyfr Rozpakuj(unsigned w) const {
    return static_cast<MaskaCyfr>(TABELE.rozpakuj[nizsze][w & ((1u << ile_nizszych) - 1)] << 1 |
                                  TABELE.rozpakuj[wyzsze][w >> ile_nizszych] << 6);
  }
};

// Families of subsets of a run's free digits as bit sets: bit S stands for subset S.
// W words hold the subsets of up to log2(64 W) digits.
constexpr std::uint64_t BEZ_CYFRY[6] = {0x5555555555555555u, 0x3333333333333333u, 0x0F0F0F0F0F0F0F0Fu,
                                         0x00FF00FF00FF00FFu, 0x0000FFFF0000FFFFu, 0x00000000FFFFFFFFu};

// wynik = { S + j : S in x, j not in S }
template <int W>
void DodajCyfre(const std::uint64_t* x, int j, std::uint64_t* wynik) {
  if constexpr (W == 1) {
    wynik[0] = (x[0] & BEZ_CYFRY[j]) << (1 << j);
  } else if (j < 6) {
    for (int i = 0; i < W; ++i) wynik[i] = (x[i] & BEZ_CYFRY[j]) << (1 << j);
  } else {
    const int s = 1 << (j - 6);
    for (int i = 0; i < W; ++i) wynik[i] = (i & s) ? x[i - s] : 0;
  }
}

// wynik |= { S - j : S in x, j in S }
template <int W>
void DopiszBezCyfry(const std::uint64_t* x, int j, std::uint64_t* wynik) {
  if constexpr (W == 1) {
    wynik[0] |= (x[0] & ~BEZ_CYFRY[j]) >> (1 << j);
  } else if (j < 6) {
    for (int i = 0; i < W; ++i) wynik[i] |= (x[i] & ~BEZ_CYFRY[j]) >> (1 << j);
  } else {
    const int s = 1 << (j - 6);
    for (int i = 0; i < W; ++i)
      if (!(i & s) && i + s < W) wynik[i] |= x[i + s];
  }
}

// Exact supports of k free cells with candidates `cyfry` that must take, all distinct,
// one of the digit sets in `cele`. Leaves in `cele` the sets some filling reaches and
// in `wsparcie` each cell's digits that some filling uses.
template <int W>
void Wsparcie(const unsigned* cyfry, int k, std::uint64_t* cele, unsigned* wsparcie) {
  std::uint64_t przod[10][W], t[W];
  for (int i = 0; i < W; ++i) przod[0][i] = 0;
  przod[0][0] = 1;
  for (int c = 0; c < k; ++c) {
    for (int i = 0; i < W; ++i) przod[c + 1][i] = 0;
    for (unsigned m = cyfry[c]; m; m &= m - 1) {
      DodajCyfre<W>(przod[c], std::countr_zero(m), t);
      for (int i = 0; i < W; ++i) przod[c + 1][i] |= t[i];
    }
  }
  std::uint64_t tyl[W];
  for (int i = 0; i < W; ++i) tyl[i] = cele[i] &= przod[k][i];
  for (int c = k - 1; c >= 0; --c) {
    std::uint64_t nowy[W] = {};
    unsigned sw = 0;
    for (unsigned m = cyfry[c]; m; m &= m - 1) {
      const int j = std::countr_zero(m);
      DodajCyfre<W>(przod[c], j, t);
      std::uint64_t jest = 0;
      for (int i = 0; i < W; ++i) jest |= t[i] &= tyl[i];
      if (!jest) continue;
      sw |= 1u << j;
      DopiszBezCyfry<W>(t, j, nowy);
    }
    wsparcie[c] = sw;
    for (int i = 0; i < W; ++i) tyl[i] = nowy[i];
  }
}

bool Pojedyncza(unsigned m) { return (m & (m - 1)) == 0; }
int Cyfra(unsigned m) { return std::countr_zero(m); }

}  // namespace

TWynikDokladny PoliczRozwiazania(const TPlansza& p, int limit) {
  TRozwiazywaczDokladny r;
  return r.Policz(p, limit);
}

TWynikDokladny TRozwiazywaczDokladny::Policz(const TPlansza& p, int limit) {
  plansza_ = &p;
  limit_ = limit < 1 ? 1 : limit;
  galezie_ = 0;
  wynik_ = {};
  cofanie_.clear();
  cofaj_ = false;
  sciezka_.clear();
  if (Zbuduj(p)) Szukaj();
  return std::move(wynik_);
}

void TRozwiazywaczDokladny::DodajLinie(int kierunek, int suma, const std::int16_t* komorki, int n) {
  TLinia l{static_cast<std::int16_t>(ile_pol_linii_), static_cast<std::int16_t>(n), -1, 0};
  MaskaCyfr cyfry = WSZYSTKIE_CYFRY;
  if (suma != 0) {
    if (suma < 1 || suma > 45 || n > 9 || TABELE.ile[suma][n] == 0) {
      sprzecznosc_ = true;
      return;
    }
    l.zbiory = TABELE.poczatek[suma][n];
    l.ile_zbiorow = TABELE.ile[suma][n];
    cyfry = TABELE.cyfry[suma][n];
  } else if (n > 9) {
    sprzecznosc_ = true;
    return;
  } else if (n < 2) {
    return;  // a lone cell without a sum constrains nothing
  }
  // Each cell starts with the digits of its runs' sets; the queue does the rest.
  for (int i = 0; i < n; ++i) {
    pola_linii_[ile_pol_linii_++] = komorki[i];
    pola_[komorki[i]].linia[kierunek] = static_cast<std::int16_t>(ile_linii_);
    if ((stan_[komorki[i]] &= cyfry) == 0) sprzecznosc_ = true;
  }
  stan_[ile_pol_ + ile_linii_] = static_cast<std::uint16_t>((1u << l.ile_zbiorow) - 1);
  linie_[ile_linii_++] = l;
}

bool TRozwiazywaczDokladny::Zbuduj(const TPlansza& p) {
  ile_pol_ = ile_linii_ = ile_pol_linii_ = 0;
  sprzecznosc_ = false;

  // Per direction, lines of cells along it: the cell's index or -1, and as bit sets the
  // play cells, the clue cells and the clues with a sum that way (in `sumy`).
  std::int16_t numer[2][ROZMIAR][ROZMIAR];
  std::int32_t sumy[2][ROZMIAR][ROZMIAR];
  std::uint32_t gra[2][ROZMIAR] = {}, wskazowki[2][ROZMIAR] = {}, z_suma[2][ROZMIAR] = {};
  for (int x = 0; x < ROZMIAR; ++x) {
    for (int y = 0; y < ROZMIAR; ++y) {
      std::int16_t n = -1;
      if (p.kwadrat[x][y] > 0) {
        const int w = p.robocze[x][y];
        if (p.stale[x][y] != 0) {
          sumy[0][y][x] = SumaPoziom(w);
          sumy[1][x][y] = SumaPion(w);
          wskazowki[0][y] |= 1u << x;
          wskazowki[1][x] |= 1u << y;
          z_suma[0][y] |= static_cast<std::uint32_t>(SumaPoziom(w) != 0) << x;
          z_suma[1][x] |= static_cast<std::uint32_t>(SumaPion(w) != 0) << y;
        } else {
          n = static_cast<std::int16_t>(ile_pol_);
          pola_[ile_pol_] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), {-1, -1}};
          if (w < 0 || w > 9) sprzecznosc_ = true;
          stan_[ile_pol_++] = w >= 1 && w <= 9 ? Bit(w) : WSZYSTKIE_CYFRY;
          gra[0][y] |= 1u << x;
          gra[1][x] |= 1u << y;
        }
      }
      numer[0][y][x] = numer[1][x][y] = n;
    }
  }

  // Runs are the maximal strips of play cells; a clue cell right before a strip gives its sum.
  for (int kierunek = 0; kierunek < 2; ++kierunek)
    for (int a = 0; a < ROZMIAR; ++a) {
      const std::uint32_t g = gra[kierunek][a];
      // A clue with a sum that way needs a play cell right after it.
      if (z_suma[kierunek][a] & ~(g >> 1)) sprzecznosc_ = true;
      for (std::uint32_t reszta = g; reszta;) {
        const int b = std::countr_zero(reszta), n = std::countr_one(reszta >> b);
        const int s = b > 0 && (wskazowki[kierunek][a] >> (b - 1) & 1) ? sumy[kierunek][a][b - 1] : 0;
        DodajLinie(kierunek, s, &numer[kierunek][a][b], n);
        reszta &= ~(((1u << n) - 1) << b);
      }
    }
  if (sprzecznosc_) return false;

  for (int c = 0; c < ile_pol_; ++c)
    if (Pojedyncza(stan_[c]) && p.robocze[pola_[c].x][pola_[c].y] == 0)
      sciezka_.push_back(static_cast<std::uint32_t>(c));
  tania_.Zacznij(ile_linii_);
  pelna_.Zacznij(ile_linii_);
  for (int l = 0; l < ile_linii_; ++l) {
    tania_.Dodaj(l);
    pelna_.Dodaj(l);
  }
  return true;
}

void TRozwiazywaczDokladny::TKolejka::Zacznij(int n) {
  glowa = ile = 0;
  pojemnosc = n;
  std::fill_n(jest.begin(), n, std::uint8_t{0});
}

void TRozwiazywaczDokladny::TKolejka::Dodaj(int linia) {
  if (jest[linia]) return;
  jest[linia] = 1;
  int koniec = glowa + ile++;
  if (koniec >= pojemnosc) koniec -= pojemnosc;
  linie[koniec] = static_cast<std::int16_t>(linia);
}

int TRozwiazywaczDokladny::TKolejka::Zdejmij() {
  const int l = linie[glowa];
  if (++glowa == pojemnosc) glowa = 0;
  --ile;
  jest[l] = 0;
  return l;
}

void TRozwiazywaczDokladny::TKolejka::Oproznij() {
  while (ile > 0) Zdejmij();
}

bool TRozwiazywaczDokladny::Ustaw(int pole, MaskaCyfr nowa, bool zapisz_wniosek) {
  if (nowa == 0) return false;
  if (cofaj_) cofanie_.push_back(static_cast<std::uint32_t>(pole) << 16 | stan_[pole]);
  stan_[pole] = nowa;
  if (zapisz_wniosek && Pojedyncza(nowa)) sciezka_.push_back(static_cast<std::uint32_t>(pole));
  for (const int l : pola_[pole].linia) {
    if (l < 0) continue;
    if (l != biezaca_) {
      tania_.Dodaj(l);
      pelna_.Dodaj(l);
      continue;
    }
    // The run being propagated only needs another look for a newly placed digit, and
    // exact supports once the quick checks rest.
    nowa_pojedyncza_ |= Pojedyncza(nowa);
    if (!biezaca_pelna_) pelna_.Dodaj(l);
  }
  return true;
}

void TRozwiazywaczDokladny::UstawZywe(int linia, std::uint16_t nowe) {
  const int i = ile_pol_ + linia;
  if (cofaj_) cofanie_.push_back(static_cast<std::uint32_t>(i) << 16 | stan_[i]);
  stan_[i] = nowe;
}

void TRozwiazywaczDokladny::Cofnij(std::size_t znak) {
  while (cofanie_.size() > znak) {
    const std::uint32_t w = cofanie_.back();
    cofanie_.pop_back();
    stan_[w >> 16] = static_cast<std::uint16_t>(w & 0xFFFF);
  }
}

bool TRozwiazywaczDokladny::Propaguj() {
  for (;;) {
    const bool pelna = tania_.ile == 0;
    if (pelna && pelna_.ile == 0) return true;
    const int l = pelna ? pelna_.Zdejmij() : tania_.Zdejmij();
    biezaca_ = l;
    biezaca_pelna_ = pelna;
    nowa_pojedyncza_ = false;
    const bool dobrze = PropagujLinie(l, pelna);
    biezaca_ = -1;
    // Exact supports leave a run with a sum at its own fixed point.
    if (dobrze && nowa_pojedyncza_ && (!pelna || linie_[l].zbiory < 0)) tania_.Dodaj(l);
    if (!dobrze) {
      tania_.Oproznij();
      pelna_.Oproznij();
      return false;
    }
  }
}

bool TRozwiazywaczDokladny::PropagujLinie(int linia, bool pelna) {
  const TLinia& l = linie_[linia];
  const std::int16_t* komorki = &pola_linii_[l.poczatek];
  MaskaCyfr wpisane = 0, suma_wolnych = 0, dwa_razy = 0;
  std::int16_t wolne[9];
  int k = 0;
  for (int i = 0; i < l.dlugosc; ++i) {
    const MaskaCyfr m = stan_[komorki[i]];
    const MaskaCyfr jedna = Pojedyncza(m) ? 0xFFFF : 0;  // without branches: which way is hard to guess
    dwa_razy |= wpisane & m & jedna;
    wpisane |= m & jedna;
    suma_wolnych |= m & ~jedna;
    wolne[k] = komorki[i];
    k += !jedna;
  }
  if (dwa_razy) return false;

  if (l.zbiory < 0) {
    if (Ile(suma_wolnych & ~wpisane) < k) return false;
    for (int j = 0; j < k; ++j)
      if (const MaskaCyfr d = stan_[wolne[j]]; (d & wpisane) && !Ustaw(wolne[j], d & ~wpisane)) return false;
    return true;
  }

  const std::uint16_t zywe = stan_[ile_pol_ + linia];
  if (pelna) {
    // The quick checks rest: they are exact for one free cell, and when all free cells
    // offer the same digits each feasible set fills them in any order.
    bool rowne = true;
    for (int j = 1; j < k; ++j) rowne &= stan_[wolne[j]] == stan_[wolne[0]];
    return rowne || WsparcieLinii(linia, wolne, k, wpisane, suma_wolnych, zywe);
  }

  // The digit sets that hold every placed digit and meet every free cell, whose other
  // digits the free cells offer.
  const MaskaCyfr* zbiory = &TABELE.zbiory[l.zbiory];
  std::uint16_t nowe = 0;
  MaskaCyfr dozwolone = 0, wymagane = WSZYSTKIE_CYFRY;
  for (unsigned z = zywe; z; z &= z - 1) {
    const int i = std::countr_zero(z);
    const MaskaCyfr m = zbiory[i], reszta = m & ~wpisane;
    const bool pasuje = ((wpisane & ~m) | (reszta & ~suma_wolnych)) == 0;
    const MaskaCyfr wez = pasuje ? 0xFFFF : 0;  // without branches, as above
    nowe |= static_cast<std::uint16_t>(static_cast<unsigned>(pasuje) << i);
    dozwolone |= reszta & wez;
    wymagane &= reszta | ~wez;
  }
  if (nowe == 0) return false;

  if (nowe != zywe) UstawZywe(linia, nowe);
  // On the way, the digits free cells offer once and more than once.
  bool pelne = true;
  MaskaCyfr raz = 0, wiecej = 0;
  for (int j = 0; j < k; ++j) {
    const MaskaCyfr d = stan_[wolne[j]], zostaje = d & dozwolone;
    pelne &= (dozwolone & ~d) == 0;
    if (zostaje != d && !Ustaw(wolne[j], zostaje)) return false;
    wiecej |= raz & zostaje;
    raz |= zostaje;
  }
  if (pelne) return true;
  // A digit every set needs that fits one cell only goes there; the counts hold until
  // a cell gets fixed.
  if (wymagane & ~raz) return false;
  for (unsigned w = wymagane & ~wiecej; w; w &= w - 1) {
    const MaskaCyfr bit = static_cast<MaskaCyfr>(w & -w);
    int j = 0;
    while (!(stan_[wolne[j]] & bit)) ++j;
    if (stan_[wolne[j]] == bit) continue;
    // The first fixing: the later digits are counted afresh.
    if (!Ustaw(wolne[j], bit)) return false;
    return UstalPozostale(wolne, k, static_cast<MaskaCyfr>(wymagane & ~((bit << 1) - 1)));
  }
  return true;
}

bool TRozwiazywaczDokladny::UstalPozostale(const std::int16_t* wolne, int k, MaskaCyfr wymagane) {
  for (unsigned w = wymagane; w; w &= w - 1) {
    const MaskaCyfr bit = static_cast<MaskaCyfr>(w & -w);
    int gdzie = -1, ile = 0;
    for (int j = 0; j < k; ++j)
      if (stan_[wolne[j]] & bit) {
        gdzie = wolne[j];
        ++ile;
      }
    if (ile == 0) return false;
    if (ile == 1 && stan_[gdzie] != bit && !Ustaw(gdzie, bit)) return false;
  }
  return true;
}

// Keeps the digits and sets of the run that some complete filling of its free cells uses.
// Few free digits are numbered together and all sets solved in one pass; with more,
// each set is solved over its own digits.
bool TRozwiazywaczDokladny::WsparcieLinii(int linia, const std::int16_t* wolne, int k, MaskaCyfr wpisane,
                                          MaskaCyfr wolne_cyfry, std::uint16_t zywe) {
  // Sets with a digit no free cell offers are out (packing would lose that digit).
  const MaskaCyfr* zbiory = &TABELE.zbiory[linie_[linia].zbiory];
  for (unsigned z = zywe; z; z &= z - 1) {
    const MaskaCyfr m = zbiory[std::countr_zero(z)];
    if ((wpisane & ~m) || (m & ~wpisane & ~wolne_cyfry)) zywe &= static_cast<std::uint16_t>(~(z & -z));
  }
  unsigned cyfry[9] = {}, wsparcie[9] = {};
  MaskaCyfr dziedziny[9] = {};
  std::uint16_t nowe = 0;
  if (Ile(wolne_cyfry) <= 6) {
    const TPakowanie pak(wolne_cyfry);
    unsigned nr_zbioru[MAKS_ZBIOROW];
    for (int j = 0; j < k; ++j) cyfry[j] = pak.Spakuj(stan_[wolne[j]]);
    std::uint64_t cele = 0;
    for (unsigned z = zywe; z; z &= z - 1) {
      const int i = std::countr_zero(z);
      nr_zbioru[i] = pak.Spakuj(zbiory[i] & ~wpisane);
      cele |= std::uint64_t{1} << nr_zbioru[i];
    }
    Wsparcie<1>(cyfry, k, &cele, wsparcie);
    for (unsigned z = zywe; z; z &= z - 1) {
      const int i = std::countr_zero(z);
      if (cele >> nr_zbioru[i] & 1) nowe |= static_cast<std::uint16_t>(1u << i);
    }
    for (int j = 0; j < k; ++j) dziedziny[j] = pak.Rozpakuj(wsparcie[j]);
  } else {
    for (unsigned z = zywe; z; z &= z - 1) {
      const int i = std::countr_zero(z);
      const TPakowanie pak(zbiory[i] & ~wpisane);
      bool mozliwy = true;
      for (int j = 0; j < k && mozliwy; ++j) mozliwy = (cyfry[j] = pak.Spakuj(stan_[wolne[j]])) != 0;
      if (!mozliwy) continue;
      std::uint64_t cele[8] = {};
      const unsigned caly = (1u << k) - 1;
      cele[caly >> 6] = std::uint64_t{1} << (caly & 63);
      if (k <= 6) Wsparcie<1>(cyfry, k, cele, wsparcie);
      else if (k == 7) Wsparcie<2>(cyfry, k, cele, wsparcie);
      else if (k == 8) Wsparcie<4>(cyfry, k, cele, wsparcie);
      else Wsparcie<8>(cyfry, k, cele, wsparcie);
      if (!cele[caly >> 6]) continue;
      nowe |= static_cast<std::uint16_t>(1u << i);
      for (int j = 0; j < k; ++j) dziedziny[j] |= pak.Rozpakuj(wsparcie[j]);
    }
  }
  if (nowe == 0) return false;
  if (nowe != stan_[ile_pol_ + linia]) UstawZywe(linia, nowe);
  for (int j = 0; j < k; ++j)
    if (dziedziny[j] != stan_[wolne[j]] && !Ustaw(wolne[j], dziedziny[j])) return false;
  return true;
}

bool TRozwiazywaczDokladny::Szukaj() {
  for (;;) {
    if (!Propaguj()) return false;
    int wybrane = -1, najmniej = 10;
    for (int c = 0; c < ile_pol_; ++c) {
      const int k = Ile(stan_[c]);
      if (k > 1 && k < najmniej) {
        wybrane = c;
        najmniej = k;
        if (k == 2) break;
      }
    }
    if (wybrane < 0) {
      if (++wynik_.liczba_rozwiazan == 1) ZapiszRozwiazanie();
      return wynik_.liczba_rozwiazan >= limit_;
    }

    if (limit_galezi_ >= 0 && galezie_ >= limit_galezi_) {
      wynik_.przerwano = true;
      return true;
    }
    ++galezie_;
    const MaskaCyfr dziedzina = stan_[wybrane];
    const MaskaCyfr bit = static_cast<MaskaCyfr>(dziedzina & -dziedzina);
    cofaj_ = true;
    const std::size_t znak = cofanie_.size(), znak_sciezki = sciezka_.size();
    sciezka_.push_back(static_cast<std::uint32_t>(wybrane) | static_cast<std::uint32_t>(dziedzina) << 16);
    Ustaw(wybrane, bit, false);
    if (Szukaj()) return true;
    Cofnij(znak);
    sciezka_.resize(znak_sciezki);
    // Every solution with that digit is counted: go on without it.
    Ustaw(wybrane, dziedzina & ~bit);
  }
}

void TRozwiazywaczDokladny::ZapiszRozwiazanie() {
  wynik_.rozwiazanie = plansza_->robocze;
  for (int c = 0; c < ile_pol_; ++c) wynik_.rozwiazanie[pola_[c].x][pola_[c].y] = Cyfra(stan_[c]);
  wynik_.slad.clear();
  wynik_.slad.reserve(sciezka_.size() + 32);
  for (std::uint32_t w : sciezka_) {
    const int c = static_cast<int>(w & 0xFFFF);
    const MaskaCyfr kandydaci = static_cast<MaskaCyfr>(w >> 16);
    const TPole& pole = pola_[c];
    const int cyfra = Cyfra(stan_[c]);
    if (kandydaci == 0) {
      wynik_.slad.push_back(TWpisStosu::Wniosek(cyfra, pole.x, pole.y));
    } else {
      wynik_.slad.push_back(TWpisStosu::Znacznik());
      wynik_.slad.push_back(TWpisStosu::Proba(cyfra, pole.x, pole.y, kandydaci));
    }
  }
}

}  // namespace sumora
