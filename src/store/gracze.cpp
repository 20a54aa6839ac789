// Players file: opening, repair, reading, adding, changing and removing players,
// the sorted players list.

#include <algorithm>
#include <cstdint>

#include "klucz.h"
#include "magazyn.h"

namespace sumora {

namespace fs = std::filesystem;

namespace {

std::string NazwaRodziny(int f) { return "SUD_PLANSZA" + std::to_string(f); }
const char* const POLA_POZIOMOW[] = {"PLANSZA_TRUDNOSC0", "PLANSZA_TRUDNOSC1", "PLANSZA_TRUDNOSC2"};

TGracz CzytajGracza(TOdczyt& o, pugi::xml_node e) {
  TGracz g;
  g.id_gracza = o.Licznik(e, "NR_GRACZA");
  g.nazwa = CzytajTekst(e, "NAZWA");
  g.ost_rodz_sud = o.Liczba(e, "OST_RODZ_SUD", 0, RODZIN);
  g.skorka = o.Liczba(e, "SKORKA", 0, 2);
  g.rodz_znakow = o.Liczba(e, "RODZ_ZNAKOW", 0, 2);
  g.pokaz_podpowiedzi = o.Logiczna(e, "POKAZ_PODPOWIEDZI");
  g.pokaz_konflikty = o.Logiczna(e, "POKAZ_KONFLIKTY");
  g.pelny_ekran = o.Logiczna(e, "PELNY_EKRAN");
  g.dwuklik_listy_gier = o.Liczba(e, "DWUKLIK_LISTY_GIER", 0, 1);
  g.wyswietl_czas = o.Liczba(e, "WYSWIETL_CZAS", 0, 2);
  g.los_proby = o.Logiczna(e, "LOS_PROBY");
  g.los_sukcesy = o.Logiczna(e, "LOS_SUKCESY");
  g.los_poddania = o.Logiczna(e, "LOS_PODDANIA");
  g.los_zapisy = o.Logiczna(e, "LOS_ZAPISY");
  for (int f = 1; f <= RODZIN; ++f) {
    const pugi::xml_node r = Element(e, NazwaRodziny(f).c_str());
    for (int k = 0; k < 3; ++k) g.sud_plansza[f][k] = o.Licznik(r, POLA_POZIOMOW[k]);
    g.sud_trudnosc[f] = o.Liczba(r, "WYB_TRUDNOSC", 0, 2);
  }
  return g;
}

// Every field of the player, in the order of a new record; missing elements are created.
void ZapiszPolaGracza(pugi::xml_node e, const TGracz& g) {
  ZapiszLiczbe(e, "NR_GRACZA", g.id_gracza);
  ZapiszTekst(e, "NAZWA", g.nazwa);
  ZapiszLiczbe(e, "OST_RODZ_SUD", g.ost_rodz_sud);
  ZapiszLiczbe(e, "SKORKA", g.skorka);
  ZapiszLiczbe(e, "RODZ_ZNAKOW", g.rodz_znakow);
  ZapiszLogiczna(e, "POKAZ_PODPOWIEDZI", g.pokaz_podpowiedzi);
  ZapiszLogiczna(e, "POKAZ_KONFLIKTY", g.pokaz_konflikty);
  ZapiszLogiczna(e, "PELNY_EKRAN", g.pelny_ekran);
  ZapiszLiczbe(e, "DWUKLIK_LISTY_GIER", g.dwuklik_listy_gier);
  ZapiszLiczbe(e, "WYSWIETL_CZAS", g.wyswietl_czas);
  ZapiszLogiczna(e, "LOS_PROBY", g.los_proby);
  ZapiszLogiczna(e, "LOS_SUKCESY", g.los_sukcesy);
  ZapiszLogiczna(e, "LOS_PODDANIA", g.los_poddania);
  ZapiszLogiczna(e, "LOS_ZAPISY", g.los_zapisy);
  for (int f = 1; f <= RODZIN; ++f) {
    const std::string nazwa = NazwaRodziny(f);
    pugi::xml_node r = Element(e, nazwa.c_str());
    if (!r) r = e.append_child(nazwa.c_str());
    for (int k = 0; k < 3; ++k) ZapiszLiczbe(r, POLA_POZIOMOW[k], g.sud_plansza[f][k]);
    ZapiszLiczbe(r, "WYB_TRUDNOSC", g.sud_trudnosc[f]);
  }
}

TWezly WszyscyGracze(const TDokument& dok) { return Elementy(dok.Korzen().parent(), "GRACZ"); }

pugi::xml_node ElementGracza(const TDokument& dok, int nr) {
  for (pugi::xml_node e : WszyscyGracze(dok))
    if (CzytajLiczbe(e, "NR_GRACZA") == nr) return e;
  return {};
}

TStatus BladGraczy(const fs::path& plik, TStatus b) {
  b.opis = plik.filename().string() + ": " + b.opis;
  return b;
}

}  // namespace

TWynikOtwarcia TMagazyn::OtworzPlikGraczy() {
  elementy_graczy.clear();
  return dok_graczy.Otworz(PlikGraczy());
}

TStatus TMagazyn::NowyPlikGraczy() {
  dok_graczy.Nowy();
  elementy_graczy.clear();
  pugi::xml_node dane = dok_graczy.Dok().append_child("ROOT").append_child("DANE");
  ZapiszLiczbe(dane, "NR_GRACZ_AKTYWNY", 0);
  ZapiszLiczbe(dane, "NR_GRACZ_OSTATNI", NajwiekszyNumerGracza());
  return dok_graczy.Zapisz(PlikGraczy());
}

TStatus TMagazyn::NaprawPlikGraczy(TWynikOtwarcia status) {
  const fs::path plik = PlikGraczy();
  for (int runda = 0; runda < 2 && status != plik_otwarty; ++runda) {
    std::error_code ec;
    fs::create_directories(plik.parent_path(), ec);
    if (ec) return {TKodStatusu::blad_zapisu, plik.parent_path().string() + ": " + ec.message()};
    if (status == plik_uszkodzony || !fs::exists(plik)) {
      if (TStatus s = OdlozUszkodzony(plik); !s.ok()) return s;
      if (TStatus s = NowyPlikGraczy(); !s.ok()) return s;
    }
    status = OtworzPlikGraczy();
  }
  if (status == plik_otwarty) return TStatus::Ok();
  return {status == plik_brak ? TKodStatusu::brak_pliku : TKodStatusu::uszkodzony_plik,
          plik.string() + ": nie daje się otworzyć po naprawie"};
}

TStatus TMagazyn::WczytajGraczy(TStanGry& stan) {
  TOdczyt o;
  const std::int32_t aktywny = o.Licznik(dok_graczy.Korzen(), "NR_GRACZ_AKTYWNY");
  if (o.Blad()) return BladGraczy(PlikGraczy(), *o.Blad());
  TWezly elementy = WszyscyGracze(dok_graczy);
  std::map<int, TGracz> nowi;
  std::vector<TListaPomocnicza> lista;
  lista.reserve(elementy.size());
  for (std::size_t i = 0; i < elementy.size(); ++i) {
    TGracz g = CzytajGracza(o, elementy[i]);
    if (o.Blad())
      return BladGraczy(PlikGraczy(), {o.Blad()->kod, "gracz " + std::to_string(i) + ": " + o.Blad()->opis});
    lista.push_back({g.id_gracza, g.nazwa, KluczSortowania(g.nazwa)});
    nowi[g.id_gracza] = std::move(g);
  }
  gracze = std::move(nowi);
  lista_graczy = std::move(lista);
  elementy_graczy = std::move(elementy);
  stan.nr_gracza = aktywny;
  stan.ilosc_graczy = static_cast<int>(lista_graczy.size());
  return TStatus::Ok();
}

TStatus TMagazyn::ZapiszGracza(int nr, TStanGry& stan) {
  // A player the table does not hold keeps his element as it is.
  const auto g = gracze.find(nr);
  const pugi::xml_node e = ElementGracza(dok_graczy, nr);
  if (e && g != gracze.end()) ZapiszPolaGracza(e, g->second);
  const TStatus zapis = ZapiszPlikGraczy();
  const TStatus odczyt = WczytajGraczy(stan);
  return zapis.ok() ? odczyt : zapis;
}

void TMagazyn::ZapiszAktywnegoGracza(int nr_gracza) {
  ZapiszLiczbe(dok_graczy.Korzen(), "NR_GRACZ_AKTYWNY", nr_gracza);
}

TStatus TMagazyn::DodajGracza(const std::string& nazwa, TStanGry& stan) {
  pugi::xml_node korzen = dok_graczy.Korzen();
  if (!korzen) return {TKodStatusu::brak_pliku, "plik graczy nie jest otwarty"};
  TOdczyt o;
  std::int64_t m = 0;
  for (pugi::xml_node e : WszyscyGracze(dok_graczy)) m = std::max<std::int64_t>(m, o.Licznik(e, "NR_GRACZA"));
  const std::int64_t ostatni = o.Licznik(korzen, "NR_GRACZ_OSTATNI");
  if (o.Blad()) return BladGraczy(PlikGraczy(), *o.Blad());
  const std::int64_t nowy = ostatni >= m ? ostatni + 1 : m + 11;
  if (nowy > INT32_MAX) return {TKodStatusu::bledne_dane, "brak wolnego numeru gracza"};

  pugi::xml_node e = korzen.append_child("GRACZ");
  ZapiszLiczbe(korzen, "NR_GRACZ_AKTYWNY", static_cast<std::int32_t>(nowy));
  ZapiszLiczbe(korzen, "NR_GRACZ_OSTATNI", static_cast<std::int32_t>(nowy));
  TGracz g;
  g.id_gracza = static_cast<std::int32_t>(nowy);
  g.nazwa = nazwa;
  g.ost_rodz_sud = 1;
  ZapiszPolaGracza(e, g);
  return WczytajGraczy(stan);
}

TStatus TMagazyn::UsunGracza(int nr, int nowy_aktywny, TStanGry& stan) {
  if (pugi::xml_node e = ElementGracza(dok_graczy, nr)) e.parent().remove_child(e);
  ZapiszAktywnegoGracza(nowy_aktywny);
  return WczytajGraczy(stan);
}

TStatus TMagazyn::ZapiszPlikGraczy() const { return dok_graczy.Zapisz(PlikGraczy()); }

bool TMagazyn::CzyGraczIstnieje(const std::string& nazwa, int ostatni) const {
  const std::u16string szukana = WielkieLitery(nazwa);
  const int ile = std::min(ostatni + 1, static_cast<int>(lista_graczy.size()));
  for (int k = 0; k < ile; ++k)
    if (WielkieLitery(lista_graczy[k].nazwa) == szukana) return true;
  return false;
}

int TMagazyn::IndeksNaLiscieGraczy(int nr, int ostatni) const {
  const int ile = std::min(ostatni + 1, static_cast<int>(lista_graczy.size()));
  for (int k = 0; k < ile; ++k)
    if (lista_graczy[k].id_gracza == nr) return k;
  return 0;
}

void TMagazyn::SortujListeGraczy(int ostatni) {
  const int ile = std::clamp(ostatni + 1, 0, static_cast<int>(lista_graczy.size()));
  std::stable_sort(lista_graczy.begin(), lista_graczy.begin() + ile,
                   [](const TListaPomocnicza& a, const TListaPomocnicza& b) {
                     return a.nazwa_uppercase < b.nazwa_uppercase;
                   });
}

int TMagazyn::NajwiekszyNumerGracza() const {
  int najwiekszy = 0;
  for (int rodzaj = 1; rodzaj <= RODZAJ_WLASNY; ++rodzaj) {
    TDokument dok;
    if (dok.Otworz(PlikGier(rodzaj)) != plik_otwarty) continue;
    for (pugi::xml_node g : dok.Wybierz(TEKST_NUMEROW_GRACZY))
      if (const auto nr = CzytajLiczbe(g, "NR_GRACZA")) najwiekszy = std::max(najwiekszy, *nr);
  }
  return najwiekszy;
}

}  // namespace sumora
