// Games and saved-boards files: opening, repair, deriving, list rows, counters,
// saved boards and the saved-games lists.

#include <algorithm>
#include <cstring>
#include <map>

#include "magazyn.h"

namespace sumora {

namespace fs = std::filesystem;

namespace {

bool Poza(int pozycja, std::size_t rozmiar) {
  return pozycja < 0 || static_cast<std::size_t>(pozycja) >= rozmiar;
}

TStatus PozaLista(const char* lista, int pozycja) {
  return {TKodStatusu::poza_lista, std::string(lista) + ": brak pozycji " + std::to_string(pozycja)};
}

TStatus InnaRodzina(const char* dok, int ma, int chciana) {
  return {TKodStatusu::inna_rodzina, std::string(dok) + " zawiera rodzinę " + std::to_string(ma) +
                                         ", nie " + std::to_string(chciana)};
}

// The first record of the player among the board's children after DANE.
pugi::xml_node RekordGracza(pugi::xml_node plansza, int gracz) {
  for (pugi::xml_node g : RekordyGraczy(plansza))
    if (CzytajLiczbe(g, "NR_GRACZA") == gracz) return g;
  return {};
}

// The counters of a player's record; the fields of both list rows.
struct TLiczniki {
  std::int32_t nr_gracza = 0, czas = 0, czas_ost_zapis = 0, najlepszy_czas = 0, il_podpowiedzi = 0,
               il_prob = 0, il_sukcesow = 0, il_poddan = 0, il_zapisow = 0;
};

TLiczniki CzytajLiczniki(TOdczyt& o, pugi::xml_node g) {
  TLiczniki l;
  if (!g) return l;
  l.nr_gracza = o.Licznik(g, "NR_GRACZA");
  l.czas = o.Licznik(g, "CZAS");
  l.czas_ost_zapis = o.Licznik(g, "CZAS_OST_ZAPIS");
  l.najlepszy_czas = o.Licznik(g, "NAJLEPSZY_CZAS");
  l.il_podpowiedzi = o.Licznik(g, "IL_PODPOWIEDZI");
  l.il_prob = o.Licznik(g, "IL_PROB");
  l.il_sukcesow = o.Licznik(g, "IL_SUKCESOW");
  l.il_poddan = o.Licznik(g, "IL_PODDAN");
  l.il_zapisow = o.Licznik(g, "IL_ZAPISOW");
  return l;
}

template <class TWiersz>
void PrzepiszLiczniki(const TLiczniki& l, TWiersz& w) {
  w.nr_gracza = l.nr_gracza;
  w.czas = l.czas;
  w.czas_ost_zapis = l.czas_ost_zapis;
  w.najlepszy_czas = l.najlepszy_czas;
  w.il_podpowiedzi = l.il_podpowiedzi;
  w.il_prob = l.il_prob;
  w.il_sukcesow = l.il_sukcesow;
  w.il_poddan = l.il_poddan;
  w.il_zapisow = l.il_zapisow;
}

template <class TWiersz>
void ZapiszLiczniki(pugi::xml_node g, int gracz, const TWiersz& w) {
  ZapiszLiczbe(g, "NR_GRACZA", gracz);
  ZapiszLiczbe(g, "CZAS", w.czas);
  ZapiszLiczbe(g, "CZAS_OST_ZAPIS", w.czas_ost_zapis);
  ZapiszLiczbe(g, "NAJLEPSZY_CZAS", w.najlepszy_czas);
  ZapiszLiczbe(g, "IL_PODPOWIEDZI", w.il_podpowiedzi);
  ZapiszLiczbe(g, "IL_PROB", w.il_prob);
  ZapiszLiczbe(g, "IL_SUKCESOW", w.il_sukcesow);
  ZapiszLiczbe(g, "IL_PODDAN", w.il_poddan);
  ZapiszLiczbe(g, "IL_ZAPISOW", w.il_zapisow);
}

// The row fields of one board: its number, level and the player's counters. A bad value
// reads as 0; a bad TRUDNOSC is asked of `trudnosc` (the board file) by the board's
// number. True when the record was damaged.
template <class TWiersz, class TTrudnosc>
bool CzytajRekord(pugi::xml_node plansza, int gracz, TWiersz& w, const TTrudnosc& trudnosc) {
  TOdczyt o;
  w.nr_planszy = o.Licznik(plansza, "NR_PLANSZY");
  w.trudnosc = o.Liczba(plansza, "TRUDNOSC", 0, 2);
  const bool zla_trudnosc = !o.BlednePola().empty() && o.BlednePola().back() == std::string("TRUDNOSC");
  if (zla_trudnosc) w.trudnosc = trudnosc(w.nr_planszy);
  PrzepiszLiczniki(CzytajLiczniki(o, RekordGracza(plansza, gracz)), w);
  return o.Blad().has_value();
}

// The first `ile` characters of a UTF-8 text.
std::string Poczatek(const std::string& tekst, std::size_t ile) {
  std::size_t i = 0;
  for (std::size_t znaki = 0; i < tekst.size(); ++i) {
    if ((static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80) continue;
    if (znaki++ == ile) break;
  }
  return tekst.substr(0, i);
}

void UsunDzieciOprocz(pugi::xml_node e, std::initializer_list<const char*> zostaw) {
  for (pugi::xml_node n = e.last_child(); n;) {
    pugi::xml_node poprzedni = n.previous_sibling();
    const bool zostaje = n.type() == pugi::node_element &&
                         std::any_of(zostaw.begin(), zostaw.end(),
                                     [&](const char* z) { return std::strcmp(n.name(), z) == 0; });
    if (!zostaje) e.remove_child(n);
    n = poprzedni;
  }
}

// A root that holds boards only; anything else is a file of another kind.
bool KorzenGier(pugi::xml_node korzen) {
  if (!korzen) return false;
  for (pugi::xml_node n : korzen.children())
    if (n.type() == pugi::node_element && std::strcmp(n.name(), "SUDOKU") != 0) return false;
  return true;
}

// Opens a games or saved-boards file; a wrong structure counts as not well-formed.
TWynikOtwarcia OtworzGier(TDokument& d, const fs::path& plik) {
  const TWynikOtwarcia w = d.Otworz(plik);
  if (w != plik_otwarty || KorzenGier(d.Korzen())) return w;
  d.Nowy();
  return plik_uszkodzony;
}

}  // namespace

bool CzyZdrowyPlikGier(std::string_view tekst) {
  pugi::xml_document d;
  return d.load_buffer(tekst.data(), tekst.size()) && KorzenGier(d.document_element());
}

TWynikOtwarcia TMagazyn::OtworzPlikGier(int rodzaj) {
  gry_poziomu.clear();
  rodzaj_gier = rodzaj;
  return OtworzGier(dok_gier, PlikGier(rodzaj));
}

TWynikOtwarcia TMagazyn::OtworzPlikZapisanych(int rodzaj) {
  zapisane_poziomu.clear();
  rodzaj_zapisanych = rodzaj;
  return OtworzGier(dok_zapisanych, PlikZapisanych(rodzaj));
}

TWynikOtwarcia TMagazyn::OtworzPlikZapisow(int rodzaj) {
  wybrane_zapisy.clear();
  return OtworzGier(dok_zapisow, PlikGier(rodzaj));
}

TStatus TMagazyn::Wyprowadz(int rodzaj, bool zapisane) const {
  TDokument dok;
  const fs::path zrodlo = PlikPlansz(rodzaj);
  const TWynikOtwarcia st = dok.Otworz(zrodlo);
  if (st == plik_brak) return {TKodStatusu::brak_pliku, zrodlo.string() + ": brak pliku"};
  if (st == plik_uszkodzony) return {TKodStatusu::uszkodzony_plik, zrodlo.string() + ": błędny XML"};
  for (pugi::xml_node s : Elementy(dok.Korzen(), "SUDOKU")) {
    if (zapisane) UsunDzieciOprocz(Element(s, "DANE"), {"NR_PLANSZY", "TRUDNOSC"});
    UsunDzieciOprocz(s, {"DANE"});
  }
  return dok.Zapisz(zapisane ? PlikZapisanych(rodzaj) : PlikGier(rodzaj), *pisarz, CzyZdrowyPlikGier);
}

TStatus TMagazyn::UtworzPlikGier(int rodzaj) const { return Wyprowadz(rodzaj, false); }
TStatus TMagazyn::UtworzPlikZapisanych(int rodzaj) const { return Wyprowadz(rodzaj, true); }

namespace {

TStatus UtworzFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return {TKodStatusu::blad_zapisu, folder.string() + ": " + ec.message()};
  return TStatus::Ok();
}

TStatus Nadal(const fs::path& plik, TWynikOtwarcia st) {
  if (st == plik_brak) return {TKodStatusu::brak_pliku, plik.string() + ": brak pliku po naprawie"};
  return {TKodStatusu::uszkodzony_plik, plik.string() + ": błędny XML po naprawie"};
}

// Records that say a saved game exists (IL_ZAPISOW > 0) for a board with no saved
// board of that player get 0; the numbers of those boards.
std::vector<std::int32_t> WyzerujZapisyBezPlansz(TDokument& gry, const TDokument& zapisane) {
  std::map<std::int32_t, pugi::xml_node> plansze;
  for (pugi::xml_node s : Dzieci(zapisane.Korzen()))
    if (const auto nr = CzytajLiczbe(s, "NR_PLANSZY")) plansze.emplace(*nr, s);
  std::vector<std::int32_t> wyzerowane;
  for (pugi::xml_node s : Dzieci(gry.Korzen())) {
    const auto nr = CzytajLiczbe(s, "NR_PLANSZY");
    if (!nr) continue;
    const auto zapis = plansze.find(*nr);
    for (pugi::xml_node g : RekordyGraczy(s)) {
      const auto il = CzytajLiczbe(g, "IL_ZAPISOW");
      const auto gracz = CzytajLiczbe(g, "NR_GRACZA");
      if (!il || *il <= 0 || !gracz) continue;
      if (zapis != plansze.end() && RekordGracza(zapis->second, *gracz)) continue;
      ZapiszLiczbe(g, "IL_ZAPISOW", 0);
      if (wyzerowane.empty() || wyzerowane.back() != *nr) wyzerowane.push_back(*nr);
    }
  }
  return wyzerowane;
}

}  // namespace

// A damaged file of the pair comes back from its .bak when that is sound. A games file
// without a sound copy is rebuilt with its saved boards (the counters that point to
// them are gone), as is a missing one; a saved-boards file alone is rebuilt alone.
// Then no record may say a saved game exists for a board that has none.
TStatus TMagazyn::NaprawPare(int rodzaj, bool& zmiana) {
  const fs::path gry = PlikGier(rodzaj), zapisane = PlikZapisanych(rodzaj);
  if (TStatus s = UtworzFolder(gry.parent_path()); !s.ok()) return s;
  TDokument d_gry, d_zapisane;
  TWynikOtwarcia st_gry = OtworzGier(d_gry, gry);
  TWynikOtwarcia st_zapisane = OtworzGier(d_zapisane, zapisane);
  auto przywroc = [&](const fs::path& plik, TDokument& d, TWynikOtwarcia& st) -> TStatus {
    bool przywrocono = false;
    if (TStatus s = PrzywrocZKopii(plik, CzyZdrowyPlikGier, *pisarz, przywrocono); !s.ok()) return s;
    if (przywrocono) {
      naprawy.push_back({TNaprawa::z_kopii, plik, {}});
      st = OtworzGier(d, plik);
      zmiana = true;
    }
    return TStatus::Ok();
  };
  if (st_gry == plik_uszkodzony)
    if (TStatus s = przywroc(gry, d_gry, st_gry); !s.ok()) return s;
  if (st_gry != plik_otwarty) {
    if (st_gry == plik_uszkodzony) naprawy.push_back({TNaprawa::od_nowa, gry, {}});
    for (const fs::path& p : {gry, zapisane})
      if (TStatus s = OdlozUszkodzony(p); !s.ok()) return s;
    if (TStatus s = UtworzPlikGier(rodzaj); !s.ok()) return s;
    if (TStatus s = UtworzPlikZapisanych(rodzaj); !s.ok()) return s;
    st_gry = OtworzGier(d_gry, gry);
    st_zapisane = OtworzGier(d_zapisane, zapisane);
    zmiana = true;
  }
  if (st_zapisane == plik_uszkodzony)
    if (TStatus s = przywroc(zapisane, d_zapisane, st_zapisane); !s.ok()) return s;
  if (st_zapisane != plik_otwarty) {
    if (st_zapisane == plik_uszkodzony) naprawy.push_back({TNaprawa::od_nowa, zapisane, {}});
    if (TStatus s = OdlozUszkodzony(zapisane); !s.ok()) return s;
    if (TStatus s = UtworzPlikZapisanych(rodzaj); !s.ok()) return s;
    st_zapisane = OtworzGier(d_zapisane, zapisane);
    zmiana = true;
  }
  if (st_gry != plik_otwarty || st_zapisane != plik_otwarty) return TStatus::Ok();
  if (std::vector<std::int32_t> p = WyzerujZapisyBezPlansz(d_gry, d_zapisane); !p.empty()) {
    if (TStatus s = d_gry.Zapisz(gry, *pisarz, CzyZdrowyPlikGier); !s.ok()) return s;
    naprawy.push_back({TNaprawa::wyzerowane_zapisy, gry, std::move(p)});
    zmiana = true;
  }
  return TStatus::Ok();
}

TStatus TMagazyn::NaprawRodzine(int rodzaj, TWynikOtwarcia status,
                                TWynikOtwarcia (TMagazyn::*otworz)(int)) {
  bool zmiana = false;
  if (TStatus s = NaprawPare(rodzaj, zmiana); !s.ok()) return s;
  if (zmiana || status != plik_otwarty) status = (this->*otworz)(rodzaj);
  const fs::path plik = otworz == &TMagazyn::OtworzPlikZapisanych ? PlikZapisanych(rodzaj) : PlikGier(rodzaj);
  return status == plik_otwarty ? TStatus::Ok() : Nadal(plik, status);
}

TStatus TMagazyn::NaprawPlikGier(int rodzaj, TWynikOtwarcia status) {
  return NaprawRodzine(rodzaj, status, &TMagazyn::OtworzPlikGier);
}

TStatus TMagazyn::NaprawPlikZapisow(int rodzaj, TWynikOtwarcia status) {
  return NaprawRodzine(rodzaj, status, &TMagazyn::OtworzPlikZapisow);
}

TStatus TMagazyn::NaprawPlikZapisanych(int rodzaj, TWynikOtwarcia status) {
  return NaprawRodzine(rodzaj, status, &TMagazyn::OtworzPlikZapisanych);
}

TWezly TMagazyn::ListaRodziny(const TDokument& dok, int rodzaj, bool latwy, bool sredni, bool trudny) const {
  if (rodzaj == RODZAJ_WLASNY) return Dzieci(dok.Korzen());
  return dok.Wybierz(TekstPoziomu(latwy, sredni, trudny));
}

void TMagazyn::WybierzGryPoziomu(bool latwy, bool sredni, bool trudny) {
  gry_poziomu = ListaRodziny(dok_gier, rodzaj_gier, latwy, sredni, trudny);
  if (wiersze_listy.size() < gry_poziomu.size()) wiersze_listy.resize(gry_poziomu.size());
}

void TMagazyn::WybierzZapisanePoziomu(bool latwy, bool sredni, bool trudny) {
  zapisane_poziomu = ListaRodziny(dok_zapisanych, rodzaj_zapisanych, latwy, sredni, trudny);
}

namespace {
// Rows 0..ostatni that the table holds.
std::size_t IleWierszy(int ostatni, std::size_t rozmiar) {
  return std::min(static_cast<std::size_t>(std::max(ostatni + 1, 0)), rozmiar);
}
}  // namespace

void TMagazyn::WyczyscWierszeListy(int ostatni) {
  std::fill_n(wiersze_listy.begin(), IleWierszy(ostatni, wiersze_listy.size()), TWierszListy{});
}

void TMagazyn::WyczyscListeZapisow(int ostatni) {
  const std::size_t ile = IleWierszy(ostatni, lista_zapisow_okna.size());
  for (std::size_t k = 0; k < ile; ++k) {
    TZapisNaLiscie& w = lista_zapisow_okna[k];
    TZapisNaLiscie pusty;
    pusty.autor = std::move(w.autor);
    pusty.opis = std::move(w.opis);
    w = std::move(pusty);
  }
}

TStatus TMagazyn::WczytajWierszeListy(int gracz, int pierwszy) {
  const int ile = static_cast<int>(gry_poziomu.size());
  if (pierwszy < 0)
    pierwszy = 0;
  else if (ile - 1 < pierwszy + 15)
    pierwszy = std::max(ile - 16, 0);
  for (int k = pierwszy; k < std::min(pierwszy + 16, ile); ++k) DoczytajWiersz(gracz, k);
  return TStatus::Ok();
}

void TMagazyn::DoczytajWiersz(int gracz, int pozycja) {
  if (Poza(pozycja, gry_poziomu.size())) return;
  if (wiersze_listy.size() < gry_poziomu.size()) wiersze_listy.resize(gry_poziomu.size());
  TWierszListy& w = wiersze_listy[pozycja];
  if (w.wczytany) return;
  w = TWierszListy{};
  CzytajRekord(gry_poziomu[pozycja], gracz, w, [&](std::int32_t nr) { return TrudnoscZPlikuPlansz(rodzaj_gier, nr); });
  w.wczytany = true;
}

std::int32_t TMagazyn::TrudnoscZPlikuPlansz(int rodzaj, std::int32_t nr_planszy) const {
  TDokument plansze;
  if (plansze.Otworz(PlikPlansz(rodzaj)) != plik_otwarty) return 0;
  for (pugi::xml_node s : Elementy(plansze.Korzen(), "SUDOKU"))
    if (CzytajLiczbe(s, "NR_PLANSZY") == nr_planszy) {
      const auto t = CzytajLiczbe(s, "TRUDNOSC");
      return t && *t >= 0 && *t <= 2 ? *t : 0;
    }
  return 0;
}

std::vector<std::int32_t> TMagazyn::UszkodzoneRekordy(int gracz) const {
  std::vector<std::int32_t> nr;
  for (pugi::xml_node s : Dzieci(dok_gier.Korzen())) {
    TWierszListy w;
    if (CzytajRekord(s, gracz, w, [](std::int32_t) { return 0; })) nr.push_back(w.nr_planszy);
  }
  return nr;
}

TStatus TMagazyn::ZapiszStatystyke(int rodzaj, int pozycja, int gracz) {
  if (rodzaj != rodzaj_gier) return InnaRodzina("dok_gier", rodzaj_gier, rodzaj);
  const bool wlasne = rodzaj == RODZAJ_WLASNY;
  const TWezly wszystkie = wlasne ? Dzieci(dok_gier.Korzen()) : TWezly{};
  const TWezly& lista = wlasne ? wszystkie : gry_poziomu;
  if (Poza(pozycja, lista.size())) return PozaLista("gry_poziomu", pozycja);
  if (Poza(pozycja, wlasne ? lista_zapisow_okna.size() : wiersze_listy.size()))
    return PozaLista(wlasne ? "lista_zapisow_okna" : "wiersze_listy", pozycja);
  // Only a row read from this file goes back into it.
  if (!wlasne && !wiersze_listy[pozycja].wczytany)
    return {TKodStatusu::poza_lista, "wiersze_listy: pozycja " + std::to_string(pozycja) + " nie została odczytana"};

  pugi::xml_node plansza = lista[pozycja];
  pugi::xml_node g = RekordGracza(plansza, gracz);
  if (!g) g = plansza.append_child("GRACZ");
  if (wlasne)
    ZapiszLiczniki(g, gracz, lista_zapisow_okna[pozycja]);
  else
    ZapiszLiczniki(g, gracz, wiersze_listy[pozycja]);
  return dok_gier.Zapisz(PlikGier(rodzaj), *pisarz, CzyZdrowyPlikGier);
}

TStatus TMagazyn::ZapiszPlanszeGracza(int rodzaj, int pozycja, int gracz, const TPlansza& p) {
  if (rodzaj != rodzaj_zapisanych) return InnaRodzina("dok_zapisanych", rodzaj_zapisanych, rodzaj);
  if (Poza(pozycja, zapisane_poziomu.size())) return PozaLista("zapisane_poziomu", pozycja);
  pugi::xml_node s = zapisane_poziomu[pozycja];
  pugi::xml_node g = RekordGracza(s, gracz);
  pugi::xml_node plansza, notatki;
  if (g) {
    ZapiszLiczbe(g, "NR_GRACZA", gracz);
    plansza = Element(g, "PLANSZA");
    notatki = Element(g, "NOTATKI");
  } else {
    g = s.append_child("GRACZ");
    ZapiszLiczbe(g, "NR_GRACZA", gracz);
  }
  if (!plansza) plansza = g.append_child("PLANSZA");
  if (!notatki) notatki = g.append_child("NOTATKI");
  for (int i = 0; i < ROZMIAR; ++i) {
    ZapiszWiersz(plansza, i, ZapiszWierszLiczb(p.wartosci[i]));
    ZapiszWiersz(notatki, i, ZapiszWierszNotatek(p.notatki[i]));
  }
  return dok_zapisanych.Zapisz(PlikZapisanych(rodzaj), *pisarz, CzyZdrowyPlikGier);
}

TStatus TMagazyn::WczytajZapisanaPlansze(int pozycja, int gracz, TPlansza& p) const {
  if (Poza(pozycja, zapisane_poziomu.size())) return PozaLista("zapisane_poziomu", pozycja);
  const pugi::xml_node g = RekordGracza(zapisane_poziomu[pozycja], gracz);
  if (!g) return TStatus::Ok();
  const auto blad = WczytajWierszeZapisu(p, CzytajWiersze(Element(g, "PLANSZA")),
                                         CzytajWiersze(Element(g, "NOTATKI")));
  if (blad)
    return {TKodStatusu::bledne_dane, PlikZapisanych(rodzaj_zapisanych).filename().string() + ": " + blad->Opis()};
  return TStatus::Ok();
}

TStatus WczytajZapisZDokumentu(const TDokument& dok, int rodzaj, int poziom, int pozycja, int gracz, TPlansza& p) {
  const TWezly plansze = rodzaj == RODZAJ_WLASNY ? Dzieci(dok.Korzen())
                                                 : dok.Wybierz(TekstPoziomu(poziom == 0, poziom == 1, poziom == 2));
  if (Poza(pozycja, plansze.size())) return PozaLista("zapisane_poziomu", pozycja);
  const pugi::xml_node g = RekordGracza(plansze[pozycja], gracz);
  if (!g) return TStatus::Ok();
  if (const auto blad = WczytajWierszeZapisu(p, CzytajWiersze(Element(g, "PLANSZA")), CzytajWiersze(Element(g, "NOTATKI"))))
    return {TKodStatusu::bledne_dane, blad->Opis()};
  return TStatus::Ok();
}

bool TMagazyn::CzySaWlasnePlansze() {
  if (!NaprawPlikZapisow(RODZAJ_WLASNY, OtworzPlikZapisow(RODZAJ_WLASNY)).ok()) return false;
  wybrane_zapisy = Elementy(dok_zapisow.Korzen(), "SUDOKU");
  return !wybrane_zapisy.empty();
}

bool TMagazyn::CzySaZapisaneGry(int gracz) {
  if (CzySaWlasnePlansze()) return true;
  for (int rodzaj = 1; rodzaj <= RODZIN; ++rodzaj) {
    if (!NaprawPlikZapisow(rodzaj, OtworzPlikZapisow(rodzaj)).ok()) continue;
    WybierzZapisaneGryGracza(gracz);
    if (!wybrane_zapisy.empty()) return true;
  }
  return false;
}

void TMagazyn::WybierzZapisaneGryGracza(int gracz) {
  wybrane_zapisy = dok_zapisow.Wybierz(TekstZapisanychGier(gracz));
}

TStatus TMagazyn::WczytajListeZapisow(int gracz, int rodzaj, int pierwszy, int ostatni,
                                      std::vector<std::int32_t>* uszkodzone) {
  if (Poza(pierwszy, lista_zapisow_okna.size() + 1)) return PozaLista("lista_zapisow_okna", pierwszy);
  const int ile = std::max(std::min(ostatni + 1, static_cast<int>(wybrane_zapisy.size())), 0);
  if (lista_zapisow_okna.size() < static_cast<std::size_t>(pierwszy + ile)) lista_zapisow_okna.resize(pierwszy + ile);
  const int plik = rodzaj == 0 ? RODZAJ_WLASNY : rodzaj;
  for (int k = 0; k < ile; ++k) {
    const pugi::xml_node s = wybrane_zapisy[k];
    TZapisNaLiscie w;
    w.rodzaj_sud = rodzaj;
    w.autor = Poczatek(CzytajTekst(s, "AUTOR"), 100);
    w.opis = Poczatek(CzytajTekst(s, "OPIS"), 100);
    const bool zly = CzytajRekord(s, gracz, w, [&](std::int32_t nr) { return TrudnoscZPlikuPlansz(plik, nr); });
    if (zly && uszkodzone) uszkodzone->push_back(w.nr_planszy);
    lista_zapisow_okna[pierwszy + k] = std::move(w);
  }
  return TStatus::Ok();
}

}  // namespace sumora
