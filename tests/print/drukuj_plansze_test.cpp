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
  d.PrzygotujSumora(test::PlanszaDwanascie(), {1, 0, 3, false}, false, true);
  const TRaport& r = d.Raport();
  const double F = 680.3 / 12;
  EXPECT_NEAR(F, 56.69, 0.01);
  const auto pola = Pola(r, F);
  ASSERT_EQ(pola.size(), 144u);
  auto kwadrat = [&](int x, int y) { return QRectF(18.9 + F * x, 26.2 + F * y, F, F); };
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
  // Clue numbers of 0.3 F = 17 units (12.75 points), inside their cell: the down sum
  // low and left, the across sum high and right.
  const auto pion = pola.at({4, 0}).Teksty();
  ASSERT_EQ(pion.size(), 1u);
  EXPECT_EQ(pion[0]->tekst, "14");
  EXPECT_EQ(pion[0]->rozmiar, 17 * 0.75);
  EXPECT_EQ(pion[0]->wyrownanie, int(Qt::AlignLeft | Qt::AlignBottom));
  EXPECT_TRUE(kwadrat(4, 0).contains(pion[0]->ramka));
  const auto poziom = pola.at({0, 2}).Teksty();
  ASSERT_EQ(poziom.size(), 1u);
  EXPECT_EQ(poziom[0]->tekst, "32");
  EXPECT_EQ(poziom[0]->rozmiar, 17 * 0.75);
  EXPECT_EQ(poziom[0]->wyrownanie, int(Qt::AlignRight | Qt::AlignTop));
  EXPECT_TRUE(kwadrat(0, 2).contains(poziom[0]->ramka));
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
  // Every pencil mark at F / 5 points, centred in its keypad ninth: 3, 5 and 7 of "357".
  const auto notatki = pola.at({2, 2}).Teksty();
  ASSERT_EQ(notatki.size(), 3u);
  for (auto* o : notatki) {
    const int znak = o->tekst.toInt();
    EXPECT_DOUBLE_EQ(o->rozmiar, F / 5);
    EXPECT_FALSE(o->pogrubiona);
    EXPECT_EQ(o->wyrownanie, int(Qt::AlignCenter));
    EXPECT_EQ(o->ramka, test::Dziewiata(kwadrat(2, 2), znak)) << znak;
  }
  QStringList znaki;
  for (auto* o : notatki) znaki << o->tekst;
  EXPECT_EQ(znaki, QStringList({"3", "5", "7"}));
  EXPECT_EQ(pola.at({6, 6}).Teksty().size(), 2u);
  EXPECT_TRUE(pola.at({7, 7}).Teksty().empty());
}

TEST(RysujPlansze, EmptyPrintShowsOnlyTheClues) {
  TDrukujPlansze d({});
  d.PrzygotujSumora(test::PlanszaDwanascie(), {1, 0, 3, false}, true, true);
  for (const auto& [xy, pole] : Pola(d.Raport(), 680.3 / 12)) {
    const bool suma = xy.first == 0 || xy.second == 0;
    EXPECT_EQ(pole.Teksty().size(), suma && xy != std::pair(0, 0) ? 1u : 0u) << xy.first << "," << xy.second;
  }
}

// Each set of marks prints whole, every mark in its own ninth; with the marks switched
// off the filled board keeps its digits and loses its marks.
TEST(RysujPlansze, EveryMarkAtItsKeypadPlaceOrNone) {
  const double F = 680.3 / 12;
  const QRectF pole(18.9 + 8 * F, 26.2 + 8 * F, F, F);
  for (const std::string notatki : {"5", "123456789", "97", "8642"}) {
    SCOPED_TRACE(notatki);
    TPlansza p = test::PlanszaDwanascie();
    p.notatki[8][8] = notatki;
    for (const bool z_notatkami : {true, false}) {
      TDrukujPlansze dr({});
      dr.PrzygotujSumora(p, {}, false, z_notatkami);
      const auto pola = Pola(dr.Raport(), F);
      const auto t = pola.at({8, 8}).Teksty();
      EXPECT_EQ(pola.at({3, 4}).Teksty().size(), 1u) << "the digit stays";
      if (!z_notatkami) {
        EXPECT_TRUE(t.empty());
        continue;
      }
      ASSERT_EQ(t.size(), notatki.size());
      for (auto* o : t) {
        const int d = o->tekst.toInt();
        EXPECT_NE(notatki.find(char('0' + d)), std::string::npos) << d;
        EXPECT_EQ(o->ramka, test::Dziewiata(pole, d)) << d;
      }
    }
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
  d.PrzygotujSumora(p, {}, false, true);
  const double F = std::min(680.3 / 4, 680.3 / 4);
  const auto pola = Pola(d.Raport(), F);
  EXPECT_EQ(pola.size(), 6u);
  EXPECT_EQ(pola.at({0, 0}).Obraz(), "imgPoleTloDol");
  EXPECT_EQ(pola.at({1, 0}).Obraz(), "imgPoleTlo");
  EXPECT_EQ(pola.count({3, 3}), 0u);
  for (auto* o : pola.at({0, 0}).obiekty) EXPECT_GE(o->ramka.left(), 18.9 - 1e-9);
  for (auto* o : pola.at({0, 1}).obiekty)
    if (o->obramowanie) {
      EXPECT_EQ(o->ramka.topLeft(), QPointF(18.9, 26.2 + F));
    }
}


// The page's room, in units: what the footer leaves under the summary strip.
const double WOLNE = 297 * JEDNOSTEK_NA_MM - 2 * 10 * JEDNOSTEK_NA_MM - 49.1 - (41.6 + 737.0 + 60.5);

// Wide boards fill the width, tall ones the height; a tall board stretches its band down
// into the page's free room, as far as it needs or the footer allows, and the vendor line
// and the summary strip move down with it. Every board is centred across the area.
TEST(RysujPlansze, CentredAcrossAndTallBoardsGrowDown) {
  struct {
    const char* nazwa;
    int kolumny, wiersze;
    double F, wzrost;
  } const przypadki[] = {
      {"square 12 x 12", 12, 12, 680.3 / 12, 0},
      {"wide 14 x 8", 14, 8, 680.3 / 14, 0},
      {"small 4 x 3", 4, 3, 680.3 / 4, 0},
      {"a row taller 12 x 13", 12, 13, 680.3 / 12, 680.3 / 12},
      {"tall 8 x 14", 8, 14, (680.3 + WOLNE) / 14, WOLNE},
      {"narrow 3 x 16", 3, 16, (680.3 + WOLNE) / 16, WOLNE},
  };
  EXPECT_NEAR(WOLNE, 158.7, 0.1);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TDrukujPlansze d({});
    d.PrzygotujSumora(test::PlanszaProstokatna(p.kolumny, p.wiersze), {}, false, true);
    const TRaport& r = d.Raport();
    EXPECT_NEAR(r.ZnajdzPasmo("cBoard")->wysokosc, 737.0 + p.wzrost, 1e-6);
    EXPECT_NEAR(r.ZnajdzObiekt("mProgram")->ramka.top(), 710.0 + p.wzrost, 1e-6);
    EXPECT_NEAR(r.ZnajdzObiekt("mBack")->ramka.height(), 737.0 + p.wzrost, 1e-6);
    EXPECT_EQ(r.ZnajdzObiekt("mSeria")->ramka, QRectF(18.9, 0, 680.3, 26.2));
    EXPECT_NEAR(r.GoraPasma(*r.ZnajdzPasmo("cSumary")), 10 * JEDNOSTEK_NA_MM + 41.6 + 737.0 + p.wzrost, 1e-6);
    EXPECT_GE(r.WolneMiejsce(), -1e-6);
    // The frames' extent: as wide as the cells, equal room left and right.
    QRectF plansza;
    for (const TObiektRaportu& o : r.ZnajdzPasmo("cBoard")->obiekty)
      if (o.obramowanie) plansza = plansza.isNull() ? o.ramka : plansza.united(o.ramka);
    EXPECT_NEAR(plansza.width(), p.kolumny * p.F, 1e-6);
    EXPECT_NEAR(plansza.height(), p.wiersze * p.F, 1e-6);
    EXPECT_NEAR(plansza.left() - 18.9, 18.9 + 680.3 - plansza.right(), 1e-6);
    EXPECT_NEAR(plansza.top(), 26.2, 1e-6);
    EXPECT_LE(plansza.bottom(), r.ZnajdzObiekt("mProgram")->ramka.top() + 1e-6);
  }
}

}  // namespace
}  // namespace sumora
