// The sheet template and the report description it is written in.
#include <gtest/gtest.h>

#include <functional>

#include "drukuj_plansze.h"
#include "raport.h"

namespace sumora {
namespace {

TRaport Szablon() {
  TRaport r;
  QString blad;
  EXPECT_TRUE(WczytajRaport(SzablonSumora(), r, &blad)) << blad.toStdString();
  return r;
}

TEST(Szablon, HoldsTheSheetObjectsAtTheirPlaces) {
  const TRaport r = Szablon();
  struct {
    const char* nazwa;
    QRectF ramka;
    double rozmiar;
    bool pogrubiona, obramowanie;
    const char* tekst;
  } const przypadki[] = {
      {"mTytul", {0, 0, 718.1, 41.6}, 21, true, false, "Sprytne SUMORA"},
      {"mBack", {0, 0, 718.1, 737.0}, 10, false, false, ""},
      {"mBoard", {18.9, 26.2, 680.3, 680.3}, 10, false, false, ""},
      {"typ", {132.3, 0, 453.5, 56.7}, 21, true, false, "[SUMORA STANDARD]"},
      {"poziom", {18.9, 22.7, 113.4, 34.0}, 16, false, true, "[ŚREDNI]"},
      {"nrPlanszy", {585.8, 22.7, 113.4, 34.0}, 16, false, true, "[999]"},
      {"mPodpisPoziom", {18.9, 0, 113.4, 22.7}, 13, false, false, "poziom"},
      {"mPodpisNumer", {585.8, 0, 113.4, 22.7}, 13, false, false, "nr planszy"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const TObiektRaportu* o = r.ZnajdzObiekt(p.nazwa);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ramka, p.ramka);
    EXPECT_EQ(o->rozmiar, p.rozmiar);
    EXPECT_EQ(o->pogrubiona, p.pogrubiona);
    EXPECT_EQ(o->obramowanie, p.obramowanie);
    EXPECT_EQ(o->tekst, QString::fromUtf8(p.tekst));
  }
  EXPECT_EQ(r.ZnajdzObiekt("typ")->wyrownanie & Qt::AlignHCenter, Qt::AlignHCenter);
  // The two product lines of the board band.
  EXPECT_FALSE(r.ZnajdzObiekt("mSeria")->tekst.isEmpty());
  EXPECT_FALSE(r.ZnajdzObiekt("mProgram")->tekst.isEmpty());
}

TEST(Szablon, BandsStackFromTheTopMarginAndTheFooterSitsAtTheBottom) {
  TRaport r = Szablon();
  ASSERT_EQ(r.pasma.size(), 4u);
  const double m = 10 * JEDNOSTEK_NA_MM;
  EXPECT_NEAR(r.GoraPasma(*r.ZnajdzPasmo("ReportTitle1")), m, 1e-9);
  EXPECT_NEAR(r.GoraPasma(*r.ZnajdzPasmo("cBoard")), m + 41.6, 1e-9);
  EXPECT_NEAR(r.GoraPasma(*r.ZnajdzPasmo("cSumary")), m + 41.6 + 737.0, 1e-9);
  EXPECT_NEAR(r.GoraPasma(*r.ZnajdzPasmo("PageFooter1")), 297 * JEDNOSTEK_NA_MM - m - 49.1, 1e-9);
  // Everything lies inside the margins of the A4 sheet.
  const QRectF kartka(m, m, 190 * JEDNOSTEK_NA_MM, 277 * JEDNOSTEK_NA_MM);
  for (const auto& [o, miejsce] : UlozStrone(r))
    EXPECT_TRUE(kartka.adjusted(-0.01, -0.01, 0.01, 0.01).contains(miejsce)) << o->nazwa.toStdString();
}

TEST(OpisRaportu, SavedAndReadAgainIsTheSame) {
  TRaport r = Szablon();
  TObiektRaportu o;
  o.rodzaj = TRodzajObiektu::obrazek;
  o.ramka = {1.5, 2.25, 30, 40};
  o.obraz = "imgPoleTlo";
  r.DodajObiekt(*r.ZnajdzPasmo("cBoard"), o);
  TRaport drugi;
  ASSERT_TRUE(WczytajRaport(ZapiszRaport(r), drugi));
  EXPECT_EQ(ZapiszRaport(drugi), ZapiszRaport(r));
  ASSERT_NE(drugi.ZnajdzObiekt("Picture1"), nullptr);
  EXPECT_EQ(drugi.ZnajdzObiekt("Picture1")->ramka, QRectF(1.5, 2.25, 30, 40));
}

TEST(OpisRaportu, RefusesTextThatIsNotOne) {
  for (const char* xml : {"", "<inny/>", "<raport szer_mm='210' wys_mm='297' margines_mm='x'/>",
                          "<raport szer_mm='210' wys_mm='297' margines_mm='10'><pasmo wysokosc='1'><tabela/></pasmo></raport>",
                          "<raport szer_mm='210' wys_mm='297' margines_mm='10'><pasmo wysokosc='1'>"}) {
    TRaport r;
    EXPECT_FALSE(WczytajRaport(xml, r)) << xml;
  }
}

TEST(OpisRaportu, AddedObjectsGetNamesNoOtherObjectHas) {
  TRaport r = Szablon();
  TPasmo& p = *r.ZnajdzPasmo("cBoard");
  TObiektRaportu kopia;
  kopia.nazwa = "typ";  // taken
  const QString a = r.DodajObiekt(p, kopia).nazwa;
  const QString b = r.DodajObiekt(p, TObiektRaportu{}).nazwa;
  EXPECT_NE(a, "typ");
  EXPECT_NE(a, b);
  EXPECT_EQ(r.ZnajdzObiekt("typ")->tekst, "[SUMORA STANDARD]");
}


// The room a band may grow into: down to the footer's top, or to the bottom margin
// without a footer; none when the bands already fill the page.
TEST(OpisRaportu, FreeRoomEndsAtTheFooterOrTheMargin) {
  const double m = 10 * JEDNOSTEK_NA_MM, strona = 297 * JEDNOSTEK_NA_MM;
  const double pasma = 41.6 + 737.0 + 60.5;
  struct {
    const char* nazwa;
    std::function<void(TRaport&)> zmiana;
    double wolne;
  } const przypadki[] = {
      {"template", [](TRaport&) {}, strona - 2 * m - 49.1 - pasma},
      {"no footer", [](TRaport& r) { std::erase_if(r.pasma, [](const TPasmo& p) { return p.rodzaj == TRodzajPasma::stopka; }); },
       strona - 2 * m - pasma},
      {"bands past the page", [](TRaport& r) { r.ZnajdzPasmo("cBoard")->wysokosc = 2000; }, 0},
  };
  for (const auto& p : przypadki) {
    TRaport r = Szablon();
    p.zmiana(r);
    EXPECT_NEAR(r.WolneMiejsce(), p.wolne, 1e-9) << p.nazwa;
  }
}

// Stretching a band moves what starts at the line down and grows what reaches over it.
TEST(OpisRaportu, StretchedBandMovesWhatIsUnderTheLine) {
  TRaport r = Szablon();
  const double gora_stopki = r.GoraPasma(*r.ZnajdzPasmo("cSumary"));
  TRaport::Rozciagnij(*r.ZnajdzPasmo("cBoard"), 26.2 + 680.3, 100);
  EXPECT_EQ(r.ZnajdzPasmo("cBoard")->wysokosc, 837.0);
  EXPECT_EQ(r.ZnajdzObiekt("mBoard")->ramka, QRectF(18.9, 26.2, 680.3, 780.3));
  EXPECT_EQ(r.ZnajdzObiekt("mBack")->ramka, QRectF(0, 0, 718.1, 837.0));
  EXPECT_EQ(r.ZnajdzObiekt("mProgram")->ramka, QRectF(18.9, 810.0, 680.3, 27.0));
  EXPECT_EQ(r.ZnajdzObiekt("mSeria")->ramka, QRectF(18.9, 0, 680.3, 26.2));
  EXPECT_NEAR(r.GoraPasma(*r.ZnajdzPasmo("cSumary")), gora_stopki + 100, 1e-9);
  EXPECT_EQ(r.ZnajdzObiekt("typ")->ramka, QRectF(132.3, 0, 453.5, 56.7)) << "other bands keep their objects";
}

}  // namespace
}  // namespace sumora
