/*
 * Holds what a flow test expects the program to have done: the shapes boards take and each shape's
 * one solution, counters looked up by their element names, and the game's life in the model.
 * Records live in a map keyed by player and board, and Rekord creates one on first use. Otworz
 * counts a try and drops the player's recovery copy. Ksieguj adds only seconds not yet booked, so
 * Opusc can call it without counting twice. Rozwiazana builds on UsunZapis, and UsunPlansze drops
 * a board's records and saves for every player.
 */
#include "model.h"

#include <algorithm>
#include <stdexcept>

#include "dokladny.h"
#include "plansze_testowe.h"

namespace sumora::przeplywy {

std::string Nazwa(TId id) { return "family " + std::to_string(id.rodzaj) + " board " + std::to_string(id.nr); }

// Each shape is three text rows drawn by test::Narysuj; the index must lie in 0..WZOROW-1.
const std::vector<std::string>& Wzor(int wzor) {
  static const std::vector<std::string> wzory[WZOROW] = {
      {"# 3\\ 4\\", "\\4 . .", "\\3 . ."},
      {"# 4\\ 3\\", "\\3 . .", "\\4 . ."},
      {"# 4\\ 6\\", "\\3 . .", "\\7 . ."},
  };
  return wzory[wzor];
}

TCyfry CyfryPlanszy(const TPlansza& p) {
  TCyfry c{};
  for (int i = 0; i < 4; ++i) c[i] = p.wartosci[POLA[i].x][POLA[i].y];
  return c;
}

std::string Tekst(const TCyfry& c) {
  std::string t;
  for (int d : c) t += std::to_string(d);
  return t;
}

const TCyfry& Rozwiazanie(int wzor) {
  // Worked out once, on first use, by the exact solver asked for up to 2 solutions, so a second
  // solution shows as a count above 1 and the shape is rejected with a throw.
  static const auto rozwiazania = [] {
    std::array<TCyfry, WZOROW> r{};
    for (int w = 0; w < WZOROW; ++w) {
      TPlansza p = test::Narysuj(Wzor(w));
      KopiujDoRoboczych(p);
      WyczyscWpisyRobocze(p);
      const TWynikDokladny wynik = PoliczRozwiazania(p, 2);
      if (wynik.liczba_rozwiazan != 1) throw std::logic_error("a shape without one solution");
      for (int i = 0; i < 4; ++i) r[w][i] = wynik.rozwiazanie[POLA[i].x][POLA[i].y];
    }
    return r;
  }();
  return rozwiazania[wzor];
}

namespace {
// Returns a reference, so one chain serves both Licznik overloads; an unknown name throws rather
// than reading a wrong counter.
template <class TR>
auto& PoleRekordu(TR& r, std::string_view nazwa) {
  if (nazwa == "IL_PROB") return r.il_prob;
  if (nazwa == "IL_SUKCESOW") return r.il_sukcesow;
  if (nazwa == "IL_PODDAN") return r.il_poddan;
  if (nazwa == "IL_ZAPISOW") return r.il_zapisow;
  if (nazwa == "IL_PODPOWIEDZI") return r.il_podpowiedzi;
  if (nazwa == "CZAS") return r.czas;
  if (nazwa == "CZAS_OST_ZAPIS") return r.czas_ost_zapis;
  if (nazwa == "NAJLEPSZY_CZAS") return r.najlepszy_czas;
  throw std::invalid_argument("no counter " + std::string(nazwa));
}
}  // namespace

int& Licznik(TRekord& r, std::string_view nazwa) { return PoleRekordu(r, nazwa); }
int Licznik(const TRekord& r, std::string_view nazwa) { return PoleRekordu(r, nazwa); }

const TPlanszaModelu* TModel::Plansza(TId id) const {
  for (const auto& p : plansze)
    if (p.id == id) return &p;
  return nullptr;
}

// Only boards of family RODZAJ_WLASNY and above are matched by description, and the first in file
// order wins.
const TPlanszaModelu* TModel::PlanszaOOpisie(const std::string& opis) const {
  for (const auto& p : plansze)
    if (p.id.rodzaj >= RODZAJ_WLASNY && p.opis == opis) return &p;
  return nullptr;
}

std::vector<int> TModel::Poziom(int rodzaj, int poziom) const {
  std::vector<int> nr;
  for (const auto& p : plansze)
    if (p.id.rodzaj == rodzaj && p.poziom == poziom) nr.push_back(p.id.nr);
  return nr;
}

// 0 when no player has that name.
int TModel::NumerGracza(const std::string& nazwa) const {
  for (const auto& [nr, n] : gracze)
    if (n == nazwa) return nr;
  return 0;
}

std::string TModel::NazwaGracza(int nr) const {
  for (const auto& [n, nazwa] : gracze)
    if (n == nr) return nazwa;
  return "?";
}

void TModel::Otworz(TId id, bool zapisana, int bazowy, const TCyfry& cyfry, TPomoce pomoce) {
  TGraModelu g;
  g.id = id;
  // A board the model does not know takes shape 0.
  g.wzor = Plansza(id) ? Plansza(id)->wzor : 0;
  g.cyfry = cyfry;
  g.zapisana = zapisana;
  g.bazowy = bazowy;
  g.pomoce = pomoce;
  // Kept so the helps used since this opening can be told apart from those the save or copy
  // brought.
  g.pomoce_przy_otwarciu = pomoce.od;
  gra = g;
  Rekord(id).il_prob += 1;
  kopie.erase(gracz);
  ekran = ekran_gry;
}

void TModel::Ksieguj() {
  if (!gra || !Plansza(gra->id)) return;
  TRekord& r = Rekord(gra->id);
  // Only the seconds since the last booking are added: with sekundy 30 and zaksiegowane 10, CZAS
  // gains 20 and zaksiegowane becomes 30, so a second call adds 0.
  r.czas += gra->sekundy - gra->zaksiegowane;
  gra->zaksiegowane = gra->sekundy;
  // With a save, CZAS_OST_ZAPIS takes the whole clock, bazowy plus sekundy, rather than gaining
  // seconds.
  if (gra->zapisana) r.czas_ost_zapis = gra->Zegar();
}

void TModel::Opusc() {
  Ksieguj();
  gra.reset();
  kopie.erase(gracz);
  ekran = ekran_wyboru;
}

bool TModel::Rozwiazana() {
  // False once the game has ended, so solving twice counts one success.
  if (!gra || gra->koniec || gra->cyfry != Rozwiazanie(gra->wzor)) return false;
  gra->koniec = true;
  TRekord& r = Rekord(gra->id);
  r.il_sukcesow += 1;
  // 0 stands for no best time yet, so the first success always sets it.
  if (r.najlepszy_czas == 0 || r.najlepszy_czas > gra->Zegar()) r.najlepszy_czas = gra->Zegar();
  // Also sets IL_ZAPISOW to 0 and marks the game on screen unsaved.
  UsunZapis(gra->id);
  return true;
}

void TModel::UsunZapis(TId id) {
  zapisy.erase({gracz, id});
  Rekord(id).il_zapisow = 0;
  if (gra && gra->id == id) gra->zapisana = false;
}

// Needs a game on screen; both ends of the help range move up by one.
void TModel::Pomoc() {
  gra->pomoce.Dodaj();
  Rekord(gra->id).il_podpowiedzi += 1;
}

void TModel::UsunPlansze(TId id) {
  std::erase_if(plansze, [&](const TPlanszaModelu& p) { return p.id == id; });
  std::erase_if(rekordy, [&](const auto& r) { return r.first.second == id; });
  std::erase_if(zapisy, [&](const auto& z) { return z.first.second == id; });
}

}  // namespace sumora::przeplywy
