#include "nastepny_krok.h"

#include <algorithm>

#include "kombinacje.h"

namespace sumora {

using plansze::TNastepnyKrok;
using plansze::TSiec;

std::vector<MaskaCyfr> KandydaciWpisow(const TSiec& s, const TPlansza& p) {
  std::vector<MaskaCyfr> k(s.pola.size(), WSZYSTKIE_CYFRY);
  for (std::size_t c = 0; c < s.pola.size(); ++c) {
    const int d = p.wartosci[s.pola[c].x][s.pola[c].y];
    if (d >= 1 && d <= 9) k[c] = Bit(d);
  }
  return k;
}

const char* NazwaStopnia(int stopien) {
  static const char* const NAZWY[] = {"", "zbiory", "zbiory_kandydatow", "podzbiory", "wypelnienia", "proby"};
  return stopien >= 1 && stopien <= plansze::STOPNIE ? NAZWY[stopien] : "";
}

namespace {

std::string Liczebnik(int n) {
  static const char* const L[] = {"", "jednym", "dwóch", "trzech", "czterech", "pięciu",
                                  "sześciu", "siedmiu", "ośmiu", "dziewięciu"};
  return n >= 1 && n <= 9 ? L[n] : std::to_string(n);
}

// A run whose clue and length leave one set of digits, read without any placed digit.
std::string JedynyZbior(const TSiec& s, const TNastepnyKrok& k) {
  for (const plansze::TWniosek& w : k.lancuch) {
    if (w.stopien != 1 || w.przebieg < 0) continue;
    const plansze::TPrzebieg& r = s.przebiegi[w.przebieg];
    const int n = static_cast<int>(r.pola.size());
    if (LiczbaKombinacji(r.suma, n) != 1) continue;
    std::string cyfry;
    for (char c : TabelaKombinacji(r.suma, n, 1)) cyfry += (cyfry.empty() ? "" : " + ") + std::string(1, c);
    return "Suma " + std::to_string(r.suma) + " w " + Liczebnik(n) + " polach to zawsze " + cyfry + ".";
  }
  return "";
}

}  // namespace

std::string ZdanieKroku(const TSiec& s, const TNastepnyKrok& k) {
  switch (k.najtrudniejszy) {
    case 1: {
      const std::string z = JedynyZbior(s, k);
      if (!z.empty()) return z;
      return "Zestawy cyfr pasujące do sum obu przebiegów zostawiają w zaznaczonym polu tylko jedną cyfrę.";
    }
    case 2: return "Cyfra, której potrzebuje każdy pasujący zestaw cyfr przebiegu, ma w nim już tylko jedno miejsce.";
    case 3:
      return "Kilka pól przebiegu dzieli między siebie tyle samo cyfr, więc tych cyfr nie może być w jego pozostałych "
             "polach.";
    case 4:
      return "Tylko niektóre pełne wypełnienia przebiegu pasują do przebiegów, które go krzyżują, i wszystkie stawiają w "
             "zaznaczonym polu tę samą cyfrę.";
    default: return "Następnej cyfry nie da się teraz ustalić bez prób.";
  }
}

TKrokGracza NastepnyKrokGracza(const TPlansza& p) {
  const TSiec s = plansze::ZbudujSiec(p);
  const TNastepnyKrok k = plansze::NastepnyKrok(s, KandydaciWpisow(s, p));
  TKrokGracza w;
  w.wynik = k.wynik;
  if (k.wynik != TNastepnyKrok::krok) return w;
  w.cel = s.pola[k.pole];
  w.cyfra = k.cyfra;
  w.najtrudniejszy = k.najtrudniejszy;
  w.zdanie = ZdanieKroku(s, k);
  auto dodaj = [&](TPunkt t) {
    if (t.x >= 0 && !(t == w.cel) && std::find(w.powod.begin(), w.powod.end(), t) == w.powod.end()) w.powod.push_back(t);
  };
  for (const plansze::TWniosek& d : k.lancuch) {
    if (d.przebieg < 0) {
      dodaj(s.pola[d.pole]);
      continue;
    }
    const plansze::TPrzebieg& r = s.przebiegi[d.przebieg];
    dodaj(r.naglowek);
    for (int c : r.pola) dodaj(s.pola[c]);
  }
  return w;
}

}  // namespace sumora
