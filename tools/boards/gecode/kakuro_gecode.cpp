// sumora-gecode FILE: the solution count of every board (0, 1 or 2+) and the first
// solution, printed as `sumora-boards solve` prints them, found with the Gecode
// constraint library instead of our exact solver; for side-by-side timing.
// Per run: a regular constraint over the digit sequences with the run's sum, plus
// all-different; the search branches on the cell with the fewest digits left.

#include <gecode/int.hh>
#include <gecode/search.hh>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plik_plansz.h"
#include "siec.h"
#include "wiersz.h"

namespace sumora::plansze {
namespace {

int Bity(unsigned m) {
  int n = 0;
  for (; m; m &= m - 1) ++n;
  return n;
}

int SumaCyfr(unsigned m) {
  int s = 0;
  for (int d = 1; d <= 9; ++d)
    if (m & (1u << d)) s += d;
  return s;
}

// Automaton of the sequences of n distinct digits adding up to `suma`: a state is
// the set of digits placed so far (a subset of some digit set of the sum).
// Nothing when no digit set has that sum.
const Gecode::DFA* Ciagi(int n, int suma) {
  static std::map<std::pair<int, int>, std::unique_ptr<Gecode::DFA>> pamiec;
  const auto klucz = std::make_pair(n, suma);
  if (const auto it = pamiec.find(klucz); it != pamiec.end()) return it->second.get();
  std::vector<unsigned> zbiory;
  for (unsigned m = 2; m <= 0x3FE; m += 2)
    if (Bity(m) == n && SumaCyfr(m) == suma) zbiory.push_back(m);
  std::unique_ptr<Gecode::DFA>& dfa = pamiec[klucz];
  if (zbiory.empty()) return nullptr;
  const auto zywy = [&](unsigned u) {
    for (unsigned z : zbiory)
      if ((u & ~z) == 0) return true;
    return false;
  };
  std::vector<Gecode::DFA::Transition> przejscia;
  std::vector<int> koncowe;
  for (unsigned u = 0; u <= 0x3FE; u += 2) {
    if (!zywy(u)) continue;
    if (Bity(u) == n) {
      koncowe.push_back(static_cast<int>(u));
      continue;
    }
    for (int d = 1; d <= 9; ++d)
      if (!(u & (1u << d)) && zywy(u | (1u << d)))
        przejscia.emplace_back(static_cast<int>(u), d, static_cast<int>(u | (1u << d)));
  }
  przejscia.emplace_back(-1, 0, 0);
  koncowe.push_back(-1);
  dfa = std::make_unique<Gecode::DFA>(0, przejscia.data(), koncowe.data());
  return dfa.get();
}

class TKakuro : public Gecode::Space {
 public:
  explicit TKakuro(const TSiec& s) : x(*this, static_cast<int>(s.pola.size()), 1, 9) {
    for (const TPrzebieg& r : s.przebiegi) {
      Gecode::IntVarArgs v;
      for (int c : r.pola) v << x[c];
      if (r.suma > 0) {
        const Gecode::DFA* d = Ciagi(v.size(), r.suma);
        if (!d) {
          fail();
          return;
        }
        Gecode::extensional(*this, v, *d);
      }
      if (v.size() > 1) Gecode::distinct(*this, v);
    }
    Gecode::branch(*this, x, Gecode::INT_VAR_SIZE_MIN(), Gecode::INT_VAL_MIN());
  }
  TKakuro(TKakuro& k) : Gecode::Space(k) { x.update(*this, k.x); }
  Gecode::Space* copy() override { return new TKakuro(*this); }

  Gecode::IntVarArray x;
};

}  // namespace
}  // namespace sumora::plansze

int main(int argc, char** argv) {
  using namespace sumora;
  using namespace sumora::plansze;
  if (argc != 2) {
    std::fprintf(stderr, "Usage: sumora-gecode FILE\n");
    return 2;
  }
  TPlikPlansz plik;
  if (const std::string b = plik.Otworz(argv[1]); !b.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], b.c_str());
    return 1;
  }
  std::string wyj;
  int wynik = 0;
  TPlanszaPliku b;
  for (const pugi::xml_node s : plik.Plansze()) {
    if (const auto blad = plik.Wczytaj(s, b)) {
      std::fprintf(stderr, "%s: board %d: %s\n", argv[1], b.nr, blad->c_str());
      wynik = 1;
      continue;
    }
    const TSiec siec = ZbudujSiec(b.plansza);
    auto model = std::make_unique<TKakuro>(siec);
    Gecode::DFS<TKakuro> szukanie(model.get());
    int ile = 0;
    Siatka<std::int32_t> siatka = b.plansza.wartosci;
    while (ile < 2) {
      std::unique_ptr<TKakuro> r(szukanie.next());
      if (!r) break;
      if (++ile == 1)
        for (std::size_t c = 0; c < siec.pola.size(); ++c)
          siatka[siec.pola[c].x][siec.pola[c].y] = r->x[static_cast<int>(c)].val();
    }
    wyj += "nr " + std::to_string(b.nr) + " solutions " + (ile >= 2 ? std::string("2+") : std::to_string(ile)) + "\n";
    if (ile > 0)
      for (int x = 0; x < ROZMIAR; ++x) wyj += ZapiszWierszLiczb(siatka[x]) + "\n";
  }
  std::fwrite(wyj.data(), 1, wyj.size(), stdout);
  return wynik;
}
