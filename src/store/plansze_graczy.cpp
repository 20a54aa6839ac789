// The players' own boards: family 12, a board file in the user's folder with its games
// and saved-boards files. The board file leads: it is written first, and whenever the
// family is opened the other two are made to follow it, so a stop between the writes
// of one change is finished at the next opening.

#include <algorithm>
#include <map>

#include "magazyn.h"

namespace sumora {

namespace fs = std::filesystem;

namespace {

std::string Tekst(const TDokument& d) {
  TPiszDoTekstu t;
  d.Korzen().print(t, "\t", pugi::format_default, pugi::encoding_utf8);
  return t.tekst;
}

TStatus Poza(int pozycja) {
  return {TKodStatusu::poza_lista, "brak planszy gracza na pozycji " + std::to_string(pozycja)};
}

void ZapiszSiatke(pugi::xml_node s, const char* nazwa, const Siatka<std::int32_t>& g) {
  pugi::xml_node e = s.append_child(nazwa);
  for (int x = 0; x < ROZMIAR; ++x) ZapiszWiersz(e, x, ZapiszWierszLiczb(g[x]));
}

// The board in the library's form: clue codes and 0 elsewhere, the shape -1, 0, 1.
void ZapiszPlansze(pugi::xml_node s, const TPlansza& p) {
  Siatka<std::int32_t> plansza{}, kwadrat{};
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      kwadrat[x][y] = p.kwadrat[x][y] < 0 ? -1 : p.kwadrat[x][y] > 0 ? 1 : 0;
      if (CzyPoleSumy(p, x, y)) plansza[x][y] = p.wartosci[x][y];
    }
  ZapiszSiatke(s, "PLANSZA", plansza);
  ZapiszSiatke(s, "KWADRAT", kwadrat);
}

void ZapiszDane(pugi::xml_node s, std::int32_t nr, int trudnosc, const std::string& autor, const std::string& opis) {
  pugi::xml_node dane = s.child("DANE") ? s.child("DANE") : s.prepend_child("DANE");
  ZapiszLiczbe(dane, "NR_PLANSZY", nr);
  ZapiszLiczbe(dane, "TRUDNOSC", std::clamp(trudnosc, 0, 2));
  ZapiszTekst(dane, "AUTOR", autor);
  ZapiszTekst(dane, "OPIS", opis);
}

}  // namespace

TStatus TMagazyn::OtworzKolekcjeGraczy(TDokument& d) {
  const fs::path plik = PlikPlansz(RODZAJ_GRACZY);
  TWynikOtwarcia st = d.Otworz(plik);
  if (st == plik_otwarty && !CzyZdrowyPlikGier(Tekst(d))) st = plik_uszkodzony;
  if (st == plik_uszkodzony) {
    bool przywrocono = false;
    if (TStatus s = PrzywrocZKopii(plik, CzyZdrowyPlikGier, *pisarz, przywrocono); !s.ok()) return s;
    if (przywrocono) {
      naprawy.push_back({TNaprawa::z_kopii, plik, {}});
      st = d.Otworz(plik);
    } else {
      naprawy.push_back({TNaprawa::od_nowa, plik, {}});
      if (TStatus s = OdlozUszkodzony(plik); !s.ok()) return s;
      st = plik_brak;
    }
  }
  if (st != plik_otwarty) {
    d.Nowy();
    d.Dok().append_child("PLANSZE");
  }
  return TStatus::Ok();
}

TStatus TMagazyn::UzgodnijKolekcjeGraczy(const TDokument& plansze, const std::vector<std::int32_t>& bez_rekordow,
                                         bool& zmiana) {
  for (const bool zapisane : {true, false}) {
    const fs::path plik = zapisane ? PlikZapisanych(RODZAJ_GRACZY) : PlikGier(RODZAJ_GRACZY);
    TDokument stary;
    stary.Otworz(plik);  // a damaged one has come back or been rebuilt before this
    std::map<std::int32_t, pugi::xml_node> rekordy;
    for (pugi::xml_node s : Dzieci(stary.Korzen()))
      if (const auto nr = CzytajLiczbe(s, "NR_PLANSZY"))
        if (std::find(bez_rekordow.begin(), bez_rekordow.end(), *nr) == bez_rekordow.end()) rekordy.emplace(*nr, s);
    TDokument nowy = Pochodny(plansze, zapisane);
    for (pugi::xml_node s : Dzieci(nowy.Korzen())) {
      const auto nr = CzytajLiczbe(s, "NR_PLANSZY");
      const auto r = nr ? rekordy.find(*nr) : rekordy.end();
      if (r == rekordy.end()) continue;
      for (pugi::xml_node g : RekordyGraczy(r->second)) s.append_copy(g);
    }
    if (stary.Korzen() && Tekst(stary) == Tekst(nowy)) continue;
    if (TStatus s = nowy.Zapisz(plik, *pisarz, CzyZdrowyPlikGier); !s.ok()) return s;
    zmiana = true;
  }
  return TStatus::Ok();
}

TStatus TMagazyn::ZapiszKolekcjeGraczy(const TDokument& plansze, const std::vector<std::int32_t>& bez_rekordow) {
  const fs::path plik = PlikPlansz(RODZAJ_GRACZY);
  std::error_code ec;
  fs::create_directories(plik.parent_path(), ec);
  fs::create_directories(PlikGier(RODZAJ_GRACZY).parent_path(), ec);
  if (ec) return {TKodStatusu::blad_zapisu, plik.parent_path().string() + ": " + ec.message()};
  if (TStatus s = plansze.Zapisz(plik, *pisarz, CzyZdrowyPlikGier); !s.ok()) return s;
  bool zmiana = false;
  return UzgodnijKolekcjeGraczy(plansze, bez_rekordow, zmiana);
}

TStatus TMagazyn::NaprawKolekcjeGraczy() {
  return NaprawPlikGier(RODZAJ_GRACZY, OtworzPlikGier(RODZAJ_GRACZY));
}

int TMagazyn::IlePlanszGraczy() {
  TDokument d;
  if (!OtworzKolekcjeGraczy(d).ok()) return 0;
  return static_cast<int>(Dzieci(d.Korzen()).size());
}

TStatus TMagazyn::DodajPlanszeGraczy(const TPlansza& p, int trudnosc, const std::string& autor,
                                     const std::string& opis, int* nr, int* pozycja) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  std::int32_t nastepny = 1;
  for (pugi::xml_node s : Dzieci(d.Korzen()))
    if (const auto n = CzytajLiczbe(s, "NR_PLANSZY"); n && *n >= nastepny) nastepny = *n + 1;
  pugi::xml_node s = d.Korzen().append_child("SUDOKU");
  ZapiszDane(s, nastepny, trudnosc, autor, opis);
  ZapiszPlansze(s, p);
  // Records left behind under this number by a board removed earlier do not carry over.
  if (TStatus st = ZapiszKolekcjeGraczy(d, {nastepny}); !st.ok()) return st;
  if (nr) *nr = nastepny;
  if (pozycja) *pozycja = static_cast<int>(Dzieci(d.Korzen()).size()) - 1;
  return TStatus::Ok();
}

TStatus TMagazyn::ZastapPlanszeGraczy(int pozycja, const TPlansza& p, int trudnosc, const std::string& opis,
                                      bool* rekordy_zachowane) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  const TWezly plansze = Dzieci(d.Korzen());
  if (pozycja < 0 || pozycja >= static_cast<int>(plansze.size())) return Poza(pozycja);
  pugi::xml_node s = plansze[pozycja];
  const std::int32_t nr = CzytajLiczbe(s, "NR_PLANSZY").value_or(0);
  const std::string autor = CzytajTekst(s, "AUTOR");
  // The same clues and shape keep the records; the saved games fit the board still.
  TDokument nowa;
  ZapiszPlansze(nowa.Dok().append_child("SUDOKU"), p);
  const bool te_same = Tekst(nowa) == [&] {
    TDokument stara;
    pugi::xml_node k = stara.Dok().append_child("SUDOKU");
    k.append_copy(Element(s, "PLANSZA"));
    k.append_copy(Element(s, "KWADRAT"));
    return Tekst(stara);
  }();
  s.remove_child("PLANSZA");
  s.remove_child("KWADRAT");
  ZapiszDane(s, nr, trudnosc, autor, opis);
  ZapiszPlansze(s, p);
  if (rekordy_zachowane) *rekordy_zachowane = te_same;
  return ZapiszKolekcjeGraczy(d, te_same ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{nr});
}

TStatus TMagazyn::UsunPlanszeGraczy(int pozycja) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  const TWezly plansze = Dzieci(d.Korzen());
  if (pozycja < 0 || pozycja >= static_cast<int>(plansze.size())) return Poza(pozycja);
  const std::int32_t nr = CzytajLiczbe(plansze[pozycja], "NR_PLANSZY").value_or(0);
  d.Korzen().remove_child(plansze[pozycja]);
  return ZapiszKolekcjeGraczy(d, {nr});
}

TStatus TMagazyn::WczytajPlanszeGraczy(int pozycja, TPlansza& p, std::string* opis) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  const TWezly plansze = Dzieci(d.Korzen());
  if (pozycja < 0 || pozycja >= static_cast<int>(plansze.size())) return Poza(pozycja);
  const pugi::xml_node s = plansze[pozycja];
  const auto blad =
      WczytajWierszePlanszy(p, CzytajWiersze(Element(s, "PLANSZA")), CzytajWiersze(Element(s, "KWADRAT")));
  if (blad) return {TKodStatusu::bledne_dane, PlikPlansz(RODZAJ_GRACZY).filename().string() + ": " + blad->Opis()};
  if (opis) *opis = CzytajTekst(s, "OPIS");
  return TStatus::Ok();
}

}  // namespace sumora
