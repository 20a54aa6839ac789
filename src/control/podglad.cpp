/*
 * Draws the selected list row's board as a small picture and keeps the last few pictures. Ustaw
 * builds a key from the skin's first cell picture, the family, level, list position, board number,
 * player, save count and last save time. It reuses a kept picture with the same key or calls
 * Zbuduj. Zbuduj reads the board through the store, opening the family's board file and recording
 * it in rodz_sud_wczytany, the field game opening also checks. It lays the saved digits from a
 * document that OtworzZapisane rereads only when the saved-games file changed.
 */
#include "podglad.h"

#include <QPainter>
#include <algorithm>

#include "przebieg_gry.h"
#include "sesja.h"
#include "uklad_ekranow.h"

namespace sumora {

namespace fs = std::filesystem;

// Rereads only when the family or the file's write time differs. A missing or unreadable file
// becomes an empty document with a zero time, and because a match also needs no error, it is
// retried on every call.
void TPodglad::OtworzZapisane(TSesja& s, int rodzaj) {
  const fs::path plik = s.magazyn.PlikZapisanych(rodzaj);
  std::error_code ec;
  const fs::file_time_type czas = fs::last_write_time(plik, ec);
  if (rodzaj == rodzaj_zapisanych_ && !ec && czas == czas_zapisanych_) return;
  if (ec || zapisane_.Otworz(plik) != plik_otwarty) zapisane_.Nowy();
  rodzaj_zapisanych_ = rodzaj;
  czas_zapisanych_ = ec ? fs::file_time_type{} : czas;
}

// The board of the row with the player's saved digits, drawn from the skin's cells
// of its size class; null when the board cannot be read.
QImage TPodglad::Zbuduj(TSesja& s, const TKlucz& k) {
  TMagazyn& m = s.magazyn;
  // The board file is the one a game of the family opens: read once per family.
  if (s.stan.rodz_sud_wczytany != k.rodzaj || m.rodzaj_plansz != k.rodzaj) {
    // Cleared before opening, so a failed open leaves no family claimed as loaded and the next
    // game opening reopens the file itself.
    s.stan.rodz_sud_wczytany = 0;
    if (m.OtworzPlikPlansz(k.rodzaj) != plik_otwarty) return {};
    s.stan.rodz_sud_wczytany = k.rodzaj;
  }
  m.WybierzPlanszePoziomu(k.poziom == 0, k.poziom == 1, k.poziom == 2);
  TPlansza p;
  WyczyscPlansze(p);
  if (!m.WczytajPlansze(k.pozycja, p).ok()) return {};
  // The save is read into a copy, so a failed read still shows the bare board.
  if (k.il_zapisow > 0) {
    OtworzZapisane(s, k.rodzaj);
    TPlansza zapis = p;
    if (WczytajZapisZDokumentu(zapisane_, k.rodzaj, k.poziom, k.pozycja, k.gracz, zapis).ok()) p = std::move(zapis);
  }
  UstawGeometrie(p);
  const TUkladPlanszy& u = p.uklad;
  int i = 0;
  while (i < 3 && u.rozm_planszy > uklad::ROZMIAR_PODGLADU[i]) ++i;
  const int bok = uklad::BOK_PODGLADU[i];
  const TKolekcjaObrazow& w = s.grafika.il_wybor_gry;
  const int pole = w.Indeks(QString("podglad%1_pole").arg(bok));
  if (pole < 0) return {};
  // The pictures follow "podglad<side>_pole" in order: clue at +1, blocked at +2, and digits 1 to
  // 9 at +3 to +11 through cyfra + d.
  const int suma = pole + 1, blok = pole + 2, cyfra = pole + 2;  // cyfra + d, d 1..9
  QImage o(u.szer_planszy * bok, u.wys_planszy * bok, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  QPainter malarz(&o);
  for (int x = 0; x < u.szer_planszy; ++x)
    for (int y = 0; y < u.wys_planszy; ++y) {
      const int d = p.wartosci[x][y];
      int nr = -1;
      switch (RodzajPola(p, x, y)) {
        case TRodzajPola::zablokowane: nr = blok; break;
        case TRodzajPola::suma: nr = suma; break;
        // A play cell with no digit, or with a value outside 1..9, shows the empty cell picture.
        case TRodzajPola::gra: nr = d >= 1 && d <= 9 ? cyfra + d : pole; break;
        case TRodzajPola::poza: break;
      }
      if (nr >= 0) w.Rysuj(malarz, nr, x * bok, y * bok);
    }
  return o;
}

void TPodglad::Ustaw(TSesja& s) {
  const TStanGry& st = s.stan;
  const TWierszListy& r = s.WybranyWiersz();
  const TKolekcjaObrazow& w = s.grafika.il_wybor_gry;
  // The skin's first picture's cache key is 0 with no pictures; a different skin gives a different
  // key and forces a rebuild.
  const TKlucz k{w.Ilosc() > 0 ? w.Obraz(0).cacheKey() : 0,
                 st.rodz_sud, s.Poziom(), st.poz_listy, r.nr_planszy, st.nr_gracza, r.il_zapisow, r.czas_ost_zapis};
  if (!CzyPozycjaNaLiscie(s, st.poz_listy) || st.rodz_sud < 1 || st.rodz_sud > RODZIN) {
    jest_ = false;
    return;
  }
  // Same key as the picture already shown: nothing to rebuild or reorder.
  if (jest_ && k == pokazany_) return;
  // A hit moves to the front, a miss is built and put there, and past 16 entries the oldest goes.
  // Null pictures are kept too, so an unreadable board is not read again under the same key.
  auto z = std::find_if(zachowane_.begin(), zachowane_.end(), [&](const auto& e) { return e.first == k; });
  std::pair<TKlucz, QImage> e;
  if (z != zachowane_.end()) {
    e = std::move(*z);
    zachowane_.erase(z);
  } else {
    e = {k, Zbuduj(s, k)};
  }
  zachowane_.push_front(e);
  if (zachowane_.size() > ZACHOWANYCH) zachowane_.pop_back();
  pokazany_ = k;
  jest_ = !e.second.isNull();
  if (!jest_) return;
  const TObraz obraz{"podglad", false, 0, e.second};
  if (obraz_.Ilosc() == 0) obraz_.Dodaj(obraz);
  else obraz_.Ustaw(0, obraz);
}

}  // namespace sumora
