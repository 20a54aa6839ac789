// Games and saved-boards files: opening, repair, deriving, list rows, counters,
// saved boards and the saved-games lists.

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "magazyn.h"

namespace sumora {

namespace fs = std::filesystem;

namespace {

bool Poza(int pozycja, std::size_t rozmiar) {
  // The negative case is tested before the cast, so a negative position cannot wrap into a large
  // size_t.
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

TLiczniki CzytajLiczniki(TOdczyt& o, pugi::xml_node g) {
  TLiczniki l;
  // A null record gives the default counters and leaves the reader untouched.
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
  // Only the most recent bad name is looked at, and right after the TRUDNOSC read that can only be
  // TRUDNOSC itself. An earlier bad NR_PLANSZY therefore does not trigger the fallback.
  const bool zla_trudnosc = !o.BlednePola().empty() && o.BlednePola().back() == std::string("TRUDNOSC");
  if (zla_trudnosc) w.trudnosc = trudnosc(w.nr_planszy);
  PrzepiszLiczniki(CzytajLiczniki(o, RekordGracza(plansza, gracz)), w);
  // Level faults fixed by the fallback still count, as do bad counters.
  return o.Blad().has_value();
}

// The first `ile` characters of a UTF-8 text.
std::string Poczatek(const std::string& tekst, std::size_t ile) {
  std::size_t i = 0;
  for (std::size_t znaki = 0; i < tekst.size(); ++i) {
    // Continuation bytes (10xxxxxx) are skipped, so only lead bytes count as characters.
    if ((static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80) continue;
    // Stops on the lead byte of character ile + 1, so i is its offset. For "zażółć" with ile = 3,
    // i is 4 and the result is "zaż". A shorter text comes back whole, and ile = 0 gives an empty
    // text.
    if (znaki++ == ile) break;
  }
  return tekst.substr(0, i);
}

void UsunDzieciOprocz(pugi::xml_node e, std::initializer_list<const char*> zostaw) {
  // Walks backwards and takes the previous sibling before removing, so a removal cannot break the
  // walk. Text and other non-element nodes are always removed.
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
  // Non-element children are ignored, so a root with only text or no children counts as a games
  // root.
  for (pugi::xml_node n : korzen.children())
    if (n.type() == pugi::node_element && std::strcmp(n.name(), "SUDOKU") != 0) return false;
  return true;
}

// Opens a games or saved-boards file; a wrong structure counts as not well-formed.
TWynikOtwarcia OtworzGier(TDokument& d, const fs::path& plik, TCzytelnikPlikow& czytelnik) {
  const TWynikOtwarcia w = d.Otworz(plik, czytelnik);
  // A file that opened but has a non-SUDOKU element under its root is replaced by an empty
  // document and reported as damaged.
  if (w != plik_otwarty || KorzenGier(d.Korzen())) return w;
  d.Nowy();
  return plik_uszkodzony;
}

}  // namespace

pugi::xml_node PlanszaONumerze(pugi::xml_node korzen, std::int32_t nr) {
  for (pugi::xml_node s : Dzieci(korzen))
    if (CzytajLiczbe(s, "NR_PLANSZY") == nr) return s;
  return {};
}

bool CzyZdrowyPlikGier(std::string_view tekst) {
  pugi::xml_document d;
  return d.load_buffer(tekst.data(), tekst.size()) && KorzenGier(d.document_element());
}

TWynikOtwarcia TMagazyn::OtworzPlikGier(int rodzaj) {
  // The cached node lists point into the document about to be replaced.
  gry_poziomu.clear();
  rodzaj_gier = rodzaj;
  return OtworzGier(dok_gier, PlikGier(rodzaj), *czytelnik);
}

TWynikOtwarcia TMagazyn::OtworzPlikZapisanych(int rodzaj) {
  zapisane_poziomu.clear();
  rodzaj_zapisanych = rodzaj;
  return OtworzGier(dok_zapisanych, PlikZapisanych(rodzaj), *czytelnik);
}

TWynikOtwarcia TMagazyn::OtworzPlikZapisow(int rodzaj) {
  wybrane_zapisy.clear();
  // Reads the kind's games file, not its saved-boards file, into dok_zapisow.
  return OtworzGier(dok_zapisow, PlikGier(rodzaj), *czytelnik);
}

TDokument TMagazyn::Pochodny(const TDokument& plansze, bool zapisane) {
  TDokument dok;
  pugi::xml_node korzen = dok.Dok().append_copy(plansze.Korzen());
  while (korzen.first_attribute()) korzen.remove_attribute(korzen.first_attribute());  // the board file's own
  for (pugi::xml_node s : Elementy(dok.Korzen(), "SUDOKU")) {
    // In a saved-boards file, DANE keeps only NR_PLANSZY and TRUDNOSC.
    if (zapisane) UsunDzieciOprocz(Element(s, "DANE"), {"NR_PLANSZY", "TRUDNOSC"});
    // Everything but DANE is dropped, so a derived file starts with no player records.
    UsunDzieciOprocz(s, {"DANE"});
  }
  return dok;
}

TStatus TMagazyn::Wyprowadz(int rodzaj, bool zapisane) const {
  TDokument dok;
  const fs::path zrodlo = PlikPlansz(rodzaj);
  const TWynikOtwarcia st = dok.Otworz(zrodlo, *czytelnik);
  // For the players' kind, a missing board file means no board has been made yet. An empty PLANSZE
  // root then yields empty derived files.
  if (st == plik_brak && rodzaj == RODZAJ_GRACZY) dok.Dok().append_child("PLANSZE");  // no board made yet
  else if (st == plik_brak) return {TKodStatusu::brak_pliku, zrodlo.string() + ": brak pliku"};
  if (st == plik_uszkodzony) return {TKodStatusu::uszkodzony_plik, zrodlo.string() + ": błędny XML"};
  return Pochodny(dok, zapisane).Zapisz(zapisane ? PlikZapisanych(rodzaj) : PlikGier(rodzaj), *pisarz,
                                        CzyZdrowyPlikGier);
}

TStatus TMagazyn::UtworzPlikGier(int rodzaj) const { return Wyprowadz(rodzaj, false); }
TStatus TMagazyn::UtworzPlikZapisanych(int rodzaj) const { return Wyprowadz(rodzaj, true); }

namespace {

TStatus UtworzFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return {TKodStatusu::blad_zapisu, folder.string() + ": " + PrzyczynaBledu(ec.value())};
  return TStatus::Ok();
}

TStatus Nadal(const fs::path& plik, TWynikOtwarcia st) {
  if (st == plik_brak) return {TKodStatusu::brak_pliku, plik.string() + ": brak pliku po naprawie"};
  return {TKodStatusu::uszkodzony_plik, plik.string() + ": błędny XML po naprawie"};
}

// Records that say a saved game exists (IL_ZAPISOW > 0) for a board with no saved
// board of that player get 0; the numbers of those boards.
std::vector<std::int32_t> WyzerujZapisyBezPlansz(TDokument& gry, const TDokument& zapisane) {
  // Saved boards are indexed by number; emplace keeps the first board of a repeated number.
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
      // Records with no count, a count of 0 or less, or no player number are left as they are.
      if (!il || *il <= 0 || !gracz) continue;
      if (zapis != plansze.end() && RekordGracza(zapis->second, *gracz)) continue;
      ZapiszLiczbe(g, "IL_ZAPISOW", 0);
      // A board number is recorded once for each run of records on it. For example, two reset
      // records on board 7 give a single 7.
      if (wyzerowane.empty() || wyzerowane.back() != *nr) wyzerowane.push_back(*nr);
    }
  }
  return wyzerowane;
}

// TRUDNOSC as the board file writes it: a number 0..2.
bool DobryPoziom(pugi::xml_node plansza) {
  const pugi::xml_node t = Element(plansza, "TRUDNOSC");
  const auto n = t ? CzytajLiczbeZTekstu(TekstElementu(t)) : std::nullopt;
  // The element must exist, its text must not be empty, and it must read as a number from 0 to 2.
  return t && !TekstElementu(t).empty() && n && *n >= 0 && *n <= 2;
}

// The same DANE in both boards, element by element (a games file copies the board's).
bool TeSameDane(pugi::xml_node plansza, pugi::xml_node pochodna) {
  pugi::xml_node a = Element(plansza, "DANE").first_child(), b = Element(pochodna, "DANE").first_child();
  for (; a && b; a = a.next_sibling(), b = b.next_sibling())
    if (std::strcmp(a.name(), b.name()) != 0 || TekstElementu(a) != TekstElementu(b)) return false;
  // Both lists must end together. For example, one extra element at the end of either gives false.
  return !a && !b;
}

// A derived file already in step with its board file: the same boards in the same
// order, each with the board file's sound level (and in a games file its DANE), no
// number twice, nothing to drop.
bool WZgodzie(const TWezly& plansze, const TWezly& pochodne, const std::vector<std::int32_t>& bez_rekordow,
              bool zapisane) {
  // Boards are compared pairwise by position, so any reordering fails.
  if (plansze.size() != pochodne.size()) return false;
  std::set<std::int32_t> numery;
  for (std::size_t k = 0; k < plansze.size(); ++k) {
    const auto nr = CzytajLiczbe(plansze[k], "NR_PLANSZY");
    // A board-file entry with no number, a mismatched number, or a number seen before fails the
    // check.
    if (!nr || CzytajLiczbe(pochodne[k], "NR_PLANSZY") != nr || !numery.insert(*nr).second) return false;
    if (!DobryPoziom(pochodne[k]) || CzytajLiczbe(pochodne[k], "TRUDNOSC") != CzytajLiczbe(plansze[k], "TRUDNOSC"))
      return false;
    if (!zapisane && !TeSameDane(plansze[k], pochodne[k])) return false;
    // Boards listed in bez_rekordow must already carry no records.
    if (std::find(bez_rekordow.begin(), bez_rekordow.end(), *nr) != bez_rekordow.end() &&
        !RekordyGraczy(pochodne[k]).empty())
      return false;
  }
  return true;
}

}  // namespace

// The games or saved-boards file joined to the board file by NR_PLANSZY: one board
// each in the board file's order and with its level; a board keeps the records of its
// number (the first board of a number repeated; none for the numbers in
// `bez_rekordow`). A missing record comes empty; a bad or missing level is reported;
// records of boards the board file no longer has are kept in a .damaged copy and
// reported, apart from the players' own boards, whose removal only finishes here.
TStatus TMagazyn::UzgodnijRodzine(int rodzaj, const TDokument& plansze, const std::vector<std::int32_t>& bez_rekordow,
                                  std::vector<TPlikRazem>& zapisy) {
  const TWezly z_planszy = Dzieci(plansze.Korzen());
  // The saved-boards file is handled first, so it comes first in zapisy and is written before the
  // games file.
  for (const bool zapisane : {true, false}) {
    const fs::path plik = zapisane ? PlikZapisanych(rodzaj) : PlikGier(rodzaj);
    TDokument stary;
    // A damaged one has come back or been rebuilt before this; an unreadable one stays as it is.
    if (stary.Otworz(plik, *czytelnik) == plik_nieczytelny)
      return Nieczytelny(plik, stary.BladOdczytu());
    const TWezly dawne = Dzieci(stary.Korzen());
    // A file already in step adds nothing to zapisy.
    if (stary.Korzen() && WZgodzie(z_planszy, dawne, bez_rekordow, zapisane)) continue;
    std::map<std::int32_t, pugi::xml_node> rekordy;
    std::vector<pugi::xml_node> bez_numeru;
    for (pugi::xml_node s : dawne)
      if (const auto nr = CzytajLiczbe(s, "NR_PLANSZY")) rekordy.emplace(*nr, s);
      else bez_numeru.push_back(s);
    TDokument nowy = Pochodny(plansze, zapisane);
    std::set<std::int32_t> uzyte;
    std::vector<std::int32_t> zly_poziom;
    for (pugi::xml_node s : Dzieci(nowy.Korzen())) {
      const auto nr = CzytajLiczbe(s, "NR_PLANSZY");
      // A number repeated in the board file gets its records only on its first board.
      if (!nr || !uzyte.insert(*nr).second) continue;
      const auto r = rekordy.find(*nr);
      if (r == rekordy.end()) continue;
      // The level check comes before the bez_rekordow skip, so a bad level is noted even for
      // boards whose records are dropped.
      if (!DobryPoziom(r->second) || CzytajLiczbe(r->second, "TRUDNOSC") != CzytajLiczbe(s, "TRUDNOSC"))
        zly_poziom.push_back(*nr);
      if (std::find(bez_rekordow.begin(), bez_rekordow.end(), *nr) != bez_rekordow.end()) continue;
      for (pugi::xml_node g : RekordyGraczy(r->second)) s.append_copy(g);
    }
    std::vector<std::int32_t> sieroty;
    bool sieroty_bez_numeru = false;
    // Orphans are old numbers that no new board took, that still carry records, and that are not
    // being dropped on purpose.
    for (const auto& [nr, s] : rekordy)
      if (!uzyte.count(nr) && !RekordyGraczy(s).empty() &&
          std::find(bez_rekordow.begin(), bez_rekordow.end(), nr) == bez_rekordow.end())
        sieroty.push_back(nr);
    for (pugi::xml_node s : bez_numeru) sieroty_bez_numeru = sieroty_bez_numeru || !RekordyGraczy(s).empty();
    // When the rebuilt text equals the old one, nothing is copied, reported or queued.
    if (stary.Korzen() && TekstDokumentu(stary) == TekstDokumentu(nowy)) continue;
    // Orphaned records of the players' own boards are dropped without a copy.
    if (rodzaj != RODZAJ_GRACZY && (!sieroty.empty() || sieroty_bez_numeru)) {
      const fs::path kopia = WolnyPlikUszkodzony(plik);
      // The copy holds the file's bytes on disk, falling back to the old document's text when the
      // file cannot be read.
      const std::string tekst = CzytajCalyPlik(plik).value_or(TekstDokumentu(stary));
      if (TStatus s = ZapiszPlikAtomowo(kopia, tekst, *pisarz); !s.ok()) return s;
      naprawy.push_back({TNaprawa::odlozone_rekordy, plik, sieroty, kopia});
    }
    if (!zly_poziom.empty() && rodzaj != RODZAJ_GRACZY) naprawy.push_back({TNaprawa::poprawiony_poziom, plik, zly_poziom, {}});
    // Only queued here; the caller writes the whole list with ZapiszRazem.
    zapisy.push_back({plik, TekstDoZapisu(nowy), CzyZdrowyPlikGier});
  }
  return TStatus::Ok();
}

TStatus TMagazyn::PrzywrocPlik(const fs::path& plik, TWynikOtwarcia st, int blad, TSprawdzenie zdrowy,
                               bool& przywrocono) {
  przywrocono = false;
  if (st == plik_nieczytelny) return Nieczytelny(plik, blad);
  if (st == plik_otwarty) return TStatus::Ok();
  const std::string data = DataPliku(PlikZPrzyrostkiem(plik, ".bak"));
  fs::path kopia;
  if (TStatus s = PrzywrocZKopii(plik, zdrowy, *pisarz, przywrocono, &kopia, *czytelnik); !s.ok()) return s;
  // The kind of report follows the opening status: missing gives brak_z_kopii, not a file gives
  // nie_plik_z_kopii, and anything else gives z_kopii.
  if (przywrocono)
    naprawy.push_back({st == plik_brak       ? TNaprawa::brak_z_kopii
                       : st == plik_nie_plik ? TNaprawa::nie_plik_z_kopii
                                             : TNaprawa::z_kopii,
                       plik, {}, kopia, data});
  return TStatus::Ok();
}

// A damaged file of the pair comes back from its .bak when that is sound. A games file
// without a sound copy is rebuilt with its saved boards (the counters that point to
// them are gone), as is a missing one; a saved-boards file alone is rebuilt alone.
// Then no record may say a saved game exists for a board that has none.
TStatus TMagazyn::NaprawPare(int rodzaj, bool& zmiana) {
  const fs::path gry = PlikGier(rodzaj), zapisane = PlikZapisanych(rodzaj);
  // Files written together that a killed program left half renamed are finished first;
  // then what a set killed before its journal left is dropped.
  std::vector<fs::path> pliki{zapisane, gry};
  // For the players' kind, its board file is finished and cleaned up along with the pair.
  if (rodzaj == RODZAJ_GRACZY) pliki.insert(pliki.begin(), PlikPlansz(rodzaj));
  for (const fs::path& p : pliki)
    if (DokonczZapisRazem(p, *pisarz)) zmiana = true;
  for (const fs::path& p : pliki) PorzucNiedokonczonyZapis(p);
  TDokument kolekcja;
  bool jest_kolekcja = true;
  if (rodzaj == RODZAJ_GRACZY) {
    if (TStatus s = OtworzKolekcjeGraczy(kolekcja); !s.ok()) return s;
  } else {
    jest_kolekcja = kolekcja.Otworz(PlikPlansz(rodzaj), *czytelnik) == plik_otwarty;  // its faults are told by the game
  }
  TDokument d_gry, d_zapisane;
  TWynikOtwarcia st_gry = OtworzGier(d_gry, gry, *czytelnik);
  TWynikOtwarcia st_zapisane = OtworzGier(d_zapisane, zapisane, *czytelnik);
  // A file that cannot be read is left as it is, and so is the other of the pair.
  if (st_gry == plik_nieczytelny) return Nieczytelny(gry, d_gry.BladOdczytu());
  if (st_zapisane == plik_nieczytelny)
    return Nieczytelny(zapisane, d_zapisane.BladOdczytu());
  if (TStatus s = UtworzFolder(gry.parent_path()); !s.ok()) return s;
  auto przywroc = [&](const fs::path& plik, TDokument& d, TWynikOtwarcia& st) -> TStatus {
    bool przywrocono = false;
    if (TStatus s = PrzywrocPlik(plik, st, d.BladOdczytu(), CzyZdrowyPlikGier, przywrocono); !s.ok()) return s;
    if (przywrocono) {
      st = OtworzGier(d, plik, *czytelnik);
      zmiana = true;
    }
    return TStatus::Ok();
  };
  // A games file with no sound copy forces both files of the pair to be rebuilt.
  if (TStatus s = przywroc(gry, d_gry, st_gry); !s.ok()) return s;
  if (st_gry != plik_otwarty) {
    // A missing games file is rebuilt without an od_nowa report.
    if (st_gry != plik_brak) naprawy.push_back({TNaprawa::od_nowa, gry, {}, {}, {}});
    for (const fs::path& p : {gry, zapisane})
      if (TStatus s = OdlozUszkodzony(p); !s.ok()) return s;
    if (TStatus s = UtworzPlikGier(rodzaj); !s.ok()) return s;
    if (TStatus s = UtworzPlikZapisanych(rodzaj); !s.ok()) return s;
    st_gry = OtworzGier(d_gry, gry, *czytelnik);
    st_zapisane = OtworzGier(d_zapisane, zapisane, *czytelnik);
    zmiana = true;
  }
  if (TStatus s = przywroc(zapisane, d_zapisane, st_zapisane); !s.ok()) return s;
  if (st_zapisane != plik_otwarty) {
    if (st_zapisane != plik_brak) naprawy.push_back({TNaprawa::od_nowa, zapisane, {}, {}, {}});
    if (TStatus s = OdlozUszkodzony(zapisane); !s.ok()) return s;
    if (TStatus s = UtworzPlikZapisanych(rodzaj); !s.ok()) return s;
    st_zapisane = OtworzGier(d_zapisane, zapisane, *czytelnik);
    zmiana = true;
  }
  // If a file still does not open, nothing more is done here. The caller's reopen reports it
  // through Nadal.
  if (st_gry != plik_otwarty || st_zapisane != plik_otwarty) return TStatus::Ok();
  if (jest_kolekcja) {
    std::vector<TPlikRazem> zapisy;
    // An empty bez_rekordow, so every board of the pair keeps its records.
    if (TStatus s = UzgodnijRodzine(rodzaj, kolekcja, {}, zapisy); !s.ok()) return s;
    if (TStatus s = ZapiszRazem(zapisy, *pisarz); !s.ok()) return s;
    if (!zapisy.empty()) {
      zmiana = true;
      // Reopened so the zeroing step below sees the text just written. The opening results are
      // ignored.
      OtworzGier(d_gry, gry, *czytelnik);
      OtworzGier(d_zapisane, zapisane, *czytelnik);
    }
  }
  if (std::vector<std::int32_t> p = WyzerujZapisyBezPlansz(d_gry, d_zapisane); !p.empty()) {
    // Only the games file is written here, since the counters live there.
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
  // The caller's file is reopened when the pair changed or when it had not opened to begin with.
  if (zmiana || status != plik_otwarty) status = (this->*otworz)(rodzaj);
  // Only the saved-boards opener names the saved-boards file; the other two openers both read the
  // games file.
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
  // Own kinds list all boards whatever their level.
  if (rodzaj >= RODZAJ_WLASNY) return Dzieci(dok.Korzen());
  return dok.Wybierz(TekstPoziomu(latwy, sredni, trudny));
}

void TMagazyn::WybierzGryPoziomu(bool latwy, bool sredni, bool trudny) {
  // The levels are kept so OdswiezGry can rebuild the same selection.
  poziomy_gier_ = {latwy, sredni, trudny};
  gry_poziomu = ListaRodziny(dok_gier, rodzaj_gier, latwy, sredni, trudny);
  // The row cache only grows, so rows already loaded keep their data.
  if (wiersze_listy.size() < gry_poziomu.size()) wiersze_listy.resize(gry_poziomu.size());
}

void TMagazyn::WybierzZapisanePoziomu(bool latwy, bool sredni, bool trudny) {
  poziomy_zapisanych_ = {latwy, sredni, trudny};
  zapisane_poziomu = ListaRodziny(dok_zapisanych, rodzaj_zapisanych, latwy, sredni, trudny);
}

namespace {
// Rows 0..ostatni that the table holds.
std::size_t IleWierszy(int ostatni, std::size_t rozmiar) {
  // For example, ostatni = -5 gives 0, and ostatni = 9 with 4 rows gives 4.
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
    // Author and description survive the clearing; every other field goes back to its default.
    pusty.autor = std::move(w.autor);
    pusty.opis = std::move(w.opis);
    w = std::move(pusty);
  }
}

TStatus TMagazyn::WczytajWierszeListy(int gracz, int pierwszy) {
  const int ile = static_cast<int>(gry_poziomu.size());
  // The window holds 16 rows and is pulled back so that it ends at the last row. With 20 rows,
  // pierwszy = 10 becomes 4 (rows 4..19). With 10 rows, pierwszy = 3 becomes 0 (rows 0..9).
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
  // A row already loaded is not read again; OdswiezGry patches such rows instead.
  if (w.wczytany) return;
  w = TWierszListy{};
  CzytajRekord(gry_poziomu[pozycja], gracz, w, [&](std::int32_t nr) { return TrudnoscZPlikuPlansz(rodzaj_gier, nr); });
  w.wczytany = true;
}

std::int32_t TMagazyn::TrudnoscZPlikuPlansz(int rodzaj, std::int32_t nr_planszy) const {
  TDokument plansze;
  // The board file is opened on every call. A missing board, a bad level, or a file that fails to
  // open all give 0.
  if (plansze.Otworz(PlikPlansz(rodzaj), *czytelnik) != plik_otwarty) return 0;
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
    // The level fallback is 0 here, so the board file is not opened. Every board in dok_gier is
    // checked, not only the current selection.
    if (CzytajRekord(s, gracz, w, [](std::int32_t) { return 0; })) nr.push_back(w.nr_planszy);
  }
  return nr;
}

TStatus TMagazyn::OtworzDoZmiany(int rodzaj, bool zapisane, std::int32_t nr_planszy, TDokument& d,
                                 pugi::xml_node& plansza) {
  const fs::path plik = zapisane ? PlikZapisanych(rodzaj) : PlikGier(rodzaj);
  for (int proba = 0; proba < 2; ++proba) {
    // Succeeds only when the file opens and holds the board.
    if (OtworzGier(d, plik, *czytelnik) == plik_otwarty && (plansza = PlanszaONumerze(d.Korzen(), nr_planszy)))
      return TStatus::Ok();
    bool zmiana = false;
    // After a first failure the pair is repaired once and the open is tried again. A second
    // failure is reported as a missing board, even when the file itself did not open.
    if (proba == 0)
      if (TStatus st = NaprawPare(rodzaj, zmiana); !st.ok()) return st;
  }
  return {TKodStatusu::poza_lista, plik.string() + ": brak planszy nr " + std::to_string(nr_planszy)};
}

TStatus TMagazyn::CzytajLicznikiPlanszy(int rodzaj, std::int32_t nr_planszy, int gracz, TLiczniki& l) {
  TDokument d;
  pugi::xml_node plansza;
  if (TStatus st = OtworzDoZmiany(rodzaj, false, nr_planszy, d, plansza); !st.ok()) return st;
  TOdczyt o;
  l = CzytajLiczniki(o, RekordGracza(plansza, gracz));
  // The player number is set even when the player has no record for the board.
  l.nr_gracza = gracz;
  return TStatus::Ok();
}

namespace {

// The player's record of the board changed in the document; the counters after.
TLiczniki ZmienRekord(pugi::xml_node plansza, int gracz, const std::function<void(TLiczniki&)>& zmien) {
  pugi::xml_node g = RekordGracza(plansza, gracz);
  TOdczyt o;
  TLiczniki l = CzytajLiczniki(o, g);
  zmien(l);
  // A missing record is created at the end of the board, after the counters have been changed.
  if (!g) g = plansza.append_child("GRACZ");
  ZapiszLiczniki(g, gracz, l);
  l.nr_gracza = gracz;
  return l;
}

}  // namespace

TStatus TMagazyn::ZmienLiczniki(int rodzaj, std::int32_t nr_planszy, int gracz,
                                const std::function<void(TLiczniki&)>& zmien, TLiczniki* po) {
  TDokument d;
  pugi::xml_node plansza;
  if (TStatus st = OtworzDoZmiany(rodzaj, false, nr_planszy, d, plansza); !st.ok()) return st;
  const TLiczniki l = ZmienRekord(plansza, gracz, zmien);
  if (TStatus st = d.Zapisz(PlikGier(rodzaj), *pisarz, CzyZdrowyPlikGier); !st.ok()) return st;
  if (po) *po = l;
  // The cached lists are refreshed only when the changed kind is the one on show.
  if (rodzaj == rodzaj_gier) OdswiezGry(nr_planszy, l);
  return TStatus::Ok();
}

void TMagazyn::OdswiezGry(std::int32_t nr_planszy, const TLiczniki& l) {
  // When the reopen fails, the selection is emptied rather than left pointing into the old
  // document.
  if (OtworzGier(dok_gier, PlikGier(rodzaj_gier), *czytelnik) != plik_otwarty) {
    gry_poziomu.clear();
    return;
  }
  gry_poziomu = ListaRodziny(dok_gier, rodzaj_gier, poziomy_gier_[0], poziomy_gier_[1], poziomy_gier_[2]);
  // Only loaded rows of this board get the new counters; other rows keep their cached values.
  for (std::size_t k = 0; k < gry_poziomu.size() && k < wiersze_listy.size(); ++k)
    if (wiersze_listy[k].wczytany && CzytajLiczbe(gry_poziomu[k], "NR_PLANSZY") == nr_planszy)
      PrzepiszLiczniki(l, wiersze_listy[k]);
}

TStatus TMagazyn::ZapiszPlanszeGracza(int rodzaj, std::int32_t nr_planszy, int gracz, const TPlansza& p,
                                      int pomoce, const std::function<void(TLiczniki&)>& zmien, TLiczniki* po) {
  TDokument d, d_gier;
  pugi::xml_node s, rekordy;
  if (TStatus st = OtworzDoZmiany(rodzaj, true, nr_planszy, d, s); !st.ok()) return st;
  if (zmien)
    if (TStatus st = OtworzDoZmiany(rodzaj, false, nr_planszy, d_gier, rekordy); !st.ok()) return st;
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
  // The helps of the game so far follow NOTATKI, so that a reopened game counts them on.
  pugi::xml_node pomoc = g.child(POMOCE_ZAPISU);
  // A missing helps element is placed right after NOTATKI; an existing one stays where it is.
  if (!pomoc) pomoc = g.insert_child_after(POMOCE_ZAPISU, notatki);
  // A negative count is stored as 0.
  UstawTekst(pomoc, std::to_string(std::max(pomoce, 0)));
  // The saved board leads, its counters follow; a kill between them is finished at the next opening.
  std::vector<TPlikRazem> zapisy{{PlikZapisanych(rodzaj), TekstDoZapisu(d), CzyZdrowyPlikGier}};
  TLiczniki l;
  if (zmien) {
    l = ZmienRekord(rekordy, gracz, zmien);
    zapisy.push_back({PlikGier(rodzaj), TekstDoZapisu(d_gier), CzyZdrowyPlikGier});
  }
  if (TStatus st = ZapiszRazem(zapisy, *pisarz); !st.ok()) return st;
  // The updated counters go back to the caller only when counters were changed.
  if (zmien && po) *po = l;
  if (zmien && rodzaj == rodzaj_gier) OdswiezGry(nr_planszy, l);
  OdswiezZapisane(rodzaj);
  return TStatus::Ok();
}

void TMagazyn::OdswiezZapisane(int rodzaj) {
  if (rodzaj != rodzaj_zapisanych) return;
  if (OtworzGier(dok_zapisanych, PlikZapisanych(rodzaj), *czytelnik) == plik_otwarty)
    zapisane_poziomu = ListaRodziny(dok_zapisanych, rodzaj, poziomy_zapisanych_[0], poziomy_zapisanych_[1],
                                    poziomy_zapisanych_[2]);
  else
    zapisane_poziomu.clear();
}

TStatus TMagazyn::UsunZapisGracza(int rodzaj, std::int32_t nr_planszy, int gracz,
                                  const std::function<void(TLiczniki&)>& zmien, TLiczniki* po) {
  TDokument d, d_gier;
  pugi::xml_node s, rekordy;
  if (TStatus st = OtworzDoZmiany(rodzaj, true, nr_planszy, d, s); !st.ok()) return st;
  // The games file must open even when no counter change is asked for.
  if (TStatus st = OtworzDoZmiany(rodzaj, false, nr_planszy, d_gier, rekordy); !st.ok()) return st;
  std::vector<TPlikRazem> zapisy;
  // The saved board goes first, as it came first when it was saved.
  if (pugi::xml_node g = RekordGracza(s, gracz)) {
    s.remove_child(g);
    // The saved-boards file is queued only when the player had a saved board to remove.
    zapisy.push_back({PlikZapisanych(rodzaj), TekstDoZapisu(d), CzyZdrowyPlikGier});
  }
  TOdczyt o;
  TLiczniki l = CzytajLiczniki(o, RekordGracza(rekordy, gracz));
  l.nr_gracza = gracz;
  // A player who never played the board gets no record for it.
  if (zmien || l.il_zapisow != 0) {
    l = ZmienRekord(rekordy, gracz, [&zmien](TLiczniki& r) {
      if (zmien) zmien(r);
      // The saved-game count is always reset to 0 after the caller's change, so the caller cannot
      // keep it.
      r.il_zapisow = 0;
    });
    zapisy.push_back({PlikGier(rodzaj), TekstDoZapisu(d_gier), CzyZdrowyPlikGier});
  }
  if (TStatus st = ZapiszRazem(zapisy, *pisarz); !st.ok()) return st;
  if (po) *po = l;
  if (rodzaj == rodzaj_gier) OdswiezGry(nr_planszy, l);
  OdswiezZapisane(rodzaj);
  return TStatus::Ok();
}

TStatus TMagazyn::WczytajZapisanaPlansze(std::int32_t nr_planszy, int gracz, TPlansza& p, int* pomoce) const {
  // Looks only in the document already open, of kind rodzaj_zapisanych.
  const pugi::xml_node s = PlanszaONumerze(dok_zapisanych.Korzen(), nr_planszy);
  if (!s) return {TKodStatusu::poza_lista, "brak zapisu planszy nr " + std::to_string(nr_planszy)};
  const pugi::xml_node g = RekordGracza(s, gracz);
  // A player with no saved board gets Ok, and p is left untouched.
  if (!g) return TStatus::Ok();
  const auto blad = WczytajWierszeZapisu(p, CzytajWiersze(Element(g, "PLANSZA")),
                                         CzytajWiersze(Element(g, "NOTATKI")));
  if (blad)
    return {TKodStatusu::bledne_dane, PlikZapisanych(rodzaj_zapisanych).filename().string() + ": " + blad->Opis()};
  if (pomoce) {
    const auto n = CzytajLiczbeZTekstu(TekstElementu(g.child(POMOCE_ZAPISU)));
    *pomoce = n && *n > 0 ? *n : 0;
  }
  return TStatus::Ok();
}

TStatus WczytajZapisZDokumentu(const TDokument& dok, int rodzaj, int poziom, int pozycja, int gracz, TPlansza& p) {
  // Only RODZAJ_WLASNY itself lists all boards; every other kind selects by one level, 0, 1 or 2.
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
  for (const int rodzaj : {RODZAJ_WLASNY, RODZAJ_GRACZY}) {
    // A kind whose repair fails is skipped. A kind that is found leaves dok_zapisow and
    // wybrane_zapisy set to it.
    if (!NaprawPlikZapisow(rodzaj, OtworzPlikZapisow(rodzaj)).ok()) continue;
    wybrane_zapisy = Elementy(dok_zapisow.Korzen(), "SUDOKU");
    if (!wybrane_zapisy.empty()) return true;
  }
  return false;
}

bool TMagazyn::CzySaZapisaneGry(int gracz) {
  if (CzySaWlasnePlansze()) return true;
  // The own and players' kinds are tried first, then each family, and the first with a saved game
  // for the player wins.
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
  // pierwszy may equal the current size, so rows can be appended at the end.
  if (Poza(pierwszy, lista_zapisow_okna.size() + 1)) return PozaLista("lista_zapisow_okna", pierwszy);
  const int ile = std::max(std::min(ostatni + 1, static_cast<int>(wybrane_zapisy.size())), 0);
  // Rows pierwszy.. are filled from selected entries 0... For example, pierwszy = 4, ostatni = 2
  // and 5 selected fill rows 4..6, and the table grows to 7.
  if (lista_zapisow_okna.size() < static_cast<std::size_t>(pierwszy + ile)) lista_zapisow_okna.resize(pierwszy + ile);
  const int plik = rodzaj == 0 ? RODZAJ_WLASNY : rodzaj;  // the own tab: 0 for the boards we ship
  for (int k = 0; k < ile; ++k) {
    const pugi::xml_node s = wybrane_zapisy[k];
    TZapisNaLiscie w;
    w.rodzaj_sud = rodzaj;
    // Author and description are cut to at most 100 characters, not bytes.
    w.autor = Poczatek(CzytajTekst(s, "AUTOR"), 100);
    w.opis = Poczatek(CzytajTekst(s, "OPIS"), 100);
    const bool zly = CzytajRekord(s, gracz, w, [&](std::int32_t nr) { return TrudnoscZPlikuPlansz(plik, nr); });
    // A board whose record or level was damaged is reported to the caller when a list is given.
    if (zly && uszkodzone) uszkodzone->push_back(w.nr_planszy);
    lista_zapisow_okna[pierwszy + k] = std::move(w);
  }
  return TStatus::Ok();
}

}  // namespace sumora
