/*
 * Grades a board, or finds its next placement, by candidate elimination. Every cell of the network
 * holds a digit mask in TRozwiazujacy::k, and each rung narrows those masks one run at a time
 * through Zawez. Zawez raises the contradiction flag when a mask empties, requeues the cell's runs
 * and, when a log is attached, records what went and which mechanism removed it. Ocen and Ustal
 * climb the rungs from the bottom and restart at rung 1 after any progress, while TUstalanie
 * drives the rungs from per-rung queues of runs. NastepnyKrok attaches a log, stops at the first
 * new placement and walks the log back to the deductions it needs; trials run rungs 1 to 4 on a
 * scratch copy of the solver.
 */
#include "oceniacz.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

namespace sumora::plansze {

namespace {

// Score weight per rung, with index 0 unused: in Ocen, three rung-1 passes and two rung-3 passes
// score 3*1 + 2*10 = 23.
constexpr std::array<int, STOPNIE + 1> WAGI = {0, 1, 3, 10, 25, 60};

// Digit sets by sum and size; sum 0 (no clue) takes every set of that size.
struct TTablica {
  std::array<std::array<std::vector<MaskaCyfr>, 10>, 46> zbiory;
  TTablica() {
    // Bit d stands for digit d, so stepping by 2 keeps bit 0 clear; the mask with bits 1 and 3 is
    // the set {1, 3}, filed under sum 4, size 2 and again under sum 0, size 2.
    for (unsigned m = 2; m <= WSZYSTKIE_CYFRY; m += 2) {
      int s = 0;
      for (int d = 1; d <= 9; ++d)
        if (m & (1u << d)) s += d;
      const int n = std::popcount(m);
      zbiory[s][n].push_back(static_cast<MaskaCyfr>(m));
      zbiory[0][n].push_back(static_cast<MaskaCyfr>(m));
    }
  }
};

const std::vector<MaskaCyfr>& Zbiory(int suma, int n) {
  static const TTablica t;
  static const std::vector<MaskaCyfr> zadne;
  // The table is built once, on the first call. A sum above 45 or a size outside 1 to 9 gets an
  // empty list, which every rung turns into a contradiction.
  if (suma < 0 || suma > 45 || n < 1 || n > 9) return zadne;
  return t.zbiory[suma][n];
}

// True for exactly one set bit: m & (m - 1) clears the lowest set bit, so 0b1000 gives 0 while
// 0b1010 gives 0b1000.
bool Pojedyncza(MaskaCyfr m) { return m != 0 && (m & (m - 1)) == 0; }

// Bits set in a 10-bit mask, from a table: no popcount instruction is assumed.
constexpr std::array<std::uint8_t, 1024> LICZEBNOSC = [] {
  std::array<std::uint8_t, 1024> t{};
  // Each count is the count of the mask shifted right once, plus its low bit, so t[6] = t[3] + 0 =
  // 2.
  for (unsigned m = 1; m < 1024; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
  return t;
}();
int Ile(unsigned m) { return LICZEBNOSC[m & 1023]; }

}  // namespace

class TRozwiazujacy {
 public:
  // Every cell starts with all digits as candidates; the network is kept by pointer and must
  // outlive the solver.
  explicit TRozwiazujacy(const TSiec& s) : s_(&s), k(s.pola.size(), WSZYSTKIE_CYFRY) {}

  // One pass of a rung over every run; true when a candidate went.
  bool Krok(int stopien) {
    if (stopien == 5) return Proby();
    bool zmiana = false;
    for (const TPrzebieg& r : s_->przebiegi) {
      zmiana |= KrokPrzebiegu(r, stopien);
      // Returns false at the first contradiction, so callers must read sprzecznosc rather than
      // rely on the return value.
      if (sprzecznosc) return false;
    }
    return zmiana;
  }

  bool KrokPrzebiegu(const TPrzebieg& r, int stopien) {
    TLinia l;
    // Two placed cells with the same digit break the run before any rung looks at it.
    if (!Opisz(r, l)) return Sprzecznosc();
    switch (stopien) {
      case 1: return Stopien1(r, l);
      case 2: return Stopien2(r, l);
      case 3: return Stopien3(r, l);
      default: return Stopien4(r, l);
    }
  }

  // The same end point as Ustal for rungs 1..4, reached run by run: a run is taken
  // up again only when one of its cells lost a candidate. With rung 4 the cheap
  // rungs 1 and 2 go first and one whole-filling pass per run does the rest.
  bool UstalPrzebiegami(int maks) {
    const int n = static_cast<int>(s_->przebiegi.size());
    // With rung 4 there are three queues, for rungs 1, 2 and 4, and rung 3 is left out; otherwise
    // a single queue serves every rung up to maks.
    const int kolejki = maks >= 4 ? 3 : 1;
    for (int q = 0; q < kolejki; ++q) {
      TKolejkaPrzebiegow& kol = kolejki_[q];
      kol.przebiegi.resize(n);
      kol.jest.assign(n, 1);
      for (int r = 0; r < n; ++r) kol.przebiegi[r] = r;
      kol.glowa = 0;
      kol.ile = n;
    }
    // Zawez pushes the runs of a narrowed cell onto the first sledzone_ queues, so each tracked
    // queue learns of every lost candidate.
    sledzone_ = kolejki;
    while (!sprzecznosc) {
      int q = 0;
      while (q < kolejki && kolejki_[q].ile == 0) ++q;
      if (q == kolejki) break;
      const int r = kolejki_[q].Zdejmij();
      if (maks >= 4) {
        KrokPrzebiegu(s_->przebiegi[r], q == 0 ? 1 : q == 1 ? 2 : 4);
        continue;
      }
      // Without rung 4, the popped run climbs from rung 1 and restarts there after any change,
      // until no rung up to maks narrows it.
      for (bool zmiana = true; zmiana && !sprzecznosc;) {
        zmiana = false;
        for (int st = 1; st <= maks && !zmiana && !sprzecznosc; ++st) zmiana = KrokPrzebiegu(s_->przebiegi[r], st);
      }
    }
    // Zawez calls made after this loop must not touch the queues.
    sledzone_ = 0;
    return !sprzecznosc;
  }

  // Rungs up to `maks` until none helps; false on a contradiction.
  bool Ustal(int maks) {
    for (;;) {
      bool zmiana = false;
      // After any progress the climb restarts at rung 1, so a higher rung runs only after every
      // lower rung has stalled for a whole pass.
      for (int st = 1; st <= maks && !zmiana; ++st) zmiana = Krok(st);
      if (sprzecznosc) return false;
      if (!zmiana) return true;
    }
  }

  // The easiest placement from the candidates in k and the deductions it rests on.
  TNastepnyKrok Nastepny();

  const TSiec* s_;
  std::vector<MaskaCyfr> k;
  bool sprzecznosc = false;

 private:
  // A run split into its placed cells (one candidate each), summed up as a digit mask and a digit
  // sum, and its open cells by network index.
  struct TLinia {
    MaskaCyfr wpisane = 0;
    int suma_wpisanych = 0;
    std::array<int, ROZMIAR> wolne{};
    int ile_wolnych = 0;
  };
  struct TZbiory {
    MaskaCyfr suma = 0, wspolne = WSZYSTKIE_CYFRY;  // union and intersection of the missing digits
    int ile = 0;
  };

  bool Sprzecznosc() {
    sprzecznosc = true;
    return false;
  }

  bool Opisz(const TPrzebieg& r, TLinia& l) const {
    for (int c : r.pola) {
      const MaskaCyfr m = k[c];
      if (Pojedyncza(m)) {
        if (l.wpisane & m) return false;
        l.wpisane |= m;
        // Bit d stands for digit d, so the index of the single set bit is the digit.
        l.suma_wpisanych += std::countr_zero(m);
      } else {
        l.wolne[l.ile_wolnych++] = c;
      }
    }
    return true;
  }

  bool Zawez(int c, MaskaCyfr nowa) {
    nowa &= k[c];
    // Nothing removed means no progress, so a rung reports change only for a real removal.
    if (nowa == k[c]) return false;
    // The entry takes the index of the latest mechanism, so Opis must come before the narrowing it
    // describes.
    if (dziennik_) dziennik_->push_back({c, static_cast<MaskaCyfr>(k[c] & ~nowa), static_cast<int>(opisy_.size()) - 1});
    k[c] = nowa;
    // An emptied cell still counts as a change; the flag is what callers check.
    if (nowa == 0) sprzecznosc = true;
    for (int q = 0; q < sledzone_; ++q)
      for (int r : s_->przebiegi_pola[c]) kolejki_[q].Dodaj(r);
    return true;
  }

  // The mechanism the next removals belong to, kept only while they are logged.
  void Opis(int wariant, std::vector<MaskaCyfr> zestawy, MaskaCyfr cyfry = 0, std::vector<int> pola = {}) {
    if (!dziennik_) return;
    TWniosek o;
    o.wariant = wariant;
    o.zestawy = std::move(zestawy);
    o.cyfry = cyfry;
    o.pola = std::move(pola);
    opisy_.push_back(std::move(o));
  }
  // Forgets the last mechanism when it removed nothing.
  void BezSkutku() {
    const int ostatni = static_cast<int>(opisy_.size()) - 1;
    // The mechanism is dropped only when the last log entry points at an earlier one, so every
    // logged index stays valid.
    if (dziennik_ && ostatni >= 0 && (dziennik_->empty() || dziennik_->back().opis != ostatni)) opisy_.pop_back();
  }

  bool Stopien1(const TPrzebieg& r, const TLinia& l) {
    const auto& zb = Zbiory(r.suma, static_cast<int>(r.pola.size()));
    MaskaCyfr dozwolone = 0;
    bool jest = false;
    std::vector<MaskaCyfr> lista;
    // A set is possible when it holds every placed digit: two cells summing to 4 leave only {1,
    // 3}, so both open cells keep 1 and 3.
    for (MaskaCyfr z : zb)
      if ((z & l.wpisane) == l.wpisane) {
        dozwolone |= z, jest = true;
        if (dziennik_) lista.push_back(z);
      }
    if (!jest) return Sprzecznosc();
    Opis(0, std::move(lista));
    bool zmiana = false;
    // Placed digits are taken out as well, since a run never repeats a digit.
    for (int i = 0; i < l.ile_wolnych; ++i) zmiana |= Zawez(l.wolne[i], dozwolone & ~l.wpisane);
    BezSkutku();
    return zmiana;
  }

  // The sets of the run that fit the candidates; listed whole when `lista` is given.
  TZbiory Przezywajace(const TPrzebieg& r, const TLinia& l, std::vector<MaskaCyfr>* lista = nullptr) const {
    MaskaCyfr w_polach = 0;
    for (int i = 0; i < l.ile_wolnych; ++i) w_polach |= k[l.wolne[i]];
    TZbiory w;
    for (MaskaCyfr z : Zbiory(r.suma, static_cast<int>(r.pola.size()))) {
      if ((z & l.wpisane) != l.wpisane) continue;
      const MaskaCyfr brak = z & ~l.wpisane;
      // A set fails when one of its missing digits is a candidate of no open cell.
      if (brak & ~w_polach) continue;
      // A set also fails when some open cell can take none of its missing digits.
      bool kazde = true;
      for (int i = 0; i < l.ile_wolnych && kazde; ++i) kazde = (k[l.wolne[i]] & brak) != 0;
      if (!kazde) continue;
      // An open cell may keep only digits in the union, and every surviving set needs the digits
      // in the intersection.
      w.suma |= brak;
      w.wspolne &= brak;
      ++w.ile;
      if (lista) lista->push_back(z);
    }
    return w;
  }

  bool Stopien2(const TPrzebieg& r, const TLinia& l) {
    if (l.ile_wolnych == 0) return false;
    std::vector<MaskaCyfr> lista;
    const TZbiory z = Przezywajace(r, l, dziennik_ ? &lista : nullptr);
    // No surviving set means the run cannot be completed; this check also guards wspolne, which
    // stays at all digits when nothing survives.
    if (z.ile == 0) return Sprzecznosc();
    bool zmiana = false;
    Opis(przyciecie, lista);
    for (int i = 0; i < l.ile_wolnych; ++i) zmiana |= Zawez(l.wolne[i], z.suma);
    BezSkutku();
    // A needed digit that no open cell can take is a contradiction, and one that a single cell can
    // take is placed there; the counts use the candidates just cut above.
    for (int d = 1; d <= 9; ++d) {
      if (!(z.wspolne & Bit(d))) continue;
      int ile = 0, gdzie = -1;
      for (int i = 0; i < l.ile_wolnych; ++i)
        if (k[l.wolne[i]] & Bit(d)) ++ile, gdzie = l.wolne[i];
      if (ile == 0) return Sprzecznosc();
      if (ile != 1) continue;
      Opis(jedno_miejsce, lista, Bit(d), {gdzie});
      zmiana |= Zawez(gdzie, Bit(d));
      BezSkutku();
    }
    return zmiana;
  }

  bool Stopien3(const TPrzebieg& r, const TLinia& l) {
    const int m = l.ile_wolnych;
    if (m < 3) return false;
    bool zmiana = false;
    // t runs over the non-empty proper subsets of the open cells, because the full set leaves no
    // other cell to narrow; with fewer than three open cells there is no subset of two or more.
    for (unsigned t = 1; t + 1 < (1u << m); ++t) {
      const int n = Ile(t);
      if (n < 2) continue;
      MaskaCyfr u = 0;
      for (int i = 0; i < m; ++i)
        if (t & (1u << i)) u |= k[l.wolne[i]];
      // n cells with fewer than n candidates between them cannot hold distinct digits. With
      // exactly n, for example two cells holding only 4 and 7, every other open cell loses 4 and
      // 7.
      if (Ile(u) < n) return Sprzecznosc();
      if (Ile(u) > n) continue;
      if (dziennik_) Opis(wspolne_cyfry, {}, u, Wybrane(l, t, WSZYSTKIE_CYFRY));
      for (int i = 0; i < m; ++i)
        if (!(t & (1u << i))) zmiana |= Zawez(l.wolne[i], static_cast<MaskaCyfr>(~u));
      BezSkutku();
      if (sprzecznosc) return false;
    }
    // The surviving sets are recomputed after the subsets above have narrowed the cells.
    std::vector<MaskaCyfr> lista;
    const TZbiory z = Przezywajace(r, l, dziennik_ ? &lista : nullptr);
    if (z.ile == 0) return Sprzecznosc();
    std::array<int, 9> potrzebne{};
    int ile_potrzebnych = 0;
    for (int d = 1; d <= 9; ++d)
      if (z.wspolne & Bit(d)) potrzebne[ile_potrzebnych++] = d;
    // t picks between 2 and m-1 of the needed digits. n needed digits confined to exactly n cells
    // fill those cells, so those cells lose every other candidate; confined to fewer cells, the
    // run is impossible.
    for (unsigned t = 1; t < (1u << ile_potrzebnych); ++t) {
      const int n = Ile(t);
      if (n < 2 || n >= m) continue;
      MaskaCyfr cyfry = 0;
      for (int i = 0; i < ile_potrzebnych; ++i)
        if (t & (1u << i)) cyfry |= Bit(potrzebne[i]);
      int pola = 0;
      for (int i = 0; i < m; ++i) pola += (k[l.wolne[i]] & cyfry) != 0;
      if (pola < n) return Sprzecznosc();
      if (pola > n) continue;
      if (dziennik_) Opis(potrzebne_cyfry, lista, cyfry, Wybrane(l, (1u << m) - 1, cyfry));
      for (int i = 0; i < m; ++i)
        if (k[l.wolne[i]] & cyfry) zmiana |= Zawez(l.wolne[i], cyfry);
      BezSkutku();
    }
    return zmiana;
  }

  // The empty cells of the subset t that can take one of `cyfry`.
  std::vector<int> Wybrane(const TLinia& l, unsigned t, MaskaCyfr cyfry) const {
    std::vector<int> w;
    for (int i = 0; i < l.ile_wolnych; ++i)
      if ((t & (1u << i)) && (k[l.wolne[i]] & cyfry)) w.push_back(l.wolne[i]);
    return w;
  }

  // Whether the empty cells from the i-th on can take the digits `brak`, one each.
  bool Wypelnia(const TLinia& l, MaskaCyfr brak, int i = 0) const {
    // Succeeds only when every missing digit has been used by the time the cells run out.
    if (i == l.ile_wolnych) return brak == 0;
    // w & (~w + 1) isolates the lowest candidate bit, and that digit leaves brak before the next
    // cell chooses, so no digit is used twice.
    for (unsigned w = k[l.wolne[i]] & brak; w; w &= w - 1)
      if (Wypelnia(l, static_cast<MaskaCyfr>(brak & ~(w & (~w + 1))), i + 1)) return true;
    return false;
  }

  // The sets of the run that some whole filling of its empty cells makes.
  std::vector<MaskaCyfr> Wypelnienia(const TPrzebieg& r, const TLinia& l) const {
    std::vector<MaskaCyfr> w;
    for (MaskaCyfr z : Zbiory(r.suma, static_cast<int>(r.pola.size())))
      if ((z & l.wpisane) == l.wpisane && Wypelnia(l, static_cast<MaskaCyfr>(z & ~l.wpisane))) w.push_back(z);
    return w;
  }

  // Forward: the digit sets the first i empty cells can take; backward: those that
  // still lead to a set of the run. A cell keeps the digits some whole filling uses.
  bool Stopien4(const TPrzebieg& r, const TLinia& l) {
    const int m = l.ile_wolnych;
    // With no open cell the run is only checked: its placed digits must be exactly one of its
    // sets.
    if (m == 0) {
      for (MaskaCyfr z : Zbiory(r.suma, static_cast<int>(r.pola.size())))
        if (z == l.wpisane) return false;
      return Sprzecznosc();
    }
    // Bumping the generation makes every older mark in cel_, znak_ and dobre_ stale, so these
    // 1024-entry tables are never cleared between calls.
    ++pokolenie_;
    for (MaskaCyfr z : Zbiory(r.suma, static_cast<int>(r.pola.size())))
      if ((z & l.wpisane) == l.wpisane) cel_[z & ~l.wpisane] = pokolenie_;
    std::array<std::vector<std::uint16_t>, 10>& przod = przod_;
    // Forward pass: przod[i] lists the masks of distinct digits the first i open cells can take,
    // each mask once because znak_ records it.
    przod[0].assign(1, 0);
    for (int i = 0; i < m; ++i) {
      przod[i + 1].clear();
      const MaskaCyfr c = k[l.wolne[i]] & ~l.wpisane;
      for (std::uint16_t u : przod[i])
        for (unsigned w = c & ~u; w; w &= w - 1) {
          const std::uint16_t v = static_cast<std::uint16_t>(u | (w & (~w + 1)));
          if (znak_[i + 1][v] != pokolenie_) {
            znak_[i + 1][v] = pokolenie_;
            przod[i + 1].push_back(v);
          }
        }
    }
    for (std::uint16_t v : przod[m]) dobre_[m][v] = cel_[v] == pokolenie_ ? pokolenie_ : 0;
    std::array<MaskaCyfr, ROZMIAR> wsparcie{};
    // Backward pass: a prefix is good when one candidate of cell i leads to a good mask, and only
    // such candidates enter wsparcie[i]. For two open cells in a run summing to 4, with candidates
    // {1,2} and {2,3}, the only target is {1,3}, so the first cell keeps 1 and the second keeps 3.
    for (int i = m - 1; i >= 0; --i) {
      const MaskaCyfr c = k[l.wolne[i]] & ~l.wpisane;
      for (std::uint16_t u : przod[i]) {
        bool dobre = false;
        for (unsigned w = c & ~u; w; w &= w - 1) {
          const unsigned b = w & (~w + 1);
          if (dobre_[i + 1][u | b] == pokolenie_) {
            dobre = true;
            wsparcie[i] |= static_cast<MaskaCyfr>(b);
          }
        }
        dobre_[i][u] = dobre ? pokolenie_ : 0;
      }
    }
    bool zmiana = false;
    if (dziennik_) Opis(0, Wypelnienia(r, l));
    // With no complete filling every wsparcie is empty, so Zawez empties the cells and raises the
    // contradiction.
    for (int i = 0; i < m; ++i) zmiana |= Zawez(l.wolne[i], wsparcie[i]);
    BezSkutku();
    return zmiana;
  }

  bool Proby() {
    std::vector<int> kolejka;
    for (int c = 0; c < static_cast<int>(k.size()); ++c)
      if (!Pojedyncza(k[c]) && Ile(k[c]) <= 3) kolejka.push_back(c);
    std::stable_sort(kolejka.begin(), kolejka.end(),
                     [&](int a, int b) { return Ile(k[a]) < Ile(k[b]); });
    for (int c : kolejka)
      for (unsigned w = k[c]; w; w &= w - 1) {
        const MaskaCyfr b = static_cast<MaskaCyfr>(w & (~w + 1));
        // The scratch solver is made once and reused. It has no log and runs only rungs 1 to 4, so
        // trials never nest.
        if (!proba_) proba_ = std::make_unique<TRozwiazujacy>(*s_);
        proba_->k = k;
        proba_->k[c] = b;
        proba_->sprzecznosc = false;
        // A digit that drives rungs 1 to 4 into a contradiction cannot belong to the cell. The
        // first one found is removed and ends the pass, so one call removes at most one candidate.
        if (!proba_->Ustal(4)) {
          Opis(0, {}, b, {c});
          Zawez(c, static_cast<MaskaCyfr>(~b));
          return true;
        }
      }
    return false;
  }

  std::uint32_t pokolenie_ = 0;
  std::array<std::uint32_t, 1024> cel_{};
  std::array<std::array<std::uint32_t, 1024>, 10> znak_{}, dobre_{};
  std::array<std::vector<std::uint16_t>, 10> przod_;
  std::unique_ptr<TRozwiazujacy> proba_;  // scratch for trials
  // Runs to take up again, each at most once, in a ring.
  struct TKolejkaPrzebiegow {
    std::vector<int> przebiegi;
    std::vector<std::uint8_t> jest;
    int glowa = 0, ile = 0;
    void Dodaj(int r) {
      if (jest[r]) return;
      jest[r] = 1;
      // jest keeps each run in the ring at most once, so ile never exceeds the run count and the
      // slot written is always free.
      przebiegi[(glowa + ile++) % przebiegi.size()] = r;
    }
    int Zdejmij() {
      const int r = przebiegi[glowa];
      glowa = (glowa + 1) % static_cast<int>(przebiegi.size());
      --ile;
      jest[r] = 0;
      return r;
    }
  };
  std::array<TKolejkaPrzebiegow, 3> kolejki_;  // rungs 1, 2, then whole fillings
  int sledzone_ = 0;                           // queues that hear of lost candidates
  // Candidates removed, when kept, each with the mechanism in opisy_ that removed it.
  struct TZapis {
    int pole;
    MaskaCyfr usuniete;
    int opis;
  };
  // Non-null only inside Nastepny; otherwise Zawez and Opis log nothing.
  std::vector<TZapis>* dziennik_ = nullptr;
  std::vector<TWniosek> opisy_;
};

// The ladder as the grader climbs it, stopped at the first cell that was open and
// has one candidate left. Each deduction notes the cells it read: a rung-1 step
// only the run's placed cells, rungs 2 to 4 the whole run, a trial everything. The
// chain is what the placement needs, followed back through those cells.
TNastepnyKrok TRozwiazujacy::Nastepny() {
  TNastepnyKrok w;
  const int n = static_cast<int>(k.size());
  const int przebiegow = static_cast<int>(s_->przebiegi.size());
  std::vector<char> otwarte(n);
  for (int c = 0; c < n; ++c) otwarte[c] = !Pojedyncza(k[c]);
  // With no open cell the board counts as solved unless a run repeats a digit or its digits make
  // none of its sets. Stopien4 checks a full run that way, and the first failing run is reported.
  if (std::none_of(otwarte.begin(), otwarte.end(), [](char o) { return o; })) {
    w.wynik = TNastepnyKrok::rozwiazana;
    for (int p = 0; p < przebiegow && w.przebieg < 0; ++p) {
      TLinia l;
      if (!Opisz(s_->przebiegi[p], l) || Stopien4(s_->przebiegi[p], l) || sprzecznosc) {
        w.wynik = TNastepnyKrok::sprzecznosc;
        w.przebieg = p;
      }
    }
    return w;
  }
  // kto[c][d] is the first deduction that removed digit d from cell c, or -1 while none has.
  std::vector<std::array<int, 10>> kto(n);
  for (auto& t : kto) t.fill(-1);
  std::vector<TWniosek> wnioski;
  std::vector<std::vector<int>> przeslanki;
  std::vector<TZapis> dziennik;
  dziennik_ = &dziennik;
  int cel = -1;
  // Turns one step's log into deductions, one for each consecutive group of entries sharing a
  // mechanism, each with the cells the step read. Then the target becomes the first cell of the
  // step that was open at the start and now has one candidate.
  auto zapisz = [&](int stopien, int przebieg, const std::vector<int>& czytane) {
    for (std::size_t i = 0; i < dziennik.size();) {
      const int opis = dziennik[i].opis;
      TWniosek d = std::move(opisy_[opis]);
      d.stopien = stopien;
      d.przebieg = przebieg;
      if (przebieg < 0) d.pole = dziennik[i].pole;
      const int nr = static_cast<int>(wnioski.size());
      for (; i < dziennik.size() && dziennik[i].opis == opis; ++i) {
        const auto [c, m, o] = dziennik[i];
        d.usuniete.emplace_back(c, m);
        for (int cyfra = 1; cyfra <= 9; ++cyfra)
          if ((m & Bit(cyfra)) && kto[c][cyfra] < 0) kto[c][cyfra] = nr;
      }
      wnioski.push_back(std::move(d));
      przeslanki.push_back(czytane);
    }
    for (const TZapis& z : dziennik)
      if (cel < 0 && otwarte[z.pole] && Pojedyncza(k[z.pole])) cel = z.pole;
  };
  auto koniec = [&](TNastepnyKrok::TWynik wynik) {
    dziennik_ = nullptr;
    opisy_.clear();
    w.wynik = wynik;
    return w;
  };
  auto zacznij = [&] {
    // Each step starts with an empty log and no mechanisms, so mechanism indices count from zero
    // within the step.
    dziennik.clear();
    opisy_.clear();
  };
  while (cel < 0) {
    bool zmiana = false;
    for (int st = 1; st <= STOPNIE && !zmiana && cel < 0; ++st) {
      if (st == 5) {
        zacznij();
        Proby();
        if (sprzecznosc) {
          // The contradiction is placed in the first cell left with no candidates.
          w.pole = static_cast<int>(std::find(k.begin(), k.end(), 0) - k.begin());
          return koniec(TNastepnyKrok::sprzecznosc);
        }
        if (!dziennik.empty()) {
          // A trial gets no list of read cells; the backward walk treats it as resting on every
          // earlier deduction instead.
          zapisz(5, -1, {});
          zmiana = true;
        }
        continue;
      }
      for (int p = 0; p < przebiegow && cel < 0; ++p) {
        const TPrzebieg& r = s_->przebiegi[p];
        std::vector<int> czytane;
        // A rung-1 step reads only the placed cells, while higher rungs read the whole run.
        for (int c : r.pola)
          if (st > 1 || Pojedyncza(k[c])) czytane.push_back(c);
        zacznij();
        KrokPrzebiegu(r, st);
        if (sprzecznosc) {
          w.przebieg = p;
          return koniec(TNastepnyKrok::sprzecznosc);
        }
        if (dziennik.empty()) continue;
        zapisz(st, p, czytane);
        zmiana = true;
      }
    }
    // A whole climb with no change and no placement leaves the ladder stuck.
    if (!zmiana && cel < 0) return koniec(TNastepnyKrok::utknal);
  }
  // A digit its crossing run cannot hold is no placement: the board breaks there.
  for (int p : s_->przebiegi_pola[cel]) {
    TLinia l;
    const TPrzebieg& r = s_->przebiegi[p];
    bool jest = false;
    if (Opisz(r, l))
      for (MaskaCyfr z : Zbiory(r.suma, static_cast<int>(r.pola.size()))) jest |= (z & l.wpisane) == l.wpisane;
    if (!jest) {
      w.przebieg = p;
      return koniec(TNastepnyKrok::sprzecznosc);
    }
  }
  // Back from the placement: every digit the target lost, and what each step read.
  std::vector<char> potrzebny(wnioski.size());
  std::vector<int> stos;
  // Pushes the deductions that took a digit from cell c before deduction przed, since only earlier
  // steps can support it.
  auto dodaj_pole = [&](int c, int przed) {
    for (int cyfra = 1; cyfra <= 9; ++cyfra)
      if (kto[c][cyfra] >= 0 && kto[c][cyfra] < przed) stos.push_back(kto[c][cyfra]);
  };
  dodaj_pole(cel, static_cast<int>(wnioski.size()));
  while (!stos.empty()) {
    const int i = stos.back();
    stos.pop_back();
    if (potrzebny[i]) continue;
    potrzebny[i] = 1;
    if (wnioski[i].stopien == 5) {
      // A trial rests on the whole board, so every earlier deduction becomes needed.
      for (int j = 0; j < i; ++j) stos.push_back(j);
    } else {
      for (int c : przeslanki[i]) dodaj_pole(c, i);
    }
  }
  for (std::size_t i = 0; i < wnioski.size(); ++i)
    if (potrzebny[i]) {
      w.najtrudniejszy = std::max(w.najtrudniejszy, wnioski[i].stopien);
      w.lancuch.push_back(std::move(wnioski[i]));
    }
  w.pole = cel;
  // The one remaining bit's index is the digit.
  w.cyfra = std::countr_zero(k[cel]);
  return koniec(TNastepnyKrok::krok);
}

TUstalanie::TUstalanie(const TSiec& s) : r_(std::make_unique<TRozwiazujacy>(s)) {}
TUstalanie::~TUstalanie() = default;

bool TUstalanie::Ustal(int maks_stopien) {
  // Starts from all digits every time, so successive calls with changed sums on the same network
  // never build on each other.
  r_->k.assign(r_->s_->pola.size(), WSZYSTKIE_CYFRY);
  r_->sprzecznosc = false;
  return r_->UstalPrzebiegami(std::min(maks_stopien, 4));
}

const std::vector<MaskaCyfr>& TUstalanie::Kandydaci() const { return r_->k; }

TNastepnyKrok NastepnyKrok(const TSiec& s, const std::vector<MaskaCyfr>& kandydaci) {
  // A fresh solver per call, so nothing carries over between calls.
  TRozwiazujacy r(s);
  r.k = kandydaci;
  return r.Nastepny();
}


int TOcena::Poziom() const {
  if (!rozwiazana) return -1;
  if (najwyzszy_stopien <= 2) return 0;
  // A board whose hardest rung is 3, with three rung-3 passes (more than KROKI_SREDNIEJ), rates 2.
  return najwyzszy_stopien == 3 && kroki[3] <= KROKI_SREDNIEJ ? 1 : 2;
}

// Levels 0 and below allow rung 2, level 1 allows rung 3, and higher levels allow every rung.
int MaksStopien(int poziom) { return poziom <= 0 ? 2 : poziom == 1 ? 3 : STOPNIE; }

TOcena Ocen(const TSiec& s, int maks_stopien) {
  auto r = std::make_unique<TRozwiazujacy>(s);
  TOcena o;
  for (;;) {
    bool zmiana = false;
    // Each round counts one step for the rung that made progress; a step is a whole pass of that
    // rung over the board, not a single removal.
    for (int st = 1; st <= maks_stopien && !zmiana; ++st) {
      zmiana = r->Krok(st);
      if (r->sprzecznosc) break;
      if (zmiana) {
        ++o.kroki[st];
        o.najwyzszy_stopien = std::max(o.najwyzszy_stopien, st);
      }
    }
    if (r->sprzecznosc) {
      o.sprzeczna = true;
      break;
    }
    if (!zmiana) break;
  }
  // Solved means no contradiction and a single candidate in every cell.
  o.rozwiazana = !o.sprzeczna && std::all_of(r->k.begin(), r->k.end(), Pojedyncza);
  for (int st = 1; st <= STOPNIE; ++st) o.wynik += WAGI[st] * o.kroki[st];
  o.kandydaci = std::move(r->k);
  return o;
}

}  // namespace sumora::plansze
