#include "skorki.h"

namespace sumora {

namespace {

QString Sciezka(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

bool Wczytaj(TKolekcjaObrazow& k, const std::filesystem::path& plik, int min_elementow) {
  TKolekcjaObrazow nowa;
  if (nowa.Wczytaj(Sciezka(plik)) != TWynikKolekcji::ok || nowa.Ilosc() < min_elementow)
    return false;
  k = std::move(nowa);
  return true;
}

TObraz Czarny(const char* nazwa) {
  QImage o(SZER_OKNA, WYS_OKNA, QImage::Format_RGB32);
  o.fill(Qt::black);
  return {nazwa, false, 0, o};
}

}  // namespace

// Any value other than the two listed, such as 7, falls back to "japonskie".
const char* PrefiksSkorki(int skorka) {
  switch (skorka) {
    case skZielone: return "zielone";
    case skKasztanowe: return "kasztanowe";
    default: return "japonskie";
  }
}

TGrafika::TGrafika() {
  aaa.Dodaj(Czarny("tlo"));
  aaa.Dodaj(Czarny("biala"));
}

// 14 gives 16, 17 gives 21, and zero or negative sizes give 12.
int KlasaCyferek(int rozm_planszy) {
  if (rozm_planszy <= 12) return 12;
  if (rozm_planszy <= 16) return 16;
  return 21;
}

// Every class other than 21 and 16, including 12, gets 60.
int BokCyferek(int klasa) { return klasa == 21 ? 34 : klasa == 16 ? 45 : 60; }

std::filesystem::path PlikSkorki(const std::filesystem::path& folder_programu, int skorka,
                                 const char* przyrostek) {
  // Skin 1 with "_menu" gives Dane/zielone_menu.dxg.
  return folder_programu / "Dane" / (std::string(PrefiksSkorki(skorka)) + przyrostek + ".dxg");
}

int ZaladujGrafikeSkorki(TGrafika& g, const std::filesystem::path& folder_programu, int skorka) {
  TKolekcjaObrazow do_gry, menu, wybor, kreator;
  if (!Wczytaj(do_gry, PlikSkorki(folder_programu, skorka, "_do_gry"), MIN_DO_GRY) ||
      !Wczytaj(menu, PlikSkorki(folder_programu, skorka, "_menu"), MIN_MENU) ||
      !Wczytaj(wybor, PlikSkorki(folder_programu, skorka, "_wybor_gry"), MIN_WYBOR_GRY) ||
      !Wczytaj(kreator, PlikSkorki(folder_programu, skorka, "_kreator"), MIN_KREATOR) ||
      do_gry.Obraz(0).size() != QSize(SZER_OKNA, WYS_OKNA))
    return GRAFIKA_BRAK_PLIKOW;
  for (TKolekcjaObrazow* k : {&do_gry, &menu, &wybor, &kreator}) k->TylkoDoRysowania();
  g.il_do_gry = std::move(do_gry);
  g.il_menu = std::move(menu);
  g.il_wybor_gry = std::move(wybor);
  g.il_kreator = std::move(kreator);
  return GRAFIKA_OK;
}

int ZaladujCyferki(TGrafika& g, const std::filesystem::path& folder_programu, int skorka,
                   int klasa) {
  // Class 16 of skin 2 reads kasztanowe_cyferki_16.dxg, which must hold at least 171 items;
  // klasa_cyferek changes only when that succeeds.
  const std::string przyrostek = "_cyferki_" + std::to_string(klasa);
  if (!Wczytaj(g.il_cyferki, PlikSkorki(folder_programu, skorka, przyrostek.c_str()),
               IL_CYFEREK))
    return GRAFIKA_BRAK_PLIKOW;
  g.il_cyferki.TylkoDoRysowania();
  g.klasa_cyferek = klasa;
  return GRAFIKA_OK;
}

}  // namespace sumora
