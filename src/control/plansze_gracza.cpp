// The players' own boards: saved from the creator, edited in it again and removed
// from the saved-games dialog.

#include "przebieg_gry.h"

namespace sumora {

namespace {

constexpr int NAJDLUZSZY_OPIS = 100;

// Blanks around it gone and at most 100 characters (UTF-8 code points).
std::string Opis(const std::string& tekst) {
  const auto od = tekst.find_first_not_of(" \t\r\n");
  if (od == std::string::npos) return {};
  std::string t = tekst.substr(od, tekst.find_last_not_of(" \t\r\n") - od + 1);
  std::size_t i = 0;
  for (int znaki = 0; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && znaki++ == NAJDLUZSZY_OPIS) break;
  return t.substr(0, i);
}

// A row of the own tab that the players made; otherwise the reason it is not.
bool PlanszaGraczy(TSesja& s, int wiersz) {
  const auto& lista = s.magazyn.lista_zapisow_okna;
  if (wiersz < 0 || wiersz >= static_cast<int>(lista.size())) return false;
  if (lista[wiersz].rodzaj_sud == RODZAJ_GRACZY) return true;
  s.dialogi.PokazKomunikat("Plansze dostarczone z grą można tylko rozgrywać.\r\n"
                           "Zmieniać i usuwać można plansze ułożone przez graczy.",
                           znaczek_blad);
  return false;
}

}  // namespace

void ZapiszPlanszeKreatora(TSesja& s) {
  TStanGry& st = s.stan;
  if (!st.plansza_sprawdzona) return s.dialogi.PokazKomunikat(KOMUNIKAT_NAJPIERW_SPRAWDZ, znaczek_blad);
  std::string opis = st.opis_kreatora;
  if (!s.dialogi.PodajTekst("Opis planszy (najwyżej 100 znaków):", opis, NAJDLUZSZY_OPIS)) return;
  opis = Opis(opis);
  if (opis.empty()) opis = "Plansza bez opisu";
  const TPlansza z = PlanszaDoZapisu(s.plansza);
  TMagazyn& m = s.magazyn;
  bool nowa = st.edytowana_plansza < 0;
  if (!nowa) {
    const int o = s.dialogi.PytanieZastapNowaAnuluj("Czy zastąpić planszę „" + st.opis_kreatora +
                                                    "”\r\nczy zapisać tę planszę jako nową?");
    if (o == TUslugiDialogow::zastap_anuluj) return;
    nowa = o == TUslugiDialogow::zastap_nowa;
  }
  bool zachowane = true;
  int nr = st.edytowana_plansza;
  const TStatus w = nowa ? m.DodajPlanszeGraczy(z, st.trudnosc_kreatora, s.Gracz().nazwa, opis, &nr)
                         : m.ZastapPlanszeGraczy(st.edytowana_plansza, z, st.trudnosc_kreatora, opis, &zachowane);
  ZglosNaprawy(s);
  if (!w.ok()) return ZglosBlad(s, "Nie udało się zapisać planszy.\r\nPlansza nie została zapisana.", w);
  // Saving again asks about the board just saved.
  ZapamietajSiatke(s);
  st.edytowana_plansza = nr;
  st.opis_kreatora = opis;
  st.menu_aktywne[2] = true;
  s.dialogi.PokazKomunikat(
      "Plansza „" + opis + "” jest w Twojej kolekcji.\r\nZagrasz w nią z okna zapisanych gier, zakładka Własne." +
          (zachowane ? "" : "\r\nSumy się zmieniły: wyniki i zapisane gry tej planszy usunięto."),
      znaczek_ok);
}

bool UsunPlanszeZListy(TSesja& s, int wiersz) {
  if (!PlanszaGraczy(s, wiersz)) return false;
  TStanGry& st = s.stan;
  const TZapisNaLiscie r = s.magazyn.lista_zapisow_okna[wiersz];
  if (st.tryb_ekranu == ekran_gry && st.rodz_gry == RODZAJ_GRACZY && st.nr_planszy_gry == r.nr_planszy) {
    s.dialogi.PokazKomunikat("Na tej planszy trwa gra.\r\nZakończ ją, zanim usuniesz planszę.", znaczek_blad);
    return false;
  }
  if (!Zapytaj(s, "Czy na pewno usunąć planszę „" + r.opis + "”\r\nrazem z jej wynikami i zapisanymi grami?"))
    return false;
  const TStatus w = s.magazyn.UsunPlanszeGraczy(r.nr_planszy);
  ZglosNaprawy(s);
  if (!w.ok()) return ZglosBlad(s, "Nie udało się usunąć planszy.", w), false;
  // The creator no longer edits a board that is gone: saving makes a new one.
  if (st.edytowana_plansza == r.nr_planszy) st.edytowana_plansza = -1;
  st.menu_aktywne[2] = CzySaZapisaneGry(s);
  return true;
}

bool EdytujPlanszeZListy(TSesja& s, int wiersz) {
  if (!PlanszaGraczy(s, wiersz)) return false;
  TStanGry& st = s.stan;
  const std::int32_t nr = s.magazyn.lista_zapisow_okna[wiersz].nr_planszy;
  TPlansza p;
  WyczyscPlansze(p);
  std::string opis;
  const TStatus w = s.magazyn.WczytajPlanszeGraczy(nr, p, &opis);
  ZglosNaprawy(s);
  if (!w.ok()) return ZglosBlad(s, "Nie można wczytać planszy.", w), false;
  if (st.tryb_ekranu == ekran_gry && !ZakonczGre(s, PYTANIE_NOWA_GRA)) return false;
  if (!PorzucicSiatke(s, PYTANIE_KREATOR)) return false;
  WejdzDoKreatora(s);
  if (st.tryb_ekranu != ekran_kreatora) return false;
  TKreator k = KreatorSesji(s);
  PolozWKreatorze(k, p);
  st.edytowana_plansza = nr;
  st.opis_kreatora = opis;
  ZapamietajSiatke(s);
  return true;
}

}  // namespace sumora
