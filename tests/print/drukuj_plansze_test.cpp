// What the printout places for a board: header texts, cells, numbers and their fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "drukuj_plansze.h"
#include "plansza_wydruku.h"

namespace sumora {
namespace {

TRaport Szablon() {
  TRaport r;
  WczytajRaport(SzablonSumora(), r);
  return r;
}

TEST(WypelnijNaglowek, FillsFamilyLevelAndNumber) {
  struct {
    TNaglowekWydruku n;
    const char *typ, *poziom, *nr;
  } const przypadki[] = {
      {{1, 1, 7, false}, "SUMORA STANDARD", "ŚREDNI", "7"},
      {{4, 0, 120, false}, "SUMORA ROUND EX", "ŁATWY", "120"},
      {{10, 2, 1, false}, "SUMORA SOHEI", "TRUDNY", "1"},
      // No family of the list: the template's fields stay as they are.
      {{11, 2, 5, false}, "[SUMORA STANDARD]", "[ŚREDNI]", "[999]"},
      {{0, 0, 5, false}, "[SUMORA STANDARD]", "[ŚREDNI]", "[999]"},
      // An own board shows its own collection, its level and number as a maker's board does.
      {{1, 1, 42, true}, "SUMORA WŁASNA", "ŚREDNI", "42"},
  };
  for (const auto& p : przypadki) {
    TRaport r = Szablon();
    TDrukujPlansze::WypelnijNaglowek(r, p.n);
    EXPECT_EQ(r.ZnajdzObiekt("typ")->tekst, QString::fromUtf8(p.typ));
    EXPECT_EQ(r.ZnajdzObiekt("poziom")->tekst, QString::fromUtf8(p.poziom));
    EXPECT_EQ(r.ZnajdzObiekt("nrPlanszy")->tekst, QString::fromUtf8(p.nr));
  }
}

TEST(WypelnijNaglowek, SkipsAFieldTheTemplateLacks) {
  TRaport r = Szablon();
  auto& obiekty = r.ZnajdzPasmo("cSumary")->obiekty;
  std::erase_if(obiekty, [](const TObiektRaportu& o) { return o.nazwa == "poziom"; });
  TDrukujPlansze::WypelnijNaglowek(r, {2, 1, 9, false});
  EXPECT_EQ(r.ZnajdzObiekt("typ")->tekst, "SUMORA HOLEY");
  EXPECT_EQ(r.ZnajdzObiekt("nrPlanszy")->tekst, "9");
}

TEST(NaglowekWydruku, TakesThePlayersLevelAndTheSelectedRow) {
  TStanGry st;
  TMagazyn m("", "");
  TGracz g;
  g.ost_rodz_sud = 3;
  g.sud_trudnosc[3] = 2;
  g.sud_trudnosc[1] = 0;
  m.gracze[5] = g;
  st.nr_gracza = 5;
  st.rodz_sud = 3;
  st.poz_listy = 1;
  m.wiersze_listy.resize(3);
  m.wiersze_listy[1].nr_planszy = 77;
  TNaglowekWydruku n = NaglowekWydruku(st, m, {});
  EXPECT_EQ(n.rodz_sud, 3);
  EXPECT_EQ(n.poziom, 2);
  EXPECT_EQ(n.nr_planszy, 77);
  EXPECT_FALSE(n.wlasna);

  // An own board: the game's record, whatever the saved-games dialog left in its rows.
  st.gra_wlasna = true;
  TZapisNaLiscie z;
  z.nr_planszy = 12;
  z.trudnosc = 1;
  m.lista_zapisow_okna.assign(2, TZapisNaLiscie{});
  m.lista_zapisow_okna[0].nr_planszy = 301;
  m.lista_zapisow_okna[0].trudnosc = 2;
  n = NaglowekWydruku(st, m, z);
  EXPECT_TRUE(n.wlasna);
  EXPECT_EQ(n.nr_planszy, 12);
  EXPECT_EQ(n.poziom, 1);
}

// The objects placed over one cell's square, by their text or picture.
struct TPoleWydruku {
  std::vector<const TObiektRaportu*> obiekty;
  QString Obraz() const {
    for (auto* o : obiekty)
      if (o->rodzaj == TRodzajObiektu::obrazek) return o->obraz;
    return {};
  }
  std::vector<const TObiektRaportu*> Teksty() const {
    std::vector<const TObiektRaportu*> w;
    for (auto* o : obiekty)
      if (o->rodzaj == TRodzajObiektu::notatka && !o->tekst.isEmpty()) w.push_back(o);
    return w;
  }
};

std::map<std::pair<int, int>, TPoleWydruku> Pola(const TRaport& r, double F) {
  std::map<std::pair<int, int>, TPoleWydruku> pola;
  const QRectF b = r.ZnajdzObiekt("mBoard")->ramka;
  for (const TObiektRaportu& o : r.pasma[1].obiekty) {
    if (o.nazwa == "mBack" || o.nazwa == "mBoard" || o.nazwa == "mSeria" || o.nazwa == "mProgram") continue;
    const QPointF c = o.ramka.center();
    pola[{int(std::floor((c.x() - b.left()) / F)), int(std::floor((c.y() - b.top()) / F))}].obiekty.push_back(&o);
  }
  return pola;
}

TEST(RysujPlansze, TwelveByTwelveCellsAndFontSizes) {
  TDrukujPlansze d({});
  d.PrzygotujSumora(test::PlanszaDwanascie(), {1, 0, 3, false}, false);
  const TRaport& r = d.Raport();
  const double F = 680.3 / 12;
  EXPECT_NEAR(F, 56.69, 0.01);
  const auto pola = Pola(r, F);
  ASSERT_EQ(pola.size(), 144u);
  // Every cell carries a frame of its square's size, at its place from the area's corner.
  for (const auto& [xy, pole] : pola) {
    bool ramka = false;
    for (auto* o : pole.obiekty)
      if (o->obramowanie) {
        ramka = true;
        EXPECT_NEAR(o->ramka.left(), 18.9 + F * xy.first, 1e-9);
        EXPECT_NEAR(o->ramka.top(), 26.2 + F * xy.second, 1e-9);
        EXPECT_NEAR(o->ramka.width(), F, 1e-9);
      }
    EXPECT_TRUE(ramka) << xy.first << "," << xy.second;
  }
  // Clue numbers at 11 points, the down sum low and left, the across sum high and right.
  const auto pion = pola.at({4, 0}).Teksty();
  ASSERT_EQ(pion.size(), 1u);
  EXPECT_EQ(pion[0]->tekst, "14");
  EXPECT_EQ(pion[0]->rozmiar, 11);
  EXPECT_EQ(pion[0]->wyrownanie, int(Qt::AlignLeft | Qt::AlignBottom));
  EXPECT_NEAR(pion[0]->ramka.left(), 18.9 + 4 * F + F / 5, 1e-9);
  const auto poziom = pola.at({0, 2}).Teksty();
  ASSERT_EQ(poziom.size(), 1u);
  EXPECT_EQ(poziom[0]->tekst, "32");
  EXPECT_EQ(poziom[0]->rozmiar, 11);
  EXPECT_EQ(poziom[0]->wyrownanie, int(Qt::AlignRight | Qt::AlignTop));
  EXPECT_NEAR(poziom[0]->ramka.top(), 26.2 + 2 * F + F / 5, 1e-9);
  EXPECT_EQ(pola.at({4, 0}).Obraz(), "imgPoleTloDol");
  EXPECT_EQ(pola.at({0, 2}).Obraz(), "imgPoleTloPrawo");
  EXPECT_EQ(pola.at({0, 0}).Obraz(), "imgPoleTlo");
  EXPECT_TRUE(pola.at({0, 0}).Teksty().empty());
  // Digits at 28 points, bold and centred.
  const auto cyfra = pola.at({3, 4}).Teksty();
  ASSERT_EQ(cyfra.size(), 1u);
  EXPECT_EQ(cyfra[0]->tekst, "8");
  EXPECT_EQ(cyfra[0]->rozmiar, 28);
  EXPECT_TRUE(cyfra[0]->pogrubiona);
  EXPECT_EQ(cyfra[0]->wyrownanie, int(Qt::AlignCenter));
  // The highest pencil mark at 14 points, where it sits on a keypad.
  const auto notatka = pola.at({2, 2}).Teksty();
  ASSERT_EQ(notatka.size(), 1u);
  EXPECT_EQ(notatka[0]->tekst, "7");
  EXPECT_EQ(notatka[0]->rozmiar, 14);
  EXPECT_FALSE(notatka[0]->pogrubiona);
  EXPECT_EQ(notatka[0]->wyrownanie, int(Qt::AlignLeft | Qt::AlignBottom));
  const auto dziewiec = pola.at({6, 6}).Teksty();
  ASSERT_EQ(dziewiec.size(), 1u);
  EXPECT_EQ(dziewiec[0]->tekst, "9");
  EXPECT_EQ(dziewiec[0]->wyrownanie, int(Qt::AlignRight | Qt::AlignBottom));
  EXPECT_TRUE(pola.at({7, 7}).Teksty().empty());
}

TEST(RysujPlansze, EmptyPrintShowsOnlyTheClues) {
  TDrukujPlansze d({});
  d.PrzygotujSumora(test::PlanszaDwanascie(), {1, 0, 3, false}, true);
  for (const auto& [xy, pole] : Pola(d.Raport(), 680.3 / 12)) {
    const bool suma = xy.first == 0 || xy.second == 0;
    EXPECT_EQ(pole.Teksty().size(), suma && xy != std::pair(0, 0) ? 1u : 0u) << xy.first << "," << xy.second;
  }
}

TEST(RysujPlansze, KeypadPlaceOfEveryMark) {
  const int poziomo[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const int pionowo[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  for (int d = 1; d <= 9; ++d) {
    TPlansza p = test::PlanszaDwanascie();
    p.notatki[8][8] = std::to_string(d);
    TDrukujPlansze dr({});
    dr.PrzygotujSumora(p, {}, false);
    const auto t = Pola(dr.Raport(), 680.3 / 12).at({8, 8}).Teksty();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->wyrownanie, poziomo[(d - 1) % 3] | pionowo[(d - 1) / 3]) << d;
  }
}

TEST(RysujPlansze, ShapeAwayFromTheCornerStartsAtTheAreasCorner) {
  TPlansza p;
  // A 3 x 2 board at columns 5..7, rows 9..10: one clue, two blocked, three play cells.
  p.kwadrat[5][9] = 1, p.stale[5][9] = 1, p.wartosci[5][9] = KodSumy(0, 12);
  p.kwadrat[6][9] = -1, p.kwadrat[7][9] = -1;
  p.kwadrat[5][10] = 1, p.kwadrat[6][10] = 1, p.kwadrat[7][10] = 1;
  p.kwadrat[8][12] = 1, p.stale[8][12] = 1;  // a clue cell without sums: part of the box, printed as nothing
  TDrukujPlansze d({});
  d.PrzygotujSumora(p, {}, false);
  const double F = std::min(680.3 / 4, 680.3 / 4);
  const auto pola = Pola(d.Raport(), F);
  EXPECT_EQ(pola.size(), 6u);
  EXPECT_EQ(pola.at({0, 0}).Obraz(), "imgPoleTloDol");
  EXPECT_EQ(pola.at({1, 0}).Obraz(), "imgPoleTlo");
  EXPECT_EQ(pola.count({3, 3}), 0u);
  for (auto* o : pola.at({0, 0}).obiekty) EXPECT_GE(o->ramka.left(), 18.9 - 1e-9);
  for (auto* o : pola.at({0, 1}).obiekty)
    if (o->obramowanie) EXPECT_EQ(o->ramka.topLeft(), QPointF(18.9, 26.2 + F));
}

}  // namespace
}  // namespace sumora
