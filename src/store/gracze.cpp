// Players file: opening, repair, reading, adding, changing and removing players,
// the sorted players list.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "klucz.h"
#include "magazyn.h"

namespace sumora {

namespace fs = std::filesystem;

namespace {

// Gives the element name of family f, for example f = 3 gives "SUD_PLANSZA3". Reading and writing
// both build the name here, so the two always agree on it.
std::string NazwaRodziny(int f) { return "SUD_PLANSZA" + std::to_string(f); }
// The three level counters of a family, in index order. Index k here is the same k used in
// sud_plansza[f][k], on both read and write.
const char* const POLA_POZIOMOW[] = {"PLANSZA_TRUDNOSC0", "PLANSZA_TRUDNOSC1", "PLANSZA_TRUDNOSC2"};

// A coordinate of the panel's place: -1 (none) when missing or bad.
std::int32_t MiejscePanelu(TOdczyt& o, pugi::xml_node e, const char* nazwa, std::int32_t do_) {
  // A missing coordinate returns -1 before the reader is asked. This way a panel that was never
  // placed adds nothing to the reader's list of bad fields.
  if (!Element(e, nazwa)) return -1;
  // Counts the bad fields before the read. If Liczba adds a name, the value it gave is dropped for
  // -1, whatever default it returned.
  const std::size_t zlych = o.BlednePola().size();
  const std::int32_t v = o.Liczba(e, nazwa, -1, do_);
  return o.BlednePola().size() == zlych ? v : -1;
}

// A player's settings; a bad one takes its default (0, false; family 1) and its name
// goes to the reader's list. The number is read apart: it is no setting.
TGracz CzytajGracza(TOdczyt& o, pugi::xml_node e, std::int32_t nr) {
  TGracz g;
  g.id_gracza = nr;
  g.nazwa = CzytajTekst(e, "NAZWA");
  g.ost_rodz_sud = o.Liczba(e, "OST_RODZ_SUD", 0, RODZIN);
  // Tests the whole bad-field list, not only OST_RODZ_SUD. It relies on the caller passing a fresh
  // reader, as WczytajGraczy does. A reader that already holds bad fields would force family 1.
  if (!o.BlednePola().empty()) g.ost_rodz_sud = 1;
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
  // Families are indexed from 1 to RODZIN inclusive, so sud_plansza and sud_trudnosc are indexed
  // by f directly and slot 0 is not touched here.
  for (int f = 1; f <= RODZIN; ++f) {
    const pugi::xml_node r = Element(e, NazwaRodziny(f).c_str());
    // Each of the three level counters of family f is read from that family's element into
    // sud_plansza[f][k].
    for (int k = 0; k < 3; ++k) g.sud_plansza[f][k] = o.Licznik(r, POLA_POZIOMOW[k]);
    g.sud_trudnosc[f] = o.Liczba(r, "WYB_TRUDNOSC", 0, 2);
  }
  g.kombinacje = o.Logiczna(e, "KOMBINACJE");
  g.kombinacje_x = MiejscePanelu(o, e, "KOMBINACJE_X", 1023);
  g.kombinacje_y = MiejscePanelu(o, e, "KOMBINACJE_Y", 767);
  // The panel place is kept only as a pair. For example X = 500 with Y missing makes both -1.
  if (g.kombinacje_x < 0 || g.kombinacje_y < 0) g.kombinacje_x = g.kombinacje_y = -1;
  return g;
}

// Every field of the player, in the order of a new record; missing elements are created.
void ZapiszPolaGracza(pugi::xml_node e, const TGracz& g) {
  // NR_GRACZA is written from the struct as well. DodajGracza relies on this to give a new element
  // its number.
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
    // A missing family element is appended at the end of the player element; its three counters
    // and level are then written inside it.
    if (!r) r = e.append_child(nazwa.c_str());
    for (int k = 0; k < 3; ++k) ZapiszLiczbe(r, POLA_POZIOMOW[k], g.sud_plansza[f][k]);
    ZapiszLiczbe(r, "WYB_TRUDNOSC", g.sud_trudnosc[f]);
  }
  ZapiszLogiczna(e, "KOMBINACJE", g.kombinacje);
  ZapiszLiczbe(e, "KOMBINACJE_X", g.kombinacje_x);
  ZapiszLiczbe(e, "KOMBINACJE_Y", g.kombinacje_y);
}

TWezly WszyscyGracze(const TDokument& dok) { return Elementy(dok.Korzen().parent(), "GRACZ"); }

// Returns the first GRACZ element whose NR_GRACZA reads as nr, or a null node. An element with an
// unreadable number never matches.
pugi::xml_node ElementGracza(const TDokument& dok, int nr) {
  for (pugi::xml_node e : WszyscyGracze(dok))
    if (CzytajLiczbe(e, "NR_GRACZA") == nr) return e;
  return {};
}

bool KorzenGraczy(pugi::xml_node korzen) { return std::string_view(korzen.name()) == "ROOT"; }

}  // namespace

// Sound-file check passed to Zapisz and PrzywrocPlik. The text must parse, and its document
// element must be named ROOT.
bool CzyZdrowyPlikGraczy(std::string_view tekst) {
  pugi::xml_document d;
  return d.load_buffer(tekst.data(), tekst.size()) && KorzenGraczy(d.document_element());
}

TWynikOtwarcia TMagazyn::OtworzPlikGraczy() {
  // The cached player elements point into the document about to be replaced, so they are dropped
  // first.
  elementy_graczy.clear();
  const TWynikOtwarcia w = dok_graczy.Otworz(PlikGraczy(), *czytelnik);
  // Well-formed but without its ROOT: damaged in structure, as a broken file.
  if (w == plik_otwarty && !KorzenGraczy(dok_graczy.Korzen())) {
    // Swaps in an empty document, so nothing from the wrong structure stays in memory.
    // NaprawPlikGraczy then sets the file aside and rebuilds it.
    dok_graczy.Nowy();
    return plik_uszkodzony;
  }
  return w;
}

// Writes a fresh ROOT/DANE file with no player active.
TStatus TMagazyn::NowyPlikGraczy() {
  dok_graczy.Nowy();
  elementy_graczy.clear();
  pugi::xml_node dane = dok_graczy.Dok().append_child("ROOT").append_child("DANE");
  ZapiszLiczbe(dane, "NR_GRACZ_AKTYWNY", 0);
  // The last number is seeded with the highest player number already present in the games files.
  // New players then never take a number whose records are still there.
  ZapiszLiczbe(dane, "NR_GRACZ_OSTATNI", NajwiekszyNumerGracza());
  return dok_graczy.Zapisz(PlikGraczy(), *pisarz, CzyZdrowyPlikGraczy);
}

TStatus TMagazyn::NaprawPlikGraczy(TWynikOtwarcia status) {
  const fs::path plik = PlikGraczy();
  std::optional<TNaprawa> naprawa;
  // Only a file that did not open is first tried from its .bak.
  if (status != plik_otwarty) {
    bool przywrocono = false;
    if (TStatus s = PrzywrocPlik(plik, status, dok_graczy.BladOdczytu(), CzyZdrowyPlikGraczy, przywrocono); !s.ok())
      return s;
    // A restored file is reopened; if it still fails, the rounds below rebuild it.
    if (przywrocono) status = OtworzPlikGraczy();
    else if (status != plik_brak) naprawa = TNaprawa{TNaprawa::od_nowa, plik, {}, {}};
  }
  // At most two rounds of set-aside, rebuild and reopen, so a file that never opens cannot loop
  // forever.
  for (int runda = 0; runda < 2 && status != plik_otwarty; ++runda) {
    if (status == plik_nieczytelny)
      return Nieczytelny(plik, dok_graczy.BladOdczytu());
    std::error_code ec;
    fs::create_directories(plik.parent_path(), ec);
    if (ec) return {TKodStatusu::blad_zapisu, plik.parent_path().string() + ": " + PrzyczynaBledu(ec.value())};
    fs::path kopia;
    if (TStatus s = OdlozUszkodzony(plik, &kopia); !s.ok()) return s;
    // The report gets the path of the set-aside copy only when one was actually made.
    if (naprawa && !kopia.empty()) naprawa->kopia = kopia;
    if (TStatus s = NowyPlikGraczy(); !s.ok()) return s;
    status = OtworzPlikGraczy();
  }
  if (status != plik_otwarty)
    return {status == plik_brak ? TKodStatusu::brak_pliku : TKodStatusu::uszkodzony_plik,
            plik.string() + ": nie daje się otworzyć po naprawie"};
  // The repair is reported only once the file really opens.
  if (naprawa) naprawy.push_back(std::move(*naprawa));
  return TStatus::Ok();
}

// Builds new tables on the side and swaps them in at the end. Bad data never makes this fail; it
// becomes notes in bledy_graczy, and the status is always Ok.
TStatus TMagazyn::WczytajGraczy(TStanGry& stan) {
  std::vector<std::string> uwagi;
  TOdczyt o;
  std::int32_t aktywny = o.Licznik(dok_graczy.Korzen(), "NR_GRACZ_AKTYWNY");
  if (o.Blad()) uwagi.push_back("NR_GRACZ_AKTYWNY");
  TWezly elementy;
  std::map<int, TGracz> nowi;
  std::vector<TListaPomocnicza> lista;
  for (pugi::xml_node e : WszyscyGracze(dok_graczy)) {
    // The number ties the player to his records: without a good and single one he is left out.
    const auto nr = CzytajLiczbe(e, "NR_GRACZA");
    // The first element with a given number wins. With two elements numbered 3, the second is
    // skipped with a note, as are a missing number and a number below 1.
    if (!nr || *nr < 1 || nowi.count(*nr)) {
      uwagi.push_back("gracz \"" + CzytajTekst(e, "NAZWA") + "\" pominięty: NR_GRACZA \"" +
                      CzytajTekst(e, "NR_GRACZA") + "\"");
      continue;
    }
    TOdczyt ustawienia;
    TGracz g = CzytajGracza(ustawienia, e, *nr);
    if (!ustawienia.BlednePola().empty()) {
      std::string pola;
      // Joins the bad field names with ", ", for example "SKORKA, PELNY_EKRAN".
      for (const std::string& p : ustawienia.BlednePola()) pola += (pola.empty() ? "" : ", ") + p;
      uwagi.push_back("gracz \"" + g.nazwa + "\": " + pola);
    }
    // Entries stay in document order until SortujListeGraczy runs. elementy_graczy is filled in
    // the same order, with accepted elements only.
    lista.push_back({g.id_gracza, g.nazwa, KluczSortowania(g.nazwa)});
    nowi[g.id_gracza] = std::move(g);
    elementy.push_back(e);
  }
  TOdczyt ostatni;
  // NR_GRACZ_OSTATNI is only checked here; its value is read again by DodajGracza when needed.
  ostatni.Licznik(dok_graczy.Korzen(), "NR_GRACZ_OSTATNI");
  if (ostatni.Blad()) uwagi.push_back("NR_GRACZ_OSTATNI");
  gracze = std::move(nowi);
  lista_graczy = std::move(lista);
  elementy_graczy = std::move(elementy);
  bledy_graczy = std::move(uwagi);
  // The active number is passed on as read, even when no loaded player has it.
  stan.nr_gracza = aktywny;
  stan.ilosc_graczy = static_cast<int>(lista_graczy.size());
  return TStatus::Ok();
}

TStatus TMagazyn::ZapiszGracza(int nr, TStanGry& stan) {
  // A player the table does not hold keeps his element as it is.
  const auto g = gracze.find(nr);
  const pugi::xml_node e = ElementGracza(dok_graczy, nr);
  // Only a player found both in the table and in the document gets its fields written back.
  if (e && g != gracze.end()) ZapiszPolaGracza(e, g->second);
  const TStatus zapis = ZapiszPlikGraczy();
  // The tables are reloaded even when saving failed, so they match the document in memory. A save
  // error is returned in preference to the reload status.
  const TStatus odczyt = WczytajGraczy(stan);
  return zapis.ok() ? odczyt : zapis;
}

void TMagazyn::ZapiszAktywnegoGracza(int nr_gracza) {
  // Changes only the document in memory; the file is written by a later save.
  ZapiszLiczbe(dok_graczy.Korzen(), "NR_GRACZ_AKTYWNY", nr_gracza);
}

TStatus TMagazyn::DodajGracza(const std::string& nazwa, TStanGry& stan) {
  pugi::xml_node korzen = dok_graczy.Korzen();
  if (!korzen) return {TKodStatusu::brak_pliku, "plik graczy nie jest otwarty"};
  // The highest NR_GRACZA on any GRACZ element, skipped ones included, starting from 0.
  std::int64_t m = 0;
  for (pugi::xml_node e : WszyscyGracze(dok_graczy))
    if (const auto nr = CzytajLiczbe(e, "NR_GRACZA")) m = std::max<std::int64_t>(m, *nr);
  // A bad last number falls back to the highest one found.
  TOdczyt o;
  std::int64_t ostatni = o.Licznik(korzen, "NR_GRACZ_OSTATNI");
  if (o.Blad()) ostatni = m;
  // With a sound last number of 7 and a highest found of 5, the new number is 8. With a last of 3
  // and a highest of 5, it is 5 + 11 = 16.
  const std::int64_t nowy = ostatni >= m ? ostatni + 1 : m + 11;
  // The arithmetic is done in 64 bits, so ostatni + 1 cannot overflow. A result above INT32_MAX is
  // refused before anything is added.
  if (nowy > INT32_MAX) return {TKodStatusu::bledne_dane, "brak wolnego numeru gracza"};

  pugi::xml_node e = korzen.append_child("GRACZ");
  // The new player becomes the active one, and also the last number handed out.
  ZapiszLiczbe(korzen, "NR_GRACZ_AKTYWNY", static_cast<std::int32_t>(nowy));
  ZapiszLiczbe(korzen, "NR_GRACZ_OSTATNI", static_cast<std::int32_t>(nowy));
  TGracz g;
  g.id_gracza = static_cast<std::int32_t>(nowy);
  g.nazwa = nazwa;
  // Family 1 is the same default a bad OST_RODZ_SUD takes on reading.
  g.ost_rodz_sud = 1;
  ZapiszPolaGracza(e, g);
  // Only the document in memory and the tables change; nothing here writes the file.
  return WczytajGraczy(stan);
}

TStatus TMagazyn::UsunGracza(int nr, int nowy_aktywny, TStanGry& stan) {
  // Removes the first element with that number, if one exists. The active player is set in any
  // case, and the tables are reloaded from the document without saving.
  if (pugi::xml_node e = ElementGracza(dok_graczy, nr)) e.parent().remove_child(e);
  ZapiszAktywnegoGracza(nowy_aktywny);
  return WczytajGraczy(stan);
}

TStatus TMagazyn::ZapiszPlikGraczy() const {
  return dok_graczy.Zapisz(PlikGraczy(), *pisarz, CzyZdrowyPlikGraczy);
}

bool TMagazyn::CzyGraczIstnieje(const std::string& nazwa, int ostatni) const {
  const std::u16string szukana = WielkieLitery(nazwa);
  // Only entries 0..ostatni are searched, bounded by the list size. A negative ostatni searches
  // nothing and gives false.
  const int ile = std::min(ostatni + 1, static_cast<int>(lista_graczy.size()));
  for (int k = 0; k < ile; ++k)
    if (WielkieLitery(lista_graczy[k].nazwa) == szukana) return true;
  return false;
}

int TMagazyn::IndeksNaLiscieGraczy(int nr, int ostatni) const {
  const int ile = std::min(ostatni + 1, static_cast<int>(lista_graczy.size()));
  for (int k = 0; k < ile; ++k)
    if (lista_graczy[k].id_gracza == nr) return k;
  // A number not found among the searched entries gives 0, the same value as the first row.
  return 0;
}

void TMagazyn::SortujListeGraczy(int ostatni) {
  // Sorts only the first ostatni + 1 entries, clamped to 0..size; for example ostatni = 2 with 5
  // entries sorts 3. The stable sort keeps document order among equal keys.
  const int ile = std::clamp(ostatni + 1, 0, static_cast<int>(lista_graczy.size()));
  std::stable_sort(lista_graczy.begin(), lista_graczy.begin() + ile,
                   [](const TListaPomocnicza& a, const TListaPomocnicza& b) {
                     return a.nazwa_uppercase < b.nazwa_uppercase;
                   });
}

// Scans the games file of each kind from 1 to RODZAJ_GRACZY. Files that do not open are skipped,
// and 0 is returned when no number is found.
int TMagazyn::NajwiekszyNumerGracza() const {
  int najwiekszy = 0;
  for (int rodzaj = 1; rodzaj <= RODZAJ_GRACZY; ++rodzaj) {
    TDokument dok;
    if (dok.Otworz(PlikGier(rodzaj), *czytelnik) != plik_otwarty) continue;
    for (pugi::xml_node g : dok.Wybierz(TEKST_NUMEROW_GRACZY))
      if (const auto nr = CzytajLiczbe(g, "NR_GRACZA")) najwiekszy = std::max(najwiekszy, *nr);
  }
  return najwiekszy;
}

}  // namespace sumora
