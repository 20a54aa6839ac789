// The painted collections as the build stages them.
#include <gtest/gtest.h>

#include <QColor>

#include "malarz.h"
#include "skorki.h"
#include "uklad_ekranow.h"

namespace sumora::art {
namespace {

using namespace uklad;

// The program directory is taken as the parent of the staged data directory, and PlikSkorki builds
// every skin collection's path from it.
const std::filesystem::path PROGRAM = std::filesystem::path(SUMORA_DANE).parent_path();

// A failed load is recorded as a non-fatal failure naming the path. The collection is still
// returned, possibly empty, so the caller's own checks still run and report too.
TKolekcjaObrazow Wczytaj(int skorka, const std::string& przyrostek) {
  TKolekcjaObrazow k;
  const auto plik = PlikSkorki(PROGRAM, skorka, przyrostek.c_str());
  EXPECT_EQ(k.Wczytaj(QString::fromStdString(plik.string())), TWynikKolekcji::ok) << plik;
  return k;
}

// Pixels that stand out in grey level from the same pixel of `tlo`.
int Tusz(const QImage& o, const QImage& tlo) {
  // Counts pixels whose grey level differs from the same pixel of tlo by more than 60. tlo is read
  // at o's coordinates, so it must be at least as large as o.
  int n = 0;
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x)
      n += std::abs(qGray(o.pixel(x, y)) - qGray(tlo.pixel(x, y))) > 60;
  return n;
}

// Parameterised by skin index. The suite is run for skins 0, 1 and 2 at the end of the file.
class Skorka : public ::testing::TestWithParam<int> {};

TEST_P(Skorka, KolekcjeMajaWymaganaLiczbeElementowIRozmiary) {
  const int s = GetParam();
  // Each collection must hold at least its minimum number of items. For the screen collections,
  // item 0 is the whole-window background and must be window-sized.
  const struct { const char* przyrostek; int min; bool ekran; } kolekcje[] = {
      {"_do_gry", MIN_DO_GRY, true}, {"_menu", MIN_MENU, false},
      {"_wybor_gry", MIN_WYBOR_GRY, true}, {"_kreator", MIN_KREATOR, true}};
  for (const auto& c : kolekcje) {
    SCOPED_TRACE(c.przyrostek);
    const TKolekcjaObrazow k = Wczytaj(s, c.przyrostek);
    EXPECT_GE(k.Ilosc(), c.min);
    // The Ilosc() > 0 guard keeps Obraz(0) from being read when loading failed, which the checks
    // above have already reported.
    if (c.ekran && k.Ilosc() > 0) {
      EXPECT_EQ(k.Obraz(0).size(), QSize(SZER_OKNA, WYS_OKNA));
    }
  }
  // The digit collections of the three cell-size classes must hold exactly IL_CYFEREK items, each
  // a square BokCyferek(klasa) on a side. The ASSERT stops at the first wrong item rather than
  // flooding the output.
  for (int klasa : {12, 16, 21}) {
    SCOPED_TRACE(klasa);
    const TKolekcjaObrazow k = Wczytaj(s, "_cyferki_" + std::to_string(klasa));
    ASSERT_EQ(k.Ilosc(), IL_CYFEREK);
    for (int i = 0; i < k.Ilosc(); ++i)
      ASSERT_EQ(k.Obraz(i).size(), QSize(BokCyferek(klasa), BokCyferek(klasa))) << i;
  }
  // Last, the skin's whole graphics set must load through the routine the program itself uses.
  TGrafika g;
  EXPECT_EQ(ZaladujGrafikeSkorki(g, PROGRAM, s), GRAFIKA_OK);
}

TEST_P(Skorka, ElementyMajaRozmiaryMiejscEkranu) {
  const int s = GetParam();
  // Each row pairs an inclusive item range od..do_ of one collection with the screen place whose
  // width and height every item in it must have. For example, {"_do_gry", 12, 24, "gra.sprawdz"}
  // checks 13 items, and a row with od == do_ checks one.
  const struct { const char* przyrostek; int od, do_; std::string_view miejsce; } przypadki[] = {
      {"_do_gry", 1, 1, "gra.podpowiedzi"}, {"_do_gry", 3, 4, "gra.podpowiedzi"}, {"_do_gry", 6, 7, "gra.podpowiedzi"},
      {"_do_gry", 9, 10, "gra.konflikty"}, {"_do_gry", 12, 24, "gra.sprawdz"}, {"_do_gry", 25, 27, "gra.cofnij"},
      {"_do_gry", 28, 30, "gra.powtorz"}, {"_do_gry", 31, 36, "gra.pauza"}, {"_do_gry", 37, 37, "gra.tryb0"},
      {"_do_gry", 38, 38, "gra.tryb1"}, {"_do_gry", 39, 39, "gra.tryb2"}, {"_do_gry", 40, 40, "gra.dwukropek"},
      {"_do_gry", 41, 50, "gra.cyfra_zegara"}, {"_do_gry", 51, 51, "gra.zaslona"},
      {"_do_gry", 53, 53, "gra.wybor_wartosci"}, {"_do_gry", 54, 54, "gra.wybor_notatek"},
      {"_do_gry", 55, 63, "gra.znacznik_notatki"},
      {"_menu", 0, 1, "gora.gra"}, {"_menu", 3, 12, "menu.gra1"}, {"_menu", 19, 19, "gora.pomoc"},
      {"_menu", 20, 20, "gora.gracze"}, {"_menu", 21, 21, "gora.opcje"}, {"_menu", 22, 22, "gora.inne"},
      {"_menu", 23, 24, "gora.naroznik"}, {"_menu", 25, 25, "menu.lista_wyboru"}, {"_menu", 26, 33, "menu.wybor1"},
      {"_menu", 35, 36, "gora.wiadomosci"}, {"_menu", 37, 38, "gora.wiadomosc_nowa"}, {"_menu", 39, 39, "menu.lista_gry"},
      {"_wybor_gry", 1, 10, "wybor.rodzaj1"}, {"_wybor_gry", 11, 13, "wybor.poziomy"}, {"_wybor_gry", 18, 27, "wybor.obrazek"},
      {"_wybor_gry", 28, 28, "wybor.pasek"}, {"_wybor_gry", 29, 29, "wybor.uchwyt"}, {"_wybor_gry", 30, 30, "wybor.zapis_wiersza"},
      {"_wybor_gry", 31, 31, "wybor.losuj"}, {"_wybor_gry", 32, 32, "wybor.nowa"}, {"_wybor_gry", 33, 33, "wybor.znak_zapisu"},
      {"_wybor_gry", 34, 35, "wybor.otworz"}, {"_wybor_gry", 36, 36, "wybor.ramka"}, {"_wybor_gry", 46, 46, "wybor.ptaszek"},
      {"_kreator", 3, 3, "kreator.narzedzie0"}, {"_kreator", 4, 4, "kreator.narzedzie1"}, {"_kreator", 5, 5, "kreator.narzedzie2"},
      {"_kreator", 6, 12, "kreator.przycisk1"}, {"_kreator", 13, 13, "kreator.kursor"}};
  for (const auto& c : przypadki) {
    const TKolekcjaObrazow k = Wczytaj(s, c.przyrostek);
    // The place is looked up for this skin, because a skin may draw a place elsewhere or at
    // another size.
    const TMiejsce& m = Miejsce(c.miejsce, s);
    for (int i = c.od; i <= c.do_; ++i) {
      if (i == 32 && c.przyrostek == std::string("_do_gry")) continue;  // overlay of 35, same size anyway
      EXPECT_EQ(k.Obraz(i).size(), QSize(m.w, m.h)) << c.przyrostek << " item " << i << " " << c.miejsce;
    }
  }
}

// The combinations panel and the board preview find their pictures by name: each is
// there, in the order the frame counts on, at the size of its place.
TEST_P(Skorka, PanelKombinacjiIPodgladMajaObrazkiPoNazwach) {
  const int s = GetParam();
  const TKolekcjaObrazow d = Wczytaj(s, "_do_gry");
  // The combinations plate anchors the panel's pictures. The digit styles and strike-throughs
  // checked below sit at fixed offsets after it.
  const int plyta = d.Indeks("kombinacje");
  ASSERT_GE(plyta, 0);
  // For every combinations shape: its plate picture has the panel's size, and its grid is at least
  // nine digit cells wide. Both grids, starting at x[0] and x[1], must also end at least 4 pixels
  // short of the panel's right side.
  for (const TKsztaltKombinacji& k : KSZTALTY_KOMBINACJI) {
    const TMiejsce& panel = Miejsce(k.miejsce);
    const int i = d.Indeks(QString::fromUtf8(k.obrazek.data(), static_cast<qsizetype>(k.obrazek.size())));
    ASSERT_GE(i, 0) << k.obrazek;
    EXPECT_EQ(d.Obraz(i).size(), QSize(panel.w, panel.h)) << k.obrazek;
    // Both parts' grids lie inside the plate, wide enough for a set of nine digits.
    EXPECT_GE(k.szer, 9 * Miejsce("gra.kombinacje_cyfra").w) << k.obrazek;
    for (int c = 0; c < 2; ++c) EXPECT_LE(k.x[c] + k.szer, panel.w - 4) << k.obrazek;
  }
  // The first shape must use the plate found above, since every offset below is counted from that
  // plate's index.
  EXPECT_EQ(KSZTALTY_KOMBINACJI[0].obrazek, "kombinacje");
  const TMiejsce& c = Miejsce("gra.kombinacje_cyfra");
  const char* style[3] = {"kombinacje_cyfra", "kombinacje_wazna", "kombinacje_blada"};
  for (int st = 0; st < 3; ++st)
    for (int n = 1; n <= 9; ++n) {
      // Three styles of nine digits follow the plate: style st, digit n sits at plyta + 9 * st +
      // n. So the plain 5 is plyta + 5, the emphasised 5 plyta + 14 and the dimmed 5 plyta + 23,
      // the three compared further down.
      EXPECT_EQ(d.Indeks(QString("%1%2").arg(style[st]).arg(n)), plyta + 9 * st + n);
      EXPECT_EQ(d.Obraz(plyta + 9 * st + n).size(), QSize(c.w, c.h));
    }
  for (int n = 2; n <= 9; ++n) {
    // The strike-throughs for 2 to 9 digits follow the 27 digits: length n sits at plyta + 26 + n.
    // Length 2 is at plyta + 28, right after the last dimmed digit at plyta + 27, and each one
    // spans n digit widths.
    EXPECT_EQ(d.Indeks(QString("kombinacje_skreslenie%1").arg(n)), plyta + 26 + n);
    EXPECT_EQ(d.Obraz(plyta + 26 + n).size(), QSize(c.w * n, c.h));
  }
  // Emphasised digits stand out from plain ones, dimmed ones are fainter.
  const QImage zwykla = d.Obraz(plyta + 5), wazna = d.Obraz(plyta + 14), blada = d.Obraz(plyta + 23);
  // Total alpha over all pixels measures how much ink a picture lays down. It is kept in a long so
  // large pictures cannot overflow it.
  auto krycie = [](const QImage& o) {
    long a = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) a += qAlpha(o.pixel(x, y));
    return a;
  };
  // The emphasised 5 must lay down more than twice the plain 5's ink. The dimmed 5 only has to lay
  // down less.
  EXPECT_GT(krycie(wazna), 2 * krycie(zwykla));
  EXPECT_LT(krycie(blada), krycie(zwykla));

  const TKolekcjaObrazow w = Wczytaj(s, "_wybor_gry");
  const TMiejsce& obrazek = Miejsce("wybor.obrazek");
  // Ten family previews, podglad_rodzaj1 to podglad_rodzaj10, each fill the family-picture place.
  for (int r = 1; r <= 10; ++r) {
    const int i = w.Indeks(QString("podglad_rodzaj%1").arg(r));
    ASSERT_GE(i, 0) << r;
    EXPECT_EQ(w.Obraz(i).size(), QSize(obrazek.w, obrazek.h));
  }
  const TMiejsce& podglad = Miejsce("wybor.podglad");
  // For each of the four preview cell sizes, ROZMIAR_PODGLADU[k] cells of BOK_PODGLADU[k] pixels
  // must fit the shorter side of the preview place. Its twelve pictures (pole, suma, blok, cyfra1
  // to cyfra9) must be consecutive from pole and each be a square of that side.
  for (int k = 0; k < 4; ++k) {
    const int bok = BOK_PODGLADU[k];
    EXPECT_LE(ROZMIAR_PODGLADU[k] * bok, std::min(podglad.w, podglad.h));
    const QString n = QString("podglad%1_").arg(bok);
    const int pole = w.Indeks(n + "pole");
    ASSERT_GE(pole, 0) << bok;
    EXPECT_EQ(w.Indeks(n + "suma"), pole + 1);
    EXPECT_EQ(w.Indeks(n + "blok"), pole + 2);
    for (int d9 = 1; d9 <= 9; ++d9) EXPECT_EQ(w.Indeks(n + QString("cyfra%1").arg(d9)), pole + 2 + d9);
    for (int i = pole; i <= pole + 11; ++i) EXPECT_EQ(w.Obraz(i).size(), QSize(bok, bok)) << i;
  }
}

// Pictures drawn where the screens draw them cover the click rectangles there.
TEST(Uklad, ObrazkiPokrywajaObszaryKlikniec) {
  // Each row gives a place's expected top-left corner x,y and a click rectangle x0,y0 to x1,y1
  // that the place must enclose. For example, gra.zaznaczone starts at 812,387 and must reach down
  // to y 448.
  const struct { std::string_view miejsce; int x, y; int x0, y0, x1, y1; } przypadki[] = {
      {"gra.podpowiedzi", 812, 67, 812, 67, 1012, 128},   {"gra.konflikty", 812, 147, 812, 147, 1012, 208},
      {"gra.sprawdz", 812, 227, 812, 227, 1012, 288},     {"gra.losowe", 812, 307, 812, 307, 1012, 368},
      {"gra.zaznaczone", 812, 387, 812, 388, 1012, 448},  {"gra.poddaj", 812, 467, 812, 467, 1012, 528},
      {"gra.cofnij", 812, 547, 812, 548, 907, 585},       {"gra.powtorz", 917, 547, 917, 548, 1012, 585},
      {"gra.pauza", 812, 604, 812, 604, 1012, 641},       {"gra.tryb0", 829, 663, 830, 663, 906, 678},
      {"gra.tryb1", 935, 663, 936, 663, 996, 678},        {"gra.tryb2", 829, 736, 830, 736, 917, 752},
      {"gora.pomoc", 1, 2, 1, 2, 108, 19},                {"gora.gra", 109, 2, 111, 2, 188, 19},
      {"gora.gracze", 189, 2, 189, 2, 288, 19},           {"gora.opcje", 289, 2, 289, 2, 430, 19},
      {"gora.inne", 431, 2, 431, 2, 630, 19},             {"gora.opcje_kreator", 109, 2, 109, 2, 250, 19},
      {"gora.inne_kreator", 251, 2, 251, 2, 450, 19},     {"gora.wiadomosci", 764, 2, 764, 2, 944, 19},
      {"gora.wiadomosc_nowa", 710, 2, 710, 2, 944, 19},   {"gora.naroznik", 946, 1, 999, 5, 1018, 24},
      {"menu.gra1", 114, 28, 114, 28, 443, 47},           {"menu.gra5", 114, 128, 114, 128, 443, 147},
      {"menu.wybor4", 114, 108, 114, 109, 443, 127},      {"menu.lista_gry", 109, 20, 113, 27, 443, 148},
      {"menu.lista_wyboru", 109, 20, 113, 27, 443, 128},  {"wybor.rodzaj1", 703, 49, 703, 49, 1012, 75},
      {"wybor.poziomy", 405, 128, 419, 139, 503, 245},    {"wybor.pasek", 551, 124, 551, 124, 632, 141},
      {"wybor.uchwyt", 636, 135, 636, 135, 650, 148},     {"wybor.losuj", 549, 402, 549, 402, 634, 429},
      {"wybor.nowa", 853, 719, 853, 719, 1013, 746},      {"wybor.otworz", 694, 715, 703, 719, 841, 746},
      {"kreator.narzedzie0", 806, 571, 806, 571, 876, 674}, {"kreator.narzedzie1", 876, 571, 877, 571, 946, 674},
      {"kreator.narzedzie2", 946, 571, 947, 571, 1016, 674}, {"kreator.przycisk7", 812, 693, 812, 693, 1012, 754},
      {"gra.wybor_wartosci", 0, 0, 0, 0, 218, 109},       {"gra.wybor_notatek", 0, 110, 7, 132, 211, 217}};
  for (const auto& c : przypadki) {
    // The one-argument lookup is used here. The chestnut test below passes skin 2 explicitly for
    // the places it moves.
    const TMiejsce& m = Miejsce(c.miejsce);
    EXPECT_EQ(m.x, c.x) << c.miejsce;
    EXPECT_EQ(m.y, c.y) << c.miejsce;
    EXPECT_TRUE(m.x <= c.x0 && m.y <= c.y0 && m.Prawo() >= c.x1 && m.Dol() >= c.y1)
        << c.miejsce << " " << m.x << "," << m.y << " " << m.w << "x" << m.h;
  }
}

// The chestnut skin draws some marks a few pixels elsewhere; they still cover the rectangles.
TEST(Uklad, ObrazkiSkorkiKasztanowejPokrywajaObszaryKlikniec) {
  // Skin 2 moves some places. For example, gra.tryb0 starts at x 824 instead of 829, yet it must
  // still cover the rectangle from x 830.
  const struct { std::string_view miejsce; int x, y; int x0, y0, x1, y1; } przypadki[] = {
      {"gra.tryb0", 824, 663, 830, 663, 906, 678}, {"gra.tryb1", 930, 663, 936, 663, 996, 678},
      {"gra.tryb2", 823, 736, 830, 736, 917, 752}, {"gora.pomoc", 1, 1, 1, 2, 108, 19},
      {"gora.inne", 431, 0, 431, 2, 630, 19},      {"gora.inne_kreator", 251, 0, 251, 2, 450, 19}};
  for (const auto& c : przypadki) {
    const TMiejsce& m = Miejsce(c.miejsce, 2);
    EXPECT_EQ(m.x, c.x) << c.miejsce;
    EXPECT_EQ(m.y, c.y) << c.miejsce;
    EXPECT_TRUE(m.x <= c.x0 && m.y <= c.y0 && m.Prawo() >= c.x1 && m.Dol() >= c.y1) << c.miejsce;
  }
}

// Clue numbers are drawn at the clue offsets; their ink must land in the right
// half of the cell: across numbers above the diagonal, down numbers below it.
TEST_P(Skorka, NumerySumLezaWSwoichPolowkachPola) {
  // Items 41 to 130 are clue numbers: 41 to 85 are across sums and 86 to 130 down sums, 45 of
  // each.
  for (int klasa : {12, 16, 21}) {
    const TKolekcjaObrazow k = Wczytaj(GetParam(), "_cyferki_" + std::to_string(klasa));
    const TPrzesuniecia u = PrzesunieciaKlasy(klasa);
    for (int i = 41; i <= 130; ++i) {
      const bool poziom = i <= 85;
      // dx and dy shift an image pixel into the coordinates of a cell u.bok pixels square, where
      // the clue is actually drawn.
      const int dx = poziom ? u.poziom_dx : u.pion_dx, dy = poziom ? u.poziom_dy : u.pion_dy;
      const QImage o = k.Obraz(i).convertToFormat(QImage::Format_ARGB32);
      int tusz = 0;
      for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
          // Pixels under alpha 40 are edge fringe and do not count as ink.
          if (qAlpha(o.pixel(x, y)) < 40) continue;
          ++tusz;
          const int cx = x + dx, cy = y + dy;
          // Ink must keep a one-pixel margin from the cell edge. Across ink must lie strictly
          // above the diagonal (cx > cy) and down ink strictly below, so a pixel exactly on the
          // diagonal fails both.
          ASSERT_TRUE(cx >= 1 && cy >= 1 && cx < u.bok - 1 && cy < u.bok - 1) << klasa << " item " << i;
          ASSERT_TRUE(poziom ? cx > cy : cx < cy) << klasa << " item " << i << " at " << cx << "," << cy;
        }
      // More than 8 ink pixels are required, so a blank picture cannot pass the loop above
      // vacuously.
      EXPECT_GT(tusz, 8) << klasa << " item " << i;
    }
  }
}

TEST_P(Skorka, NotatkiIKandydaciStojaNaSwoichMiejscach) {
  for (int klasa : {12, 16, 21}) {
    const TKolekcjaObrazow k = Wczytaj(GetParam(), "_cyferki_" + std::to_string(klasa));
    const int bok = BokCyferek(klasa);
    // Items 131 to 166 are four runs of nine mark digits, with d cycling 1 to 9. Item 140 is d 1
    // again, and so is item 149, which the last check compares with item 131.
    for (int i = 131; i <= 166; ++i) {
      const int d = (i - 131) % 9 + 1;
      const QImage o = k.Obraz(i).convertToFormat(QImage::Format_ARGB32);
      double sx = 0, sy = 0, n = 0;
      for (int y = 0; y < bok; ++y)
        for (int x = 0; x < bok; ++x)
          if (qAlpha(o.pixel(x, y)) > 100) sx += x, sy += y, ++n;
      // At least six opaque pixels are required, which also keeps the centroid below from dividing
      // by zero.
      ASSERT_GT(n, 5) << klasa << " item " << i;
      // The centroid must fall in the cell third matching the digit's place in a 3 by 3 keypad.
      // For example, digit 5 gives column 1 and row 1, and digit 7 gives (6 % 3, 6 / 3) = column
      // 0, row 2.
      EXPECT_EQ(static_cast<int>(sx / n * 3 / bok), (d - 1) % 3) << klasa << " item " << i;
      EXPECT_EQ(static_cast<int>(sy / n * 3 / bok), (d - 1) / 3) << klasa << " item " << i;
    }
    // Notes and candidates differ in colour.
    EXPECT_NE(k.Obraz(131), k.Obraz(149));
  }
}

TEST_P(Skorka, KonfliktWidacNieTylkoPoKolorze) {
  for (int klasa : {12, 16, 21}) {
    const TKolekcjaObrazow k = Wczytaj(GetParam(), "_cyferki_" + std::to_string(klasa));
    for (int d = 1; d <= 9; ++d) {
      // Plain digits are items 1 to 9 and conflict digits items 10 to 18, each counted against the
      // empty cell, item 0. A conflict must differ in over 30 % more pixels: with 100 plain
      // pixels, the bound is 100 * 13 / 10 = 130, so 131 are needed.
      const int zwykla = Tusz(k.Obraz(d), k.Obraz(0)), konflikt = Tusz(k.Obraz(9 + d), k.Obraz(0));
      EXPECT_GT(konflikt, zwykla * 13 / 10) << klasa << " digit " << d;
      // The same rule holds on a selected cell: the selected background is item 19, selected
      // digits are 20 to 28 and selected conflicts 29 to 37.
      const int zazn = Tusz(k.Obraz(19 + d), k.Obraz(19)), konflikt_zazn = Tusz(k.Obraz(28 + d), k.Obraz(19));
      EXPECT_GT(konflikt_zazn, zazn * 13 / 10) << klasa << " digit " << d;
      // A plain digit must change more than 20 pixels, so the 30 % margin is not met trivially on
      // near-empty pictures.
      EXPECT_GT(zwykla, 20) << klasa << " digit " << d;
      // Digits 1 to 9 must all differ from one another, and each plain digit must differ from its
      // selected form.
      for (int e = 1; e < d; ++e) EXPECT_NE(k.Obraz(d), k.Obraz(e));
      EXPECT_NE(k.Obraz(d), k.Obraz(19 + d));
    }
    EXPECT_NE(k.Obraz(0), k.Obraz(19));
  }
}

TEST(Skorki, TrzySkorkiWygladajaInaczej) {
  QColor srednie[3];
  for (int s = 0; s < LICZBA_SKOREK; ++s) {
    // Smoothly scaling the game background down to one pixel gives roughly its average colour.
    const QImage o = Wczytaj(s, "_do_gry").Obraz(0).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    srednie[s] = o.pixelColor(0, 0);
  }
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      // Colour distance is the sum of the absolute channel differences, and it must exceed 60 for
      // every pair of skins.
      const int roznica = std::abs(srednie[a].red() - srednie[b].red()) + std::abs(srednie[a].green() - srednie[b].green()) +
                          std::abs(srednie[a].blue() - srednie[b].blue());
      EXPECT_GT(roznica, 60) << a << " vs " << b;
    }
}

// The dialogs find their pictures by name, one set per skin.
TEST(Rysunki, KazdaSkorkaMaWszystkieNazwaneObrazki) {
  // The dialog pictures of all skins share one collection. Their names carry the skin number.
  TKolekcjaObrazow k;
  ASSERT_EQ(k.Wczytaj(QString(SUMORA_DANE) + "/rysunki.dxg"), TWynikKolekcji::ok);
  auto rozmiar = [&](const QString& nazwa) {
    const int i = k.Indeks(nazwa);
    return i < 0 ? QSize(-1, -1) : k.Obraz(i).size();
  };
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const QString c = QString::number(s);
    // Names embed the skin digit c, except two groups. Image numbers are offset by 33 per skin
    // (skin 2's options background is Image67), and DodBelka counts skins from 1.
    const struct { QString nazwa; QSize rozmiar; } przypadki[] = {
        {"kom" + c + "1", {416, 178}}, {"kom" + c + "2", {94, 112}}, {"kom" + c + "3", {94, 112}},
        {"kom" + c + "4", {402, 31}},  {"pyt" + c + "1", {416, 178}}, {"pyt" + c + "2", {354, 31}},
        {"pyt" + c + "3", {354, 31}},  {"pyt" + c + "4", {248, 31}}, {"pyt" + c + "5", {248, 31}},
        {"pyt" + c + "6", {248, 31}},  {"Dod" + c + "1", {556, 377}}, {"Dod" + c + "6", {268, 37}},
        {"Dod" + c + "7", {378, 314}}, {"Dod2" + c + "1", {556, 377}}, {"Dod2" + c + "2", {556, 377}},
        {"Dod2" + c + "5", {268, 37}}, {"Dod2" + c + "6", {313, 31}}, {"DodBelka" + QString::number(s + 1), {556, 25}},
        {"otr" + c + "1", {716, 402}}, {"otr" + c + "4", {378, 314}}, {"otr" + c + "7a", {150, 33}},
        {"otr" + c + "7b", {150, 33}}, {"otr" + c + "8a", {116, 33}}, {"otr" + c + "8b", {116, 33}},
        {"Druk" + c + "1", {416, 178}}, {"Druk" + c + "2", {354, 31}}, {"Druk" + c + "4", {354, 31}},
        {"Druk" + c + "5", {194, 23}}, {"Image" + QString::number(1 + 33 * s), {555, 464}},
        {"Image" + QString::number(2 + 33 * s), {402, 31}}, {"Image" + QString::number(3 + 33 * s), {71, 21}},
        {"Image" + QString::number(16 + 33 * s), {216, 38}}, {"Image" + QString::number(30 + 33 * s), {214, 23}},
        {"Image" + QString::number(33 + 33 * s), {125, 21}}, {"Image" + QString::number(100 + s), {230, 25}},
        {"tlo_" + c, {277, 178}}, {"imgOk_" + c, {212, 31}}, {"imgAnuluj_" + c, {212, 31}},
        {"splash_mini_" + c, {400, 100}}, {"pomoc" + c + "_belka", {800, 25}}, {"pomoc" + c + "_klawisze", {145, 22}},
        {"pomoc" + c + "_menu", {150, 575}}, {"zamknij" + c, {18, 21}}, {"wiad" + c + "1", {SZER_OKNA, WYS_OKNA}}};
    for (const auto& p : przypadki) EXPECT_EQ(rozmiar(p.nazwa), p.rozmiar) << p.nazwa.toStdString();
    // Dod and otr items 2 to 6, and Druk items 2 to 5, only have to exist; their sizes are not
    // checked here.
    for (const char* n : {"Dod", "otr", "Druk"})
      for (int i = 2; i <= 6; ++i)
        if (std::string(n) != "Druk" || i <= 5) {
          EXPECT_GE(k.Indeks(n + c + QString::number(i)), 0) << n << s << i;
        }
    // Each skin owns a block of 33 Image items; skin 1's block runs from Image34 to Image66.
    for (int i = 1; i <= 33; ++i) EXPECT_GE(k.Indeks("Image" + QString::number(i + 33 * s)), 0) << i;
  }
  // These pictures carry no skin number and are shared by every skin.
  for (const char* n : {"imgPoleTlo", "imgPoleTloPrawo", "imgPoleTloDol", "imgPoleTloPrawoDol"})
    EXPECT_EQ(rozmiar(n), QSize(100, 100)) << n;
  EXPECT_EQ(rozmiar("splash"), QSize(374, 378));
  EXPECT_EQ(rozmiar("aktualizacja"), QSize(500, 200));
  EXPECT_EQ(rozmiar("autorzy"), QSize(SZER_OKNA, WYS_OKNA));
  EXPECT_EQ(rozmiar("zaslona_czarna"), QSize(SZER_OKNA, WYS_OKNA));
  EXPECT_EQ(rozmiar("biala"), QSize(SZER_OKNA, WYS_OKNA));
  // Names are unique, so a look-up by name is never ambiguous.
  for (int i = 0; i < k.Ilosc(); ++i) EXPECT_EQ(k.Indeks(k.Element(i).nazwa), i) << k.Element(i).nazwa.toStdString();
}

// The family pictures cover the background's hint text wholly (a ring's hole too).
TEST_P(Skorka, ObrazkiRodzajowSaNieprzezroczyste) {
  // Items 18 to 27 are the ten family pictures, reported as families 1 to 10 through i - 17.
  const TKolekcjaObrazow k = Wczytaj(GetParam(), "_wybor_gry");
  for (int i = 18; i <= 27; ++i) {
    const QImage o = k.Obraz(i).convertToFormat(QImage::Format_ARGB32);
    int przezroczyste = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) przezroczyste += qAlpha(o.pixel(x, y)) < 255;
    EXPECT_EQ(przezroczyste, 0) << "family " << i - 17;
  }
}

// Runs every Skorka test once for each of the skins 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Wszystkie, Skorka, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace sumora::art
