#include "odzysk_gry.h"

#include "dokument.h"
#include "przebieg_gry.h"

namespace sumora {

namespace fs = std::filesystem;

const char* const PYTANIE_ODZYSK = "Przywrócić niezakończoną grę?";

namespace {

fs::path Plik(const TSesja& s) { return PlikOdzysku(s.stan.folder_uzytkownika, s.stan.nr_gracza); }

bool GraTrwa(const TSesja& s) {
  return s.stan.tryb_ekranu == ekran_gry && s.stan.stan_gry < GRA_ZAKONCZONA;
}

void Zapisz(TSesja& s, TOdzysk o) {
  const TStatus w = ZapiszOdzysk(Plik(s), o);
  s.odzysk = std::move(o);
  s.odzysk_czas = s.zegar.Teraz();
  if (w.ok()) {
    s.odzysk_na_dysku = true;
    return;
  }
  if (s.odzysk_blad_zgloszony || s.koniec_programu) return;
  s.odzysk_blad_zgloszony = true;
  s.odzysk_blad = "Nie można zapisać kopii niezakończonej gry.\r\n" + w.opis;
}

// Moves a copy that cannot come back aside, so nothing of it is lost.
void Odloz(TSesja& s, const std::string& dlaczego) {
  const fs::path p = Plik(s);
  OdlozUszkodzony(p);
  s.dialogi.PokazKomunikat(dlaczego + "\r\nJej treść leży w pliku " + p.string() + ".damaged.", znaczek_blad);
}

}  // namespace

TOdzysk ObrazGry(const TSesja& s) {
  const TStanGry& st = s.stan;
  TOdzysk o;
  o.nr_gracza = st.nr_gracza;
  if (st.gra_wlasna) {
    o.rodzaj = RODZAJ_WLASNY;
    o.nr_planszy = s.wlasna.nr_planszy;
    o.trudnosc = s.wlasna.trudnosc;
    o.pozycja = st.poz_wlasnych;
  } else {
    const TWierszListy& w = s.WybranyWiersz();
    o.rodzaj = st.rodz_sud;
    o.nr_planszy = w.nr_planszy;
    o.trudnosc = w.trudnosc;
    o.pozycja = st.poz_listy;
  }
  o.zapisana = st.gra_zapisana;
  o.czas = st.czas_bazowy + st.sekundy_sesji;
  o.nierozliczone = st.sekundy_sesji;
  for (int i = 0; i < ROZMIAR; ++i) {
    o.plansza[i] = ZapiszWierszLiczb(s.plansza.wartosci[i]);
    o.notatki[i] = ZapiszWierszNotatek(s.plansza.notatki[i]);
  }
  return o;
}

void ZapiszOdzyskGry(TSesja& s) {
  if (GraTrwa(s)) Zapisz(s, ObrazGry(s));
}

void PilnujOdzysku(TSesja& s) {
  if (s.stan.tryb_ekranu != ekran_gry || s.koniec_programu) return;
  if (!GraTrwa(s)) {
    if (s.odzysk_na_dysku) UsunOdzysk(s);
    return;
  }
  TOdzysk teraz = ObrazGry(s);
  const double odstep = s.zegar.Teraz() - s.odzysk_czas;
  const bool ruchy = teraz.plansza != s.odzysk.plansza || teraz.notatki != s.odzysk.notatki;
  const bool zegar = teraz.czas != s.odzysk.czas;
  if ((ruchy && odstep >= ODSTEP_ODZYSKU) || (zegar && odstep >= ODSTEP_ODZYSKU_ZEGARA))
    Zapisz(s, std::move(teraz));
}

void UsunOdzysk(TSesja& s) {
  std::error_code ec;
  fs::remove(Plik(s), ec);
  s.odzysk_na_dysku = false;
  s.gra_odzyskana = false;
  s.odzysk = s.stan.tryb_ekranu == ekran_gry ? ObrazGry(s) : TOdzysk{};
  s.odzysk_czas = s.zegar.Teraz();
}

void ZaproponujOdzysk(TSesja& s) {
  const int gracz = s.stan.nr_gracza;
  if (gracz <= 0 || s.koniec_programu || s.stan.tryb_ekranu != ekran_wyboru) return;
  if (!s.odzysk_zaproponowany.insert(gracz).second) return;
  TOdzysk o;
  const TStatus w = CzytajOdzysk(Plik(s), o);
  if (w.kod == TKodStatusu::brak_pliku) return;
  if (!w.ok() || o.nr_gracza != gracz)
    return Odloz(s, "Kopia niezakończonej gry jest uszkodzona i nie zostanie przywrócona.");
  if (!Zapytaj(s, PYTANIE_ODZYSK)) {
    if (!s.koniec_programu) UsunOdzysk(s);
    return;
  }
  if (!PrzywrocGre(s, o)) {
    if (!s.koniec_programu) Odloz(s, "Niezakończonej gry nie można przywrócić.");
    return;
  }
  s.gra_odzyskana = true;
  ZapiszOdzyskGry(s);
}

void ZakonczBezPytania(TSesja& s) {
  if (s.koniec_programu) return;
  s.koniec_programu = true;
  if (s.stan.tryb_ekranu == ekran_gry) {
    TOdzysk o = ObrazGry(s);
    RozliczCzasGry(s);
    o.nierozliczone = 0;
    if (GraTrwa(s)) Zapisz(s, std::move(o));
  }
  ZapiszGracza(s);
}

}  // namespace sumora
