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

TStatus Brak(std::int32_t nr) {
  return {TKodStatusu::poza_lista, "brak planszy gracza nr " + std::to_string(nr)};
}

// The highest NR_PLANSZY of a collection, 0 for none.
std::int32_t NajwiekszyNumer(const TDokument& d) {
  std::int32_t n = 0;
  for (pugi::xml_node s : Dzieci(d.Korzen()))
    if (const auto nr = CzytajLiczbe(s, "NR_PLANSZY"); nr && *nr > n) n = *nr;
  return n;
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
  DokonczZapisRazem(plik, *pisarz);  // a change of the collection a killed program left half done
  TWynikOtwarcia st = d.Otworz(plik, *czytelnik);
  if (st == plik_otwarty && !CzyZdrowyPlikGier(TekstDokumentu(d))) st = plik_uszkodzony;
  if (st != plik_otwarty) {
    bool przywrocono = false;
    if (TStatus s = PrzywrocPlik(plik, st, d.BladOdczytu(), CzyZdrowyPlikGier, przywrocono); !s.ok()) return s;
    if (przywrocono) {
      st = d.Otworz(plik, *czytelnik);
    } else if (st != plik_brak) {
      fs::path kopia;
      if (TStatus s = OdlozUszkodzony(plik, &kopia); !s.ok()) return s;
      naprawy.push_back({TNaprawa::od_nowa, plik, {}, kopia, {}});
      st = plik_brak;
    }
  }
  if (st != plik_otwarty) {
    d.Nowy();
    d.Dok().append_child("PLANSZE");
  }
  return TStatus::Ok();
}

TStatus TMagazyn::ZapiszKolekcjeGraczy(const TDokument& plansze, const std::vector<std::int32_t>& bez_rekordow) {
  const fs::path plik = PlikPlansz(RODZAJ_GRACZY);
  std::error_code ec;
  fs::create_directories(plik.parent_path(), ec);
  fs::create_directories(PlikGier(RODZAJ_GRACZY).parent_path(), ec);
  if (ec) return {TKodStatusu::blad_zapisu, plik.parent_path().string() + ": " + ec.message()};
  // The board file leads; its games and saved-boards files change with it or not at all.
  std::vector<TPlikRazem> zapisy{{plik, TekstDoZapisu(plansze), CzyZdrowyPlikGier}};
  if (TStatus s = UzgodnijRodzine(RODZAJ_GRACZY, plansze, bez_rekordow, zapisy); !s.ok()) return s;
  return ZapiszRazem(zapisy, *pisarz);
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
                                     const std::string& opis, int* nr) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  // A number once given is never given again: the root keeps the next one, and the
  // numbers in the file and in its copy count too.
  TDokument kopia;
  kopia.Otworz(PlikZPrzyrostkiem(PlikPlansz(RODZAJ_GRACZY), ".bak"), *czytelnik);
  const auto zapamietany = CzytajLiczbeZTekstu(d.Korzen().attribute(NASTEPNY_NR).value());
  const std::int32_t nastepny = std::max({zapamietany && *zapamietany > 0 ? *zapamietany : 1,
                                          NajwiekszyNumer(d) + 1, NajwiekszyNumer(kopia) + 1});
  pugi::xml_node s = d.Korzen().append_child("SUDOKU");
  ZapiszDane(s, nastepny, trudnosc, autor, opis);
  ZapiszPlansze(s, p);
  pugi::xml_attribute a = d.Korzen().attribute(NASTEPNY_NR);
  if (!a) a = d.Korzen().append_attribute(NASTEPNY_NR);
  a.set_value(std::to_string(nastepny + 1).c_str());
  // Records left behind under this number by a board removed earlier do not carry over.
  if (TStatus st = ZapiszKolekcjeGraczy(d, {nastepny}); !st.ok()) return st;
  if (nr) *nr = nastepny;
  return TStatus::Ok();
}

TStatus TMagazyn::ZastapPlanszeGraczy(std::int32_t nr, const TPlansza& p, int trudnosc, const std::string& opis,
                                      bool* rekordy_zachowane) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  pugi::xml_node s = PlanszaONumerze(d.Korzen(), nr);
  if (!s) return Brak(nr);
  const std::string autor = CzytajTekst(s, "AUTOR");
  // The same clues and shape keep the records; the saved games fit the board still.
  TDokument nowa;
  ZapiszPlansze(nowa.Dok().append_child("SUDOKU"), p);
  const bool te_same = TekstDokumentu(nowa) == [&] {
    TDokument stara;
    pugi::xml_node k = stara.Dok().append_child("SUDOKU");
    k.append_copy(Element(s, "PLANSZA"));
    k.append_copy(Element(s, "KWADRAT"));
    return TekstDokumentu(stara);
  }();
  s.remove_child("PLANSZA");
  s.remove_child("KWADRAT");
  ZapiszDane(s, nr, trudnosc, autor, opis);
  ZapiszPlansze(s, p);
  if (rekordy_zachowane) *rekordy_zachowane = te_same;
  return ZapiszKolekcjeGraczy(d, te_same ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{nr});
}

TStatus TMagazyn::UsunPlanszeGraczy(std::int32_t nr) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  const pugi::xml_node s = PlanszaONumerze(d.Korzen(), nr);
  if (!s) return Brak(nr);
  // The number stays taken after the board is gone.
  pugi::xml_attribute a = d.Korzen().attribute(NASTEPNY_NR);
  if (!a) a = d.Korzen().append_attribute(NASTEPNY_NR);
  const auto zapamietany = CzytajLiczbeZTekstu(a.value());
  a.set_value(std::to_string(std::max(zapamietany.value_or(0), NajwiekszyNumer(d) + 1)).c_str());
  d.Korzen().remove_child(s);
  return ZapiszKolekcjeGraczy(d, {nr});
}

TStatus TMagazyn::WczytajPlanszeGraczy(std::int32_t nr, TPlansza& p, std::string* opis) {
  TDokument d;
  if (TStatus s = OtworzKolekcjeGraczy(d); !s.ok()) return s;
  const pugi::xml_node s = PlanszaONumerze(d.Korzen(), nr);
  if (!s) return Brak(nr);
  const auto blad =
      WczytajWierszePlanszy(p, CzytajWiersze(Element(s, "PLANSZA")), CzytajWiersze(Element(s, "KWADRAT")));
  if (blad) return {TKodStatusu::bledne_dane, PlikPlansz(RODZAJ_GRACZY).filename().string() + ": " + blad->Opis()};
  if (opis) *opis = CzytajTekst(s, "OPIS");
  return TStatus::Ok();
}

}  // namespace sumora
