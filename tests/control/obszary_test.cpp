// The click areas of every screen: each pinned to its rectangle, and the hit test
// finding each at its corners and nothing just beside.
#include <gtest/gtest.h>

#include <string>

#include "plansza.h"
#include "uklad_ekranow.h"

namespace sumora::uklad {
namespace {

struct TOczekiwany {
  const char* nazwa;
  int x1, y1, x2, y2;
};

constexpr TOczekiwany OCZEKIWANE[] = {
    {"gora.pomoc", 1, 2, 108, 19},         {"gora.gra", 111, 2, 188, 19},
    {"gora.gracze", 189, 2, 288, 19},      {"gora.opcje", 289, 2, 430, 19},
    {"gora.inne", 431, 2, 630, 19},        {"gora_kreatora.pomoc", 1, 2, 108, 19},
    {"gora_kreatora.opcje", 109, 2, 250, 19}, {"gora_kreatora.inne", 251, 2, 450, 19},
    {"pasek.zamknij_menu", 658, 5, 930, 47}, {"pasek.wiadomosc_nowa", 710, 2, 944, 19},
    {"pasek.wiadomosci", 764, 2, 944, 19}, {"pasek.zamknij", 1000, 6, 1018, 24},
    {"menu.gry", 111, 2, 451, 262},  {"menu_gry.1", 113, 27, 443, 47},
    {"menu_gry.2", 113, 58, 443, 78},      {"menu_gry.3", 113, 78, 443, 98},
    {"menu_gry.4", 113, 98, 443, 118},     {"menu_gry.5", 113, 128, 443, 148},
    {"menu_gry.6", 113, 158, 443, 177},    {"menu_gry.7", 113, 178, 443, 197},
    {"menu_gry.8", 113, 198, 443, 217},    {"menu_gry.9", 113, 218, 443, 238},
    {"menu.wyboru", 111, 2, 451, 130}, {"menu_wyboru.1", 113, 27, 443, 47},
    {"menu_wyboru.2", 113, 47, 443, 67},   {"menu_wyboru.3", 113, 78, 443, 98},
    {"menu_wyboru.4", 113, 109, 443, 129}, {"gra.podpowiedzi", 812, 67, 1012, 128},
    {"gra.konflikty", 812, 147, 1012, 208}, {"gra.sprawdz", 812, 227, 1012, 288},
    {"gra.losowe", 812, 307, 1012, 368},   {"gra.zaznaczone", 812, 388, 1012, 448},
    {"gra.poddaj", 812, 467, 1012, 528},   {"gra.cofnij", 812, 548, 907, 585},
    {"gra.powtorz", 917, 548, 1012, 585},  {"gra.pauza", 812, 604, 1012, 641},
    {"gra.zegar0", 830, 662, 906, 678},    {"gra.zegar1", 936, 662, 996, 678},
    {"gra.zegar2", 830, 736, 917, 752},    {"gra.krok", 812, 33, 859, 63},
    {"gra.bledy", 863, 33, 910, 63},       {"gra.wstecz", 914, 33, 961, 63},
    {"gra.sumy", 965, 33, 1012, 63},       {"wybor.rodzaj1", 703, 49, 1012, 75},
    {"wybor.rodzaj2", 703, 89, 1012, 115}, {"wybor.rodzaj3", 703, 129, 1012, 155},
    {"wybor.rodzaj4", 703, 169, 1012, 195}, {"wybor.rodzaj5", 703, 209, 1012, 235},
    {"wybor.rodzaj6", 703, 249, 1012, 275}, {"wybor.rodzaj7", 703, 289, 1012, 315},
    {"wybor.rodzaj8", 703, 329, 1012, 355}, {"wybor.rodzaj9", 703, 369, 1012, 395},
    {"wybor.rodzaj10", 703, 409, 1012, 435}, {"wybor.latwy", 419, 139, 503, 165},
    {"wybor.sredni", 419, 179, 503, 205},  {"wybor.trudny", 419, 219, 503, 245},
    {"wybor.lista_gora", 636, 122, 650, 135}, {"wybor.lista_dol", 636, 383, 650, 396},
    {"wybor.losuj", 549, 402, 634, 429},   {"wybor.nowa", 853, 719, 1013, 746},
    {"wybor.otworz", 703, 719, 841, 746},  {"wybor.los_proby", 412, 347, 513, 363},
    {"wybor.los_sukcesy", 412, 367, 513, 383}, {"wybor.los_poddania", 412, 387, 513, 403},
    {"wybor.los_zapisy", 412, 407, 513, 423}, {"kreator.gumka", 806, 571, 876, 674},
    {"kreator.suma", 877, 571, 946, 674},  {"kreator.pole", 947, 571, 1016, 674},
    {"kreator.wyczysc", 812, 227, 1012, 288}, {"kreator.sprawdz", 812, 467, 1012, 527},
    {"kreator.zapisz", 812, 307, 1012, 368},  {"kreator.kod", 812, 388, 1012, 448},
    {"kreator.wyjdz", 812, 693, 1012, 752}, {"kreator_jasny.1", 812, 67, 1012, 128},
    {"kreator_jasny.2", 812, 147, 1012, 208}, {"kreator_jasny.3", 812, 227, 1012, 288},
    {"kreator_jasny.4", 812, 307, 1012, 368}, {"kreator_jasny.5", 812, 388, 1012, 448},
    {"kreator_jasny.6", 812, 467, 1012, 528}, {"kreator_jasny.7", 812, 694, 1012, 754},
};

TEST(ObszaryKlikniec, EveryAreaHasItsRectangleAndNoOther) {
  ASSERT_EQ(std::size(OBSZARY), std::size(OCZEKIWANE)) << "an area was added or dropped";
  for (const TOczekiwany& e : OCZEKIWANE) {
    SCOPED_TRACE(e.nazwa);
    const TObszar& o = Obszar(e.nazwa);
    EXPECT_EQ(o.x1, e.x1);
    EXPECT_EQ(o.y1, e.y1);
    EXPECT_EQ(o.x2, e.x2);
    EXPECT_EQ(o.y2, e.y2);
  }
}

// Each area is found at its corners; beside them, another area or none.
TEST(ObszaryKlikniec, TheHitTestFindsEachAreaAtItsCornersOnly) {
  for (const TObszar& o : OBSZARY) {
    const std::string n(o.nazwa);
    const std::string ekran = n.substr(0, n.find('.')), nazwa = n.substr(n.find('.') + 1);
    if (ekran == "pasek" || ekran == "menu") continue;  // looked up by name: they overlap others
    SCOPED_TRACE(n);
    EXPECT_EQ(ObszarPod(ekran, o.x1, o.y1 + 1), nazwa);  // its top line may be the upper entry's
    EXPECT_EQ(ObszarPod(ekran, o.x2, o.y2), nazwa);
    EXPECT_NE(ObszarPod(ekran, o.x1 - 1, o.y1), nazwa);
    EXPECT_NE(ObszarPod(ekran, o.x2 + 1, o.y2), nazwa);
    EXPECT_NE(ObszarPod(ekran, o.x1, o.y1 - 1), nazwa);
    EXPECT_NE(ObszarPod(ekran, o.x2, o.y2 + 1), nazwa);
  }
  // Where menu entries share a line, the upper is found first.
  EXPECT_EQ(ObszarPod("menu_gry", 200, 78), "2");
  EXPECT_EQ(ObszarPod("menu_gry", 200, 98), "3");
  EXPECT_EQ(ObszarPod("menu_wyboru", 200, 47), "1");
  // The helpers' entries meet without sharing a line, and none lies in the separator's gap.
  EXPECT_EQ(ObszarPod("menu_gry", 200, 177), "6");
  EXPECT_EQ(ObszarPod("menu_gry", 200, 178), "7");
  EXPECT_EQ(ObszarPod("menu_gry", 200, 218), "9");
  EXPECT_EQ(ObszarPod("menu_gry", 200, 153), "");
  EXPECT_EQ(ObszarPod("gra", 912, 560), "");  // between undo and redo
}

// The line naming the board in play covers nothing a player clicks while no menu is
// open (the menus' own areas lie under their drop-downs, drawn over it) and no cell of
// a board of any size, the largest included.
TEST(ObszaryKlikniec, TheCaptionCoversNoAreaAndNoCell) {
  const TMiejsce& t = Miejsce("gra.tytul");
  auto przecina = [&](int x1, int y1, int x2, int y2) {
    return t.x <= x2 && x1 <= t.Prawo() && t.y <= y2 && y1 <= t.Dol();
  };
  for (const TObszar& o : OBSZARY) {
    const std::string n(o.nazwa);
    const bool tylko_z_menu = n.starts_with("menu") || n == "pasek.zamknij_menu";
    if (tylko_z_menu || n.starts_with("wybor.") || n.starts_with("kreator")) continue;
    EXPECT_FALSE(przecina(o.x1, o.y1, o.x2, o.y2)) << n;
  }
  EXPECT_TRUE(przecina(100, 30, 100, 30)) << "the check sees the caption's own rows";
  for (int bok : {9, 12, 13, 16, 17, 21}) {
    TPlansza p;
    WyczyscPlansze(p);
    for (int x = 0; x < bok; ++x)
      for (int y = 0; y < bok; ++y) p.kwadrat[x][y] = 1;
    UstawGeometrie(p);
    for (int x = 0; x < bok; ++x)
      for (int y = 0; y < bok; ++y) {
        const TPozycjaPola& q = p.pola[x][y];
        ASSERT_FALSE(przecina(q.x, q.y, q.x + q.bok - 1, q.y + q.bok - 1)) << bok << " cells: " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace sumora::uklad
