/*
 * Writes and reads a player's recovery copy of a game in progress as an XML document rooted at
 * ODZYSK. ZapiszOdzysk builds the document in memory, turns it into text and passes it to
 * ZapiszPlikAtomowo. CzytajOdzysk maps the open result to a status, checks the root and both row
 * elements, and reads the numbers through one TOdczyt. It then reads the rows.
 */
#include "odzysk.h"

#include "dokument.h"

namespace sumora {

namespace fs = std::filesystem;

namespace {

void ZapiszWiersze(pugi::xml_node rodzic, const char* nazwa, const TWiersze& w) {
  pugi::xml_node e = rodzic.append_child(nazwa);
  for (int i = 0; i < ROZMIAR; ++i) ZapiszWiersz(e, i, w[i]);
}

}  // namespace

// For player 3 this gives <folder_uzytkownika>/Gra/odzysk3.xml.
fs::path PlikOdzysku(const fs::path& folder_uzytkownika, int nr_gracza) {
  return folder_uzytkownika / "Gra" / ("odzysk" + std::to_string(nr_gracza) + ".xml");
}

TStatus ZapiszOdzysk(const fs::path& plik, const TOdzysk& o) {
  pugi::xml_document d;
  pugi::xml_node dekl = d.append_child(pugi::node_declaration);
  dekl.append_attribute("version") = "1.0";
  dekl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node k = d.append_child("ODZYSK");
  ZapiszLiczbe(k, "NR_GRACZA", o.nr_gracza);
  ZapiszLiczbe(k, "RODZAJ", o.rodzaj);
  ZapiszLiczbe(k, "NR_PLANSZY", o.nr_planszy);
  ZapiszLiczbe(k, "TRUDNOSC", o.trudnosc);
  ZapiszLogiczna(k, "ZAPISANA", o.zapisana);
  ZapiszLiczbe(k, "CZAS", o.czas);
  ZapiszLiczbe(k, "NIEROZLICZONE", o.nierozliczone);
  ZapiszWiersze(k, "PLANSZA", o.plansza);
  ZapiszWiersze(k, "NOTATKI", o.notatki);
  ZapiszLiczbe(k, "POMOCE", o.pomoce);
  TPiszDoTekstu t;
  d.save(t, "  ", pugi::format_default, pugi::encoding_utf8);
  std::error_code ec;
  // Any error here is ignored, so a folder that cannot be made shows up only as a failed write.
  fs::create_directories(plik.parent_path(), ec);
  return ZapiszPlikAtomowo(plik, t.tekst);
}

TStatus CzytajOdzysk(const fs::path& plik, TOdzysk& o) {
  TDokument d;
  const TWynikOtwarcia w = d.Otworz(plik);
  // A missing path, or one that is not a file, is reported as brak_pliku rather than as damage.
  if (w == plik_brak || w == plik_nie_plik) return {TKodStatusu::brak_pliku, plik.string() + ": brak pliku"};
  if (w == plik_nieczytelny) return Nieczytelny(plik, d.BladOdczytu());
  const pugi::xml_node k = d.Korzen();
  // Without PLANSZA and NOTATKI the file is not treated as a copy, even when it parses.
  if (w == plik_uszkodzony || std::string(k.name()) != "ODZYSK" || !Element(k, "PLANSZA") || !Element(k, "NOTATKI"))
    return {TKodStatusu::uszkodzony_plik, plik.string() + ": to nie jest kopia gry"};
  TOdczyt c;
  TOdzysk n;
  n.nr_gracza = c.Licznik(k, "NR_GRACZA");
  n.rodzaj = c.Liczba(k, "RODZAJ", 1, RODZAJ_GRACZY);
  n.nr_planszy = c.Licznik(k, "NR_PLANSZY");
  n.trudnosc = c.Liczba(k, "TRUDNOSC", 0, 2);
  n.zapisana = c.Logiczna(k, "ZAPISANA");
  n.czas = c.Licznik(k, "CZAS");
  n.nierozliczone = c.Licznik(k, "NIEROZLICZONE");
  n.pomoce = c.Licznik(k, "POMOCE");  // 0 in a copy written before helps were kept
  // Every number is read first, then one error check covers them all.
  if (c.Blad()) return {TKodStatusu::bledne_dane, plik.string() + ": " + c.Blad()->opis};
  n.plansza = CzytajWiersze(Element(k, "PLANSZA"));
  n.notatki = CzytajWiersze(Element(k, "NOTATKI"));
  // The fields are built in n and moved into o only on success, so o stays untouched on any error.
  o = std::move(n);
  return TStatus::Ok();
}

}  // namespace sumora
