/*
 * Gives the rest of the game logic values it can always use: the active player, skin, family,
 * level and list rows fall back to a blank record or a default when the store has none or holds a
 * value out of range. Zapytaj asks a yes/cancel question through the dialog service.
 */
#include "sesja.h"

namespace sumora {

TSesja::TSesja(const std::filesystem::path& program, const std::filesystem::path& uzytkownik,
               TUslugiDialogow& d, const TZegar& z)
    : magazyn(program, uzytkownik), dialogi(d), zegar(z) {
  stan.folder_programu = program;
  stan.folder_uzytkownika = uzytkownik;
}

TGracz& TSesja::Gracz() {
  auto g = magazyn.gracze.find(stan.nr_gracza);
  if (g == magazyn.gracze.end()) {
    // The blank record is reset on each miss, so changes written into it do not carry over to the
    // next call.
    pusty_gracz_ = TGracz{};
    return pusty_gracz_;
  }
  return g->second;
}

const TGracz& TSesja::Gracz() const { return const_cast<TSesja*>(this)->Gracz(); }

int TSesja::Skorka() const {
  const int k = Gracz().skorka;
  return k >= 0 && k < LICZBA_SKOREK ? k : 0;
}

int TSesja::Rodzina() const {
  const int f = Gracz().ost_rodz_sud;
  return f >= 1 && f <= RODZIN ? f : 1;
}

int TSesja::Poziom() const {
  const int l = Gracz().sud_trudnosc[Rodzina()];
  return l >= 0 && l <= 2 ? l : 0;
}

const TWierszListy& TSesja::WybranyWiersz() const {
  return const_cast<TSesja*>(this)->Wiersz(stan.poz_listy);
}

TWierszListy& TSesja::Wiersz(int nr) {
  if (nr < 0 || nr > stan.ost_poz_listy || nr >= static_cast<int>(magazyn.wiersze_listy.size()) ||
      magazyn.gry_poziomu.empty()) {
    pusty_wiersz_ = TWierszListy{};
    return pusty_wiersz_;
  }
  return magazyn.wiersze_listy[nr];
}

TGra TSesja::Gra() {
  const TGracz& g = Gracz();
  return TGra{plansza, stan, rozwiazanie, g.pokaz_podpowiedzi, g.pokaz_konflikty};
}

bool Zapytaj(TSesja& s, const std::string& pytanie) {
  // Zeroed before the dialog so that, while the question is up, wynik_pytania does not hold the
  // previous answer.
  s.stan.wynik_pytania = 0;
  s.stan.wynik_pytania = s.dialogi.PytanieTakAnuluj(pytanie);
  return s.stan.wynik_pytania == 1;
}

}  // namespace sumora
