#include "kombinacje_okna.h"

#include <algorithm>

#include "klatka.h"
#include "uklad_ekranow.h"

namespace sumora {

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
    if (o.suma_pole.x >= 0) dodaj(o.suma_pole);
    for (TPunkt c : o.pola) dodaj(c);
  }
  return r;
}

TProstokat MiejscePanelu(const TPlansza& p, int x, int y) {
  const std::vector<TProstokat> odkryte = PolaOdcinkow(p, x, y);
  const char* miejsca[4] = {"gra.kombinacje1", "gra.kombinacje2", "gra.kombinacje3", "gra.kombinacje4"};
  TProstokat pierwsze;
  for (int i = 0; i < 4; ++i) {
    const uklad::TMiejsce& m = uklad::Miejsce(miejsca[i]);
    const TProstokat r{m.x, m.y, m.w, m.h};
    if (i == 0) pierwsze = r;
    if (std::none_of(odkryte.begin(), odkryte.end(), [&](const TProstokat& c) { return c.Przecina(r); })) return r;
  }
  return pierwsze;
}

TPanelKombinacji PanelKombinacji(const TSesja& s) {
  TPanelKombinacji k;
  const TStanGry& st = s.stan;
  if (!s.Gracz().kombinacje || st.tryb_ekranu != ekran_gry || ZaslonaPokazana(st)) return k;
  const int x = st.kursor_x, y = st.kursor_y;
  if (x < 0 || y < 0 || x >= ROZMIAR || y >= ROZMIAR || !CzyPoleGry(s.plansza, x, y)) return k;
  k.widoczny = true;
  k.miejsce = MiejscePanelu(s.plansza, x, y);
  k.odcinki[0] = KombinacjeOdcinka(OdcinekPola(s.plansza, x, y, true));
  k.odcinki[1] = KombinacjeOdcinka(OdcinekPola(s.plansza, x, y, false));
  return k;
}

int KolumnyZestawow(int n) {
  const int szer = std::max(n, 1) * uklad::Miejsce("gra.kombinacje_cyfra").w;
  return std::max(1, (uklad::SZER_KOMBINACJI + uklad::ODSTEP_ZESTAWOW) / (szer + uklad::ODSTEP_ZESTAWOW));
}

}  // namespace sumora
