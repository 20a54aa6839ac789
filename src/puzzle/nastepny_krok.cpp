/*
 * Turns the ladder's answer for the current board into the player's hint. NastepnyKrokGracza
 * builds the network, seeds candidates from the placed digits and asks plansze::NastepnyKrok.
 * KrokGracza keeps the deductions worth naming (Nazwane), maps their network indices to board
 * points (Czesc) and gathers the cells to highlight. ZdanieKroku and the helpers above it assemble
 * the Polish sentence from those parts, choosing grammatical forms by count.
 */
#include "nastepny_krok.h"

#include <algorithm>

#include "kombinacje.h"

namespace sumora {

using plansze::TNastepnyKrok;
using plansze::TSiec;

std::vector<MaskaCyfr> KandydaciWpisow(const TSiec& s, const TPlansza& p) {
  // Indexed like s.pola; pencil marks are ignored.
  std::vector<MaskaCyfr> k(s.pola.size(), WSZYSTKIE_CYFRY);
  for (std::size_t c = 0; c < s.pola.size(); ++c) {
    const int d = p.wartosci[s.pola[c].x][s.pola[c].y];
    if (d >= 1 && d <= 9) k[c] = Bit(d);
  }
  return k;
}

const char* NazwaStopnia(int stopien) {
  static const char* const NAZWY[] = {"", "zbiory", "zbiory_kandydatow", "podzbiory", "wypelnienia", "proby"};
  // Index 0 and anything past STOPNIE give an empty name.
  return stopien >= 1 && stopien <= plansze::STOPNIE ? NAZWY[stopien] : "";
}

namespace {

// Polish numerals in the form that follows "w"; past nine, the plain number.
std::string Liczebnik(int n) {
  static const char* const L[] = {"", "jednym", "dwóch", "trzech", "czterech", "pięciu",
                                  "sześciu", "siedmiu", "ośmiu", "dziewięciu"};
  return n >= 1 && n <= 9 ? L[n] : std::to_string(n);
}

std::string Przebieg(const TPrzebiegKroku& r) {
  // One cell takes the singular, e.g. "w jednym polu" against "12 w dwóch polach".
  const std::string pola = r.dlugosc == 1 ? "jednym polu" : Liczebnik(r.dlugosc) + " polach";
  if (r.suma == 0) return "bez sumy w " + pola;
  return std::to_string(r.suma) + " w " + pola;
}

std::string Cyfry(MaskaCyfr m) {
  std::string w;
  const int ile = std::popcount(static_cast<unsigned>(m));
  int i = 0;
  for (int d = 1; d <= 9; ++d)
    if (m & Bit(d)) w += (i == 0 ? "" : i + 1 == ile ? " i " : ", ") + std::to_string(d), ++i;
  return w;
}

// A set never breaks across lines: non-breaking spaces around its pluses.
constexpr const char* ZNAK_PLUS = "\u00A0+\u00A0";

std::string Zestaw(MaskaCyfr z) {
  std::string w;
  for (int d = 1; d <= 9; ++d)
    if (z & Bit(d)) w += (w.empty() ? "" : ZNAK_PLUS) + std::to_string(d);
  return w;
}

// Up to four sets by their digits, more by their number and the digits they use.
std::string Zestawy(const std::vector<MaskaCyfr>& v) {
  // Past four sets, the sentence gives their count and the union of their digits instead.
  if (v.size() > 4) {
    MaskaCyfr suma = 0;
    for (MaskaCyfr z : v) suma |= z;
    return std::to_string(v.size()) + " zestawów z cyframi " + Cyfry(suma);
  }
  std::string w;
  for (MaskaCyfr z : v) w += (w.empty() ? "" : " albo ") + Zestaw(z);
  return w;
}

std::string Odpadaja(MaskaCyfr m) {
  return std::popcount(static_cast<unsigned>(m)) == 1 ? "odpada cyfra " + Cyfry(m) : "odpadają cyfry " + Cyfry(m);
}

// Polish plural after a number: 2 to 4 take "pola", the rest "pól".
std::string Pol(std::size_t k) { return std::to_string(k) + (k >= 2 && k <= 4 ? " pola" : " pól"); }

std::string Kazdy(const std::vector<MaskaCyfr>& v) { return v.size() == 1 ? "ten zestaw" : "każdy z nich"; }

// Rung 1: a run and the sets its placed digits leave.
std::string Zbiory(const TCzescPowodu& c) {
  const std::size_t wszystkie = static_cast<std::size_t>(LiczbaKombinacji(c.przebieg.suma, c.przebieg.dlugosc));
  // Fewer sets than the sum allows means the placed digits struck some; a sum with a single set
  // always gives that set; otherwise no qualifier is added.
  const std::string przed = c.zestawy.size() < wszystkie ? "przy wpisanych cyfrach już tylko "
                            : wszystkie == 1                ? "zawsze "
                                                            : "";
  return "suma " + Przebieg(c.przebieg) + " to " + przed + Zestawy(c.zestawy);
}

std::string Zdanie(const TCzescPowodu& c, TPunkt cel) {
  const std::string w_przebiegu = "w ciągu o sumie " + Przebieg(c.przebieg);
  const std::string pasuje = w_przebiegu + " do kandydatów pasuje już tylko " + Zestawy(c.zestawy);
  switch (c.stopien) {
    case 1: return Zbiory(c) + ".";
    case 2:
      // Rung 2 has a pruning form and a form where a needed digit has one place left; the latter
      // speaks of the target when that place is the target.
      if (c.wariant == plansze::przyciecie) return pasuje + ", więc " + Odpadaja(c.usuniete) + ".";
      if (c.pola.size() == 1 && c.pola[0] == cel)
        return pasuje + "; cyfra, której potrzebuje " + Kazdy(c.zestawy) +
               ", może stanąć już tylko w zaznaczonym polu, więc " + Odpadaja(c.usuniete) + " w tym polu.";
      return pasuje + "; cyfra " + Cyfry(c.cyfry) + ", której potrzebuje " + Kazdy(c.zestawy) +
             ", może stanąć już tylko w jednym polu, więc " + Odpadaja(c.usuniete) + " w tym polu.";
    case 3:
      // Rung 3 either confines a group of cells to their shared digits, or places needed digits in
      // k cells.
      if (c.wariant == plansze::wspolne_cyfry)
        return w_przebiegu + " " + Pol(c.pola.size()) + (c.pola.size() <= 4 ? " mają" : " ma") +
               " razem tylko cyfry " + Cyfry(c.cyfry) + ", więc z pozostałych pól " + Odpadaja(c.usuniete) + ".";
      return pasuje + "; " + Kazdy(c.zestawy) + " potrzebuje cyfr " + Cyfry(c.cyfry) +
             ", a mogą one stanąć tylko w " + std::to_string(c.pola.size()) + " polach, więc z tych pól " +
             Odpadaja(c.usuniete) + ".";
    case 4:
      return w_przebiegu + " pełne wypełnienie zgodne z kandydatami daje już tylko " + Zestawy(c.zestawy) +
             ", więc " + Odpadaja(c.usuniete) + ".";
    // Every other rung is phrased as a trial whose digit led to a contradiction.
    default:
      return "cyfra " + Cyfry(c.cyfry) + " w " +
             (c.pola.size() == 1 && c.pola[0] == cel ? "zaznaczonym polu" : "jednym z zaznaczonych pól") +
             " prowadzi do sprzeczności, więc tam odpada.";
  }
}

// Raises only an ASCII lower-case first letter; each sentence built here begins with one.
std::string Wielka(std::string z) {
  if (!z.empty() && z[0] >= 'a' && z[0] <= 'z') z[0] = static_cast<char>(z[0] - 'a' + 'A');
  return z;
}

TCzescPowodu Czesc(const TSiec& s, const plansze::TWniosek& d) {
  TCzescPowodu c;
  c.stopien = d.stopien;
  c.wariant = d.wariant;
  c.zestawy = d.zestawy;
  c.cyfry = d.cyfry;
  // d.pola and the run's cells are network indices; s.pola turns them into board points.
  for (int p : d.pola) c.pola.push_back(s.pola[p]);
  // Digits removed from any cell are merged, so the sentence names each only once.
  for (const auto& [p, m] : d.usuniete) c.usuniete |= m;
  // A negative index means no run, as for a trial; przebieg then keeps its defaults.
  if (d.przebieg >= 0) {
    const plansze::TPrzebieg& r = s.przebiegi[d.przebieg];
    c.przebieg.naglowek = r.naglowek;
    c.przebieg.kierunek = r.kierunek;
    c.przebieg.suma = r.suma;
    c.przebieg.dlugosc = static_cast<int>(r.pola.size());
    for (int p : r.pola) c.przebieg.pola.push_back(s.pola[p]);
  }
  return c;
}

bool Dotyka(const plansze::TWniosek& d, int pole) {
  return std::any_of(d.usuniete.begin(), d.usuniete.end(), [&](const auto& u) { return u.first == pole; });
}

// The deductions the sentence names: every one when rung 1 alone places the digit,
// else the last of the hardest rung and the last that narrowed the target.
std::vector<std::size_t> Nazwane(const TNastepnyKrok& k) {
  std::vector<std::size_t> w;
  const std::size_t n = k.lancuch.size();
  // When rung 1 alone places the digit, every deduction is kept; ZdanieKroku joins neighbouring
  // rung-1 parts into one sentence.
  if (k.najtrudniejszy == 1) {
    for (std::size_t i = 0; i < n; ++i) w.push_back(i);
    return w;
  }
  std::size_t glowny = 0, ostatni = n;
  for (std::size_t i = 0; i < n; ++i) {
    // The last deduction at the hardest rung; glowny stays 0 when none matches.
    if (k.lancuch[i].stopien == k.najtrudniejszy) glowny = i;
    if (Dotyka(k.lancuch[i], k.pole)) ostatni = i;
  }
  w.push_back(glowny);
  // The target's last narrowing is added unless it is the same deduction; sorting keeps chain
  // order.
  if (ostatni < n && ostatni != glowny) w.push_back(ostatni);
  std::sort(w.begin(), w.end());
  return w;
}

}  // namespace

std::string ZdanieKroku(const TUzasadnienie& u) {
  switch (u.wynik) {
    case TNastepnyKrok::rozwiazana: return "Plansza jest już rozwiązana.";
    case TNastepnyKrok::utknal: return "Następnej cyfry nie da się teraz ustalić bez prób.";
    case TNastepnyKrok::sprzecznosc:
      // A contradiction part with a run names that run; otherwise the failure is a cell with no
      // digit left.
      if (!u.czesci.empty() && u.czesci[0].przebieg.dlugosc > 0)
        return "Wpisanych cyfr nie da się dokończyć: ciągu o sumie " + Przebieg(u.czesci[0].przebieg) +
               " nie można już wypełnić.";
      return "Wpisanych cyfr nie da się dokończyć: w jednym z pól nie zostaje żadna cyfra.";
    case TNastepnyKrok::krok: break;
  }
  std::string w;
  for (std::size_t i = 0; i < u.czesci.size(); ++i) {
    const TCzescPowodu& c = u.czesci[i];
    // Two neighbouring rung-1 parts share one sentence joined by ", a ", and both are consumed.
    if (c.stopien == 1 && i + 1 < u.czesci.size() && u.czesci[i + 1].stopien == 1) {
      w += (w.empty() ? "" : " ") + Wielka(Zbiory(c) + ", a " + Zbiory(u.czesci[i + 1]) + ".");
      ++i;
      continue;
    }
    w += (w.empty() ? "" : " ") + Wielka(Zdanie(c, u.cel));
  }
  return w;
}

TKrokGracza KrokGracza(const TSiec& s, const TNastepnyKrok& k) {
  TKrokGracza w;
  TUzasadnienie& u = w.uzasadnienie;
  w.wynik = u.wynik = k.wynik;
  if (k.wynik == TNastepnyKrok::sprzecznosc) {
    plansze::TWniosek d;
    // A contradiction becomes a bare deduction holding its run, or else its cell after a bounds
    // check, so the sentence and the highlights can name it.
    d.przebieg = k.przebieg;
    if (k.przebieg < 0 && k.pole >= 0 && k.pole < static_cast<int>(s.pola.size())) d.pola = {k.pole};
    u.czesci.push_back(Czesc(s, d));
  }
  if (k.wynik == TNastepnyKrok::krok) {
    // For a step, k.pole must index s.pola.
    w.cel = u.cel = s.pola[k.pole];
    w.cyfra = k.cyfra;
    w.najtrudniejszy = u.technika = k.najtrudniejszy;
    for (std::size_t i : Nazwane(k)) u.czesci.push_back(Czesc(s, k.lancuch[i]));
  }
  auto dodaj = [&](TPunkt t) {
    // Keeps each point once, in order of first mention, leaving out the target and any point with
    // negative x, such as an absent clue cell.
    if (t.x >= 0 && !(t == w.cel) && std::find(w.powod.begin(), w.powod.end(), t) == w.powod.end()) w.powod.push_back(t);
  };
  for (const TCzescPowodu& c : u.czesci) {
    dodaj(c.przebieg.naglowek);
    for (TPunkt p : c.przebieg.pola) dodaj(p);
    for (TPunkt p : c.pola) dodaj(p);
  }
  w.zdanie = ZdanieKroku(u);
  return w;
}

TKrokGracza NastepnyKrokGracza(const TPlansza& p) {
  const TSiec s = plansze::ZbudujSiec(p);
  // The network is rebuilt on every call.
  return KrokGracza(s, plansze::NastepnyKrok(s, KandydaciWpisow(s, p)));
}

}  // namespace sumora
